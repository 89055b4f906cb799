#include "focusmark.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace zkplatform {

namespace {

constexpr int kRingWidth = 2;

// A child laid over the whole control, above its own children (a list's rows, its scroll bar),
// that lets every click through and draws nothing but the ring.
class FocusMark : public QWidget {
public:
  explicit FocusMark(QWidget* control) : QWidget(control), mControl(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    control->installEventFilter(this);
    raise();
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == mControl) {
      switch (event->type()) {
        case QEvent::Resize: setGeometry(mControl->rect()); break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: update(); break;
        // A child the control makes later would cover the ring.
        case QEvent::ChildAdded: raise(); break;
        default: break;
      }
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    if (!(mControl->focusPolicy() & Qt::TabFocus) || !hasWindowKeys(mControl)) return;
    QPainter painter(this);
    const QColor ring = mControl->palette().color(QPalette::Active, QPalette::Highlight);
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, kRingWidth, ring);
    painter.fillRect(0, h - kRingWidth, w, kRingWidth, ring);
    painter.fillRect(0, 0, kRingWidth, h, ring);
    painter.fillRect(w - kRingWidth, 0, kRingWidth, h, ring);
  }

private:
  QWidget* mControl;
};

}  // namespace

bool hasWindowKeys(const QWidget* widget) { return widget && widget->window()->focusWidget() == widget; }

void markFocusOf(QWidget* control) { new FocusMark(control); }

}  // namespace zkplatform
