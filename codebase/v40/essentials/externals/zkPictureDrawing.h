#ifndef ZKPICTUREDRAWING_H
#define ZKPICTUREDRAWING_H

// What the picture sources share: pictures made from bytes (images, PICT pictures, PDF
// documents) and the grid of copies that lays one picture over a destination.
//
// A picture's PDF is opened here and nowhere else (openPdfPicture), with the rule of which
// pictures may be drawn; each source and the markup model's texture turn its reason for a
// refusal into an error of their own by a table.
//
// Picture bytes come from outside (files, the clipboard): every decoder bounds sizes and
// reads only within the bytes it is given; what does not decode gives no picture.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkplatform/imageio.h"
#include "zkplatform/quartz_canvas.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"
#include "zkplatform/quartz_recording.h"

class zkExternal;
class zkReadExternal;

namespace zkPictureDrawing {

// A decoded image with the status of its decoder (zkplatform image statuses).
struct Image {
    int status = zkplatform::kImageHeaderError;
    std::unique_ptr<zkplatform::DrawImage> image;
};

// Decodes data of the given kind (Unknown: any kind) into a drawable image.
Image decodeImage(zkplatform::ImageKind kind, std::vector<uint8_t> const& data);

// A PICT picture: its frame size in points and its pixels (null for a picture made of
// vector opcodes only, which cannot be shown here).
struct Pict {
    int status = zkplatform::kImageHeaderError;
    double width = 0.0;
    double height = 0.0;
    std::unique_ptr<zkplatform::DrawImage> image;
};
Pict decodePict(std::vector<uint8_t> const& data);

// Records on the source why a picture could not be read or decoded (a zkplatform image
// status): memory that ran out is "Out of memory.", a picture beyond the pixel limit an invalid
// dimension, anything else `otherwise`; all but memory with the status beside the code.
void recordImageError(zkExternal& source, int status, short otherwise, std::wstring const& location);

// Why a PDF picture is not drawn: its bytes give no document (Damaged), or memory ran out
// reading them (NoMemory); it needs a password (Locked); it forbids copying or printing, or is
// encrypted (Restricted); it has no page (NoPages). Opened when it may be drawn. The door
// answers the first that holds, in this order.
enum class PdfRefusal { Opened, Damaged, NoMemory, Locked, Restricted, NoPages };
inline constexpr std::size_t kPdfRefusals = 6;

// Whether a picture's restrictions stop it. Nothing of a locked picture can be read, so a
// locked one is refused either way.
enum class PdfPermissions { Asked, NotAsked };

struct PdfPicture {
    std::unique_ptr<zkplatform::PdfDocument> document;  // null unless Opened
    PdfRefusal refusal = PdfRefusal::Damaged;
};

// The one way the engine opens a picture's PDF bytes.
PdfPicture openPdfPicture(std::uint8_t const* data, std::size_t size, PdfPermissions permissions);

// Bits of pdfRestrictions; 0 for a document that may be drawn.
inline constexpr long kPdfCopyingNotAllowed = 1;
inline constexpr long kPdfPrintingNotAllowed = 2;
inline constexpr long kPdfEncrypted = 4;
inline constexpr long kPdfLocked = 8;
long pdfRestrictions(zkplatform::PdfDocument const& document);

// What a source records for each refusal, indexed by PdfRefusal: the error code, and the
// location after the source's class name. A code of 0 records nothing (as for Opened).
struct PdfRefusalError {
    short code;
    wchar_t const* where;
};
using PdfRefusalErrors = std::array<PdfRefusalError, kPdfRefusals>;
void recordPdfRefusal(zkExternal& source, PdfRefusal refusal, PdfRefusalErrors const& errors,
                      std::wstring const& className);

// The document of a file or memory source's bytes when it may be drawn (permissions asked);
// otherwise null after recording on the source, under className: 4013
// "/getCGPDFDocumentRef/3" for bytes that give no document (damaged, or with a font that
// cannot be read whole), 5000 "/getCGPDFDocumentRef/3" for bytes whose reading ran out of
// memory, 4013 "/invalid PDF document/5" for a locked or restricted one,
// 4013 "/getCGPDFDocumentRef/4" for one without pages.
std::unique_ptr<zkplatform::PdfDocument> checkedDocument(std::uint8_t const* data, std::size_t size,
                                                         zkExternal& source, std::wstring const& className);

// Width and height of page 1's media box; 0, 0 without a page.
void pageSize(zkplatform::PdfDocument const& document, double& width, double& height);

// Draws the grid of copies that source.prepareMapping(destination, anchor) lays out. Each
// copy is drawn by drawOne into (0, 0, pictureWidth, pictureHeight) of a space that maps
// that box upright onto the copy's cell (device y pointing down). With shrinkTiles, copies
// of a grid of more than one column (row) are one point narrower (lower) and placed one
// point closer together. The caller checks that the picture size is at least 1.
void drawCopies(zkplatform::DrawCanvas& canvas, zkReadExternal const& source,
                float const* destination, float const* anchor, double pictureWidth,
                double pictureHeight, bool shrinkTiles, std::function<void()> const& drawOne);

// drawCopies of an image drawn into (0, 0, pictureWidth, pictureHeight), and of page 1 of a
// document drawn into the same box; the pages answer the canvas status of the first copy that
// could not be drawn (kDrawOK when all were), for recordPageError.
void drawImageCopies(zkplatform::DrawCanvas& canvas, zkReadExternal const& source,
                     float const* destination, float const* anchor,
                     zkplatform::DrawImage const& image, double pictureWidth,
                     double pictureHeight, bool shrinkTiles);
int drawPageCopies(zkplatform::DrawCanvas& canvas, zkReadExternal const& source,
                   float const* destination, float const* anchor,
                   zkplatform::PdfDocument const& document, double pictureWidth,
                   double pictureHeight);

// Records on the source why a page could not be drawn (a canvas status): memory that ran out is
// "Out of memory.", anything else the source's error of a damaged picture. Nothing for kDrawOK.
void recordPageError(zkExternal& source, int status, short damaged, std::wstring const& location);

// Sizes bitmap to width x height with pixels left as they are: a page rendered into it paints
// every pixel. The memory is that of the last page given back on this thread by
// keepPagePixels, when it is large enough, so that drawing after drawing neither asks the
// system for fresh pages of memory nor fills them with zeros first.
void takePagePixels(zkplatform::RgbaImage& bitmap, std::size_t width, std::size_t height);

// Gives the bitmap's pixels back for the next page on this thread (bitmap is left empty).
// Pictures larger than a few screens are freed instead of being held between drawings.
void keepPagePixels(zkplatform::RgbaImage& bitmap);

// The same for a buffer of bytes: storage of that size, the content left as it is, and
// storage given back (left empty). Two buffers are kept per thread.
std::vector<uint8_t> takePageStorage(std::size_t bytes);
void keepPageStorage(std::vector<uint8_t>& storage);

// The pixels of a page drawn on them, given back (left empty): they are cleared aside for the
// next page of width x height drawn on its pixels on this thread, which takes them with
// takeClearedPage (null for any other size) instead of clearing its storage itself. Other
// storage asked for meanwhile may take them too.
void keepDrawnPage(std::vector<uint8_t>& pixels, std::size_t width, std::size_t height);
std::unique_ptr<zkplatform::ClearedPage> takeClearedPage(std::size_t width, std::size_t height);

// Begins making the storage of a page of that many bytes on another processor, for the next
// takePageStorage on this thread, when no kept buffer is large enough: the drawing's page is
// then ready by the time it is drawn. Storage begun before and not taken is kept.
void preparePageStorage(std::size_t bytes);

// Page 1 of PDF data rendered into an RGBA bitmap of width x height pixels over a white
// ground (opaque) or a transparent one. Answers 0, or the step that failed: 11 the size is
// too large, 12 no bitmap, 13 no data, 14 no PDF document, 15 the page could not be drawn.
int renderFirstPage(std::vector<uint8_t> const* pdf, std::size_t width, std::size_t height,
                    bool opaque, zkplatform::RgbaImage& bitmap);

// True for the formats that have no transparency: BMP, JPEG and PICT.
bool isOpaqueFormat(short formatID);

// True when prepareMapping lays at least one copy.
bool hasCopies(zkReadExternal const& source, float const* destination, float const* anchor);

}  // namespace zkPictureDrawing

#endif
