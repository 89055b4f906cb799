/*
 * Turns raw pixel rows into PNG data and back with libpng, working in memory. An encoding or
 * decoding method fills a plain job struct, passes it with the encoder's handle slots to writePng
 * or readPng, and gets a result code back. Those two functions hold the setjmp points, and the
 * callbacks move bytes between libpng and the job. A bad code becomes an exception only after the
 * handles are released, so throwing and long jumps never mix. The caller's variables are changed
 * only after success.
 */
#include "zkEncodePNG.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <stdexcept>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkplatform/files.h"

namespace zkGRAPH {

namespace {

// Result codes carry a failure out of the functions that use setjmp; the encoder's methods turn
// them into exceptions.
enum PngResult { kPngOk = 0, kPngNoMemory = 1, kPngFailed = 2, kPngTooFewPixels = 3 };

// ---- plain data shared with the libpng callbacks (no destructors anywhere) ----

struct PngWriteJob {
    unsigned char const* pixels;
    size_t numOfPixelBytes;
    size_t bytesPerRow;
    png_uint_32 width;
    png_uint_32 height;
    int bitDepth;
    int colorType;
    void* sink;                                   // std::vector<unsigned char>*
    // Set by pngWriteData when an append throws; encode checks it after the run.
    int sinkFailed;
};

// Input and results of one readPng run. position moves forward as libpng asks for bytes and stays
// at or below size.
struct PngReadJob {
    unsigned char const* data;
    size_t size;
    size_t position;
    int headerOnly;
    png_uint_32 width;
    png_uint_32 height;
    void* target;                                 // std::vector<unsigned char>*
    // Sizes the target and returns its storage, or null on failure. The call goes through a
    // pointer so that readPng itself handles no C++ object.
    unsigned char* (*allocate)(void* target, size_t bytes);
};

// libpng requires that its error function does not return. The jump lands at the setjmp in
// writePng or readPng, which then returns kPngFailed.
extern "C" void pngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Installed so that libpng does not print warnings to stderr, as its default handler does.
extern "C" void pngWarning(png_structp, png_const_charp)
{
}

// Exceptions must not cross libpng's frames: a failed append is only recorded.
extern "C" void pngWriteData(png_structp png, png_bytep data, png_size_t length)
{
    PngWriteJob* job = static_cast<PngWriteJob*>(png_get_io_ptr(png));
    // After one failed append the rest is dropped, since later data would leave a gap. libpng
    // itself sees no error and runs on to the end.
    if (job->sinkFailed)
        return;
    try {
        auto* out = static_cast<std::vector<unsigned char>*>(job->sink);
        out->insert(out->end(), data, data + length);
    } catch (...) {
        job->sinkFailed = 1;
    }
}

// A vector needs no flushing, but the function must be given: for a null one libpng uses its
// default, which treats the I/O pointer as a FILE.
extern "C" void pngFlush(png_structp)
{
}

extern "C" void pngReadData(png_structp png, png_bytep data, png_size_t length)
{
    PngReadJob* job = static_cast<PngReadJob*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids the overflow that position + length could have.
    // png_error does not return, so the copy below stays inside the data.
    if (length > job->size - job->position)
        png_error(png, "read past the end of the data");
    std::memcpy(data, job->data + job->position, length);
    job->position += length;
}

// The handles go into the encoder's slots as soon as they exist, so that the encoder
// releases them whether the call succeeds, fails or is cut short by a libpng error.
int writePng(PngWriteJob* job, void** structSlot, void** infoSlot)
{
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    *structSlot = png;
    if (png == nullptr)
        return kPngNoMemory;
    png_infop info = png_create_info_struct(png);
    *infoSlot = info;
    if (info == nullptr)
        return kPngNoMemory;
    // The jump target must be set before the calls below, which may raise a libpng error. The
    // create calls above need none, since they report failure by returning null.
    if (setjmp(png_jmpbuf(png)))
        return kPngFailed;
    png_set_write_fn(png, job, pngWriteData, pngFlush);
    // The header must be set first, because png_get_rowbytes is computed from it. For 3 RGB pixels
    // of 8 bits it gives 9; with 2 rows spaced 12 bytes apart, 12 + 9 = 21 bytes are enough, so
    // the last row may lack its padding.
    png_set_IHDR(png, info, job->width, job->height, job->bitDepth, job->colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // libpng reads each row at the length the header implies, whatever the caller's row
    // length says: the last row must end inside the pixels.
    if (job->bytesPerRow == 0 ||
        (job->height - 1) * job->bytesPerRow + png_get_rowbytes(png, info) > job->numOfPixelBytes)
        return kPngTooFewPixels;
    png_write_info(png, info);
    for (png_uint_32 row = 0; row < job->height; ++row)
        png_write_row(png, job->pixels + row * job->bytesPerRow);
    png_write_end(png, nullptr);
    return kPngOk;
}

void setReadTransforms(png_structp png, png_infop info)
{
    int const colorType = png_get_color_type(png, info);
    // Expanding turns palette entries into RGB, widens grey below 8 bits and makes transparency
    // data an alpha channel, which the strip below then removes. With grey spread over three
    // channels, the rows come out as 8-bit RGB.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
}

int readPng(PngReadJob* job, void** structSlot, void** infoSlot)
{
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    *structSlot = png;
    if (png == nullptr)
        return kPngNoMemory;
    png_infop info = png_create_info_struct(png);
    *infoSlot = info;
    if (info == nullptr)
        return kPngNoMemory;
    if (setjmp(png_jmpbuf(png)))
        return kPngFailed;
    // The limits work only if set before png_read_info, which checks the header against them. They
    // also bound the pixel buffer: 16384 * 16384 * 3 = 805306368 bytes.
    png_set_user_limits(png, zkEncodePNG::kMaxImageSide, zkEncodePNG::kMaxImageSide);
    png_set_read_fn(png, job, pngReadData);
    png_read_info(png, info);
    job->width = png_get_image_width(png, info);
    job->height = png_get_image_height(png, info);
    if (!job->headerOnly) {
        setReadTransforms(png, info);
        // Gives 7 passes for an interlaced image and 1 otherwise. It has to be called before
        // png_read_update_info, which fixes the transforms and makes png_get_rowbytes report the
        // converted row.
        int const passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        size_t const rowBytes = png_get_rowbytes(png, info);
        // Makes sure that the transforms gave three bytes per pixel, the layout promised to
        // callers: a width of 10 must give 30.
        if (rowBytes != static_cast<size_t>(job->width) * 3)
            png_error(png, "unexpected row layout");
        unsigned char* pixels = job->allocate(job->target, rowBytes * job->height);
        if (pixels == nullptr)
            png_error(png, "out of memory");
        // Each pass goes over all rows again and fills in more of their pixels, so the buffer must
        // keep its content between passes.
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 row = 0; row < job->height; ++row)
                png_read_row(png, pixels + row * rowBytes, nullptr);
        png_read_end(png, nullptr);
    }
    return kPngOk;
}

// An exception must not leave this function, as it is called from inside readPng; null reports the
// failure instead.
unsigned char* allocatePixels(void* target, size_t bytes)
{
    try {
        auto* out = static_cast<std::vector<unsigned char>*>(target);
        out->assign(bytes, 0);
        return out->data();
    } catch (...) {
        return nullptr;
    }
}

[[noreturn]] void throwPng(long errorID, unsigned long line, char const* function)
{
    throw zkException(errorID, line, function, __FILE__, zkDictionary());
}

} // namespace

void zkEncodePNG::runRead(void* readJob, char const* function)
{
    // Frees handles that may still be in the slots, since readPng overwrites them without looking.
    deleteRead();
    int const result = readPng(static_cast<PngReadJob*>(readJob), &mReadStruct, &mReadInfo);
    deleteRead();
    if (result == kPngNoMemory)
        throwPng(zkErrorConstants::kOutOfMemory, __LINE__, function);
    if (result != kPngOk)
        throwPng(zkErrorConstants::kPNGReadError, __LINE__, function);
}

// The handles are not copied: two encoders with the same pointers would both destroy them.
zkEncodePNG::zkEncodePNG(zkEncodePNG const&) {}

// Assignment takes nothing over either; this encoder keeps its own handles.
zkEncodePNG& zkEncodePNG::operator=(zkEncodePNG const&) { return *this; }

zkEncodePNG::~zkEncodePNG()
{
    deleteRead();
    deleteWrite();
}

void zkEncodePNG::deleteRead()
{
    png_structp png = static_cast<png_structp>(mReadStruct);
    png_infop info = static_cast<png_infop>(mReadInfo);
    png_infop endInfo = static_cast<png_infop>(mReadEndInfo);
    // libpng clears only the local pointers passed here, so the members are emptied by hand below.
    // That makes a second call, such as the one from the destructor, do nothing.
    if (png != nullptr)
        png_destroy_read_struct(&png, info ? &info : nullptr, endInfo ? &endInfo : nullptr);
    mReadStruct = nullptr;
    mReadInfo = nullptr;
    mReadEndInfo = nullptr;
}

void zkEncodePNG::deleteWrite()
{
    png_structp png = static_cast<png_structp>(mWriteStruct);
    png_infop info = static_cast<png_infop>(mWriteInfo);
    if (png != nullptr)
        png_destroy_write_struct(&png, info ? &info : nullptr);
    mWriteStruct = nullptr;
    mWriteInfo = nullptr;
}

long zkEncodePNG::getPNGColorType(long colorTypeID) const
{
    switch (colorTypeID) {
    case zkImageProperties::kColorTypeGray: return PNG_COLOR_TYPE_GRAY;
    case zkImageProperties::kColorTypeRGB: return PNG_COLOR_TYPE_RGB;
    case zkImageProperties::kColorTypeIndexed: return PNG_COLOR_TYPE_PALETTE;
    case zkImageProperties::kColorTypeGrayWithAlpha: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case zkImageProperties::kColorTypeRGBWithAlpha: return PNG_COLOR_TYPE_RGB_ALPHA;
    // The mask ids answer single bits of libpng's colour type and not whole types; RGB with alpha,
    // for example, is the colour bit 2 plus the alpha bit 4.
    case zkImageProperties::kColorTypeMaskIndexed: return PNG_COLOR_MASK_PALETTE;
    case zkImageProperties::kColorTypeMaskColor: return PNG_COLOR_MASK_COLOR;
    case zkImageProperties::kColorTypeMaskAlpha: return PNG_COLOR_MASK_ALPHA;
    default: break;
    }
    zkDictionary info;
    info.addProperty("id", colorTypeID);
    throw zkException(zkErrorConstants::kPNGInvalidColorType, __LINE__, "getPNGColorType",
                      __FILE__, info);
}

void zkEncodePNG::encode(std::vector<unsigned char>& out,
                         std::vector<unsigned char> const& pixels,
                         zkImageProperties const& imageProperties)
{
    PngWriteJob job{};
    job.width = static_cast<png_uint_32>(imageProperties.getWidth());
    job.height = static_cast<png_uint_32>(imageProperties.getHeight());
    // A height of 0 must not reach writePng, where height - 1 would wrap around.
    if (job.width == 0 || job.height == 0) {
        zkDictionary info;
        info.addProperty("width", imageProperties.getWidth());
        info.addProperty("height", imageProperties.getHeight());
        throw zkException(zkErrorConstants::kPNGInvalidImageSize, __LINE__, "encode", __FILE__,
                          info);
    }
    job.colorType = static_cast<int>(getPNGColorType(imageProperties.getColorTypeID()));
    job.bitDepth = static_cast<int>(imageProperties.getNumOfBitsPerComponent());
    job.bytesPerRow = imageProperties.getNumOfBytesPerRow();
    job.pixels = pixels.data();
    job.numOfPixelBytes = pixels.size();
    // The PNG is built apart from out, so a failure leaves no partial data there.
    std::vector<unsigned char> png;
    job.sink = &png;
    deleteWrite();
    int const result = writePng(&job, &mWriteStruct, &mWriteInfo);
    deleteWrite();
    if (result == kPngTooFewPixels)
        throw std::out_of_range("zkEncodePNG::encode: too few pixel bytes for the image size");
    // The flag needs its own test: writePng can answer kPngOk although an append failed, and a
    // cut-off PNG would then be handed out.
    if (result == kPngNoMemory || job.sinkFailed)
        throwPng(zkErrorConstants::kOutOfMemory, __LINE__, "encode");
    if (result != kPngOk)
        throwPng(zkErrorConstants::kPNGWriteError, __LINE__, "encode");
    out.insert(out.end(), png.begin(), png.end());
}

void zkEncodePNG::encode(zkString_v3 const& fileName, std::vector<unsigned char> const& pixels,
                         zkImageProperties const& imageProperties)
{
    std::vector<unsigned char> png;
    // Encoding is finished before the file is touched, so bad pixels or properties leave it as it
    // was.
    encode(png, pixels, imageProperties);
    std::vector<unsigned char> const& name = fileName.getUTF8();
    zkplatform::FileSpec const spec{std::string(name.begin(), name.end())};
    if (spec.path.empty() || zkplatform::replaceFileSafely(spec, png.data(), png.size()) !=
                                 zkplatform::kFileNoError) {
        zkDictionary info;
        info.addProperty("fileName", fileName);
        throw zkException(zkErrorConstants::kFileNotFound, __LINE__, "encode", __FILE__, info);
    }
}

void zkEncodePNG::decode(std::vector<unsigned char>& out, std::vector<unsigned char> const& png)
{
    // out is swapped in only after runRead succeeds, so it keeps its content on an error and may
    // even be the same vector as png.
    std::vector<unsigned char> pixels;
    PngReadJob job{};
    job.data = png.data();
    job.size = png.size();
    job.target = &pixels;
    job.allocate = allocatePixels;
    runRead(&job, "decode");
    out.swap(pixels);
}

void zkEncodePNG::decodeSize(std::vector<unsigned char> const& png, unsigned long& width,
                             unsigned long& height)
{
    PngReadJob job{};
    job.data = png.data();
    job.size = png.size();
    // readPng then stops after the header, so target and allocate can stay null.
    job.headerOnly = 1;
    runRead(&job, "decodeSize");
    width = job.width;
    height = job.height;
}

} // namespace zkGRAPH
