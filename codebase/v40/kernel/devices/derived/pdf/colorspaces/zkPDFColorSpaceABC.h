#ifndef ZKPDFCOLORSPACEABC_H
#define ZKPDFCOLORSPACEABC_H

#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// A kind of PDF colour space. The base holds nothing; the kinds write their colour-space
// text and compare themselves.
class zkPDFColorSpaceABC {
public:
    // The colour-space families of PDF; only five have a kind.
    static constexpr long kUndefined = 0;
    static constexpr long kDeviceGray = 1;
    static constexpr long kDeviceRGB = 2;
    static constexpr long kDeviceCMYK = 3;
    static constexpr long kCalGray = 4;
    static constexpr long kCalRGB = 5;
    static constexpr long kLab = 6;
    static constexpr long kICCBased = 7;
    static constexpr long kSeparation = 8;
    static constexpr long kDeviceN = 9;
    static constexpr long kIndexed = 10;
    static constexpr long kPattern = 11;

    zkPDFColorSpaceABC() = default;
    zkPDFColorSpaceABC(zkPDFColorSpaceABC const&) = default;
    virtual ~zkPDFColorSpaceABC() = default;
    virtual long getClassID() const = 0;
    virtual unsigned long getNumOfComponents() const = 0;
    // Appends the colour-space text, without blanks around it.
    virtual void getData(zkStreamStringOut& out) const = 0;
    virtual bool getHasAlpha() const = 0;

    // The base carries no state: assignment does nothing and all bases are equal.
    zkPDFColorSpaceABC& operator=(zkPDFColorSpaceABC const&) { return *this; }
    bool operator==(zkPDFColorSpaceABC const&) const { return true; }
    bool operator!=(zkPDFColorSpaceABC const&) const { return false; }

    // A copy of the kind when its identifier is one of the wanted ones (a bit per identifier,
    // 1 << id); else, and for none, a null pointer. The caller owns the copy.
    static zkPDFColorSpaceABC* clone(zkPDFColorSpaceABC const* kind, unsigned long wanted);
    static constexpr unsigned long kDeviceKinds =
        (1UL << kDeviceGray) | (1UL << kDeviceRGB) | (1UL << kDeviceCMYK);
    static constexpr unsigned long kAllKinds = kDeviceKinds | (1UL << kIndexed) | (1UL << kPattern);
    // Two kinds or two empty places are equal by the rules of their identifier; an empty
    // and a filled place differ, and so do different identifiers.
    static bool isEqual(zkPDFColorSpaceABC const* a, zkPDFColorSpaceABC const* b);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    static void writeDeviceName(zkStreamStringOut& out, long id);
    static zkString_v3 serializeDeviceKind(long id, bool hasAlpha, long target, long what,
                                           long levels, long indent, zkString_v3 const& path);
};

// The device kinds: the family name alone, a component count and an alpha flag that is
// carried and compared but changes no text.
template <long ID, unsigned long Components>
class zkPDFColorSpaceDeviceKind : public zkPDFColorSpaceABC {
public:
    explicit zkPDFColorSpaceDeviceKind(bool hasAlpha = false) : mHasAlpha(hasAlpha) {}

    long getClassID() const override { return ID; }
    unsigned long getNumOfComponents() const override { return Components; }
    void getData(zkStreamStringOut& out) const override { writeDeviceName(out, ID); }
    bool getHasAlpha() const override { return mHasAlpha; }

    bool operator==(zkPDFColorSpaceDeviceKind const& other) const
    {
        return mHasAlpha == other.mHasAlpha;
    }
    bool operator!=(zkPDFColorSpaceDeviceKind const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        return serializeDeviceKind(ID, mHasAlpha, target, what, levels, indent, path);
    }

private:
    bool mHasAlpha;
};

} // namespace zkGRAPH

#endif
