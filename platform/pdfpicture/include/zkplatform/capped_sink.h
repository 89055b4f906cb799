// The end of a stream's decoding pipeline that stops the decoding at a bound: a stream of a
// few kilobytes can inflate to gigabytes, and is never decoded further than the bound.
#pragma once

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zkplatform {

class CappedSink : public Pipeline {
public:
  // Keeps the decoded bytes when `keep`, else only counts them, handing them on to `next` where
  // given; past `cap` bytes it takes nothing more and says it overflowed.
  CappedSink(std::uint64_t cap, bool keep, Pipeline* next = nullptr)
      : Pipeline("capped sink", nullptr), mCap(cap), mKeep(keep), mNext(next) {}

  void write(unsigned char const* data, std::size_t length) override {
    if (mOverflowed) return;
    if (length > mCap - mCount) {
      mOverflowed = true;
      return;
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

// Decodes `stream` into `sink` as the library's pipeStreamData does, but the stream's raw bytes
// are handed to the decoding a piece at a time and no further once the sink is full, so that a
// bound ends the decoding without an exception of ours passing through the library's frames (a
// piece of 1 KB inflates to about 1 MB at the most). False where the stream could not be decoded
// whole, or passed the sink's bound; `filtered` says whether its filters were applied.
inline bool pipeBounded(QPDFObjectHandle stream, CappedSink& sink, qpdf_stream_decode_level_e level,
                        bool* filtered = nullptr) {
  QPDFObjectHandle dictionary = stream.getDict();
  std::shared_ptr<Buffer> const raw = stream.getRawStreamData();
  // A stream of its own with the same filters, which the document's writer never reaches.
  QPDFObjectHandle pieces = QPDFObjectHandle::newStream(stream.getOwningQPDF());
  pieces.replaceStreamData(
      [raw, &sink](Pipeline* decoding, bool, bool) {
        std::size_t const piece = 1024;
        try {
          for (std::size_t at = 0; at < raw->getSize() && !sink.overflowed(); at += piece)
            decoding->write(raw->getBuffer() + at, std::min(piece, raw->getSize() - at));
          decoding->finish();
        } catch (std::exception const&) {
          // The library's report of bytes its filters cannot decode, as it reports them for a
          // stream of the document.
          return false;
        }
        return !sink.overflowed();
      },
      dictionary.getKey("/Filter"), dictionary.getKey("/DecodeParms"));
  bool applied = false;
  bool const whole = pieces.pipeStreamData(&sink, &applied, 0, level, true) && !sink.overflowed();
  if (filtered != nullptr) *filtered = applied;
  return whole;
}

}  // namespace zkplatform
