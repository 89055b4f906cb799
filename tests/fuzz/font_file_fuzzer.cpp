// A font file of arbitrary bytes found, parsed and measured by the PDF font layer, once as it
// is and once in a folder whose name marks its fonts compressed: it must never crash, hang or
// read or allocate beyond the file and its tables.
#include "private_folder.h"
#include "zkPDFFontABC.h"
#include "zkPDFFontFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <zkplatform/files.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zkFuzzRun run;
    for (char const* folder : {"/fonts/", "/fonts.z/"}) {
        std::string const fonts = zkFuzzPrivateFolder() + folder;
        std::filesystem::create_directories(fonts);
        std::ofstream(fonts + "sample.ttf", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        zkplatform::setFontFolders({fonts});
        zkGRAPH::zkPDFFontFile file(zkGRAPH::zkPDFFontABC::kTrueType,
                                    zkGRAPH::zkPDFFontName(zkGRAPH::zkString_v3("Sample"), true, false), true);
        zkGRAPH::zkPDFFontAttributes attributes;
        file.setUp(attributes);
        if (attributes.getCharWidths().size() != 256)
            __builtin_trap();
        attributes.getFontFlags();
        zkplatform::setFontFolders({});
    }
    return 0;
}
