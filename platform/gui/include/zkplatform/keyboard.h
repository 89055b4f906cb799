#pragma once
// The keyboard state, the tick clock and the text functions the browser's controls use.
//
// Modifier keys are read from the key event being delivered when there is one, otherwise from
// the toolkit's last known state. Command is the Control key here, Option and Alt are Alt, and
// the Mac's Control key is the Meta key.
#include <cstdint>
#include <functional>
#include <string>

namespace zkplatform {

struct Keyboard {
  static bool CommandKey();
  static bool OptionKey();
  static bool AltKey();
  static bool ControlKey();
  static bool ShiftKey();
};

// Ticks are sixtieths of a second since an arbitrary start.
struct TickClock {
  static int32_t Ticks();
  // Tests replace the clock; an empty function restores the real one.
  static void setSource(std::function<int32_t()> source);
};

// Comparisons disregard letter case: negative, zero or positive as a sorts before, equal to or
// after b.
int CompareText(const std::string& a, const std::string& b);
// The first n characters (not bytes) of a UTF-8 text, and its number of characters.
std::string LeftChars(const std::string& text, std::size_t n);
std::size_t CharCount(const std::string& text);

}  // namespace zkplatform
