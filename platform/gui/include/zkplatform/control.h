#pragma once
// What every control of a window has: a name by which the program finds it, a place and a size
// in window points (left, top, width, height of the content area below the menu bar), the edges
// of the window it keeps its distance to when the window's height changes, a font, and whether
// it is shown and enabled. A control locked to top and bottom grows and shrinks with the
// window; its height never goes below 0 on screen, but it remembers how far below it is, so
// growing the window again restores it. Widths never follow the window: no control here is
// locked to the right edge.
#include <string>

class QWidget;

namespace zkplatform {

// Of texts in cells and labels; Default is the control's own.
enum class CellAlignment { Default, Left, Center, Right };

class Control {
public:
  explicit Control(std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return mName; }
  QWidget* widget() const { return mWidget; }

  void setBounds(int left, int top, int width, int height);
  void setLeft(int left);
  void setTop(int top);
  void setHeight(int height);
  int Left() const { return mLeft; }
  int Top() const { return mTop; }
  int Width() const { return mWidth; }
  int Height() const { return mHeight < 0 ? 0 : mHeight; }

  void setLocks(bool top, bool bottom);
  bool LockTop() const { return mLockTop; }
  bool LockBottom() const { return mLockBottom; }
  // The window's content grew by delta points (shrank for a negative delta).
  void followWindowHeight(int delta);

  // Family names are the Mac's ("System", "Courier", "Verdana", "Geneva"); sizes are pixels,
  // since the layout is made for 72 points an inch. Each family is drawn by a stand-in, at a
  // size that gives its letters the Mac font's height (Courier by Inconsolata at 10/11).
  void setFont(const std::string& family, int size, bool bold = false);

  void setVisible(bool on);
  // Whether the control is shown when its window is, on screen yet or not.
  bool Visible() const { return mShown; }
  void setEnabled(bool on);
  bool Enabled() const;
  // Off, the control keeps its active look while its window is inactive.
  virtual void setAutoDeactivate(bool on);
  void setFocus();
  bool hasFocus() const;

protected:
  // Each kind of control makes its widget after this base and hands it over here. A control
  // that takes the keys shows that it has them, by a ring along its edges.
  void attach(QWidget* widget);

private:
  void place();

  std::string mName;
  QWidget* mWidget = nullptr;
  int mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
  bool mLockTop = true, mLockBottom = false;
  bool mShown = true;
};

}  // namespace zkplatform
