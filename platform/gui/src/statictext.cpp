/*
 * Shows a line of text in a label that the user can neither select nor edit, left-aligned and
 * black until told otherwise.
 */
#include "zkplatform/statictext.h"

#include <QLabel>
#include <QPalette>

namespace zkplatform {

StaticText::StaticText(QWidget* parent, std::string name)
    : Control(std::move(name)), mLabel(std::make_unique<QLabel>(parent)) {
  attach(mLabel.get());
  mLabel->setAutoFillBackground(true);
  mLabel->setTextInteractionFlags(Qt::NoTextInteraction);
  // Markup in the text, such as "<b>", appears as typed.
  mLabel->setTextFormat(Qt::PlainText);
  mLabel->setWordWrap(false);
  mLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setTextColor(0, 0, 0);
}

StaticText::~StaticText() = default;

void StaticText::setText(const std::string& text) { mLabel->setText(QString::fromStdString(text)); }

std::string StaticText::Text() const { return mLabel->text().toStdString(); }

void StaticText::setTextAlignment(CellAlignment alignment) {
  const Qt::Alignment horizontal = alignment == CellAlignment::Center ? Qt::AlignHCenter
                                   : alignment == CellAlignment::Right ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
  // setAlignment replaces both directions, so the vertical centring is given again each time.
  mLabel->setAlignment(horizontal | Qt::AlignVCenter);
}

void StaticText::setTextColor(int red, int green, int blue) {
  QPalette palette = mLabel->palette();
  // Without a colour group named, the colour holds for the active, inactive and disabled states
  // alike.
  palette.setColor(QPalette::WindowText, QColor(red, green, blue));
  mLabel->setPalette(palette);
}

}  // namespace zkplatform
