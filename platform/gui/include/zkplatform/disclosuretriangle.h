#pragma once
// A two-state triangle: Value true means open, pointing down; closed it points right. A click
// turns it and raises Action; so does setting Value, but only when the value changes. It takes
// no keyboard focus.
#include <functional>
#include <memory>
#include <string>

#include "zkplatform/control.h"

class QWidget;

namespace zkplatform {

class DisclosureTriangle : public Control {
public:
  explicit DisclosureTriangle(QWidget* parent = nullptr, std::string name = "");
  ~DisclosureTriangle() override;

  bool Value() const { return mValue; }
  void setValue(bool open);

  std::function<void()> Action;

private:
  class Face;
  std::unique_ptr<Face> mFace;
  bool mValue = false;
};

}  // namespace zkplatform
