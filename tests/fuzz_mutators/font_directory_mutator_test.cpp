// The PDF picture harness's own mutator, run outside the fuzzer on documents whose CFF program
// ends where the mutator reads its structure: a program cut short after its top dictionary's
// count read the two offsets that follow past its end. Every mutation stays inside the bytes it
// was given (the address checker watches the checked build), and a sound program is still
// mutated.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../host/hostile/zkCffPrograms.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                              unsigned int seed);

// The fuzzer's own byte mutations, which the mutator hands the rest to: none here.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t size, std::size_t) { return size; }

namespace {

// A document that holds `program` as a plain stream.
std::string documentOf(std::string const& program)
{
    return "%PDF-1.7\n1 0 obj\n<< /Subtype /Type1C /Length " + std::to_string(program.size()) + " >>\nstream\n" +
           program + "\nendstream\nendobj\n%%EOF\n";
}

// The mutations of the first `seeds` seeds, each from the document's bytes; how many changed it.
int mutations(std::string const& pdf, unsigned seeds)
{
    int changed = 0;
    for (unsigned seed = 0; seed < seeds; ++seed) {
        std::vector<std::uint8_t> data(pdf.begin(), pdf.end());
        data.resize(pdf.size() + 4096);
        std::size_t const size = LLVMFuzzerCustomMutator(data.data(), pdf.size(), data.size(), seed);
        EXPECT_LE(size, data.size()) << seed;
        changed += size != pdf.size() || std::memcmp(data.data(), pdf.data(), size) != 0;
    }
    return changed;
}

}  // namespace

TEST(FontDirectoryMutator, AProgramCutShortInItsStructureIsNeverReadPast)
{
    std::string const header("\x01\x00\x04\x04", 4);
    std::string const names("\x00\x01\x01\x01\x02" "A", 6);
    struct Case {
        char const* what;
        std::string program;
    };
    Case const cases[] = {
        {"the top dictionary's count and offset size of 4, then nothing", header + names + std::string("\x00\x01\x04", 3)},
        {"one of the two offsets", header + names + std::string("\x00\x01\x02\x00\x01", 5)},
        {"the offsets past the program's end", header + names + std::string("\x00\x01\x01\x01\xff\x8b", 6)},
        {"an offset size of 5", header + names + std::string("\x00\x01\x05\x00\x01\x00\x02", 7)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        mutations(documentOf(c.program), 512);
    }
}

TEST(FontDirectoryMutator, ASoundProgramIsStillMutated)
{
    std::string const program = zkCffPrograms::cffProgram({{34, zkCffPrograms::square(500, 0, 400)}}, false);
    EXPECT_GT(mutations(documentOf(program), 512), 20);
}
