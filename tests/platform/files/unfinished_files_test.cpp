#include <zkplatform/files.h>
#include <zkplatform/unfinished_files.h>

#include <gtest/gtest.h>

#include "../../zkPrivateFolder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class UnfinishedFolder : public ::testing::Test {
protected:
    void TearDown() override { zkplatform::removeUnfinishedFiles(); }  // nothing of a failed test stays listed
    std::string file(std::string const& name) const
    {
        std::ofstream(mFolder / name) << "partial";
        return (mFolder / name).string();
    }
    std::vector<std::string> hidden() const
    {
        std::vector<std::string> names;
        for (auto const& entry : fs::directory_iterator(mFolder))
            if (entry.path().filename().string().rfind(".zkgraph-", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    zkPrivateFolder const mPrivate{"zkgraph_unfinished"};
    fs::path const mFolder = mPrivate.path();
};

} // namespace

// What is listed is removed; what was taken off the list, or never on it, stays.
TEST_F(UnfinishedFolder, TheListedFilesAreRemovedAndNoOthers)
{
    std::string const listed = file("listed");
    std::string const unlisted = file("unlisted");
    std::string const never = file("never");
    ASSERT_TRUE(zkplatform::listUnfinishedFile(listed.c_str()));
    ASSERT_TRUE(zkplatform::listUnfinishedFile(unlisted.c_str()));
    zkplatform::unlistUnfinishedFile(unlisted.c_str());
    zkplatform::removeUnfinishedFiles();
    EXPECT_FALSE(fs::exists(listed));
    EXPECT_TRUE(fs::exists(unlisted));
    EXPECT_TRUE(fs::exists(never));
    // A removed file is off the list.
    std::string const again = file("listed");
    zkplatform::removeUnfinishedFiles();
    EXPECT_TRUE(fs::exists(again));
}

// The list has a fixed number of places, and a place a fixed room for its path; a save that
// finds none goes on unlisted, and a place set free is taken again.
TEST_F(UnfinishedFolder, AFullListOrALongPathIsNotListed)
{
    std::vector<std::string> paths;
    std::string last;
    for (int i = 0; i < 200 && last.empty(); ++i) {
        std::string const path = file("f" + std::to_string(i));
        if (zkplatform::listUnfinishedFile(path.c_str()))
            paths.push_back(path);
        else
            last = path;
    }
    ASSERT_FALSE(last.empty()) << "the list has an end";
    ASSERT_FALSE(paths.empty());
    zkplatform::unlistUnfinishedFile(paths.front().c_str());
    EXPECT_TRUE(zkplatform::listUnfinishedFile(last.c_str()));
    EXPECT_FALSE(zkplatform::listUnfinishedFile(std::string(5000, 'x').c_str()));
    zkplatform::removeUnfinishedFiles();
    EXPECT_TRUE(fs::exists(paths.front()));
    EXPECT_FALSE(fs::exists(last));
    EXPECT_FALSE(fs::exists(paths.back()));
}

// A save in progress has its temporary file listed until it is committed or abandoned.
TEST_F(UnfinishedFolder, AReplacementInProgressIsListed)
{
    std::string const target = file("chart.png");
    for (bool abandoned : {false, true}) {
        zkplatform::FileReplacement replacement;
        ASSERT_EQ(replacement.begin(zkplatform::FileSpec{target}), zkplatform::kFileNoError);
        ASSERT_EQ(replacement.write("new", 3), zkplatform::kFileNoError);
        ASSERT_EQ(hidden().size(), 1u);
        if (abandoned)
            replacement.abandon();
        else
            ASSERT_EQ(replacement.commit(), zkplatform::kFileNoError);
        zkplatform::removeUnfinishedFiles();
        EXPECT_EQ(hidden(), std::vector<std::string>{}) << abandoned;
        EXPECT_TRUE(fs::exists(target)) << "the committed file is no longer listed";
    }
    zkplatform::FileReplacement interrupted;
    ASSERT_EQ(interrupted.begin(zkplatform::FileSpec{target}), zkplatform::kFileNoError);
    zkplatform::removeUnfinishedFiles();
    EXPECT_EQ(hidden(), std::vector<std::string>{});
}

// The program answers its list under the symbol that the copies of the layer in the modules it
// loads look up, and it is the list this copy uses: a module's saves reach the program's handler.
TEST_F(UnfinishedFolder, TheProgramAnswersTheListItsCopyUses)
{
    using Answer = zkplatform::UnfinishedFiles* (*)();
    auto const answer = reinterpret_cast<Answer>(dlsym(RTLD_DEFAULT, zkplatform::kProcessListSymbol));
    ASSERT_NE(answer, nullptr) << "the test program does not export " << zkplatform::kProcessListSymbol;
    EXPECT_EQ(answer(), zkplatform::unfinishedFiles());
}
