// A PNG file of arbitrary bytes read as the PDF library's image source: it must answer a
// source whose samples fit its size, or an exception, never crash, hang or allocate beyond
// the decoded-size cap.
#include "private_folder.h"
#include "zkException.h"
#include "zkPDFXObjectImageFile.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zkFuzzRun run;
    const std::string path = zkFuzzPrivateFolder() + "/picture.png";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        zkGRAPH::zkPDFXObjectImageFile const source{zkGRAPH::zkString_v3(path)};
        const uint64_t pixel = source.getNumOfImageBytesPerPixel() + source.getNumOfMaskBytesPerPixel();
        if (!source.getIsImageDataCompressed() &&
            source.getImageData().size() != uint64_t(source.getWidth()) * source.getHeight() * pixel)
            __builtin_trap();
    } catch (zkGRAPH::zkException const&) {
    }
    return 0;
}
