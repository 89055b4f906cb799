// A whole chart script through the engine's call facade, as the drawing function runs it:
// any text must end in a drawing or in a script error with its message, never in a crash,
// a hang or a runaway allocation. The script's bytes are Latin-1 text. The streams the host
// asks for (PDF and JPEG) are made in memory and read back; files the script saves, and the
// pasteboard, stay inside the run's private folder.
#include "private_folder.h"
#include "zkImageProperties.h"
#include "zkInterface.h"
#include "zkLatin1.h"
#include "zkOutput.h"
#include "zkStreamBinary.h"
#include "zkString_v3.h"
#include "zkWriteStream_MAC.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<long, long> requestedStreams()
{
    using zkGRAPH::zkImageProperties;
    return {{zkImageProperties::kImageFormatPDF, 1}, {zkImageProperties::kImageFormatTIF, 0},
            {zkImageProperties::kImageFormatPCT, 0}, {zkImageProperties::kImageFormatJPG, 1},
            {zkImageProperties::kImageFormatPNG, 0}, {zkImageProperties::kImageFormatGIF, 0},
            {zkImageProperties::kImageFormatBMP, 0}, {zkImageProperties::kImageFormatRaw, 0}};
}

// Every byte of every stream is read, so a stream that claims more than it holds shows.
unsigned readStreams(zkInterface const& facade)
{
    unsigned sum = 0;
    zkOutput const* output = facade.getOutput();
    for (long i = 0; output && i < facade.getNumOfStreams(); ++i) {
        zkWriteStream_MAC const* stream = output->getNthStream(i);
        if (!stream || !stream->getBytePointer())
            continue;
        for (long b = 0; b < stream->getNumOfBytes(); ++b)
            sum += stream->getBytePointer()[b];
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zkFuzzRun run;
    const std::string& folder = zkFuzzPrivateFolder();
    const std::wstring script = zkLatin1::widen(std::string(reinterpret_cast<const char*>(data), size));
    zkInterface facade(zkLatin1::widen(folder), L"English", 1, std::vector<zkGRAPH::zkStreamBinary>(),
                       requestedStreams(), std::map<long, zkGRAPH::zkString_v3>());
    if (facade.isError())
        return 0;
    facade.runScript(script);
    volatile unsigned sink = facade.isError() ? unsigned(facade.getErrorMessage(std::wstring()).size())
                                              : readStreams(facade);
    (void)sink;
    return 0;
}
