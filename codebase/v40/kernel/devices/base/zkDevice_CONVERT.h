#ifndef ZKDEVICE_CONVERT_H
#define ZKDEVICE_CONVERT_H

// Stands in the output manager's device list for the outputs that only a v40 device
// writes (XAML, HTML canvas): opens that device with the drawing size and metadata, closes
// it and writes its document into the file target. The old drawing operations reach
// nothing of it, so the document holds the v40 device's frame.

#include <memory>
#include <vector>

#include "zkDevice_OLD.h"
#include "zkDictionary.h"
#include "zkSettings.h"

class zkColor_OLD;
class zkUserSettings;

namespace zkGRAPH {
class zkColor;
class zkImage;
class zkDevice_ABC;
class zkPath2D;
} // namespace zkGRAPH

class zkDevice_CONVERT : public zkDevice_OLD {
public:
    static inline const std::wstring kClassName = L"zkDevice_CONVERT";

    // The user settings are not used: the v40 device gets default settings.
    explicit zkDevice_CONVERT(const zkUserSettings* settings);
    ~zkDevice_CONVERT() override;

    void setDeviceID(long id) { mDeviceID = id; }
    long getDeviceID() const { return mDeviceID; }
    void setMetadata(const zkGRAPH::zkDictionary& metadata) { mMetadata = metadata; }

    zkGRAPH::zkColor convertColor(const zkColor_OLD* color) const;
    // A marker symbol's outline, non-zero fill rule; hollow and filled types alike.
    zkGRAPH::zkPath2D convertSymbol(short type, float size, float x, float y) const;
    zkGRAPH::zkPath2D convertPath(const std::vector<short>& verbs, const std::vector<float>& xs,
                                  const std::vector<float>& ys, short fillRule) const;
    zkGRAPH::zkSettings convertUserSettings(const zkUserSettings* settings) const;
    // A picture as a v40 image: a file picture by its system path (its bytes are read when
    // the image is used), a clipboard picture as an empty image, any other as empty bytes.
    zkGRAPH::zkImage convertImage(const zkImage_OLD* image) const;

    short getID() const override;
    void addTarget(short targetID) override;
    long getNumOfTargets() const override;
    zkWriteExternal* getLastTarget() const override;
    void open() override;
    void close() override;
    long getNumOfStreams() const override;
    zkWriteStream_MAC* getNthStream(long n) const override;

    void resetClipRegion() override {}
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, short mode) override;
    void setClipRect(float, float, float, float, short) override {}
    void setClipRegion(const std::vector<short>&, const std::vector<float>&,
                       const std::vector<float>&, short, short) override
    {
    }

    void drawLine2D(zkStroke_OLD*, zkPaint_OLD*, float, float, float, float,
                    const float*) override
    {
    }
    void drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1, float y1, float x2,
                    float y2, const float* bounds) override;
    void drawLineArray2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                         const std::vector<float>&, const float*) override
    {
    }
    void drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds) override;
    void drawPolygon2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                       const std::vector<float>&, const float*, bool) override
    {
    }
    void drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed) override;
    void fillPolygon2D(zkPaint_OLD*, const std::vector<float>&, const std::vector<float>&,
                       const float*, short) override
    {
    }
    void fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, short winding) override;
    void drawPath2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<short>&,
                    const std::vector<float>&, const std::vector<float>&, const float*) override
    {
    }
    void drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds) override;
    void fillPath2D(zkPaint_OLD*, const std::vector<short>&, const std::vector<float>&,
                    const std::vector<float>&, const float*, short) override
    {
    }
    void fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds, short winding) override;
    // The text reaches nothing of the v40 device.
    void drawText2D(const std::wstring&, zkFont_OLD*, zkPaint_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawText2D(const std::wstring&, zkFont_OLD*, zkShadow_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawSymbol(zkStroke_OLD*, zkPaint_OLD*, zkPaint_OLD*, short, float, float,
                    float) override
    {
    }
    void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type, float size, float x,
                    float y) override;
    void drawImage(zkImage_OLD*) override {}
    void drawSelectionKnobs(zkSelectionKnobs*) override {}

    // The v40 device made by open; null before, or for an id without a device.
    const zkGRAPH::zkDevice_ABC* getDevice() const { return mDevice.get(); }

private:
    void writeOutput(const std::vector<unsigned char>& bytes, bool asStream);

    std::wstring mClassName;
    zkGRAPH::zkSettings mSettings;
    std::vector<std::unique_ptr<zkWriteExternal>> mTargets;
    std::unique_ptr<zkWriteStream_MAC> mPDFStream;
    std::unique_ptr<zkWriteStream_MAC> mJPGStream;
    long mDeviceID;
    std::unique_ptr<zkGRAPH::zkDevice_ABC> mDevice;
    zkGRAPH::zkDictionary mMetadata;
};

#endif
