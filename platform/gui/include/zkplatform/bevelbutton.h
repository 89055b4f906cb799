#pragma once
// Push buttons with a caption; a click raises Action.
#include <functional>
#include <memory>
#include <string>

#include "zkplatform/control.h"

class QPushButton;
class QWidget;

namespace zkplatform {

class BevelButton : public Control {
public:
  explicit BevelButton(QWidget* parent = nullptr, std::string name = "");
  ~BevelButton() override;

  void setCaption(const std::string& caption);
  std::string Caption() const;
  // What a click does, for the program to run it as well.
  void push();

  std::function<void()> Action;

private:
  std::unique_ptr<QPushButton> mButton;
};

}  // namespace zkplatform
