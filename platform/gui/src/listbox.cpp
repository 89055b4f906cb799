#include "zkplatform/listbox.h"

#include <array>

#include <QFocusEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "focusmark.h"
#include "keyevent.h"

namespace zkplatform {

namespace {

constexpr int kRowIdRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;
constexpr int kExpandedRole = Qt::UserRole + 2;
constexpr int kChildRole = Qt::UserRole + 3;
constexpr int kTriangleSize = 12;

// The folder triangle points right while closed and down while open; children carry a blank
// of the same size so that every text of a hierarchical list starts in the same column.
const QIcon& folderIcon(int kind) {
  static const std::array<QIcon, 3> icons = [] {
    std::array<QIcon, 3> made;
    for (int k = 0; k < 3; ++k) {
      QPixmap pixmap(kTriangleSize, kTriangleSize);
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(90, 90, 90));
      const QPointF closed[] = {{3, 1.5}, {10, 6}, {3, 10.5}};
      const QPointF open[] = {{1.5, 3}, {10.5, 3}, {6, 10}};
      if (k == 1) painter.drawPolygon(closed, 3);
      if (k == 2) painter.drawPolygon(open, 3);
      made[k] = QIcon(pixmap);
    }
    return made;
  }();
  return icons[kind];
}

Qt::Alignment toQt(CellAlignment alignment) {
  switch (alignment) {
    case CellAlignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::Default: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The selection of a list without the keys: a grey that still stands out on the white list.
const QColor kSelectionWithoutKeys(212, 212, 212);

// Rows of a fixed height where the list has one. No cell draws the toolkit's outline of the
// current row: the selection is the list's one mark of a row, and the current row without one
// (the first row of a list that has just got the keyboard) would look half selected; the ring
// of the list shows that it has the keys. The selected row is in the selection colour while
// the list has the keys, in grey while another control has them.
class CellDelegate : public QStyledItemDelegate {
public:
  CellDelegate(const int& height, QObject* parent) : QStyledItemDelegate(parent), mHeight(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (mHeight > 0) size.setHeight(mHeight);
    return size;
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    if (!hasWindowKeys(option.widget)) {
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        plain.palette.setColor(group, QPalette::Highlight, kSelectionWithoutKeys);
        plain.palette.setColor(group, QPalette::HighlightedText, option.palette.color(group, QPalette::Text));
      }
    }
    QStyledItemDelegate::paint(painter, plain, index);
  }

private:
  const int& mHeight;
};

}  // namespace

class Listbox::View : public QTreeWidget {
public:
  View(Listbox& owner, QWidget* parent) : QTreeWidget(parent), mOwner(owner) {
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    // A text wider than its column is cut at the edge, as the Mac draws it.
    setTextElideMode(Qt::ElideNone);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    // One shown column spans the list.
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    setItemDelegate(new CellDelegate(owner.mRowHeight, this));
    connect(this, &QTreeWidget::itemSelectionChanged, [this] { mOwner.syncSelection(); });
  }
  // The list's own search by typed text would compete with the owner's key handling.
  void keyboardSearch(const QString&) override {}
  void keyPressEvent(QKeyEvent* event) override {
    if (offerKey(*event, [this](const std::string& key) { return mOwner.Event_KeyDown(key); })) return;
    // Copy takes the selected row's text. Without a selection there is nothing to copy: the
    // toolkit would copy its current row (the first, in a list that has just got the keys)
    // over what the clipboard holds.
    if (event->matches(QKeySequence::Copy) && selectedItems().isEmpty()) {
      event->accept();
      return;
    }
    const bool chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mOwner.mHierarchical && !chord && mOwner.folderKey(event->key())) {
      event->accept();
      return;
    }
    // With no row selected, the first arrow key selects the first row. The toolkit makes the
    // first row current, unselected, when the list gets the keyboard, and would move on from it.
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && !chord && selectedItems().isEmpty())
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    QTreeWidget::keyPressEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (const int folder = triangleAt(event->position().toPoint()); folder >= 0) {
      mOwner.toggleFolder(folder);
      event->accept();
      return;
    }
    QTreeWidget::mousePressEvent(event);
  }
  // The second click of a double-click on a triangle is one more click on it.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (const int folder = triangleAt(at); folder >= 0) {
      mOwner.toggleFolder(folder);
      event->accept();
      return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
    if (itemAt(at) && mOwner.DoubleClick) mOwner.DoubleClick();
  }
  // The selected row changes its colour with the keys.
  void focusInEvent(QFocusEvent* event) override {
    QTreeWidget::focusInEvent(event);
    viewport()->update();
    if (mOwner.GotFocus) mOwner.GotFocus();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
  }
  QTreeWidgetItem* row(int index) const { return index >= 0 ? topLevelItem(index) : nullptr; }

private:
  int triangleAt(const QPoint& at) const {
    QTreeWidgetItem* item = itemAt(at);
    if (!mOwner.mHierarchical || !item || !item->data(0, kFolderRole).toBool()) return -1;
    const QRect cell = visualItemRect(item);
    return at.x() < cell.left() + kTriangleSize + 6 ? indexOfTopLevelItem(item) : -1;
  }

  Listbox& mOwner;
};

Listbox::Listbox(QWidget* parent, std::string name)
    : Control(std::move(name)), mView(std::make_unique<View>(*this, parent)) {
  attach(mView.get());
}

Listbox::~Listbox() {
  // No event reaches an owner that is being destroyed.
  mView->blockSignals(true);
}

void Listbox::setHierarchical(bool on) {
  mHierarchical = on;
  mView->setIconSize(on ? QSize(kTriangleSize, kTriangleSize) : QSize());
}

void Listbox::addRow(const std::string& text, bool folder) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, QString::fromStdString(text));
  item->setData(0, kRowIdRole, mNextRowId++);
  item->setData(0, kFolderRole, folder);
  item->setData(0, kChildRole, mInsertAt >= 0);
  if (mHierarchical) item->setIcon(0, folderIcon(folder ? 1 : 0));
  if (mInsertAt >= 0) {
    mView->insertTopLevelItem(mInsertAt, item);
    mLastIndex = mInsertAt++;
  } else {
    mView->addTopLevelItem(item);
    mLastIndex = mView->topLevelItemCount() - 1;
  }
}

void Listbox::AddRow(const std::string& text) { addRow(text, false); }

void Listbox::AddFolder(const std::string& text) { addRow(text, mHierarchical); }

void Listbox::DeleteAllRows() {
  mMutating = true;
  mView->clear();
  mMutating = false;
  mLastIndex = -1;
  syncSelection();
}

void Listbox::RemoveRow(int row) {
  QTreeWidgetItem* item = mView->row(row);
  if (!item) return;
  mMutating = true;
  // A removed row takes the selection with it; the toolkit would hand it to a neighbour.
  QItemSelectionModel* selection = mView->selectionModel();
  if (item->isSelected()) mView->clearSelection();
  if (mView->currentItem() == item) selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  delete item;
  mMutating = false;
  syncSelection();
}

int Listbox::ListCount() const { return mView->topLevelItemCount(); }

std::string Listbox::Cell(int row, int column) const {
  QTreeWidgetItem* item = mView->row(row);
  return item && column >= 0 ? item->text(column).toStdString() : std::string();
}

void Listbox::setCell(int row, int column, const std::string& text) {
  QTreeWidgetItem* item = mView->row(row);
  if (!item || column < 0) return;
  if (column >= mView->columnCount()) {
    const int present = mView->columnCount();
    mView->setColumnCount(column + 1);
    for (int c = present; c <= column; ++c) mView->setColumnHidden(c, c >= mVisibleColumns);
  }
  item->setText(column, QString::fromStdString(text));
}

bool Listbox::CellBold(int row, int column) const {
  QTreeWidgetItem* item = mView->row(row);
  if (!item || column < 0) return false;
  const QVariant font = item->data(column, Qt::FontRole);
  return font.isValid() && font.value<QFont>().bold();
}

// Only the weight is set, so the cell keeps following the list's own font.
void Listbox::setCellBold(int row, int column, bool bold) {
  QTreeWidgetItem* item = mView->row(row);
  if (!item || column < 0) return;
  QFont font;
  font.setBold(bold);
  item->setFont(column, font);
}

CellAlignment Listbox::Alignment(int row, int column) const {
  QTreeWidgetItem* item = mView->row(row);
  const QVariant value = item && column >= 0 ? item->data(column, Qt::TextAlignmentRole) : QVariant();
  if (!value.isValid()) return CellAlignment::Default;
  const int horizontal = value.toInt() & Qt::AlignHorizontal_Mask;
  return horizontal == Qt::AlignHCenter ? CellAlignment::Center
         : horizontal == Qt::AlignRight ? CellAlignment::Right
                                        : CellAlignment::Left;
}

void Listbox::setCellAlignment(int row, int column, CellAlignment alignment) {
  QTreeWidgetItem* item = mView->row(row);
  if (!item || column < 0) return;
  if (alignment == CellAlignment::Default)
    item->setData(column, Qt::TextAlignmentRole, QVariant());
  else
    item->setTextAlignment(column, toQt(alignment));
}

bool Listbox::RowIsFolder(int row) const {
  QTreeWidgetItem* item = mView->row(row);
  return item && item->data(0, kFolderRole).toBool();
}

bool Listbox::Expanded(int row) const {
  QTreeWidgetItem* item = mView->row(row);
  return item && item->data(0, kExpandedRole).toBool();
}

// The handlers may add and remove rows (that is what they are for), so the row is looked up
// by number only before they run. Rows added while ExpandRow runs go beneath the folder.
void Listbox::setExpanded(int row, bool expanded) {
  QTreeWidgetItem* item = mView->row(row);
  if (!item || !item->data(0, kFolderRole).toBool() || item->data(0, kExpandedRole).toBool() == expanded) return;
  item->setData(0, kExpandedRole, expanded);
  item->setIcon(0, folderIcon(expanded ? 2 : 1));
  if (expanded) {
    const int outer = mInsertAt;
    mInsertAt = row + 1;
    if (ExpandRow) ExpandRow(row);
    mInsertAt = outer;
  } else if (CollapseRow) {
    CollapseRow(row);
  }
  syncSelection();
}

void Listbox::toggleFolder(int row) { setExpanded(row, !Expanded(row)); }

bool Listbox::isChild(int row) const {
  QTreeWidgetItem* item = mView->row(row);
  return item && item->data(0, kChildRole).toBool();
}

// Children stand directly below their folder, so a child's folder is the nearest one above it.
int Listbox::folderOf(int row) const {
  while (row >= 0 && !RowIsFolder(row)) --row;
  return row;
}

// The keys of the desktop toolkits' tree lists, on the selected row: Right opens a closed folder
// and goes from an open one to its first child, Left closes an open folder and goes from a child
// to its folder, + and - open and close, and Return, Enter and Space toggle the folder, as they
// activate a row the way a double-click does. False when the key does nothing here.
bool Listbox::folderKey(int key) {
  const int row = ListIndex();
  const bool folder = RowIsFolder(row), open = Expanded(row);
  switch (key) {
    case Qt::Key_Right:
      if (folder && !open) openFromKeyboard(row);
      else if (folder && isChild(row + 1)) setListIndex(row + 1);
      else return false;
      return true;
    case Qt::Key_Left:
      if (folder && open) setExpanded(row, false);
      else if (isChild(row) && folderOf(row) >= 0) setListIndex(folderOf(row));
      else return false;
      return true;
    case Qt::Key_Plus:
      if (folder) openFromKeyboard(row);
      return folder;
    case Qt::Key_Minus:
      if (folder) setExpanded(row, false);
      return folder;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (folder && open) setExpanded(row, false);
      else if (folder) openFromKeyboard(row);
      return folder;
    default:
      return false;
  }
}

// The user who opens a folder by a key cannot see its rows below the list's bottom edge, as
// the pointer sees where it clicks: the list scrolls the last of them into view, and then the
// folder, which stays at the top when its rows are more than the list shows.
void Listbox::openFromKeyboard(int row) {
  setExpanded(row, true);
  if (!Expanded(row)) return;
  int last = row;
  while (isChild(last + 1)) ++last;
  mView->scrollToItem(mView->row(last), QAbstractItemView::EnsureVisible);
  mView->scrollToItem(mView->row(row), QAbstractItemView::EnsureVisible);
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
  syncSelection();
}

// Change is raised when the selected row is another one than the program last heard of,
// never in the middle of the list's own bookkeeping.
void Listbox::syncSelection() {
  if (mMutating) return;
  const QList<QTreeWidgetItem*> selected = mView->selectedItems();
  const long long now = selected.isEmpty() ? 0 : selected.first()->data(0, kRowIdRole).toLongLong();
  if (now == mReportedSelection) return;
  mReportedSelection = now;
  Event_Change();
}

int Listbox::ScrollPosition() const { return mView->verticalScrollBar()->value(); }

void Listbox::setScrollPosition(int row) {
  if (row <= 0) {
    mView->scrollToTop();
    mView->verticalScrollBar()->setValue(0);
  } else if (QTreeWidgetItem* item = mView->row(row)) {
    mView->scrollToItem(item, QAbstractItemView::PositionAtTop);
  }
}

void Listbox::setColumnCount(int count) {
  mVisibleColumns = count > 0 ? count : 1;
  if (mView->columnCount() < mVisibleColumns) mView->setColumnCount(mVisibleColumns);
  for (int c = 0; c < mView->columnCount(); ++c) mView->setColumnHidden(c, c >= mVisibleColumns);
  mView->header()->setSectionResizeMode(0, mVisibleColumns == 1 ? QHeaderView::Stretch : QHeaderView::Fixed);
}

int Listbox::ColumnCount() const { return mVisibleColumns; }

void Listbox::setColumnWidths(const std::string& widths) {
  const QStringList parts = QString::fromStdString(widths).split(',');
  for (int c = 0; c < parts.size() && c < mVisibleColumns; ++c) {
    bool ok = false;
    const int width = parts[c].trimmed().toInt(&ok);
    if (ok && width >= 0) mView->setColumnWidth(c, width);
  }
}

int Listbox::ColumnWidth(int column) const { return mView->columnWidth(column); }

void Listbox::setDefaultRowHeight(int height) { mRowHeight = height; }

}  // namespace zkplatform
