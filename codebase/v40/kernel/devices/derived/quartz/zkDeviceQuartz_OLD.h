#ifndef ZKDEVICEQUARTZ_OLD_H
#define ZKDEVICEQUARTZ_OLD_H

// The old device through which every bitmap, PICT and PDF output and every clipboard
// output is drawn. A bitmap drawing of factor 1 is drawn into a pixel buffer; every other
// drawing is recorded once and replayed: into the PDF document and straight into the
// pixels of each bitmap result, so a bitmap result never parses the PDF back. At close the
// drawing becomes PDF data, the in-memory streams the host asked for and the targets'
// files and clipboard item. When its caller can draw the layers twice, a drawing with
// bitmap results of the page's own size is drawn straight into the page's pixels with its
// PDF operators beside them, without a recording; should it hold anything the operators
// cannot say, the device asks to be drawn once more and records that drawing.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zkDevice_OLD.h"
#include "zkFontService_OLD.h"
#include "zkString_v3.h"
#include "zkplatform/quartz_color.h"
#include "zkplatform/quartz_path.h"
#include "zkplatform/quartz_pattern.h"

class zkBasicStroke;
class zkLinearGradient;
class zkRadialGradient;
class zkTexturePaint_OLD;
class zkReadExternal;
class zkUserSettings;
class zkWriteExternal;
class zkWriteStream_MAC;

namespace zkplatform {
class DrawCanvas;
class DrawRecording;
class ImageEncoding;
class PdfDocument;
struct PdfDocumentInfo;
struct RgbaImage;
struct GlyphRun;
} // namespace zkplatform

class zkDeviceQuartz_OLD : public zkDevice_OLD {
public:
    static inline const std::wstring kClassName = L"zkDeviceQuartz_OLD";

    // Keys of the PDF document information.
    static constexpr long kPDFTitle = 1;
    static constexpr long kPDFSubject = 2;
    static constexpr long kPDFAuthor = 3;
    static constexpr long kPDFCreator = 4;
    static constexpr long kPDFKeywords = 5;
    static constexpr std::size_t kMaxPDFMetadataLength = 100;

    // Stream slots, in the order the host reads them.
    static constexpr int kSlotPDF = 0;
    static constexpr int kSlotTIF = 1;
    static constexpr int kSlotPCT = 2;
    static constexpr int kSlotJPG = 3;
    static constexpr int kSlotPNG = 4;
    static constexpr int kSlotGIF = 5;
    static constexpr int kSlotBMP = 6;
    static constexpr int kSlotRaw = 7;
    static constexpr int kNumOfSlots = 8;

    explicit zkDeviceQuartz_OLD(const zkUserSettings* settings);
    ~zkDeviceQuartz_OLD() override;

    // Life cycle and results.
    short getID() const override;
    void addTarget(short targetID) override;
    long getNumOfTargets() const override;
    zkWriteExternal* getLastTarget() const override;
    void open() override;
    void close() override;
    long getNumOfStreams() const override;
    zkWriteStream_MAC* getNthStream(long n) const override;
    void leaveStreamsTheirBytes() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void setTitle(const std::wstring& text);
    virtual void setSubject(const std::wstring& text);
    virtual void setAuthor(const std::wstring& text);
    virtual void setCreator(const std::wstring& text);
    virtual void setKeywords(const std::wstring& text);

    // Trimmed; past 100 characters cut to 100 and ended with an ellipsis.
    zkGRAPH::zkString_v3 preparePDFMetadata(const std::wstring& text) const;
    zkplatform::PdfDocumentInfo setUpPDFDocumentDictionary() const;
    void createBitmapContext();
    void createPDFContext();
    bool doUseBitmapContext() const;
    void setUpRendering();

    void deleteBitmapData();
    void deletePDFData();
    void deleteColorSpace();
    void deleteStreams();
    void deleteTargets();

    // True when the files were written too, their errors still to be reported.
    bool writeToStreams();
    // True when every target is a PDF file to write while the bitmaps begun aside end.
    bool writesFilesBeforeBitmaps() const;
    void setUpPDFStream();
    void setUpBitmapStream(short format);
    // The drawing rendered at the resolution factor and encoded (raw: the pixels); null
    // after recording why not.
    std::unique_ptr<std::vector<uint8_t>> convertPDFToImageData(short format);
    // The page at the bitmap size over transparency; null with the error set.
    const zkplatform::RgbaImage* renderedPage();
    // Renders the page into mRendered unless it is there; 0, or the failed step. With
    // libraryOrder a page drawn on its pixels may be lent in the drawing library's order.
    int renderPage(bool libraryOrder = false);
    // True when the full-quality JPEG stream is the only bitmap made of the page: it reads
    // the page in the drawing library's order, so the page is never reordered.
    bool onlyJpegStreamReadsPage() const;
    // True when PDF files are all that read the drawing (no stream, clipboard or bitmap file)
    // and it may be drawn again: the page is then kept as its document's operators alone
    // (the library's recording of a huge drawing held every shape until the document was
    // written), and drawn once more on a recording where they cannot say it.
    bool onlyPDFFilesRead() const;
    // Drops the rendered page, its pixels kept for the next drawing's page (after the
    // encodings begun of it).
    void releaseRenderedPage();
    // Renders the page and begins every bitmap stream's and bitmap file's encoding of it on
    // other threads, so that they and the PDF document are made side by side; the streams
    // and files take them in their order. Nothing when the page cannot be rendered here.
    void encodeBitmapsAhead();
    bool hasBitmapResults() const;
    bool hasBitmapFile() const;
    std::unique_ptr<std::vector<uint8_t>> convertCGImage(const zkplatform::RgbaImage& image,
                                                         short format);
    void convertBitmapToPDF();
    void writeToTargets();
    void writeToFile(long index);
    // The file written, its error (kept by the target) not yet the device's.
    void writeFile(long index);
    void reportFileError(long index);
    void reportFileErrors();
    void writeToClipboard(long index);

    // The PDF document made at close; null before, or when none could be made. Written by the
    // drawing library's PDF writer when no target or stream read it (hasPDFReader) at open.
    const std::vector<uint8_t>* getPDFData();
    long getStreamFlag(int slot) const { return mStreamFlags[slot]; }
    const std::map<long, zkGRAPH::zkString_v3>& getPDFMetadata() const { return mPDFMetadata; }

    static long getPDFMajorVersion(zkplatform::PdfDocument const* document);
    static long getPDFMinorVersion(zkplatform::PdfDocument const* document);

    // Drawing operations.
    void resetClipRegion() override;
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, short mode) override;
    void setClipRect(float x, float y, float w, float h, short mode) override;
    void setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                       const std::vector<float>& ys, short winding, short mode) override;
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
    void drawText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                    const float* bounds, short hAlignment, short vAlignment, float orientation,
                    float x, float y) override;
    void drawText2D(const std::wstring& text, zkFont_OLD* font, zkShadow_OLD* shadow,
                    const float* bounds, short hAlignment, short vAlignment, float orientation,
                    float x, float y) override;
    void drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint, zkPaint_OLD* fillPaint,
                    short type, float size, float x, float y) override;
    void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type, float size, float x,
                    float y) override;
    void drawImage(zkImage_OLD* image) override;
    void drawSelectionKnobs(zkSelectionKnobs* knobs) override;

    // Whoever opens, draws and closes the device may draw it a second time when it asks.
    void setMayDrawAgain(bool may) { mMayDrawAgain = may; }
    // After close: nothing was written; open, draw and close once more.
    bool needsDrawingAgain() const { return mDrawAgain; }
    // Between open and close: draws straight into the page's pixels (see the class comment).
    bool drawsOnPagePixels() const { return mOnPagePixels; }
    // Before open: whether it will.
    bool canDrawOnPagePixels() const;
    // A marker whose lines end flat has them drawn so from the stroke it is handed, which the
    // device then leaves flat too: the devices drawn after it see that. A device drawn ahead
    // of devices that come before it leaves the stroke as it is (drawing the lines flat all
    // the same), as they must see it.
    void setLeavesStrokes(bool leaves) { mLeavesStrokes = leaves; }
    // Between open and close, where other devices are drawn before the close: the page's
    // bands draw what it holds meanwhile.
    void pauseDrawing();

    // The canvas drawn into between open and close; null outside.
    zkplatform::DrawCanvas* getContext() const { return mContext.get(); }

    // Drawing helpers: the figure under construction, strokes, paints and patterns.
    void setUpPath(const std::vector<short>& verbs, const std::vector<float>& xs,
                   const std::vector<float>& ys, float dx, float dy);
    void createPath();
    void deletePath();
    void createClippingPath();
    void deleteClippingPath();
    void saveGraphicsState();
    void restoreGraphicsState();
    zkplatform::DrawRect convertRect(const zkGRAPH::zkRect2D& rect) const;
    void setUpStroke(zkStroke_OLD* stroke);
    void setUpBasicStroke(zkBasicStroke* stroke);
    void resetStroke();
    void resetFill();
    // Strokes (fills) the figure in mPath; bounds place gradients, patterns and textures.
    void drawPath(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds);
    void fillPath(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds, long winding);
    // Null when nothing can be drawn; failures are recorded on the device. The isFill flag
    // says whether the pattern serves a fill or a stroke.
    std::unique_ptr<zkplatform::DrawPattern> setUpGradientPattern(
        zkPaint_OLD* paint, double width, double height, bool isFill,
        const zkplatform::DrawTransform& matrix);
    void setUpLinearGradient(zkplatform::DrawCanvas* context, zkLinearGradient* gradient,
                             const zkGRAPH::zkRect2D& rect);
    void setUpRadialGradient(zkplatform::DrawCanvas* context, zkRadialGradient* gradient,
                             const zkGRAPH::zkRect2D& rect);
    std::unique_ptr<zkplatform::DrawPattern> setUpBWPattern(long index, bool isFill,
                                                            const zkplatform::DrawTransform& matrix);
    std::unique_ptr<zkplatform::DrawPattern> setUpColorPattern(
        long number, bool isFill, const zkplatform::DrawTransform& matrix);
    void setUpPNGColorPattern(zkplatform::DrawCanvas* context, long number);
    void setUpTextureMapping(zkTexturePaint_OLD* paint, const zkGRAPH::zkRect2D& rect);
    std::unique_ptr<zkplatform::DrawPattern> setUpTexturePattern(zkImage_OLD* image,
                                                                 const zkGRAPH::zkRect2D& rect);

    // Text: the style of a font and paint, and one run of a line drawn at its baseline.
    void createATSUStyle(zkFont_OLD* font, zkPaint_OLD* paint,
                         std::unique_ptr<zkFontService_OLD::Style>* style);
    // The laid-out glyphs of the characters offset .. offset + length - 1, one style run.
    void createATSULayout(const char16_t* text, unsigned long offset, unsigned long length,
                          unsigned long totalLength, const zkFontService_OLD::Style* style,
                          zkplatform::GlyphRun* layout);
    void drawATSUText(const char16_t* text, unsigned long offset, unsigned long length,
                      unsigned long totalLength, const zkFontService_OLD::Style* style, double x,
                      double y, double angle);
    void setUpTextPaint(zkPaint_OLD* paint);

protected:
    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    std::vector<zkWriteExternal*> mTargets;
    std::array<long, kNumOfSlots> mStreamFlags;
    std::array<zkWriteStream_MAC*, kNumOfSlots> mStreams;
    std::map<long, zkGRAPH::zkString_v3> mPDFMetadata;
    // Shared with the PDF stream once written (never written again).
    std::shared_ptr<std::vector<uint8_t>> mPDFData;
    bool mPDFDataPending;
    // Replays the drawing into bitmaps; registered under mPDFData for the file targets.
    std::shared_ptr<zkplatform::DrawRecording> mRecording;
    // The page rendered while closing: every bitmap stream and file of the drawing is
    // encoded from it, so the page is rendered once.
    std::unique_ptr<zkplatform::RgbaImage> mRendered;
    bool mRenderedIsLent = false;  // its pixels are mRecording's, given back when it is released
    // The encodings of mRendered begun by encodeBitmapsAhead, by stream slot and by target.
    std::array<std::unique_ptr<zkplatform::ImageEncoding>, kNumOfSlots> mStreamsAhead;
    std::vector<std::unique_ptr<zkplatform::ImageEncoding>> mFilesAhead;
    std::vector<uint8_t> mBitmapData;
    unsigned long mBitmapDataSize;
    std::unique_ptr<zkplatform::DrawCanvas> mContext;
    std::optional<zkplatform::DrawColorSpace> mColorSpace;
    std::unique_ptr<zkplatform::DrawPath> mPath;
    std::unique_ptr<zkplatform::DrawPath> mSparePath;  // a deleted path's storage, kept for the next
    std::unique_ptr<zkplatform::DrawPath> mClippingPath;
    long mClipStateCount;
    bool mMayDrawAgain = false;
    bool mDrawAgain = false;  // the drawing on pixels needs a recording: drawn once more
    bool mForDocument = false;  // the drawing is kept for its document alone (onlyPDFFilesRead)
    bool mOnPagePixels = false;
    bool mLeavesStrokes = false;
    bool mShapeAntialiasing;
    bool mTextAntialiasing;

private:
    // What the kept text style was made from: the service, the font's id, size and style,
    // and the paint's colour when the paint is plain.
    struct TextStyleKey {
        const zkFontService_OLD* service = nullptr;
        std::uint32_t fontId = 0;
        float size = 0.0f;
        short style = 0;
        bool colored = false;
        double rgba[4] = {0.0, 0.0, 0.0, 0.0};
        bool operator==(const TextStyleKey&) const = default;
    };
    TextStyleKey mTextStyleKey;
    std::unique_ptr<zkFontService_OLD::Style> mTextStyle;

    // The paint and shadow forms share these; the figure is shifted by (dx, dy), the
    // bounds and the points that fit gradients stay where they are.
    void strokeLineArray(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds, float dx, float dy);
    void strokePolygon(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed, float dx,
                       float dy);
    void strokePath(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds, float dx, float dy);
    void fillPolygon(zkPaint_OLD* paint, const std::vector<float>& xs,
                     const std::vector<float>& ys, const zkGRAPH::zkRect2D& rect, short winding,
                     float dx, float dy);
    void fillPathShifted(zkPaint_OLD* paint, const std::vector<short>& verbs,
                         const std::vector<float>& xs, const std::vector<float>& ys,
                         const zkGRAPH::zkRect2D& rect, short winding, float dx, float dy);
    // The common end of the stroke and fill forms: set-up, gradient fit, paint, release.
    void finishStroke(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                      const std::vector<float>& ys, const float* bounds, double outdent);
    void finishFill(zkPaint_OLD* paint, const std::vector<float>& xs,
                    const std::vector<float>& ys, const zkGRAPH::zkRect2D& rect, short winding);
    // Fills (by rule) or strokes mPath with the paint; bounds place patterns and pictures.
    void paintPath(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds, bool isFill,
                   long winding);
    // Drops the previous clip state (keeping the whole-drawing one) and saves a new one.
    void beginClipState();
    // Pattern space of a gradient cell laid over rect: rows downward from its top left.
    zkplatform::DrawTransform gradientPatternMatrix(const zkGRAPH::zkRect2D& rect) const;
    // The picture of an image (bitmap or source) into the canvas; true when a source drew
    // or tried to, so that its error is to be read.
    bool drawPicture(zkplatform::DrawCanvas* canvas, zkImage_OLD* image, const float* destination,
                     const float* anchor);
    // A predefined gradient picture: one gradient-filled tile per copy; false when the
    // resource is not a gradient.
    bool drawPredefinedGradient(zkReadExternal* source, const float* destination,
                                const float* anchor);
    void drawTextLines(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                       const zkGRAPH::zkRect2D& rect, short hAlignment, float orientation);
    // The style for a text in the font and paint: the last text's when font and colour are
    // the same and the service's answers stay the same (a chart's tick labels share one);
    // null after recording an error.
    const zkFontService_OLD::Style* textStyle(zkFont_OLD* font, zkPaint_OLD* paint);
    void setMetadata(long key, const std::wstring& text);
    std::wstring location(const wchar_t* operation, int step) const;
    // Rendered size of the bitmap results: the factor (at least 1) times the whole size.
    void getBitmapSize(std::size_t& width, std::size_t& height) const;
    void forgetRecording();
    // mPDFData stands for the PDF document of mRecording (with the document information)
    // before it is written: bitmap results and files render from the recording.
    void keepPDFDataPending(const wchar_t* operation, int step);
    // The PDF document is written only when something reads its bytes (a PDF file, the PDF
    // stream of the host's map or of a clipboard target, getPDFData); false after recording
    // that it could not be written.
    bool writePendingPDFData();
    bool hasClipboardTarget() const;
    // A PDF file, the PDF stream of the host's map or a clipboard target will read the PDF
    // document; without one the recording keeps no page for the layer's own PDF writer.
    bool hasPDFReader() const;
};

#endif
