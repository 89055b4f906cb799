#include "zkPictureDrawing.h"

#include "zkError.h"
#include "zkImage_OLD.h"
#include "zkReadExternal.h"
#include "zkplatform/quartz_bitmap.h"
#include "zkplatform/quartz_recording.h"
#include "zkplatform/quartz_status.h"
#include "zkplatform/imageio.h"
#include "zkplatform/system.h"

namespace zkPictureDrawing {

namespace {

std::unique_ptr<zkplatform::DrawImage> toDrawImage(zkplatform::RgbaImage const& pixels)
{
    auto const space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    if (!space || pixels.empty())
        return nullptr;
    return zkplatform::DrawImage::createFromRGBA(pixels.pixels.data(), std::size_t(pixels.width),
                                                 std::size_t(pixels.height), pixels.rowBytes(),
                                                 &*space, true);
}

// Pixels of pages given back on this thread, kept for the next ones: a drawing on its page's
// pixels holds one buffer while its rendered page holds another.
thread_local std::vector<uint8_t> tKeptPixels[2];

// 4096 x 4096 RGBA: larger pictures are rare, and holding their memory would cost more than
// it saves.
constexpr std::size_t kMaxKeptPixelBytes = std::size_t{64} << 20;

// The page storage begun aside for the next page on this thread.
thread_local std::unique_ptr<zkplatform::FreshStorage> tPrepared;

// The pixels of the last page drawn on them, being cleared for the next one of their size
// (tClearing), and of the page before it (tCleared). A large page's clear takes about as long
// as the time from one page's end to the next page's drawing, so the next large page of its
// size is drawn on other storage and the one after takes them, each cleared while a whole
// page was drawn; a small page's clear is over by then, and the next page takes them.
thread_local std::unique_ptr<zkplatform::ClearedPage> tCleared;
thread_local std::unique_ptr<zkplatform::ClearedPage> tClearing;

// Pages of this many bytes and up to kMaxTwoClearedBytes are cleared in turns of two.
constexpr std::size_t kMinTwoClearedBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxTwoClearedBytes = std::size_t{16} << 20;

bool clearedInTurns(std::size_t bytes)
{
    return bytes >= kMinTwoClearedBytes && bytes <= kMaxTwoClearedBytes;
}

bool holds(std::unique_ptr<zkplatform::ClearedPage> const& page, std::size_t bytes)
{
    return page && page->width() * page->height() * 4 >= bytes;
}

bool isOf(std::unique_ptr<zkplatform::ClearedPage> const& page, std::size_t width, std::size_t height)
{
    return page && page->width() == width && page->height() == height;
}

// A cleared page's storage given back for other use.
std::vector<uint8_t> releaseCleared(std::unique_ptr<zkplatform::ClearedPage>& page)
{
    std::vector<uint8_t> storage = page->release();
    page.reset();
    return storage;
}

// The storage begun aside, taken and given to the kept buffers (it is not of the size asked).
void keepPrepared()
{
    if (!tPrepared)
        return;
    std::vector<uint8_t> storage = tPrepared->take();
    tPrepared.reset();
    keepPageStorage(storage);
}

}  // namespace

void preparePageStorage(std::size_t bytes)
{
    keepPrepared();
    if (bytes == 0 || bytes > kMaxKeptPixelBytes)
        return;
    for (std::vector<uint8_t> const& kept : tKeptPixels)
        if (kept.capacity() >= bytes)
            return;
    // A page being cleared serves it, but for a large one the next page is drawn on storage of
    // its own while it is.
    if (holds(tCleared, bytes) || (holds(tClearing, bytes) && !clearedInTurns(bytes)))
        return;
    try {
        tPrepared = zkplatform::FreshStorage::start(bytes);
    } catch (std::exception const&) {
        tPrepared.reset();  // no thread or no memory: the page asks for its storage itself
    }
}

std::vector<uint8_t> takePageStorage(std::size_t bytes)
{
    std::vector<uint8_t>* best = nullptr;
    for (std::vector<uint8_t>& kept : tKeptPixels)
        if (kept.capacity() >= bytes && (best == nullptr || kept.capacity() < best->capacity()))
            best = &kept;
    std::vector<uint8_t> storage;
    if (best == nullptr && tCleared) {
        storage = releaseCleared(tCleared);
        if (storage.capacity() < bytes)
            keepPageStorage(storage);
    }
    if (best == nullptr && storage.empty() && tPrepared && tPrepared->size() >= bytes) {
        storage = tPrepared->take();  // begun aside when the page's size was known, zeroed
        tPrepared.reset();
    }
    if (best == nullptr && storage.empty() && tClearing) {
        storage = releaseCleared(tClearing);
        if (storage.capacity() < bytes)
            keepPageStorage(storage);
    }
    if (best != nullptr) {
        storage.swap(*best);
    } else if (storage.empty()) {
        // Fresh memory: its pages all at once, before the zeros below and the drawing touch
        // them one by one.
        storage.reserve(bytes);
        zkplatform::populatePages(storage.data(), bytes);
    }
    storage.resize(bytes);
    return storage;
}

void keepPageStorage(std::vector<uint8_t>& storage)
{
    std::vector<uint8_t>& smaller =
        tKeptPixels[0].capacity() <= tKeptPixels[1].capacity() ? tKeptPixels[0] : tKeptPixels[1];
    if (storage.capacity() <= kMaxKeptPixelBytes && storage.capacity() > smaller.capacity())
        smaller.swap(storage);
    std::vector<uint8_t>().swap(storage);
}

void keepDrawnPage(std::vector<uint8_t>& pixels, std::size_t width, std::size_t height)
{
    if (pixels.capacity() == 0)
        return;
    if (tCleared) {
        std::vector<uint8_t> older = releaseCleared(tCleared);
        keepPageStorage(older);
    }
    // The page before stays cleared for the next large page of its size; any other is given
    // back as storage.
    if (tClearing && clearedInTurns(tClearing->width() * tClearing->height() * 4) && isOf(tClearing, width, height)) {
        tCleared = std::move(tClearing);
    } else if (tClearing) {
        std::vector<uint8_t> older = releaseCleared(tClearing);
        keepPageStorage(older);
    }
    if (pixels.size() == width * height * 4 && pixels.capacity() <= kMaxKeptPixelBytes) {
        tClearing = zkplatform::ClearedPage::start(pixels, width, height);
        if (tClearing)
            return;
    }
    keepPageStorage(pixels);
}

std::unique_ptr<zkplatform::ClearedPage> takeClearedPage(std::size_t width, std::size_t height)
{
    if (isOf(tCleared, width, height))
        return std::move(tCleared);
    // A large page drawn on storage prepared for it leaves these to be cleared meanwhile.
    bool const prepared = tPrepared && tPrepared->size() >= width * height * 4;
    if (isOf(tClearing, width, height) && !(prepared && clearedInTurns(width * height * 4)))
        return std::move(tClearing);
    return nullptr;
}

void takePagePixels(zkplatform::RgbaImage& bitmap, std::size_t width, std::size_t height)
{
    std::size_t const bytes = width * height * 4;
    if (bitmap.pixels.capacity() < bytes)
        bitmap.pixels = takePageStorage(bytes);
    bitmap.pixels.resize(bytes);
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
}

void keepPagePixels(zkplatform::RgbaImage& bitmap)
{
    keepPageStorage(bitmap.pixels);
    bitmap.width = 0;
    bitmap.height = 0;
}

Image decodeImage(zkplatform::ImageKind kind, std::vector<uint8_t> const& data)
{
    Image result;
    zkplatform::RgbaImage pixels;
    result.status = kind == zkplatform::ImageKind::Unknown
                        ? zkplatform::decodeImage(data, pixels)
                        : zkplatform::decodeImageOfKind(kind, data.data(), data.size(), pixels);
    if (result.status != zkplatform::kImageOk)
        return result;
    result.image = toDrawImage(pixels);
    if (!result.image)
        result.status = zkplatform::kImageMemoryFull;
    return result;
}

void recordImageError(zkExternal& source, int status, short otherwise, std::wstring const& location)
{
    if (status == zkplatform::kImageMemoryFull) {
        source.setError(zkError::kOutOfMemory, location);
        return;
    }
    short const code = status == zkplatform::kImageTooLarge ? zkError::kInvalidImageDimension : otherwise;
    source.setError(code, static_cast<short>(status), location);
}

Pict decodePict(std::vector<uint8_t> const& data)
{
    Pict result;
    zkplatform::PictFrame frame;
    result.status = zkplatform::readPictFrame(data.data(), data.size(), frame);
    if (result.status != zkplatform::kImageOk)
        return result;
    result.width = double(frame.right) - double(frame.left);
    result.height = double(frame.bottom) - double(frame.top);
    Image pixels = decodeImage(zkplatform::ImageKind::PICT, data);
    result.status = pixels.status;
    result.image = std::move(pixels.image);
    return result;
}

long pdfRestrictions(zkplatform::PdfDocument const& document)
{
    long restrictions = 0;
    if (!document.allowsCopying())
        restrictions |= kPdfCopyingNotAllowed;
    if (!document.allowsPrinting())
        restrictions |= kPdfPrintingNotAllowed;
    if (document.isEncrypted())
        restrictions |= kPdfEncrypted;
    if (!document.isUnlocked())
        restrictions |= kPdfLocked;
    return restrictions;
}

PdfPicture openPdfPicture(std::uint8_t const* data, std::size_t size, PdfPermissions permissions)
{
    PdfPicture picture;
    zkplatform::PdfOpening opening = zkplatform::PdfOpening::Damaged;
    std::unique_ptr<zkplatform::PdfDocument> document = zkplatform::PdfDocument::createFromData(data, size, &opening);
    if (!document) {
        picture.refusal = opening == zkplatform::PdfOpening::NoMemory ? PdfRefusal::NoMemory : PdfRefusal::Damaged;
        return picture;
    }
    long const restrictions = pdfRestrictions(*document);
    if (restrictions & kPdfLocked)
        picture.refusal = PdfRefusal::Locked;
    else if (restrictions != 0 && permissions == PdfPermissions::Asked)
        picture.refusal = PdfRefusal::Restricted;
    else if (document->pageCount() < 1)
        picture.refusal = PdfRefusal::NoPages;
    else
        picture = PdfPicture{std::move(document), PdfRefusal::Opened};
    return picture;
}

void recordPdfRefusal(zkExternal& source, PdfRefusal refusal, PdfRefusalErrors const& errors,
                      std::wstring const& className)
{
    PdfRefusalError const& error = errors[static_cast<std::size_t>(refusal)];
    if (error.code != 0)
        source.setError(error.code, className + error.where);
}

std::unique_ptr<zkplatform::PdfDocument> checkedDocument(std::uint8_t const* data, std::size_t size,
                                                         zkExternal& source, std::wstring const& className)
{
    // The bytes were there: what gives no document is damaged, not missing.
    static PdfRefusalErrors const errors = {{
        {0, L""},                                                  // opened
        {zkError::kFileFormatError, L"/getCGPDFDocumentRef/3"},  // damaged
        {zkError::kOutOfMemory, L"/getCGPDFDocumentRef/3"},      // no memory
        {zkError::kFileFormatError, L"/invalid PDF document/5"}, // locked
        {zkError::kFileFormatError, L"/invalid PDF document/5"}, // restricted
        {zkError::kFileFormatError, L"/getCGPDFDocumentRef/4"},  // no pages
    }};
    PdfPicture picture = openPdfPicture(data, size, PdfPermissions::Asked);
    recordPdfRefusal(source, picture.refusal, errors, className);
    return std::move(picture.document);
}

void pageSize(zkplatform::PdfDocument const& document, double& width, double& height)
{
    zkplatform::DrawRect const box = document.mediaBox(1).standardized();
    width = box.width;
    height = box.height;
}

bool isOpaqueFormat(short formatID)
{
    return formatID == zkImage_OLD::kBMP || formatID == zkImage_OLD::kJPG ||
           formatID == zkImage_OLD::kPCT;
}

int renderFirstPage(std::vector<uint8_t> const* pdf, std::size_t width, std::size_t height,
                    bool opaque, zkplatform::RgbaImage& bitmap)
{
    // A page is as large as its drawing allows; memory that cannot be had fails the
    // allocation below, which the writers report as out of memory.
    if (width > std::size_t(zkplatform::kMaxImageDimension) ||
        height > std::size_t(zkplatform::kMaxImageDimension))
        return 11;
    takePagePixels(bitmap, width, height);
    // Data a device made from a drawing it still holds is rendered from that drawing.
    if (auto recording = pdf ? zkplatform::DrawRecording::find(pdf) : nullptr)
        return recording->render(bitmap.pixels.data(), width, height, width * 4, opaque) == 0 ? 0 : 12;
    auto const space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    auto canvas = zkplatform::BitmapCanvas::create(bitmap.pixels.data(), width, height, width * 4, &*space);
    if (!canvas)
        return 12;
    zkplatform::DrawRect const box{0.0, 0.0, double(width), double(height)};
    if (opaque) {
        canvas->setFillRGBA(1, 1, 1, 1);
        canvas->fillRect(box);
    } else {
        canvas->clearRect(box);
    }
    if (pdf == nullptr)
        return 13;
    auto document = zkplatform::PdfDocument::createFromData(pdf->data(), pdf->size());
    if (!document)
        return 14;
    int const drawn = canvas->drawPdfPageInRect(*document, 1, box);
    canvas->flush();
    return drawn == zkplatform::kDrawOK ? 0 : 15;
}

bool hasCopies(zkReadExternal const& source, float const* destination, float const* anchor)
{
    float origin[2];
    long counts[2];
    source.prepareMapping(destination, anchor, origin, counts);
    return counts[0] > 0 && counts[1] > 0;
}

void drawCopies(zkplatform::DrawCanvas& canvas, zkReadExternal const& source,
                float const* destination, float const* anchor, double pictureWidth,
                double pictureHeight, bool shrinkTiles, std::function<void()> const& drawOne)
{
    float origin[2];
    long counts[2];
    source.prepareMapping(destination, anchor, origin, counts);
    long const rows = counts[0];
    long const columns = counts[1];
    double const aw = double(anchor[2]) - anchor[0];
    double const ah = double(anchor[3]) - anchor[1];
    double const sw = shrinkTiles && columns > 1 ? aw - 1.0 : aw;
    double const sh = shrinkTiles && rows > 1 ? ah - 1.0 : ah;
    for (long row = 0; row < rows; ++row) {
        for (long column = 0; column < columns; ++column) {
            canvas.saveState();
            canvas.translate(origin[0] + double(column) * sw, origin[1] + ah + double(row) * sh);
            canvas.scale(sw / pictureWidth, -sh / pictureHeight);
            drawOne();
            canvas.restoreState();
        }
    }
}

void drawImageCopies(zkplatform::DrawCanvas& canvas, zkReadExternal const& source,
                     float const* destination, float const* anchor,
                     zkplatform::DrawImage const& image, double pictureWidth,
                     double pictureHeight, bool shrinkTiles)
{
    zkplatform::DrawRect const box{0.0, 0.0, pictureWidth, pictureHeight};
    drawCopies(canvas, source, destination, anchor, pictureWidth, pictureHeight, shrinkTiles,
               [&] { canvas.drawImage(image, box); });
}

int drawPageCopies(zkplatform::DrawCanvas& canvas, zkReadExternal const& source,
                   float const* destination, float const* anchor,
                   zkplatform::PdfDocument const& document, double pictureWidth,
                   double pictureHeight)
{
    zkplatform::DrawRect const box{0.0, 0.0, pictureWidth, pictureHeight};
    int failed = zkplatform::kDrawOK;
    drawCopies(canvas, source, destination, anchor, pictureWidth, pictureHeight, false, [&] {
        int const drawn = canvas.drawPdfPageInRect(document, 1, box);
        if (failed == zkplatform::kDrawOK)
            failed = drawn;
    });
    return failed;
}

void recordPageError(zkExternal& source, int status, short damaged, std::wstring const& location)
{
    if (status == zkplatform::kDrawOK)
        return;
    source.setError(status == zkplatform::kDrawMemoryFull ? zkError::kOutOfMemory : damaged, location);
}

}  // namespace zkPictureDrawing
