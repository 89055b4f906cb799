/*
 * Compares zkEncodeFlate with zlib: what the class compresses is inflated by zlib's own
 * uncompress, so a mistake shared by its encoder and decoder would still show. The input comes
 * from byte vectors, interleaved image channels, a text stream and a file stream. Failures are
 * expected as a false return with the output vector emptied.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "zkEncodeFlate.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes textBytes(std::string const& text) { return Bytes(text.begin(), text.end()); }

// Inflated by zlib itself, not by the class under test.
Bytes inflated(Bytes const& stream, std::size_t size)
{
    // The spare byte lets a stream that holds one byte too many inflate and then fail the
    // comparison by its length. It also gives uncompress a real buffer when the expected data is
    // empty.
    Bytes out(size + 1);
    uLongf length = out.size();
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), stream.size()), Z_OK);
    out.resize(length);
    return out;
}

TEST(zkEncodeFlate, EncodesZlibStreamsThatRoundTrip)
{
    Bytes incompressible;
    for (int i = 0; i < 5000; ++i)
        incompressible.push_back(static_cast<unsigned char>((i * 7919u) >> 3));
    std::vector<Bytes> const inputs = {{}, textBytes("a"), Bytes(100000, 'x'), incompressible};
    for (Bytes const& in : inputs) {
        zkEncodeFlate flate;
        // The stale bytes show that encode replaces the content of the vector: after the call the
        // first byte has to be the zlib header, not 9.
        Bytes out{9, 9};
        ASSERT_TRUE(flate.encode(out, in));
        EXPECT_EQ(flate.getError(), 0);
        EXPECT_EQ(out[0], 0x78);  // a zlib header
        EXPECT_EQ(inflated(out, in.size()), in);
        Bytes back;
        EXPECT_TRUE(flate.decode(back, in.size(), out));
        EXPECT_EQ(back, in);
    }
}

TEST(zkEncodeFlate, DecodeFailsWhenTheDataDoesNotFit)
{
    zkEncodeFlate flate;
    Bytes stream;
    flate.encode(stream, Bytes(100, 'x'));
    Bytes out{1};
    // The stream holds 100 bytes, so a limit of 99 is one short; the call fails and leaves no
    // partial output.
    EXPECT_FALSE(flate.decode(out, 99, stream));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(flate.getError(), Z_BUF_ERROR);
    EXPECT_FALSE(flate.decode(out, 100, textBytes("not zlib")));
    EXPECT_TRUE(out.empty());
}

TEST(zkEncodeFlate, ImageChannelsAreExtractedBeforeCompressing)
{
    Bytes const pixels{0, 1, 2, 3, 4, 5, 6, 7};
    struct Case {
        // Each pixel has so many components, of which a run of kept ones is taken from index
        // first: 4, 1, 3 picks bytes 3 and 7. In the last case 3 + 2 = 5 exceeds the 4 components,
        // so it is refused.
        unsigned long components, kept, first;
        Bytes expected;
        bool ok;
    } const cases[] = {
        {4, 1, 3, {3, 7}, true},
        {4, 3, 0, {0, 1, 2, 4, 5, 6}, true},
        {3, 1, 0, {0, 3}, true},  // the last, partial pixel is left out
        {0, 1, 0, {}, false},
        {4, 2, 3, {}, false},
    };
    for (auto const& c : cases) {
        zkEncodeFlate flate;
        Bytes out{5};
        EXPECT_EQ(flate.encodeImage(out, pixels, c.components, c.kept, c.first), c.ok);
        if (c.ok)
            EXPECT_EQ(inflated(out, c.expected.size()), c.expected);
        else
            EXPECT_TRUE(out.empty());
    }
}

TEST(zkEncodeFlate, TextStreamsAndFilesFromAnOffset)
{
    zkStreamStringOut text;
    text << "skip:keep";
    zkEncodeFlate flate;
    Bytes out;
    EXPECT_TRUE(flate.encode(out, text, 5));
    EXPECT_EQ(inflated(out, 4), textBytes("keep"));
    EXPECT_EQ(text.getSize(), 9u);

    std::istringstream file("0123456789");
    file.seekg(2);
    // The offset counts from the start of the file, not from the read position 2, so 6 yields
    // "6789".
    EXPECT_TRUE(flate.encodeFile(out, file, 6));
    EXPECT_EQ(inflated(out, 4), textBytes("6789"));
    // tellg returns -1 on a failed stream, so getting 2 shows both a restored position and a
    // stream still usable after being read to its end.
    EXPECT_EQ(file.tellg(), 2);
}

}  // namespace
