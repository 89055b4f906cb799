// The clipboard replaced in one step: a new content built aside, writers at once following one
// another, readers finding one writer's whole flavours.
#include <zkplatform/pasteboard.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace zkplatform;
namespace fs = std::filesystem;

std::vector<uint8_t> asBytes(std::string const& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string fileText(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `change` in a child process whose files may grow to `limit` bytes (a write past it
// fails as on a full disk) and answers the status it returned; 1 when it answered none.
int withFilesUpTo(rlim_t limit, std::function<int()> const& change)
{
    int answer[2];
    if (pipe(answer) != 0)
        return 1;
    pid_t const child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit const bound{limit, limit};
        setrlimit(RLIMIT_FSIZE, &bound);
        int const status = change();
        ::_exit(::write(answer[1], &status, sizeof status) == sizeof status ? 0 : 1);
    }
    ::close(answer[1]);
    int status = 1;
    if (child < 0 || ::read(answer[0], &status, sizeof status) != sizeof status)
        status = 1;
    ::close(answer[0]);
    waitpid(child, nullptr, 0);
    return status;
}

class SharedStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkclipboard-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    void TearDown() override { fs::remove_all(mFolder); }
    std::vector<std::string> flavoursOfItem1() const
    {
        std::vector<std::string> flavours;
        Pasteboard(mFolder.string()).flavors(1, flavours);
        return flavours;
    }
    fs::path mFolder;
};

// Until its commit the store holds the old content (the new one is built in a folder of its
// own); the commit puts all of it in place of every old item and counts as the handle's
// change. One not committed leaves the old content, and nothing of it stays in the store.
TEST_F(SharedStore, ANewContentTakesThePlaceOfTheOldInOneStep)
{
    Pasteboard board(mFolder.string());
    ASSERT_EQ(board.clear(), kPasteboardNoError);
    ASSERT_EQ(board.putFlavor(1, "com.adobe.pdf", asBytes("old pdf")), kPasteboardNoError);
    ASSERT_EQ(board.putFlavor(2, "public.tiff", asBytes("old tiff")), kPasteboardNoError);
    Pasteboard other(mFolder.string());
    {
        PasteboardReplacement abandoned(other);
        ASSERT_EQ(abandoned.begin(), kPasteboardNoError);
        ASSERT_EQ(abandoned.putFlavor(1, "public.jpeg", asBytes("never")), kPasteboardNoError);
    }
    EXPECT_EQ(flavoursOfItem1(), (std::vector<std::string>{"com.adobe.pdf"}));

    PasteboardReplacement content(other);
    ASSERT_EQ(content.begin(), kPasteboardNoError);
    EXPECT_EQ(other.synchronize() & kPasteboardModified, 0u) << "no other writer can change the store now";
    ASSERT_EQ(content.putFlavor(1, "com.adobe.pdf", asBytes("new pdf")), kPasteboardNoError);
    ASSERT_EQ(content.scrapPut(0x4A504547 /* 'JPEG' */, asBytes("new jpeg")), kPasteboardNoError);
    EXPECT_EQ(content.putFlavor(1, "com.adobe.pdf", asBytes("again")), kPasteboardDuplicateFlavor);
    EXPECT_EQ(fileText(mFolder / "item-1" / "01-com.adobe.pdf"), "old pdf");
    EXPECT_TRUE(fs::exists(mFolder / "item-2"));
    ASSERT_EQ(content.commit(), kPasteboardNoError);

    EXPECT_EQ(flavoursOfItem1(), (std::vector<std::string>{"com.adobe.pdf", "public.jpeg"}));
    std::vector<uint8_t> data;
    ASSERT_EQ(board.flavorData(1, "com.adobe.pdf", data), kPasteboardNoError);
    EXPECT_EQ(data, asBytes("new pdf"));
    std::size_t count = 0;
    board.itemCount(count);
    EXPECT_EQ(count, 1u) << "the old content's other items went with it";
    EXPECT_EQ(board.synchronize(), kPasteboardModified);
    EXPECT_EQ(other.synchronize(), kPasteboardOwnedByCaller);
    for (auto const& entry : fs::directory_iterator(mFolder)) {
        std::string const name = entry.path().filename().string();
        EXPECT_TRUE(name == "item-1" || name == "generation" || name == ".lock") << name;
    }
    EXPECT_EQ(content.commit(), kPasteboardStoreError) << "committed once only";
}

// A writer killed while it built its content leaves the folder it built in; the next writer
// removes it.
TEST_F(SharedStore, AContentLeftByAKilledWriterGoesWithTheNextWriter)
{
    fs::create_directories(mFolder / ".change-4242.0" / "item-1");
    std::ofstream(mFolder / ".change-4242.0" / "item-1" / "01-com.adobe.pdf") << "half";
    Pasteboard board(mFolder.string());
    ASSERT_EQ(board.clear(), kPasteboardNoError);
    EXPECT_FALSE(fs::exists(mFolder / ".change-4242.0"));
    EXPECT_EQ(flavoursOfItem1(), std::vector<std::string>{});
}

// Fifty writers replace the clipboard at once while readers read it: every writer succeeds,
// every flavour read is one writer's whole, and the item left holds the PDF and the JPEG of
// one and the same writer.
TEST_F(SharedStore, WritersAtOnceLeaveOneWritersWholeItem)
{
    constexpr int kWriters = 50;
    constexpr int kReaders = 4;
    auto const flavourOf = [](char const* kind, int writer) {
        std::string const body(20000 + writer, char('a' + writer % 26));
        return std::string(kind) + " of " + std::to_string(writer) + ":" + body;
    };
    // The writer of a flavour's bytes, or -1 when they are not one writer's whole flavour.
    auto const writerOf = [&](char const* kind, std::vector<uint8_t> const& data) {
        std::string const text(data.begin(), data.end());
        std::size_t const prefix = std::string(kind).size() + 4;
        if (text.size() <= prefix)
            return -1;
        int const writer = std::atoi(text.c_str() + prefix);
        return text == flavourOf(kind, writer) ? writer : -1;
    };
    Pasteboard(mFolder.string()).clear();
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> writers;
    std::vector<pid_t> readers;
    for (int i = 0; i < kWriters + kReaders; ++i) {
        pid_t const child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(gate[1]);
            char byte;
            (void)!::read(gate[0], &byte, 1);  // all start when the gate closes
            Pasteboard board(mFolder.string());
            if (i >= kWriters) {
                for (int read = 0; read < 200; ++read) {
                    std::vector<uint8_t> data;
                    for (auto const& [kind, typeId] :
                         {std::pair{"pdf", "com.adobe.pdf"}, std::pair{"jpeg", "public.jpeg"}}) {
                        if (board.flavorData(1, typeId, data) == kPasteboardNoError && writerOf(kind, data) < 0)
                            ::_exit(3);
                    }
                }
                ::_exit(0);
            }
            PasteboardReplacement content(board);
            int status = content.begin();
            if (status == kPasteboardNoError)
                status = content.putFlavor(1, "com.adobe.pdf", asBytes(flavourOf("pdf", i)));
            if (status == kPasteboardNoError)
                status = content.putFlavor(1, "public.jpeg", asBytes(flavourOf("jpeg", i)));
            if (status == kPasteboardNoError)
                status = content.commit();
            ::_exit(status == kPasteboardNoError ? 0 : 1);
        }
        (i < kWriters ? writers : readers).push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t child : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed: " << status;
    }
    for (pid_t child : readers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a reader found a mixed flavour: " << status;
    }
    Pasteboard board(mFolder.string());
    EXPECT_EQ(flavoursOfItem1(), (std::vector<std::string>{"com.adobe.pdf", "public.jpeg"}));
    std::vector<uint8_t> pdf;
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(board.flavorData(1, "com.adobe.pdf", pdf), kPasteboardNoError);
    ASSERT_EQ(board.flavorData(1, "public.jpeg", jpeg), kPasteboardNoError);
    int const writer = writerOf("pdf", pdf);
    EXPECT_GE(writer, 0);
    EXPECT_EQ(writerOf("jpeg", jpeg), writer);
    std::size_t count = 0;
    board.itemCount(count);
    EXPECT_EQ(count, 1u);
    std::size_t const generation = std::stoul(fileText(mFolder / "generation"));
    EXPECT_EQ(generation, std::size_t(kWriters) + 1) << "each change counted once";
}

// A change that finds no room for what it writes (here the file-size limit stops the
// generation's few bytes, after the flavours' three went in) fails, and the store holds the
// old content whole: its items, their flavours, the generation, and nothing the change left.
TEST_F(SharedStore, AChangeWithoutRoomLeavesTheOldContentWhole)
{
    Pasteboard board(mFolder.string());
    ASSERT_EQ(board.clear(), kPasteboardNoError);
    ASSERT_EQ(board.putFlavor(1, "com.adobe.pdf", asBytes("old pdf")), kPasteboardNoError);
    ASSERT_EQ(board.putFlavor(1, "public.jpeg", asBytes("old jpeg")), kPasteboardNoError);
    ASSERT_EQ(board.putFlavor(2, "public.tiff", asBytes("old tiff")), kPasteboardNoError);
    std::string const generation = fileText(mFolder / "generation");
    struct Case {
        char const* name;
        std::function<int()> change;
    };
    Case const cases[] = {
        {"a replacement",
         [&] {
             PasteboardReplacement content(board);
             int status = content.begin();
             for (char const* typeId : {"com.adobe.pdf", "public.jpeg"})
                 status = status == kPasteboardNoError ? content.putFlavor(1, typeId, asBytes("new")) : status;
             return status == kPasteboardNoError ? content.commit() : 1;
         }},
        {"a clear", [&] { return board.clear(); }},
        {"a flavour added", [&] { return board.putFlavor(1, "public.tiff", asBytes("new")); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withFilesUpTo(4, c.change), kPasteboardStoreError);
        EXPECT_EQ(flavoursOfItem1(), (std::vector<std::string>{"com.adobe.pdf", "public.jpeg"}));
        EXPECT_EQ(fileText(mFolder / "item-1" / "01-com.adobe.pdf"), "old pdf");
        EXPECT_EQ(fileText(mFolder / "item-1" / "02-public.jpeg"), "old jpeg");
        EXPECT_EQ(fileText(mFolder / "item-2" / "01-public.tiff"), "old tiff");
        EXPECT_EQ(fileText(mFolder / "generation"), generation);
        std::vector<std::string> names;
        for (auto const& entry : fs::directory_iterator(mFolder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{".lock", "generation", "item-1", "item-2"}));
    }
}

// The clipboard makes its folder private to the user, but a folder that is there (one shared
// on purpose, say of mode 1777) keeps its mode through every change.
TEST_F(SharedStore, AFolderThatIsThereKeepsItsModeAndOneMadeIsPrivate)
{
    struct Case {
        char const* name;
        std::optional<mode_t> there;  // the mode of the folder there, or none
        mode_t after;
    };
    Case const cases[] = {
        {"shared", 01777, 01777},
        {"open", 0755, 0755},
        {"missing", std::nullopt, 0700},
    };
    using Change = std::function<int(Pasteboard&)>;
    std::pair<char const*, Change> const changes[] = {
        {"clear", [](Pasteboard& board) { return board.clear(); }},
        {"put", [](Pasteboard& board) { return board.putFlavor(1, "public.jpeg", asBytes("jpeg")); }},
    };
    for (Case const& c : cases) {
        for (auto const& [changeName, change] : changes) {
            SCOPED_TRACE(std::string(c.name) + " " + changeName);
            fs::path const folder = mFolder / c.name / changeName / "store";
            if (c.there) {
                fs::create_directories(folder);
                ASSERT_EQ(chmod(folder.c_str(), *c.there), 0);
            }
            Pasteboard board(folder.string());
            EXPECT_EQ(change(board), kPasteboardNoError);
            struct stat status {};
            ASSERT_EQ(stat(folder.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, c.after);
        }
    }
}

}  // namespace
