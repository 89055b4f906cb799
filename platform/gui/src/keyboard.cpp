#include "zkplatform/keyboard.h"

#include <QGuiApplication>
#include <QString>
#include <chrono>

#include "keyevent.h"

namespace zkplatform {

namespace {

const Qt::KeyboardModifiers* gEventModifiers = nullptr;
std::function<int32_t()> gTickSource;

bool modifierDown(Qt::KeyboardModifier modifier) {
  const Qt::KeyboardModifiers mods = gEventModifiers ? *gEventModifiers : QGuiApplication::keyboardModifiers();
  return mods.testFlag(modifier);
}

}  // namespace

KeyEventScope::KeyEventScope(const Qt::KeyboardModifiers& modifiers) : mPrevious(gEventModifiers) {
  gEventModifiers = &modifiers;
}

KeyEventScope::~KeyEventScope() { gEventModifiers = mPrevious; }

bool Keyboard::CommandKey() { return modifierDown(Qt::ControlModifier); }
bool Keyboard::OptionKey() { return modifierDown(Qt::AltModifier); }
bool Keyboard::AltKey() { return modifierDown(Qt::AltModifier); }
bool Keyboard::ControlKey() { return modifierDown(Qt::MetaModifier); }
bool Keyboard::ShiftKey() { return modifierDown(Qt::ShiftModifier); }

int32_t TickClock::Ticks() {
  if (gTickSource) return gTickSource();
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000);
}

void TickClock::setSource(std::function<int32_t()> source) { gTickSource = std::move(source); }

int CompareText(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
}

std::string LeftChars(const std::string& text, std::size_t n) {
  const std::u32string chars = QString::fromStdString(text).toStdU32String();
  return QString::fromStdU32String(chars.substr(0, n)).toStdString();
}

std::size_t CharCount(const std::string& text) { return QString::fromStdString(text).toStdU32String().size(); }

}  // namespace zkplatform
