#ifndef ZKDEVICEPDF_OLD_H
#define ZKDEVICEPDF_OLD_H

// The old drawing interface's PDF device, on the library's own writer. One device makes one
// single-page document: open() starts the page with a flip to y growing downwards from the
// top left, so the drawing operations work in the old device coordinates; close() writes the
// file in memory and hands it to every target in the order they were added.
//
// The output manager never makes this device: the charts' PDF output goes through the
// Quartz device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zkDevice_OLD.h"
#include "zkPDFCatalog.h"
#include "zkPDFDocumentInfo.h"
#include "zkPDFPage.h"
#include "zkPDFResources.h"
#include "zkPDFStream.h"
#include "zkString_v3.h"

class zkBasicPaint;
class zkBasicStroke;
class zkGradientPaint;
class zkLinearGradient;
class zkRadialGradient;
class zkUserSettings;

namespace zkGRAPH {
class zkPDFXObjectImage;
}
namespace zkplatform {
class BitmapCanvas;
}

class zkDevicePDF_OLD : public zkDevice_OLD {
public:
    static inline const std::wstring kClassName = L"zkDevicePDF_OLD";

    explicit zkDevicePDF_OLD(const zkUserSettings* settings);
    ~zkDevicePDF_OLD() override;

    short getID() const override;
    void addTarget(short targetID) override;
    long getNumOfTargets() const override;
    zkWriteExternal* getLastTarget() const override;
    void open() override;
    // The outcome is the device's error state: the file stays in memory either way.
    void close() override;

    // Every clip replaces the one before, whatever its clip type; the drawing blocks apply
    // it inside their own saved state.
    void resetClipRegion() override;
    // left, top, right, bottom; the type is an intersection.
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, short clipType) override;
    void setClipRect(float x, float y, float width, float height, short clipType) override;
    void setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                       const std::vector<float>& ys, short windingRule, short clipType) override;

    // Lines, paths, polygons and fills: one self-contained block ("q " to "Q") each, the clip
    // set again inside it; black-and-white patterns get a white block under them.
    void drawLine2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, float x1, float y1, float x2,
                    float y2, const float* bounds) override;
    void drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1, float y1, float x2,
                    float y2, const float* bounds) override;
    void drawLineArray2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds) override;
    void drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds) override;
    void drawPolygon2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed) override;
    void drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed) override;
    void fillPolygon2D(zkPaint_OLD* paint, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, short winding) override;
    void fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, short winding) override;
    void drawPath2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds) override;
    void drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds) override;
    void fillPath2D(zkPaint_OLD* paint, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds, short winding) override;
    void fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds, short winding) override;
    // Lines hang from the top of the bounds; the vertical alignment and the anchor are not
    // used. Gradient paints fill the glyph outlines; any other paint but a basic one draws
    // black.
    void drawText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                    const float* bounds, short hAlignment, short vAlignment, float angle,
                    float xAnchor, float yAnchor) override;
    // Texts have no shadow on this device.
    void drawText2D(const std::wstring& text, zkFont_OLD* font, zkShadow_OLD* shadow,
                    const float* bounds, short hAlignment, short vAlignment, float angle,
                    float xAnchor, float yAnchor) override;
    void drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint, zkPaint_OLD* fillPaint,
                    short kind, float size, float x, float y) override;
    void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short kind, float size, float x,
                    float y) override;
    void drawImage(zkImage_OLD*) override {}
    void drawSelectionKnobs(zkSelectionKnobs*) override {}

    // One stream, made by a stream target at close; none until then.
    long getNumOfStreams() const override;
    zkWriteStream_MAC* getNthStream(long n) const override;
    void dump(short level, const std::wstring& parentPath) const override;

    // An empty text keeps the one set before.
    void setTitle(const std::wstring& text);
    void setSubject(const std::wstring& text);
    void setAuthor(const std::wstring& text);
    void setCreator(const std::wstring& text);
    void setKeywords(const std::wstring& text);

    void deleteTargets();
    void deleteStream();
    void writeToTargets();
    bool writeToFile(long n);
    void writeToClipboard(long n);
    bool writeToStream();

    void resetClippingPath();
    void writeClippingPath();
    const zkGRAPH::zkString_v3& getClippingPath() const { return mClippingPath; }

    // Path operators of an old path, each point moved by (dx, dy). A quadratic becomes the
    // cubic that draws the same curve; the walk stops at a verb whose points are missing.
    zkGRAPH::zkString_v3 toPDFPath(const std::vector<short>& verbs, const std::vector<float>& xs,
                                   const std::vector<float>& ys, float dx, float dy) const;
    void writePath(const std::vector<short>& verbs, const std::vector<float>& xs,
                   const std::vector<float>& ys, float dx, float dy);
    // The colour operator of the paint's colour, without its alpha.
    zkGRAPH::zkString_v3 getStrokeColor(const zkBasicPaint* paint) const;
    zkGRAPH::zkString_v3 getFillColor(const zkBasicPaint* paint) const;
    // Resource names; an empty one when nothing was registered.
    zkGRAPH::zkString_v3 addColorSpace(long kind);
    zkGRAPH::zkString_v3 addStrokeAlpha(double alpha);
    zkGRAPH::zkString_v3 addFillAlpha(double alpha);
    // The grid of tiles over bounds (left, top, right, bottom) that the picture sources lay:
    // origin of the first tile, counts as rows, then columns.
    void prepareMapping(const float* bounds, const float* tile, float* origin, long* counts) const;
    // Gradients and textures stroke as the outline of the stroke, filled.
    bool doOutlineStroke(zkPaint_OLD* paint) const;
    // A black-and-white pattern is drawn over white.
    bool doDrawWhiteBackground(const zkPaint_OLD* paint) const;

    // What a paint set-up leaves to the caller after its path: the painting operator, nothing
    // (a shading painted the clipped path), or "n " when the paint could not be built.
    enum PaintResult { kPaintWithOperator, kPaintDone, kPaintNothing };
    // Written after the caller's path; the rectangle places gradients, patterns and pictures.
    PaintResult setUpFillPaint(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& rect);
    PaintResult setUpBorderPaint(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& rect);
    // The operators that fill the current glyph clip with a gradient; empty for any other
    // paint.
    zkGRAPH::zkString_v3 setUpTextGradient(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& rect);
    // Resource names; empty when nothing could be built.
    zkGRAPH::zkString_v3 setUpLinearGradient(zkLinearGradient* gradient,
                                             const zkGRAPH::zkRect2D& rect);
    // In the unit square of the paint rectangle, which the caller maps with "cm".
    zkGRAPH::zkString_v3 setUpRadialGradient(zkRadialGradient* gradient,
                                             const zkGRAPH::zkRect2D& rect);
    zkGRAPH::zkString_v3 addBWPattern(unsigned long index);
    // Predefined texture n (1 to 64), tiled at its own size whatever the rectangle.
    zkGRAPH::zkString_v3 setUpPNGColorPattern(unsigned long n, const zkGRAPH::zkRect2D& rect);
    zkGRAPH::zkString_v3 addColorPattern(unsigned long n);

    // The paint rendered into a picture of the rectangle's size, laid on the rectangle as the
    // one cell of a tiling pattern.
    zkGRAPH::zkString_v3 setUpPattern(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& rect);
    // Pictures: rows from the top, 4 bytes red, green, blue, alpha per pixel, the colour not
    // premultiplied (the alpha becomes the image's soft mask); left as they were or emptied
    // when they cannot be made.
    void setUpGradientImageData(zkPaint_OLD* paint, std::vector<unsigned char>& data,
                                const zkGRAPH::zkRect2D& rect);
    void setUpTextureImageData(zkPaint_OLD* paint, std::vector<unsigned char>& data,
                               const zkGRAPH::zkRect2D& rect);
    void setUpResourceImageData(zkPaint_OLD* paint, std::vector<unsigned char>& data,
                                const zkGRAPH::zkRect2D& rect);
    // Pictures larger than this many pixels are refused as a lack of memory.
    static constexpr std::uint64_t kMaxPicturePixels = std::uint64_t(1) << 24;

    // Stroke state where it differs from the PDF initial state.
    void setUpBasicStroke(zkBasicStroke* stroke);
    void setUpStroke(zkStroke_OLD* stroke);

    zkGRAPH::zkString_v3 setUpFont(zkFont_OLD* font);
    float getPDFStringWidth(const std::wstring& text, const zkGRAPH::zkString_v3& fontName,
                            float size) const;
    // A filled rectangle in the text space of a line whose "Td" offset is (x, y).
    zkGRAPH::zkString_v3 underlineText(const std::wstring& text, zkFont_OLD* font, float x,
                                       float y, const zkGRAPH::zkString_v3& fontName) const;
    void drawGradientText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                            const float* bounds, short hAlignment, short vAlignment, float angle);

    const zkGRAPH::zkPDFPage& getPage() const { return mPage; }
    const zkGRAPH::zkPDFResources& getResources() const { return mResources; }
    // The file's bytes once close() has run.
    const std::vector<unsigned char>& getData() const { return mFile.getData(); }

private:
    // Paint set-up pieces: the colour of a basic paint on the fill or stroke side, the alpha
    // state of a shading, a shading behind its clip operator, the pattern colour of a picture.
    PaintResult setUpBasicPaint(zkBasicPaint* paint, const zkGRAPH::zkRect2D& rect, bool isFill);
    zkGRAPH::zkString_v3 shadingAlpha(zkGradientPaint* gradient);
    zkGRAPH::zkString_v3 clippedShading(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& rect,
                                        char const* clip);
    zkGRAPH::zkString_v3 addImageTiles(const zkGRAPH::zkPDFXObjectImage& image, long paintType,
                                       unsigned long width, unsigned long height);
    zkGRAPH::zkString_v3 picturePattern(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& rect,
                                        char const* space, char const* color);
    // The drawing blocks of a stroke or a fill over a path, the white one first when the
    // paint asks for it.
    void strokeBlocks(zkStroke_OLD* stroke, zkPaint_OLD* paint, const zkGRAPH::zkString_v3& path,
                      const zkGRAPH::zkRect2D& rect, char const* op);
    void fillBlocks(zkPaint_OLD* paint, const zkGRAPH::zkString_v3& path,
                    const zkGRAPH::zkRect2D& rect, short winding);
    void writeWhiteUnderlay(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                            const zkGRAPH::zkString_v3& path, char const* op);
    void writePaintOperator(PaintResult result, char const* op);
    // The paint and shadow forms of line arrays, polygons and paths: the points written move
    // by (dx, dy), the bounds and the points that fit gradients stay.
    void strokeLineArray(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds, float dx, float dy);
    void strokeOutline(zkStroke_OLD* stroke, zkPaint_OLD* paint, const zkGRAPH::zkString_v3& path,
                       const std::vector<float>& xs, const std::vector<float>& ys,
                       const float* bounds, char const* op);
    // The underline of a line: left, baseline offset, width and thickness in text space.
    void underlineBox(const std::wstring& text, zkFont_OLD* font, float x, float y,
                      const zkGRAPH::zkString_v3& fontName, float* box) const;
    std::unique_ptr<zkplatform::BitmapCanvas> openPicture(std::vector<unsigned char>& data,
                                                          const zkGRAPH::zkRect2D& rect,
                                                          const wchar_t* operation, int spaceStep,
                                                          int canvasStep);
    // Writes the drawing into the data and takes the premultiplication out of it.
    static void closePicture(std::unique_ptr<zkplatform::BitmapCanvas> canvas,
                             std::vector<unsigned char>& data);

protected:
    const zkUserSettings* mSettings;
    std::vector<std::unique_ptr<zkWriteExternal>> mTargets;
    zkGRAPH::zkString_v3 mClippingPath;
    std::unique_ptr<zkWriteStream_MAC> mStream;
    zkGRAPH::zkPDFStream mFile;
    zkGRAPH::zkPDFCatalog mCatalog;
    zkGRAPH::zkPDFDocumentInfo mDocumentInfo;
    zkGRAPH::zkPDFResources mResources;
    zkGRAPH::zkPDFPage mPage;
};

#endif
