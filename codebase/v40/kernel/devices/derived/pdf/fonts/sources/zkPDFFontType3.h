#ifndef ZKPDFFONTTYPE3_H
#define ZKPDFFONTTYPE3_H

#include <cstdint>
#include <vector>

#include "zkPDFFontABC.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A Type 3 font: glyph procedures, bounding box and resources as ready PDF texts, the font
// matrix as numbers, no descriptor. Its values are those it is built with, carried on by
// copies; it measures every code as 0. Nothing in the drawing path makes one.
class zkPDFFontType3 : public zkPDFFontABC {
public:
    zkPDFFontType3(zkPDFFontName const& name, zkPDFFontEncoding const& encoding);
    zkPDFFontType3(zkPDFFontType3 const& other) = default;
    zkPDFFontType3& operator=(zkPDFFontType3 const& other) = default;
    ~zkPDFFontType3() override = default;

    bool operator==(zkPDFFontType3 const& other) const;
    bool operator!=(zkPDFFontType3 const& other) const;

    zkPDFFontABC* clone() const override;
    long getClassID() const override;
    long getCharacterWidth(unsigned long code) const override;
    void getData(zkStreamStringOut& out) const override;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mFontBBox;
    std::vector<double> mFontMatrix;
    zkString_v3 mCharProcs;
    zkPDFFontEncoding mEncoding;
    uint32_t mFirstChar;
    uint32_t mLastChar;
    std::vector<uint32_t> mWidths;
    zkString_v3 mResources;
    // A /ToUnicode map must be an object of its own; nothing fills this text, and the
    // dictionary never carries it inline.
    zkString_v3 mMapToUnicode;
};

} // namespace zkGRAPH

#endif
