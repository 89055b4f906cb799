#ifndef ZKDEVICE_OLD_H
#define ZKDEVICE_OLD_H

#include <memory>
#include <string>
#include <vector>

class zkDrawingSpecs;
class zkError;
class zkFont_OLD;
class zkImage_OLD;
class zkPaint_OLD;
class zkSelectionKnobs;
class zkShadow_OLD;
class zkStroke_OLD;
class zkWriteExternal;
class zkWriteStream_MAC;

namespace zkGRAPH {
class zkRect2D;
}

// The output device every old drawable paints on. Each drawing operation comes as a
// plain form (with a paint) and a shadow form (with a shadow); the drawables issue the
// whole shadow pass of an object before its plain pass. Bounds arguments (left, top,
// right, bottom, may be null) frame gradients and textures laid over the shape.
class zkDevice_OLD {
public:
    static inline const std::wstring kClassName = L"zkDevice_OLD";
    static constexpr short kUnknown = 0;
    static constexpr short kPICT = 1;
    static constexpr short kQuartz = 2;
    static constexpr short kGDI = 3;
    static constexpr short kGDIPlus = 4;
    static constexpr short kPDF = 5;
    static constexpr short kSVG = 6;
    static constexpr short kSWF = 7;
    static constexpr short kDWG = 8;
    static constexpr short kConvertToV4 = -1;

    zkDevice_OLD();
    zkDevice_OLD(zkDevice_OLD const&) = delete;
    zkDevice_OLD& operator=(zkDevice_OLD const&) = delete;
    virtual ~zkDevice_OLD();

    virtual short getID() const = 0;
    virtual void addTarget(short targetID) = 0;
    virtual long getNumOfTargets() const = 0;
    virtual zkWriteExternal* getLastTarget() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;

    virtual void resetClipRegion() = 0;
    virtual void setClipRect(const float* rect) = 0;
    virtual void setClipRect(const float* rect, short mode) = 0;
    virtual void setClipRect(float x, float y, float w, float h, short mode) = 0;
    virtual void setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                               const std::vector<float>& ys, short winding, short mode) = 0;

    virtual void drawLine2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, float x1, float y1, float x2,
                            float y2, const float* bounds) = 0;
    virtual void drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1, float y1,
                            float x2, float y2, const float* bounds) = 0;
    virtual void drawLineArray2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                 const std::vector<float>& xs, const std::vector<float>& ys,
                                 const float* bounds) = 0;
    virtual void drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                 const std::vector<float>& xs, const std::vector<float>& ys,
                                 const float* bounds) = 0;
    virtual void drawPolygon2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                               const std::vector<float>& xs, const std::vector<float>& ys,
                               const float* bounds, bool closed) = 0;
    virtual void drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                               const std::vector<float>& xs, const std::vector<float>& ys,
                               const float* bounds, bool closed) = 0;
    virtual void fillPolygon2D(zkPaint_OLD* paint, const std::vector<float>& xs,
                               const std::vector<float>& ys, const float* bounds,
                               short winding) = 0;
    virtual void fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                               const std::vector<float>& ys, const float* bounds,
                               short winding) = 0;
    virtual void drawPath2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                            const std::vector<short>& verbs, const std::vector<float>& xs,
                            const std::vector<float>& ys, const float* bounds) = 0;
    virtual void drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                            const std::vector<short>& verbs, const std::vector<float>& xs,
                            const std::vector<float>& ys, const float* bounds) = 0;
    virtual void fillPath2D(zkPaint_OLD* paint, const std::vector<short>& verbs,
                            const std::vector<float>& xs, const std::vector<float>& ys,
                            const float* bounds, short winding) = 0;
    virtual void fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                            const std::vector<float>& xs, const std::vector<float>& ys,
                            const float* bounds, short winding) = 0;
    // Lines of the text are separated by U+000D; orientation is in radians.
    virtual void drawText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                            const float* bounds, short hAlignment, short vAlignment,
                            float orientation, float x, float y) = 0;
    virtual void drawText2D(const std::wstring& text, zkFont_OLD* font, zkShadow_OLD* shadow,
                            const float* bounds, short hAlignment, short vAlignment,
                            float orientation, float x, float y) = 0;
    virtual void drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint, zkPaint_OLD* fillPaint,
                            short type, float size, float x, float y) = 0;
    virtual void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type, float size,
                            float x, float y) = 0;
    virtual void drawImage(zkImage_OLD* image) = 0;
    virtual void drawSelectionKnobs(zkSelectionKnobs* knobs) = 0;

    virtual long getNumOfStreams() const;
    virtual zkWriteStream_MAC* getNthStream(long n) const;
    // Lets go of what the streams share with the device, so that their bytes can be taken
    // whole: at the drawing's end, when nothing reads the device's results again.
    virtual void leaveStreamsTheirBytes();

    virtual void setDrawingSpecs(const zkDrawingSpecs* specs);
    virtual float getWidth() const;
    virtual float getHeight() const;
    virtual void getDimension(float* size) const;
    virtual short getBitDepth() const;
    virtual short getAntialiasing() const;
    virtual long getBitmapResolutionFactor() const;
    virtual bool getIsBitmap() const;
    virtual bool getUseFractionalMetrics() const;
    virtual void setWidth(float width);
    virtual void setHeight(float height);
    virtual void setDimension(const float* size);
    virtual void setBitDepth(short bitDepth);
    virtual void setAntialiasing(short antialiasing);
    virtual void setIsBitmap(bool isBitmap);
    virtual void setUseFractionalMetrics(bool useFractionalMetrics);
    virtual bool doRotate(float angle) const;

    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short detailCode);
    virtual void setError(short code, short detailCode, const std::wstring& location);
    virtual void setError(short code, short detailCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    static short getDefaultID();

    void createError();
    void deleteError();

    // Fit a linear gradient's stops to the extent the shape's points occupy along the
    // gradient direction (the devices span the whole bounds corner to corner).
    void setUpGradientOffsets(zkPaint_OLD* paint, const std::vector<double>& xs,
                              const std::vector<double>& ys, const zkGRAPH::zkRect2D& bounds) const;
    void setUpGradientOffsetsFloat(zkPaint_OLD* paint, const std::vector<float>& xs,
                                   const std::vector<float>& ys,
                                   const zkGRAPH::zkRect2D& bounds) const;
    void setUpOvalGradientBounds(zkPaint_OLD* paint, std::vector<double>& xs,
                                 std::vector<double>& ys, const zkGRAPH::zkRect2D& bounds) const;
    void setUpOvalGradientBoundsFloat(zkPaint_OLD* paint, std::vector<float>& xs,
                                      std::vector<float>& ys,
                                      const zkGRAPH::zkRect2D& bounds) const;
    // The paint to draw one shape with: for a linear gradient a copy fitted to the shape's
    // points as setUpGradientOffsets fits it, held by holder, so that a paint that many shapes
    // share keeps its own stops; every other paint as it is.
    zkPaint_OLD* fitGradientCopy(zkPaint_OLD* paint, const std::vector<double>& xs,
                                 const std::vector<double>& ys, const zkGRAPH::zkRect2D& bounds,
                                 std::unique_ptr<zkPaint_OLD>& holder) const;
    zkPaint_OLD* fitGradientCopy(zkPaint_OLD* paint, const std::vector<float>& xs,
                                 const std::vector<float>& ys, const zkGRAPH::zkRect2D& bounds,
                                 std::unique_ptr<zkPaint_OLD>& holder) const;

protected:
    // Appends a new clipboard, file or stream target of its defaults to the list (any other
    // kind adds nothing); the device takes over the new target's error, or records a lack of
    // memory under its class name and "/addTarget/1".
    void appendTarget(std::vector<std::unique_ptr<zkWriteExternal>>& targets, short targetID);

    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    float mWidth;
    float mHeight;
    short mBitDepth;
    short mAntialiasing;
    long mBitmapResolutionFactor;
    bool mIsBitmap;
    bool mUseFractionalMetrics;
};

#endif
