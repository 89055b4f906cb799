#ifndef ZKPDFCOLORSPACEINDEXED_H
#define ZKPDFCOLORSPACEINDEXED_H

#include <memory>
#include <vector>

#include "zkPDFColorSpaceABC.h"

namespace zkGRAPH {

class zkPDFColorSpaceDeviceCMYK;
class zkPDFColorSpaceDeviceGray;
class zkPDFColorSpaceDeviceRGB;

// A palette over a device space: one byte per component of the base for each entry, in
// index order. The base is owned; copies clone it.
class zkPDFColorSpaceIndexed : public zkPDFColorSpaceABC {
public:
    // PDF's limit on the entries of one palette.
    static constexpr unsigned long kMaxNumOfPaletteEntries = 256;

    // Over DeviceRGB without alpha, with an empty palette.
    zkPDFColorSpaceIndexed();
    zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceGray const& base,
                           std::vector<unsigned char> const& palette);
    zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB const& base,
                           std::vector<unsigned char> const& palette);
    zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceCMYK const& base,
                           std::vector<unsigned char> const& palette);
    zkPDFColorSpaceIndexed(zkPDFColorSpaceIndexed const& other);
    zkPDFColorSpaceIndexed& operator=(zkPDFColorSpaceIndexed const& other);
    ~zkPDFColorSpaceIndexed() override;

    long getClassID() const override { return kIndexed; }
    // Those of the base; 0 without one.
    unsigned long getNumOfComponents() const override;
    // A palette of 1 to 256 entries: any other raises kIndexOutOfRange, since its highest
    // index has no PDF form.
    void getData(zkStreamStringOut& out) const override;
    bool getHasAlpha() const override { return false; }

    unsigned long getNumOfPaletteEntries() const;
    zkPDFColorSpaceABC const* getBaseColorSpace() const { return mBaseColorSpace.get(); }
    std::vector<unsigned char> const& getColorTableData() const { return mColorTableData; }
    void deleteColorSpace();
    // A device kind becomes the base; anything else leaves none.
    void copyColorSpace(zkPDFColorSpaceABC const* kind);

    bool operator==(zkPDFColorSpaceIndexed const& other) const;
    bool operator!=(zkPDFColorSpaceIndexed const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkPDFColorSpaceABC> mBaseColorSpace;
    std::vector<unsigned char> mColorTableData;
};

} // namespace zkGRAPH

#endif
