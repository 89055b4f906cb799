// Replacements that must not take the place of another writer's file.
#include <zkplatform/files.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "placement.h"

#include "../../zkSpecialNodes.h"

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

}  // namespace
