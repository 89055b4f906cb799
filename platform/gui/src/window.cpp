#include "zkplatform/window.h"

#include <algorithm>

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QImageWriter>
#include <QWindow>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPaintEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QVariant>

#include <zkplatform/files.h>

#include "zkplatform/application.h"
#include "zkplatform/control.h"
#include "zkplatform/menubar.h"
#include "zkplatform/picture.h"
#include "keyevent.h"

namespace zkplatform {

class Window::Content : public QWidget {
public:
  Content(Window& owner, QWidget* parent) : QWidget(parent), mOwner(owner) {}
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    mOwner.contentResized(event->size().height());
  }
  void paintEvent(QPaintEvent* event) override {
    if (mOwner.mHasBackdrop) {
      QPainter painter(this);
      painter.fillRect(rect(), Qt::white);
      if (mOwner.mBackdrop) painter.drawImage(0, 0, mOwner.mBackdrop->image());
    }
    QWidget::paintEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (!mOwner.Event_MouseDown(at.x(), at.y())) QWidget::mousePressEvent(event);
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
    mOwner.leaveFront();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!offerKey(*event, [this](const std::string& key) { return mOwner.Event_KeyDown(key); }))
      QMainWindow::keyPressEvent(event);
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowDeactivate) mOwner.Event_Deactivate();
    return QMainWindow::event(event);
  }
  // A control moved or resized (a view that puts its pane in place) may come into the window
  // or leave it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) mOwner.keepKeysInside();
    return QMainWindow::eventFilter(watched, event);
  }

private:
  Window& mOwner;
};

namespace {

// The menu bar never takes the keyboard: a menu opened by its access key leaves it with the
// control that had it, as a menu opened by the mouse does. The menu then offers what that
// control can do, the control's selection stays shown, and Escape, which closes the menu, gives
// the next key to the control at once. The arrow keys still move from menu to menu.
class MenuBarStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

// The image writer's types that hold an icon, not a picture of the window: an icon is at most
// 256 pixels a side, so the window would be shrunk into it, and a cursor is an icon with a hot
// spot.
bool picturesTheWindow(const QByteArray& type) { return type != "ico" && type != "cur" && type != "icns"; }

// The picture type that the name's extension gives, in the image writer's words; empty for
// none it writes as a picture of the window.
QByteArray pictureTypeOf(const std::string& path) {
  const QByteArray type = QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
  return !type.isEmpty() && picturesTheWindow(type) && QImageWriter::supportedImageFormats().contains(type)
             ? type
             : QByteArray();
}

// Every window that exists, so a window handing the front back never names a deleted one.
std::vector<Window*>& liveWindows() {
  static std::vector<Window*> windows;
  return windows;
}

}  // namespace

Window::Window() : mFrame(std::make_unique<Frame>(*this)) { liveWindows().push_back(this); }

Window::~Window() {
  auto& windows = liveWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  for (Window* other : windows)
    if (other->mPreviousFront == this) other->mPreviousFront = nullptr;
  Application* app = Application::current();
  if (app && app->frontWindow() == this) app->setFrontWindow(nullptr);
}

void Window::setModalDialog(bool on) {
  mIsModalDialog = on;
  if (on) {
    mFrame->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mFrame->setWindowModality(Qt::ApplicationModal);
    keepDialogWhole();
  } else {
    mFrame->setWindowFlags(Qt::Window);
    mFrame->setWindowModality(Qt::NonModal);
  }
}

void Window::setBackdrop(const Picture* picture) {
  mHasBackdrop = true;
  mBackdrop = picture;
  // Opaque controls take the ground's colour.
  QPalette palette = content()->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content()->setPalette(palette);
  content()->update();
}

void Window::leaveFront() {
  Application* app = Application::current();
  if (!app || app->frontWindow() != this) return;
  app->setFrontWindow(mPreviousFront);
  mPreviousFront = nullptr;
}

void Window::setTitle(const std::string& title) { mFrame->setWindowTitle(QString::fromStdString(title)); }

std::string Window::title() const { return mFrame->windowTitle().toStdString(); }

void Window::setMenuBar(MenuBar* bar) {
  auto* qbar = new QMenuBar(mFrame.get());
  qbar->setNativeMenuBar(false);
  auto* style = new MenuBarStyle(QApplication::style()->name());
  style->setParent(qbar);
  qbar->setStyle(style);
  for (std::size_t i = 0; bar && i < bar->count(); ++i) qbar->addMenu(bar->menu(i).menu());
  mFrame->setMenuBar(qbar);
}

int Window::menuBarHeight() const { return mFrame->menuWidget() ? mFrame->menuWidget()->sizeHint().height() : 0; }

// The controls were placed for the height the program gave the window; from then on each
// change of the content's height moves or stretches those locked to the bottom.
void Window::setSize(int width, int height) {
  if (!mOpened && mControls.empty()) mLaidOutHeight = height;
  mFrame->resize(width, height + menuBarHeight());
  keepDialogWhole();
}

// A window manager sizes a window in steps of its resize increment from its base size. Under a
// scale factor the toolkit asks for steps of the factor's device pixels, rounded (two at 1.5 and
// 1.75), from a base of its own, so a dialog whose size in device pixels is odd lost its last
// row or column. A dialog's base size is its own size: no step is needed to reach it.
// Only the platforms of a desktop have a window manager to tell; the others (off screen) have
// none and answer a size hint with a warning of their own on the error stream.
void Window::keepDialogWhole() {
  if (!mIsModalDialog) return;
  mFrame->setBaseSize(mFrame->size());
  const QString platform = QGuiApplication::platformName();
  if (platform != "xcb" && !platform.startsWith("wayland")) return;
  // The widget hands its base size to a window of the system only as the window is made.
  if (QWindow* handle = mFrame->windowHandle()) handle->setBaseSize(mFrame->size());
}

void Window::contentResized(int height) {
  const int delta = height - mLaidOutHeight;
  mLaidOutHeight = height;
  if (delta != 0)
    for (Control* control : mControls) control->followWindowHeight(delta);
  if (mOpened) Event_Resizing();
  keepKeysInside();
}

// A control that lies wholly outside the window, as the panes beside the list do in a window
// narrowed to the list, takes no keys: Tab passes it, and the one that had them gives them
// back, so that no key selects, copies or scrolls in what cannot be seen. It takes them again
// once the window shows it.
void Window::keepKeysInside() {
  if (!mOpened) return;  // not laid out yet
  static const char kOwnFocusPolicy[] = "zkOwnFocusPolicy";
  const QRect inside = content()->rect();
  for (Control* control : mControls) {
    QWidget* widget = control->widget();
    const QVariant own = widget->property(kOwnFocusPolicy);
    const bool outside = !inside.intersects(widget->geometry());
    if (outside && !own.isValid() && widget->focusPolicy() != Qt::NoFocus) {
      const bool hadKeys = widget->hasFocus();
      widget->setProperty(kOwnFocusPolicy, int(widget->focusPolicy()));
      widget->setFocusPolicy(Qt::NoFocus);
      if (hadKeys) clearFocus();
    } else if (!outside && own.isValid()) {
      widget->setFocusPolicy(Qt::FocusPolicy(own.toInt()));
      widget->setProperty(kOwnFocusPolicy, QVariant());
    }
  }
}

void Window::setMinimumSize(int width, int height) { mFrame->setMinimumSize(width, height + menuBarHeight()); }

void Window::setMaximumSize(int width, int height) { mFrame->setMaximumSize(width, height + menuBarHeight()); }

int Window::width() const { return mFrame->centralWidget()->width(); }

int Window::height() const { return mFrame->centralWidget()->height(); }

void Window::addControl(Control& control) {
  control.widget()->setParent(content());
  control.widget()->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
  control.widget()->setVisible(control.Visible());
  control.widget()->installEventFilter(mFrame.get());
  mControls.push_back(&control);
}

void Window::setTabOrder(const std::vector<Control*>& controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1]->widget(), controls[i]->widget());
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

bool Window::saveScreenshot(const std::string& path, int timeoutMs, SaveFailure& failure) const {
  failure = SaveFailure{};
  QElapsedTimer waited;
  waited.start();
  auto exposed = [this] { return mFrame->windowHandle() && mFrame->windowHandle()->isExposed(); };
  while (!exposed() && waited.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!exposed()) return false;
  QCoreApplication::processEvents();
  const QByteArray type = pictureTypeOf(path);
  QByteArray picture;
  QBuffer encoded(&picture);
  if (type.isEmpty() || !encoded.open(QIODevice::WriteOnly) || !mFrame->grab().save(&encoded, type.constData()))
    return false;
  failure.status =
      replaceFileSafely(FileSpec{path}, picture.constData(), std::size_t(picture.size()), nullptr, &failure.systemError);
  return failure.status == kFileNoError;
}

bool Window::saveScreenshot(const std::string& path, int timeoutMs) const {
  SaveFailure failure;
  return saveScreenshot(path, timeoutMs, failure);
}

bool Window::canSaveScreenshotAs(const std::string& path) { return !pictureTypeOf(path).isEmpty(); }

std::vector<std::string> Window::screenshotExtensions() {
  std::vector<std::string> extensions;
  for (const QByteArray& type : QImageWriter::supportedImageFormats())
    if (picturesTheWindow(type)) extensions.push_back("." + type.toStdString());
  return extensions;
}

std::string Window::screenshotExtensionsNamed(const std::string& lastSeparator) {
  const std::vector<std::string> extensions = screenshotExtensions();
  std::string names;
  for (std::size_t i = 0; i < extensions.size(); ++i)
    names += (i == 0 ? "" : i + 1 < extensions.size() ? ", " : lastSeparator) + extensions[i];
  return names;
}

void Window::show() {
  if (!mOpened) {
    mOpened = true;
    Event_Open();
  }
  Application* app = Application::current();
  Window* front = app ? app->frontWindow() : nullptr;
  if (mIsModalDialog && front && front != this) {
    const QRect over = front->widget()->frameGeometry();
    mFrame->move(over.center() - QPoint(mFrame->width() / 2, mFrame->height() / 2));
  }
  if (mIsModalDialog) {
    mFrame->winId();  // made, not yet shown: the window manager gets its base size with it
    keepDialogWhole();
  }
  mFrame->show();
  keepKeysInside();
  if (app && front != this) {
    mPreviousFront = front;
    app->setFrontWindow(this);
  }
}

void Window::close() { mFrame->close(); }

bool Window::visible() const { return mFrame->isVisible(); }

QWidget* Window::widget() const { return mFrame.get(); }

QWidget* Window::content() const { return mFrame->centralWidget(); }

}  // namespace zkplatform
