#pragma once
// Inside the layer: how controls and windows hand their key events to the program.
#include <Qt>
#include <functional>
#include <string>

class QKeyEvent;

namespace zkplatform {

// Offers a key event to a handler of key texts, with the keyboard state reading the event's
// modifiers meanwhile. Keys without a character of their own arrive as control characters, a
// letter typed with Command or Control as the letter itself. Returns whether the handler
// consumed the key; the event is then accepted.
bool offerKey(QKeyEvent& event, const std::function<bool(const std::string&)>& handler);

}  // namespace zkplatform
