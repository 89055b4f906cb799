#ifndef ZKPDFFONTTYPE0_H
#define ZKPDFFONTTYPE0_H

#include "zkPDFFontABC.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A Type 0 (composite) font dictionary: its base font, the identity CMap as its encoding and
// its descendant fonts as a ready PDF text. It carries no glyph metrics: every code measures
// 0. Nothing in the drawing path makes one.
class zkPDFFontType0 : public zkPDFFontABC {
public:
    zkPDFFontType0(zkPDFFontName const& name, zkPDFFontEncoding const& encoding);
    zkPDFFontType0(zkPDFFontType0 const& other) = default;
    zkPDFFontType0& operator=(zkPDFFontType0 const& other) = default;
    ~zkPDFFontType0() override = default;

    bool operator==(zkPDFFontType0 const& other) const;
    bool operator!=(zkPDFFontType0 const& other) const;

    zkPDFFontABC* clone() const override;
    long getClassID() const override;
    long getCharacterWidth(unsigned long code) const override;
    void getData(zkStreamStringOut& out) const override;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mBaseFontName;
    zkPDFFontEncoding mEncoding;
    zkString_v3 mDescendantFonts;
    // A /ToUnicode map must be an object of its own; nothing fills this text, and the
    // dictionary never carries it inline.
    zkString_v3 mMapToUnicode;
};

} // namespace zkGRAPH

#endif
