/*
 * Exercises a pasteboard that keeps its content in a folder: items, their flavours in put order,
 * and a generation that tells one handle of another's changes. The store tests share a fixture
 * that gives each its own temporary folder. Several write through one Pasteboard and read through
 * a second on the same folder, so the answers have to come from the files. Others plant pipes,
 * links and odd names there directly. The last tests need no store: they check how the default
 * folder is chosen, how scrap codes map to type identifiers, and which types conform to which.
 */
#include <zkplatform/pasteboard.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace zkplatform;
namespace fs = std::filesystem;

std::vector<uint8_t> bytes(std::string const& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Packs four characters into a number, first character highest: "JPEG" becomes 0x4A504547. The
// array reference accepts only literals of four characters plus the ending zero. Going through
// uint8_t keeps a character above 0x7F from being sign-extended over the higher bytes.
constexpr uint32_t code(char const (&c)[5])
{
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) | (uint32_t(uint8_t(c[2])) << 8) |
           uint32_t(uint8_t(c[3]));
}

class PasteboardStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/zkpasteboard-XXXXXX";
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // empty folder name.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    void TearDown() override { fs::remove_all(mFolder); }
    std::string mFolder;
};

TEST_F(PasteboardStore, ItemWithSeveralFlavoursReadsBackInPutOrder)
{
    Pasteboard board(mFolder);
    ASSERT_EQ(board.clear(), kPasteboardNoError);
    // put order deliberately not alphabetical
    std::vector<std::pair<std::string, std::string>> const put = {
        {"com.adobe.pdf", "%PDF-1.3 ..."}, {"public.tiff", "II*\0tiff"}, {"public.jpeg", "\xFF\xD8\xFFjpeg"},
        {"public.image", "\x89PNG"}};
    for (auto const& [typeId, data] : put) {
        ASSERT_EQ(board.putFlavor(1, typeId, bytes(data)), kPasteboardNoError) << typeId;
    }

    Pasteboard reader(mFolder);
    std::size_t count = 0;
    ASSERT_EQ(reader.itemCount(count), kPasteboardNoError);
    EXPECT_EQ(count, 1u);
    uint32_t id = 0;
    // Item positions count from 1, while the id that comes back is what the flavour calls take.
    ASSERT_EQ(reader.itemId(1, id), kPasteboardNoError);
    std::vector<std::string> flavors;
    ASSERT_EQ(reader.flavors(id, flavors), kPasteboardNoError);
    ASSERT_EQ(flavors.size(), put.size());
    for (std::size_t i = 0; i < put.size(); ++i) {
        EXPECT_EQ(flavors[i], put[i].first);
        std::vector<uint8_t> data;
        ASSERT_EQ(reader.flavorData(id, put[i].first, data), kPasteboardNoError);
        EXPECT_EQ(data, bytes(put[i].second));
    }
}

TEST_F(PasteboardStore, ClearRemovesItemsAndBadLookupsFail)
{
    Pasteboard board(mFolder);
    board.clear();
    board.putFlavor(1, "public.png", bytes("a"));
    board.putFlavor(2, "public.png", bytes("b"));
    std::size_t count = 0;
    board.itemCount(count);
    EXPECT_EQ(count, 2u);

    ASSERT_EQ(board.clear(), kPasteboardNoError);
    board.itemCount(count);
    EXPECT_EQ(count, 0u);
    uint32_t id = 0;
    std::vector<std::string> flavors;
    std::vector<uint8_t> data;
    // With the store empty, position 1 is just as much out of range as position 0, which is never
    // valid.
    EXPECT_EQ(board.itemId(1, id), kPasteboardBadIndex);
    EXPECT_EQ(board.itemId(0, id), kPasteboardBadIndex);
    EXPECT_EQ(board.flavors(1, flavors), kPasteboardBadItem);
    // The put brings item 1 back without a separate call to create it, so the next lookup finds
    // the item and fails on the flavour alone.
    board.putFlavor(1, "public.png", bytes("c"));
    EXPECT_EQ(board.flavorData(1, "public.jpeg", data), kPasteboardNoFlavor);
    EXPECT_EQ(board.putFlavor(1, "", bytes("x")), kPasteboardBadFlavor);
    EXPECT_EQ(board.putFlavor(0, "public.png", bytes("x")), kPasteboardBadItem);
}

TEST_F(PasteboardStore, SecondFlavourWithTheSameIdentifierIsRefusedAndKeepsTheFirst)
{
    Pasteboard board(mFolder);
    board.clear();
    ASSERT_EQ(board.putFlavor(1, "public.image", bytes("png")), kPasteboardNoError);
    EXPECT_EQ(board.putFlavor(1, "public.image", bytes("gif")), kPasteboardDuplicateFlavor);
    std::vector<uint8_t> data;
    board.flavorData(1, "public.image", data);
    EXPECT_EQ(data, bytes("png"));
}

TEST_F(PasteboardStore, ScrapViewSharesTheStoreWithTypeIdentifiers)
{
    Pasteboard writer(mFolder);
    writer.clear();
    writer.putFlavor(1, "com.adobe.pdf", bytes("%PDF"));
    // scrapPut takes no item number: its flavour joins item 1, after the PDF put there by
    // identifier, as the list at the end shows.
    writer.scrapPut(code("JPEG"), bytes("jpeg!"));

    Pasteboard reader(mFolder);
    EXPECT_TRUE(reader.scrapHas(code("PDF ")));
    EXPECT_TRUE(reader.scrapHas(code("JPEG")));
    EXPECT_FALSE(reader.scrapHas(code("PICT")));
    std::size_t size = 0;
    ASSERT_EQ(reader.scrapSize(code("JPEG"), size), kPasteboardNoError);
    EXPECT_EQ(size, 5u);
    std::vector<uint8_t> data;
    // Read by scrap code though it was put by type identifier; both names lead to the same
    // flavour.
    ASSERT_EQ(reader.scrapData(code("PDF "), data), kPasteboardNoError);
    EXPECT_EQ(data, bytes("%PDF"));
    std::vector<std::string> flavors;
    reader.flavors(1, flavors);
    EXPECT_EQ(flavors, (std::vector<std::string>{"com.adobe.pdf", "public.jpeg"}));
}

TEST_F(PasteboardStore, SynchronizeTellsOwnChangesFromOtherWriters)
{
    Pasteboard mine(mFolder);
    Pasteboard other(mFolder);
    ASSERT_EQ(mine.clear(), kPasteboardNoError);
    EXPECT_EQ(mine.synchronize(), kPasteboardOwnedByCaller);
    // A handle's own put must not look like a foreign change, nor cost it the ownership that clear
    // gave it.
    mine.putFlavor(1, "public.png", bytes("x"));
    EXPECT_EQ(mine.synchronize(), kPasteboardOwnedByCaller);

    other.clear();
    other.putFlavor(1, "public.tiff", bytes("y"));
    // Compared for equality and not by mask: besides reporting the change, the answer must no
    // longer carry the owner flag.
    EXPECT_EQ(mine.synchronize(), kPasteboardModified);
    EXPECT_EQ(mine.synchronize(), 0u);  // seen now
    EXPECT_EQ(other.synchronize(), kPasteboardOwnedByCaller);
}

TEST_F(PasteboardStore, IdentifiersWithOddCharactersSurviveTheFileNames)
{
    Pasteboard board(mFolder);
    board.clear();
    // A slash cannot stand in a file name, and a percent sign has to be told apart from the start
    // of an escape, so both must be encoded on the way in and decoded on the way out.
    std::string const odd = "org.example/odd id%";
    ASSERT_EQ(board.putFlavor(1, odd, bytes("z")), kPasteboardNoError);
    std::vector<std::string> flavors;
    board.flavors(1, flavors);
    ASSERT_EQ(flavors.size(), 1u);
    EXPECT_EQ(flavors[0], odd);
    for (auto const& entry : fs::directory_iterator(fs::path(mFolder) / "item-1")) {
        EXPECT_EQ(entry.path().filename().string().find('/'), std::string::npos);
    }
}

// Other programs write into the store too: names that are not our escapes, an item number
// beyond 32 bits, and pipes under a flavour's or the generation's name are read without
// throwing or blocking.
TEST_F(PasteboardStore, ForeignEntriesInTheStoreAreSurvived)
{
    fs::create_directories(mFolder + "/item-1");
    fs::create_directories(mFolder + "/item-4294967297");  // would wrap to item 1
    // "%zz" has no hex digits and "%4" is one digit short, so neither can be decoded; the
    // flavour's name keeps them as they stand. The stream is a temporary, closed and flushed at
    // the end of this statement.
    std::ofstream(mFolder + "/item-1/01-odd%zz%4") << "odd";
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    ASSERT_EQ(mkfifo((mFolder + "/item-1/02-public.png").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((mFolder + "/generation").c_str(), 0600), 0);

    Pasteboard board(mFolder);
    // The pipe in the generation's place yields no number, and that must not pass for another
    // writer's change. Only this bit is checked.
    EXPECT_EQ(board.synchronize() & kPasteboardModified, 0u);
    std::size_t count = 0;
    ASSERT_EQ(board.itemCount(count), kPasteboardNoError);
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. The folder must be skipped,
    // neither counted nor merged with item 1.
    EXPECT_EQ(count, 1u);
    std::vector<std::string> flavors;
    ASSERT_EQ(board.flavors(1, flavors), kPasteboardNoError);
    // Listing goes by file names, so the pipe still appears as a flavour; only reading its data
    // fails.
    EXPECT_EQ(flavors, (std::vector<std::string>{"odd%zz%4", "public.png"}));
    std::vector<uint8_t> data;
    EXPECT_EQ(board.flavorData(1, "odd%zz%4", data), kPasteboardNoError);
    EXPECT_EQ(data, bytes("odd"));
    EXPECT_EQ(board.flavorData(1, "public.png", data), kPasteboardStoreError);
    // "PNGf" stands for public.png, so the scrap view meets the same pipe and must give the same
    // error.
    EXPECT_EQ(board.scrapData(code("PNGf"), data), kPasteboardStoreError);
}

// A link left at the name of the writer's temporary file must not redirect the write.
TEST_F(PasteboardStore, WritesDoNotFollowLinksAtTheirTemporaryNames)
{
    Pasteboard board(mFolder);
    ASSERT_EQ(board.clear(), kPasteboardNoError);
    std::string const victim = mFolder + "/victim";
    std::ofstream(victim) << "keep";
    // every temporary name the generation file of this process can take next
    for (int i = 0; i < 1000; ++i) {
        fs::create_symlink(victim, mFolder + "/.generation." + std::to_string(getpid()) + "." + std::to_string(i));
    }
    // With each candidate name taken by a link, the put has to fail and not write the generation
    // through one of them.
    EXPECT_EQ(board.putFlavor(1, "public.png", bytes("png")), kPasteboardStoreError);
    std::ifstream in(victim);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "keep");
}

TEST(PasteboardLocation, EnvironmentChoosesTheFolder)
{
    char const* savedHome = std::getenv("HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer from getenv. A
    // missing HOME gives null, which std::string must not be built from.
    std::string const home = savedHome ? savedHome : "";
    // The three sources are tried from strongest to weakest, each removed before the next is
    // checked. The first is taken as it is, the other two get a subfolder appended.
    setenv("ZKGRAPH_PASTEBOARD", "/tmp/zk-explicit", 1);
    EXPECT_EQ(Pasteboard::defaultFolder(), "/tmp/zk-explicit");
    unsetenv("ZKGRAPH_PASTEBOARD");
    setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    EXPECT_EQ(Pasteboard::defaultFolder(), "/run/user/4242/zkgraph-pasteboard");
    unsetenv("XDG_RUNTIME_DIR");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Pasteboard::defaultFolder(), "/home/someone/.cache/zkgraph/pasteboard");
    setenv("HOME", home.c_str(), 1);
}

TEST(TypeIdentifiers, ScrapCodesMapToIdentifiers)
{
    struct Case {
        // Five characters exactly, as code() binds to an array of that size and would not take a
        // pointer.
        char const c[5];
        char const* typeId;
    };
    // The last row is a code without an identifier of its own: it gets one made from its bytes in
    // hex, and '?' is 0x3F, hence 3f3f3f3f.
    Case const cases[] = {{"PDF ", "com.adobe.pdf"},     {"TIFF", "public.tiff"},       {"PICT", "com.apple.pict"},
                          {"JPEG", "public.jpeg"},       {"PNGf", "public.png"},        {"GIFf", "com.compuserve.gif"},
                          {"BMPf", "com.microsoft.bmp"}, {"TEXT", "com.apple.traditional-mac-plain-text"},
                          {"????", "com.zkgraph.scrap.3f3f3f3f"}};
    for (Case const& c : cases) {
        EXPECT_EQ(typeIdForScrapCode(code(c.c)), c.typeId) << c.c;
    }
}

TEST(TypeIdentifiers, Conformance)
{
    struct Case {
        char const* typeId;
        char const* conformsTo;
        bool expected;
    };
    // Conformance includes the type itself, runs through several levels (UTF-16 text to plain text
    // to text) and holds in one direction only. An unknown identifier still counts as data, but an
    // empty one conforms to nothing and nothing conforms to it.
    Case const cases[] = {
        {"public.png", "public.image", true},
        {"public.jpeg", "public.image", true},
        {"public.jpeg-2000", "public.image", true},
        {"public.tiff", "public.image", true},
        {"com.compuserve.gif", "public.image", true},
        {"com.microsoft.bmp", "public.image", true},
        {"com.apple.pict", "public.image", true},
        {"public.image", "public.image", true},
        {"com.adobe.pdf", "public.image", false},
        {"com.adobe.pdf", "public.data", true},
        {"org.unknown.thing", "public.data", true},
        {"public.utf16-plain-text", "public.plain-text", true},
        {"public.utf16-plain-text", "public.text", true},
        {"public.plain-text", "public.utf16-plain-text", false},
        {"public.image", "public.png", false},
        {"", "public.image", false},
        {"", "public.data", false},
        {"public.png", "", false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(typeConformsTo(c.typeId, c.conformsTo), c.expected) << c.typeId << " -> " << c.conformsTo;
    }
}

}  // namespace
