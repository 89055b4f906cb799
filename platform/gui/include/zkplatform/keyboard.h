#pragma once
// The keyboard state and the tick clock.
//
// Modifier keys are read from the key event being delivered when there is one, otherwise from
// the toolkit's last known state. Command is the Control key here, Option and Alt are Alt, and
// the Mac's Control key is the Meta key.
#include <cstdint>
#include <functional>
#include <string>

#include "zkplatform/textfunctions.h"

namespace zkplatform {

struct Keyboard {
  static bool CommandKey();
  static bool OptionKey();
  static bool AltKey();
  static bool ControlKey();
  static bool ShiftKey();
  // The keys held when the program started, whatever event is being delivered; tests name
  // them in ZKGRAPH_LAUNCH_MODIFIERS ("shift,control").
  static bool AsyncShiftKey();
  static bool AsyncControlKey();
};

// Ticks are sixtieths of a second since an arbitrary start.
struct TickClock {
  static int32_t Ticks();
  // Tests replace the clock; an empty function restores the real one.
  static void setSource(std::function<int32_t()> source);
};

}  // namespace zkplatform
