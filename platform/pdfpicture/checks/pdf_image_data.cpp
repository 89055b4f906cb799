/*
 * Finds the width, height and component count that JPEG and JPEG 2000 data state in their own
 * headers. imageDataSize picks the format from the last filter of the stream, undoes any filters
 * before it into a buffer of limited size, and passes the bytes to the parser for that format. A
 * zero width means that no size was found, while an infinite one means that the buffer overflowed
 * before a size turned up.
 */
#include "pdf_image_data.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <qpdf/Buffer.hh>

#include <zkplatform/capped_sink.h>
#include <zkplatform/pdf_bounds.h>

namespace zkplatform {
namespace {

// Reads big-endian, so 01 02 gives 258. The caller must have checked that the bytes are there, and
// more than four would push the first ones out.
std::uint32_t big(unsigned char const* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
  return value;
}

bool isFrameMarker(unsigned char marker) {
  // SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

enum class Decoder { None, Jpeg, Jpeg2000 };

Decoder decoderOf(std::string const& filter) {
  if (filter == "/DCTDecode" || filter == "/DCT") return Decoder::Jpeg;
  if (filter == "/JPXDecode") return Decoder::Jpeg2000;
  return Decoder::None;
}

// Whatever is not Jpeg goes to the JPEG 2000 parser, so None has to be turned away before the
// call.
ImageDataSize sizeIn(Decoder decoder, unsigned char const* data, std::size_t size) {
  return decoder == Decoder::Jpeg ? jpegDataSize(data, size) : jpeg2000DataSize(data, size);
}

// The codestream's SIZ segment right after its start of codestream.
ImageDataSize codestreamSize(unsigned char const* data, std::size_t size) {
  ImageDataSize s;
  // Two markers of two bytes, then the 38 bytes of the segment up to the end of its component
  // count at siz + 36.
  if (size < 4 + 38 || big(data, 2) != 0xff4f || big(data + 2, 2) != 0xff51) return s;
  unsigned char const* siz = data + 4;
  std::uint32_t const right = big(siz + 4, 4), bottom = big(siz + 8, 4), left = big(siz + 12, 4), top = big(siz + 16, 4);
  // Tested before the unsigned subtraction, which would otherwise wrap to a huge size. Edges of
  // 1000 and 200 give a width of 800.
  if (right <= left || bottom <= top) return s;
  s.width = double(right - left);
  s.height = double(bottom - top);
  s.components = int(big(siz + 36, 2));
  return s;
}

}  // namespace

ImageDataSize jpegDataSize(unsigned char const* data, std::size_t size) {
  ImageDataSize s;
  if (size < 2 || data[0] != 0xff || data[1] != 0xd8) return s;
  std::size_t at = 2;
  while (at + 4 <= size) {
    if (data[at] != 0xff) return s;
    unsigned char const marker = data[at + 1];
    if (marker == 0xff) {  // fill
      ++at;
      continue;
    }
    if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xda || marker == 0xd9) return s;  // a scan or the end before any frame
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
    // followed by one at 20.
    std::size_t const length = big(data + at + 2, 2);
    if (length < 2) return s;
    if (isFrameMarker(marker)) {
      // The component count at at + 9 is the last byte read, hence ten bytes from the marker on.
      if (length < 8 || at + 2 + 8 > size) return s;
      s.height = big(data + at + 5, 2);
      s.width = big(data + at + 7, 2);
      s.components = data[at + 9];
      return s;
    }
    at += 2 + length;
  }
  return s;
}

ImageDataSize jpeg2000DataSize(unsigned char const* data, std::size_t size) {
  if (size >= 2 && data[0] == 0xff && data[1] == 0x4f) return codestreamSize(data, size);
  // The boxes of a JP2 file, to its contiguous codestream.
  std::size_t at = 0;
  while (at + 8 <= size) {
    std::uint64_t length = big(data + at, 4);
    std::size_t header = 8;
    if (length == 1) {
      if (at + 16 > size) break;
      length = std::uint64_t(big(data + at + 8, 4)) << 32 | big(data + at + 12, 4);
      header = 16;
    }
    // Tested before the length is judged, because a last box may give length 0 for "to the end of
    // the data". The subtraction cannot wrap, as the header was found to fit.
    if (std::memcmp(data + at + 4, "jp2c", 4) == 0) return codestreamSize(data + at + header, size - at - header);
    // A length shorter than the header could leave the loop standing still or landing inside the
    // header.
    if (length == 0 || length < header || length > size - at) break;
    at += std::size_t(length);
  }
  return {};
}

ImageDataSize imageDataSize(QPDFObjectHandle image) {
  if (!image.isStream()) return {};
  QPDFObjectHandle dictionary = image.getDict();
  QPDFObjectHandle filter = dictionary.getKey("/Filter");
  std::vector<QPDFObjectHandle> filters;
  if (filter.isName()) filters.push_back(filter);
  if (filter.isArray())
    for (QPDFObjectHandle f : filter.aitems()) filters.push_back(f);
  if (filters.empty() || !filters.back().isName()) return {};
  Decoder const decoder = decoderOf(filters.back().getName());
  if (decoder == Decoder::None) return {};
  try {
    std::shared_ptr<Buffer> raw = image.getRawStreamData();
    if (filters.size() == 1) return sizeIn(decoder, raw->getBuffer(), raw->getSize());
    // The filters before the decoder's undone on a stream of their own, as far as the size.
    QPDFObjectHandle before = QPDFObjectHandle::newArray();
    QPDFObjectHandle beforeParameters = QPDFObjectHandle::newArray();
    QPDFObjectHandle parameters = dictionary.getKey("/DecodeParms");
    // A null stands in for absent parameters, so that each filter keeps the index of its own
    // entry.
    for (std::size_t i = 0; i + 1 < filters.size(); ++i) {
      before.appendItem(filters[i]);
      beforeParameters.appendItem(parameters.isArray() && int(i) < parameters.getArrayNItems()
                                      ? parameters.getArrayItem(int(i))
                                      : QPDFObjectHandle::newNull());
    }
    QPDF* owner = image.getOwningQPDF();
    if (owner == nullptr) return {};
    QPDFObjectHandle undone = QPDFObjectHandle::newStream(owner);
    undone.replaceStreamData(std::string(reinterpret_cast<char const*>(raw->getBuffer()), raw->getSize()), before,
                             beforeParameters);
    CappedSink header(kMostHeaderBytes, true);
    bool filtered = false;
    try {
      undone.pipeStreamData(&header, &filtered, 0, qpdf_dl_specialized, true);
    } catch (...) {
    }
    ImageDataSize const s = sizeIn(decoder, header.bytes().data(), header.bytes().size());
    // Without an overflow the parser saw all the output there was, so no size is then the final
    // answer.
    if (s.width > 0 || !header.overflowed()) return s;
  } catch (...) {
    return {};
  }
  ImageDataSize unbounded;
  unbounded.width = unbounded.height = std::numeric_limits<double>::infinity();
  // One rather than zero, since infinity times zero is NaN and would pass unnoticed through a
  // greater-than test.
  unbounded.components = 1;
  return unbounded;
}

}  // namespace zkplatform
