#include "zkplatform/window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "zkplatform/application.h"
#include "zkplatform/menubar.h"
#include "keyevent.h"

namespace zkplatform {

class Window::Frame : public QMainWindow {
public:
  explicit Frame(Window& owner) : mOwner(owner) { setCentralWidget(new QWidget(this)); }
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    mOwner.Event_Close();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!offerKey(*event, [this](const std::string& key) { return mOwner.Event_KeyDown(key); }))
      QMainWindow::keyPressEvent(event);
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

void Window::setSize(int width, int height) { mFrame->resize(width, height + menuBarHeight()); }

void Window::setMinimumSize(int width, int height) { mFrame->setMinimumSize(width, height + menuBarHeight()); }

void Window::setMaximumSize(int width, int height) { mFrame->setMaximumSize(width, height + menuBarHeight()); }

int Window::width() const { return mFrame->centralWidget()->width(); }

int Window::height() const { return mFrame->centralWidget()->height(); }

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
