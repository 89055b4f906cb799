#ifndef ZKDEVICE_ABC_H
#define ZKDEVICE_ABC_H

// The output device of the v40 generation: one drawing in, one document or image out,
// collected with getOutput. The drawing operations are declared for the devices to
// implement; a device writes its document between open and close.

#include <cstdint>
#include <string>
#include <vector>

#include "zkDictionary.h"
#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjMarker2D;
class zkObjShape_ABC;
class zkObjText;
class zkObjTextFlow;
class zkObjTextPath;
class zkObjTextShape;
class zkObjView2D;
class zkRect2D;
class zkSettings;
class zkSettingsGraphics;
class zkSettingsText;
class zkStreamBinary;

class zkDevice_ABC {
public:
    static constexpr long kDeviceGDIPlus = 1;
    static constexpr long kDeviceQuartz = 2;
    static constexpr long kDeviceLinux = 3;
    static constexpr long kDevicePDF = 4;
    static constexpr long kDeviceSVG = 5;
    static constexpr long kDeviceSWF = 6;
    static constexpr long kDeviceXAML = 7;
    static constexpr long kDeviceJS = 8;
    static constexpr bool kDoFill = true;

    // The settings are held by reference: they must outlive the device.
    zkDevice_ABC(zkSettings const& settings, zkSize2D const& drawingSize,
                 zkDictionary const& metadata);
    zkDevice_ABC(zkDevice_ABC const&) = delete;
    zkDevice_ABC& operator=(zkDevice_ABC const&) = delete;
    virtual ~zkDevice_ABC();

    virtual long getClassID() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void openView(zkObjView2D const* view) = 0;
    virtual void closeView() = 0;
    virtual void drawShape(zkObjShape_ABC const* shape) = 0;
    virtual void drawMarker(zkObjMarker2D const* marker) = 0;
    virtual void drawText(zkObjText const* text) = 0;
    virtual void drawText(zkObjTextFlow const* text) = 0;
    virtual void drawText(zkObjTextPath const* text) = 0;
    virtual void drawText(zkObjTextShape const* text) = 0;
    // The finished bytes with their image properties.
    virtual void getOutput(zkStreamBinary& stream) const = 0;

    zkSize2D const& getDrawingSize() const { return mDrawingSize; }
    double getDrawingWidth() const { return mDrawingSize.getWidth(); }
    double getDrawingHeight() const { return mDrawingSize.getHeight(); }
    zkRect2D getDrawingRect() const;
    zkSize2D const& getReferenceSize() const { return mReferenceSize; }
    void setReferenceSize(zkSize2D const& size) { mReferenceSize = size; }
    bool getIsBitmap() const { return mIsBitmap; }
    zkDictionary const& getMetadata() const { return mMetadata; }
    double getHorizontalBitmapResolution() const { return mBitmapResolution.getWidth(); }
    double getVerticalBitmapResolution() const { return mBitmapResolution.getHeight(); }
    void setBitmapResolution(zkSize2D const& resolution) { mBitmapResolution = resolution; }
    zkSettingsText const& getTextSettings() const;
    zkSettingsGraphics const& getGraphicsSettings() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    // "0" below a millionth; else the shown value with six significant digits; where that
    // needs an exponent, the value in fixed notation with six decimals.
    static std::string formatNumber(double value, double shown);

    // Whole units of a length, half up; negative sizes become 0 and the 32-bit range bounds
    // the rest.
    static unsigned long toWholeUnits(double value);

protected:
    // The metadata with its passwords hidden, as dumps show it.
    zkDictionary maskedMetadata() const;
    // The product name (and its version) and the web address a generator comment names,
    // from the metadata; both empty when it names none.
    void getGeneratorTexts(std::wstring& name, std::wstring& address) const;
    // "<!-- Generator: name - address -->" (or "/* … */" for a script), its texts made safe
    // for the comment, without a line end; empty when the metadata names neither.
    std::wstring composeGeneratorComment(bool isMarkup) const;
    // A metadata text made safe inside a comment that ends with the given closer ("-->" or
    // "*/"): a blank breaks every run of characters that would end the comment early, and
    // characters no document may hold become U+FFFD.
    static std::wstring toCommentText(std::wstring const& text, bool isMarkup);

public:
    // Characters that XML 1.0 cannot hold, not even as character references.
    static bool isXMLChar(std::uint32_t c)
    {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
               (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    }

protected:
    // The document bytes with the device's format and the drawing size in whole units.
    void fillOutput(zkStreamBinary& stream, long imageFormat,
                    std::vector<unsigned char> const& bytes) const;

    zkSettings const& mSettings;
    zkSize2D mDrawingSize;
    zkSize2D mReferenceSize;
    zkDictionary mMetadata;
    bool mIsBitmap;
    zkSize2D mBitmapResolution;
};

} // namespace zkGRAPH

#endif
