/*
 * Reads text through one open fork and turns picture files into sizes and drawings; both sides
 * share the stored path, the format id and the error state. Text needs open() first; after that
 * count(), readLine() and setFilePointer() move one common file position, and a failed chunk read
 * closes the file. Pictures need no open(): measuring and drawing pick a route by format id, fetch
 * the picture by its path and hand it to zkPictureDrawing. Failures are recorded with setError()
 * under a class/operation/step location, so callers test isError() or a null result.
 */
#include "zkReadFile_MAC.h"

#include <algorithm>
#include <exception>
#include <new>

#include "zkCharUtils.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFile_OLD.h"
#include "zkImage_OLD.h"
#include "zkLatin1.h"
#include "zkLogFile.h"
#include "zkQuickTimeCheck.h"
#include "zkString_v3.h"

namespace {

// The formats fetched through getCGImageRef(). calculateDimension() and draw() both branch on this
// test, so a format is measured and drawn by the same route; PDF and PICT have routes of their
// own.
bool isImageFormat(short format)
{
    return format == zkImage_OLD::kPNG || format == zkImage_OLD::kJPG ||
           format == zkImage_OLD::kGIF || format == zkImage_OLD::kTIF ||
           format == zkImage_OLD::kBMP;
}

}  // namespace

zkReadFile_MAC::zkReadFile_MAC() : mClassName(kClassName) {}

zkReadFile_MAC::zkReadFile_MAC(std::wstring const& path, short formatID) : zkReadFile_MAC()
{
    // setInfo() derives a format id from the extension, so the caller's id has to be set after it
    // or it would be overwritten.
    setInfo(path);
    setFormatID(formatID);
}

zkReadFile_MAC::~zkReadFile_MAC()
{
    // A virtual call made in a destructor does not reach classes derived from this one, so an
    // override of close() further down is not run from here.
    close();
}

// A fork that fails to open is reported as "zkReadFile_MAC/open/4". The step tells apart failures
// with the same error code: open() records kFileNotFound from steps 1, 2 and 3.
std::wstring zkReadFile_MAC::location(wchar_t const* operation, int step) const
{
    return mClassName + L"/" + operation + L"/" + std::to_wstring(step);
}

// The stored text stays as setInfo() received it; the conversion runs on each call, and open() and
// picturePath() start from the converted form.
std::wstring zkReadFile_MAC::getInfo() const
{
    return zkFile_OLD::toVolumePath(zkReadFile::getInfo());
}

// ---- text side ----------------------------------------------------------------------

void zkReadFile_MAC::verifyQuickTimeComponents()
{
    zkQuickTimeCheck::verifyComponents(*this, mClassName);
}

bool zkReadFile_MAC::isQuickTimeVersion64orHigher() const
{
    return zkQuickTimeCheck::isVersion64orHigher();
}

// Does nothing when the file is already open, so the position is kept. Formats other than text
// must pass the QuickTime check first. The open flag is set last, so every failing step leaves the
// source closed.
void zkReadFile_MAC::open()
{
    if (getIsOpen())
        return;
    if (getFormatID() != zkImage_OLD::kTXT) {
        verifyQuickTimeComponents();
        if (isError())
            return;
    }
    std::string const path = zkFile_OLD::toPlatformPath(getInfo());
    if (path.empty()) {
        setError(zkError::kFileNotFound, location(L"open", 1));
        return;
    }
    zkplatform::FileSpec spec;
    int status = zkplatform::makeFileSpec(path, spec);
    if (status == zkplatform::kFileBadName) {
        setError(zkError::kFileNotFound, location(L"open", 2));
        return;
    }
    if (status != zkplatform::kFileNoError) {
        setError(zkError::kFileNotFound, location(L"open", 3));
        return;
    }
    status = mFork.open(spec);
    if (status != zkplatform::kFileNoError) {
        setError(zkError::kFileOpenError, static_cast<short>(status), location(L"open", 4));
        return;
    }
    setIsOpen(true);
}

void zkReadFile_MAC::close()
{
    // Dropped even when nothing is open: a chunk cached from one file must not answer readLine()
    // after another file has been opened.
    mLineChunkStart = -1;
    if (!getIsOpen())
        return;
    int const status = mFork.close();
    // Cleared before the status is looked at, so a close that fails still leaves the source closed
    // and is not tried again by the destructor.
    setIsOpen(false);
    if (status != zkplatform::kFileNoError)
        setError(zkError::kFileCloseError, static_cast<short>(status), location(L"close", 1));
}

// Reads up to kChunkSize bytes from the current position. On failure it closes the file, which
// also drops the line cache, and records the error under handleStep for lack of memory or readStep
// for a failed read.
bool zkReadFile_MAC::readChunk(std::vector<uint8_t>& bytes, bool& atEnd, wchar_t const* operation,
                               int handleStep, int readStep)
{
    int status = zkplatform::kFileNoError;
    try {
        bytes.reserve(kChunkSize);
        status = mFork.read(kChunkSize, bytes);
    } catch (std::bad_alloc const&) {
        close();
        setError(zkError::kMacOSHandleError, location(operation, handleStep));
        return false;
    }
    if (status != zkplatform::kFileNoError && status != zkplatform::kFileEndOfFile) {
        close();
        setError(zkError::kFileReadError, location(operation, readStep));
        return false;
    }
    // End of file is not an error and may come together with bytes, so callers must use the chunk
    // before they act on atEnd. An empty chunk also counts as the end, which keeps their loops
    // from running forever.
    atEnd = status == zkplatform::kFileEndOfFile || bytes.empty();
    return true;
}

// Passes each byte from the current position to the end of the file to visit, widened to 0 to 255.
// The chunk is local, so the one cached for readLine() stays intact. The two steps are passed in
// so that each count() overload reports its own.
template <class Visit>
void zkReadFile_MAC::readToEnd(Visit visit, wchar_t const* operation, int handleStep, int readStep)
{
    std::vector<uint8_t> chunk;
    bool atEnd = false;
    while (!atEnd) {
        if (!readChunk(chunk, atEnd, operation, handleStep, readStep))
            return;
        for (uint8_t byte : chunk)
            visit(static_cast<wchar_t>(byte));
    }
}

long zkReadFile_MAC::count(wchar_t c)
{
    long found = 0;
    readToEnd([&](wchar_t byte) { found += byte == c ? 1 : 0; }, L"count", 1, 2);
    return isError() ? 0 : found;
}

// With a newline as a and a tab as b, "1\t2\n3\t4\t5" has one tab on the first line and two on the
// second, and gives 2. The last line may have no separator after it, so its count is compared once
// more on return.
long zkReadFile_MAC::count(wchar_t a, wchar_t b)
{
    long most = 0;
    long onLine = 0;
    readToEnd(
        [&](wchar_t byte) {
            if (byte == a) {
                most = std::max(most, onLine);
                onLine = 0;
            } else if (byte == b) {
                ++onLine;
            }
        },
        L"count", 3, 4);
    return isError() ? 0 : std::max(most, onLine);
}

// The line cache needs no reset here, because readCachedLine() checks the position against the
// chunk's range each time.
void zkReadFile_MAC::setFilePointer(long offset, bool relative)
{
    int const status = mFork.setPosition(
        relative ? zkplatform::ForkReader::From::mark : zkplatform::ForkReader::From::start,
        static_cast<int64_t>(offset));
    if (status != zkplatform::kFileNoError)
        setError(zkError::kFileReadError, location(L"setFilePointer", 1));
}

namespace {

// Appends the bytes from begin to end to line, one character each.
void appendBytes(std::wstring& line, uint8_t const* begin, uint8_t const* end)
{
    // The old length is kept because a line longer than one chunk is put together by several
    // calls.
    std::size_t const at = line.size();
    line.resize(at + static_cast<std::size_t>(end - begin));
    std::transform(begin, end, line.begin() + static_cast<std::ptrdiff_t>(at),
                   [](uint8_t byte) { return zkLatin1::widen(static_cast<char>(byte)); });
}

void dropTrailingWhiteSpace(std::wstring& line)
{
    std::size_t kept = line.size();
    while (kept > 0 && zkGRAPH::zkCharUtils::isWhiteSpace(line[kept - 1]))
        --kept;
    line.resize(kept);
}

} // namespace

// A false result leaves both the line and the position untouched, so readLine() can start over
// from the file at the same place. This includes a line whose beginning is in the chunk but whose
// separator is not.
bool zkReadFile_MAC::readCachedLine(wchar_t separator, std::wstring& line)
{
    int64_t const at = mFork.position();
    if (mLineChunkStart < 0 || at < mLineChunkStart ||
        at >= mLineChunkStart + static_cast<int64_t>(mLineChunk.size()))
        return false;
    uint8_t const* const chunkEnd = mLineChunk.data() + mLineChunk.size();
    uint8_t const* const begin = mLineChunk.data() + (at - mLineChunkStart);
    uint8_t const* const end = std::find_if(
        begin, chunkEnd, [separator](uint8_t byte) { return static_cast<wchar_t>(byte) == separator; });
    if (end == chunkEnd)
        return false;
    appendBytes(line, begin, end);
    // With a chunk from position 8192, a line starting at 8200 and its separator at index 20, the
    // line gets the 12 bytes at indexes 8 to 19 and the position becomes 8192 + 20 + 1 = 8213.
    setFilePointer(static_cast<long>(mLineChunkStart + (end - mLineChunk.data()) + 1), false);
    return true;
}

std::wstring zkReadFile_MAC::readLine(wchar_t separator)
{
    std::wstring line;
    readLine(separator, line);
    return line;
}

// An empty result can mean a blank line, the end of the file or an error; isError() and
// getFilePosition() help to tell them apart. The cached chunk is tried first, and the file is read
// only when that chunk cannot supply the whole line.
void zkReadFile_MAC::readLine(wchar_t separator, std::wstring& line)
{
    line.clear();
    if (readCachedLine(separator, line)) {
        if (isError())
            line.clear();
        dropTrailingWhiteSpace(line);
        return;
    }
    bool atEnd = false;
    while (!atEnd) {
        // The read below overwrites the chunk's bytes, so the old start must not stay paired with
        // them if it fails. The new start is taken before the read, which moves the position.
        mLineChunkStart = -1;
        int64_t const chunkStart = mFork.position();
        if (!readChunk(mLineChunk, atEnd, L"readLine", 1, 2)) {
            line.clear();
            return;
        }
        mLineChunkStart = chunkStart;
        uint8_t const* const begin = mLineChunk.data();
        uint8_t const* const end = begin + mLineChunk.size();
        uint8_t const* const found = std::find_if(
            begin, end, [separator](uint8_t byte) { return static_cast<wchar_t>(byte) == separator; });
        appendBytes(line, begin, found);
        // Without a separator the whole chunk belongs to the line and the next one is read. At the
        // end of the file the loop stops instead, and the unterminated tail is returned as the
        // last line.
        if (found == end)
            continue;
        // Back to just after the separator: consumed and read are counted over this chunk
        // only, so lines longer than a chunk come out whole.
        setFilePointer(static_cast<long>(found - begin + 1) - static_cast<long>(mLineChunk.size()), true);
        if (isError()) {
            line.clear();
            return;
        }
        break;
    }
    dropTrailingWhiteSpace(line);
}

// ---- picture side -------------------------------------------------------------------

bool zkReadFile_MAC::picturePath(wchar_t const* operation, std::string& posix)
{
    // Steps 1 and 2 are used up here under the caller's operation name, which is why the callers
    // number their own failures from 3.
    std::string const path = zkFile_OLD::toPlatformPath(getInfo());
    if (path.empty()) {
        setError(zkError::kFileNotFound, location(operation, 1));
        return false;
    }
    if (zkplatform::toPosixPath(path, posix) != zkplatform::kFileNoError) {
        setError(zkError::kFileNotFound, location(operation, 2));
        return false;
    }
    return true;
}

// The kept decoding is matched by path alone; kind matters only when a decoding is made. The
// reference stays valid until a different path is requested, so results that must live longer
// share ownership of mDecoded.
zkPictureFiles::Decoded const& zkReadFile_MAC::decoded(std::string const& posix, zkplatform::ImageKind kind)
{
    if (!mDecoded || mDecodedPath != posix) {
        mDecoded = zkPictureFiles::decode(posix, kind);
        mDecodedPath = posix;
    }
    return *mDecoded;
}

namespace {

// A file over the size limit is too large to read, and one that memory could not hold is out of
// memory, not missing.
short readErrorOf(int status, short otherwise)
{
    if (status == zkplatform::kImageMemoryFull)
        return zkError::kOutOfMemory;
    return status == zkplatform::kImageFileTooLarge ? zkError::kFileSizeError : otherwise;
}

}  // namespace

std::shared_ptr<zkPictureDrawing::Pict const> zkReadFile_MAC::getQDPictRef()
{
    std::string posix;
    if (!picturePath(L"getQDPictRef", posix))
        return nullptr;
    zkPictureFiles::Decoded const& file = decoded(posix, zkplatform::ImageKind::PICT);
    if (file.readStatus != zkplatform::kImageOk) {
        setError(readErrorOf(file.readStatus, zkError::kFileNotFound), location(L"getQDPictRef", 3));
        return nullptr;
    }
    zkPictureDrawing::Pict const& pict = file.pict;
    // A picture of vector opcodes only has a frame but no pixels to show: no error.
    if (pict.status != zkplatform::kImageOk && pict.status != zkplatform::kImageIncomplete) {
        zkPictureDrawing::recordImageError(*this, pict.status, zkError::kFileFormatError, location(L"getQDPictRef", 4));
        return nullptr;
    }
    // Points at the picture inside the decoding but shares ownership of the whole decoding, so the
    // result stays valid after this source moves on to another file or is destroyed.
    return std::shared_ptr<zkPictureDrawing::Pict const>(mDecoded, &pict);
}

// PNG and JPEG are decoded directly as their own kind; the other formats need the QuickTime
// version check and are decoded as kind Unknown. The result shares ownership of the decoding, as
// in getQDPictRef().
std::shared_ptr<zkplatform::DrawImage const> zkReadFile_MAC::getCGImageRef()
{
    std::string posix;
    if (!picturePath(L"getCGImageRef", posix))
        return nullptr;
    short const format = getFormatID();
    bool const direct = format == zkImage_OLD::kPNG || format == zkImage_OLD::kJPG;
    if (!direct && !isQuickTimeVersion64orHigher()) {
        setError(zkError::kQuickTimeNotAvailable, location(L"getCGImageRef", 5));
        return nullptr;
    }
    zkplatform::ImageKind const kind = format == zkImage_OLD::kPNG   ? zkplatform::ImageKind::PNG
                                       : format == zkImage_OLD::kJPG ? zkplatform::ImageKind::JPEG
                                                                     : zkplatform::ImageKind::Unknown;
    zkPictureFiles::Decoded const& file = decoded(posix, kind);
    int const status = file.readStatus;
    if (status != zkplatform::kImageOk) {
        // Step 3 stands for an unreadable PNG, 4 for a JPEG and 6 for the other formats. Those
        // others keep the raw read status beside kQuickTimeError, except for the size and memory
        // failures, which have error codes of their own.
        if (direct)
            setError(readErrorOf(status, zkError::kFileNotFound),
                     location(L"getCGImageRef", format == zkImage_OLD::kPNG ? 3 : 4));
        else if (status == zkplatform::kImageFileTooLarge || status == zkplatform::kImageMemoryFull)
            setError(readErrorOf(status, zkError::kFileSizeError), location(L"getCGImageRef", 6));
        else
            setError(zkError::kQuickTimeError, static_cast<short>(status), location(L"getCGImageRef", 6));
        return nullptr;
    }
    zkPictureDrawing::Image const& image = file.image;
    if (image.status == zkplatform::kImageOk)
        return std::shared_ptr<zkplatform::DrawImage const>(mDecoded, image.image.get());
    // Read, but not decoded: 9 for PNG and JPEG, 7 for a type the decoder does not know, 8 for the
    // remaining failures.
    int const step = direct ? 9 : image.status == zkplatform::kImageUnknownType ? 7 : 8;
    // Memory that ran out and a picture beyond the pixel limit say so, whatever the format.
    zkPictureDrawing::recordImageError(*this, image.status, direct ? zkError::kFileFormatError : zkError::kQuickTimeError,
                                       location(L"getCGImageRef", step));
    return nullptr;
}

// Unlike the other two getters this keeps nothing: the file is read again for each measuring and
// each drawing.
std::unique_ptr<zkplatform::PdfDocument> zkReadFile_MAC::getCGPDFDocumentRef()
{
    std::string posix;
    if (!picturePath(L"getCGPDFDocumentRef", posix))
        return nullptr;
    std::vector<uint8_t> bytes;
    // Read through the bounded file reader: a folder, pipe or huge file is no PDF.
    int const status = zkplatform::readFileBytes(posix, bytes);
    if (status == zkplatform::kImageFileTooLarge) {
        setError(zkError::kFileSizeError, location(L"getCGPDFDocumentRef", 3));
        return nullptr;
    }
    if (status != zkplatform::kImageOk) {
        setError(zkError::kFileNotFound, location(L"getCGPDFDocumentRef", 3));
        return nullptr;
    }
    return zkPictureDrawing::checkedDocument(bytes.data(), bytes.size(), *this, mClassName);
}

void zkReadFile_MAC::calculateDimension()
{
    // Cleared first, so that the early returns below do not leave the size of an earlier picture.
    // Formats with no route here, such as SVG or text, end with an undefined size and no error.
    setDimension(zkImage_OLD::kUndefined, zkImage_OLD::kUndefined);
    short const format = getFormatID();
    double width = 0.0;
    double height = 0.0;
    if (format == zkImage_OLD::kPDF) {
        std::unique_ptr<zkplatform::PdfDocument> document = getCGPDFDocumentRef();
        if (!document)
            return;
        zkPictureDrawing::pageSize(*document, width, height);
    } else if (isImageFormat(format)) {
        std::shared_ptr<zkplatform::DrawImage const> image = getCGImageRef();
        if (!image)
            return;
        width = double(image->width());
        height = double(image->height());
    } else if (format == zkImage_OLD::kPCT) {
        std::shared_ptr<zkPictureDrawing::Pict const> pict = getQDPictRef();
        if (!pict)
            return;
        width = pict->width;
        height = pict->height;
    } else {
        return;
    }
    // The casts drop the fraction: a page 595.3 wide and 841.9 high is stored as 595 by 841.
    setDimension(static_cast<long>(width), static_cast<long>(height));
}

long zkReadFile_MAC::getWidth()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[0];
}

long zkReadFile_MAC::getHeight()
{
    long dimension[2];
    getDimension(dimension);
    return dimension[1];
}

// Only an unknown size triggers the calculation, so a size given through setDimension() is
// returned without touching the file. getWidth() and getHeight() come through here too, and the
// first of them may decode the picture.
void zkReadFile_MAC::getDimension(long* dimension)
{
    getMeasuredDimension(dimension, [this] { calculateDimension(); });
}

void zkReadFile_MAC::draw(zkplatform::DrawCanvas* canvas, float const* destination)
{
    // An anchor as large as the destination means one stretched copy. For a destination of 100,
    // 50, 300, 150 it is 0, 0, 200, 100; mapTiles() places a copy of equal size at the
    // destination's corner, so the anchor's own place does not matter.
    float const anchor[4] = {0.0f, 0.0f, destination[2] - destination[0],
                             destination[3] - destination[1]};
    draw(canvas, destination, anchor);
}

void zkReadFile_MAC::draw(zkplatform::DrawCanvas* canvas, float const* destination,
                          float const* anchor)
{
    // kUnknown is the one format reported as an error here. Known formats without a route, such as
    // kTXT, kSVG or kEMF, draw nothing and record nothing.
    short const format = getFormatID();
    if (format == zkImage_OLD::kPDF)
        drawCGPDFDocumentRef(canvas, destination, anchor);
    else if (isImageFormat(format))
        drawCGImageRef(canvas, destination, anchor);
    else if (format == zkImage_OLD::kPCT)
        drawQDPictRef(canvas, destination, anchor);
    else if (format == zkImage_OLD::kUnknown)
        setError(zkError::kFileFormatError, location(L"draw", 1));
}

void zkReadFile_MAC::drawCGImageRef(zkplatform::DrawCanvas* canvas, float const* destination,
                                    float const* anchor)
{
    try {
        // The picture is fetched before the canvas is tested, so a null canvas still gets the
        // file's errors recorded. The PICT and PDF routes keep the same order.
        std::shared_ptr<zkplatform::DrawImage const> image = getCGImageRef();
        if (!image || canvas == nullptr)
            return;
        double const pw = double(image->width());
        double const ph = double(image->height());
        if (pw < 1.0 || ph < 1.0) {
            setError(zkError::kDivisionByZero, location(L"drawCGImageRef", 1));
            return;
        }
        zkPictureDrawing::drawImageCopies(*canvas, *this, destination, anchor, *image, pw, ph,
                                          true);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"drawCGImageRef", 2));
    }
}

void zkReadFile_MAC::drawQDPictRef(zkplatform::DrawCanvas* canvas, float const* destination,
                                   float const* anchor)
{
    try {
        std::shared_ptr<zkPictureDrawing::Pict const> pict = getQDPictRef();
        if (!pict || canvas == nullptr)
            return;
        if (pict->width < 1.0 || pict->height < 1.0) {
            setError(zkError::kDivisionByZero, location(L"drawQDPictRef", 1));
            return;
        }
        // A picture accepted for its frame alone has a size but no pixels; it can be measured, and
        // drawing it ends here without an error.
        if (!pict->image)
            return;
        zkPictureDrawing::drawImageCopies(*canvas, *this, destination, anchor, *pict->image,
                                          pict->width, pict->height, false);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"drawQDPictRef", 3));
    }
}

void zkReadFile_MAC::drawCGPDFDocumentRef(zkplatform::DrawCanvas* canvas,
                                          float const* destination, float const* anchor)
{
    try {
        // The document belongs to this call and is released on return, also when drawing throws.
        std::unique_ptr<zkplatform::PdfDocument> document = getCGPDFDocumentRef();
        if (!document || canvas == nullptr)
            return;
        double pw = 0.0;
        double ph = 0.0;
        zkPictureDrawing::pageSize(*document, pw, ph);
        // A page below one point would scale without bound.
        if (pw < 1.0 || ph < 1.0) {
            setError(zkError::kDivisionByZero, location(L"drawCGPDFDocumentRef", 1));
            return;
        }
        // The drawing's status goes straight to recordPageError(), which is given kFileFormatError
        // and step 2 to report with.
        int const drawn = zkPictureDrawing::drawPageCopies(*canvas, *this, destination, anchor, *document, pw, ph);
        zkPictureDrawing::recordPageError(*this, drawn, zkError::kFileFormatError, location(L"drawCGPDFDocumentRef", 2));
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"drawCGPDFDocument", 1));
    }
}

void zkReadFile_MAC::copy(zkBitmap_OLD const*) {}

void zkReadFile_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadFile_MAC");
    if (!frame.isActive())
        return;
    // Not a real reference number: 1 stands for an open file and 0 for a closed one.
    short const fRefNum = getIsOpen() ? 1 : 0;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short fRefNum: "), fRefNum);
    zkReadFile::dump(level, frame.getPath());
}
