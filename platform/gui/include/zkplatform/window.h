#pragma once
// Document windows. Sizes are those of the content area below the menu bar, in points (one
// point a pixel). Opening raises Event_Open once, after the program has built the controls;
// closing raises Event_Close.
#include <memory>
#include <string>

class QMainWindow;
class QWidget;

namespace zkplatform {

class MenuBar;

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

  // Raises Event_Open the first time, then shows the window and makes it the front window.
  void show();
  void close();
  bool visible() const;

  // The toolkit's widgets: the window and the content area the controls sit in.
  QWidget* widget() const;
  QWidget* content() const;

  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_EnableMenuItems() {}
  // Keys that no control consumed, with their text as list boxes receive it; true consumes.
  virtual bool Event_KeyDown(const std::string& key) { (void)key; return false; }

private:
  int menuBarHeight() const;

  class Frame;
  std::unique_ptr<Frame> mFrame;
  bool mOpened = false;
};

}  // namespace zkplatform
