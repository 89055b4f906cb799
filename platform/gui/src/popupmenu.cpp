/*
 * Shows a combo box as a menu of rows, where the text "-" stands for a separator. A user's pick
 * and setListIndex both end in choose, which stores the index and runs Change only when it
 * differs.
 */
#include "zkplatform/popupmenu.h"

#include <QComboBox>

namespace zkplatform {

PopupMenu::PopupMenu(QWidget* parent, std::string name)
    : Control(std::move(name)), mBox(std::make_unique<QComboBox>(parent)) {
  attach(mBox.get());
  mBox->setMaxVisibleItems(20);
  QObject::connect(mBox.get(), &QComboBox::activated, [this](int index) { choose(index); });
}

PopupMenu::~PopupMenu() { mBox->blockSignals(true); }

// The first item added is chosen, as a fresh menu shows it; no Change for that.
void PopupMenu::AddRow(const std::string& text) {
  const QSignalBlocker quiet(mBox.get());
  if (text == "-")
    mBox->insertSeparator(mBox->count());
  else
    mBox->addItem(QString::fromStdString(text));
  // With "-" added first, mChosen stays -1; an item added next is row 1 and is chosen.
  if (mChosen < 0 && text != "-") mChosen = mBox->count() - 1;
  mBox->setCurrentIndex(mChosen);
}

int PopupMenu::ListCount() const { return mBox->count(); }

std::string PopupMenu::List(int index) const {
  if (index < 0 || index >= mBox->count()) return {};
  return mBox->itemData(index, Qt::AccessibleDescriptionRole).toString() == "separator" ? "-"
                                                                                        : mBox->itemText(index).toStdString();
}

void PopupMenu::setListIndex(int index) {
  // -1 passes and leaves no row chosen; a separator or an index past the end changes nothing.
  if (index < -1 || index >= mBox->count() || List(index) == "-") return;
  {
    const QSignalBlocker quiet(mBox.get());
    mBox->setCurrentIndex(index);
  }
  choose(index);
}

void PopupMenu::choose(int index) {
  if (index == mChosen) return;
  mChosen = index;
  if (Change) Change();
}

}  // namespace zkplatform
