#include "zkDeviceQuartz_OLD.h"

#include <cmath>
#include <new>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkMath.h"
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

using zkGRAPH::zkImageProperties;
using zkGRAPH::zkMath;
using zkGRAPH::zkString_v3;

namespace {

struct Slot {
    long streamKey;   // key of the host's output-streams map
    short formatID;   // format of the stream and the exporter
};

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

int slotOfFormat(short format)
{
    for (int i = 0; i < zkDeviceQuartz_OLD::kNumOfSlots; ++i)
        if (kSlots[i].formatID == format)
            return i;
    return -1;
}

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

bool hasNoAlpha(short format)
{
    return format == zkImage_OLD::kJPG || format == zkImage_OLD::kBMP || format == zkImage_OLD::kPCT;
}

std::string toUTF8(const zkString_v3& text)
{
    std::vector<unsigned char> bytes;
    zkString_OLD::convertUTF16ToUTF8(text.getWStringSTL(), bytes, zkString_OLD::kUnicodeLenientConversion);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

zkDeviceQuartz_OLD::zkDeviceQuartz_OLD(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings), mStreamFlags{}, mStreams{},
      mBitmapDataSize(0), mClipStateCount(0), mShapeAntialiasing(true), mTextAntialiasing(true)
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
    return getIsBitmap() && getBitmapResolutionFactor() == 1;
}

void zkDeviceQuartz_OLD::setUpRendering()
{
    zkRenderingSettings const* rendering = mUserSettings ? mUserSettings->getRenderingSettings() : nullptr;
    if (!rendering)
        return;
    mShapeAntialiasing = rendering->getShapeAntialiasing() == zkRenderingSettings::kOn;
    mTextAntialiasing = rendering->getTextAntialiasing() == zkRenderingSettings::kOn;
}

void zkDeviceQuartz_OLD::createBitmapContext()
{
    deleteBitmapData();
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
    if (!mContext) {
        deleteBitmapData();
        setError(zkError::kOutOfMemory, location(L"createBitmapContext", 2));
    }
}

void zkDeviceQuartz_OLD::createPDFContext()
{
    deletePDFData();
    // The drawing is recorded; the PDF document and the bitmaps are made from the recording.
    mContext = zkplatform::RecordingCanvas::create(double(getWidth()), double(getHeight()));
    if (!mContext)
        setError(zkError::kOutOfMemory, location(L"createPDFContext", 3));
}

void zkDeviceQuartz_OLD::open()
{
    zkplatform::DrawRect const rect{0.0, 0.0, double(getWidth()), double(getHeight())};
    setUpRendering();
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
    mContext->translate(0.0, double(getHeight()));
    mContext->scale(1.0, -1.0);
}

void zkDeviceQuartz_OLD::close()
{
    if (!mContext)
        return;
    for (; mClipStateCount > 1; --mClipStateCount)
        mContext->restoreState();
    if (doUseBitmapContext()) {
        static_cast<zkplatform::BitmapCanvas*>(mContext.get())->flush();
        mContext.reset();
        convertBitmapToPDF();
        if (isError()) {
            deletePDFData();
            return;
        }
    } else {
        deletePDFData();
        mRecording = static_cast<zkplatform::RecordingCanvas*>(mContext.get())->finish();
        mContext.reset();
        if (!mRecording) {
            setError(zkError::kOutOfMemory, location(L"createPDFContext", 3));
            return;
        }
        writePDFData(L"createPDFContext", 1);
        if (isError())
            return;
    }
    writeToStreams();
    if (isError())
        return;
    writeToTargets();
}

void zkDeviceQuartz_OLD::convertBitmapToPDF()
{
    deletePDFData();
    std::size_t const width = std::size_t(double(getWidth()) + 0.5);
    std::size_t const height = std::size_t(getHeight());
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
    writePDFData(L"convertBitmapToPDF", 3);
}

void zkDeviceQuartz_OLD::writePDFData(const wchar_t* operation, int step)
{
    auto data = std::make_unique<std::vector<uint8_t>>();
    if (mRecording->writePdf(setUpPDFDocumentDictionary(), *data) != zkplatform::kDrawOK) {
        mRecording.reset();
        setError(zkError::kOutOfMemory, location(operation, step));
        return;
    }
    mPDFData = std::move(data);
    // Bitmaps of these bytes are rendered from the recording, whoever renders them.
    zkplatform::DrawRecording::remember(mPDFData.get(), mRecording);
}

// Release

void zkDeviceQuartz_OLD::forgetRecording()
{
    if (mPDFData)
        zkplatform::DrawRecording::forget(mPDFData.get());
    mRecording.reset();
}

void zkDeviceQuartz_OLD::deleteBitmapData()
{
    std::vector<uint8_t>().swap(mBitmapData);
    mBitmapDataSize = 0;
}

void zkDeviceQuartz_OLD::deletePDFData()
{
    forgetRecording();
    mPDFData.reset();
}

void zkDeviceQuartz_OLD::deleteColorSpace() { mColorSpace.reset(); }

void zkDeviceQuartz_OLD::deleteStreams()
{
    for (zkWriteStream_MAC*& stream : mStreams) {
        delete stream;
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
    if (target->isError() && target->getError())
        setError(target->getError());
}

long zkDeviceQuartz_OLD::getNumOfTargets() const { return long(mTargets.size()); }

zkWriteExternal* zkDeviceQuartz_OLD::getLastTarget() const
{
    return mTargets.empty() ? nullptr : mTargets.back();
}

long zkDeviceQuartz_OLD::getNumOfStreams() const
{
    long count = 0;
    for (long flag : mStreamFlags)
        count += flag == 1 ? 1 : 0;
    return count;
}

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

void zkDeviceQuartz_OLD::getBitmapSize(std::size_t& width, std::size_t& height) const
{
    long const f = std::max(1L, getBitmapResolutionFactor());
    width = std::size_t(f * std::max(0L, zkMath::roundToLong(getWidth())));
    height = std::size_t(f * std::max(0L, zkMath::roundToLong(getHeight())));
}

void zkDeviceQuartz_OLD::writeToStreams()
{
    deleteStreams();
    if (getBitmapResolutionFactor() == 0)
        setUpPDFStream();
    for (int i = kSlotTIF; i < kNumOfSlots && !isError(); ++i)
        if (mStreamFlags[i] == 1)
            setUpBitmapStream(kSlots[i].formatID);
}

void zkDeviceQuartz_OLD::setUpPDFStream()
{
    try {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        if (mPDFData)
            stream->storeData(*mPDFData);
        stream->setWidth(getWidth());
        stream->setHeight(getHeight());
        stream->setFormatID(zkImage_OLD::kPDF);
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
    if (!data || slot <= kSlotPDF)
        return;
    try {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        stream->storeData(*data);
        stream->setWidth(float(width));
        stream->setHeight(float(height));
        stream->setFormatID(format);
        delete mStreams[slot];
        mStreams[slot] = stream.release();
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"setUpBitmapStream", 1));
    }
}

std::unique_ptr<std::vector<uint8_t>> zkDeviceQuartz_OLD::convertPDFToImageData(short format)
{
    std::size_t width = 0, height = 0;
    getBitmapSize(width, height);
    zkplatform::RgbaImage image;
    try {
        image.width = int(width);
        image.height = int(height);
        image.pixels.assign(width * 4 * height, 0);
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, location(L"convertPDFToImageData", 1));
        return nullptr;
    }
    if (!mRecording) {
        setError(zkError::kOutOfMemory, location(L"convertPDFToImageData", 4));
        return nullptr;
    }
    if (mRecording->render(image.pixels.data(), width, height, width * 4, hasNoAlpha(format)) !=
        zkplatform::kDrawOK) {
        setError(zkError::kOutOfMemory, location(L"convertPDFToImageData", 2));
        return nullptr;
    }
    if (format == zkImage_OLD::kRaw) {
        try {
            return std::make_unique<std::vector<uint8_t>>(std::move(image.pixels));
        } catch (const std::exception&) {
            setError(zkError::kOutOfMemory, location(L"convertPDFToImageData", 6));
            return nullptr;
        }
    }
    return convertCGImage(image, format);
}

std::unique_ptr<std::vector<uint8_t>> zkDeviceQuartz_OLD::convertCGImage(const zkplatform::RgbaImage& image,
                                                                        short format)
{
    try {
        auto out = std::make_unique<std::vector<uint8_t>>();
        zkplatform::ExportOptions options;
        if (format == zkImage_OLD::kJPG)
            options.codecQuality = zkplatform::kCodecMaxQuality;
        int const status = zkplatform::encodeImage(image, exporterOf(format), *out, options);
        if (status == zkplatform::kImageOk)
            return out;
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
    auto* target = static_cast<zkWriteFile_MAC*>(mTargets[std::size_t(index)]);
    target->prepareFileName();
    if (!target->isError()) {
        if (target->getFormatID() == zkImage_OLD::kPDF) {
            target->writePDF(mPDFData.get());
        } else {
            std::size_t width = 0, height = 0;
            getBitmapSize(width, height);
            target->writeBitmap(mPDFData.get(), zkplatform::DrawRect{0.0, 0.0, double(width), double(height)});
        }
    }
    if (target->isError() && target->getError())
        setError(target->getError());
}

void zkDeviceQuartz_OLD::writeToClipboard(long index)
{
    auto* target = static_cast<zkWriteClipboard_MAC*>(mTargets[std::size_t(index)]);
    target->open();
    if (!target->isError())
        target->writeStreams(mStreams[kSlotPDF], mStreams[kSlotTIF], mStreams[kSlotPCT], mStreams[kSlotJPG],
                             mStreams[kSlotPNG], mStreams[kSlotGIF], mStreams[kSlotBMP], mStreams[kSlotRaw]);
    if (!target->isError())
        target->close();
    if (target->isError() && target->getError())
        setError(target->getError());
}

// PDF documents read back

long zkDeviceQuartz_OLD::verifyPDFDocument(zkplatform::PdfDocument const* document)
{
    if (document == nullptr)
        return kPDFLocked;
    long restrictions = 0;
    if (!document->allowsCopying())
        restrictions |= kPDFCopyingNotAllowed;
    if (!document->allowsPrinting())
        restrictions |= kPDFPrintingNotAllowed;
    if (document->isEncrypted())
        restrictions |= kPDFEncrypted;
    if (!document->isUnlocked())
        restrictions |= kPDFLocked;
    return restrictions;
}

long zkDeviceQuartz_OLD::getPDFMajorVersion(zkplatform::PdfDocument const* document)
{
    return document ? document->majorVersion() : 0;
}

long zkDeviceQuartz_OLD::getPDFMinorVersion(zkplatform::PdfDocument const* document)
{
    return document ? document->minorVersion() : 0;
}

// Drawing operations. Until they are filled in, the drawing stays empty.

void zkDeviceQuartz_OLD::resetClipRegion() {}
void zkDeviceQuartz_OLD::setClipRect(const float*) {}
void zkDeviceQuartz_OLD::setClipRect(const float*, short) {}
void zkDeviceQuartz_OLD::setClipRect(float, float, float, float, short) {}
void zkDeviceQuartz_OLD::setClipRegion(const std::vector<short>&, const std::vector<float>&,
                                       const std::vector<float>&, short, short)
{
}
void zkDeviceQuartz_OLD::drawLine2D(zkStroke_OLD*, zkPaint_OLD*, float, float, float, float, const float*) {}
void zkDeviceQuartz_OLD::drawLine2D(zkStroke_OLD*, zkShadow_OLD*, float, float, float, float, const float*) {}
void zkDeviceQuartz_OLD::drawLineArray2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                                         const std::vector<float>&, const float*)
{
}
void zkDeviceQuartz_OLD::drawLineArray2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                                         const std::vector<float>&, const float*)
{
}
void zkDeviceQuartz_OLD::drawPolygon2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                                       const std::vector<float>&, const float*, bool)
{
}
void zkDeviceQuartz_OLD::drawPolygon2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                                       const std::vector<float>&, const float*, bool)
{
}
void zkDeviceQuartz_OLD::fillPolygon2D(zkPaint_OLD*, const std::vector<float>&, const std::vector<float>&,
                                       const float*, short)
{
}
void zkDeviceQuartz_OLD::fillPolygon2D(zkShadow_OLD*, const std::vector<float>&, const std::vector<float>&,
                                       const float*, short)
{
}
void zkDeviceQuartz_OLD::drawPath2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<short>&,
                                    const std::vector<float>&, const std::vector<float>&, const float*)
{
}
void zkDeviceQuartz_OLD::drawPath2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<short>&,
                                    const std::vector<float>&, const std::vector<float>&, const float*)
{
}
void zkDeviceQuartz_OLD::fillPath2D(zkPaint_OLD*, const std::vector<short>&, const std::vector<float>&,
                                    const std::vector<float>&, const float*, short)
{
}
void zkDeviceQuartz_OLD::fillPath2D(zkShadow_OLD*, const std::vector<short>&, const std::vector<float>&,
                                    const std::vector<float>&, const float*, short)
{
}
void zkDeviceQuartz_OLD::drawText2D(const std::wstring&, zkFont_OLD*, zkPaint_OLD*, const float*, short, short,
                                    float, float, float)
{
}
void zkDeviceQuartz_OLD::drawText2D(const std::wstring&, zkFont_OLD*, zkShadow_OLD*, const float*, short, short,
                                    float, float, float)
{
}
void zkDeviceQuartz_OLD::drawSymbol(zkStroke_OLD*, zkPaint_OLD*, zkPaint_OLD*, short, float, float, float) {}
void zkDeviceQuartz_OLD::drawSymbol(zkStroke_OLD*, zkShadow_OLD*, short, float, float, float) {}
void zkDeviceQuartz_OLD::drawImage(zkImage_OLD*) {}
void zkDeviceQuartz_OLD::drawSelectionKnobs(zkSelectionKnobs*) {}
