/*
 * Passes beeps, mouse questions and modal windows to the hooks a host has installed, and answers
 * by itself where none is set. The hooks and call counts share one process-wide record. Installing
 * a hook replaces the former one and keeps the counts.
 */
#include "zkplatform/system.h"

#include <cstdio>
#include <unistd.h>

namespace zkplatform {
namespace {

struct HostServices {
  BeepHook beep;
  long beeps = 0;
  WindowMouseHook windowMouse;
  ScreenMouseHook screenMouse;
  ModalWindowHook modalWindow;
  long modalWindows = 0;
};

// Built on first use, so a hook may be installed even from another file's static initializer.
HostServices& services() {
  static HostServices instance;
  return instance;
}

}  // namespace

void setBeepHook(BeepHook hook) { services().beep = std::move(hook); }

void beep(short duration) {
  ++services().beeps;
  if (services().beep) {
    services().beep(duration);
  } else if (isatty(STDERR_FILENO)) {
    std::fputc('\a', stderr);
    std::fflush(stderr);
  }
}

long beepCount() { return services().beeps; }

void setWindowMouseHook(WindowMouseHook hook) { services().windowMouse = std::move(hook); }

void setScreenMouseHook(ScreenMouseHook hook) { services().screenMouse = std::move(hook); }

bool frontWindowMouse(WindowMouse& where) {
  if (services().windowMouse) {
    return services().windowMouse(where);
  }
  where = WindowMouse{};
  return true;
}

ScreenMouse screenMouse() { return services().screenMouse ? services().screenMouse() : ScreenMouse{}; }

void setModalWindowHook(ModalWindowHook hook) { services().modalWindow = std::move(hook); }

int runModalWindow(ModalWindow const& window) {
  // Counted before the hook runs, so a window whose hook returns an error counts too.
  ++services().modalWindows;
  return services().modalWindow ? services().modalWindow(window) : 0;
}

long modalWindowCount() { return services().modalWindows; }

}  // namespace zkplatform
