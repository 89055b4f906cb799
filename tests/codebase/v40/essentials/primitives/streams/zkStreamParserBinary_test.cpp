/*
 * Small binary files with known bytes are written to disk and read back through the parser, to
 * check decoding, file position and failure state. The parser's second constructor argument picks
 * the byte order: true puts the high byte first. A read that runs out of data does not throw; it
 * leaves isGood() false until resetPointer() clears the state and returns to the start. The first
 * three tests share one scratch file, while the fixture gives each later test a folder of its own.
 * Since position and failure state carry over from read to read, the order of the calls in a test
 * is part of what it checks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <fstream>
#include <ios>
#include <string>
#include <vector>

#include "zkStreamParserBinary.h"

using zkGRAPH::zkStreamParserBinary;
using zkGRAPH::zkString_v3;
namespace fs = std::filesystem;

namespace {
// Each call overwrites the same file, so a test must be done with the earlier contents before it
// calls this again.
std::string writeFile(std::vector<unsigned char> const& bytes)
{
    // The process's own file, gone when it ends: the same suite may run in other trees at the
    // same time.
    struct RemovedAtExit {
        std::string path;
        ~RemovedAtExit() { std::remove(path.c_str()); }
    };
    // Created on the first call and destroyed at normal program exit, which is when the file is
    // deleted.
    static RemovedAtExit const scratch{::testing::TempDir() + "zkStreamParserBinary_test." +
                                       std::to_string(getpid()) + ".bin"};
    std::string const& path = scratch.path;
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char const*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}
} // namespace

TEST(zkStreamParserBinary, ByteOrdersAndSigns)
{
    std::string const path = writeFile({0x12, 0x34, 0xFF, 0xFF, 0xFE, 0x80, 0x00, 0x00, 0x01});
    // Two parsers on one file, each with its own position. The bytes 12 34 read as 0x1234 with the
    // high byte first and as 0x3412 with the low byte first.
    zkStreamParserBinary swapped(zkString_v3(path), true), plain(zkString_v3(path), false);
    EXPECT_EQ(swapped.readUInt16(), 0x1234UL);
    EXPECT_EQ(plain.readUInt16(), 0x3412UL);
    // The same byte value FF gives -1 when signed and 255 when unsigned. The two bytes after that,
    // FE 80, must keep their sign when widened to long, giving -384.
    EXPECT_EQ(swapped.readSInt8(), -1);
    EXPECT_EQ(swapped.readUInt8(), 255UL);
    EXPECT_EQ(swapped.readSInt16(), static_cast<long>(int16_t(0xFE80)));
    plain.setPointerAbs(2);
    // Bytes 2 to 5 are FF FF FE 80, and low byte first they make 0x80FEFFFF.
    EXPECT_EQ(plain.readUInt32(), 0x80FEFFFFUL);
    EXPECT_EQ(plain.readSInt32(), 0L); // only three bytes were left
    EXPECT_FALSE(plain.isGood());
    // The failed read above would block further reading; this clears the failure as well as moving
    // to the start.
    plain.resetPointer();
    EXPECT_TRUE(plain.isGood());
    EXPECT_EQ(plain.readUInt8(), 0x12UL);
    EXPECT_EQ(plain.getSize(), 9UL);
    EXPECT_EQ(plain.readUInt8(), 0x34UL); // getSize kept the position
    // A relative move by zero stays put, so the next read gets the third byte.
    plain.setPointerRel(0);
    EXPECT_EQ(plain.readUInt8(), 0xFFUL);
}

TEST(zkStreamParserBinary, FixedPointAndTexts)
{
    std::string const path = writeFile({0xFF, 0xF3, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x41,
                                        0x42, 0x00, 0x43, 0x44, 0x41, 0x00, 0xE9, 0x42, 0x03,
                                        0x61, 0x62, 0x63, 0x58});
    zkStreamParserBinary parser(zkString_v3(path), true);
    // A signed 32-bit number divided by 65536: FFF38000 is -819200, and -819200 / 65536 = -12.5.
    EXPECT_DOUBLE_EQ(parser.readFixed(), -12.5);
    EXPECT_DOUBLE_EQ(parser.readFixed(), 1.0);
    // The text ends at the zero byte, but all five bytes are consumed; otherwise the next read
    // would start at 43 instead of 41.
    EXPECT_EQ(parser.readString(5).getStringSTL(), "AB");
    // Here a zero byte is skipped instead of ending the text, and each other byte becomes one
    // character, so 41 00 E9 42 gives three.
    EXPECT_EQ(parser.readWString(4).getWStringSTL(), L"A\u00e9B");
    // The first byte, 3, is the length of the text that follows.
    EXPECT_EQ(parser.readPString().getStringSTL(), "abc");
    // One byte is left for a request of three. The answer is empty, not the partial text.
    EXPECT_EQ(parser.readString(3).getStringSTL(), "");
    EXPECT_FALSE(parser.isGood());
}

TEST(zkStreamParserBinary, BlocksWholeFilesAndMissingFiles)
{
    std::string const path = writeFile({0xB1, 0xB2, 0xB3, 0xB4});
    zkStreamParserBinary parser(zkString_v3(path), false);
    std::vector<unsigned char> block;
    // The last argument is the index at which the data starts: the vector grows to 2+4=6 elements
    // and the first two are zero.
    parser.readBlock(4, block, 2);
    EXPECT_EQ(block, (std::vector<unsigned char>{0, 0, 0xB1, 0xB2, 0xB3, 0xB4}));
    // The old element shows that readAll replaces the contents instead of appending to them.
    std::vector<unsigned char> all = {9};
    parser.readAll(all);
    EXPECT_EQ(all, (std::vector<unsigned char>{0xB1, 0xB2, 0xB3, 0xB4}));
    // The whole-file read leaves no exceptions switched on.
    EXPECT_NO_THROW(parser.readUInt32());
    EXPECT_FALSE(parser.isGood());

    zkStreamParserBinary missing(zkString_v3(::testing::TempDir() + "no/such/file"), false);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.isGood());
    EXPECT_EQ(missing.readUInt32(), 0UL);
    // Closing a parser whose file did not open has to be tolerated.
    missing.close();
}

namespace {

// Each test gets a new fixture object and with it a fresh folder, so files from one test cannot
// reach another.
class zkStreamParserBinaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this buffer, so it has to be a modifiable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/zkparser-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // The local stream is closed on return, before the caller can open the path. A second call in
    // the same test replaces the file.
    zkString_v3 write(std::vector<unsigned char> const& bytes)
    {
        std::string const path = mFolder + "/data.bin";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<char const*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return zkString_v3(path);
    }

    std::string mFolder;
};

TEST_F(zkStreamParserBinaryTest, ReadsPastTheEndFailAndAnswerNothing)
{
    zkString_v3 const path = write({0x41, 0x42, 0x43});
    struct Case {
        char const* what;
        std::function<bool(zkStreamParserBinary&)> readsNothing;
    };
    // The file has three bytes, so each row asks for more than is left. The fixed-point row first
    // uses up two of them.
    std::vector<Case> const cases = {
        {"string", [](zkStreamParserBinary& p) { return p.readString(5).isEmpty(); }},
        {"uint32", [](zkStreamParserBinary& p) { return p.readUInt32() == 0; }},
        {"sint32", [](zkStreamParserBinary& p) { return p.readSInt32() == 0; }},
        {"fixed", [](zkStreamParserBinary& p) { p.readUInt16(); return p.readFixed() == 0.0; }},
        {"huge string", [](zkStreamParserBinary& p) { return p.readString(0xFFFFFFFFUL).isEmpty(); }},
    };
    for (Case const& c : cases) {
        // A new parser for each row, because a failed state would make the following rows pass
        // without testing anything.
        zkStreamParserBinary parser(path, false);
        EXPECT_TRUE(c.readsNothing(parser)) << c.what;
        EXPECT_FALSE(parser.isGood()) << c.what;
    }
    zkStreamParserBinary parser(path, false);
    // readWString differs from readString: it hands back the three characters it found, yet still
    // reports the failure.
    EXPECT_EQ(std::wstring(L"ABC"), parser.readWString(10).getWStringSTL());
    EXPECT_FALSE(parser.isGood());
}

TEST_F(zkStreamParserBinaryTest, Blocks)
{
    zkString_v3 const path = write({0xB1, 0xB2, 0xB3, 0xB4});
    zkStreamParserBinary parser(path, false);
    std::vector<unsigned char> bytes;
    // Reading exactly to the end is no failure; the state turns bad when a read asks for more.
    parser.readBlock(4, bytes, 2);
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0xB1, 0xB2, 0xB3, 0xB4}), bytes);
    EXPECT_TRUE(parser.isGood());

    parser.resetPointer();
    std::vector<unsigned short> shorts(1, 7);
    // The size becomes 1+4=5 elements and the one before the start index keeps its 7. The four
    // file bytes land in the two shorts after it.
    parser.readBlock(4, shorts, 1);
    ASSERT_EQ(5U, shorts.size());
    EXPECT_EQ(7, shorts[0]);
    unsigned char const* raw = reinterpret_cast<unsigned char const*>(&shorts[1]);
    EXPECT_EQ((std::vector<unsigned char>{0xB1, 0xB2, 0xB3, 0xB4}),
              std::vector<unsigned char>(raw, raw + 4));   // file order, not swapped

    // A count from the file larger than the file reads what is there and allocates no more.
    parser.resetPointer();
    parser.setPointerAbs(1);
    bytes.clear();
    // Starting at position 1, three bytes remain, and the vector ends up with exactly those.
    parser.readBlock(0xFFFFFFFFUL, bytes, 0);
    EXPECT_EQ((std::vector<unsigned char>{0xB2, 0xB3, 0xB4}), bytes);
    EXPECT_FALSE(parser.isGood());
}

TEST_F(zkStreamParserBinaryTest, SizeAndWholeFileKeepThePosition)
{
    zkString_v3 const path = write({1, 2, 3, 4, 5});
    zkStreamParserBinary parser(path, false);
    // Position 2 must survive both calls: the read after getSize gives 3, and the one after
    // readAll gives 4. That leaves a single byte, so the four-byte read further down fails.
    parser.setPointerAbs(2);
    EXPECT_EQ(5UL, parser.getSize());
    EXPECT_EQ(3UL, parser.readUInt8());
    std::vector<unsigned char> all;
    parser.readAll(all);
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3, 4, 5}), all);
    EXPECT_EQ(4UL, parser.readUInt8());
    // Exceptions stay off after the whole-file read: reading on past the end only fails.
    EXPECT_NO_THROW(parser.readUInt32());
    EXPECT_FALSE(parser.isGood());
    parser.resetPointer();
    EXPECT_TRUE(parser.isGood());
    EXPECT_EQ(1UL, parser.readUInt8());
}

TEST_F(zkStreamParserBinaryTest, MissingFileAndClose)
{
    zkStreamParserBinary missing(zkString_v3(mFolder + "/none.bin"), false);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.isGood());
    EXPECT_EQ(0UL, missing.readUInt16());
    EXPECT_EQ(0UL, missing.getSize());
    // The leftover 9 must vanish even though there is no file to read.
    std::vector<unsigned char> all{9};
    missing.readAll(all);
    EXPECT_TRUE(all.empty());

    // A folder can be opened as a stream on some systems although reading it fails, so the checks
    // look at the result and the state, not at isOpen().
    zkStreamParserBinary folder(zkString_v3(mFolder), false);
    folder.readAll(all);
    EXPECT_TRUE(all.empty());
    EXPECT_FALSE(folder.isGood());

    zkStreamParserBinary parser(write({1}), false);
    EXPECT_TRUE(parser.isOpen());
    parser.close();
    EXPECT_FALSE(parser.isOpen());
}

TEST_F(zkStreamParserBinaryTest, WholeFileAboveTheCapIsRefused)
{
    std::string const path = mFolder + "/big.bin";
    {
        // Creates an empty file, closed at the end of the block; resize_file needs it to exist.
        std::ofstream out(path, std::ios::binary);
    }
    // A sparse file: the size is there without writing the bytes.
    fs::resize_file(path, zkStreamParserBinary::kMaxWholeFile + 1);
    zkStreamParserBinary parser(zkString_v3(path), false);
    std::vector<unsigned char> all;
    // One byte above the limit is enough for a refusal, which shows as an empty result and a
    // failed state instead of an exception.
    parser.readAll(all);
    EXPECT_TRUE(all.empty());
    EXPECT_FALSE(parser.isGood());
}

} // namespace
