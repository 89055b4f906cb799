#pragma once
// List boxes: rows of cells numbered from 0, with more columns of cells than are shown, and one
// selected row (ListIndex, -1 for none).
//
// A hierarchical list numbers its rows flat, as they stand on screen. A folder row has an
// expanded state and a triangle; its children are ordinary rows that the program adds below
// it while its ExpandRow event runs (AddRow then inserts beneath the expanding row, after the
// rows already added for it) and removes while its CollapseRow event runs: the list itself
// neither adds nor removes rows when a folder opens or closes.
//
// Events run at once, nested inside the statement or the click that caused them: setting the
// selection raises Change, as a click does, and so does a selected row that goes away (the
// list then has no selection); setting a folder's expanded state raises ExpandRow or
// CollapseRow, but only when the state changes. Filling a list raises nothing else.
//
// Each key goes first to Event_KeyDown with its text; keys without a character of their own
// arrive as control characters (28-31 left, right, up, down; 1 home, 4 end, 11 page up,
// 12 page down). A key the event consumes (true) gets no further handling. The list's own
// search by typed text is off, and a double-click opens no folder by itself. Copy (Ctrl+C)
// puts the selected row's text on the clipboard, and does nothing without a selection.
//
// In a hierarchical list the keys of the desktop toolkits' tree lists open and close the
// selected folder row: Right opens a closed folder, and from an open one selects its first
// child; Left closes an open folder, and from a child selects its folder; + and - open and
// close; Return, Enter and Space toggle. Each raises ExpandRow or CollapseRow, and Change for
// the row it selects, as the same change made by the program does. A folder opened by a key
// scrolls its rows into view, the folder's own row staying in view.
#include <functional>
#include <memory>
#include <string>

#include "zkplatform/control.h"

class QWidget;

namespace zkplatform {

class Listbox : public Control {
public:
  explicit Listbox(QWidget* parent = nullptr, std::string name = "");
  ~Listbox() override;

  void setHierarchical(bool on);
  bool Hierarchical() const { return mHierarchical; }

  void AddRow(const std::string& text);
  // A folder row, added collapsed.
  void AddFolder(const std::string& text);
  // The row added last, -1 before any.
  int LastIndex() const { return mLastIndex; }
  void DeleteAllRows();
  void RemoveRow(int row);
  int ListCount() const;

  // Cells outside the list or its columns read as empty; writing one outside the rows does
  // nothing.
  std::string Cell(int row, int column) const;
  void setCell(int row, int column, const std::string& text);
  bool CellBold(int row, int column) const;
  void setCellBold(int row, int column, bool bold);
  CellAlignment Alignment(int row, int column) const;
  void setCellAlignment(int row, int column, CellAlignment alignment);

  bool RowIsFolder(int row) const;
  bool Expanded(int row) const;
  void setExpanded(int row, bool expanded);

  int ListIndex() const;
  void setListIndex(int row);

  // The first row shown.
  int ScrollPosition() const;
  void setScrollPosition(int row);

  // Visible columns and their widths in points, written "120,25,50"; a list has one column
  // until told otherwise.
  void setColumnCount(int count);
  int ColumnCount() const;
  void setColumnWidths(const std::string& widths);
  int ColumnWidth(int column) const;
  void setDefaultRowHeight(int height);

  virtual bool Event_KeyDown(const std::string& key) { (void)key; return false; }
  virtual void Event_Change() {
    if (Change) Change();
  }

  // The program's handlers; an unset one does nothing.
  std::function<void()> Change;
  std::function<void(int row)> ExpandRow;
  std::function<void(int row)> CollapseRow;
  std::function<void()> DoubleClick;
  std::function<void()> GotFocus;

private:
  class View;
  friend class View;
  void syncSelection();
  void toggleFolder(int row);
  bool isChild(int row) const;
  int folderOf(int row) const;
  bool folderKey(int key);
  void openFromKeyboard(int row);
  void addRow(const std::string& text, bool folder);

  std::unique_ptr<View> mView;
  bool mHierarchical = false;
  int mLastIndex = -1;
  int mInsertAt = -1;  // beneath the expanding row while ExpandRow runs
  bool mMutating = false;
  int mVisibleColumns = 1;
  int mRowHeight = 0;
  long long mReportedSelection = 0;
  long long mNextRowId = 1;
};

}  // namespace zkplatform
