// The codes a PDF's pages can show: every string in the content the pages draw, whichever font
// shows it. The outlines of a font program are written anew only for the glyphs those codes
// reach (see cffFromOutlines): a program may hold thousands of glyphs that cost the font reader
// long to load and that no page shows.
#pragma once

#include <bitset>
#include <vector>

class QPDF;

namespace zkplatform {

struct ShownCodes {
  bool known = false;       // false where the document holds more content than is read for this
  std::bitset<256> bytes;   // every byte of every string
  std::vector<bool> pairs;  // every two bytes from a string's start as a 16-bit code, by code
};

// The strings of the content of every page of the document (those never drawn among them) and of
// all it draws (see ContentWalk), each stream read once, whichever operator's operands they are;
// at most kMaxDocumentContentBytes of content in all.
ShownCodes shownCodes(QPDF& pdf);

// The strings of one content stream, added to `shown`: for the checks' suite, which reads the
// scanner's strings through it without a document; the checks themselves read documents.
void addShownCodes(std::vector<unsigned char> const& content, ShownCodes& shown);

}  // namespace zkplatform
