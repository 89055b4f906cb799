#ifndef ZKDEVICEQUARTZ_OLD_H
#define ZKDEVICEQUARTZ_OLD_H

// The old device through which every bitmap, PICT and PDF output and every clipboard
// output is drawn. A bitmap drawing of factor 1 is drawn into a pixel buffer; every other
// drawing is recorded once and replayed: into the PDF document and straight into the
// pixels of each bitmap result, so a bitmap result never parses the PDF back. At close the
// drawing becomes PDF data, the in-memory streams the host asked for and the targets'
// files and clipboard item.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zkDevice_OLD.h"
#include "zkString_v3.h"
#include "zkplatform/quartz_color.h"
#include "zkplatform/quartz_path.h"

class zkUserSettings;
class zkWriteExternal;
class zkWriteStream_MAC;

namespace zkplatform {
class DrawCanvas;
class DrawRecording;
class PdfDocument;
struct PdfDocumentInfo;
struct RgbaImage;
} // namespace zkplatform

class zkDeviceQuartz_OLD : public zkDevice_OLD {
public:
    static inline const std::wstring kClassName = L"zkDeviceQuartz_OLD";

    // Bits of verifyPDFDocument.
    static constexpr long kPDFCopyingNotAllowed = 1;
    static constexpr long kPDFPrintingNotAllowed = 2;
    static constexpr long kPDFEncrypted = 4;
    static constexpr long kPDFLocked = 8;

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

    void writeToStreams();
    void setUpPDFStream();
    void setUpBitmapStream(short format);
    // The drawing rendered at the resolution factor and encoded (raw: the pixels); null
    // after recording why not.
    std::unique_ptr<std::vector<uint8_t>> convertPDFToImageData(short format);
    std::unique_ptr<std::vector<uint8_t>> convertCGImage(const zkplatform::RgbaImage& image,
                                                         short format);
    void convertBitmapToPDF();
    void writeToTargets();
    void writeToFile(long index);
    void writeToClipboard(long index);

    // The PDF document made at close; null before, or when none could be made.
    const std::vector<uint8_t>* getPDFData() const { return mPDFData.get(); }
    long getStreamFlag(int slot) const { return mStreamFlags[slot]; }
    const std::map<long, zkGRAPH::zkString_v3>& getPDFMetadata() const { return mPDFMetadata; }

    // 0 for an unrestricted document; a null document counts as locked.
    static long verifyPDFDocument(zkplatform::PdfDocument const* document);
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

    // The canvas drawn into between open and close; null outside.
    zkplatform::DrawCanvas* getContext() const { return mContext.get(); }

protected:
    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    std::vector<zkWriteExternal*> mTargets;
    std::array<long, kNumOfSlots> mStreamFlags;
    std::array<zkWriteStream_MAC*, kNumOfSlots> mStreams;
    std::map<long, zkGRAPH::zkString_v3> mPDFMetadata;
    std::unique_ptr<std::vector<uint8_t>> mPDFData;
    // Replays the drawing into bitmaps; registered under mPDFData for the file targets.
    std::shared_ptr<zkplatform::DrawRecording> mRecording;
    std::vector<uint8_t> mBitmapData;
    unsigned long mBitmapDataSize;
    std::unique_ptr<zkplatform::DrawCanvas> mContext;
    std::optional<zkplatform::DrawColorSpace> mColorSpace;
    std::unique_ptr<zkplatform::DrawPath> mPath;
    std::unique_ptr<zkplatform::DrawPath> mClippingPath;
    long mClipStateCount;
    bool mShapeAntialiasing;
    bool mTextAntialiasing;

private:
    void setMetadata(long key, const std::wstring& text);
    std::wstring location(const wchar_t* operation, int step) const;
    // Rendered size of the bitmap results: the factor (at least 1) times the whole size.
    void getBitmapSize(std::size_t& width, std::size_t& height) const;
    void forgetRecording();
    // The PDF document of mRecording with the document information, as mPDFData.
    void writePDFData(const wchar_t* operation, int step);
};

#endif
