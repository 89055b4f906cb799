/*
 * Loads a resource picture as a PNG and draws it. The id inherited from zkReadResource is turned
 * into a file name by getImageRef, which reads and decodes the file anew on each call; draw passes
 * the result to zkPictureDrawing and lets it go on return. The reported size is fixed and does not
 * depend on the file. Failures are recorded on the object with a location text, and draw then
 * simply returns.
 */
#include "zkReadResource_MAC.h"

#include <exception>
#include <vector>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormatNumber_OLD.h"
#include "zkImage_OLD.h"
#include "zkLatin1.h"
#include "zkPictureDrawing.h"
#include "zkplatform/files.h"
#include "zkplatform/imageio.h"

zkReadResource_MAC::zkReadResource_MAC() : mClassName(kClassName) {}

zkReadResource_MAC::~zkReadResource_MAC() = default;

void zkReadResource_MAC::calculateDimension()
{
    // Ends at the fixed size without opening the PNG, so a size is reported even when the file
    // cannot be read.
    setDimension(zkImage_OLD::kUndefined, zkImage_OLD::kUndefined);
    setDimension(kPictureSize, kPictureSize);
}

long zkReadResource_MAC::getWidth()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[0];
}

long zkReadResource_MAC::getHeight()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[1];
}

void zkReadResource_MAC::getDimension(long* dimension)
{
    // The measuring is passed in as a callback, so getMeasuredDimension decides when
    // calculateDimension runs. getWidth and getHeight both come through here.
    getMeasuredDimension(dimension, [this] { calculateDimension(); });
}

std::unique_ptr<zkplatform::DrawImage> zkReadResource_MAC::getImageRef()
{
    short const id = getResourceID();
    if (id == kUndefined) {
        setError(zkError::kResourceError, mClassName + L"/getImageRef/1");
        return nullptr;
    }
    // Colour pattern ids start above 23500, and picture ids lie below that.
    bool const pattern = id > kColorPatternResourceID;
    zkFormatNumber_OLD number;
    // Three digits filled with zeros match the file names: id 23007 gives BGRD007 and id 23501
    // gives CPAT001.
    number.setMaxNumOfIntDigits(3);
    number.setFillCharacter(L'0');
    std::wstring const name =
        (pattern ? L"CPAT" : L"BGRD") +
        number.toString(static_cast<double>(pattern ? resourceIDToPatternIndex(id)
                                                    : resourceIDToPictureIndex(id)));
    // The folder is tested apart from the file so that the error location tells a missing folder
    // (2) from a missing picture (3).
    if (!zkplatform::objectExists(zkplatform::resourceFolder())) {
        setError(zkError::kResourceError, mClassName + L"/getImageRef/2");
        return nullptr;
    }
    std::string const path = zkplatform::resourcePath(zkLatin1::narrow(name), "png");
    if (path.empty()) {
        setError(zkError::kResourceError, mClassName + L"/getImageRef/3");
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    std::unique_ptr<zkplatform::DrawImage> image;
    // A failed read leaves image null, so read and decode failures both end in error 4 below.
    if (zkplatform::readFileBytes(path, bytes) == zkplatform::kImageOk)
        image = zkPictureDrawing::decodeImage(zkplatform::ImageKind::PNG, bytes).image;
    if (!image)
        setError(zkError::kResourceError, mClassName + L"/getImageRef/4");
    return image;
}

void zkReadResource_MAC::draw(zkplatform::DrawCanvas* canvas, float const* destination)
{
    // Rectangles are left, top, right, bottom. The default anchor has the destination's size but
    // starts at the origin: a destination of 10, 20, 74, 84 gives 0, 0, 64, 64.
    float const anchor[4] = {0.0f, 0.0f, destination[2] - destination[0],
                             destination[3] - destination[1]};
    draw(canvas, destination, anchor);
}

void zkReadResource_MAC::draw(zkplatform::DrawCanvas* canvas, float const* destination,
                              float const* anchor)
{
    try {
        // The image is fetched before the canvas is tested, so loading errors are recorded even
        // when canvas is null.
        std::unique_ptr<zkplatform::DrawImage> image = getImageRef();
        if (!image || canvas == nullptr)
            return;
        // Drawing uses the PNG's own pixel size, not the fixed 64 that getWidth and getHeight
        // report.
        double const pw = double(image->width());
        double const ph = double(image->height());
        if (pw < 1.0 || ph < 1.0) {
            setError(zkError::kDivisionByZero, mClassName + L"/draw/1");
            return;
        }
        zkPictureDrawing::drawImageCopies(*canvas, *this, destination, anchor, *image, pw, ph,
                                          false);
    } catch (std::exception const&) {
        // Any standard exception while loading or drawing is recorded as lack of memory and does
        // not reach the caller.
        setError(zkError::kOutOfMemory, mClassName + L"/draw/2");
    }
}

// Sizing an old bitmap for a resource picture needs the picture resources of the old
// resource files, which this system does not have: only the resource id is checked.
void zkReadResource_MAC::copy(zkBitmap_OLD*)
{
    long dimension[2];
    getDimension(dimension);
    // An undefined side ends the call before the resource id is looked at.
    if (dimension[0] == zkImage_OLD::kUndefined || dimension[1] == zkImage_OLD::kUndefined)
        return;
    if (getResourceID() == kUndefined)
        setError(zkError::kResourceError, mClassName + L"/copy/1");
}

void zkReadResource_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadResource_MAC");
    if (!frame.isActive())
        return;
    zkReadResource::dump(level, frame.getPath());
}
