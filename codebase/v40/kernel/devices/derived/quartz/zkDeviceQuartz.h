#ifndef ZK_DEVICE_QUARTZ_H
#define ZK_DEVICE_QUARTZ_H

// The device a drawing of the markup kernel is fetched from: it records the drawing as a
// one-page PDF document, drawn either as vector operations or into RGBA pixels that become
// the page at close, and hands out that document or the page's raw pixels. Its user space
// is top-down, in points. The PDF takes its document information, passwords and
// permissions from the metadata alone; the device holds none of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_geometry.h>

#include "zkDeviceClipping.h"
#include "zkDevice_ABC.h"
#include "zkString_v3.h"

namespace zkplatform {
class DrawCanvas;
class DrawRecording;
struct PdfDocumentInfo;
} // namespace zkplatform

namespace zkplatform {
class DrawPath;
} // namespace zkplatform

namespace zkGRAPH {

class zkClipping;
class zkColor;
class zkFill;
class zkGradientLinear;
class zkGradientRadial;
class zkObjLineMarkers;
class zkObjTextBlock;
class zkObjTextTable;
class zkObjGeo_ABC;
class zkPaint_ABC;
class zkPath2D;
class zkPatternBitmap;
class zkPatternHatching;
class zkPatternSymbol;
class zkStroke;
class zkTextureImage;

class zkDeviceQuartz : public zkDevice_ABC {
public:
    zkDeviceQuartz(zkSettings const& settings, zkSize2D const& drawingSize,
                   zkDictionary const& metadata);
    ~zkDeviceQuartz() override;

    long getClassID() const override { return kDeviceQuartz; }
    void open() override;
    void close() override;
    void openView(zkObjView2D const* view) override;
    void closeView() override;
    void drawShape(zkObjShape_ABC const* shape) override;
    void drawMarker(zkObjMarker2D const* marker) override;
    void drawText(zkObjText const* text) override;
    void drawText(zkObjTextFlow const* text) override;
    void drawText(zkObjTextPath const* text) override;
    void drawText(zkObjTextShape const* text) override;
    void getOutput(zkStreamBinary& stream) const override;

    // The kernel never draws in pixels; a caller that wants to sets this before open.
    void setIsBitmap(bool isBitmap) { mIsBitmap = isBitmap; }

    // Life cycle steps.
    void setUpColorSpace();
    void createPDFContext();
    void createBitmapContext();
    zkplatform::PdfDocumentInfo createCFPDFDocumentDictionary() const;
    void setUpRendering();
    void setUpCTM();
    void convertBitmapToPDF();
    // The page as the format's bytes: raw pixels only, null for every other format.
    std::unique_ptr<std::vector<std::uint8_t>> convertPDFToImageData(long imageFormatID) const;
    void deleteBitmapData();
    void deletePDFData();
    void saveGraphicsState();
    void restoreGraphicsState();

    // Paths, fills, strokes and clips, in the device's top-down space. Each fill and stroke
    // leaves the graphics state as it found it; a clip lasts until the caller restores.
    zkplatform::DrawPath createCGPath(zkPath2D const& path) const;
    void fillPath(zkPath2D const& path, zkFill const* fill);
    void fillPathWithSolidColor(zkPath2D const& path, zkColor const& color);
    void fillPathWithGradientLinear(zkPath2D const& path, zkGradientLinear const* gradient,
                                    zkRect2D const& rect);
    void fillPathWithGradientRadial(zkPath2D const& path, zkGradientRadial const* gradient,
                                    zkRect2D const& rect);
    void fillPathWithPatternBitmap(zkPath2D const& path, zkPatternBitmap const* pattern,
                                   zkRect2D const& rect);
    void fillPathWithPatternHatching(zkPath2D const& path, zkPatternHatching const* hatching,
                                     zkRect2D const& rect);
    void fillPathWithPatternSymbol(zkPath2D const& path, zkPatternSymbol const* pattern,
                                   zkRect2D const& rect);
    void fillPathWithTextureImage(zkPath2D const& path, zkTextureImage const* texture,
                                  zkRect2D const& rect);
    void strokePath(zkPath2D const& path, zkStroke const* stroke);
    void strokePathWithSolidColor(zkPath2D const& path, zkStroke const* stroke);
    void strokePathWithGradientLinear(zkPath2D const& path, zkStroke const* stroke);
    void strokePathWithGradientRadial(zkPath2D const& path, zkStroke const* stroke);
    void strokePathWithPatternBitmap(zkPath2D const& path, zkStroke const* stroke);
    void strokePathWithPatternHatching(zkPath2D const& path, zkStroke const* stroke);
    void strokePathWithPatternSymbol(zkPath2D const& path, zkStroke const* stroke);
    void strokePathWithTextureImage(zkPath2D const& path, zkStroke const* stroke);
    void strokeDashedPath(zkPath2D const& path, zkStroke const* stroke);
    void strokeSolidPath(zkPath2D const& path);
    void setUpStroke(zkStroke const* stroke);
    void setUpStrokeEssentials(double width, long lineCaps, long lineJoins, double miterLimit);
    void setUpStrokeEssentials(double width);
    bool hasRegularLineCaps(zkStroke const* stroke) const;
    void clipPath(zkClipping const* clipping, zkSize2D const& objectSize);

    // Markers along a shape's path, and the places where texts would be typeset: this
    // device draws no glyphs.
    void drawLineMarkers(zkPath2D const& path, zkObjLineMarkers const* lineMarkers);
    void drawTextBlock(zkObjTextBlock const* block);
    void drawTextTable(zkObjTextTable const* table);

    // Between open and close; null outside.
    zkplatform::DrawCanvas* getContext() const { return mContext.get(); }
    std::optional<zkplatform::DrawColorSpace> const& getColorSpace() const { return mColorSpace; }
    // After close; null before.
    std::vector<std::uint8_t> const* getPDFData() const { return mPDFData.get(); }
    zkDeviceClipping const& getClipping() const { return mClipping; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    std::unique_ptr<zkplatform::DrawCanvas> mContext;
    std::optional<zkplatform::DrawColorSpace> mColorSpace;
    std::unique_ptr<std::vector<std::uint8_t>> mPDFData;
    std::vector<std::uint8_t> mBitmapData;
    unsigned long mBitmapDataSize = 0;
    // What the page's pixels are rendered from: the drawing itself, or the pixels drawn.
    std::shared_ptr<zkplatform::DrawRecording> mRecording;
    zkDeviceClipping mClipping;
    bool mUseFractionalMetrics = true;
    bool mDoAddShadow = false;

private:
    zkplatform::DrawRect mediaBox() const;
    void addPath(zkPath2D const& path);
    // The paint of a fill or stroke by its kind; a kind of no known id draws nothing.
    void fillPathWithPaint(zkPath2D const& path, zkPaint_ABC const& paint, zkRect2D const& rect);
    void strokePathWithPaint(zkPath2D const& path, zkStroke const* stroke);
    template <typename Gradient>
    void fillPathWithGradient(zkPath2D const& path, Gradient const* gradient, zkRect2D const& rect);
    template <typename Gradient>
    void strokePathWithGradient(zkPath2D const& path, zkStroke const* stroke);
    // The clip, then the text's blocks and tables, in one graphics state.
    template <typename Text>
    void drawTextElements(Text const* text);
    // The marker's own clip, then its fill and stroke paths, as the object has them.
    void paintMarker(zkObjGeo_ABC const& marker, zkPath2D const& fillPath, zkPath2D const& strokePath);
    // Fills each outline of the stroke with the fill of its paint's kind.
    void fillStrokeOutline(zkPath2D const& path, zkStroke const* stroke);
    void writePDFData(zkplatform::DrawRecording const& recording, char const* function);
};

} // namespace zkGRAPH

#endif
