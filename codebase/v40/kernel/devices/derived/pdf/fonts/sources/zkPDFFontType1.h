#ifndef ZKPDFFONTTYPE1_H
#define ZKPDFFONTTYPE1_H

#include <cstdint>
#include <vector>

#include "zkPDFFontDescribedABC.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A Type 1 font with explicit widths and a descriptor object of its own. Its values are those
// it is built with, carried on by copies; it measures every code as 0. Nothing in the drawing
// path makes one.
class zkPDFFontType1 : public zkPDFFontDescribedABC {
public:
    zkPDFFontType1(zkPDFFontName const& name, zkPDFFontEncoding const& encoding, bool embed);
    zkPDFFontType1(zkPDFFontType1 const& other) = default;
    zkPDFFontType1& operator=(zkPDFFontType1 const& other) = default;
    ~zkPDFFontType1() override = default;

    bool operator==(zkPDFFontType1 const& other) const;
    bool operator!=(zkPDFFontType1 const& other) const;

    zkPDFFontABC* clone() const override;
    long getClassID() const override;
    long getCharacterWidth(unsigned long code) const override;
    void getData(zkStreamStringOut& out) const override;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mBaseFontName;
    uint32_t mFirstChar;
    uint32_t mLastChar;
    std::vector<uint32_t> mWidths;
    zkPDFFontEncoding mEncoding;
    // A /ToUnicode map must be an object of its own; nothing fills this text, and the
    // dictionary never carries it inline.
    zkString_v3 mMapToUnicode;
};

} // namespace zkGRAPH

#endif
