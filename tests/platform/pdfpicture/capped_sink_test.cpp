// The bounded decoding of a stream: whole below the bound, stopped past it without an
// exception, however far the stream would inflate.
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <cstdint>
#include <memory>
#include <string>

#include <zkplatform/capped_sink.h>

#include "zkPdfPictureFixtures.h"

namespace {

using zkPdfPictureFixtures::deflated;
using zkPdfPictureFixtures::deflatedRun;
using zkPdfPictureFixtures::flateStream;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// Object 2 of a document of a catalogue and the given stream.
QPDFObjectHandle streamOf(QPDF& pdf, std::string const& stream, std::string& bytes) {
  bytes = pdfOf({"<< /Type /Catalog >>", stream});
  pdf.setSuppressWarnings(true);
  pdf.processMemoryFile("stream", bytes.data(), bytes.size());
  return pdf.getObjectByID(2, 0);
}

TEST(PipeBounded, AStreamWithinItsBoundDecodesAsTheLibraryDecodesIt) {
  std::string const text(300000, 'x');
  struct Case {
    char const* what;
    std::string stream;
  };
  Case const cases[] = {
      {"deflated", flateStream(deflated(text))},
      {"not filtered", streamObject("", text)},
      {"deflated twice", streamObject("/Filter [/FlateDecode /FlateDecode]", deflated(deflated(text)))},
      {"hex", streamObject("/Filter /ASCIIHexDecode", std::string(600000, '7') + ">")},
  };
  for (Case const& c : cases) {
    QPDF pdf;
    std::string bytes;
    QPDFObjectHandle stream = streamOf(pdf, c.stream, bytes);
    zkplatform::CappedSink sink(1 << 20, true);
    bool filtered = false;
    EXPECT_TRUE(zkplatform::pipeBounded(stream, sink, qpdf_dl_specialized, &filtered)) << c.what;
    EXPECT_TRUE(filtered) << c.what;
    std::shared_ptr<Buffer> const whole = stream.getStreamData(qpdf_dl_specialized);
    EXPECT_EQ(std::string(sink.bytes().begin(), sink.bytes().end()),
              std::string(reinterpret_cast<char const*>(whole->getBuffer()), whole->getSize()))
        << c.what;
  }
}

// A sink that counts what the decoding still offers it once it is full: the decoding stops
// there, not at the stream's end.
class OfferedSink : public zkplatform::CappedSink {
public:
  using CappedSink::CappedSink;
  void write(unsigned char const* data, std::size_t length) override {
    if (overflowed()) mOfferedPast += length;
    CappedSink::write(data, length);
  }
  std::uint64_t offeredPast() const { return mOfferedPast; }

private:
  std::uint64_t mOfferedPast = 0;
};

TEST(PipeBounded, AStreamPastItsBoundStopsThere) {
  // A gigabyte of one byte, deflated to about a megabyte.
  QPDF pdf;
  std::string bytes;
  QPDFObjectHandle stream = streamOf(pdf, flateStream(deflatedRun('a', 1024)), bytes);
  std::uint64_t const cap = 4 << 20;
  OfferedSink sink(cap, false);
  EXPECT_FALSE(zkplatform::pipeBounded(stream, sink, qpdf_dl_specialized));
  EXPECT_TRUE(sink.overflowed());
  EXPECT_LE(sink.count(), cap);
  // Past the bound, no more than the piece of raw bytes being decoded when it was reached (1 KB,
  // which inflates to about 1 MB): not the rest of the gigabyte.
  EXPECT_LE(sink.offeredPast(), std::uint64_t(2) << 20);
}

TEST(PipeBounded, ADamagedStreamIsNotWhole) {
  std::string const packed = deflated(std::string(100000, 'y'));
  struct Case {
    char const* what;
    std::string stream;
  };
  Case const cases[] = {
      {"a damaged header", flateStream("\x01\x02" + packed.substr(2))},
      {"cut short", flateStream(packed.substr(0, packed.size() / 2))},
      {"bytes of no code", streamObject("/Filter /ASCIIHexDecode", "zz>")},
  };
  for (Case const& c : cases) {
    QPDF pdf;
    std::string bytes;
    QPDFObjectHandle stream = streamOf(pdf, c.stream, bytes);
    zkplatform::CappedSink sink(1 << 20, true);
    std::size_t const warnings = pdf.numWarnings();
    bool const whole = zkplatform::pipeBounded(stream, sink, qpdf_dl_specialized);
    EXPECT_TRUE(!whole || pdf.numWarnings() != warnings) << c.what;
  }
}

// The pipeline after the sink, which counts what it is handed.
class Counted : public Pipeline {
public:
  Counted() : Pipeline("counted", nullptr) {}
  void write(unsigned char const*, std::size_t length) override { mBytes += length; }
  void finish() override {}
  std::uint64_t bytes() const { return mBytes; }

private:
  std::uint64_t mBytes = 0;
};

// Past its bound the sink takes nothing more, without an exception (one passing through the PDF
// library's decoding frames would leave them half done): the bound itself is taken, a write
// past it is dropped, and so is every write after it, one that would fit too, none handed on.
TEST(CappedSink, PastItsBoundItTakesNothingMoreAndThrowsNot) {
  std::string const bytes(100, 'z');
  auto const* data = reinterpret_cast<unsigned char const*>(bytes.data());
  Counted atBound;
  zkplatform::CappedSink full(150, true, &atBound);
  EXPECT_NO_THROW(full.write(data, 100));
  EXPECT_NO_THROW(full.write(data, 50));
  EXPECT_FALSE(full.overflowed()) << "at its bound";
  EXPECT_NO_THROW(full.write(data, 1));
  EXPECT_TRUE(full.overflowed()) << "a byte past its bound";
  EXPECT_EQ(full.count(), 150u);
  EXPECT_EQ(full.bytes().size(), 150u);
  EXPECT_EQ(atBound.bytes(), 150u);

  Counted past;
  zkplatform::CappedSink overflowed(150, false, &past);
  EXPECT_NO_THROW(overflowed.write(data, 100));
  EXPECT_NO_THROW(overflowed.write(data, 60));
  EXPECT_TRUE(overflowed.overflowed());
  EXPECT_NO_THROW(overflowed.write(data, 50));
  EXPECT_EQ(overflowed.count(), 100u) << "a write that fits, after one past the bound";
  EXPECT_TRUE(overflowed.bytes().empty()) << "a sink that only counts";
  EXPECT_EQ(past.bytes(), 100u);
}

}  // namespace
