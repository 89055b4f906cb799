// Raw deflate data (no zlib header or checksum) for the filtered rows of a picture, and for
// general bytes (the page texts and fonts of documents).
//
// A general deflate spends its time hashing every byte in search of repeats. Filtered rows of a
// drawing are mostly long runs of zeros (flat colour, unchanged from the row above), and what
// is left repeats at a few known distances: the pixel before (a flat edge), the row above (a
// shape continued) or the distance of the last repeat (the next row of the same glyph). Zero
// runs are skipped sixteen bytes at a time and coded as repeats of the byte before; those
// distances are tried first, and a small table of four-byte strings finds the rest (texts).
// Each block takes its own Huffman codes, or is stored when that is smaller.
//
// General bytes have no rows: there the table of strings finds the repeats, and the strings
// inside a short repeat are entered too (texts repeat their words and numbers at many
// distances). The data are read where the caller holds them, without a copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zkplatform::detail {

class RowDeflater {
 public:
  // `pixelBytes` is the distance between a byte and the same byte of the pixel before,
  // `rowBytes` the length of a filtered row (with its filter byte) and so the distance to
  // the byte above.
  RowDeflater(std::size_t pixelBytes, std::size_t rowBytes);
  // General bytes: the `size` bytes at `data`, which must stay there until finish; nextRow
  // and addRow are not used.
  RowDeflater(uint8_t const* data, std::size_t size);
  // General bytes given in pieces (addBytes), deflated into the same data as all of them given
  // at once: a repeat is only looked for where a whole longest repeat has arrived, and the open
  // block's bytes are held until it ends. Up to kMaxPiecesBytes in all.
  struct Pieces {};
  explicit RowDeflater(Pieces);
  static constexpr std::size_t kMaxPiecesBytes = std::size_t{1} << 31;
  // Copies the bytes; throws std::bad_alloc without memory or beyond kMaxPiecesBytes.
  void addBytes(uint8_t const* data, std::size_t size);
  ~RowDeflater();
  RowDeflater(RowDeflater const&) = delete;
  RowDeflater& operator=(RowDeflater const&) = delete;

  // Where the caller writes the next row's rowBytes bytes; valid until addRow.
  uint8_t* nextRow();
  void addRow();
  // Ends the data. The last piece of a stream ends with its final block; any other piece
  // ends byte-aligned with an empty stored block, so that another, independent piece can
  // simply be appended.
  void finish(bool last);

  // The deflate data, complete after finish; valid while the deflater lives.
  std::span<uint8_t const> output() const { return {mOut.data() + mOutStart, mOutSize - mOutStart}; }
  // Pieces: the data after finish, taken over with the room for a zlib header before them
  // (kPiecesHeader bytes, for the caller to fill) instead of being copied; the deflater then
  // holds none.
  static constexpr std::size_t kPiecesHeader = 2;
  std::vector<uint8_t> takeOutput();
  // Room for this many bytes of output made now, on this thread, and left untouched until
  // written (a hint: no room where memory runs out).
  void reserveOutputRoom(std::size_t bytes);

 private:
  struct Code {
    uint16_t bits = 0;  // bit-reversed, ready to be written first bit first
    uint8_t length = 0;
  };
  struct BlockCodes;

  void takeScratch();
  // mBytes with room for mCapacity bytes, from the thread's scratch when it has them.
  void takeBytes();
  // The string table of general bytes, with room for positions of `size` more bytes.
  void takeByteStrings(std::size_t size);
  void deflatePending();
  void deflateBytes();
  void putZeroRun(std::size_t length);
  void putLiteral(uint8_t byte);
  void putMatch(std::size_t length, std::size_t distance);
  void slideWindow();
  void makeRoomForPieces();
  void endBlock(bool last);
  void writeStored(bool last);
  void writeCoded(BlockCodes const& codes, bool last);
  void reserveOutput(std::size_t bytes);
  void putBits(uint64_t bits, unsigned count);
  void flushBits();

  bool mRows;  // filtered rows, or general bytes
  bool mPieces = false;  // general bytes held here as they come
  bool mEnded = false;   // finish has been called: every byte has come
  std::size_t mPixelBytes;
  std::size_t mRowBytes;
  // The last window of bytes already deflated, then the rows waiting to be.
  std::size_t mCapacity;   // used of mBytes: fixed by the row length, so the output is too
  std::size_t mAllocated;  // mBytes's size, perhaps more (kept from an earlier picture)
  std::unique_ptr<uint8_t[]> mBytes;  // not cleared: only bytes written are read
  uint8_t const* mData;       // the bytes deflated: mBytes, or the caller's general bytes
  std::size_t mFilled = 0;    // bytes held in mBytes
  std::size_t mDeflated = 0;  // of them, bytes already turned into symbols
  uint64_t mBase = 0;         // position in the data of mBytes[0]
  std::vector<uint32_t> mStrings;  // position + 1 of the last four-byte string by hash
  uint32_t mStringBase = 0;        // general bytes: the table's position of the first byte, less 1
  std::size_t mLastDistance = 0;

  // The open block: its symbols and counts, and where its data begin.
  std::unique_ptr<uint32_t[]> mSymbols;  // room for a block's symbols; the first mSymbolCount used
  std::size_t mSymbolRoom = 0;
  std::size_t mSymbolCount = 0;
  std::array<uint32_t, 286> mLiteralCounts{};
  std::array<uint32_t, 30> mDistanceCounts{};
  uint64_t mBlockStart = 0;

  static constexpr std::size_t kOutputStep = 64 * 1024;
  std::vector<uint8_t> mOut;  // mOutSize bytes written, the rest room (perhaps old bytes)
  std::size_t mOutStart = 0;  // where the data begin in mOut
  std::size_t mOutSize = 0;
  uint64_t mBitBuffer = 0;
  unsigned mBitCount = 0;
};

}  // namespace zkplatform::detail
