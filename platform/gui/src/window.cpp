#include "zkplatform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>

#include "zkplatform/application.h"
#include "zkplatform/control.h"
#include "zkplatform/menubar.h"
#include "keyevent.h"

namespace zkplatform {

class Window::Content : public QWidget {
public:
  Content(Window& owner, QWidget* parent) : QWidget(parent), mOwner(owner) {}
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    mOwner.contentResized(event->size().height());
  }

private:
  Window& mOwner;
};

class Window::Frame : public QMainWindow {
public:
  explicit Frame(Window& owner) : mOwner(owner) { setCentralWidget(new Content(owner, this)); }
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    mOwner.Event_Close();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!offerKey(*event, [this](const std::string& key) { return mOwner.Event_KeyDown(key); }))
      QMainWindow::keyPressEvent(event);
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowDeactivate) mOwner.Event_Deactivate();
    return QMainWindow::event(event);
  }

private:
  Window& mOwner;
};

Window::Window() : mFrame(std::make_unique<Frame>(*this)) {}

Window::~Window() {
  Application* app = Application::current();
  if (app && app->frontWindow() == this) app->setFrontWindow(nullptr);
}

void Window::setTitle(const std::string& title) { mFrame->setWindowTitle(QString::fromStdString(title)); }

std::string Window::title() const { return mFrame->windowTitle().toStdString(); }

void Window::setMenuBar(MenuBar* bar) {
  auto* qbar = new QMenuBar(mFrame.get());
  qbar->setNativeMenuBar(false);
  for (std::size_t i = 0; bar && i < bar->count(); ++i) qbar->addMenu(bar->menu(i).menu());
  mFrame->setMenuBar(qbar);
}

int Window::menuBarHeight() const { return mFrame->menuWidget() ? mFrame->menuWidget()->sizeHint().height() : 0; }

// The controls were placed for the height the program gave the window; from then on each
// change of the content's height moves or stretches those locked to the bottom.
void Window::setSize(int width, int height) {
  if (!mOpened && mControls.empty()) mLaidOutHeight = height;
  mFrame->resize(width, height + menuBarHeight());
}

void Window::contentResized(int height) {
  const int delta = height - mLaidOutHeight;
  mLaidOutHeight = height;
  if (delta != 0)
    for (Control* control : mControls) control->followWindowHeight(delta);
  if (mOpened) Event_Resizing();
}

void Window::setMinimumSize(int width, int height) { mFrame->setMinimumSize(width, height + menuBarHeight()); }

void Window::setMaximumSize(int width, int height) { mFrame->setMaximumSize(width, height + menuBarHeight()); }

int Window::width() const { return mFrame->centralWidget()->width(); }

int Window::height() const { return mFrame->centralWidget()->height(); }

void Window::addControl(Control& control) {
  control.widget()->setParent(content());
  control.widget()->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
  control.widget()->setVisible(control.Visible());
  mControls.push_back(&control);
}

std::string Window::focusedControlName() const {
  QWidget* focus = mFrame->focusWidget();
  for (const Control* control : mControls)
    if (focus && control->widget() == focus) return control->name();
  return {};
}

void Window::clearFocus() {
  if (QWidget* focus = mFrame->focusWidget()) focus->clearFocus();
  mFrame->setFocus(Qt::OtherFocusReason);
}

bool Window::saveScreenshot(const std::string& path, int timeoutMs) const {
  QElapsedTimer waited;
  waited.start();
  auto exposed = [this] { return mFrame->windowHandle() && mFrame->windowHandle()->isExposed(); };
  while (!exposed() && waited.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!exposed()) return false;
  QCoreApplication::processEvents();
  return mFrame->grab().save(QString::fromStdString(path), "PNG");
}

void Window::show() {
  if (!mOpened) {
    mOpened = true;
    Event_Open();
  }
  mFrame->show();
  if (Application* app = Application::current()) app->setFrontWindow(this);
}

void Window::close() { mFrame->close(); }

bool Window::visible() const { return mFrame->isVisible(); }

QWidget* Window::widget() const { return mFrame.get(); }

QWidget* Window::content() const { return mFrame->centralWidget(); }

}  // namespace zkplatform
