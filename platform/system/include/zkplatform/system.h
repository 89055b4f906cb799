#pragma once
// System facts, the tick clock, fresh memory's pages and the services that only the host can
// give (beep, mouse, modal windows). The engine asks these questions of its platform; here they
// are answered without a window system: the host installs hooks for what it can really do.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zkplatform {

// A four-character selector or type code, first character in the high byte.
constexpr uint32_t fourCharCode(char const (&code)[5]) {
  return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) | (uint32_t(uint8_t(code[2])) << 8) |
         uint32_t(uint8_t(code[3]));
}

inline constexpr uint32_t kFactSystemVersion = fourCharCode("sysv");     // packed BCD, 0x1060 = 10.6.0
inline constexpr uint32_t kFactMediaVersion = fourCharCode("qtim");      // media toolkit version
inline constexpr uint32_t kFactImageCompression = fourCharCode("icmp");  // image compressors present

// Statuses of querySystemFact.
inline constexpr int kFactNoError = 0;
inline constexpr int kFactUnknownSelector = -5551;

// Default answers: a modern system (10.6 or later), a media toolkit new enough for every
// exporter, image compressors present.
inline constexpr int32_t kDefaultSystemVersion = 0x1060;
inline constexpr int32_t kDefaultMediaVersion = 0x07608000;
inline constexpr int32_t kDefaultImageCompression = 0x0300;

struct SystemFactAnswer {
  int status = kFactNoError;  // non-zero: the query fails with this status
  int32_t value = 0;
};

// Answers a selector: kFactNoError and the value in `response`, or a non-zero status and
// `response` untouched. Precedence: a programmatic override, then the environment
// (ZKGRAPH_GESTALT_SYSV, ZKGRAPH_GESTALT_QTIM: a number, decimal or 0x-hex, or "error";
// ZKGRAPH_GESTALT_ICMP=absent), then the defaults above. Unknown selectors fail.
int querySystemFact(uint32_t selector, int32_t& response);

// Overrides one selector for this process (tests); std::nullopt removes the override.
void overrideSystemFact(uint32_t selector, std::optional<SystemFactAnswer> answer);
void clearSystemFactOverrides();

// Sixtieths of a second since the system started.
uint32_t tickCount();

// Has the system give fresh memory its pages now, all in one request, instead of one page
// fault each as they are first written (a 640 x 480 page's pixels are 300 faults, about 2 us
// each). Only whole pages inside [data, data + bytes) are asked for; their content stays as it
// is. A hint: where the system cannot, nothing happens and the pages come on first use.
// Answers whether the system gave them (false also when the range holds no whole page).
bool populatePages(void* data, std::size_t bytes);

// ---- host services ------------------------------------------------------------------

// The alert sound. The default writes BEL to stderr when stderr is a terminal; every call,
// hooked or not, is counted.
using BeepHook = std::function<void(short duration)>;
void setBeepHook(BeepHook hook);  // an empty hook restores the default
void beep(short duration);
long beepCount();

// Mouse positions: in the front window's content, in whole pixels (horizontal, vertical),
// and on the screen, in pixels as floating-point values. The defaults answer (0, 0).
struct WindowMouse {
  int16_t h = 0;
  int16_t v = 0;
};
struct ScreenMouse {
  double x = 0.0;
  double y = 0.0;
};
using WindowMouseHook = std::function<bool(WindowMouse&)>;  // false: no front window
using ScreenMouseHook = std::function<ScreenMouse()>;
void setWindowMouseHook(WindowMouseHook hook);
void setScreenMouseHook(ScreenMouseHook hook);
bool frontWindowMouse(WindowMouse& where);
ScreenMouse screenMouse();

// An application-modal window that shows drawn content until the user clicks into it.
// `draw` receives the window's drawing context (a drawing context of the graphics layer,
// owned by the hook) and returns a status. runModalWindow returns once the window is gone.
struct ModalWindow {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<int(void* drawingContext)> draw;
};
using ModalWindowHook = std::function<int(ModalWindow const&)>;
void setModalWindowHook(ModalWindowHook hook);
// Without a hook there is no screen: the window counts as shown and clicked at once, its
// content is not drawn, and the status is 0.
int runModalWindow(ModalWindow const& window);
long modalWindowCount();

}  // namespace zkplatform
