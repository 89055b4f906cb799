/*
 * Measures and draws the picture on the clipboard, as PDF, PICT or JPEG. presentFormat picks the
 * format, and both calculateDimension and draw branch on it to a method per format. Each of those
 * fetches the bytes through readFlavour, decodes them and either sets the dimension or lays out
 * the copies through zkPictureDrawing. No bytes or decoded pictures are kept in between, so a
 * drawing reads the clipboard again after a measurement. Failures are recorded on the object under
 * a location naming the operation and a step number.
 */
#include "zkReadClipboard_MAC.h"

#include <exception>
#include <memory>
#include <new>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkImage_OLD.h"
#include "zkPictureDrawing.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/system.h"

namespace {

// The code has four characters, so the blank at the end of "PDF " is part of it.
uint32_t const kPDFCode = zkplatform::fourCharCode("PDF ");
uint32_t const kPICTCode = zkplatform::fourCharCode("PICT");
uint32_t const kJPEGCode = zkplatform::fourCharCode("JPEG");

// A clipboard picture that could not be decoded is a clipboard error, unless memory ran out.
short decodingError(int status)
{
    return status == zkplatform::kImageMemoryFull ? zkError::kOutOfMemory : zkError::kClipboardError;
}

// What the clipboard's PDF picture records when it is refused: measured without asking its
// permissions, drawn after asking them; a drawing of a picture without pages records nothing.
zkPictureDrawing::PdfRefusalErrors const kMeasuringRefusals = {{
    {0, L""},                                                    // opened
    {zkError::kClipboardError, L"/calculateDimensionPDF/8"},  // damaged
    {zkError::kOutOfMemory, L"/calculateDimensionPDF/8"},     // no memory
    {zkError::kClipboardError, L"/calculateDimensionPDF/9"},  // locked: it has no page
    {0, L""},                                                    // restricted: not asked
    {zkError::kClipboardError, L"/calculateDimensionPDF/9"},  // no pages
}};
// Rows are found by the value of PdfRefusal, so they must stay in its order. A picture without
// pages is silent here, while measuring it records "/calculateDimensionPDF/9".
zkPictureDrawing::PdfRefusalErrors const kDrawingRefusals = {{
    {0, L""},                                                 // opened
    {zkError::kClipboardError, L"/drawPDF/8"},              // damaged
    {zkError::kOutOfMemory, L"/drawPDF/8"},                 // no memory
    {zkError::kClipboardError, L"/invalid PDF document/9"}, // locked
    {zkError::kClipboardError, L"/invalid PDF document/9"}, // restricted
    {0, L""},                                                 // no pages
}};

// The scrap code of a readable picture flavour; 0 for every other format.
uint32_t scrapCodeOf(short formatID)
{
    switch (formatID) {
    case zkImage_OLD::kPDF: return kPDFCode;
    case zkImage_OLD::kPCT: return kPICTCode;
    case zkImage_OLD::kJPG: return kJPEGCode;
    default: return 0;
    }
}

}  // namespace

zkReadClipboard_MAC::zkReadClipboard_MAC() : mClassName(kClassName) {}

zkReadClipboard_MAC::~zkReadClipboard_MAC() = default;

std::wstring zkReadClipboard_MAC::location(wchar_t const* operation, int step) const
{
    // With L"drawPDF" and 11 this gives the class name followed by "/drawPDF/11".
    return mClassName + L"/" + operation + L"/" + std::to_wstring(step);
}

bool zkReadClipboard_MAC::isFormatID(short formatID)
{
    uint32_t const code = scrapCodeOf(formatID);
    // Code 0 marks a format that is not read here, and it is turned down without asking the
    // pasteboard.
    return code != 0 && zkplatform::Pasteboard().scrapHas(code);
}

bool zkReadClipboard_MAC::verifyType()
{
    return presentFormat() != zkImage_OLD::kUnknown;
}

short zkReadClipboard_MAC::presentFormat()
{
    // The order is the preference: a clipboard offering both PDF and JPEG is measured and drawn as
    // PDF. Changing it changes the result for every clipboard with several flavours.
    for (short format : {zkImage_OLD::kPDF, zkImage_OLD::kPCT, zkImage_OLD::kJPG})
        if (isFormatID(format))
            return format;
    return zkImage_OLD::kUnknown;
}

// Answers true only with at least one byte in bytes; each false has already recorded its error, so
// callers just return. The step tells the cause: 2 flavour absent, 4 no memory, 6 the read failed,
// 3 no data.
bool zkReadClipboard_MAC::readFlavour(uint32_t code, wchar_t const* operation,
                                      std::vector<uint8_t>& bytes)
{
    zkplatform::Pasteboard clipboard;
    // Asked again although presentFormat has just found the flavour, since other programs can
    // change the clipboard in between.
    if (!clipboard.scrapHas(code)) {
        setError(zkError::kClipboardError,
                 static_cast<short>(zkplatform::kPasteboardNoFlavor), location(operation, 2));
        return false;
    }
    int status = zkplatform::kPasteboardNoError;
    // Caught here because the calculateDimension methods have no handler of their own, unlike the
    // drawing ones.
    try {
        status = clipboard.scrapData(code, bytes);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, static_cast<short>(-108), location(operation, 4));
        return false;
    }
    if (status != zkplatform::kPasteboardNoError) {
        setError(zkError::kClipboardError, static_cast<short>(status), location(operation, 6));
        return false;
    }
    // A read that succeeds without data is an error too; there is no failing status to pass on,
    // hence sub-code 0.
    if (bytes.empty()) {
        setError(zkError::kClipboardError, static_cast<short>(0), location(operation, 3));
        return false;
    }
    return true;
}

// ---- size ---------------------------------------------------------------------------

void zkReadClipboard_MAC::calculateDimension()
{
    // Set first, so that an empty clipboard or any early return below leaves the size undefined
    // rather than that of an earlier picture.
    setDimension(zkImage_OLD::kUndefined, zkImage_OLD::kUndefined);
    switch (presentFormat()) {
    case zkImage_OLD::kPDF: calculateDimensionPDF(); break;
    case zkImage_OLD::kPCT: calculateDimensionPict(); break;
    case zkImage_OLD::kJPG: calculateDimensionImage(); break;
    default: break;
    }
}

void zkReadClipboard_MAC::calculateDimensionPDF()
{
    std::vector<uint8_t> bytes;
    if (!readFlavour(kPDFCode, L"calculateDimensionPDF", bytes))
        return;
    // Permissions are not asked, so a restricted picture still has a size here, though drawPDF
    // refuses it.
    zkPictureDrawing::PdfPicture const picture =
        zkPictureDrawing::openPdfPicture(bytes.data(), bytes.size(), zkPictureDrawing::PdfPermissions::NotAsked);
    // Called for an opened picture as well; its row has code 0, which records nothing.
    zkPictureDrawing::recordPdfRefusal(*this, picture.refusal, kMeasuringRefusals, mClassName);
    if (!picture.document)
        return;
    double width = 0.0;
    double height = 0.0;
    zkPictureDrawing::pageSize(*picture.document, width, height);
    // The casts drop the fraction: a page 612.9 points wide measures 612.
    setDimension(static_cast<long>(width), static_cast<long>(height));
}

void zkReadClipboard_MAC::calculateDimensionPict()
{
    std::vector<uint8_t> bytes;
    if (!readFlavour(kPICTCode, L"calculateDimensionPict", bytes))
        return;
    zkPictureDrawing::Pict const pict = zkPictureDrawing::decodePict(bytes);
    // A picture whose data ends early is still accepted, here and in drawPict alike.
    if (pict.status != zkplatform::kImageOk && pict.status != zkplatform::kImageIncomplete) {
        setError(decodingError(pict.status), location(L"calculateDimensionPict", 8));
        return;
    }
    if (pict.width < 1.0 || pict.height < 1.0) {
        setError(zkError::kClipboardError, location(L"calculateDimensionPict", 9));
        return;
    }
    // The size is the frame's, and pict.image is not looked at: a picture of vector opcodes only
    // is measured although drawPict has nothing to show for it.
    setDimension(static_cast<long>(pict.width), static_cast<long>(pict.height));
}

void zkReadClipboard_MAC::calculateDimensionImage()
{
    std::vector<uint8_t> bytes;
    if (!readFlavour(kJPEGCode, L"calculateDimensionImage", bytes))
        return;
    zkPictureDrawing::Image const image =
        zkPictureDrawing::decodeImage(zkplatform::ImageKind::JPEG, bytes);
    // The image decides, not the status; the status only chooses between the memory and the
    // clipboard error.
    if (!image.image) {
        setError(decodingError(image.status), location(L"calculateDimensionImage", 8));
        return;
    }
    // Pixels are taken as the size as they are, without regard to a resolution.
    setDimension(static_cast<long>(image.image->width()), static_cast<long>(image.image->height()));
}

long zkReadClipboard_MAC::getWidth()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[0];
}

long zkReadClipboard_MAC::getHeight()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[1];
}

void zkReadClipboard_MAC::getDimension(long* dimension)
{
    // calculateDimension returns nothing; it hands over its result through setDimension.
    getMeasuredDimension(dimension, [this] { calculateDimension(); });
}

// ---- drawing ------------------------------------------------------------------------

void zkReadClipboard_MAC::draw(zkplatform::DrawCanvas* canvas, float const* destination)
{
    // Without an anchor, one the size of the destination is used, moved to the origin: {10, 20,
    // 110, 70} gives {0, 0, 100, 50}. The destination is read here, so it must hold four values.
    float const anchor[4] = {0.0f, 0.0f, destination[2] - destination[0],
                             destination[3] - destination[1]};
    draw(canvas, destination, anchor);
}

void zkReadClipboard_MAC::draw(zkplatform::DrawCanvas* canvas, float const* destination,
                               float const* anchor)
{
    // With none of the three formats present, nothing is drawn and no error is recorded.
    switch (presentFormat()) {
    case zkImage_OLD::kPDF: drawPDF(canvas, destination, anchor); break;
    case zkImage_OLD::kPCT: drawPict(canvas, destination, anchor); break;
    case zkImage_OLD::kJPG: drawImage(canvas, destination, anchor); break;
    default: break;
    }
}

void zkReadClipboard_MAC::drawPDF(zkplatform::DrawCanvas* canvas, float const* destination,
                                  float const* anchor)
{
    try {
        std::vector<uint8_t> bytes;
        if (!readFlavour(kPDFCode, L"drawPDF", bytes))
            return;
        zkPictureDrawing::PdfPicture const picture =
            zkPictureDrawing::openPdfPicture(bytes.data(), bytes.size(), zkPictureDrawing::PdfPermissions::Asked);
        // Comes before the test for a canvas, so a refusal is recorded even when there is nothing
        // to draw on.
        zkPictureDrawing::recordPdfRefusal(*this, picture.refusal, kDrawingRefusals, mClassName);
        if (!picture.document || canvas == nullptr)
            return;
        zkplatform::PdfDocument const& document = *picture.document;
        double pw = 0.0;
        double ph = 0.0;
        zkPictureDrawing::pageSize(document, pw, ph);
        // A page below one point would scale without bound.
        if (pw < 1.0 || ph < 1.0) {
            setError(zkError::kDivisionByZero, location(L"drawPDF", 11));
            return;
        }
        // Answers the status of the first copy that failed, or kDrawOK, for which recordPageError
        // records nothing.
        int const drawn = zkPictureDrawing::drawPageCopies(*canvas, *this, destination, anchor, document, pw, ph);
        zkPictureDrawing::recordPageError(*this, drawn, zkError::kClipboardError, location(L"drawPDF", 12));
    } catch (std::exception const&) {
        // Every standard exception that gets this far is recorded as memory running out, whatever
        // its type; the other two drawing methods do the same.
        setError(zkError::kOutOfMemory, location(L"drawPDF", 10));
    }
}

void zkReadClipboard_MAC::drawPict(zkplatform::DrawCanvas* canvas, float const* destination,
                                   float const* anchor)
{
    try {
        std::vector<uint8_t> bytes;
        if (!readFlavour(kPICTCode, L"drawPict", bytes))
            return;
        zkPictureDrawing::Pict const pict = zkPictureDrawing::decodePict(bytes);
        if (pict.status != zkplatform::kImageOk && pict.status != zkplatform::kImageIncomplete) {
            setError(decodingError(pict.status), location(L"drawPict", 8));
            return;
        }
        // drawCopies leaves it to its caller to make sure that the picture is at least 1 by 1.
        if (pict.width < 1.0 || pict.height < 1.0) {
            setError(zkError::kClipboardError, location(L"drawPict", 9));
            return;
        }
        // A picture made of vector opcodes only has no image; it ends here without an error.
        if (!pict.image || canvas == nullptr)
            return;
        // The copies are laid out by the frame size in points, which need not equal the image's
        // pixel count. The final false keeps tiles at full size.
        zkPictureDrawing::drawImageCopies(*canvas, *this, destination, anchor, *pict.image,
                                          pict.width, pict.height, false);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"drawPict", 11));
    }
}

void zkReadClipboard_MAC::drawImage(zkplatform::DrawCanvas* canvas, float const* destination,
                                    float const* anchor)
{
    try {
        std::vector<uint8_t> bytes;
        if (!readFlavour(kJPEGCode, L"drawImage", bytes))
            return;
        zkPictureDrawing::Image const image =
            zkPictureDrawing::decodeImage(zkplatform::ImageKind::JPEG, bytes);
        if (!image.image) {
            setError(decodingError(image.status), location(L"drawImage", 8));
            return;
        }
        // The pixel counts serve as the picture size, matching what calculateDimensionImage
        // measures.
        double const pw = double(image.image->width());
        double const ph = double(image.image->height());
        if (pw < 1.0 || ph < 1.0) {
            setError(zkError::kClipboardError, location(L"drawImage", 9));
            return;
        }
        // Tested last, so that drawing without a canvas still reads and decodes the picture and
        // records what is wrong with it.
        if (canvas == nullptr)
            return;
        zkPictureDrawing::drawImageCopies(*canvas, *this, destination, anchor, *image.image, pw,
                                          ph, false);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"drawImage", 10));
    }
}

// Does nothing: the bitmap is not looked at and the clipboard stays as it was.
void zkReadClipboard_MAC::copy(zkBitmap_OLD const*) {}

void zkReadClipboard_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadClipboard_MAC");
    if (!frame.isActive())
        return;
    // The frame's path is handed on so that the base classes' output nests under this one; an
    // inactive frame above ends the whole chain.
    zkReadClipboard::dump(level, frame.getPath());
}
