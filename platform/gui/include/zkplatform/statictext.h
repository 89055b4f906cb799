#pragma once
// Labels: one line of text, not selectable, on an opaque background.
#include <memory>
#include <string>

#include "zkplatform/control.h"

class QLabel;
class QWidget;

namespace zkplatform {

class StaticText : public Control {
public:
  explicit StaticText(QWidget* parent = nullptr, std::string name = "");
  ~StaticText() override;

  void setText(const std::string& text);
  std::string Text() const;
  void setTextAlignment(CellAlignment alignment);
  // Grey levels or colours as 0-255 components.
  void setTextColor(int red, int green, int blue);

private:
  std::unique_ptr<QLabel> mLabel;
};

}  // namespace zkplatform
