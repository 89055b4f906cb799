/*
 * Wraps a toolkit push button whose clicks arrive at push(), which the program can also call to
 * the same effect; an unset Action does nothing.
 */
#include "zkplatform/bevelbutton.h"

#include <QPushButton>

namespace zkplatform {

BevelButton::BevelButton(QWidget* parent, std::string name)
    : Control(std::move(name)), mButton(std::make_unique<QPushButton>(parent)) {
  attach(mButton.get());
  QObject::connect(mButton.get(), &QPushButton::clicked, [this] { push(); });
}

// The click handler captures `this`, so signals are silenced before the members are torn down.
BevelButton::~BevelButton() { mButton->blockSignals(true); }

void BevelButton::setCaption(const std::string& caption) { mButton->setText(QString::fromStdString(caption)); }

std::string BevelButton::Caption() const { return mButton->text().toStdString(); }

void BevelButton::push() {
  if (Action) Action();
}

}  // namespace zkplatform
