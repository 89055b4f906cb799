// Faces embedded in the documents the layer writes itself: a TrueType subset of the glyphs
// a document shows, with what a PDF font needs besides (widths, descriptor metrics, the
// glyphs' characters). Subsets are kept for the process, keyed by face and glyph set, so a
// document showing the same glyphs as an earlier one costs nothing for its fonts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zkplatform {

struct PdfEmbeddedFont {
  std::string baseFont;                 // subset tag + PostScript name
  std::vector<std::uint8_t> fontFile;   // the subset, deflated
  std::size_t fontFileLength = 0;       // its size before deflating
  std::vector<std::uint8_t> toUnicode;  // the character map, deflated
  std::string widths;                   // the W array
  std::string descriptor;               // the descriptor's metric entries
  std::unordered_map<std::uint32_t, std::uint16_t> codes;  // glyph of the face -> code in the subset
  std::vector<double> advances;         // by code, thousandths of an em, as the W array says
};

// Null when the face cannot be read or is not a TrueType outline face. The character map gives a
// glyph of joinedTexts (a ligature, a joined form) the characters it stands for (UTF-8), every other glyph the
// character of the face that maps to it.
std::shared_ptr<PdfEmbeddedFont const> pdfEmbeddedFont(std::string const& file, int faceIndex,
                                                       std::vector<std::uint32_t> glyphs,
                                                       std::map<std::uint32_t, std::string> const& joinedTexts = {});

// Whether the face can be read and is a TrueType outline face, as pdfEmbeddedFont needs; the
// face is kept open for it.
bool pdfFaceEmbeddable(std::string const& file, int faceIndex);

// A zlib stream (FlateDecode) of the bytes, made for speed by the image layer's deflate;
// empty on failure.
std::vector<std::uint8_t> pdfDeflate(void const* data, std::size_t size);

}  // namespace zkplatform
