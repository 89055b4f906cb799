/*
 * Packs bytes into zlib streams and unpacks them again. The encode variants differ only in how
 * they gather their input; each then passes one contiguous block to compress. The vector form of
 * decode sizes the output and leaves the inflating to the pointer form. The zlib calls leave their
 * result in mError, which getError reports after a false answer.
 */
#include "zkEncodeFlate.h"

#include <zlib.h>

#include <iterator>
#include <new>
#include <string>

#include "zkStreamStringOut.h"

namespace zkGRAPH {

bool zkEncodeFlate::compress(std::vector<unsigned char>& out, unsigned char const* bytes,
                             std::size_t size)
{
    try {
        // The old sizing rule, but never below what zlib itself may need.
        uLongf length = static_cast<uLongf>(static_cast<double>(size) * 1.001 + 13.0);
        length = std::max<uLongf>(length, compressBound(static_cast<uLong>(size)));
        // The output is resized before the input is read, so bytes must not point into out.
        out.assign(length, 0);
        mError = ::compress(out.data(), &length, bytes, static_cast<uLong>(size));
        if (mError == Z_OK) {
            // zlib has replaced length by the size really used; the unused tail is cut off.
            out.resize(length);
            return true;
        }
    } catch (std::bad_alloc const&) {
        mError = Z_MEM_ERROR;
    }
    out.clear();
    return false;
}

bool zkEncodeFlate::encode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in)
{
    return compress(out, in.data(), in.size());
}

bool zkEncodeFlate::encode(std::vector<unsigned char>& out, zkStreamStringOut const& text,
                           unsigned long start)
{
    std::string const all = text.getBuffer()->str();
    // A start at or past the end compresses an empty string, which still gives a zlib stream.
    std::string const part = start < all.size() ? all.substr(start) : std::string();
    return compress(out, reinterpret_cast<unsigned char const*>(part.data()), part.size());
}

bool zkEncodeFlate::encodeFile(std::vector<unsigned char>& out, std::istream& file,
                               unsigned long start)
{
    std::istream::pos_type const position = file.tellg();
    file.seekg(static_cast<std::streamoff>(start));
    std::vector<unsigned char> const bytes{std::istreambuf_iterator<char>(file),
                                           std::istreambuf_iterator<char>()};
    // seekg does nothing on a stream whose fail bit is set, so the state is cleared before the old
    // position is restored.
    file.clear();
    file.seekg(position);
    return compress(out, bytes.data(), bytes.size());
}

bool zkEncodeFlate::encodeImage(std::vector<unsigned char>& out,
                                std::vector<unsigned char> const& pixels,
                                unsigned long componentsPerPixel, unsigned long keptComponents,
                                unsigned long firstComponent)
{
    // The subtraction cannot wrap, because firstComponent is tested first; a sum of the two counts
    // could. With 4 components per pixel, keeping 3 from 0 drops the last one, and keeping 1 from
    // 3 takes only that one.
    if (componentsPerPixel == 0 || firstComponent > componentsPerPixel ||
        keptComponents > componentsPerPixel - firstComponent) {
        out.clear();
        return false;
    }
    // Bytes after the last whole pixel are ignored: 10 bytes at 3 per pixel make 3 pixels.
    std::size_t const count = pixels.size() / componentsPerPixel;
    std::vector<unsigned char> kept;
    kept.reserve(count * keptComponents);
    for (std::size_t pixel = 0; pixel < count; ++pixel) {
        auto const at = pixels.begin() + static_cast<std::ptrdiff_t>(pixel * componentsPerPixel + firstComponent);
        kept.insert(kept.end(), at, at + static_cast<std::ptrdiff_t>(keptComponents));
    }
    return compress(out, kept.data(), kept.size());
}

bool zkEncodeFlate::decode(std::vector<unsigned char>& out, unsigned long expectedSize,
                           std::vector<unsigned char> const& in)
{
    try {
        // This overwrites out before in is read, so the two must be different vectors.
        out.assign(expectedSize, 0);
    } catch (std::bad_alloc const&) {
        mError = Z_MEM_ERROR;
        out.clear();
        return false;
    }
    unsigned long length = expectedSize;
    if (!decode(out.data(), length, in.data(), in.size())) {
        out.clear();
        return false;
    }
    // expectedSize is an upper bound: if 100 bytes are allowed and 60 come out, out ends with 60.
    out.resize(length);
    return true;
}

bool zkEncodeFlate::decode(unsigned char* dest, unsigned long& destLength, unsigned char const* src,
                           unsigned long srcLength)
{
    // zlib works on a copy of the size, so destLength keeps its value when inflating fails.
    uLongf length = destLength;
    // zlib refuses a null buffer even for nothing to write.
    unsigned char spare = 0;
    mError = ::uncompress(dest != nullptr ? dest : &spare, &length, src, srcLength);
    if (mError != Z_OK)
        return false;
    destLength = length;
    return true;
}

} // namespace zkGRAPH
