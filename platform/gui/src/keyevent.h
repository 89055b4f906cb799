#pragma once
// Inside the layer: while a key event is delivered, the keyboard state reads its modifiers.
#include <Qt>

namespace zkplatform {

class KeyEventScope {
public:
  explicit KeyEventScope(const Qt::KeyboardModifiers& modifiers);
  ~KeyEventScope();
  KeyEventScope(const KeyEventScope&) = delete;
  KeyEventScope& operator=(const KeyEventScope&) = delete;

private:
  const Qt::KeyboardModifiers* mPrevious;
};

}  // namespace zkplatform
