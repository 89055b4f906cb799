/*
 * Keeps a private copy of encoded picture bytes and draws it. storeData fills mData, and draw
 * picks a route by the format id: PDF document, PICT, or bitmap image. Each route decodes the
 * bytes again through its own getter and hands the result to zkPictureDrawing. A getter that fails
 * records the error itself and answers null, so draw only has to skip the drawing.
 */
#include "zkReadStream_MAC.h"

#include <exception>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkQuickTimeCheck.h"
#include "zkString_v3.h"

zkReadStream_MAC::zkReadStream_MAC() : mClassName(kClassName) {}

zkReadStream_MAC::~zkReadStream_MAC() = default;

short zkReadStream_MAC::getSourceID() const { return zkExternal::kStream; }

// Builds the place recorded with an error, such as zkReadStream_MAC/draw/1. The step numbers tell
// the failures of one operation apart.
std::wstring zkReadStream_MAC::location(wchar_t const* operation, int step) const
{
    return mClassName + L"/" + operation + L"/" + std::to_wstring(step);
}

std::vector<uint8_t> const* zkReadStream_MAC::storeData(unsigned char const* bytes, unsigned long count)
{
    // The copy is complete before the old bytes are released, so a failed allocation leaves them
    // in place. Null bytes give an empty store whatever count says, which differs from no store:
    // the getters then go on to decode.
    mData = std::make_unique<std::vector<uint8_t>>(bytes, bytes + (bytes != nullptr ? count : 0));
    // The vector still belongs to this object; the pointer is valid until the next storeData or
    // deleteDataRef.
    return mData.get();
}

// From here on the getters answer null with kFileNotFound until storeData is called again.
void zkReadStream_MAC::deleteDataRef() { mData.reset(); }

bool zkReadStream_MAC::isQuickTimeVersion64orHigher() const
{
    return zkQuickTimeCheck::isVersion64orHigher();
}

std::unique_ptr<zkPictureDrawing::Pict> zkReadStream_MAC::getQDPictRef()
{
    if (!mData) {
        setError(zkError::kFileNotFound, location(L"getQDPictRef", 3));
        return nullptr;
    }
    auto pict = std::make_unique<zkPictureDrawing::Pict>(zkPictureDrawing::decodePict(*mData));
    // An incomplete PICT is accepted, so what could be decoded is still drawn.
    if (pict->status != zkplatform::kImageOk && pict->status != zkplatform::kImageIncomplete) {
        setError(zkError::kFileFormatError, static_cast<short>(pict->status), location(L"getQDPictRef", 4));
        return nullptr;
    }
    return pict;
}

std::unique_ptr<zkplatform::DrawImage> zkReadStream_MAC::getCGImageRef()
{
    // Read before the data test because the error step depends on it: 4 for JPEG, 3 for the other
    // formats.
    short const format = getFormatID();
    if (!mData) {
        setError(zkError::kFileNotFound, location(L"getCGImageRef", format == zkImage_OLD::kJPG ? 4 : 3));
        return nullptr;
    }
    // Only PNG and JPEG are named to the decoder; GIF, TIFF and BMP bytes go in as Unknown.
    zkplatform::ImageKind const kind = format == zkImage_OLD::kPNG   ? zkplatform::ImageKind::PNG
                                       : format == zkImage_OLD::kJPG ? zkplatform::ImageKind::JPEG
                                                                     : zkplatform::ImageKind::Unknown;
    zkPictureDrawing::Image image = zkPictureDrawing::decodeImage(kind, *mData);
    if (!image.image)
        zkPictureDrawing::recordImageError(*this, image.status, zkError::kFileFormatError, location(L"getCGImageRef", 9));
    // The move is required: the pointer is a member of a local object, which a plain return would
    // try to copy, and a unique_ptr cannot be copied.
    return std::move(image.image);
}

std::unique_ptr<zkplatform::PdfDocument> zkReadStream_MAC::getCGPDFDocumentRef()
{
    if (!mData) {
        setError(zkError::kFileNotFound, location(L"getCGPDFDocumentRef", 3));
        return nullptr;
    }
    return zkPictureDrawing::checkedDocument(mData->data(), mData->size(), *this, mClassName);
}

void zkReadStream_MAC::draw(zkplatform::DrawCanvas* canvas, zkGRAPH::zkRect2D const& destination,
                            zkGRAPH::zkRect2D const& anchor)
{
    // The drawing functions take left, top, right, bottom as floats, so the order here must be
    // kept.
    float const dest[4] = {float(destination.getLeft()), float(destination.getTop()),
                           float(destination.getRight()), float(destination.getBottom())};
    float const anch[4] = {float(anchor.getLeft()), float(anchor.getTop()), float(anchor.getRight()),
                           float(anchor.getBottom())};
    short const format = getFormatID();
    try {
        // Only kUnknown is reported as a format error; a format without a branch below draws
        // nothing and records nothing.
        if (format == zkImage_OLD::kUnknown) {
            setError(zkError::kFileFormatError, location(L"draw", 1));
        } else if (format == zkImage_OLD::kPDF) {
            // The bytes are decoded even when canvas is null, so format errors are recorded in
            // that case too.
            std::unique_ptr<zkplatform::PdfDocument> document = getCGPDFDocumentRef();
            double pw = 0.0;
            double ph = 0.0;
            if (document)
                zkPictureDrawing::pageSize(*document, pw, ph);
            // A null document fails both tests, as its error is already recorded. The page size
            // must be at least 1 each way before copies are laid out with it.
            if (document && (pw < 1.0 || ph < 1.0))
                setError(zkError::kDivisionByZero, location(L"drawCGPDFDocumentRef", 1));
            else if (document && canvas != nullptr)
                zkPictureDrawing::recordPageError(
                    *this, zkPictureDrawing::drawPageCopies(*canvas, *this, dest, anch, *document, pw, ph),
                    zkError::kFileFormatError, location(L"drawCGPDFDocumentRef", 2));
        } else if (format == zkImage_OLD::kPCT) {
            std::unique_ptr<zkPictureDrawing::Pict> pict = getQDPictRef();
            // The size passed on is that of the PICT, not the pixel size of its image. A PICT
            // without an image is passed over without an error.
            if (pict && (pict->width < 1.0 || pict->height < 1.0))
                setError(zkError::kDivisionByZero, location(L"drawQDPictRef", 1));
            else if (pict && pict->image && canvas != nullptr)
                zkPictureDrawing::drawImageCopies(*canvas, *this, dest, anch, *pict->image, pict->width,
                                                  pict->height, false);
        } else if (format == zkImage_OLD::kPNG || format == zkImage_OLD::kJPG || format == zkImage_OLD::kGIF ||
                   format == zkImage_OLD::kTIF || format == zkImage_OLD::kBMP) {
            // Bitmap images have no size test here and are drawn by their pixel width and height.
            std::unique_ptr<zkplatform::DrawImage> image = getCGImageRef();
            if (image && canvas != nullptr)
                zkPictureDrawing::drawImageCopies(*canvas, *this, dest, anch, *image, double(image->width()),
                                                  double(image->height()), true);
        }
    } catch (std::exception const&) {
        // Standard exceptions stop here and are recorded as lack of memory, whichever route threw
        // them.
        setError(zkError::kOutOfMemory, location(L"draw", 2));
    }
}

void zkReadStream_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadStream_MAC");
    if (!frame.isActive())
        return;
    // Zero is written both for an empty store and for no store at all.
    zkLogFile::write(zkGRAPH::zkString_v3(L"CFIndex numOfBytes: "), long(mData ? mData->size() : 0));
    // Goes straight to zkReadExternal, so the dump has no zkReadStream frame in between.
    zkReadExternal::dump(level, frame.getPath());
}
