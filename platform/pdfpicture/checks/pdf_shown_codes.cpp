/*
 * Collects which single bytes and which two-byte codes occur in the strings that content shows,
 * through a visitor that ContentWalk feeds. addShownCodes adds those of one run of content bytes
 * to the caller's set, while shownCodes covers all pages of a document.
 */
#include <zkplatform/pdf_shown_codes.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "pdf_content_walk.h"
#include "pdf_pattern_nesting.h"

namespace zkplatform {
namespace {

// Every byte of every string, and every two bytes from a string's start.
class ShownCodesReader : public ContentVisitor {
public:
  explicit ShownCodesReader(ShownCodes& shown) : mShown(shown) {
    // Sets of the right size are left as they are, so codes from earlier calls add up.
    if (mShown.pairs.size() != 0x10000) mShown.pairs.assign(0x10000, false);
  }
  void shows(unsigned char const* bytes, std::size_t length, bool begins) override {
    if (begins) mOdd = false;
    for (std::size_t i = 0; i < length; ++i) {
      unsigned char const b = bytes[i];
      mShown.bytes.set(b);
      // Pairs do not overlap: 01 02 03 04 marks 0x0102 and 0x0304, not 0x0203.
      if (mOdd) mShown.pairs[std::size_t(mPrevious) << 8 | b] = true;
      mPrevious = b;
      mOdd = !mOdd;
    }
  }

private:
  ShownCodes& mShown;
  bool mOdd = false;
  unsigned char mPrevious = 0;
};

}  // namespace

void addShownCodes(std::vector<unsigned char> const& content, ShownCodes& shown) {
  ShownCodesReader reader(shown);
  ContentWalk({&reader}).bytes(content.data(), content.size());
}

ShownCodes shownCodes(QPDF& pdf) {
  ShownCodes shown;
  ShownCodesReader reader(shown);
  PatternNesting nesting;
  ContentWalk walk({&reader, &nesting}, kMaxDocumentContentBytes);
  for (QPDFObjectHandle const& page : pdf.getAllPages())
    if (!walk.page(page) || !nesting.bounded()) return {};
  shown.known = true;
  return shown;
}

}  // namespace zkplatform
