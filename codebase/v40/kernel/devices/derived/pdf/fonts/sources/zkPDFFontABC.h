#ifndef ZKPDFFONTABC_H
#define ZKPDFFONTABC_H

#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// The abstract base of the font implementations that a font handle owns: the PDF subtype and
// the underline metrics they share, and the operations through which the handle copies,
// identifies, measures and writes any of them. Widths and underline values are in thousandths
// of the em. An implementation without a font descriptor object of its own keeps the four
// descriptor hooks of the base, which attach and write nothing.
class zkPDFFontABC {
public:
    // Class ids, answered by getClassID().
    static constexpr long kPDFFontStub = 0;
    static constexpr long kPDFFontType0 = 1;
    static constexpr long kPDFFontType1 = 2;
    static constexpr long kPDFFontType3 = 3;
    static constexpr long kPDFFontTrueType = 4;
    static constexpr long kPDFFontStandard = 5;
    static constexpr long kPDFFontComposite = 6;

    // PDF font subtypes.
    static constexpr long kType0 = 0;
    static constexpr long kType1 = 1;
    static constexpr long kMMType1 = 2;
    static constexpr long kType3 = 3;
    static constexpr long kTrueType = 4;
    static constexpr long kCIDFontType0 = 5;
    static constexpr long kCIDFontType2 = 6;

    explicit zkPDFFontABC(long subtype);
    zkPDFFontABC(zkPDFFontABC const& other) = default;
    zkPDFFontABC& operator=(zkPDFFontABC const& other) = default;
    virtual ~zkPDFFontABC();

    virtual zkPDFFontABC* clone() const = 0;
    virtual long getClassID() const = 0;
    virtual long getCharacterWidth(unsigned long code) const = 0;
    virtual void getData(zkStreamStringOut& out) const = 0;
    virtual bool doAttachFontDescriptor() const;
    virtual void setFontDescriptorObjectID(long objectID);
    virtual bool hasFontDescriptorData() const;
    virtual void getFontDescriptorData(zkStreamStringOut& out) const;
    // An embedded font program is a stream object of its own, written before the descriptor
    // that cites it. The base has none.
    virtual bool doAttachFontFile() const;
    virtual void setFontFileObjectID(long objectID);
    virtual void getFontFileData(zkStreamStringOut& out) const;

    // Exact comparison of the doubles: a NaN never compares equal.
    bool operator==(zkPDFFontABC const& other) const;
    bool operator!=(zkPDFFontABC const& other) const;

    long getSubtype() const;
    double getUnderlinePosition() const;
    double getUnderlineThickness() const;
    void setUnderlinePosition(double position);
    void setUnderlineThickness(double thickness);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mSubtype;
    double mUnderlinePosition;
    double mUnderlineThickness;
};

} // namespace zkGRAPH

#endif
