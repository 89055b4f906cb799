#pragma once
// Popup menus: a list of item texts of which one is chosen (ListIndex, -1 for none). The text
// "-" makes a separator, which counts as an item but cannot be chosen. Choosing another item,
// by a click or by setting ListIndex, raises Change at once; filling the menu raises nothing.
#include <functional>
#include <memory>
#include <string>

#include "zkplatform/control.h"

class QComboBox;
class QWidget;

namespace zkplatform {

class PopupMenu : public Control {
public:
  explicit PopupMenu(QWidget* parent = nullptr, std::string name = "");
  ~PopupMenu() override;

  void AddRow(const std::string& text);
  int ListCount() const;
  std::string List(int index) const;
  int ListIndex() const { return mChosen; }
  void setListIndex(int index);

  std::function<void()> Change;

private:
  void choose(int index);

  std::unique_ptr<QComboBox> mBox;
  int mChosen = -1;
};

}  // namespace zkplatform
