#include "zkTypeAheadListBox.h"

#include <zkplatform/keyboard.h>

using zkplatform::CompareText;

bool zkTypeAheadListBox::isTypingKey(const std::string& key) {
  if (key.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(key[0]);
  return first >= 32 && first < 127 && !zkplatform::Keyboard::OptionKey() && !zkplatform::Keyboard::AltKey() &&
         !zkplatform::Keyboard::ControlKey() && !zkplatform::Keyboard::CommandKey();
}

// Only a typing key opens a sequence with its text: an arrow key's control character at the
// front of the buffer would make the next letter match nothing but the first row.
void zkTypeAheadListBox::startSequence(const std::string& key) {
  mTypeBuffer = isTypingKey(key) ? key : std::string();
  mLastTypeTime = zkplatform::TickClock::Ticks();
  mCachedRows.clear();
  mCachedRowIndices.clear();
}

bool zkTypeAheadListBox::Event_KeyDown(const std::string& key) {
  if (KeyDown && KeyDown(key)) {
    startSequence(key);
    return true;  // the owner has handled it; the list must not handle it a second time
  }
  if (!isTypingKey(key)) {
    startSequence(key);
    return false;
  }
  const int32_t now = zkplatform::TickClock::Ticks();
  if (now < mLastTypeTime + kSequenceTicks) {
    mTypeBuffer += key;
    mLastTypeTime = now;
  } else {
    startSequence(key);
  }
  const std::size_t length = zkplatform::CharCount(mTypeBuffer);
  if (static_cast<std::size_t>(ListCount()) != mCachedRows.size()) rebuildCache();
  for (std::size_t k = 0; k < mCachedRows.size(); ++k) {
    if (CompareText(zkplatform::LeftChars(mCachedRows[k], length), mTypeBuffer) >= 0) {
      setListIndex(mCachedRowIndices[k]);
      break;
    }
  }
  return true;
}

// Each text goes in at the place a bisection finds; a text equal to an entry goes before it.
void zkTypeAheadListBox::rebuildCache() {
  mCachedRows.clear();
  mCachedRowIndices.clear();
  const int32_t count = ListCount();
  for (int32_t i = 0; i < count; ++i) {
    const std::string text = Cell(i, TypeSelectColumn);
    int32_t hi = static_cast<int32_t>(mCachedRows.size()) - 1, lo = 0, p = hi / 2;
    while (lo <= hi) {
      const int order = CompareText(text, mCachedRows[p]);
      if (order == 0) break;
      if (order < 0)
        hi = p - 1;
      else
        lo = p + 1;
      p = lo + (hi - lo) / 2;
    }
    mCachedRows.insert(mCachedRows.begin() + p, text);
    mCachedRowIndices.insert(mCachedRowIndices.begin() + p, i);
  }
}
