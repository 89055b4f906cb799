#ifndef ZKPDFCOLORSPACE_H
#define ZKPDFCOLORSPACE_H

#include <memory>

#include "zkPDFColorSpaceABC.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkPDFColorSpaceDeviceCMYK;
class zkPDFColorSpaceDeviceGray;
class zkPDFColorSpaceDeviceRGB;
class zkPDFColorSpaceIndexed;
class zkPDFColorSpacePattern;
class zkStreamStringOut;

// One colour space as the resource registry keeps it: an owned kind (or none) and the number
// of the object it is written as. Equality looks at the kinds, never at the number.
class zkPDFColorSpace {
public:
    // DeviceRGB without alpha.
    zkPDFColorSpace();
    // A colour-space type of the graphics settings: generic gray gives DeviceGray, generic
    // CMYK DeviceCMYK, everything else DeviceRGB; never with alpha.
    explicit zkPDFColorSpace(long settingsColorSpaceType);
    explicit zkPDFColorSpace(zkPDFColorSpaceDeviceGray const& kind);
    explicit zkPDFColorSpace(zkPDFColorSpaceDeviceRGB const& kind);
    explicit zkPDFColorSpace(zkPDFColorSpaceDeviceCMYK const& kind);
    explicit zkPDFColorSpace(zkPDFColorSpaceIndexed const& kind);
    explicit zkPDFColorSpace(zkPDFColorSpacePattern const& kind);
    zkPDFColorSpace(zkPDFColorSpace const& other);
    zkPDFColorSpace& operator=(zkPDFColorSpace const& other);
    ~zkPDFColorSpace();

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }

    // Without a kind: kUndefined, 0, nothing written, false.
    long getClassID() const;
    unsigned long getNumOfComponents() const;
    void getData(zkStreamStringOut& out) const;
    bool getHasAlpha() const;
    zkPDFColorSpaceABC const* getColorSpace() const { return mColorSpace.get(); }

    void setColorSpace(zkPDFColorSpaceDeviceGray const& kind);
    void setColorSpace(zkPDFColorSpaceDeviceRGB const& kind);
    void setColorSpace(zkPDFColorSpaceDeviceCMYK const& kind);
    void setColorSpace(zkPDFColorSpaceIndexed const& kind);
    void setColorSpace(zkPDFColorSpacePattern const& kind);
    void deleteColorSpace();
    // A clone of one of the five kinds; anything else, or none, leaves the holder empty.
    void copyColorSpace(zkPDFColorSpaceABC const* kind);

    bool operator==(zkPDFColorSpace const& other) const;
    bool operator!=(zkPDFColorSpace const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID;
    std::unique_ptr<zkPDFColorSpaceABC> mColorSpace;
};

} // namespace zkGRAPH

#endif
