/*
 * Shows a small triangle that points right while the value is false and down while it is true, and
 * flips it on a click. The nested widget keeps no state of its own: it paints from its owner's
 * value and sends clicks through setValue, which repaints and raises Action only on a change.
 */
#include "zkplatform/disclosuretriangle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace zkplatform {

class DisclosureTriangle::Face : public QWidget {
public:
  Face(DisclosureTriangle& owner, QWidget* parent) : QWidget(parent), mOwner(owner) { setFocusPolicy(Qt::NoFocus); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? QColor(80, 80, 80) : QColor(180, 180, 180));
    const QPointF c(width() / 2.0, height() / 2.0);
    if (mOwner.mValue) {
      const QPointF down[] = {c + QPointF(-5, -3), c + QPointF(5, -3), c + QPointF(0, 4)};
      painter.drawPolygon(down, 3);
    } else {
      const QPointF right[] = {c + QPointF(-3, -5), c + QPointF(4, 0), c + QPointF(-3, 5)};
      painter.drawPolygon(right, 3);
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A release outside the widget changes nothing, so a press can be taken back by dragging off
    // it.
    if (rect().contains(event->position().toPoint())) mOwner.setValue(!mOwner.mValue);
  }

private:
  DisclosureTriangle& mOwner;
};

DisclosureTriangle::DisclosureTriangle(QWidget* parent, std::string name)
    : Control(std::move(name)), mFace(std::make_unique<Face>(*this, parent)) {
  attach(mFace.get());
}

DisclosureTriangle::~DisclosureTriangle() = default;

void DisclosureTriangle::setValue(bool open) {
  if (open == mValue) return;
  mValue = open;
  mFace->update();
  // Runs last, so a handler that reads the value finds the new one.
  if (Action) Action();
}

}  // namespace zkplatform
