// The documents checked last, by their bytes: a drawing that places one picture many times (a
// tiled background, the bars of a picture style, one picture in many places) opens it as often,
// and it is checked and its fonts rewritten once. A few of them, of bounded size together.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace zkplatform {

// `Checked` is what a check finds; `sizeOf` tells the bytes it keeps beyond the document's own.
template <typename Checked>
class CheckedDocuments {
public:
  static constexpr std::size_t kMostDocuments = 8;
  static constexpr std::size_t kMostBytes = std::size_t{256} << 20;

  // What `check` finds of the document, or what it found the last time it was asked of the same bytes.
  template <typename Check, typename SizeOf>
  Checked find(std::uint8_t const* data, std::size_t size, Check&& check, SizeOf&& sizeOf) {
    {
      std::lock_guard<std::mutex> const lock(mMutex);
      for (Kept const& kept : mKept)
        if (kept.bytes.size() == size && std::equal(kept.bytes.begin(), kept.bytes.end(), data)) return kept.checked;
    }
    Checked const checked = check(data, size);
    std::size_t const bytes = size + sizeOf(checked);
    if (bytes > kMostBytes) return checked;
    std::lock_guard<std::mutex> const lock(mMutex);
    mKept.push_front(Kept{std::vector<std::uint8_t>(data, data + size), checked, bytes});
    mBytes += bytes;
    while (mKept.size() > kMostDocuments || mBytes > kMostBytes) {
      mBytes -= mKept.back().size;
      mKept.pop_back();
    }
    return checked;
  }

private:
  struct Kept {
    std::vector<std::uint8_t> bytes;
    Checked checked;
    std::size_t size;  // its bytes and what the check keeps
  };
  std::mutex mMutex;
  std::deque<Kept> mKept;
  std::size_t mBytes = 0;
};

}  // namespace zkplatform
