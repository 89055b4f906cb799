#ifndef ZK_ENCODE_PNG_H
#define ZK_ENCODE_PNG_H

#include <vector>

#include "zkImageProperties.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// PNG in memory through libpng. Every libpng call and its error jump stay inside plain
// functions of the source file, so no C++ object is ever skipped by a long jump. The
// encoder owns the libpng handles of the call in progress; every call releases them before
// it returns or throws, and a copy starts without any.
class zkEncodePNG {
public:
    // Largest width or height accepted when reading: a hostile header cannot make the
    // reader allocate without bound.
    static constexpr unsigned long kMaxImageSide = 16384;

    zkEncodePNG() = default;
    zkEncodePNG(zkEncodePNG const& other);
    zkEncodePNG& operator=(zkEncodePNG const& other);
    ~zkEncodePNG();

    // Release the read handles (structure, information, end information) or the write
    // handles (structure, information) that exist, and empty them.
    void deleteRead();
    void deleteWrite();

    // Appends a PNG (IHDR, IDAT..., IEND) of the pixels, laid out as the properties say: the
    // PNG colour type from the colour type id, the bit depth from the bits per component and
    // the row length from the bits per pixel. An id outside the table throws
    // kPNGInvalidColorType; a layout libpng refuses throws kPNGWriteError; pixels that end
    // before the last row does throw std::out_of_range.
    void encode(std::vector<unsigned char>& out, std::vector<unsigned char> const& pixels,
                zkImageProperties const& imageProperties);

    // The same PNG as the whole content of the file (a system path, UTF-8). The file is
    // written beside its place and renamed over it, so a failure keeps its former content;
    // a file that cannot be written throws kFileNotFound with the name.
    void encode(zkString_v3 const& fileName, std::vector<unsigned char> const& pixels,
                zkImageProperties const& imageProperties);
    long getPNGColorType(long colorTypeID) const;

    // Replaces `out` by the pixels as 8-bit RGB triples, rows top-down: palette and grey
    // become RGB, 16-bit samples 8-bit, alpha is dropped, interlacing is resolved.
    void decode(std::vector<unsigned char>& out, std::vector<unsigned char> const& png);

    // Reads only the header: the size of the image.
    void decodeSize(std::vector<unsigned char> const& png, unsigned long& width,
                    unsigned long& height);

private:
    void runRead(void* readJob, char const* function);

    void* mReadStruct = nullptr;
    void* mReadInfo = nullptr;
    void* mReadEndInfo = nullptr;
    void* mWriteStruct = nullptr;
    void* mWriteInfo = nullptr;
};

} // namespace zkGRAPH

#endif
