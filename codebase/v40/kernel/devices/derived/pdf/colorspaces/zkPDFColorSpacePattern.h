#ifndef ZKPDFCOLORSPACEPATTERN_H
#define ZKPDFCOLORSPACEPATTERN_H

#include <memory>

#include "zkPDFColorSpaceABC.h"

namespace zkGRAPH {

class zkPDFColorSpaceDeviceCMYK;
class zkPDFColorSpaceDeviceGray;
class zkPDFColorSpaceDeviceRGB;
class zkPDFColorSpaceIndexed;

// The space of tiling patterns whose cell carries no colour of its own: the colour comes in
// the base, which is owned and cloned with the copy.
class zkPDFColorSpacePattern : public zkPDFColorSpaceABC {
public:
    // Over DeviceRGB without alpha.
    zkPDFColorSpacePattern();
    zkPDFColorSpacePattern(zkPDFColorSpaceDeviceGray const& base, bool hasAlpha);
    zkPDFColorSpacePattern(zkPDFColorSpaceDeviceRGB const& base, bool hasAlpha);
    zkPDFColorSpacePattern(zkPDFColorSpaceDeviceCMYK const& base, bool hasAlpha);
    zkPDFColorSpacePattern(zkPDFColorSpaceIndexed const& base, bool hasAlpha);
    zkPDFColorSpacePattern(zkPDFColorSpacePattern const& other);
    zkPDFColorSpacePattern& operator=(zkPDFColorSpacePattern const& other);
    ~zkPDFColorSpacePattern() override;

    long getClassID() const override { return kPattern; }
    unsigned long getNumOfComponents() const override;
    void getData(zkStreamStringOut& out) const override;
    bool getHasAlpha() const override { return mHasAlpha; }

    zkPDFColorSpaceABC const* getBaseColorSpace() const { return mBaseColorSpace.get(); }
    void deleteColorSpace();
    // A device or Indexed kind becomes the base; anything else leaves none.
    void copyColorSpace(zkPDFColorSpaceABC const* kind);

    bool operator==(zkPDFColorSpacePattern const& other) const;
    bool operator!=(zkPDFColorSpacePattern const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkPDFColorSpaceABC> mBaseColorSpace;
    bool mHasAlpha;
};

} // namespace zkGRAPH

#endif
