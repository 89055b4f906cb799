#ifndef ZKPDFFONTCOMPOSITE_H
#define ZKPDFFONTCOMPOSITE_H

#include "zkPDFFontCIDSystemInfo.h"
#include "zkPDFFontDescribedABC.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The CIDFont (CIDFontType0) that a Type 0 font descends to, with its own descriptor. Its
// values are ready PDF texts, written as they are; an empty one leaves its key out. It carries
// no glyph metrics: every code measures 0. Nothing in the drawing path makes one.
class zkPDFFontComposite : public zkPDFFontDescribedABC {
public:
    zkPDFFontComposite(zkPDFFontName const& name, zkPDFFontEncoding const& encoding, bool embed);
    zkPDFFontComposite(zkPDFFontComposite const& other) = default;
    zkPDFFontComposite& operator=(zkPDFFontComposite const& other) = default;
    ~zkPDFFontComposite() override = default;

    bool operator==(zkPDFFontComposite const& other) const;
    bool operator!=(zkPDFFontComposite const& other) const;

    zkPDFFontABC* clone() const override;
    long getClassID() const override;
    long getCharacterWidth(unsigned long code) const override;
    void getData(zkStreamStringOut& out) const override;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mBaseFontName;
    zkPDFFontCIDSystemInfo mCIDSystemInfo;
    zkString_v3 mDefaultGlyphWidth;
    zkString_v3 mGlyphWidths;
    zkString_v3 mVerticalDefaultGlyphMetrics;
    zkString_v3 mVerticalGlyphMetrics;
    zkString_v3 mCIDToGIDMap;
};

} // namespace zkGRAPH

#endif
