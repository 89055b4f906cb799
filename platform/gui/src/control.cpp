/*
 * Keeps a control's bounds in its own fields and copies them to the toolkit widget through place()
 * after each change. A derived class must call attach() with its widget before anything else here
 * is used, since the methods use mWidget unchecked.
 */
#include "zkplatform/control.h"

#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include "focusmark.h"
#include "fonts.h"

namespace zkplatform {

Control::Control(std::string name) : mName(std::move(name)) {}

void Control::attach(QWidget* widget) {
  mWidget = widget;
  markFocusOf(widget);
}

void Control::place() { mWidget->setGeometry(mLeft, mTop, mWidth, Height()); }

void Control::setBounds(int left, int top, int width, int height) {
  mLeft = left;
  mTop = top;
  mWidth = width;
  mHeight = height;
  place();
}

void Control::setLeft(int left) {
  mLeft = left;
  place();
}

void Control::setTop(int top) {
  mTop = top;
  place();
}

void Control::setHeight(int height) {
  mHeight = height;
  place();
}

void Control::setLocks(bool top, bool bottom) {
  mLockTop = top;
  mLockBottom = bottom;
}

// `delta` is the change in the window's height. With delta 20, a control locked to both edges
// grows from 100 to 120, and one locked only to the bottom moves from top 300 to 320. Without the
// bottom lock it stays put.
void Control::followWindowHeight(int delta) {
  if (!mLockBottom) return;
  if (mLockTop)
    mHeight += delta;
  else
    mTop += delta;
  place();
}

void Control::setFont(const std::string& family, int size, bool bold) { mWidget->setFont(macFont(family, size, bold)); }

void Control::setVisible(bool on) {
  // Remembered apart from the widget, which counts as not visible while its window is hidden.
  mShown = on;
  mWidget->setVisible(on);
}

void Control::setEnabled(bool on) { mWidget->setEnabled(on); }

// Also false while a widget that contains this one is disabled.
bool Control::Enabled() const { return mWidget->isEnabled(); }

void Control::setAutoDeactivate(bool on) {
  QPalette look = mWidget->palette();
  const QPalette standard = mWidget->style()->standardPalette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    // Off copies the active colours over the inactive ones, so the control looks the same when its
    // window loses the front. On takes the style's standard inactive colours, not any set earlier.
    look.setColor(QPalette::Inactive, r, on ? standard.color(QPalette::Inactive, r) : look.color(QPalette::Active, r));
  }
  mWidget->setPalette(look);
}

void Control::setFocus() { mWidget->setFocus(Qt::OtherFocusReason); }

// The control that has, or gets when its window is activated, the keyboard.
bool Control::hasFocus() const { return mWidget->window()->focusWidget() == mWidget; }

}  // namespace zkplatform
