#ifndef ZKPDFFONTTRUETYPE_H
#define ZKPDFFONTTRUETYPE_H

#include "zkPDFFontDescribedABC.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A font read from a TrueType or OpenType file in the font folders. Its descriptor finds and
// reads the file when the font is made and holds every metric; the font writes the /TrueType
// dictionary with the widths in byte-code order (WinAnsiEncoding) and the reference to the
// descriptor object, which the page resources write first. A font whose file was not found has
// no descriptor data; the handle then takes a standard font instead.
class zkPDFFontTrueType : public zkPDFFontDescribedABC {
public:
    zkPDFFontTrueType(zkPDFFontName const& name, zkPDFFontEncoding const& encoding, bool embed);
    zkPDFFontTrueType(zkPDFFontTrueType const& other) = default;
    zkPDFFontTrueType& operator=(zkPDFFontTrueType const& other) = default;
    ~zkPDFFontTrueType() override = default;

    bool operator==(zkPDFFontTrueType const& other) const;
    bool operator!=(zkPDFFontTrueType const& other) const;

    zkPDFFontABC* clone() const override;
    long getClassID() const override;
    // 0 beyond the width list.
    long getCharacterWidth(unsigned long code) const override;
    void getData(zkStreamStringOut& out) const override;

    // Every key: whether the font is there shows in hasFontDescriptorData().
    static bool isTrueTypeFont(zkString_v3 const& key);

    zkPDFFontEncoding const& getEncoding() const { return mEncoding; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void setUp();

    zkPDFFontEncoding mEncoding;
    zkString_v3 mMapToUnicode;
};

} // namespace zkGRAPH

#endif
