#ifndef ZKSVGTEXT_H
#define ZKSVGTEXT_H

// The attribute texts of a text element: font family and size, weight, slant and
// underline, a fixed text length and the rotation of its layout; it also numbers the
// document's text-path definitions.

#include "zkString_v3.h"

namespace zkGRAPH {

class zkSVGFormat;
class zkTextKerning;
class zkTextLayoutABC;
class zkTextRun;

class zkSVGText {
public:
    explicit zkSVGText(zkSVGFormat const& format);

    // The id of the latest text-path definition.
    zkString_v3 getElementID() const;
    // Numbers the next text path; it has no text of its own.
    zkString_v3 getPathDefinition(zkTextLayoutABC const* layout);
    zkString_v3 getKerningStyle(zkTextKerning const& kerning) const;
    zkString_v3 getStyle(zkTextRun const& run) const;
    zkString_v3 getFont(zkTextRun const& run) const;
    zkString_v3 getTransformation(zkTextLayoutABC const* layout) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSVGFormat const& mFormat;
    unsigned long mTagIDTextPath = 0;
};

} // namespace zkGRAPH

#endif
