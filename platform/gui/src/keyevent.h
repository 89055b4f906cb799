#pragma once
// Inside the layer: while a key event is delivered, the keyboard state reads its modifiers.
#include <Qt>
#include <string>

class QKeyEvent;

namespace zkplatform {

// The text a key is delivered with: keys without a character of their own arrive as control
// characters, and a letter typed with Command or Control as the letter itself.
std::string keyText(const QKeyEvent& event);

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
