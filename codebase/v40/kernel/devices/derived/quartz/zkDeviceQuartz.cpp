/*
 * Runs one drawing from open to output: open makes a recording canvas or a pixel canvas and lays a
 * top-down space and the page clip on it, views nest as saved graphics states, and close turns the
 * canvas into mRecording and writes that as PDF bytes. getOutput then hands out those bytes or
 * renders raw pixels from the same recording. mContext exists between open and close, so the view
 * and state calls need an open device. Failures leave as a zkException.
 */
#include "zkDeviceQuartz.h"

#include <new>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_canvas.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_recording.h>
#include <zkplatform/quartz_status.h>

#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkObjView2D.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkSettingsGraphics.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

using zkplatform::DrawRect;

namespace {

// The line number is passed in because __LINE__ must be expanded at the place that fails, while
// __FILE__ is the same for all callers here.
[[noreturn]] void throwDeviceError(long errorID, unsigned long line, char const* function)
{
    throw zkException(errorID, line, function, __FILE__, zkDictionary());
}

} // namespace

zkDeviceQuartz::zkDeviceQuartz(zkSettings const& settings, zkSize2D const& drawingSize,
                               zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata)
{
}

zkDeviceQuartz::~zkDeviceQuartz()
{
    // A drawing abandoned while open: its canvas goes before the pixels it draws into.
    mContext.reset();
}

DrawRect zkDeviceQuartz::mediaBox() const
{
    return {0.0, 0.0, getDrawingWidth(), getDrawingHeight()};
}

// Life cycle

void zkDeviceQuartz::open()
{
    // The colour space comes first: createBitmapContext hands it to the canvas, and
    // convertPDFToImageData tests its model long after.
    setUpColorSpace();
    if (getIsBitmap()) {
        createBitmapContext();
        mContext->clearRect(mediaBox());
    } else {
        createPDFContext();
    }
    setUpRendering();
    setUpCTM();
    // Clipping follows the flip, so the drawing's rectangle is read in top-down coordinates like
    // the shapes drawn later.
    mContext->clipToRect(zkConverter_MAC::toRect(getDrawingRect()));
}

void zkDeviceQuartz::setUpColorSpace()
{
    using zkplatform::ColorSpaceName;
    long const type = getGraphicsSettings().getColorSpaceType();
    // The range test keeps the cast below from producing a name outside the enumeration.
    if (type < zkSettingsGraphics::kColorSpaceGrayGeneric ||
        type > zkSettingsGraphics::kColorSpaceCMYKGeneric)
        throwDeviceError(zkErrorConstants::kInvalidColorSpace, __LINE__, "setUpColorSpace");
    // The settings number the spaces as the drawing layer names them.
    mColorSpace = zkplatform::DrawColorSpace::named(ColorSpaceName(type));
    if (!mColorSpace)
        throwDeviceError(zkErrorConstants::kInvalidColorSpace, __LINE__, "setUpColorSpace");
}

void zkDeviceQuartz::createPDFContext()
{
    // A device that is opened again gives up its former document and recording before the new
    // canvas is made.
    deletePDFData();
    mRecording.reset();
    // The page is recorded: the document is written from it at close, and raw pixels are
    // rendered from it straight, even for a document only its password opens.
    mContext = zkplatform::RecordingCanvas::create(getDrawingWidth(), getDrawingHeight());
    if (!mContext)
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "createPDFContext");
}

void zkDeviceQuartz::createBitmapContext()
{
    deleteBitmapData();
    std::size_t const w = toWholeUnits(getDrawingWidth());
    std::size_t const h = toWholeUnits(getDrawingHeight());
    try {
        // Four bytes a pixel without row padding: a page of 100 by 50 whole units takes 4 * 100 *
        // 50 = 20000 bytes, in rows of 400. All start at zero.
        mBitmapData.assign(4 * w * h, 0);
    } catch (std::bad_alloc const&) {
        throwDeviceError(zkErrorConstants::kOutOfMemory, __LINE__, "createBitmapContext");
    }
    mBitmapDataSize = mBitmapData.size();
    // The canvas draws into the storage of mBitmapData, so that vector must not be resized or
    // released while the canvas lives.
    mContext = zkplatform::BitmapCanvas::create(mBitmapData.data(), w, h, 4 * w,
                                                mColorSpace ? &*mColorSpace : nullptr);
    if (!mContext) {
        deleteBitmapData();
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "createBitmapContext");
    }
}

zkplatform::PdfDocumentInfo zkDeviceQuartz::createCFPDFDocumentDictionary() const
{
    zkplatform::PdfDocumentInfo info;
    zkDictionary const& metadata = getMetadata();
    struct Text {
        long key;
        std::string* value;
    };
    Text const texts[] = {{zkDictionary::kKeyPDFTitle, &info.title},
                          {zkDictionary::kKeyPDFAuthor, &info.author},
                          {zkDictionary::kKeyPDFCreator, &info.creator},
                          {zkDictionary::kKeyPDFSubject, &info.subject},
                          {zkDictionary::kKeyPDFKeywords, &info.keywords},
                          {zkDictionary::kKeyPDFOwnerPassword, &info.ownerPassword},
                          {zkDictionary::kKeyPDFUserPassword, &info.userPassword}};
    // A key missing from the metadata leaves its field at the default of PdfDocumentInfo; the key
    // length and the permissions below follow the same rule.
    for (Text const& t : texts)
        if (metadata.hasProperty(t.key))
            *t.value = zkConverter_MAC::toUTF8(metadata.getProperty(t.key));
    if (metadata.hasProperty(zkDictionary::kKeyPDFEncryptionKeyLength))
        info.encryptionKeyLength =
            int(metadata.getProperty(zkDictionary::kKeyPDFEncryptionKeyLength).getAsSInt());
    if (metadata.hasProperty(zkDictionary::kKeyPDFAllowsPrinting))
        info.allowsPrinting = metadata.getProperty(zkDictionary::kKeyPDFAllowsPrinting).getAsBool();
    if (metadata.hasProperty(zkDictionary::kKeyPDFAllowsCopying))
        info.allowsCopying = metadata.getProperty(zkDictionary::kKeyPDFAllowsCopying).getAsBool();
    return info;
}

void zkDeviceQuartz::setUpRendering()
{
    // The settings' antialiasing and metrics do not change this device's output.
    mContext->setShouldAntialias(true);
    mContext->setRenderingIntent(zkplatform::RenderingIntent::Default);
    mUseFractionalMetrics = true;
}

void zkDeviceQuartz::setUpCTM()
{
    // Together the two steps send y to height - y: on a page 200 high, y = 0 lands at 200 and y =
    // 50 at 150.
    mContext->translate(0.0, getDrawingHeight());
    mContext->scale(1.0, -1.0);
    // Glyphs stand upright in the flipped space.
    mContext->setTextMatrix(zkplatform::DrawTransform::scaling(1.0, -1.0));
}

void zkDeviceQuartz::openView(zkObjView2D const* view)
{
    if (!view || view->getBounds().isEmpty())
        return;
    // The state is saved before the clip is set, so that the last restore in closeView removes the
    // clip again.
    saveGraphicsState();
    mContext->clipToRect(zkConverter_MAC::toRect(view->getBounds()));
    mClipping.addCounter();
}

void zkDeviceQuartz::closeView()
{
    if (!mClipping.hasCounter())
        return;
    // The counter's value is the number of states saved inside the view. With a value of 2 the
    // loop restores twice, and the restore after it undoes the one that openView saved.
    while (mClipping.getCounterValue() > 0) {
        restoreGraphicsState();
        mClipping.decreaseCounter();
    }
    mClipping.removeCounter();
    restoreGraphicsState();
}

void zkDeviceQuartz::close()
{
    // Closing twice, or without opening, has nothing to end.
    if (!mContext)
        return;
    // Views still open are ended first, so that the saved states are balanced before the canvas is
    // finished; each pass removes one counter.
    while (mClipping.hasCounter())
        closeView();
    if (getIsBitmap()) {
        // The canvas goes before its pixels are read as the page.
        mContext.reset();
        convertBitmapToPDF();
        return;
    }
    // mContext is emptied before anything can throw, so after a failure a further close returns at
    // its first test. The cast below relies on createPDFContext having made the canvas, so the
    // bitmap setting must stay the same from open to close.
    std::unique_ptr<zkplatform::DrawCanvas> context = std::move(mContext);
    mRecording = static_cast<zkplatform::RecordingCanvas&>(*context).finish();
    context.reset();
    if (!mRecording)
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "close");
    writePDFData(*mRecording, "close");
}

void zkDeviceQuartz::writePDFData(zkplatform::DrawRecording const& recording,
                                  char const* function)
{
    // The bytes go into a fresh vector that is installed after success, so a failed write never
    // leaves half a document in mPDFData.
    auto data = std::make_unique<std::vector<std::uint8_t>>();
    if (recording.writePdf(createCFPDFDocumentDictionary(), *data) != zkplatform::kDrawOK)
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, function);
    mPDFData = std::move(data);
}

void zkDeviceQuartz::convertBitmapToPDF()
{
    std::size_t const w = toWholeUnits(getDrawingWidth());
    std::size_t const h = toWholeUnits(getDrawingHeight());
    // The pixels become the page, and render back unchanged.
    mRecording = zkplatform::DrawRecording::fromPixels(mBitmapData.data(), w, h, 4 * w);
    if (!mRecording)
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "convertBitmapToPDF");
    writePDFData(*mRecording, "convertBitmapToPDF");
}

void zkDeviceQuartz::getOutput(zkStreamBinary& stream) const
{
    // Width and height of the stream's properties are overwritten with the page's whole units,
    // while the format the caller chose stays and selects the branch below.
    zkImageProperties properties = stream.getImageProperties();
    properties.setWidth(toWholeUnits(getDrawingWidth()));
    properties.setHeight(toWholeUnits(getDrawingHeight()));
    stream.setImageProperties(properties);
    if (properties.isImageFormatPDF()) {
        if (!mPDFData)
            throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "getOutput");
        stream.setData(*mPDFData);
        return;
    }
    std::unique_ptr<std::vector<std::uint8_t>> const data =
        convertPDFToImageData(properties.getImageFormatID());
    if (!data)
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "getOutput");
    stream.setData(*data);
}

std::unique_ptr<std::vector<std::uint8_t>>
zkDeviceQuartz::convertPDFToImageData(long imageFormatID) const
{
    // An encoder of the other formats is no part of this device.
    if (imageFormatID != zkImageProperties::kImageFormatRaw)
        return nullptr;
    std::size_t const w = toWholeUnits(getDrawingWidth());
    std::size_t const h = toWholeUnits(getDrawingHeight());
    std::unique_ptr<std::vector<std::uint8_t>> pixels;
    try {
        pixels = std::make_unique<std::vector<std::uint8_t>>(4 * w * h, 0);
    } catch (std::bad_alloc const&) {
        throwDeviceError(zkErrorConstants::kOutOfMemory, __LINE__, "convertPDFToImageData");
    }
    // Only a space of red, green and blue holds RGBA pixels.
    if (!mColorSpace || mColorSpace->model() != zkplatform::ColorModel::RGB || !mRecording)
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "convertPDFToImageData");
    // A page without width or height skips the rendering and yields an empty vector.
    if (w > 0 && h > 0 &&
        mRecording->render(pixels->data(), w, h, 4 * w, false) != zkplatform::kDrawOK)
        throwDeviceError(zkErrorConstants::kNullPointer, __LINE__, "convertPDFToImageData");
    return pixels;
}

void zkDeviceQuartz::deleteBitmapData()
{
    mBitmapData.clear();
    // Clearing alone would keep the capacity; this asks for the memory back.
    mBitmapData.shrink_to_fit();
    mBitmapDataSize = 0;
}

void zkDeviceQuartz::deletePDFData() { mPDFData.reset(); }

void zkDeviceQuartz::saveGraphicsState() { mContext->saveState(); }

void zkDeviceQuartz::restoreGraphicsState() { mContext->restoreState(); }

zkString_v3 zkDeviceQuartz::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mUseFractionalMetrics", mUseFractionalMetrics);
        writer.addVariable(out, "tBool", "mDoAddShadow         ", mDoAddShadow);
    }
    // The base class part is nested one indent deeper and with one level less.
    out << zkDevice_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
