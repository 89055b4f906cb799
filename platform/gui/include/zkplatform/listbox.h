#pragma once
// List boxes: rows of cells numbered from 0, more columns of cells than are shown, one selected
// row (ListIndex, -1 for none). Setting the selection raises Event_Change at once, as a click
// does. Each key goes first to Event_KeyDown with its text; keys without a character of their
// own arrive as control characters (28-31 left, right, up, down; 1 home, 4 end, 11 page up,
// 12 page down). A key the event consumes (true) gets no further handling.
#include <memory>
#include <string>

class QWidget;

namespace zkplatform {

class Listbox {
public:
  explicit Listbox(QWidget* parent = nullptr);
  virtual ~Listbox();
  Listbox(const Listbox&) = delete;
  Listbox& operator=(const Listbox&) = delete;

  void AddRow(const std::string& text);
  void DeleteAllRows();
  void RemoveRow(int row);
  int ListCount() const;
  // Cells outside the list or its columns read as empty; writing one outside the rows does
  // nothing.
  std::string Cell(int row, int column) const;
  void setCell(int row, int column, const std::string& text);
  int ListIndex() const;
  void setListIndex(int row);

  QWidget* widget() const;

  virtual bool Event_KeyDown(const std::string& key) { (void)key; return false; }
  virtual void Event_Change() {}

private:
  class View;
  std::unique_ptr<View> mView;
};

}  // namespace zkplatform
