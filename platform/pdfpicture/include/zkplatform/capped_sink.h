// The end of a stream's decoding pipeline that stops the decoding at a bound: a stream of a
// few kilobytes can inflate to gigabytes, and is never decoded further than the bound.
#pragma once

#include <qpdf/Pipeline.hh>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zkplatform {

class CappedSink : public Pipeline {
public:
  // Keeps the decoded bytes when `keep`, else only counts them, handing them on to `next` where
  // given; more than `cap` bytes end the decoding (the stream's reader reports it as failed).
  CappedSink(std::uint64_t cap, bool keep, Pipeline* next = nullptr)
      : Pipeline("capped sink", nullptr), mCap(cap), mKeep(keep), mNext(next) {}

  void write(unsigned char const* data, std::size_t length) override {
    if (length > mCap - mCount) {
      mOverflowed = true;
      throw std::length_error("stream inflates past its bound");
    }
    mCount += length;
    if (mKeep) mBytes.insert(mBytes.end(), data, data + length);
    if (mNext != nullptr) mNext->write(data, length);
  }
  void finish() override {}

  std::uint64_t count() const { return mCount; }
  bool overflowed() const { return mOverflowed; }
  std::vector<std::uint8_t> const& bytes() const { return mBytes; }

private:
  std::uint64_t mCap;
  bool mKeep;
  Pipeline* mNext;
  std::uint64_t mCount = 0;
  bool mOverflowed = false;
  std::vector<std::uint8_t> mBytes;
};

}  // namespace zkplatform
