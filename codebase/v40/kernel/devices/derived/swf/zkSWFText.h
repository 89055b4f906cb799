#ifndef ZKSWFTEXT_H
#define ZKSWFTEXT_H

// The head of a text definition tag (DefineText2): the text's id, bounds and matrix and the
// widths of its glyph entries, followed by text records without glyphs.

#include <vector>

#include "zkSWFStream.h"

namespace zkGRAPH {

class zkRect2D;
class zkText;
class zkTransform2D;

class zkSWFText {
public:
    // The head with the text's bounds, the identity matrix and glyph index 0.
    zkSWFText(unsigned long tagType, unsigned long characterID, zkText const& text);

    // CharacterID, TextBounds, TextMatrix, GlyphBits (the width of the largest glyph index)
    // and AdvanceBits 0.
    void addHeader(unsigned long characterID, zkRect2D const& bounds, zkTransform2D const& matrix,
                   unsigned long maxGlyphIndex);
    // A record's flags byte: a text record without font, colour or offsets.
    void addTextRecord(zkText const& text);
    std::vector<unsigned char> getData() const { return zkSWFStream::toTag(tagType, body); }

private:
    unsigned long tagType;
    zkSWFStream body;
};

} // namespace zkGRAPH

#endif
