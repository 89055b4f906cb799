#pragma once
// Document windows. Sizes are those of the content area below the menu bar, in points (one
// point a pixel). Opening raises Event_Open once, after the program has built the controls;
// closing raises Event_Close. The window's controls keep their distances to the edges they are
// locked to while its height changes, before Event_Resizing runs. Losing the front raises
// Event_Deactivate.
#include <memory>
#include <string>
#include <vector>

class QMainWindow;
class QWidget;

namespace zkplatform {

class Control;
class MenuBar;
class Picture;

class Window {
public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void setTitle(const std::string& title);
  std::string title() const;
  void setMenuBar(MenuBar* bar);
  void setSize(int width, int height);
  int width() const;
  int height() const;
  // Limits of the content size; the user cannot drag the window beyond them.
  void setMinimumSize(int width, int height);
  void setMaximumSize(int width, int height);

  // A modal dialog blocks the program's other windows while it is shown, has no close,
  // minimise or maximise button and opens centred over the front window. Set before show.
  void setModalDialog(bool on);
  bool isModalDialog() const { return mIsModalDialog; }
  // A white ground with the picture at its top left (white alone for none); the picture
  // stays the program's.
  void setBackdrop(const Picture* picture);

  // Raises Event_Open the first time, then shows the window and makes it the front window.
  void show();
  // Hands the front back to the window that was in front when this one was shown.
  void close();
  bool visible() const;

  // Places a control in the content area; the control stays the program's.
  void addControl(Control& control);
  // The order in which Tab gives the keys to these controls (Shift+Tab the other way), each
  // after the one before it; a control not shown is passed over. The window's other controls
  // follow the last.
  void setTabOrder(const std::vector<Control*>& controls);
  // The name of the control that has the keyboard, empty when none has.
  std::string focusedControlName() const;
  // Leaves no control with the keyboard.
  void clearFocus();
  // Waits, handling events, until the window is drawn on its screen (at most timeoutMs), then
  // saves it as it is on screen, menu bar included, in the picture type that the name's
  // extension gives (.png, .jpg, ...). The picture is written beside the file and takes its
  // place once whole, so a failed save leaves what had the name as it was. False when either
  // fails; `failure` then holds the files layer's status of the write (0 where the window was
  // never shown or the name gives no type) and the error number of the system call that failed
  // (0 for none: the window never shown, a name of no type, a pipe or device in the file's
  // place).
  static constexpr int kScreenshotTimeoutMs = 5000;
  struct SaveFailure {
    int status = 0;
    int systemError = 0;
  };
  bool saveScreenshot(const std::string& path, int timeoutMs, SaveFailure& failure) const;
  bool saveScreenshot(const std::string& path, int timeoutMs = kScreenshotTimeoutMs) const;
  // Whether the name's extension gives a picture type a screenshot can be saved in (in any
  // case of letters), and those extensions, each with its dot.
  static bool canSaveScreenshotAs(const std::string& path);
  static std::vector<std::string> screenshotExtensions();
  // Those extensions as a message names them: ".bmp, .jpg or .png", `lastSeparator` before the
  // last (" or ").
  static std::string screenshotExtensionsNamed(const std::string& lastSeparator);

  // The toolkit's widgets: the window and the content area the controls sit in.
  QWidget* widget() const;
  QWidget* content() const;

  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_EnableMenuItems() {}
  virtual void Event_Resizing() {}
  virtual void Event_Deactivate() {}
  // Keys that no control consumed, with their text as list boxes receive it; true consumes.
  virtual bool Event_KeyDown(const std::string& key) { (void)key; return false; }
  // A mouse press in the content area, in its coordinates; true consumes it.
  virtual bool Event_MouseDown(int x, int y) { (void)x; (void)y; return false; }

private:
  int menuBarHeight() const;
  void contentResized(int height);
  void keepKeysInside();
  void keepDialogWhole();
  void leaveFront();

  class Frame;
  class Content;
  std::unique_ptr<Frame> mFrame;
  std::vector<Control*> mControls;
  int mLaidOutHeight = 0;
  bool mOpened = false;
  bool mIsModalDialog = false;
  bool mHasBackdrop = false;
  const Picture* mBackdrop = nullptr;
  Window* mPreviousFront = nullptr;
};

}  // namespace zkplatform
