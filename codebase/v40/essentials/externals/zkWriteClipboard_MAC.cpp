/*
 * Puts pictures and text on the macOS clipboard. Pixels are first encoded in the export format or
 * wrapped in a one-page PDF, and a PDF can be rendered to pixels first; all picture routes end in
 * putOnClipboard, which replaces the content in one step. Text has its own route, writeText, with
 * the same begin, put, commit order. The system version selects between scrap codes and pasteboard
 * type ids for pictures. Errors are recorded on the object, and several steps test isError before
 * going on, so an earlier error can stop a later write.
 */
#include "zkWriteClipboard_MAC.h"

#include <exception>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFile_OLD.h"
#include "zkImage_OLD.h"
#include "zkPictureDrawing.h"
#include "zkQuickTimeCheck.h"
#include "zkSystemSettings.h"
#include "zkWriteStream_MAC.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/quartz_bitmap.h"
#include "zkplatform/quartz_pdf.h"
#include "zkplatform/quartz_pdfdoc.h"
#include "zkplatform/system.h"

namespace {

// Ties an image format to its two clipboard names: the four-character code for the scrap and the
// type id for the pasteboard. The code array has a fifth place for the terminating zero.
struct FlavourName {
    short format;
    char const code[5];
    char const* typeId;
};

// Codes must be exactly four characters, hence the trailing space in "PDF ". GIF, PNG and BMP
// share one type id and differ only in their codes.
constexpr FlavourName kFlavours[] = {
    {zkImage_OLD::kTXT, "TEXT", "public.utf16-plain-text"},
    {zkImage_OLD::kGIF, "GIFf", "public.image"},
    {zkImage_OLD::kJPG, "JPEG", "public.jpeg"},
    {zkImage_OLD::kTIF, "TIFF", "public.tiff"},
    {zkImage_OLD::kPNG, "PNGf", "public.image"},
    {zkImage_OLD::kBMP, "BMPf", "public.image"},
    {zkImage_OLD::kPCT, "PICT", "com.apple.pict"},
    {zkImage_OLD::kPDF, "PDF ", "com.adobe.pdf"},
};

FlavourName const* flavourOf(short format)
{
    for (FlavourName const& flavour : kFlavours)
        if (flavour.format == format)
            return &flavour;
    // Null means that the format has no row; the callers then substitute a general name.
    return nullptr;
}

// Taking an array of exactly five characters makes the compiler refuse a literal that is not four
// characters long.
uint32_t codeOf(char const (&code)[5]) { return zkplatform::fourCharCode(code); }

// An absent stream becomes null data, which putOnClipboard skips, so callers of writeStreams may
// pass null for formats they do not have.
std::vector<uint8_t> const* dataOf(zkWriteStream_MAC const* stream)
{
    return stream != nullptr ? stream->getDataRef() : nullptr;
}

// Systems up to and including kMacOS102 get the scrap calls, later ones the pasteboard calls.
bool usesScrap()
{
    return zkSystemSettings().getVersionID() <= zkSystemSettings::kMacOS102;
}

// Cuts fractions off, so 63.9 gives 63. Zero, negative and NaN sides give 0, which the pixel
// functions refuse; testing first also keeps such values out of the cast to an unsigned type.
std::size_t sideOf(double side) { return side > 0.0 ? static_cast<std::size_t>(side) : 0; }

}  // namespace

zkWriteClipboard_MAC::zkWriteClipboard_MAC() : mClassName(kClassName) {}

zkWriteClipboard_MAC::~zkWriteClipboard_MAC() = default;

std::wstring zkWriteClipboard_MAC::location(wchar_t const* operation, int step) const
{
    return mClassName + L"/" + operation + L"/" + std::to_wstring(step);
}

void zkWriteClipboard_MAC::open()
{
    if (!getIsOpen())
        setIsOpen(true);
}

void zkWriteClipboard_MAC::close()
{
    if (getIsOpen())
        setIsOpen(false);
}

uint32_t zkWriteClipboard_MAC::getExportFormatType() const
{
    FlavourName const* flavour = flavourOf(getFormatID());
    return flavour != nullptr ? codeOf(flavour->code) : zkplatform::fourCharCode("????");
}

char const* zkWriteClipboard_MAC::getExportFormatUTI() const
{
    FlavourName const* flavour = flavourOf(getFormatID());
    return flavour != nullptr ? flavour->typeId : "public.data";
}

short zkWriteClipboard_MAC::compressionQualityToCodecQ(short quality) const
{
    return zkQuickTimeCheck::codecQuality(quality);
}

void zkWriteClipboard_MAC::verifyQuickTimeComponents()
{
    zkQuickTimeCheck::verifyComponents(*this, mClassName);
}

void zkWriteClipboard_MAC::deletePDFData() { mPDFData.reset(); }

// Only works out the path: it fills spec.path and opens nothing. A false result comes with a
// recorded error.
bool zkWriteClipboard_MAC::createCFWriteStream(std::wstring const& path, zkplatform::FileSpec& spec)
{
    std::string const platformPath = zkFile_OLD::toPlatformPath(path);
    // The empty path is tested first, so toPosixPath is called only with a path to convert.
    if (platformPath.empty() ||
        zkplatform::toPosixPath(platformPath, spec.path) != zkplatform::kFileNoError) {
        setError(zkError::kFileNotFound, mClassName + L"/createCFWriteStream/1");
        return false;
    }
    return true;
}

// The whole call is one change of the clipboard: its flavours are put on a new content that
// takes the old one's place when they are all put, so that a reader and another drawing's
// clipboard write find the content before or this call's, never a mix of two. A refused put
// (a full disk, most often) leaves the clipboard as it was: the user's last copy is not given
// up for part of a picture.
void zkWriteClipboard_MAC::putOnClipboard(wchar_t const* operation, std::vector<Flavour> const& flavours)
{
    zkplatform::Pasteboard clipboard;
    zkplatform::PasteboardReplacement content(clipboard);
    bool const scrap = usesScrap();
    // Shared by a failed begin and a failed commit: step 22 on the scrap route, 12 on the
    // pasteboard route.
    std::wstring const clearLocation = location(operation, scrap ? 22 : 12);
    int status = content.begin();
    if (status != zkplatform::kPasteboardNoError) {
        setError(zkError::kClipboardError, static_cast<short>(status), clearLocation);
        return;
    }
    if (!scrap) {
        // Asked after begin and before the first put. When the modified bit is set the call ends
        // without a commit.
        uint32_t const changes = clipboard.synchronize();
        if ((changes & zkplatform::kPasteboardModified) != 0) {
            setError(zkError::kClipboardError, static_cast<short>(changes), location(operation, 13));
            return;
        }
    }
    for (Flavour const& flavour : flavours) {
        // Only null data is skipped. An empty vector is still put, and when every entry is null
        // the commit below still runs, with no flavour put.
        if (flavour.data == nullptr)
            continue;
        // All pasteboard flavours go to item 1, which makes them alternative forms of one picture
        // rather than several pictures.
        status = scrap ? content.scrapPut(flavour.code, *flavour.data)
                       : content.putFlavor(1, flavour.typeId, *flavour.data);
        if (status != zkplatform::kPasteboardNoError) {
            // The first failure ends the call before commit. Each flavour carries its own location
            // for both routes, so the error shows which one was refused.
            setError(zkError::kClipboardError, static_cast<short>(status),
                     mClassName + (scrap ? flavour.scrapLocation : flavour.pasteboardLocation));
            return;
        }
    }
    status = content.commit();
    // An error already on the object is kept in preference to the commit status.
    if (status != zkplatform::kPasteboardNoError && !isError())
        setError(zkError::kClipboardError, static_cast<short>(status), clearLocation);
}

void zkWriteClipboard_MAC::writeStreams(zkWriteStream_MAC const* pdf, zkWriteStream_MAC const* tiff,
                                        zkWriteStream_MAC const* pict, zkWriteStream_MAC const* jpeg,
                                        zkWriteStream_MAC const* png, zkWriteStream_MAC const* gif,
                                        zkWriteStream_MAC const* bmp, zkWriteStream_MAC const*)
{
    // Each row gives the code, the type id, the data, then the error location for the scrap and
    // for the pasteboard. Flavours are put in this order, PDF first. The last parameter is not
    // used.
    putOnClipboard(L"writeStreams",
                   {{codeOf("PDF "), "com.adobe.pdf", dataOf(pdf), L"/writeStreams/23", L"/writeStreams/14"},
                    {codeOf("TIFF"), "public.tiff", dataOf(tiff), L"/writeStreams/24", L"/writeStreams/15"},
                    {codeOf("PICT"), "com.apple.pict", dataOf(pict), L"/writeStreams/25", L"/writeStreams/16"},
                    {codeOf("JPEG"), "public.jpeg", dataOf(jpeg), L"/writeStreams/26", L"/writeStreams/17"},
                    {codeOf("PNGf"), "public.image", dataOf(png), L"/writeStreams/27", L"/writeStreams/18"},
                    {codeOf("GIFf"), "public.image", dataOf(gif), L"/writeStreams/27", L"/writeStreams/19"},
                    {codeOf("BMPf"), "public.image", dataOf(bmp), L"/writeStreams/27", L"/writeStreams/20"}});
}

void zkWriteClipboard_MAC::writePDF(std::vector<uint8_t> const* pdf)
{
    putOnClipboard(L"writePDF", {{codeOf("PDF "), "com.adobe.pdf", pdf, L"/writePDF/23", L"/writePDF/14"}});
}

void zkWriteClipboard_MAC::writeToClipboard(std::vector<uint8_t> const* data)
{
    // The names come from the current format id, so the format must be set to match data before
    // the call.
    putOnClipboard(L"writeToClipboard", {{getExportFormatType(), getExportFormatUTI(), data,
                                          L"/writeToClipboard/23", L"/writeToClipboard/14"}});
}

void zkWriteClipboard_MAC::writeText(std::vector<uint8_t> const& bytes)
{
    // Opens the target if needed. Failures after this point close it again, while success leaves
    // it open.
    if (!getIsOpen())
        open();
    // An error left from earlier prevents the write.
    if (isError())
        return;
    zkplatform::Pasteboard clipboard;
    zkplatform::PasteboardReplacement content(clipboard);
    int status = content.begin();
    if (status != zkplatform::kPasteboardNoError) {
        setError(zkError::kPutScrapError, static_cast<short>(status), mClassName + L"/write/7");
        close();
        return;
    }
    // A refused put leaves the clipboard as it was, as for pictures.
    status = content.scrapPut(zkplatform::fourCharCode("TEXT"), bytes);
    if (status != zkplatform::kPasteboardNoError) {
        setError(zkError::kPutScrapError, static_cast<short>(status), mClassName + L"/write/9");
        close();
        return;
    }
    // The text takes effect only here. A failure is recorded under the same step, 7, as a failed
    // begin.
    status = content.commit();
    if (status != zkplatform::kPasteboardNoError) {
        setError(zkError::kPutScrapError, static_cast<short>(status), mClassName + L"/write/7");
        close();
    }
}

void zkWriteClipboard_MAC::writeString(std::string const& text)
{
    // The bytes are passed on unchanged, without any conversion of encoding.
    writeText(std::vector<uint8_t>(text.begin(), text.end()));
}

void zkWriteClipboard_MAC::writeString(std::wstring const& text)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    // One byte is written for each wchar_t, its low eight bits: U+00E9 becomes E9. Values up to FF
    // therefore keep their number.
    for (wchar_t c : text)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(c) & 0xFFu));
    writeText(bytes);
}

// Encodes image in the current export format and answers a new buffer owned by the caller, or null
// after recording an error. The raw pixel arguments are not used.
std::unique_ptr<std::vector<uint8_t>> zkWriteClipboard_MAC::convertCGImage(unsigned char const*, unsigned long,
                                                                           zkplatform::RgbaImage const& image)
{
    auto out = std::make_unique<std::vector<uint8_t>>();
    zkplatform::ExportOptions options;
    // PICT files start with a 512-byte header that PICT data on the clipboard does not have.
    options.pictHeader = zkplatform::PictHeader::Without;
    // Clipboard JPEG pictures are always of the best quality.
    if (getFormatID() == zkImage_OLD::kJPG)
        options.codecQuality = compressionQualityToCodecQ(100);
    int const status = zkplatform::encodeImage(image, getExportFormatType(), *out, options);
    // Lack of memory has its own error code and carries no status; other failures pass the
    // encoder's status on.
    if (status == zkplatform::kImageMemoryFull) {
        setError(zkError::kOutOfMemory, location(L"convertCGImage", 1));
        return nullptr;
    }
    if (status != zkplatform::kImageOk) {
        // Step 3 means that no exporter exists for the format, step 7 covers the remaining
        // failures.
        int const step = status == zkplatform::kImageNoExporter ? 3 : 7;
        setError(zkError::kQuickTimeError, static_cast<short>(status), location(L"convertCGImage", step));
        return nullptr;
    }
    return out;
}

void zkWriteClipboard_MAC::writeBitmap(unsigned char const* pixels, unsigned long length,
                                       zkplatform::DrawRect rect)
{
    try {
        std::size_t const width = sideOf(rect.width);
        std::size_t const height = sideOf(rect.height);
        // The zero tests come first because width is a divisor. Dividing length avoids an overflow
        // in width * height * 4: for 100 by 50 pixels, 20000 bytes give 50 rows and pass, while
        // 19999 give 49 and are refused.
        if (pixels == nullptr || width == 0 || height == 0 || length / 4 / width < height) {
            setError(zkError::kOutOfMemory, location(L"writeBitmap", 21));
            return;
        }
        zkplatform::RgbaImage image;
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        // Rows are taken as packed, four bytes a pixel with no padding. Bytes beyond the last row
        // are ignored.
        image.pixels.assign(pixels, pixels + width * height * 4);
        std::unique_ptr<std::vector<uint8_t>> exported = convertCGImage(pixels, length, image);
        // A failed conversion has recorded its error and returned null; without this test the null
        // data would be skipped and a content with no flavour committed.
        if (!isError())
            writeToClipboard(exported.get());
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"writeBitmap", 23));
    }
}

void zkWriteClipboard_MAC::writeBitmap(std::vector<uint8_t> const* pdf, zkplatform::DrawRect rect)
{
    try {
        zkplatform::RgbaImage bitmap;
        // Answers 0 on success, otherwise the step number that goes into the error location. The
        // format decides whether the page is rendered as opaque.
        int const failedStep = zkPictureDrawing::renderFirstPage(
            pdf, sideOf(rect.width), sideOf(rect.height), zkPictureDrawing::isOpaqueFormat(getFormatID()),
            bitmap);
        if (failedStep != 0) {
            setError(zkError::kOutOfMemory, location(L"writeBitmap", failedStep));
            return;
        }
        // The rectangle is built from the rendered bitmap, so its sides match the pixels exactly
        // and the length test in the other overload is made against the true size.
        writeBitmap(bitmap.pixels.data(), static_cast<unsigned long>(bitmap.pixels.size()),
                    zkplatform::DrawRect{0.0, 0.0, double(bitmap.width), double(bitmap.height)});
        // Comes last because the call above reads the pixels through a bare pointer, so the bitmap
        // must stay intact until it returns.
        zkPictureDrawing::keepPagePixels(bitmap);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"writeBitmap", 17));
    }
}

void zkWriteClipboard_MAC::writePDF(unsigned char const* pixels, unsigned long length,
                                    zkplatform::DrawRect rect)
{
    try {
        std::size_t const width = sideOf(rect.width);
        std::size_t const height = sideOf(rect.height);
        // The same size test as in writeBitmap: it guards the read of width * height * 4 bytes
        // below.
        if (pixels == nullptr || width == 0 || height == 0 || length / 4 / width < height) {
            setError(zkError::kOutOfMemory, location(L"writePDF", 34));
            return;
        }
        // The PDF is collected in a member, and each exit after this point releases it with
        // deletePDFData.
        mPDFData = std::make_unique<std::vector<uint8_t>>();
        std::vector<uint8_t>& data = *mPDFData;
        // The sink appends to the member vector through a reference, so the vector must not be
        // replaced while the canvas is writing. The page takes rect as given, fractions included.
        auto canvas = zkplatform::PdfCanvas::createForSink(
            [&data](uint8_t const* bytes, std::size_t count) { data.insert(data.end(), bytes, bytes + count); },
            rect, zkplatform::PdfDocumentInfo{});
        if (!canvas) {
            setError(zkError::kOutOfMemory, location(L"writePDF", 33));
            deletePDFData();
            return;
        }
        auto const space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
        // The row stride is width * 4, so the pixels must be packed as in writeBitmap.
        auto image = zkplatform::DrawImage::createFromRGBA(pixels, width, height, width * 4, &*space, true);
        if (!image) {
            setError(zkError::kOutOfMemory, location(L"writePDF", 35));
            deletePDFData();
            return;
        }
        canvas->beginPage();
        // The image fills the whole rectangle, so 63 pixel columns are stretched slightly when
        // rect is 63.9 wide.
        canvas->drawImage(*image, rect);
        canvas->endPage();
        // Closing has to precede writePDF, because a PDF ends with its cross-reference data and
        // trailer, and the bytes are complete only then.
        canvas->close();
        writePDF(mPDFData.get());
        // The clipboard call has returned, so the buffer is no longer needed.
        deletePDFData();
    } catch (std::exception const&) {
        // An exception may arrive with the PDF half written; the partial buffer is dropped before
        // the error is recorded.
        deletePDFData();
        setError(zkError::kOutOfMemory, location(L"writePDF", 36));
    }
}

void zkWriteClipboard_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkWriteClipboard_MAC");
    if (!frame.isActive())
        return;
    zkWriteClipboard::dump(level, frame.getPath());
}
