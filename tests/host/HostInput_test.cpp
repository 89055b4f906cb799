/*
 * Checks readHostFile against real files: what it returns within the size limit, and the exact
 * text of the HostFileError it throws otherwise. Each test writes its files through the fixture,
 * then compares the whole message, which is the path, a colon and the cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "../zkPrivateFolder.h"
#include "HostInput.h"
#include "zkgraph.h"

namespace fs = std::filesystem;

namespace {

class HostInputFolder : public ::testing::Test {
protected:
    std::string file(std::string const& name, std::string const& content) const
    {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is handed out.
        std::ofstream(mFolder / name, std::ios::binary) << content;
        return (mFolder / name).string();
    }
    // The refusal's text, empty when the file was read.
    static std::string refusal(std::string const& path, std::size_t limit)
    {
        try {
            readHostFile(path, limit, "the ten bytes a test allows");
        } catch (HostFileError const& e) {
            // Only HostFileError is turned into text; another exception type escapes and fails the
            // test.
            return e.what();
        }
        return {};
    }

    // Must stay declared before mFolder, whose initializer reads it.
    zkPrivateFolder const mPrivate{"zkgraph_input"};
    fs::path const mFolder = mPrivate.path();
};

} // namespace

// The limit is the largest size read; one byte more is refused in the host's words.
TEST_F(HostInputFolder, AFileOfTheLimitIsReadWholeAndOneByteMoreIsRefused)
{
    std::string const ten = file("ten.zkg", "0123456789");
    EXPECT_EQ(readHostFile(ten, 10, "the ten bytes a test allows"), "0123456789");
    EXPECT_EQ(readHostFile(file("empty.zkg", ""), 10, "the ten bytes a test allows"), "");
    EXPECT_EQ(refusal(file("eleven.zkg", "0123456789A"), 10),
              (mFolder / "eleven.zkg").string() + ": larger than the ten bytes a test allows");
    // The same ten bytes pass at limit 10 and fail at 9.
    EXPECT_EQ(refusal(ten, 9), ten + ": larger than the ten bytes a test allows");
}

TEST_F(HostInputFolder, WhatIsNoReadableFileIsRefusedByItsCause)
{
    // These 18 bytes exceed the limit of 10 used below, yet the expected cause is the permission,
    // not the size.
    std::string const closed = file("closed.zkg", "OpenDrawing(30;20)");
    fs::permissions(closed, fs::perms::none);
    struct Case {
        std::string path;
        std::string why;
    };
    std::vector<Case> cases = {
        {(mFolder / "missing.zkg").string(), "no such file"},
        {(mFolder / "missing" / "x.zkg").string(), "no such file"},
        {mFolder.string(), "not a regular file"},
        {"/dev/null", "not a regular file"},
    };
    if (::geteuid() != 0)  // the superuser reads any file
        cases.push_back({closed, "may not be read"});
    for (Case const& c : cases)
        EXPECT_EQ(refusal(c.path, 10), c.path + ": " + c.why);
}
