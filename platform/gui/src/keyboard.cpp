/*
 * Turns toolkit key events into key texts for a handler, and answers which modifiers are down.
 * While offerKey runs its handler, the shared gEventModifiers points at the event's own modifiers,
 * so the plain queries agree with that event; at other times they read the application's state.
 * The Async queries use neither and ask an environment variable or the keyboard itself. The tick
 * clock counts sixtieths of a second unless a source is set.
 */
#include "zkplatform/keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <chrono>

#include "keyevent.h"

namespace zkplatform {

namespace {

const Qt::KeyboardModifiers* gEventModifiers = nullptr;
std::function<int32_t()> gTickSource;

bool modifierDown(Qt::KeyboardModifier modifier) {
  const Qt::KeyboardModifiers mods = gEventModifiers ? *gEventModifiers : QGuiApplication::keyboardModifiers();
  return mods.testFlag(modifier);
}

// The keyboard state reads these modifiers while a key event is delivered.
class ModifierScope {
public:
  // Keeps the address, not a copy, so the modifiers must outlive the scope. Putting the previous
  // pointer back lets one key event be delivered inside another's handler.
  explicit ModifierScope(const Qt::KeyboardModifiers& modifiers) : mPrevious(gEventModifiers) { gEventModifiers = &modifiers; }
  ~ModifierScope() { gEventModifiers = mPrevious; }
  ModifierScope(const ModifierScope&) = delete;
  ModifierScope& operator=(const ModifierScope&) = delete;

private:
  const Qt::KeyboardModifiers* mPrevious;
};

std::string keyText(const QKeyEvent& event) {
  static const struct { int key; char code; } kControlKeys[] = {
      {Qt::Key_Left, 28}, {Qt::Key_Right, 29}, {Qt::Key_Up, 30}, {Qt::Key_Down, 31},
      {Qt::Key_Home, 1},  {Qt::Key_End, 4},    {Qt::Key_PageUp, 11}, {Qt::Key_PageDown, 12}};
  for (const auto& row : kControlKeys)
    if (event.key() == row.key) return std::string(1, row.code);
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z &&
      (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    // With Control held the event's text is usually a control character, so the letter is rebuilt
    // from the key code: C gives 'a' + 2 = 'c', and with Shift 'C'.
    const char letter = static_cast<char>('a' + (event.key() - Qt::Key_A));
    return std::string(1, event.modifiers().testFlag(Qt::ShiftModifier) ? letter - 'a' + 'A' : letter);
  }
  return event.text().toStdString();
}

}  // namespace

bool offerKey(QKeyEvent& event, const std::function<bool(const std::string&)>& handler) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  ModifierScope scope(modifiers);
  const bool consumed = handler(keyText(event));
  if (consumed) event.accept();
  return consumed;
}

bool Keyboard::CommandKey() { return modifierDown(Qt::ControlModifier); }
bool Keyboard::OptionKey() { return modifierDown(Qt::AltModifier); }
bool Keyboard::AltKey() { return modifierDown(Qt::AltModifier); }
bool Keyboard::ControlKey() { return modifierDown(Qt::MetaModifier); }
bool Keyboard::ShiftKey() { return modifierDown(Qt::ShiftModifier); }

namespace {

bool launchModifier(const char* name, Qt::KeyboardModifier modifier) {
  const QByteArray named = qgetenv("ZKGRAPH_LAUNCH_MODIFIERS");
  // A variable that is set, even to nothing, decides alone. "shift,control" names both; a blank
  // after the comma would count as part of the name.
  if (!named.isNull()) return QString::fromLatin1(named).split(',').contains(QLatin1String(name), Qt::CaseInsensitive);
  return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

}  // namespace

bool Keyboard::AsyncShiftKey() { return launchModifier("shift", Qt::ShiftModifier); }
bool Keyboard::AsyncControlKey() { return launchModifier("control", Qt::MetaModifier); }

int32_t TickClock::Ticks() {
  if (gTickSource) return gTickSource();
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // Multiplied before dividing, so 50 ms gives 3000 / 1000 = 3 ticks; dividing first would drop
  // every part of a second.
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000);
}

void TickClock::setSource(std::function<int32_t()> source) { gTickSource = std::move(source); }

}  // namespace zkplatform
