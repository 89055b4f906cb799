// A whole chart script through the engine's call facade, as the drawing function runs it:
// any text must end in a drawing or in a script error with its message, never in a crash,
// a hang or a runaway allocation. The script's bytes are Latin-1 text. The streams the host
// asks for (PDF and JPEG) are made in memory and read back; files the script saves, and the
// pasteboard, stay inside the run's private folder.
//
// Besides the fuzzer's own byte changes, a mutation now and then drops one whole statement of
// the dictionary between two statements of the script. A script with a syntax error anywhere
// is refused before it runs, so a statement inserted at a random byte almost never runs; at a
// statement's end it does.
#include "private_folder.h"
#include "zkImageProperties.h"
#include "zkInterface.h"
#include "zkLatin1.h"
#include "zkOutput.h"
#include "zkStreamBinary.h"
#include "zkString_v3.h"
#include "zkWriteStream_MAC.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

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

// A dictionary entry's text: \\, \" and \xAB stand for a backslash, a quote and a byte.
std::string unescapedEntry(const std::string& quoted)
{
    std::string text;
    for (size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            text += quoted[i];
        } else if (quoted[i + 1] == 'x' && i + 3 < quoted.size()) {
            text += static_cast<char>(std::strtol(quoted.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            text += quoted[++i];
        }
    }
    return text;
}

// Whether text is one or more whole statements: a name, then arguments in parentheses that
// close at the end, and nothing open on the way (quoted texts aside).
bool isWholeStatement(const std::string& text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])) || text.back() != ')')
        return false;
    long depth = 0;
    bool quoted = false;
    bool opened = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth, opened = true;
        else if (!quoted && c == ')' && --depth < 0)
            return false;
    }
    return opened && depth == 0 && !quoted;
}

// The whole statements of the dictionary the fuzzer was given (-dict=).
const std::vector<std::string>& dictionaryStatements()
{
    static const std::vector<std::string> statements = [] {
        std::vector<std::string> found;
        std::ifstream file(zkFuzzFlag("dict"));
        std::string line;
        while (std::getline(file, line)) {
            const size_t open = line.find('"');
            const size_t close = line.rfind('"');
            if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
                continue;
            const std::string text = unescapedEntry(line.substr(open + 1, close - open - 1));
            if (isWholeStatement(text))
                found.push_back(text);
        }
        return found;
    }();
    return statements;
}

// The places just after each statement of a script: after a closing parenthesis that leaves
// no parenthesis open, outside quoted texts.
std::vector<size_t> statementEnds(const uint8_t* data, size_t size)
{
    std::vector<size_t> ends;
    long depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '"')
            quoted = !quoted;
        else if (!quoted && data[i] == '(')
            ++depth;
        else if (!quoted && data[i] == ')' && depth > 0 && --depth == 0)
            ends.push_back(i + 1);
    }
    return ends;
}

} // namespace

// One mutation in 32 inserts a whole statement of the dictionary on a line of its own after
// one of the script's statements; the others are the fuzzer's own. Many of those statements
// ask for a lot of work (a hundred thousand ticks): one in eight left too little time for
// the rest and sometimes needed more than the harness's memory.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    const std::vector<std::string>& statements = dictionaryStatements();
    if (statements.empty() || random() % 32 != 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::vector<size_t> ends = statementEnds(data, size);
    const std::string insert = "\n" + statements[random() % statements.size()];
    if (ends.empty() || size + insert.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    const size_t at = ends[random() % ends.size()];
    std::memmove(data + at + insert.size(), data + at, size - at);
    std::memcpy(data + at, insert.data(), insert.size());
    return size + insert.size();
}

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
