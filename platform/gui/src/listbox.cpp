#include "zkplatform/listbox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

#include "keyevent.h"

namespace zkplatform {


class Listbox::View : public QTreeWidget {
public:
  View(Listbox& owner, QWidget* parent) : QTreeWidget(parent), mOwner(owner) {
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemSelectionChanged, [this] { mOwner.Event_Change(); });
  }
  // The list's own search by typed text would compete with the owner's key handling.
  void keyboardSearch(const QString&) override {}
  void keyPressEvent(QKeyEvent* event) override {
    if (!offerKey(*event, [this](const std::string& key) { return mOwner.Event_KeyDown(key); }))
      QTreeWidget::keyPressEvent(event);
  }
  QTreeWidgetItem* row(int index) const { return index >= 0 ? topLevelItem(index) : nullptr; }

private:
  Listbox& mOwner;
};

Listbox::Listbox(QWidget* parent) : mView(std::make_unique<View>(*this, parent)) {}

Listbox::~Listbox() {
  // No event reaches an owner that is being destroyed.
  mView->blockSignals(true);
}

void Listbox::AddRow(const std::string& text) {
  auto* item = new QTreeWidgetItem(mView.get());
  item->setText(0, QString::fromStdString(text));
}

void Listbox::DeleteAllRows() { mView->clear(); }

void Listbox::RemoveRow(int row) { delete mView->row(row); }

int Listbox::ListCount() const { return mView->topLevelItemCount(); }

std::string Listbox::Cell(int row, int column) const {
  QTreeWidgetItem* item = mView->row(row);
  return item && column >= 0 ? item->text(column).toStdString() : std::string();
}

void Listbox::setCell(int row, int column, const std::string& text) {
  QTreeWidgetItem* item = mView->row(row);
  if (!item || column < 0) return;
  if (column >= mView->columnCount()) {
    const int shown = mView->columnCount();
    mView->setColumnCount(column + 1);
    for (int c = shown; c <= column; ++c) mView->setColumnHidden(c, true);
  }
  item->setText(column, QString::fromStdString(text));
}

int Listbox::ListIndex() const {
  const QList<QTreeWidgetItem*> selected = mView->selectedItems();
  return selected.isEmpty() ? -1 : mView->indexOfTopLevelItem(selected.first());
}

void Listbox::setListIndex(int row) {
  QTreeWidgetItem* item = mView->row(row);
  if (item)
    mView->setCurrentItem(item);
  else
    mView->clearSelection();
}

QWidget* Listbox::widget() const { return mView.get(); }

}  // namespace zkplatform
