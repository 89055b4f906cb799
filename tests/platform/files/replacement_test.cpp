// Replacements that must not take the place of another writer's file, targets this user may
// not write, and the temporary files that running, ending and killed replacements leave.
#include <zkplatform/files.h>
#include <zkplatform/unfinished_files.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "placement.h"
#include "temporaries.h"

#include "../../zkSpecialNodes.h"
#include "../../zkUnprivileged.h"

namespace {

using namespace zkplatform;
namespace fs = std::filesystem;

std::string contentOf(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void putFile(fs::path const& path, std::string const& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> temporariesIn(fs::path const& folder)
{
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(folder)) {
        std::string const name = entry.path().filename().string();
        if (name.rfind(".zkgraph-", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// Sets a file's (or a link's own) modification time this many seconds back.
void ageBy(fs::path const& path, time_t seconds)
{
    timespec const times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zksaves-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    void TearDown() override { fs::remove_all(mFolder); }
    std::string at(std::string const& name) const { return (mFolder / name).string(); }
    fs::path mFolder;
};

// A new file takes its name only while nothing has it: whatever has it by the commit stays
// as it was, and the complete file is kept for another name in the same folder.
TEST_F(SaveFolder, ANewFileTakesOnlyAFreeName)
{
    enum class There { Nothing, File, LinkToNothing, Folder, Pipe };
    struct Case {
        char const* name;
        There there;
        int status;
    };
    Case const cases[] = {
        {"nothing", There::Nothing, kFileNoError},
        {"a file", There::File, kFileExists},
        {"a link leading nowhere", There::LinkToNothing, kFileExists},
        {"a folder", There::Folder, kFileExists},
        {"a named pipe", There::Pipe, kFileExists},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mFolder);
        fs::create_directories(mFolder / "elsewhere");
        std::string const target = at("u.png");
        FileReplacement replacement;
        ASSERT_EQ(replacement.beginNew(FileSpec{target}), kFileNoError);
        ASSERT_EQ(replacement.write("new", 3), kFileNoError);
        // What another writer puts under the name while this one writes.
        switch (c.there) {
        case There::Nothing:
            break;
        case There::File:
            putFile(target, "other writer's");
            break;
        case There::LinkToNothing:
            fs::create_symlink("nowhere", target);
            break;
        case There::Folder:
            fs::create_directories(target + "/inside");
            break;
        case There::Pipe:
            ASSERT_TRUE(zkMakeNode(target, zkNodeKind::Pipe));
            break;
        }
        ASSERT_EQ(replacement.commit(), c.status);
        if (c.status == kFileNoError) {
            EXPECT_EQ(contentOf(target), "new");
            struct stat info {};
            ASSERT_EQ(stat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0644u);
            EXPECT_TRUE(temporariesIn(mFolder).empty());
            continue;
        }
        EXPECT_EQ(temporariesIn(mFolder).size(), 1u) << "the complete file is kept";
        EXPECT_EQ(replacement.commitAs(FileSpec{(mFolder / "elsewhere" / "u.png").string()}), kFileParameter);
        ASSERT_EQ(replacement.commitAs(FileSpec{at("u-1.png")}), kFileNoError);
        EXPECT_EQ(contentOf(at("u-1.png")), "new");
        switch (c.there) {
        case There::File:
            EXPECT_EQ(contentOf(target), "other writer's");
            break;
        case There::LinkToNothing:
            EXPECT_EQ(fs::read_symlink(target), "nowhere");
            break;
        case There::Folder:
            EXPECT_TRUE(fs::is_directory(target + "/inside"));
            break;
        default:
            EXPECT_TRUE(zkNodeIsIntact(target, zkNodeKind::Pipe));
        }
        EXPECT_TRUE(temporariesIn(mFolder).empty());
        EXPECT_NE(replacement.commitAs(FileSpec{at("u-2.png")}), kFileNoError) << "committed once only";
    }
    // Given up after the name was found taken, the complete file goes too.
    putFile(at("taken.png"), "kept");
    {
        FileReplacement replacement;
        ASSERT_EQ(replacement.beginNew(FileSpec{at("taken.png")}), kFileNoError);
        replacement.write("new", 3);
        ASSERT_EQ(replacement.commit(), kFileExists);
    }
    EXPECT_EQ(contentOf(at("taken.png")), "kept");
    EXPECT_TRUE(temporariesIn(mFolder).empty());
}

// Fifty processes put their own complete file under one name at the same moment, by each way
// that file systems offer: one of them has the name, every other one is told that it is
// taken, and the file under the name is that one writer's, whole.
TEST_F(SaveFolder, OfManyWritersAtOnceOneHasAFreeName)
{
    using Way = int (*)(std::string const&, std::string const&);
    struct Case {
        char const* name;
        Way way;
    };
    Case const cases[] = {
        {"a rename that refuses to replace", placement::placeIfFree},
        {"a second name", placement::linkIfFree},
        {"the name claimed by an empty file", placement::claimThenRename},
    };
    constexpr int kWriters = 50;
    auto const contentOfWriter = [](int writer) {
        return "writer " + std::to_string(writer) + std::string(65536, char('a' + writer % 26));
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        std::string const target = at("u.png");
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            pid_t const child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                std::string const part = at("part-" + std::to_string(writer));
                putFile(part, contentOfWriter(writer));
                char byte;
                (void)!::read(gate[0], &byte, 1);  // returns when the gate closes: all start at once
                int const status = c.way(part, target);
                if (status == kFileExists)
                    ::unlink(part.c_str());
                ::_exit(status == kFileNoError ? 0 : status == kFileExists ? 1 : 2);
            }
            writers.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        int placed = 0;
        int refused = 0;
        for (pid_t child : writers) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            placed += WEXITSTATUS(status) == 0;
            refused += WEXITSTATUS(status) == 1;
        }
        EXPECT_EQ(placed, 1);
        EXPECT_EQ(refused, kWriters - 1);
        std::string const left = contentOf(target);
        ASSERT_GT(left.size(), 7u);
        int const winner = std::atoi(left.c_str() + 7);
        EXPECT_EQ(left, contentOfWriter(winner));
        EXPECT_EQ(std::distance(fs::directory_iterator(mFolder), fs::directory_iterator()), 1);
    }
}

// A file this user may not write is not replaced either: the replacement is refused before
// anything is written, and the file stays as it was. Root may write any file, so as root the
// replacements run in a child that has become nobody.
TEST_F(SaveFolder, AFileThisUserMayNotWriteIsNotReplaced)
{
    ASSERT_EQ(chmod(mFolder.c_str(), 0777), 0);
    std::string const readOnly = at("read-only.png");
    std::string const writable = at("writable.png");
    putFile(readOnly, "kept");
    putFile(writable, "old");
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    ASSERT_EQ(chmod(writable.c_str(), 0666), 0);
    std::optional<zkUserIds> const user = zkUnprivilegedUser();
    pid_t const child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!zkBecome(user))
            ::_exit(10);
        ReplaceableTarget const seen = lookAtReplaceable(readOnly);
        FileReplacement replacement;
        bool const refused = seen.status == kFilePermission && seen.found &&
                             replacement.begin(FileSpec{readOnly}) == kFilePermission && !replacement.isOpen() &&
                             replaceFileSafely(FileSpec{readOnly}, "new", 3) == kFilePermission &&
                             checkReplaceable(readOnly) == kFilePermission;
        bool const replaced = replaceFileSafely(FileSpec{writable}, "new", 3) == kFileNoError;
        ::_exit(refused && replaced ? 0 : refused ? 11 : 12);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 10) << "the system refused to let the child become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 12 ? "a writable file was not replaced"
                                                                   : "the read-only file was not refused");
    EXPECT_EQ(contentOf(readOnly), "kept");
    struct stat info {};
    ASSERT_EQ(stat(readOnly.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    EXPECT_EQ(contentOf(writable), "new");
    EXPECT_TRUE(temporariesIn(mFolder).empty());
}

// A temporary whose process was killed is removed by the next replacement in its folder once
// its content is an hour old and no process holds its lock; a younger one, a locked one (a
// save still running, however long), and whatever is not such a temporary of this user stay.
TEST_F(SaveFolder, StaleTemporariesGoWithTheNextReplacementInTheirFolder)
{
    enum class Kind { File, Link, Folder };
    struct Case {
        char const* name;
        char const* entry;
        Kind kind;
        time_t age;
        bool locked;
        bool removed;
    };
    Case const cases[] = {
        {"two hours old", ".zkgraph-replace-a1B2c3", Kind::File, 7200, false, true},
        {"a day old", ".zkgraph-replace-Zz9Yy8", Kind::File, 86400, false, true},
        {"ten minutes old", ".zkgraph-replace-d4E5f6", Kind::File, 600, false, false},
        {"locked", ".zkgraph-replace-g7H8i9", Kind::File, 7200, true, false},
        {"a shorter name", ".zkgraph-replace-abc", Kind::File, 7200, false, false},
        {"another stem", ".zkgraph-temp-j1K2l3", Kind::File, 7200, false, false},
        {"a visible name", "zkgraph-replace-j1K2l3", Kind::File, 7200, false, false},
        {"a link", ".zkgraph-replace-m4N5o6", Kind::Link, 7200, false, false},
        {"a folder", ".zkgraph-replace-p7Q8r9", Kind::Folder, 7200, false, false},
    };
    std::vector<int> locks;
    for (Case const& c : cases) {
        fs::path const path = mFolder / c.entry;
        if (c.kind == Kind::File)
            putFile(path, "partial");
        else if (c.kind == Kind::Link)
            fs::create_symlink("elsewhere", path);
        else
            fs::create_directories(path);
        ageBy(path, c.age);
        if (c.locked) {
            int const fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(flock(fd, LOCK_EX), 0);
            locks.push_back(fd);
        }
    }
    std::optional<zkUserIds> const other = zkUnprivilegedUser();
    fs::path const othersFile = mFolder / ".zkgraph-replace-s1T2u3";
    if (other) {
        putFile(othersFile, "another user's");
        ASSERT_EQ(chown(othersFile.c_str(), other->uid, other->gid), 0);
        ageBy(othersFile, 7200);
    }

    ASSERT_EQ(replaceFileSafely(FileSpec{at("chart.png")}, "new", 3), kFileNoError);
    for (Case const& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(mFolder / c.entry)), !c.removed) << c.name;
    EXPECT_EQ(fs::exists(othersFile), other.has_value()) << "another user's file stays";
    EXPECT_EQ(contentOf(at("chart.png")), "new");
    for (int fd : locks)
        ::close(fd);
}

// A replacement under way holds its temporary's lock for as long as it lives: it is never
// taken for stale, at whatever age, and ends as it would have.
TEST_F(SaveFolder, ARunningReplacementsTemporaryIsNeverStale)
{
    FileReplacement replacement;
    ASSERT_EQ(replacement.begin(FileSpec{at("chart.svg")}), kFileNoError);
    ASSERT_EQ(replacement.write("<svg/>", 6), kFileNoError);
    std::vector<std::string> const running = temporariesIn(mFolder);
    ASSERT_EQ(running.size(), 1u);
    ageBy(mFolder / running[0], 7200);
    EXPECT_EQ(temporaries::removeStale(mFolder.string(), time(nullptr) + 86400), 0);
    ASSERT_EQ(replacement.commit(), kFileNoError);
    EXPECT_EQ(contentOf(at("chart.svg")), "<svg/>");
    EXPECT_TRUE(temporariesIn(mFolder).empty());
}

// What a handler of an ending signal deletes: the temporaries of the replacements under way
// (new files and replacements alike), and nothing else. A replacement whose temporary went
// that way fails at its commit and leaves its target as it was.
TEST_F(SaveFolder, TheTemporariesUnderWayAreDeletedForAnEndingSignal)
{
    putFile(at("kept.png"), "old content");
    std::vector<std::unique_ptr<FileReplacement>> running;
    for (int i = 0; i < 20; ++i) {
        running.push_back(std::make_unique<FileReplacement>());
        std::string const name = i == 0 ? "kept.png" : "new-" + std::to_string(i) + ".png";
        ASSERT_EQ(i % 2 ? running.back()->beginNew(FileSpec{at(name)}) : running.back()->begin(FileSpec{at(name)}),
                  kFileNoError);
        running.back()->write("partial", 7);
    }
    ASSERT_EQ(temporariesIn(mFolder).size(), 20u);
    removeUnfinishedFiles();
    EXPECT_TRUE(temporariesIn(mFolder).empty());
    EXPECT_NE(running.front()->commit(), kFileNoError);
    EXPECT_EQ(contentOf(at("kept.png")), "old content");
    running.clear();
    EXPECT_TRUE(temporariesIn(mFolder).empty());
    // The list's places are free again for later replacements.
    for (int round = 0; round < 20; ++round)
        ASSERT_EQ(replaceFileSafely(FileSpec{at("kept.png")}, "new", 3), kFileNoError);
    FileReplacement later;
    ASSERT_EQ(later.begin(FileSpec{at("kept.png")}), kFileNoError);
    removeUnfinishedFiles();
    EXPECT_TRUE(temporariesIn(mFolder).empty());
}

// A replacement whose process is killed (no handler runs) leaves its temporary, whose lock
// the system lets go with the process: once an hour old it is stale and goes.
TEST_F(SaveFolder, AKilledReplacementsTemporaryGoesOnceStale)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t const child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileReplacement replacing;
        if (replacing.begin(FileSpec{at("chart.png")}) != kFileNoError)
            ::_exit(1);
        replacing.write("partial", 7);
        (void)!::write(ready[1], "r", 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    std::vector<std::string> const left = temporariesIn(mFolder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(temporaries::removeStale(mFolder.string(), time(nullptr)), 0) << "too young yet";
    ageBy(mFolder / left[0], 7200);
    EXPECT_EQ(temporaries::removeStale(mFolder.string(), time(nullptr)), 1);
    EXPECT_TRUE(temporariesIn(mFolder).empty());
    EXPECT_FALSE(fs::exists(at("chart.png")));
}

// A process that ends on SIGTERM, its handler deleting the temporaries under way, leaves none
// of them behind, and its targets as they were.
TEST_F(SaveFolder, AProcessEndedBySignalLeavesNoTemporary)
{
    putFile(at("kept.png"), "old content");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t const child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct sigaction ending {};
        ending.sa_handler = [](int signal) {
            removeUnfinishedFiles();
            ::signal(signal, SIG_DFL);
            ::raise(signal);
        };
        sigaction(SIGTERM, &ending, nullptr);
        FileReplacement replacing;
        FileReplacement creating;
        if (replacing.begin(FileSpec{at("kept.png")}) != kFileNoError ||
            creating.beginNew(FileSpec{at("new.png")}) != kFileNoError)
            ::_exit(1);
        replacing.write(std::string(100000, 'x').data(), 100000);
        creating.write("partial", 7);
        (void)!::write(ready[1], "r", 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(temporariesIn(mFolder).size(), 2u);
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(temporariesIn(mFolder).empty());
    EXPECT_EQ(contentOf(at("kept.png")), "old content");
    EXPECT_FALSE(fs::exists(at("new.png")));
}

// A failed replacement tells its caller why in the system's terms: the error number of the call
// that failed, wherever it failed (the look at the target, the temporary's creation, a write,
// the move into place), and none for a refusal of its own. The target stays as it was.
TEST_F(SaveFolder, AFailedReplacementKeepsTheErrorNumberOfTheCallThatFailed)
{
    putFile(at("old.png"), "old content");
    putFile(at("a-file"), "");
    fs::create_directory(at("a-folder"));
    struct Case {
        char const* what;
        std::string target;
        rlim_t limit;  // the file-size limit of the writing process
        int status;
        int error;
    };
    Case const cases[] = {
        {"a file replaced", at("old.png"), RLIM_INFINITY, kFileNoError, 0},
        {"a missing folder", at("missing/new.png"), RLIM_INFINITY, kFileNotFound, ENOENT},
        {"a file as a folder", at("a-file/new.png"), RLIM_INFINITY, kFileFolderNotFound, ENOTDIR},
        {"a folder in the target's place", at("a-folder"), RLIM_INFINITY, kFileNotAFile, EISDIR},
        {"a folder that takes no files", "/proc/self/new.png", RLIM_INFINITY, kFileNotFound, ENOENT},
        {"past the file-size limit", at("old.png"), 4096, kFileIOError, EFBIG},
        {"a device in the target's place", "/dev/null", RLIM_INFINITY, kFileNotAFile, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        int answer[2];
        ASSERT_EQ(pipe(answer), 0);
        pid_t const child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit const bound{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &bound);
            std::string const bytes(100000, 'x');
            FileReplacement replacement;
            int results[2] = {replacement.begin(FileSpec{c.target}), 0};
            if (results[0] == kFileNoError) {
                replacement.write(bytes.data(), bytes.size());
                results[0] = replacement.commit();
            }
            results[1] = replacement.systemError();
            ::_exit(::write(answer[1], results, sizeof results) == sizeof results ? 0 : 1);
        }
        ::close(answer[1]);
        int results[2] = {1, -1};
        EXPECT_EQ(::read(answer[0], results, sizeof results), ssize_t(sizeof results));
        ::close(answer[0]);
        waitpid(child, nullptr, 0);
        EXPECT_EQ(results[0], c.status);
        EXPECT_EQ(results[1], c.error) << std::strerror(results[1]);
        EXPECT_TRUE(temporariesIn(mFolder).empty());
        if (c.error != 0)
            EXPECT_EQ(contentOf(at("old.png")), "old content");
        else if (c.status == kFileNoError)
            putFile(at("old.png"), "old content");
    }
}

}  // namespace
