/*
 * Draws a picture into one canvas and delivers it as PDF bytes, bitmap streams, files and
 * clipboard content. open chooses a pixel canvas or a recorder; the drawing calls build a figure
 * in mPath inside saved graphics states and paint it; close turns the canvas into mRecording and
 * runs the outputs. The PDF bytes are written from the recording when first needed, and one
 * rendered page, mRendered, serves the bitmap encodings. Streams are made before clipboard
 * targets, which write what mStreams holds. Failures are mostly kept with setError and tested with
 * isError between the steps.
 */
#include "zkDeviceQuartz_OLD.h"
#include "zkQuartzPattern.h"

#include <cmath>
#include <new>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkMath.h"
#include "zkPictureDrawing.h"
#include "zkRenderingSettings.h"
#include "zkString_OLD.h"
#include "zkUserSettings.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"
#include "zkplatform/imageio.h"
#include "zkplatform/quartz_bitmap.h"
#include "zkplatform/quartz_pdf.h"
#include "zkplatform/quartz_pdfdoc.h"
#include "zkplatform/quartz_recording.h"
#include "zkplatform/quartz_status.h"

#include <algorithm>
#include <array>
#include "zkPatternBitmap_v3.h"
#include "zkBitmapMAC_OLD.h"
#include "zkImageMapping_OLD.h"
#include "zkLogFile.h"
#include "zkReadClipboard_MAC.h"
#include "zkReadExternal.h"
#include "zkReadFile_MAC.h"
#include "zkReadResource.h"
#include "zkReadStream_MAC.h"
#include "zkReadURL.h"
#include <exception>
#include <initializer_list>

#include "zkAlignment2D.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkClip2D.h"
#include "zkColor.h"
#include "zkColor_OLD.h"
#include "zkEncodeConstants.h"
#include "zkFill_v3.h"
#include "zkFont_OLD.h"
#include "zkFontServiceText_OLD.h"
#include "zkGObject2D.h"
#include "zkLinearGradient.h"
#include "zkMetadata_v3.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkPatternBitmap_v3.h"
#include "zkPoint.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkRect.h"
#include "zkRect2D.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkStreamBinary.h"
#include "zkStroke_OLD.h"
#include "zkText_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkTexturePattern_v3.h"
#include "zkTransform2D.h"
#include "zkplatform/classicfont.h"
#include "zkplatform/quartz_canvas.h"
#include "zkplatform/textline.h"

using zkGRAPH::zkImageProperties;
using zkGRAPH::zkMath;
using zkGRAPH::zkString_v3;

namespace {

// The row number ties things together: entry i of mStreamFlags, mStreams and mStreamsAhead belongs
// to row i of the table below.
struct Slot {
    long streamKey;   // key of the host's output-streams map
    short formatID;   // format of the stream and the exporter
};

// The rows must keep the order of the kSlot constants, since slotOfFormat returns a row number
// that is used as a slot, and loops that start at kSlotTIF count on the PDF row standing before
// the bitmap rows.
constexpr Slot kSlots[zkDeviceQuartz_OLD::kNumOfSlots] = {
    {zkImageProperties::kImageFormatPDF, zkImage_OLD::kPDF},
    {zkImageProperties::kImageFormatTIF, zkImage_OLD::kTIF},
    {zkImageProperties::kImageFormatPCT, zkImage_OLD::kPCT},
    {zkImageProperties::kImageFormatJPG, zkImage_OLD::kJPG},
    {zkImageProperties::kImageFormatPNG, zkImage_OLD::kPNG},
    {zkImageProperties::kImageFormatGIF, zkImage_OLD::kGIF},
    {zkImageProperties::kImageFormatBMP, zkImage_OLD::kBMP},
    {zkImageProperties::kImageFormatRaw, zkImage_OLD::kRaw},
};

// A format without a row gives -1, which is no index: setUpBitmapStream and convertCGImage test
// the result before they use it on an array.
int slotOfFormat(short format)
{
    for (int i = 0; i < zkDeviceQuartz_OLD::kNumOfSlots; ++i)
        if (kSlots[i].formatID == format)
            return i;
    return -1;
}

// Types 2, 3 and 4 share the generic RGB space. An unknown type gives no space, and
// createBitmapContext then passes a null space to its canvas.
std::optional<zkplatform::DrawColorSpace> colorSpaceOfType(long type)
{
    using zkplatform::ColorSpaceName;
    switch (type) {
    case 1:
        return zkplatform::DrawColorSpace::named(ColorSpaceName::GenericGray);
    case 2:
    case 3:
    case 4:
        return zkplatform::DrawColorSpace::named(ColorSpaceName::GenericRGB);
    case 5:
        return zkplatform::DrawColorSpace::named(ColorSpaceName::GenericCMYK);
    default:
        return std::nullopt;
    }
}

// A format without a case of its own, GIF among them, takes the four-character code of the default
// branch. Whatever status the encoder returns for it is turned into an error by convertCGImage.
zkplatform::ImageTypeCode exporterOf(short format)
{
    switch (format) {
    case zkImage_OLD::kJPG:
        return zkplatform::kTypeJPEG;
    case zkImage_OLD::kTIF:
        return zkplatform::kTypeTIFF;
    case zkImage_OLD::kPNG:
        return zkplatform::kTypePNG;
    case zkImage_OLD::kBMP:
        return zkplatform::kTypeBMP;
    case zkImage_OLD::kPCT:
        return zkplatform::kTypePICT;
    default:
        return zkplatform::imageTypeCode("????");
    }
}

// The host's JPEG is of the highest quality; the other formats have no quality.
zkplatform::ExportOptions streamOptions(short format)
{
    zkplatform::ExportOptions options;
    if (format == zkImage_OLD::kJPG)
        options.codecQuality = zkplatform::kCodecMaxQuality;
    return options;
}

std::string toUTF8(const zkString_v3& text)
{
    std::vector<unsigned char> bytes;
    zkString_OLD::convertUTF16ToUTF8(text.getWStringSTL(), bytes, zkString_OLD::kUnicodeLenientConversion);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

// The settings are kept as a pointer, which setUpRendering and drawPredefinedGradient read later,
// so they must outlive the device. Slots the host's map does not name keep the flag 0; a flag of
// exactly 1 asks for the stream. Without settings, or without rendering settings, the colour space
// type stays at 2, the generic RGB space.
zkDeviceQuartz_OLD::zkDeviceQuartz_OLD(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings), mStreamFlags{}, mStreams{},
      mPDFDataPending(false), mBitmapDataSize(0), mClipStateCount(0), mShapeAntialiasing(true), mTextAntialiasing(true)
{
    long colorSpaceType = 2;
    if (mUserSettings) {
        std::map<long, long> const& info = mUserSettings->getOutputStreamsInfo();
        for (int i = 0; i < kNumOfSlots; ++i) {
            auto const it = info.find(kSlots[i].streamKey);
            if (it != info.end())
                mStreamFlags[i] = it->second;
        }
        if (zkRenderingSettings const* rendering = mUserSettings->getRenderingSettings())
            colorSpaceType = rendering->getColorSpaceType();
    }
    mColorSpace = colorSpaceOfType(colorSpaceType);
}

// The canvas goes first because a bitmap canvas draws into mBitmapData. Streams and targets are
// held by raw pointers that this device owns, so they are deleted one by one, while the path
// objects free themselves through their smart pointers.
zkDeviceQuartz_OLD::~zkDeviceQuartz_OLD()
{
    mContext.reset();
    deleteColorSpace();
    mPath.reset();
    mClippingPath.reset();
    deletePDFData();
    deleteBitmapData();
    deleteStreams();
    deleteTargets();
    mPDFMetadata.clear();
}

short zkDeviceQuartz_OLD::getID() const { return kQuartz; }

// Gives errors a place of the form class/operation/step, for instance mClassName followed by
// /createBitmapContext/2. The step tells apart failures that carry the same error code within one
// method.
std::wstring zkDeviceQuartz_OLD::location(const wchar_t* operation, int step) const
{
    return mClassName + L"/" + operation + L"/" + std::to_wstring(step);
}

void zkDeviceQuartz_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDeviceQuartz_OLD");
    if (!frame.isActive())
        return;
    zkDevice_OLD::dump(level, frame.getPath());
}

// Document information

void zkDeviceQuartz_OLD::setMetadata(long key, const std::wstring& text)
{
    // Empty text is skipped, so setting an empty title leaves an earlier title in place instead of
    // erasing it.
    if (!text.empty())
        mPDFMetadata[key] = zkString_v3(text);
}

void zkDeviceQuartz_OLD::setTitle(const std::wstring& text) { setMetadata(kPDFTitle, text); }
void zkDeviceQuartz_OLD::setSubject(const std::wstring& text) { setMetadata(kPDFSubject, text); }
void zkDeviceQuartz_OLD::setAuthor(const std::wstring& text) { setMetadata(kPDFAuthor, text); }
void zkDeviceQuartz_OLD::setCreator(const std::wstring& text) { setMetadata(kPDFCreator, text); }
void zkDeviceQuartz_OLD::setKeywords(const std::wstring& text) { setMetadata(kPDFKeywords, text); }

zkString_v3 zkDeviceQuartz_OLD::preparePDFMetadata(const std::wstring& text) const
{
    // Trimming comes before the length test, so surrounding white space does not use up the limit.
    // A longer text is cut to kMaxPDFMetadataLength and then gets one ellipsis character, so the
    // result can be one character longer than the limit. The stored text stays whole, since this
    // works on a copy when the document is written.
    std::wstring trimmed = zkString_v3(text).trim(zkString_v3::kTrimExtraneous, zkString_v3::kTrimWhiteSpaces).getWStringSTL();
    if (trimmed.size() > kMaxPDFMetadataLength) {
        trimmed.resize(kMaxPDFMetadataLength);
        trimmed += wchar_t(0x2026);
    }
    return zkString_v3(trimmed);
}

zkplatform::PdfDocumentInfo zkDeviceQuartz_OLD::setUpPDFDocumentDictionary() const
{
    zkplatform::PdfDocumentInfo info;
    struct Entry {
        long key;
        std::string* text;
    };
    // Each key is paired with the field it fills, so one loop serves them all; a key that was
    // never set leaves its field at the default.
    Entry const entries[] = {{kPDFTitle, &info.title},
                             {kPDFAuthor, &info.author},
                             {kPDFCreator, &info.creator},
                             {kPDFSubject, &info.subject},
                             {kPDFKeywords, &info.keywords}};
    for (Entry const& e : entries) {
        auto const it = mPDFMetadata.find(e.key);
        if (it != mPDFMetadata.end())
            *e.text = toUTF8(preparePDFMetadata(it->second.getWStringSTL()));
    }
    return info;
}

// Contexts

bool zkDeviceQuartz_OLD::doUseBitmapContext() const
{
    // A pixel canvas is used for a factor of exactly 1; factors such as 0 or 2 go through a
    // recording even when a bitmap is asked for. close repeats this question to decide which type
    // to cast mContext to, so neither setting may change between open and close.
    return getIsBitmap() && getBitmapResolutionFactor() == 1;
}

void zkDeviceQuartz_OLD::setUpRendering()
{
    zkRenderingSettings const* rendering = mUserSettings ? mUserSettings->getRenderingSettings() : nullptr;
    // Without rendering settings both antialiasing flags keep the values they have, which the
    // constructor sets to true.
    if (!rendering)
        return;
    mShapeAntialiasing = rendering->getShapeAntialiasing() == zkRenderingSettings::kOn;
    mTextAntialiasing = rendering->getTextAntialiasing() == zkRenderingSettings::kOn;
}

void zkDeviceQuartz_OLD::createBitmapContext()
{
    deleteBitmapData();
    // A width of 100.6 becomes 101 pixels and rows of 404 bytes. convertBitmapToPDF computes the
    // size again by the same expressions and checks the buffer against it, so the two places must
    // be changed together.
    std::size_t const width = std::size_t(double(getWidth()) + 0.5);
    std::size_t const height = std::size_t(getHeight());
    std::size_t const bytesPerRow = 4 * width;
    try {
        mBitmapData.assign(bytesPerRow * height, 0);
    } catch (const std::exception&) {
        deleteBitmapData();
        setError(zkError::kOutOfMemory, location(L"createBitmapContext", 1));
        return;
    }
    mBitmapDataSize = bytesPerRow * height;
    const zkplatform::DrawColorSpace* space = mColorSpace ? &*mColorSpace : nullptr;
    mContext = zkplatform::BitmapCanvas::create(mBitmapData.data(), width, height, bytesPerRow, space);
    // Without a canvas the pixels serve nobody, so they are released before the error is set; the
    // two step numbers tell a failed allocation from a failed canvas.
    if (!mContext) {
        deleteBitmapData();
        setError(zkError::kOutOfMemory, location(L"createBitmapContext", 2));
    }
}

bool zkDeviceQuartz_OLD::canDrawOnPagePixels() const
{
    // Drawing straight on the page's pixels may end without a recording, and then the drawing has
    // to be made once more. It is therefore chosen just when the caller can draw again, when this
    // is not already the second pass, and when some bitmap will use the pixels at a factor of at
    // most 1.
    if (!mMayDrawAgain || mDrawAgain || getBitmapResolutionFactor() > 1 || !hasBitmapResults())
        return false;
    // One pixel a point: a page of a fractional size renders scaled, from a recording.
    std::size_t width = 0, height = 0;
    getBitmapSize(width, height);
    // A page 300.5 wide gives a whole number of pixels from getBitmapSize, which differs from
    // 300.5, so it is refused here.
    return double(width) == double(getWidth()) && double(height) == double(getHeight());
}

void zkDeviceQuartz_OLD::createPDFContext()
{
    deletePDFData();
    // Three recorders are possible: one on the page's pixels, one for a document alone, and the
    // general one that serves both PDF and bitmaps. The first two depend on mDrawAgain being
    // false, so a second pass always gets the general recorder.
    mOnPagePixels = canDrawOnPagePixels();
    mForDocument = !mOnPagePixels && onlyPDFFilesRead();
    if (mOnPagePixels) {
        std::size_t width = 0, height = 0;
        getBitmapSize(width, height);
        // A page that is already cleared is used when one of this size is to be had; otherwise the
        // recorder is handed plain storage of four bytes a pixel.
        if (auto cleared = zkPictureDrawing::takeClearedPage(width, height))
            mContext = zkplatform::RecordingCanvas::createOnPixels(width, height, std::move(cleared));
        else
            mContext = zkplatform::RecordingCanvas::createOnPixels(width, height,
                                                                   zkPictureDrawing::takePageStorage(width * height * 4));
    } else if (mForDocument) {
        mContext = zkplatform::RecordingCanvas::createForDocument(double(getWidth()), double(getHeight()));
    } else {
        // The drawing is recorded; the PDF document and the bitmaps are made from the recording.
        // The bitmaps' scale lets the picture worker draw a PDF picture into the pixels they
        // take of it; a drawing no bitmap is made of keeps the picture's vectors alone.
        double const bitmapScale = hasBitmapResults() || hasClipboardTarget()
                                       ? double(std::max(1L, getBitmapResolutionFactor()))
                                       : 0.0;
        mContext = zkplatform::RecordingCanvas::create(double(getWidth()), double(getHeight()), hasPDFReader(),
                                                       bitmapScale);
    }
    // The flag is cleared after the choices above have read it; clearing it earlier would send the
    // second pass down the same path as the first.
    mDrawAgain = false;
    if (!mContext)
        setError(zkError::kOutOfMemory, location(L"createPDFContext", 3));
}

void zkDeviceQuartz_OLD::open()
{
    zkplatform::DrawRect const rect{0.0, 0.0, double(getWidth()), double(getHeight())};
    // The antialiasing flags must be read before the canvas is set up below, which uses
    // mShapeAntialiasing.
    setUpRendering();
    // Cleared here for the pixel branch, which does not reach the assignment in createPDFContext;
    // keepPDFDataPending reads the flag after both branches.
    mForDocument = false;
    if (doUseBitmapContext()) {
        createBitmapContext();
        if (isError())
            return;
        mContext->clearRect(rect);
    } else {
        createPDFContext();
        if (isError())
            return;
    }
    mContext->setShouldAntialias(mShapeAntialiasing);
    // From here on y runs downward: on a page 200 high, y = 50 lands at 200 - 50 = 150 in the
    // canvas. The pixels were cleared before this, in the untouched space.
    mContext->translate(0.0, double(getHeight()));
    mContext->scale(1.0, -1.0);
}

void zkDeviceQuartz_OLD::close()
{
    // A device that was never opened, or was closed already, has no canvas and nothing to deliver.
    if (!mContext)
        return;
    // Drops the clip states stacked above the base state that resetClipRegion saved.
    for (; mClipStateCount > 1; --mClipStateCount)
        mContext->restoreState();
    if (doUseBitmapContext()) {
        // convertBitmapToPDF reads mBitmapData, so the canvas is flushed and let go before that.
        static_cast<zkplatform::BitmapCanvas*>(mContext.get())->flush();
        mContext.reset();
        convertBitmapToPDF();
        if (isError()) {
            deletePDFData();
            return;
        }
    } else {
        deletePDFData();
        auto* canvas = static_cast<zkplatform::RecordingCanvas*>(mContext.get());
        mRecording = canvas->finish();
        // A recorder on the page's pixels can finish without a recording and ask for one. That is
        // no error: close returns without any output, mDrawAgain stays set, and the next open
        // records the drawing in full.
        mDrawAgain = !mRecording && canvas->needsRecording();
        mContext.reset();
        mOnPagePixels = false;
        if (mDrawAgain)
            return;
        if (!mRecording) {
            // A picture that could not be drawn leaves the drawing unfinished: its own error
            // says why, and stays.
            if (!isError())
                setError(zkError::kOutOfMemory, location(L"createPDFContext", 3));
            return;
        }
        keepPDFDataPending(L"createPDFContext", 1);
        if (isError())
            return;
    }
    // Any page rendered earlier is given up, then the encodings are begun ahead so that they can
    // run while the PDF is written. Streams follow, and targets come last because the clipboard
    // takes its data from the streams.
    releaseRenderedPage();
    encodeBitmapsAhead();
    bool const filesWritten = writeToStreams();
    // When writeToStreams has written the files already, just their errors remain to be collected;
    // writing the targets here as well would write the files twice.
    if (!isError()) {
        if (filesWritten)
            reportFileErrors();
        else
            writeToTargets();
    }
    releaseRenderedPage();
}

void zkDeviceQuartz_OLD::pauseDrawing()
{
    // The cast holds because mOnPagePixels is set solely by createPDFContext, whose canvases are
    // recorders.
    if (mContext && mOnPagePixels)
        static_cast<zkplatform::RecordingCanvas*>(mContext.get())->pauseDrawing();
}

bool zkDeviceQuartz_OLD::hasBitmapResults() const
{
    // Looks at the bitmap slots, which begin at kSlotTIF; a PDF stream needs no rendered page and
    // does not count.
    for (int i = kSlotTIF; i < kNumOfSlots; ++i)
        if (mStreamFlags[i] == 1)
            return true;
    return hasBitmapFile();
}

bool zkDeviceQuartz_OLD::hasBitmapFile() const
{
    for (const zkWriteExternal* target : mTargets)
        if (target->getTargetID() == zkExternal::kFile &&
            static_cast<const zkWriteFile_MAC*>(target)->getFormatID() != zkImage_OLD::kPDF)
            return true;
    return false;
}

bool zkDeviceQuartz_OLD::onlyPDFFilesRead() const
{
    // True when PDF files are the sole readers: there is at least one target, all are PDF files,
    // and no stream is flagged. The recorder may then keep what the document needs and nothing for
    // bitmaps, which is why keepPDFDataPending does not register such a recording.
    if (!mMayDrawAgain || mDrawAgain || mTargets.empty())
        return false;
    for (long flag : mStreamFlags)
        if (flag == 1)
            return false;
    for (const zkWriteExternal* target : mTargets)
        if (target->getTargetID() != zkExternal::kFile ||
            static_cast<const zkWriteFile_MAC*>(target)->getFormatID() != zkImage_OLD::kPDF)
            return false;
    return true;
}

bool zkDeviceQuartz_OLD::onlyJpegStreamReadsPage() const
{
    // This is also true when no bitmap is wanted at all, so encodeBitmapsAhead asks
    // hasBitmapResults first. The answer decides whether the page's pixels may be lent in the
    // library's own channel order, which a raw stream or a file would not be given.
    for (int i = kSlotTIF; i < kNumOfSlots; ++i)
        if (mStreamFlags[i] == 1 && i != kSlotJPG)
            return false;
    return !hasBitmapFile();
}

void zkDeviceQuartz_OLD::encodeBitmapsAhead()
{
    // A page that cannot be rendered is passed over quietly here; the later conversion tries again
    // and sets the error with its step.
    if (!hasBitmapResults() || renderPage(onlyJpegStreamReadsPage()) != 0)
        return;
    try {
        // Raw pixels need no encoder, so their slot is left out; convertPDFToImageData copies them
        // directly.
        for (int i = kSlotTIF; i < kNumOfSlots; ++i)
            if (mStreamFlags[i] == 1 && i != kSlotRaw)
                mStreamsAhead[std::size_t(i)] =
                    zkplatform::ImageEncoding::start(*mRendered, exporterOf(kSlots[i].formatID), streamOptions(kSlots[i].formatID));
        // The list runs parallel to mTargets, so entries for the clipboard and for PDF files stay
        // null. writeFile looks up its encoding by the target's index.
        mFilesAhead.resize(mTargets.size());
        for (std::size_t i = 0; i < mTargets.size(); ++i) {
            // A clipboard target is no file: look at its kind before treating it as one.
            if (mTargets[i]->getTargetID() != zkExternal::kFile)
                continue;
            auto const* file = static_cast<const zkWriteFile_MAC*>(mTargets[i]);
            if (file->getFormatID() != zkImage_OLD::kPDF)
                mFilesAhead[i] = file->encodeAhead(*mRendered);
        }
    } catch (const std::exception&) {
        // What was not begun is encoded where it is needed, as without this.
    }
}

void zkDeviceQuartz_OLD::releaseRenderedPage()
{
    // The encodings were started on the pixels of mRendered, so they are ended before those pixels
    // are handed on.
    for (auto& ahead : mStreamsAhead)
        ahead.reset();
    mFilesAhead.clear();
    // Pixels that were lent go back to the recording they came from, and pixels of the device's
    // own go to the store of page buffers. The recording must still be there for the first case,
    // so this has to run before mRecording is given up.
    if (mRendered && mRenderedIsLent && mRecording)
        mRecording->takeBackPixels(mRendered->pixels);
    else if (mRendered)
        zkPictureDrawing::keepPagePixels(*mRendered);
    mRendered.reset();
    mRenderedIsLent = false;
}

void zkDeviceQuartz_OLD::convertBitmapToPDF()
{
    deletePDFData();
    std::size_t const width = std::size_t(double(getWidth()) + 0.5);
    std::size_t const height = std::size_t(getHeight());
    // Guards the read below: a page of 101 by 50 pixels needs 101 * 4 * 50 = 20200 bytes in the
    // buffer.
    if (mBitmapData.size() < width * 4 * height) {
        setError(zkError::kOutOfMemory, location(L"convertBitmapToPDF", 4));
        return;
    }
    // Rendered back at its own size the recording gives these very pixels.
    mRecording = zkplatform::DrawRecording::fromPixels(mBitmapData.data(), width, height, width * 4);
    if (!mRecording) {
        setError(zkError::kOutOfMemory, location(L"convertBitmapToPDF", 5));
        return;
    }
    keepPDFDataPending(L"convertBitmapToPDF", 1);
}

void zkDeviceQuartz_OLD::keepPDFDataPending(const wchar_t* operation, int step)
{
    try {
        // Just an empty vector is made here; writePendingPDFData fills it later. Its address
        // already serves as the key under which the recording is registered, so the vector must
        // stay the same object until that entry is forgotten.
        mPDFData = std::make_shared<std::vector<uint8_t>>();
    } catch (const std::exception&) {
        mRecording.reset();
        setError(zkError::kOutOfMemory, location(operation, step));
        return;
    }
    mPDFDataPending = true;
    // Bitmaps of these bytes are rendered from the recording, whoever renders them; one kept
    // for its document alone renders none, and they are read as a document.
    if (!mForDocument)
        zkplatform::DrawRecording::remember(mPDFData.get(), mRecording);
}

bool zkDeviceQuartz_OLD::writePendingPDFData()
{
    // Nothing pending counts as success, so callers may ask as often as they like and the document
    // is written at most once per recording.
    if (!mPDFDataPending || !mPDFData || !mRecording)
        return true;
    // The mark is cleared before the write because the write takes the page's content out of the
    // recording and cannot be repeated.
    mPDFDataPending = false;
    // The device writes its recording's document once (these bytes are its only one), so the
    // document takes the page's content itself.
    int const status = mRecording->writePdf(setUpPDFDocumentDictionary(), *mPDFData, true);
    if (status == zkplatform::kDrawOK)
        return true;
    // Only memory that ran out is reported as memory; the library refusing what it was given
    // is the drawing's own runtime error.
    short const code = status == zkplatform::kDrawMemoryFull ? zkError::kOutOfMemory : zkError::kMacOSQuickDrawError;
    // The place named in the error tells from which kind of canvas the document was to be made.
    if (doUseBitmapContext())
        setError(code, location(L"convertBitmapToPDF", 3));
    else
        setError(code, location(L"createPDFContext", 1));
    return false;
}

bool zkDeviceQuartz_OLD::hasPDFReader() const
{
    // A clipboard target counts as a reader because setUpPDFStream makes a PDF stream for it even
    // when the host did not flag one.
    if (mStreamFlags[kSlotPDF] == 1 || hasClipboardTarget())
        return true;
    for (const zkWriteExternal* target : mTargets)
        if (target->getTargetID() == zkExternal::kFile &&
            static_cast<const zkWriteFile_MAC*>(target)->getFormatID() == zkImage_OLD::kPDF)
            return true;
    return false;
}

bool zkDeviceQuartz_OLD::hasClipboardTarget() const
{
    for (const zkWriteExternal* target : mTargets)
        if (target->getTargetID() == zkExternal::kClipboard)
            return true;
    return false;
}

// The first call after close may write the document. The pointer belongs to the device and is null
// when no bytes are held; a failed write shows in isError and not in the pointer.
const std::vector<uint8_t>* zkDeviceQuartz_OLD::getPDFData()
{
    writePendingPDFData();
    return mPDFData.get();
}

// Release

void zkDeviceQuartz_OLD::forgetRecording()
{
    // The order matters: the rendered page may hold pixels lent by the recording and must return
    // them first, then the registration under the address of mPDFData is removed while that
    // address is still valid, and the size is read before the recording is moved away. What pixels
    // the recording leaves are kept for a later page.
    releaseRenderedPage();
    if (mPDFData)
        zkplatform::DrawRecording::forget(mPDFData.get());
    std::size_t width = 0, height = 0;
    if (mRecording) {
        width = std::size_t(mRecording->width());
        height = std::size_t(mRecording->height());
    }
    std::vector<uint8_t> pixels = zkplatform::DrawRecording::releasePixels(std::move(mRecording));
    zkPictureDrawing::keepDrawnPage(pixels, width, height);
}

void zkDeviceQuartz_OLD::deleteBitmapData()
{
    // Swapping with an empty vector frees the storage at once, where clear would keep the
    // capacity.
    std::vector<uint8_t>().swap(mBitmapData);
    mBitmapDataSize = 0;
}

void zkDeviceQuartz_OLD::deletePDFData()
{
    // The recording is forgotten before the bytes go, since forgetRecording needs the address of
    // mPDFData.
    forgetRecording();
    mPDFData.reset();
    mPDFDataPending = false;
}

void zkDeviceQuartz_OLD::deleteColorSpace() { mColorSpace.reset(); }

void zkDeviceQuartz_OLD::deleteStreams()
{
    for (zkWriteStream_MAC*& stream : mStreams) {
        delete stream;
        // Nulling the pointer makes a second call harmless and lets getNthStream report a slot
        // without a stream.
        stream = nullptr;
    }
}

void zkDeviceQuartz_OLD::deleteTargets()
{
    for (zkWriteExternal* target : mTargets)
        delete target;
    mTargets.clear();
}

// Targets and streams

void zkDeviceQuartz_OLD::addTarget(short targetID)
{
    // The pointer is declared outside the try block so that the handler can delete a target whose
    // entry into the list failed. An id of another kind returns without a target and without an
    // error.
    zkWriteExternal* target = nullptr;
    try {
        if (targetID == zkExternal::kClipboard)
            target = new zkWriteClipboard_MAC();
        else if (targetID == zkExternal::kFile)
            target = new zkWriteFile_MAC();
        else
            return;
        mTargets.push_back(target);
    } catch (const std::exception&) {
        delete target;
        setError(zkError::kOutOfMemory, location(L"addTarget", 1));
        return;
    }
    // A target that failed in its own constructor stays in the list; its error is copied to the
    // device as well.
    if (target->isError() && target->getError())
        setError(target->getError());
}

long zkDeviceQuartz_OLD::getNumOfTargets() const { return long(mTargets.size()); }

zkWriteExternal* zkDeviceQuartz_OLD::getLastTarget() const
{
    // The device still owns the target it returns, and the pointer ends with deleteTargets.
    return mTargets.empty() ? nullptr : mTargets.back();
}

long zkDeviceQuartz_OLD::getNumOfStreams() const
{
    long count = 0;
    for (long flag : mStreamFlags)
        count += flag == 1 ? 1 : 0;
    return count;
}

// Counts the flagged slots alone, in the order of the table. With just TIF and PNG flagged, n = 0
// gives the TIF stream and n = 1 the PNG stream. The result is null beyond the last flagged slot,
// and also where the stream could not be made.
zkWriteStream_MAC* zkDeviceQuartz_OLD::getNthStream(long n) const
{
    long seen = 0;
    for (int i = 0; i < kNumOfSlots; ++i) {
        if (mStreamFlags[i] != 1)
            continue;
        if (seen == n)
            return mStreams[i];
        ++seen;
    }
    return nullptr;
}

void zkDeviceQuartz_OLD::leaveStreamsTheirBytes()
{
    // The PDF stream holds the document itself; its entry for the bitmaps goes with it.
    zkWriteStream_MAC const* const pdf = mStreams[kSlotPDF];
    // The bytes are given up when the PDF stream holds the very same vector. The stream shares its
    // ownership, so resetting the device's pointer does not free the document.
    if (!mPDFData || !pdf || pdf->getDataRef() != mPDFData.get())
        return;
    zkplatform::DrawRecording::forget(mPDFData.get());
    mPDFData.reset();
}

void zkDeviceQuartz_OLD::getBitmapSize(std::size_t& width, std::size_t& height) const
{
    // Rounding comes before the factor: a width of 100.4 at factor 3 gives 3 * 100 = 300 pixels,
    // not 301. Factor 0 counts as 1, and negative sizes count as 0.
    long const f = std::max(1L, getBitmapResolutionFactor());
    width = std::size_t(f * std::max(0L, zkMath::roundToLong(getWidth())));
    height = std::size_t(f * std::max(0L, zkMath::roundToLong(getHeight())));
}

bool zkDeviceQuartz_OLD::writeToStreams()
{
    deleteStreams();
    // The bitmaps begun aside are coded here first, as far as their parts go, and the PDF
    // document is made while the kept threads end the last parts, and then the PDF files.
    for (auto const& ahead : mStreamsAhead)
        if (ahead)
            ahead->help();
    // The PDF stream is made at factor 0 alone; at other factors its slot stays null after
    // deleteStreams.
    if (getBitmapResolutionFactor() == 0)
        setUpPDFStream();
    // Files written here get no error report yet. The returned flag tells close to collect their
    // errors once the bitmaps are done.
    bool const filesWritten = !isError() && writesFilesBeforeBitmaps();
    if (filesWritten)
        for (std::size_t i = 0; i < mTargets.size(); ++i)
            writeFile(long(i));
    // The first stream that fails ends the loop, and the slots after it stay null.
    for (int i = kSlotTIF; i < kNumOfSlots && !isError(); ++i)
        if (mStreamFlags[i] == 1)
            setUpBitmapStream(kSlots[i].formatID);
    return filesWritten;
}

bool zkDeviceQuartz_OLD::writesFilesBeforeBitmaps() const
{
    // Only files that read the PDF document, made already, so writing them sets nothing of
    // the device's; the bitmaps' encodings ending meanwhile on the kept threads are worth it.
    if (mTargets.empty() || mPDFDataPending || !mPDFData)
        return false;
    // All targets must pass this test, and not just some: when this method answers true,
    // writeToStreams and reportFileErrors treat each target as a file and cast it without looking
    // at its kind.
    for (const zkWriteExternal* target : mTargets)
        if (target->getTargetID() != zkExternal::kFile ||
            static_cast<const zkWriteFile_MAC*>(target)->getFormatID() != zkImage_OLD::kPDF)
            return false;
    // With no encoding running ahead there is nothing to gain, and the files are left to
    // writeToTargets.
    for (auto const& ahead : mStreamsAhead)
        if (ahead)
            return true;
    return false;
}

void zkDeviceQuartz_OLD::setUpPDFStream()
{
    // Only the host's map and a clipboard target read this stream; without them writing
    // the document would be work for nobody.
    if (mStreamFlags[kSlotPDF] != 1 && !hasClipboardTarget())
        return;
    // The bytes must be complete before they are shared, since the stream holds the device's own
    // vector and no copy. leaveStreamsTheirBytes relies on this sharing.
    if (!writePendingPDFData())
        return;
    try {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        if (mPDFData)
            stream->shareData(mPDFData);
        stream->setWidth(getWidth());
        stream->setHeight(getHeight());
        stream->setFormatID(zkImage_OLD::kPDF);
        // The stream is released into the slot last, so an exception before this line destroys it
        // and leaves the slot as it was.
        mStreams[kSlotPDF] = stream.release();
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"setUpPDFStream", 1));
    }
}

void zkDeviceQuartz_OLD::setUpBitmapStream(short format)
{
    int const slot = slotOfFormat(format);
    std::size_t width = 0, height = 0;
    getBitmapSize(width, height);
    std::unique_ptr<std::vector<uint8_t>> data = convertPDFToImageData(format);
    // The test covers both an unknown format (-1) and the PDF slot. When the data is missing, the
    // conversion has already set the error.
    if (!data || slot <= kSlotPDF)
        return;
    try {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        stream->storeData(std::move(*data));
        stream->setWidth(float(width));
        stream->setHeight(float(height));
        stream->setFormatID(format);
        // A stream already in the slot is deleted once the new one is complete, so a failure above
        // keeps the old one.
        delete mStreams[slot];
        mStreams[slot] = stream.release();
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"setUpBitmapStream", 1));
    }
}

std::unique_ptr<std::vector<uint8_t>> zkDeviceQuartz_OLD::convertPDFToImageData(short format)
{
    const zkplatform::RgbaImage* page = renderedPage();
    if (page == nullptr)
        return nullptr;
    if (format == zkImage_OLD::kRaw) {
        try {
            // The pixels are copied because the rendered page still serves the other formats.
            auto raw = std::make_unique<std::vector<uint8_t>>(page->pixels);
            if (page->order == zkplatform::PixelOrder::bgra)
                for (std::size_t i = 0; i + 3 < raw->size(); i += 4)
                    std::swap((*raw)[i], (*raw)[i + 2]);
            return raw;
        } catch (const std::exception&) {
            setError(zkError::kOutOfMemory, location(L"convertPDFToImageData", 6));
            return nullptr;
        }
    }
    return convertCGImage(*page, format);
}

const zkplatform::RgbaImage* zkDeviceQuartz_OLD::renderedPage()
{
    // The number that renderPage returns becomes the step in the error's place. On failure the
    // result is null, because renderPage gave up the earlier page before it began.
    int const failedStep = renderPage();
    if (failedStep != 0)
        setError(zkError::kOutOfMemory, location(L"convertPDFToImageData", failedStep));
    return mRendered.get();
}

// Makes sure that mRendered holds the page at the bitmap size and returns 0, or else the number of
// the step that failed. It sets no error itself, so encodeBitmapsAhead can pass over a failure and
// writeFile can fall back on its target. A page of the right size is used again as it is.
int zkDeviceQuartz_OLD::renderPage(bool libraryOrder)
{
    std::size_t width = 0, height = 0;
    getBitmapSize(width, height);
    if (mRendered && std::size_t(mRendered->width) == width && std::size_t(mRendered->height) == height)
        return 0;
    releaseRenderedPage();
    std::unique_ptr<zkplatform::RgbaImage> image;
    try {
        image = std::make_unique<zkplatform::RgbaImage>();
        // A drawing on the page's pixels lends them: they are the page, not copied.
        bool lentInLibraryOrder = false;
        // Lending succeeds when the recording can give its own pixels at this size. A null last
        // argument asks for the plain order; with the flag's address the recording may answer in
        // the library's order, which is then noted in image->order for the raw conversion.
        if (mRecording &&
            mRecording->lendPixels(image->pixels, width, height, libraryOrder ? &lentInLibraryOrder : nullptr)) {
            image->width = int(width);
            image->height = int(height);
            image->order = lentInLibraryOrder ? zkplatform::PixelOrder::bgra : zkplatform::PixelOrder::rgba;
            mRendered = std::move(image);
            mRenderedIsLent = true;
            return 0;
        }
        // Without lent pixels the page gets a buffer of its own, which the rendering below fills.
        zkPictureDrawing::takePagePixels(*image, width, height);
    } catch (const std::exception&) {
        return 1;
    }
    if (!mRecording)
        return 4;
    // Over transparency only: the formats without alpha lay the page over white as they encode
    // it, which gives the pixels of a page rendered over white, so one rendering serves every
    // bitmap of the drawing.
    if (mRecording->render(image->pixels.data(), width, height, width * 4, false) != zkplatform::kDrawOK) {
        // The buffer goes back to the store, since no mRendered takes charge of it on this path.
        zkPictureDrawing::keepPagePixels(*image);
        return 2;
    }
    mRendered = std::move(image);
    return 0;
}

std::unique_ptr<std::vector<uint8_t>> zkDeviceQuartz_OLD::convertCGImage(const zkplatform::RgbaImage& image,
                                                                        short format)
{
    try {
        auto out = std::make_unique<std::vector<uint8_t>>();
        int const slot = slotOfFormat(format);
        std::unique_ptr<zkplatform::ImageEncoding> ahead;
        // An encoding begun ahead belongs to the pixels of mRendered, so it is used for that image
        // alone. Moving it out means it is taken once; a further request for the same format
        // encodes afresh.
        if (slot >= 0 && &image == mRendered.get())
            ahead = std::move(mStreamsAhead[std::size_t(slot)]);
        int const status = ahead ? ahead->take(*out)
                                 : zkplatform::encodeImage(image, exporterOf(format), *out, streamOptions(format));
        if (status == zkplatform::kImageOk)
            return out;
        // A missing exporter, exhausted memory and all other failures get different steps, and the
        // encoder's status is passed on except for memory.
        if (status == zkplatform::kImageNoExporter)
            setError(zkError::kQuickTimeError, short(status), location(L"convertCGImage", 3));
        else if (status == zkplatform::kImageMemoryFull)
            setError(zkError::kOutOfMemory, location(L"convertCGImage", 1));
        else
            setError(zkError::kQuickTimeError, short(status), location(L"convertCGImage", 7));
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"convertCGImage", 1));
    }
    return nullptr;
}

void zkDeviceQuartz_OLD::writeToTargets()
{
    // Targets are served in the order in which they were added. Clipboard targets depend on
    // writeToStreams having filled mStreams before.
    for (std::size_t i = 0; i < mTargets.size(); ++i) {
        short const id = mTargets[i]->getTargetID();
        if (id == zkExternal::kClipboard)
            writeToClipboard(long(i));
        else if (id == zkExternal::kFile)
            writeToFile(long(i));
    }
}

void zkDeviceQuartz_OLD::writeToFile(long index)
{
    writeFile(index);
    reportFileError(index);
}

void zkDeviceQuartz_OLD::reportFileErrors()
{
    for (std::size_t i = 0; i < mTargets.size(); ++i)
        reportFileError(long(i));
}

void zkDeviceQuartz_OLD::reportFileError(long index)
{
    // The cast requires that the index names a file target; the callers see to that.
    auto const* target = static_cast<const zkWriteFile_MAC*>(mTargets[std::size_t(index)]);
    if (target->isError() && target->getError())
        setError(target->getError());
}

void zkDeviceQuartz_OLD::writeFile(long index)
{
    auto* target = static_cast<zkWriteFile_MAC*>(mTargets[std::size_t(index)]);
    // The file name is prepared first, and a target that fails there writes nothing. Errors stay
    // in the target until reportFileError copies them to the device, which allows files to be
    // written before the bitmaps are finished.
    target->prepareFileName();
    if (!target->isError()) {
        if (target->getFormatID() == zkImage_OLD::kPDF) {
            if (!writePendingPDFData())
                return;
            target->writePDF(mPDFData.get());
        } else {
            // The page the streams rendered, or renders now for the files after it; where it
            // cannot be had here the target renders it itself and reports its own failure.
            if (renderPage() == 0) {
                std::size_t const i = std::size_t(index);
                // mFilesAhead is empty when no encoding was begun ahead, hence the bound; a null
                // entry means that nothing was begun for this file.
                target->writeRenderedPage(*mRendered, i < mFilesAhead.size() ? mFilesAhead[i].get() : nullptr);
            } else {
                std::size_t width = 0, height = 0;
                getBitmapSize(width, height);
                // The address of mPDFData is the key under which the recording was registered, so
                // the target can render from the recording although the bytes may not be written
                // yet.
                target->writeBitmap(mPDFData.get(), zkplatform::DrawRect{0.0, 0.0, double(width), double(height)});
            }
        }
    }
}

void zkDeviceQuartz_OLD::writeToClipboard(long index)
{
    auto* target = static_cast<zkWriteClipboard_MAC*>(mTargets[std::size_t(index)]);
    target->open();
    // Slots without a stream are passed as null pointers. The error is tested after each step, so
    // a clipboard that could not be opened is neither written nor closed.
    if (!target->isError())
        target->writeStreams(mStreams[kSlotPDF], mStreams[kSlotTIF], mStreams[kSlotPCT], mStreams[kSlotJPG],
                             mStreams[kSlotPNG], mStreams[kSlotGIF], mStreams[kSlotBMP], mStreams[kSlotRaw]);
    if (!target->isError())
        target->close();
    if (target->isError() && target->getError())
        setError(target->getError());
}

// PDF documents read back

long zkDeviceQuartz_OLD::getPDFMajorVersion(zkplatform::PdfDocument const* document)
{
    // A null document reports version 0, as does the minor version below.
    return document ? document->majorVersion() : 0;
}

long zkDeviceQuartz_OLD::getPDFMinorVersion(zkplatform::PdfDocument const* document)
{
    return document ? document->minorVersion() : 0;
}


// ---------------------------------------------------------------------------------------
// Drawing: clip, paths, strokes, fills, gradients, patterns, text and symbols. Every
// operation builds its figure in mPath inside a saved graphics state and leaves the
// context as it found it.

namespace {

using zkplatform::DrawCanvas;
using zkplatform::DrawColorSpace;
using zkplatform::DrawPattern;
using zkplatform::DrawRect;
using zkplatform::DrawTransform;
using zkplatform::FillRule;

constexpr double kLineOutdent = 0.707;     // line and line array: gradient box grown by lw times this
constexpr double kPolygonOutdent = 4.0;    // polygon and path: room for miter joins
constexpr long kNumOfBWPatternCells = 8;   // side of the predefined black-and-white cells

// The space is made at the first call and then shared by the gradients and patterns of all
// devices.
DrawColorSpace const& rgbSpace()
{
    static DrawColorSpace const space = *DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    return space;
}

// The four bounds are the left, top, right and bottom edges: 10, 20, 110, 70 becomes a rectangle
// at 10, 20 that is 100 wide and 50 high. Null bounds give a default rectangle, which is why
// callers test bounds before they grow the result.
zkGRAPH::zkRect2D toRect(const float* bounds)
{
    if (!bounds)
        return zkGRAPH::zkRect2D();
    return zkGRAPH::zkRect2D(bounds[0], bounds[1], bounds[2] - bounds[0], bounds[3] - bounds[1]);
}

// Lists of unequal length are read up to the end of the shorter one, so no index runs past either.
std::size_t pointCount(const std::vector<float>& xs, const std::vector<float>& ys)
{
    return std::min(xs.size(), ys.size());
}

FillRule toFillRule(long winding)
{
    return winding == zkGObject2D::kWindingEvenOdd ? FillRule::EvenOdd : FillRule::NonZero;
}

// The mode decides just whether a clip is set; the accepted modes then all lead to the same clip
// against the base region.
bool isAcceptedClipMode(short mode)
{
    return mode == zkClip2D::kRegionIntersection || mode == zkClip2D::kRegionDifference ||
           mode == zkClip2D::kRegionUnion;
}

// Returns null for no paint and for paints of another kind, so callers use the result as both test
// and cast.
zkBasicPaint* asBasicPaint(zkPaint_OLD* paint)
{
    return paint && paint->getID() == zkPaint_OLD::kBasic ? static_cast<zkBasicPaint*>(paint)
                                                           : nullptr;
}

bool isGradientPaint(const zkPaint_OLD* paint)
{
    return paint && (paint->getID() == zkPaint_OLD::kLinearGradient ||
                     paint->getID() == zkPaint_OLD::kRadialGradient);
}

// Per stop red, green, blue and alpha, unpremultiplied, and the stop offsets.
void gradientStops(const zkGradientPaint* gradient, std::vector<float>& components,
                   std::vector<float>& locations)
{
    // Appends four components and one location a stop: two stops give 8 components and 2
    // locations.
    long const n = gradient->getNumOfColors();
    for (long i = 0; i < n; ++i) {
        const zkColor_OLD* color = gradient->getNthColor(i);
        components.insert(components.end(), {color->getRedFactor(), color->getGreenFactor(),
                                             color->getBlueFactor(), color->getAlphaFactor()});
        locations.push_back(gradient->getNthOffset(i));
    }
}

// A cap that is neither flat nor round is drawn square; in the same way toLineJoin falls back to a
// bevel.
zkplatform::LineCap toLineCap(short cap)
{
    if (cap == zkStroke_OLD::kCapFlat)
        return zkplatform::LineCap::Butt;
    if (cap == zkStroke_OLD::kCapRound)
        return zkplatform::LineCap::Round;
    return zkplatform::LineCap::Square;
}

zkplatform::LineJoin toLineJoin(short join)
{
    if (join == zkStroke_OLD::kJoinMiter)
        return zkplatform::LineJoin::Miter;
    if (join == zkStroke_OLD::kJoinRound)
        return zkplatform::LineJoin::Round;
    return zkplatform::LineJoin::Bevel;
}

} // namespace

// --- Paths and graphics state -----------------------------------------------------------

void zkDeviceQuartz_OLD::setUpPath(const std::vector<short>& verbs, const std::vector<float>& xs,
                                   const std::vector<float>& ys, float dx, float dy)
{
    if (!mPath)
        return;
    // j is the next unused point, and each verb advances it by the points it takes: 1 for a move
    // or line, 2 for a quadratic, 3 for a cubic, none for a close. A move followed by a cubic and
    // a close thus goes from 0 to 1 to 4. When the points run out the walk stops, and the part
    // built so far stays in mPath.
    std::size_t const n = pointCount(xs, ys);
    std::size_t j = 0;
    auto has = [&](std::size_t count) { return j + count <= n; };
    auto px = [&](std::size_t k) { return double(xs[k] + dx); };
    auto py = [&](std::size_t k) { return double(ys[k] + dy); };
    for (short const verb : verbs) {
        switch (verb) {
        case zkPath2D_OLD::kVerbClose:
            mPath->close();
            break;
        case zkPath2D_OLD::kVerbMoveTo:
        case zkPath2D_OLD::kVerbLineTo:
            if (!has(1))
                return;  // the verbs ask for more points than the lists hold
            if (verb == zkPath2D_OLD::kVerbMoveTo)
                mPath->moveTo(px(j), py(j));
            else
                mPath->lineTo(px(j), py(j));
            j += 1;
            break;
        case zkPath2D_OLD::kVerbQuadraticTo:
            if (!has(2))
                return;
            mPath->quadTo(px(j), py(j), px(j + 1), py(j + 1));
            j += 2;
            break;
        case zkPath2D_OLD::kVerbCubicTo:
            if (!has(3))
                return;
            mPath->cubicTo(px(j), py(j), px(j + 1), py(j + 1), px(j + 2), py(j + 2));
            j += 3;
            break;
        // Unknown verbs are passed over and take no points.
        default:
            break;
        }
    }
}

void zkDeviceQuartz_OLD::createPath()
{
    // Every figure builds a path: the last one's storage is used again.
    if (mSparePath) {
        // The storage changes hands, so mSparePath is null while a figure is being built; a figure
        // begun meanwhile allocates a path of its own.
        mPath = std::move(mSparePath);
        mPath->clear();
    } else {
        mPath = std::make_unique<zkplatform::DrawPath>();
    }
}

void zkDeviceQuartz_OLD::deletePath()
{
    // After this mPath is null, which setUpPath and paintPath test for. A call without a path does
    // nothing, so a path that a nested drawing has already taken away causes no trouble here.
    if (mPath)
        mSparePath = std::move(mPath);
}

void zkDeviceQuartz_OLD::createClippingPath()
{
    mClippingPath = std::make_unique<zkplatform::DrawPath>();
}

void zkDeviceQuartz_OLD::deleteClippingPath()
{
    mClippingPath.reset();
}

void zkDeviceQuartz_OLD::saveGraphicsState()
{
    if (mContext)
        mContext->saveState();
}

void zkDeviceQuartz_OLD::restoreGraphicsState()
{
    if (mContext)
        mContext->restoreState();
}

zkplatform::DrawRect zkDeviceQuartz_OLD::convertRect(const zkGRAPH::zkRect2D& rect) const
{
    return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

// --- Clipping ---------------------------------------------------------------------------

void zkDeviceQuartz_OLD::resetClipRegion()
{
    if (!mContext)
        return;
    // Unwinds all saved clip states, then saves the base state and clips it to the page. From here
    // a count of 1 means the page's clip alone, and 2 means one more clip on top of it.
    for (; mClipStateCount > 0; --mClipStateCount)
        mContext->restoreState();
    mContext->saveState();
    mClipStateCount = 1;
    createClippingPath();
    mClippingPath->addRect({0.0, 0.0, getWidth(), getHeight()});
    mContext->beginPath();
    mContext->addPath(*mClippingPath);
    mContext->clipToPath(FillRule::NonZero);
    deleteClippingPath();
}

void zkDeviceQuartz_OLD::beginClipState()
{
    // A new clip replaces the last one instead of narrowing it: the state of the last clip is
    // restored away, which brings back the page's clip, and a fresh state is saved for the new
    // one. The count goes from 2 to 1 and back to 2, so clips do not pile up. resetClipRegion must
    // have laid the base state before.
    if (mClipStateCount > 1) {
        mContext->restoreState();
        --mClipStateCount;
    }
    mContext->saveState();
    ++mClipStateCount;
}

void zkDeviceQuartz_OLD::setClipRect(const float* rect)
{
    setClipRect(rect, zkClip2D::kRegionIntersection);
}

void zkDeviceQuartz_OLD::setClipRect(const float* rect, short mode)
{
    // The array holds edges, so width and height are differences: 10, 20, 110, 70 gives a clip 100
    // wide and 50 high.
    if (rect)
        setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], mode);
}

void zkDeviceQuartz_OLD::setClipRect(float x, float y, float w, float h, short mode)
{
    // A rectangle that is out of range or thinner than the epsilon, or a mode that is not
    // accepted, leaves the present clip as it is; the tests stand before beginClipState, which
    // would drop it.
    if (!mContext || zkRect::isOutOfRange(x, y, w, h) || w < zkMath::kEpsilon ||
        h < zkMath::kEpsilon || !isAcceptedClipMode(mode))
        return;
    beginClipState();
    mContext->clipToRect({x, y, w, h});
}

void zkDeviceQuartz_OLD::setClipRegion(const std::vector<short>& verbs,
                                       const std::vector<float>& xs,
                                       const std::vector<float>& ys, short winding, short mode)
{
    if (!mContext)
        return;
    createPath();
    // The region's points are taken without an offset, and the winding decides which parts of a
    // self-crossing outline lie inside.
    setUpPath(verbs, xs, ys, 0.0f, 0.0f);
    if (isAcceptedClipMode(mode)) {
        beginClipState();
        mContext->beginPath();
        mContext->addPath(*mPath);
        mContext->clipToPath(toFillRule(winding));
    }
    deletePath();
}

// --- Strokes ----------------------------------------------------------------------------

void zkDeviceQuartz_OLD::setUpStroke(zkStroke_OLD* stroke)
{
    // A stroke of another kind, or none, is drawn with the default width, cap, join and miter
    // limit and without dashes.
    if (stroke && stroke->getID() == zkStroke_OLD::kBasic)
        setUpBasicStroke(static_cast<zkBasicStroke*>(stroke));
    else
        resetStroke();
}

void zkDeviceQuartz_OLD::setUpBasicStroke(zkBasicStroke* stroke)
{
    if (!mContext || !stroke)
        return;
    mContext->setLineWidth(stroke->getLineWidth());
    mContext->setLineCap(toLineCap(stroke->getLineCap()));
    mContext->setLineJoin(toLineJoin(stroke->getLineJoin()));
    // The miter limit has meaning for miter joins alone, so other joins leave it as it stands.
    if (stroke->getLineJoin() == zkStroke_OLD::kJoinMiter)
        mContext->setMiterLimit(stroke->getMiterLimit());
    // The canvas's dash is not cleared for a solid stroke. Callers save the graphics state before
    // the set-up and restore it after the drawing, which keeps the dash of one stroke from
    // reaching the next.
    if (!stroke->hasDashStyle())
        return;
    short const n = stroke->getNumOfDashSegments();
    std::vector<float> pattern(n > 0 ? std::size_t(n) : 0);
    if (n > 0)
        stroke->getDashPattern(pattern.data());
    std::vector<double> const lengths(pattern.begin(), pattern.end());
    // Dashes get flat ends whatever cap the stroke names. A square cap would lengthen each dash by
    // half the line width at both ends: with width 4, dashes of 4 and gaps of 4 would close up
    // into a solid line.
    mContext->setLineCap(zkplatform::LineCap::Butt);
    mContext->setLineDash(stroke->getDashOffset(), lengths);
}

void zkDeviceQuartz_OLD::resetStroke()
{
    if (!mContext)
        return;
    mContext->setLineWidth(zkStroke_OLD::kDefaultLineWidth);
    mContext->setLineCap(toLineCap(zkStroke_OLD::kDefaultLineCap));
    mContext->setLineJoin(toLineJoin(zkStroke_OLD::kDefaultLineJoin));
    mContext->setMiterLimit(zkStroke_OLD::kDefaultMiterLimit);
    // An empty list of lengths makes the line solid again.
    mContext->setLineDash(0.0, {});
}

void zkDeviceQuartz_OLD::resetFill()
{
    if (mContext)
        mContext->setFillRGBA(0.0f, 0.0f, 0.0f, 1.0f);
}

zkplatform::DrawTransform
zkDeviceQuartz_OLD::gradientPatternMatrix(const zkGRAPH::zkRect2D& rect) const
{
    return zkGRAPH::zkQuartzPattern::getGradientPatternMatrix(rect, getHeight());
}

void zkDeviceQuartz_OLD::drawPath(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds)
{
    // The winding has no influence on a stroke; it is passed because paintPath serves strokes and
    // fills alike.
    paintPath(paint, bounds, false, zkGObject2D::kWindingNonZero);
}

// Paints the figure in mPath by the kind of its paint. Plain colours go to the canvas at once;
// pattern, gradient and stroked texture paints are turned into a DrawPattern through which the
// figure is painted; a texture fill clips to the figure and draws the picture. It changes colours,
// patterns and the clip of the canvas without undoing them, so callers must have saved the
// graphics state.
void zkDeviceQuartz_OLD::paintPath(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds,
                                   bool isFill, long winding)
{
    FillRule const rule = toFillRule(winding);
    DrawCanvas* const c = mContext.get();
    if (!c || !mPath || !paint)
        return;
    auto setColor = [c, isFill](float r, float g, float b, float a) {
        if (isFill)
            c->setFillRGBA(r, g, b, a);
        else
            c->setStrokeRGBA(r, g, b, a);
    };
    auto paintFigure = [c, isFill, rule] {
        if (isFill)
            c->fillPath(rule);
        else
            c->strokePath();
    };
    // A basic paint that carries a pattern falls through to the switch below.
    if (paint->getID() == zkPaint_OLD::kBasic) {
        auto* basic = static_cast<zkBasicPaint*>(paint);
        if (!basic->hasBWPattern() && !basic->hasColorPattern()) {
            // A plain colour: the canvas is given the figure itself, which it need not build
            // for the page's log and bands.
            setColor(basic->getRedFactor(), basic->getGreenFactor(), basic->getBlueFactor(),
                     basic->getAlphaFactor());
            if (isFill)
                c->fillPath(*mPath, rule);
            else
                c->strokePath(*mPath);
            return;
        }
    }
    c->beginPath();
    c->addPath(*mPath);
    std::unique_ptr<DrawPattern> pattern;
    std::vector<float> components;  // the pattern's; a plain colour needs none
    switch (paint->getID()) {
    case zkPaint_OLD::kBasic: {
        auto* basic = static_cast<zkBasicPaint*>(paint);
        float const alpha = basic->getAlphaFactor();
        if (basic->hasBWPattern()) {
            setColor(1.0f, 1.0f, 1.0f, alpha);  // the cells' unpainted pixels show white
            paintFigure();
            // Painting uses up the canvas's current path, so the figure is laid again for the
            // pattern that goes over the white.
            c->beginPath();
            c->addPath(*mPath);
            pattern = setUpBWPattern(basic->getPatternIndex(), isFill, DrawTransform::identity());
            components = {basic->getRedFactor(), basic->getGreenFactor(), basic->getBlueFactor(), alpha};
        } else {
            // Colour patterns are numbered after the black-and-white ones: an index of
            // kNumOfBWPatterns + 3 asks for colour pattern 3. These cells bring their own colours,
            // so their one component is the alpha, where a black-and-white pattern takes red,
            // green, blue and alpha.
            pattern = setUpColorPattern(basic->getPatternIndex() - zkBasicPaint::kNumOfBWPatterns,
                                        isFill, DrawTransform::identity());
            components = {alpha};
        }
        break;
    }
    case zkPaint_OLD::kLinearGradient:
    case zkPaint_OLD::kRadialGradient:
        pattern = setUpGradientPattern(paint, bounds.getWidth(), bounds.getHeight(), isFill,
                                       gradientPatternMatrix(bounds));
        break;
    case zkPaint_OLD::kTexture: {
        auto* texture = static_cast<zkTexturePaint_OLD*>(paint);
        zkImage_OLD* image = texture->getImage();
        if (image && isFill) {
            // The picture itself, laid over the box and clipped to the figure.
            c->clipToPath(rule);
            setUpTextureMapping(texture, bounds);
            drawImage(image);
            return;
        }
        // Stroked textures are laid as a repeated cell, as the picture cannot be clipped to a
        // stroke by the branch above.
        if (image)
            pattern = setUpTexturePattern(image, bounds);
        break;
    }
    default:
        // Strokes keep the colour that is set; fills of an unknown kind paint nothing.
        if (isFill)
            c->beginPath();
        else
            c->strokePath();
        return;
    }
    if (!pattern || isError()) {
        // Without a pattern nothing is painted. The current path is emptied so that the figure
        // does not join the next one.
        c->beginPath();
        return;
    }
    // Gradients and textures bring their own colours and alpha, so they are painted with the
    // single component 1, fully opaque.
    if (components.empty())
        components.assign(1, 1.0f);
    if (isFill)
        c->setFillPattern(*pattern, components);
    else
        c->setStrokePattern(*pattern, components);
    paintFigure();
}

void zkDeviceQuartz_OLD::drawLine2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, float x1, float y1,
                                    float x2, float y2, const float* bounds)
{
    // Besides missing or invisible parts, a line whose ends coincide is skipped, so no dot appears
    // where its caps would be.
    if (!mContext || !stroke || !paint || !stroke->isVisible() || paint->isTransparent() ||
        zkPoint::isEqual(x1, y1, x2, y2))
        return;
    saveGraphicsState();
    createPath();
    mPath->moveTo(x1, y1);
    mPath->lineTo(x2, y2);
    setUpStroke(stroke);
    double const lw = stroke->getLineWidth();
    zkGRAPH::zkRect2D rect = toRect(bounds);
    // A negative indent grows the box: a line width of 2 gives 2 * 0.707 = 1.414, which makes room
    // for the stroke around the line.
    if (bounds)
        rect.indent(-kLineOutdent * lw);
    // The corners of the stroked line fit a linear gradient; without a box there is nothing
    // to fit against (its diagonal would be 0). Other paints take nothing from them.
    // The gradient is fitted on a copy: a paint that many shapes share keeps its stops.
    double const diagonal = rect.getDiagonal();
    std::unique_ptr<zkPaint_OLD> fitted;
    if (diagonal > 0.0 && paint->getID() == zkPaint_OLD::kLinearGradient) {
        // The offset stands at right angles to the line. For a line from 0, 0 to 30, 40 with width
        // 2 and a box diagonal of 54, k is 1 / 54, so dx is 40 / 54 = 0.74 and dy is -30 / 54 =
        // -0.56. Adding it to both ends and taking it from both gives the four corners.
        double const k = lw * 0.5 / diagonal;
        double const dx = (y2 - y1) * k;
        double const dy = (x1 - x2) * k;
        std::vector<double> const xs = {x1 + dx, x2 + dx, x2 - dx, x1 - dx};
        std::vector<double> const ys = {y1 + dy, y2 + dy, y2 - dy, y1 - dy};
        paint = fitGradientCopy(paint, xs, ys, rect, fitted);
    }
    drawPath(paint, rect);
    deletePath();
    restoreGraphicsState();
}

void zkDeviceQuartz_OLD::drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1,
                                    float y1, float x2, float y2, const float* bounds)
{
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow())
        return;
    float const dx = shadow->getXOffset();
    float const dy = shadow->getYOffset();
    // A shadow is the same line moved by the offset and painted with the shadow's paint.
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

// The common end of line arrays, polygons and paths. The caller has saved the state and built
// mPath; this sets the stroke, paints, and then takes back both, so a caller must not restore
// again.
void zkDeviceQuartz_OLD::finishStroke(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                      const std::vector<float>& xs,
                                      const std::vector<float>& ys, const float* bounds,
                                      double outdent)
{
    setUpStroke(stroke);
    zkGRAPH::zkRect2D rect = toRect(bounds);
    if (bounds)
        rect.indent(-outdent * stroke->getLineWidth());
    // The fitted copy is owned here and must live until drawPath has used it.
    std::unique_ptr<zkPaint_OLD> fitted;
    drawPath(fitGradientCopy(paint, xs, ys, rect, fitted), rect);
    deletePath();
    restoreGraphicsState();
}

void zkDeviceQuartz_OLD::strokeLineArray(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                         const std::vector<float>& xs,
                                         const std::vector<float>& ys, const float* bounds,
                                         float dx, float dy)
{
    // The points are taken in pairs, each pair a segment of its own: five points give two
    // segments, and the fifth is left out.
    std::size_t const n = pointCount(xs, ys);
    if (!mContext || !paint || n < 2)
        return;
    saveGraphicsState();
    createPath();
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        // A pair of equal points would show as a dot under round or square caps, so it is passed
        // over.
        if (zkPoint::isEqual(xs[i], ys[i], xs[i + 1], ys[i + 1]))
            continue;
        mPath->moveTo(xs[i] + dx, ys[i] + dy);
        mPath->lineTo(xs[i + 1] + dx, ys[i + 1] + dy);
    }
    // The corner points are passed without the shadow's offset; the offset is in mPath alone.
    finishStroke(stroke, paint, xs, ys, bounds, kLineOutdent);
}

void zkDeviceQuartz_OLD::drawLineArray2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                         const std::vector<float>& xs,
                                         const std::vector<float>& ys, const float* bounds)
{
    if (stroke && paint && stroke->isVisible() && !paint->isTransparent())
        strokeLineArray(stroke, paint, xs, ys, bounds, 0.0f, 0.0f);
}

void zkDeviceQuartz_OLD::drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                         const std::vector<float>& xs,
                                         const std::vector<float>& ys, const float* bounds)
{
    if (stroke && shadow && stroke->isVisible() && shadow->hasShadow())
        strokeLineArray(stroke, shadow->getPaint(), xs, ys, bounds, shadow->getXOffset(),
                        shadow->getYOffset());
}

void zkDeviceQuartz_OLD::strokePolygon(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                       const std::vector<float>& xs,
                                       const std::vector<float>& ys, const float* bounds,
                                       bool closed, float dx, float dy)
{
    // Fewer than two points make no side. The test stands before the state is saved, so the early
    // return leaves nothing to undo.
    std::size_t const n = pointCount(xs, ys);
    if (!mContext || !paint || n < 2)
        return;
    saveGraphicsState();
    createPath();
    mPath->moveTo(xs[0] + dx, ys[0] + dy);
    for (std::size_t i = 1; i < n; ++i)
        mPath->lineTo(xs[i] + dx, ys[i] + dy);
    // Closing adds the side from the last point to the first and joins the ends, where an open
    // polygon ends in caps.
    if (closed)
        mPath->close();
    finishStroke(stroke, paint, xs, ys, bounds, kPolygonOutdent);
}

void zkDeviceQuartz_OLD::drawPolygon2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                       const std::vector<float>& xs,
                                       const std::vector<float>& ys, const float* bounds,
                                       bool closed)
{
    if (stroke && paint && stroke->isVisible() && !paint->isTransparent())
        strokePolygon(stroke, paint, xs, ys, bounds, closed, 0.0f, 0.0f);
}

void zkDeviceQuartz_OLD::drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                       const std::vector<float>& xs,
                                       const std::vector<float>& ys, const float* bounds,
                                       bool closed)
{
    if (stroke && shadow && stroke->isVisible() && shadow->hasShadow())
        strokePolygon(stroke, shadow->getPaint(), xs, ys, bounds, closed,
                      shadow->getXOffset(), shadow->getYOffset());
}

void zkDeviceQuartz_OLD::strokePath(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                    const std::vector<short>& verbs,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds, float dx, float dy)
{
    if (!mContext || !paint)
        return;
    // setUpPath may stop early when points are missing; the part of the path built until then is
    // still stroked.
    saveGraphicsState();
    createPath();
    setUpPath(verbs, xs, ys, dx, dy);
    finishStroke(stroke, paint, xs, ys, bounds, kPolygonOutdent);
}

void zkDeviceQuartz_OLD::drawPath2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                    const std::vector<short>& verbs,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds)
{
    if (stroke && paint && stroke->isVisible() && !paint->isTransparent())
        strokePath(stroke, paint, verbs, xs, ys, bounds, 0.0f, 0.0f);
}

void zkDeviceQuartz_OLD::drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                    const std::vector<short>& verbs,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds)
{
    if (stroke && shadow && stroke->isVisible() && shadow->hasShadow())
        strokePath(stroke, shadow->getPaint(), verbs, xs, ys, bounds, shadow->getXOffset(),
                   shadow->getYOffset());
}

void zkDeviceQuartz_OLD::drawSelectionKnobs(zkSelectionKnobs* knobs)
{
    if (!knobs || !mContext)
        return;
    // The number is held to the maximum before the knobs are read by index.
    short const n = std::min<short>(knobs->getNumOfKnobs(), zkSelectionKnobs::kMaxNumOfKnobs);
    saveGraphicsState();
    resetStroke();
    mContext->setLineWidth(1.0);
    mContext->setLineCap(zkplatform::LineCap::Square);
    // Knobs are drawn without antialiasing for sharp edges; the restore at the end brings the
    // former setting back.
    mContext->setShouldAntialias(false);
    // With four knobs or more, the first four are joined into a grey frame, drawn first so that
    // the knobs lie over it.
    if (n > 3) {
        mContext->beginPath();
        mContext->moveTo(knobs->getNthXKnob(0), knobs->getNthYKnob(0));
        for (short i = 1; i < 4; ++i)
            mContext->lineTo(knobs->getNthXKnob(i), knobs->getNthYKnob(i));
        mContext->closePath();
        mContext->setStrokeRGBA(0.5f, 0.5f, 0.5f, 1.0f);
        mContext->strokePath();
    }
    mContext->beginPath();
    // Each knob is a square of 6 units centred on its point: a knob at 50, 20 covers 47 to 53
    // across and 17 to 23 down.
    for (short i = 0; i < n; ++i)
        mContext->addRect({knobs->getNthXKnob(i) - 3.0, knobs->getNthYKnob(i) - 3.0, 6.0, 6.0});
    mContext->setFillRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    mContext->fillPath(FillRule::NonZero);
    restoreGraphicsState();
}

// --- Fills ------------------------------------------------------------------------------

void zkDeviceQuartz_OLD::fillPath(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds,
                                  long winding)
{
    paintPath(paint, bounds, true, winding);
}

// The counterpart of finishStroke for fills: it expects a saved state and a finished mPath, and
// takes both back after painting.
void zkDeviceQuartz_OLD::finishFill(zkPaint_OLD* paint, const std::vector<float>& xs,
                                    const std::vector<float>& ys, const zkGRAPH::zkRect2D& rect,
                                    short winding)
{
    std::unique_ptr<zkPaint_OLD> fitted;
    fillPath(fitGradientCopy(paint, xs, ys, rect, fitted), rect, winding);
    deletePath();
    restoreGraphicsState();
}

void zkDeviceQuartz_OLD::fillPolygon(zkPaint_OLD* paint, const std::vector<float>& xs,
                                     const std::vector<float>& ys,
                                     const zkGRAPH::zkRect2D& rect, short winding, float dx,
                                     float dy)
{
    std::size_t const n = pointCount(xs, ys);
    if (!mContext || !paint || n < 2)
        return;
    saveGraphicsState();
    createPath();
    // No closing side is needed, since a fill treats an open figure as closed.
    mPath->moveTo(xs[0] + dx, ys[0] + dy);
    for (std::size_t i = 1; i < n; ++i)
        mPath->lineTo(xs[i] + dx, ys[i] + dy);
    finishFill(paint, xs, ys, rect, winding);
}

void zkDeviceQuartz_OLD::fillPolygon2D(zkPaint_OLD* paint, const std::vector<float>& xs,
                                       const std::vector<float>& ys, const float* bounds,
                                       short winding)
{
    if (paint && !paint->isTransparent())
        fillPolygon(paint, xs, ys, toRect(bounds), winding, 0.0f, 0.0f);
}

void zkDeviceQuartz_OLD::fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                                       const std::vector<float>& ys, const float* bounds,
                                       short winding)
{
    if (shadow && shadow->hasShadow())
        fillPolygon(shadow->getPaint(), xs, ys, toRect(bounds), winding, shadow->getXOffset(),
                    shadow->getYOffset());
}

void zkDeviceQuartz_OLD::fillPathShifted(zkPaint_OLD* paint, const std::vector<short>& verbs,
                                         const std::vector<float>& xs,
                                         const std::vector<float>& ys,
                                         const zkGRAPH::zkRect2D& rect, short winding, float dx,
                                         float dy)
{
    // Without a canvas or paint the method returns before the state is saved, so save and restore
    // stay paired.
    if (!mContext || !paint)
        return;
    saveGraphicsState();
    createPath();
    setUpPath(verbs, xs, ys, dx, dy);
    finishFill(paint, xs, ys, rect, winding);
}

void zkDeviceQuartz_OLD::fillPath2D(zkPaint_OLD* paint, const std::vector<short>& verbs,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds, short winding)
{
    if (!paint || paint->isTransparent())
        return;
    zkGRAPH::zkRect2D rect = toRect(bounds);
    // The box that gradients and textures are laid out in grows by one unit each way, from 100 by
    // 50 to 101 by 51; the figure itself keeps its size. The shadow's version passes the bounds as
    // they are.
    if (bounds)
        rect.setSize(rect.getWidth() + 1.0, rect.getHeight() + 1.0);
    fillPathShifted(paint, verbs, xs, ys, rect, winding, 0.0f, 0.0f);
}

void zkDeviceQuartz_OLD::fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds, short winding)
{
    if (shadow && shadow->hasShadow())
        fillPathShifted(shadow->getPaint(), verbs, xs, ys, toRect(bounds), winding,
                        shadow->getXOffset(), shadow->getYOffset());
}

// --- Gradients and patterns -------------------------------------------------------------

std::unique_ptr<zkplatform::DrawPattern>
zkDeviceQuartz_OLD::setUpGradientPattern(zkPaint_OLD* paint, double width, double height,
                                         bool /*isFill: the canvas sets fill and stroke patterns apart*/,
                                         const zkplatform::DrawTransform& matrix)
{
    // Paints the gradient into a bitmap of the box's size and makes that bitmap the cell of a
    // pattern. A null result comes with an error where something failed, and without one where
    // there is nothing to paint; paintPath paints nothing in both cases.
    if (!isGradientPaint(paint))
        return nullptr;
    auto* gradient = static_cast<zkGradientPaint*>(paint);
    if (gradient->getNumOfColors() == 0)
        return nullptr;  // no colour to give: nothing is painted
    // Sizes are rounded up, so a box 100.2 wide gets 101 pixels and no edge stays uncovered. An
    // empty or negative size becomes 0 and ends the work.
    std::size_t const w = width > 0.0 ? std::size_t(std::ceil(width)) : 0;
    std::size_t const h = height > 0.0 ? std::size_t(std::ceil(height)) : 0;
    if (w == 0 || h == 0)
        return nullptr;
    std::unique_ptr<zkplatform::BitmapCanvas> bitmap;
    try {
        bitmap = zkplatform::BitmapCanvas::create(nullptr, w, h, w * 4, &rgbSpace());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, location(L"setUpGradientPattern", 2));
        return nullptr;
    }
    if (!bitmap) {
        setError(zkError::kOutOfMemory, location(L"setUpGradientPattern", 3));
        return nullptr;
    }
    if (paint->getID() == zkPaint_OLD::kLinearGradient) {
        setUpLinearGradient(bitmap.get(), static_cast<zkLinearGradient*>(paint),
                            zkGRAPH::zkRect2D(0.0, 0.0, double(w), double(h)));
    } else {
        // Drawn in a square and stretched, so the circles take the box's proportions.
        if (width <= height)
            bitmap->scale(double(w) / double(h), 1.0);
        else
            bitmap->scale(1.0, double(h) / double(w));
        double const m = double(std::max(w, h));
        setUpRadialGradient(bitmap.get(), static_cast<zkRadialGradient*>(paint),
                            zkGRAPH::zkRect2D(0.0, 0.0, m, m));
    }
    std::shared_ptr<const zkplatform::DrawImage> image = zkplatform::DrawImage::createFromRGBA(
        bitmap->flush(), w, h, w * 4, &rgbSpace(), false);
    if (!image) {
        setError(zkError::kOutOfMemory, location(L"setUpGradientPattern", 5));
        return nullptr;
    }
    DrawRect const cell = {0.0, 0.0, double(w), double(h)};
    // The drawing function holds a share of the image, so the image lives as long as the pattern
    // does, beyond the bitmap it was made from.
    return DrawPattern::createColored(cell, matrix, width + 1.0, height + 1.0,
                                      [image, cell](DrawCanvas& canvas) {
                                          canvas.drawImage(*image, cell);
                                      });
}

void zkDeviceQuartz_OLD::setUpLinearGradient(zkplatform::DrawCanvas* context,
                                             zkLinearGradient* gradient,
                                             const zkGRAPH::zkRect2D& rect)
{
    if (!context || !gradient)
        return;
    zkGRAPH::zkPoint2D start, end;
    gradient->map(rect, start, end);
    // The end of the axis moves to the next whole number unless it is one already: 7.3 becomes 8,
    // while 7 stays 7. The start just loses its fraction.
    auto outward = [](double v) { return zkMath::isInteger(v) ? v : zkMath::integ(v) + 1.0; };
    zkplatform::DrawPoint const from = {zkMath::integ(start.getX()), zkMath::integ(start.getY())};
    zkplatform::DrawPoint const to = {outward(end.getX()), outward(end.getY())};
    std::vector<float> components, locations;
    gradientStops(gradient, components, locations);
    auto shading = zkplatform::DrawShading::createAxial(&rgbSpace(), from, to, components,
                                                        locations, {true, true});
    if (!shading) {
        setError(zkError::kOutOfMemory, location(L"setUpLinearGradient", 2));
        return;
    }
    context->drawShading(*shading);
}

void zkDeviceQuartz_OLD::setUpRadialGradient(zkplatform::DrawCanvas* context,
                                             zkRadialGradient* gradient,
                                             const zkGRAPH::zkRect2D& rect)
{
    if (!context || !gradient)
        return;
    double const l = rect.getLeft(), t = rect.getTop();
    double const w = rect.getWidth(), h = rect.getHeight();
    // Centre and focal point are given as fractions of the box: 0.5, 0.5 in a square of 200 at the
    // origin is the point 100, 100.
    zkplatform::DrawPoint const c = {gradient->getCenterPoint().getX() * w + l,
                                     gradient->getCenterPoint().getY() * h + t};
    zkplatform::DrawPoint f = {gradient->getFocalPoint().getX() * w + l,
                               gradient->getFocalPoint().getY() * h + t};
    // A radius that does not scale counts in half diagonals: radius 1 in a square of 200 gives 0.5
    // * 282.8 = 141.4, which reaches the corners.
    double r = gradient->getIsRadiusScalable() ? gradient->getScaledRadius(w, h)
                                               : gradient->getRadius() * 0.5 * rect.getDiagonal();
    double limit = r - 0.01;
    // A vanishing radius is raised to 0.01, and the limit becomes 0, so any focal point away from
    // the centre is pulled in.
    if (r < 0.01) {
        r = 0.01;
        limit = 0.0;
    }
    double const distance = std::hypot(f.x - c.x, f.y - c.y);
    if (distance > limit) {  // a focal point outside the circle is pulled just inside
        // With radius 50, centre 100, 100 and focal point 180, 100 the distance is 80, above the
        // limit of 49.99. The new x is 100 + 50 * 80 / 80.01 = 149.99, just within the circle. The
        // 0.01 in the divisor also keeps it away from zero.
        f = {c.x + r * (f.x - c.x) / (distance + 0.01), c.y + r * (f.y - c.y) / (distance + 0.01)};
    }
    std::vector<float> components, locations;
    gradientStops(gradient, components, locations);
    auto shading = zkplatform::DrawShading::createRadial(&rgbSpace(), c, 0.0, f, r, components,
                                                         locations, {true, true});
    if (!shading) {
        setError(zkError::kOutOfMemory, location(L"setUpRadialGradient", 2));
        return;
    }
    context->drawShading(*shading);
}

std::unique_ptr<zkplatform::DrawPattern>
zkDeviceQuartz_OLD::setUpBWPattern(long index, bool /*isFill*/,
                                   const zkplatform::DrawTransform& matrix)
{
    try {
        // Pattern numbers start at 1 here and at 0 in zkPatternBitmap_v3, hence the subtraction.
        zkGRAPH::zkPatternBitmap_v3 const bits(
            index - 1, zkGRAPH::zkColor(0.0, 0.0, 0.0, 1.0), zkGRAPH::zkColor(1.0, 1.0, 1.0, 1.0),
            zkGRAPH::zkAlignment2D::kCenterCenter, zkGRAPH::zkFill_v3(), zkGRAPH::zkTransform2D(),
            zkGRAPH::zkMetadata_v3());
        std::vector<std::uint8_t> bytes(bits.getNumOfBytes());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = bits.getByte(i);
        std::size_t const w = bits.getWidth(), h = bits.getHeight();
        // 0 samples take the pattern colour, 1 samples stay unpainted.
        std::shared_ptr<const zkplatform::DrawImageMask> mask = zkplatform::DrawImageMask::create(
            bytes.data(), w, h, int(bits.getBitsPerPixel()), bits.getBytesPerRow(), false);
        if (!mask)
            return nullptr;
        DrawRect const cell = {0.0, 0.0, double(w), double(h)};
        // The pattern carries no colour: its cell is a mask, and the colour comes from the
        // components that paintPath passes when it sets the pattern. The drawing function shares
        // ownership of the mask.
        return DrawPattern::createUncolored(
            &rgbSpace(), {0.0, 0.0, double(kNumOfBWPatternCells), double(kNumOfBWPatternCells)},
            matrix, double(kNumOfBWPatternCells), double(kNumOfBWPatternCells),
            [mask, cell](DrawCanvas& canvas) { canvas.drawImageMask(*mask, cell); });
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"setUpBWPattern", 1));
        return nullptr;
    }
}

namespace {

// A predefined colour texture as an image; null when its picture does not decode.
std::shared_ptr<const zkplatform::DrawImage> predefinedTexture(long number, double& alpha)
{
    // The number counts from 1 and the texture class from 0. The texture is written as a PNG
    // stream in memory and decoded from there, so the result is an ordinary image; its own alpha
    // is returned beside it.
    zkGRAPH::zkTexturePattern_v3 const texture(
        static_cast<unsigned long>(number - 1), zkGRAPH::zkColor::kOpaque,
        zkGRAPH::zkAlignment2D::kCenterCenter, zkGRAPH::zkFill_v3(), zkGRAPH::zkTransform2D(),
        zkGRAPH::zkMetadata_v3());
    alpha = texture.getAlpha();
    zkGRAPH::zkStreamBinary png;
    texture.getAsImageStream(png, zkGRAPH::zkImageProperties::kImageFormatPNG,
                             zkGRAPH::zkEncodeConstants::kNone);
    return zkplatform::DrawImage::createFromEncoded(png.getBytePointer(), png.getNumOfBytes(),
                                                    zkplatform::DrawImage::Encoding::PNG, true);
}

} // namespace

std::unique_ptr<zkplatform::DrawPattern>
zkDeviceQuartz_OLD::setUpColorPattern(long number, bool /*isFill*/,
                                      const zkplatform::DrawTransform& matrix)
{
    try {
        double alpha = 1.0;
        std::shared_ptr<const zkplatform::DrawImage> image = predefinedTexture(number, alpha);
        if (!image)
            return nullptr;
        // Cell and step both have the image's size, so the tiles lie edge to edge.
        DrawRect const cell = {0.0, 0.0, double(image->width()), double(image->height())};
        // The texture's alpha is not used here, because paintPath sets the alpha of the paint as
        // the pattern's component. setUpPNGColorPattern, which sets the pattern itself, passes the
        // texture's alpha instead.
        return DrawPattern::createColored(cell, matrix, cell.width, cell.height,
                                          [image, cell](DrawCanvas& canvas) {
                                              canvas.drawImage(*image, cell);
                                          });
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"setUpColorPattern", 1));
        return nullptr;
    }
}

void zkDeviceQuartz_OLD::setUpPNGColorPattern(zkplatform::DrawCanvas* context, long number)
{
    // Works on whatever context it is given and leaves the pattern set as its fill, so the caller
    // decides how long it lasts.
    if (!context)
        return;
    try {
        double alpha = 1.0;
        std::shared_ptr<const zkplatform::DrawImage> image = predefinedTexture(number, alpha);
        if (!image)
            return;
        DrawRect const cell = {0.0, 0.0, double(image->width()), double(image->height())};
        auto pattern = DrawPattern::createColored(
            cell, DrawTransform::identity(), cell.width, cell.height,
            [image, cell](DrawCanvas& canvas) { canvas.drawImage(*image, cell); });
        if (pattern) {
            float const components[1] = {float(alpha)};
            context->setFillPattern(*pattern, components);
        }
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"setUpColorPattern_PNG", 1));
    }
}

// --- Marker symbols ---------------------------------------------------------------------

namespace {

// One symbol as the device draws it: outline, box for paints, the corner points that fit
// linear gradients, and what the border pass adds.
struct SymbolFigure {
    zkplatform::DrawPath outline;
    zkGRAPH::zkRect2D bounds;
    std::vector<double> xs, ys;  // corner lists; empty when the type fits no gradient
    bool filled = false;         // types 2 to 6 have a fill pass
    bool oval = false;           // corners turned with the gradient before fitting
    bool flatCap = false;        // written into the caller's stroke
    double growX = 0.0;          // bounds grown by these multiples of the line width
    double growY = 0.0;
};

void addPolygon(zkplatform::DrawPath& path, std::initializer_list<zkplatform::DrawPoint> points)
{
    bool first = true;
    for (auto const& p : points) {
        if (first)
            path.moveTo(p.x, p.y);
        else
            path.lineTo(p.x, p.y);
        first = false;
    }
    path.close();
}

void addSegment(zkplatform::DrawPath& path, double x1, double y1, double x2, double y2)
{
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
}

// Describes a symbol of the given type around the point x, y and returns false for an unknown
// type, before the caller has changed any state. For size 10 at 50, 50 the edges L, T, R and B are
// 45, 45, 55 and 55.
bool makeSymbolFigure(short type, float size, float x, float y, float lw, SymbolFigure& f)
{
    double const s = size, h = s / 2.0;
    double const L = x - h, T = y - h, R = x + h, B = y + h;
    f.bounds = zkGRAPH::zkRect2D(L, T, s, s);
    switch (type) {
    case zkBasicSymbol::kCross:
        addSegment(f.outline, L, T, R, B);
        addSegment(f.outline, R, T, L, B);
        f.flatCap = true;
        f.growX = f.growY = 0.5;
        break;
    case zkBasicSymbol::kBullet:
    case zkBasicSymbol::kCircle:
        f.outline.addArc(x, y, h, 0.0, double(float(2.0 * M_PI)), true);
        f.xs = {L, R, R, L};
        f.ys = {T, T, B, B};
        f.oval = true;
        f.flatCap = true;
        f.filled = type == zkBasicSymbol::kBullet;
        // The filled circle's paint box is one unit larger than the circle, while its outline
        // keeps the size.
        if (f.filled)
            f.bounds = zkGRAPH::zkRect2D(L, T, s + 1.0, s + 1.0);
        f.growX = f.growY = f.filled ? 0.5 : 0.55;
        break;
    case zkBasicSymbol::kSquare:
    case zkBasicSymbol::kHollowSquare:
        f.outline.addRect({L, T, s, s});
        f.filled = type == zkBasicSymbol::kSquare;
        f.growX = f.growY = 0.5;
        break;
    case zkBasicSymbol::kDiamond:
    case zkBasicSymbol::kHollowDiamond:
        addPolygon(f.outline, {{x, T}, {R, y}, {x, B}, {L, y}});
        f.xs = {x, R, x, L};
        f.ys = {T, y, B, y};
        f.filled = type == zkBasicSymbol::kDiamond;
        // A miter at a right angle reaches half the line width divided by the sine of 45 degrees,
        // which is 0.707 of the width, beyond the corner.
        f.growX = f.growY = 0.707;
        break;
    case zkBasicSymbol::kDownTriangle:
    case zkBasicSymbol::kHollowDownTriangle:
        addPolygon(f.outline, {{L, T}, {R, T}, {x, B}});
        f.xs = {L, R, x};
        f.ys = {T, T, B};
        f.filled = type == zkBasicSymbol::kDownTriangle;
        f.growX = 1.0;
        // The triangle is as high as it is wide, so the tangent of half its tip angle is 0.5 and
        // the sine 0.447. The miter there reaches 0.5 / 0.447 = 1.118 line widths past the tip.
        f.growY = 1.118;
        break;
    case zkBasicSymbol::kUpTriangle:
    case zkBasicSymbol::kHollowUpTriangle:
        addPolygon(f.outline, {{x, T}, {R, B}, {L, B}});
        f.xs = {x, R, L};
        f.ys = {T, B, B};
        f.filled = type == zkBasicSymbol::kUpTriangle;
        f.growX = 1.0;
        f.growY = 1.118;
        break;
    case zkBasicSymbol::kPlus:
        addSegment(f.outline, x, T, x, B);
        addSegment(f.outline, L, y, R, y);
        f.xs = {x, R, x, L};
        f.ys = {T, y, B, y};
        f.flatCap = true;
        break;
    case zkBasicSymbol::kHBar:
        addSegment(f.outline, L, y, R, y);
        // A bar has no height of its own, so its paint box takes the line width: size 10 and width
        // 2 at 50, 50 give a box from 45, 49 that is 10 by 2. The other bars do the same along
        // their axis.
        f.bounds = zkGRAPH::zkRect2D(L, y - lw / 2.0, s, lw);
        f.flatCap = true;
        break;
    case zkBasicSymbol::kVBar:
        addSegment(f.outline, x, T, x, B);
        f.bounds = zkGRAPH::zkRect2D(x - lw / 2.0, T, lw, s);
        f.flatCap = true;
        break;
    // The four one-sided bars run the full size away from the point: with size 10 at x = 50 the
    // left bar goes from 40 to 50, where the horizontal bar would go from 45 to 55.
    case zkBasicSymbol::kLeftBar:
        addSegment(f.outline, x - s, y, x, y);
        f.bounds = zkGRAPH::zkRect2D(x - s, y - lw / 2.0, s, lw);
        f.flatCap = true;
        break;
    case zkBasicSymbol::kRightBar:
        addSegment(f.outline, x, y, x + s, y);
        f.bounds = zkGRAPH::zkRect2D(x, y - lw / 2.0, s, lw);
        f.flatCap = true;
        break;
    case zkBasicSymbol::kTopBar:
        addSegment(f.outline, x, y - s, x, y);
        f.bounds = zkGRAPH::zkRect2D(x - lw / 2.0, y - s, lw, s);
        f.flatCap = true;
        break;
    case zkBasicSymbol::kBottomBar:
        addSegment(f.outline, x, y, x, y + s);
        f.bounds = zkGRAPH::zkRect2D(x - lw / 2.0, y, lw, s);
        f.flatCap = true;
        break;
    default:
        return false;
    }
    return true;
}

// The outline of the thread's last symbol figure, its storage taken by the next: a chart's
// markers come by the thousand, each figure a few elements.
class KeptOutline {
public:
    // The constructor takes the kept storage into the outline and the destructor puts it back. The
    // object must therefore be declared after the figure whose outline it borrows, so that it is
    // destroyed while that outline still exists.
    explicit KeptOutline(zkplatform::DrawPath& outline) : mOutline(outline)
    {
        std::swap(mOutline, spare());
        mOutline.clear();
    }
    ~KeptOutline() { std::swap(mOutline, spare()); }
    // A copy would exchange the storage a second time when it ends, so copying is forbidden.
    KeptOutline(KeptOutline const&) = delete;
    KeptOutline& operator=(KeptOutline const&) = delete;

private:
    static zkplatform::DrawPath& spare()
    {
        thread_local zkplatform::DrawPath kept;
        return kept;
    }
    zkplatform::DrawPath& mOutline;
};

bool isVisiblePaint(const zkPaint_OLD* paint)
{
    return paint && !paint->isTransparent();
}

} // namespace

void zkDeviceQuartz_OLD::drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint,
                                    zkPaint_OLD* fillPaint, short type, float size, float x,
                                    float y)
{
    if (!mContext || !stroke || !stroke->isVisible())
        return;
    float const lw = stroke->getLineWidth();
    SymbolFigure figure;
    KeptOutline const keptOutline(figure.outline);
    // An unknown type returns here, before the state is saved or a path created.
    if (!makeSymbolFigure(type, size, x, y, lw, figure))
        return;
    bool const border = isVisiblePaint(borderPaint);
    // Types without a fill pass show nothing unless the border paint is visible.
    if (!figure.filled && !border)
        return;
    saveGraphicsState();
    createPath();
    // The outline is copied into mPath once and serves the fill and the border. The fill comes
    // first, so the border lies over its edge.
    mPath->addPath(figure.outline);
    if (figure.filled && isVisiblePaint(fillPaint)) {
        // Each pass turns and fits its own copy of the corners.
        std::vector<double> xs = figure.xs, ys = figure.ys;
        std::unique_ptr<zkPaint_OLD> fitted;
        if (figure.oval)
            setUpOvalGradientBounds(fillPaint, xs, ys, figure.bounds);
        // Types without corner points use the paint as it is; there is nothing to fit a gradient
        // to.
        zkPaint_OLD* const paint =
            xs.empty() ? fillPaint : fitGradientCopy(fillPaint, xs, ys, figure.bounds, fitted);
        fillPath(paint, figure.bounds, zkGObject2D::kWindingEvenOdd);
    }
    if (border) {
        std::vector<double> xs = figure.xs, ys = figure.ys;
        std::unique_ptr<zkPaint_OLD> fitted;
        if (figure.oval)
            setUpOvalGradientBounds(borderPaint, xs, ys, figure.bounds);
        zkPaint_OLD* const paint =
            xs.empty() ? borderPaint : fitGradientCopy(borderPaint, xs, ys, figure.bounds, fitted);
        // Flat caps reach the canvas in one of two ways. Normally the cap is written into the
        // caller's stroke, which keeps it after the call; with mLeavesStrokes the stroke is left
        // alone and the cap is set on the canvas, which must come after setUpStroke or be
        // overwritten by it.
        if (figure.flatCap && !mLeavesStrokes)
            stroke->setLineCap(zkStroke_OLD::kCapFlat);
        setUpStroke(stroke);
        if (figure.flatCap && mLeavesStrokes && stroke->getID() == zkStroke_OLD::kBasic)
            mContext->setLineCap(toLineCap(zkStroke_OLD::kCapFlat));
        zkGRAPH::zkRect2D grown = figure.bounds;
        // The paint box grows with the border: a diamond with line width 2 grows by 0.707 * 2 =
        // 1.414 in both directions.
        if (figure.growX != 0.0 || figure.growY != 0.0)
            grown.indent(-figure.growX * lw, -figure.growY * lw);
        drawPath(paint, grown);
    }
    deletePath();
    restoreGraphicsState();
}

void zkDeviceQuartz_OLD::drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type,
                                    float size, float x, float y)
{
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow())
        return;
    zkPaint_OLD* paint = shadow->getPaint();
    // The shadow's paint serves for both border and fill, and the whole symbol moves by the
    // offset.
    drawSymbol(stroke, paint, paint, type, size, x + shadow->getXOffset(),
               y + shadow->getYOffset());
}

// --- Text -------------------------------------------------------------------------------

void zkDeviceQuartz_OLD::createATSUStyle(zkFont_OLD* font, zkPaint_OLD* paint,
                                         std::unique_ptr<zkFontService_OLD::Style>* style)
{
    if (!font || !style)
        return;
    // A font id of 0 means that there is no font to build a style from.
    if (font->getATSUFontID() == 0) {
        setError(zkError::kATSUError, short(0), location(L"createATSUStyle", 1));
        return;
    }
    int status = 0;
    // Just a basic paint gives the style a colour. For gradients and other paints the font is
    // asked for a style without one, as the glyphs are then not painted in a colour of their own.
    if (zkBasicPaint* basic = asBasicPaint(paint)) {
        zkFontService_OLD::Color const color = {basic->getRedFactor(), basic->getGreenFactor(),
                                                basic->getBlueFactor(), basic->getAlphaFactor()};
        status = font->setUpATSUStyle(&color, style);
    } else {
        status = font->setUpATSUStyle(nullptr, style);
    }
    // Glyph antialiasing follows the context's switch, which drawATSUText sets from the
    // rendering settings; the style needs no option of its own for it.
    if (status != 0)
        setError(zkError::kATSUError, short(status), location(L"createATSUStyle", 2));
}

void zkDeviceQuartz_OLD::createATSULayout(const char16_t* text, unsigned long offset,
                                          unsigned long length, unsigned long totalLength,
                                          const zkFontService_OLD::Style* style,
                                          zkplatform::GlyphRun* layout)
{
    // Shapes the text into the caller's run without drawing it, by the same shapeLine call that
    // drawATSUText uses.
    const zkplatform::TextStyle* textStyle = zkFontServiceText_OLD::getTextStyle(style);
    if (!text || !textStyle || !layout) {
        setError(zkError::kATSUError, short(-50), location(L"createATSULayout", 1));
        return;
    }
    int const status = zkplatform::shapeLine(textStyle->font, text, offset, length, totalLength, *layout);
    if (status != 0)
        setError(zkError::kATSUError, short(status), location(L"createATSULayout", 2));
}

void zkDeviceQuartz_OLD::drawATSUText(const char16_t* text, unsigned long offset,
                                      unsigned long length, unsigned long totalLength,
                                      const zkFontService_OLD::Style* style, double x, double y,
                                      double /*angle: the text matrix already turns the text*/)
{
    const zkplatform::TextStyle* textStyle = zkFontServiceText_OLD::getTextStyle(style);
    if (!text || !textStyle) {
        setError(zkError::kATSUError, short(-50), location(L"drawATSUText", 1));
        return;
    }
    if (!mContext)
        return;
    // Text has its own antialiasing switch. It is set for this run and put back to the shapes'
    // setting below on success and failure alike, since there is no return in between.
    mContext->setShouldAntialias(mTextAntialiasing);
    // One run kept per thread: line after line, its font and glyphs reuse their storage.
    thread_local zkplatform::GlyphRun run;
    int status = zkplatform::shapeLine(textStyle->font, text, offset, length, totalLength, run);
    if (zkLogFile::mDoDebug) {
        zkLogFile::write(zkGRAPH::zkString_v3(L"iTextOffset: "), offset);
        zkLogFile::write(zkGRAPH::zkString_v3(L"iTextLength: "), length);
        zkLogFile::write(zkGRAPH::zkString_v3(L"x,y: "), x, y);
    }
    if (status == 0) {
        // The style carries the colour; a clip-only mode paints nothing, so the fill that
        // paints through the glyphs stays set.
        if (mContext->textDrawingMode() != zkplatform::TextDrawingMode::Clip) {
            zkplatform::TextColor const& c = textStyle->color;
            mContext->setFillRGBA(float(c.red), float(c.green), float(c.blue), float(c.alpha));
        }
        // The flip and the turn of the text are already in the canvas's transform, set by
        // drawTextLines, so the text matrix must add nothing.
        mContext->setTextMatrix(DrawTransform::identity());
        status = mContext->showGlyphRun(run, {x, y}, textStyle->underline);
    }
    mContext->setShouldAntialias(mShapeAntialiasing);
    if (status != 0)
        setError(zkError::kATSUError, short(status), location(L"drawATSUText", 2));
}

const zkFontService_OLD::Style* zkDeviceQuartz_OLD::textStyle(zkFont_OLD* font, zkPaint_OLD* paint)
{
    // Keeps the last style and returns it as long as service, font, size, style and colour agree.
    // A paint that is not basic leaves the key uncoloured, so different gradients share one style.
    // The pointer belongs to the device and ends with the next call that needs another style.
    TextStyleKey key;
    key.service = zkFontService_OLD::getService();
    key.fontId = font->getATSUFontID();
    key.size = font->getSize();
    key.style = font->getStyle();
    if (zkBasicPaint* basic = asBasicPaint(paint)) {
        key.colored = true;
        key.rgba[0] = basic->getRedFactor();
        key.rgba[1] = basic->getGreenFactor();
        key.rgba[2] = basic->getBlueFactor();
        key.rgba[3] = basic->getAlphaFactor();
    }
    if (mTextStyle && key == mTextStyleKey && key.service->keepsResolvedFonts())
        return mTextStyle.get();
    // The old style is dropped before the new one is made, so a failure cannot leave the former
    // style under the new key.
    mTextStyle.reset();
    createATSUStyle(font, paint, &mTextStyle);
    mTextStyleKey = key;
    return isError() ? nullptr : mTextStyle.get();
}

void zkDeviceQuartz_OLD::setUpTextPaint(zkPaint_OLD* paint)
{
    if (!mContext)
        return;
    // Paints without a plain colour set opaque black.
    if (zkBasicPaint* basic = asBasicPaint(paint))
        mContext->setFillRGBA(basic->getRedFactor(), basic->getGreenFactor(),
                              basic->getBlueFactor(), basic->getAlphaFactor());
    else
        resetFill();
}

void zkDeviceQuartz_OLD::drawText2D(const std::wstring& text, zkFont_OLD* font,
                                    zkPaint_OLD* paint, const float* bounds, short hAlignment,
                                    short /*vAlignment: lines hang from the top of the bounds*/,
                                    float orientation, float xAnchor, float yAnchor)
{
    if (zkLogFile::mDoDebug)
        zkLogFile::write(zkGRAPH::zkString_v3(L"xAnchor,yAnchor: "), xAnchor, yAnchor);
    if (!mContext || !font)
        return;
    zkGRAPH::zkRect2D const rect = toRect(bounds);
    // A turned gradient text turns the canvas and draws its lines with angle 0; other texts hand
    // the angle on, and drawTextLines turns the text transform. Moving the centre to the origin,
    // turning and moving back keeps the centre of the bounds in place.
    if (isGradientPaint(paint) && doRotate(orientation)) {
        // Turned as a whole about the centre of the bounds: the gradient turns with the
        // glyphs, as the unturned gradient text would look when turned.
        double const midX = rect.getMidX(), midY = rect.getMidY();
        saveGraphicsState();
        mContext->translate(midX, midY);
        mContext->rotate(orientation);
        mContext->translate(-midX, -midY);
        drawTextLines(text, font, paint, rect, hAlignment, 0.0f);
        restoreGraphicsState();
        return;
    }
    drawTextLines(text, font, paint, rect, hAlignment, orientation);
}

void zkDeviceQuartz_OLD::drawTextLines(const std::wstring& text, zkFont_OLD* font,
                                       zkPaint_OLD* paint, const zkGRAPH::zkRect2D& rect,
                                       short hAlignment, float orientation)
{
    float const leading = font->getLeading();
    float const descent = font->getDescent();
    float const lineHeight = font->getLineHeight();
    double const W = rect.getWidth(), H = rect.getHeight();
    double const midX = rect.getMidX(), midY = rect.getMidY();
    float const fullHeight = float(H + leading + descent);
    bool const gradient = isGradientPaint(paint);

    saveGraphicsState();
    // The first baseline lies one line height, less the descent, below the top: with top 100, line
    // height 14 and descent 3 it is at 111.
    float const ty = float(rect.getTop() + lineHeight - descent);
    DrawTransform textToUser = DrawTransform::translation(0.0, ty);
    if (doRotate(orientation)) {
        // The transform has already moved by ty, so the centre's height is taken relative to the
        // baseline.
        double const a = midY - ty;
        textToUser = textToUser.translated(midX, a).rotated(orientation).translated(-midX, -a);
    }
    // The last step turns y upward again, so glyphs stand upright; line offsets inside this space
    // are therefore negative to go down the page.
    textToUser = textToUser.scaled(1.0, -1.0);

    std::unique_ptr<DrawPattern> pattern;
    if (gradient) {
        // The cell spans the bounds and the band of leading and descent above them; the stops
        // are moved into the part that the bounds cover.
        std::unique_ptr<zkGradientPaint> copy;
        if (paint->getID() == zkPaint_OLD::kLinearGradient)
            copy = std::make_unique<zkLinearGradient>(static_cast<zkLinearGradient*>(paint));
        else
            copy = std::make_unique<zkRadialGradient>(static_cast<zkRadialGradient*>(paint));
        // With a height of 60, a leading of 2 and a descent of 3 the cell is 65 high and r is
        // 0.923. Stops at 0 and 1 move to 0.077 and 1, so the gradient begins where the bounds
        // begin. The copy keeps the caller's paint unchanged.
        double const r = fullHeight > 0.0f ? H / fullHeight : 1.0;
        copy->scaleOffsets(r);
        copy->shiftOffsets(1.0 - r);
        // The cell in device space: rows downward from (left - 1, bottom + 1), turned with the
        // text about the centre of the bounds; then into the context's base space.
        DrawTransform const cellToDevice =
            DrawTransform::translation(-0.5 * W - 1.0, 0.5 * H + 1.0)
                .then(DrawTransform::rotation(orientation))
                .then(DrawTransform::translation(midX, midY));
        // The current transform is taken before textToUser is added to the canvas below, because
        // the cell lies in page coordinates and not in text coordinates.
        pattern = setUpGradientPattern(copy.get(), W + 1.0, fullHeight + 1.0, true,
                                       cellToDevice.then(mContext->currentTransform()));
        if (isError() || !pattern) {
            restoreGraphicsState();
            return;
        }
        float const one[1] = {1.0f};
        mContext->setFillPattern(*pattern, one);
        // Glyphs drawn from here on add to the clip instead of being painted; the gradient then
        // shows through them when the rectangle below is filled.
        mContext->setTextDrawingMode(zkplatform::TextDrawingMode::Clip);
    }
    const zkFontService_OLD::Style* style = textStyle(font, paint);
    if (isError()) {
        restoreGraphicsState();
        return;
    }
    mContext->concat(textToUser);

    double const left = rect.getLeft(), right = rect.getRight(), top = rect.getTop(),
                 bottom = rect.getBottom();
    // Lines end at each carriage return; a text is drawn by the thousand per chart, so its
    // lines go through buffers kept for the next one.
    thread_local std::wstring line;
    thread_local std::u16string units;
    std::size_t start = 0;
    // start moves past each carriage return and ends at size + 1, which stops the loop; an empty
    // text makes one empty pass. Empty lines draw nothing but still count in k, so a line after a
    // blank one keeps its distance.
    for (std::size_t k = 0; start <= text.size(); ++k) {
        std::size_t end = text.find(wchar_t(13), start);
        if (end == std::wstring::npos)
            end = text.size();
        line.assign(text, start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        double const y = -double(k) * lineHeight;
        double x = midX - 0.5 * font->getWidth(line);
        if (hAlignment == zkText_OLD::kHLeft)
            x = left;
        else if (hAlignment == zkText_OLD::kHRight)
            x = right - font->getWidth(line);
        // Each line has a state of its own, because in gradient text its glyphs become a clip;
        // without the restore the next line would be cut to the glyphs of this one.
        saveGraphicsState();
        zkFont_OLD::toUTF16(line.data(), line.size(), units);
        drawATSUText(units.data(), 0, units.size(), units.size(), style, x, y, orientation);
        if (gradient) {
            // The rectangle is given in page coordinates, so the text transform is undone before
            // it is laid. It starts above the top by leading and descent, the same band that the
            // gradient's cell includes.
            mContext->concat(textToUser.inverted());
            mContext->beginPath();
            mContext->moveTo(left, top - (leading + descent));
            mContext->lineTo(left, bottom);
            mContext->lineTo(right, bottom);
            mContext->lineTo(right, top - (leading + descent));
            mContext->closePath();
            mContext->fillPath(FillRule::NonZero);
            mContext->concat(textToUser);
        }
        restoreGraphicsState();
    }
    restoreGraphicsState();
}

void zkDeviceQuartz_OLD::drawText2D(const std::wstring& /*text*/, zkFont_OLD* /*font*/,
                                    zkShadow_OLD* shadow, const float* /*bounds*/,
                                    short /*hAlignment*/, short /*vAlignment*/,
                                    float /*orientation*/, float /*xAnchor*/, float /*yAnchor*/)
{
    // Texts have no shadow on this device.
    if (shadow)
        shadow->hasShadow();
}


// Draws the picture from its bitmap or its source into the given canvas. The result tells
// drawImage whether a source was drawn whose error it has to look at. Bitmap errors go to the
// image directly, and that path returns false.
bool zkDeviceQuartz_OLD::drawPicture(zkplatform::DrawCanvas* canvas, zkImage_OLD* image,
                                     const float* destination, const float* anchor)
{
    if (image->hasBitmap()) {
        zkBitmapMAC_OLD* bitmap = image->getBitmap();
        bitmap->draw(canvas, destination, anchor);
        if (bitmap->isError())
            image->setError(bitmap->getError());
        return false;  // the device's own record is not touched on this path
    }
    zkReadExternal* source = image->hasSource() ? image->getSource() : nullptr;
    if (!source)
        return false;
    switch (source->getSourceID()) {
    case zkExternal::kClipboard:
        // The source's kind is checked against its real type; an object of another type draws
        // nothing.
        if (auto* clipboard = dynamic_cast<zkReadClipboard_MAC*>(source))
            clipboard->draw(canvas, destination, anchor);
        break;
    case zkExternal::kFile:
        if (auto* file = dynamic_cast<zkReadFile_MAC*>(source))
            file->draw(canvas, destination, anchor);
        break;
    case zkExternal::kURL:
        if (auto* url = dynamic_cast<zkReadURL*>(source))
            url->draw(destination, anchor);
        break;
    case zkExternal::kStream:
        if (auto* stream = dynamic_cast<zkReadStream_MAC*>(source))
            stream->draw(canvas, toRect(destination), toRect(anchor));
        break;
    case zkExternal::kResource:
        // The canvas differs from mContext when this runs for a pattern cell. The gradient is
        // painted through fillPath2D, which always draws on mContext and would miss the cell.
        if (canvas != mContext.get())
            return false;  // predefined gradients are painted on the device itself
        if (!drawPredefinedGradient(source, destination, anchor))
            return false;
        break;
    default:
        return false;
    }
    return true;
}

void zkDeviceQuartz_OLD::drawImage(zkImage_OLD* image)
{
    if (!mContext || !image || !image->getMapping())
        return;
    float destination[4], anchor[4];
    // The mapping must hold its rectangles by now: the destination says where the picture goes,
    // and the anchor is the size of one tile.
    image->getMapping()->getDestinationRect(destination);
    image->getMapping()->getAnchorRect(anchor);
    if (!drawPicture(mContext.get(), image, destination, anchor))
        return;
    zkReadExternal* source = image->getSource();
    // An error of the source is recorded in the image first and then in the device, so both report
    // it.
    if (source && source->isError()) {
        image->setError(source->getError());
        setError(image->getError());
    }
}

bool zkDeviceQuartz_OLD::drawPredefinedGradient(zkReadExternal* source, const float* destination,
                                                const float* anchor)
{
    auto* resource = dynamic_cast<zkReadResource*>(source);
    if (!resource)
        return false;
    // The anchor's size is the size of a tile; prepareMapping fills in where the first tile starts
    // and how many rows and columns there are.
    float const w = anchor[2] - anchor[0];
    float const h = anchor[3] - anchor[1];
    float start[2] = {0.0f, 0.0f};
    long counts[2] = {0, 0};
    resource->prepareMapping(destination, anchor, start, counts);
    std::vector<double> p;
    short const kind = zkReadResource::resourceToGradient(resource->getResourceID(), p);
    std::unique_ptr<zkGradientPaint> paint;
    auto color = [&p](std::size_t i) {
        return std::array<short, 4>{short(p[i]), short(p[i + 1]), short(p[i + 2]), short(p[i + 3])};
    };
    // The list for a linear gradient is one leading value and two stops of five values each, an
    // offset and four colour parts, which makes 11. The radial list leads with centre, radius and
    // focal point, five values, and so needs 15. Shorter lists paint nothing.
    if (kind == zkPaint_OLD::kLinearGradient && p.size() >= 11) {
        paint = std::make_unique<zkLinearGradient>(p[0], true);
        for (std::size_t at : {std::size_t(1), std::size_t(6)}) {
            auto const c = color(at + 1);
            paint->addColor(c[0], c[1], c[2], c[3], float(p[at]));
        }
    } else if (kind == zkPaint_OLD::kRadialGradient && p.size() >= 15) {
        auto radial = std::make_unique<zkRadialGradient>(zkGRAPH::zkPoint2D(p[0], p[1]), p[2], true);
        radial->setFocalPoint(zkGRAPH::zkPoint2D(p[3], p[4]));
        paint = std::move(radial);
        for (std::size_t at : {std::size_t(5), std::size_t(10)}) {
            auto const c = color(at + 1);
            paint->addColor(c[0], c[1], c[2], c[3], float(p[at]));
        }
    } else {
        return false;
    }
    // Each tile takes the whole gradient.
    zkPath2D_OLD path(mUserSettings);
    float y = start[1];
    // With two rows and three columns of tiles 50 by 40 from 0, 0 the tiles start at x = 0, 50 and
    // 100 and at y = 0 and 40, six fills in all. Each fill makes and gives up mPath, so a figure
    // the caller had there is gone afterwards.
    for (long row = 0; row < counts[0]; ++row, y += h) {
        float x = start[0];
        for (long column = 0; column < counts[1]; ++column, x += w) {
            float const tile[4] = {x, y, x + w, y + h};
            path.reset();
            path.addRect(tile);
            fillPath2D(paint.get(), path.getVerbs(), path.getX(), path.getY(), tile,
                       zkGObject2D::kWindingEvenOdd);
        }
    }
    return true;
}

void zkDeviceQuartz_OLD::setUpTextureMapping(zkTexturePaint_OLD* paint,
                                             const zkGRAPH::zkRect2D& rect)
{
    zkImage_OLD* image = paint ? paint->getImage() : nullptr;
    if (!image || !image->getMapping())
        return;
    // The mapping takes edges, so right and bottom are passed instead of width and height.
    float const r[4] = {float(rect.getLeft()), float(rect.getTop()), float(rect.getRight()),
                        float(rect.getBottom())};
    // A stacked picture is laid out from its anchor bounds and alignment; otherwise the mapping
    // gets the box alone.
    if (paint->doStackImage())
        image->getMapping()->setUpDestinationRect(r, paint->getAnchorBounds(),
                                                  paint->getAlignment());
    else
        image->getMapping()->setUpDestinationRect(r);
}

std::unique_ptr<zkplatform::DrawPattern>
zkDeviceQuartz_OLD::setUpTexturePattern(zkImage_OLD* image, const zkGRAPH::zkRect2D& rect)
{
    // A box narrower or lower than half a unit is left out: 0.4 + 0.5 is below 1, while 0.5 + 0.5
    // is not.
    if (!image || rect.getWidth() + 0.5 < 1.0 || rect.getHeight() + 0.5 < 1.0)
        return nullptr;
    double const xStep = double(image->getWidth());
    double const yStep = double(image->getHeight());
    // A picture of unknown size (-1) has no cell to lay.
    if (!(xStep > 0.0) || !(yStep > 0.0))
        return nullptr;
    // One picture at its pixel size fills one cell, drawn in the cell as on a page (rows
    // downward).
    float const cell[4] = {0.0f, 0.0f, float(xStep), float(yStep)};
    // The drawing function keeps plain pointers to the device and the image, so both must live as
    // long as the pattern may be drawn.
    return DrawPattern::createColored(
        {0.0, 0.0, xStep, yStep}, DrawTransform::identity(), xStep, yStep,
        [this, image, cell, yStep](DrawCanvas& canvas) {
            // A cell's y axis runs upward, so it is flipped: for a picture 40 high, its top row
            // goes to y = 40 of the cell.
            canvas.translate(0.0, yStep);
            canvas.scale(1.0, -1.0);
            drawPicture(&canvas, image, cell, cell);
        });
}
