#pragma once
// A list that selects a row while the user types the first letters of its text. The rows need
// not be sorted: the list keeps its own sorted copy of the texts of column TypeSelectColumn,
// rebuilt at the first typing key of every sequence. A sequence goes on while each typing key
// comes less than 30 ticks (half a second) after the one before.
#include <zkplatform/listbox.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class zkTypeAheadListBox : public zkplatform::Listbox {
public:
  using zkplatform::Listbox::Listbox;

  int32_t TypeSelectColumn = 0;
  // The owner's own key handler, offered every key first; true consumes the key.
  std::function<bool(const std::string& key)> KeyDown;

  bool Event_KeyDown(const std::string& key) override;

private:
  static constexpr int32_t kSequenceTicks = 30;

  static bool isTypingKey(const std::string& key);
  void startSequence(const std::string& key);
  void rebuildCache();

  std::string mTypeBuffer;
  int32_t mLastTypeTime = 0;
  std::vector<std::string> mCachedRows;
  std::vector<int32_t> mCachedRowIndices;
};
