/*
 * Checks how a source reference from a document is turned into the path of a local file. A fixture
 * builds a small folder tree and registers it as the volume root, which references in colon
 * notation depend on. One table lists references that resolve to a path, the other those that must
 * end in the same file-not-found error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../essentials/zkMarkupValueTestSupport.h"
#include "zkErrorConstants.h"
#include "zkSourceReference.h"
#include "zkplatform/files.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;

namespace {

namespace fs = std::filesystem;

// A volume root with one volume, "Vol", holding doc/pic.png, doc/my pic.png and a folder.
class zkSourceReferenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zkSourceXXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer, and the
        // name is copied to mRoot after success. A failed assertion here keeps the test body from
        // running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = pattern;
        fs::create_directories(mRoot + "/Vol/doc/folder");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test looks for it.
        std::ofstream(mRoot + "/Vol/doc/pic.png") << "picture";
        std::ofstream(mRoot + "/Vol/doc/my pic.png") << "picture";
        zkplatform::setVolumeRoot(mRoot);
    }
    void TearDown() override
    {
        // The volume root is set outside the fixture object and would otherwise still point at the
        // deleted folder in later tests.
        zkplatform::setVolumeRoot("");
        fs::remove_all(mRoot);
    }

    std::string mRoot;
};

TEST_F(zkSourceReferenceTest, ReferencesToLocalFiles)
{
    std::string const doc = mRoot + "/Vol/doc";
    struct Case {
        std::string source;
        std::string folder;
        std::string path;
    };
    // The scheme is matched in either case, localhost counts as this machine, and %20 is decoded
    // in URLs. A relative name is joined to the folder with or without its final slash.
    Case const cases[] = {
        {doc + "/pic.png", "", doc + "/pic.png"},
        {"file://" + doc + "/pic.png", "", doc + "/pic.png"},
        {"FILE://localhost" + doc + "/my%20pic.png", "", doc + "/my pic.png"},
        {"Vol:doc:pic.png", "", doc + "/pic.png"},
        {"pic.png", doc, doc + "/pic.png"},
        {"my pic.png", doc + "/", doc + "/my pic.png"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(zkSourceReference::resolve(zkString_v3(c.source), zkString_v3(c.folder)),
                  c.path);
    }
}

TEST_F(zkSourceReferenceTest, AnythingElseIsNotFound)
{
    std::string const doc = mRoot + "/Vol/doc";
    struct Case {
        std::string source;
        std::string folder;
    };
    // Several rows name a file that does exist, such as doc/../doc/pic.png: the parent step itself
    // is refused, even when written as %2E%2E, so the test for it has to follow the decoding.
    Case const cases[] = {
        {"", doc},
        {"http://example.com/pic.png", doc},          // never fetched
        {"https://example.com" + doc + "/pic.png", doc},
        {"file://example.com" + doc + "/pic.png", doc}, // a file on another host
        {"file://" + doc + "/pic%2", doc},             // a broken escape
        {"file://" + doc + "/pic.png%00.txt", doc},    // an escaped NUL
        {"pic.png", ""},                               // no document folder known
        {"pic.png", "relative/folder"},
        {"../doc/pic.png", doc},                       // out of the document folder
        {doc + "/../doc/pic.png", ""},
        {"file://" + doc + "/%2E%2E/doc/pic.png", ""},
        {doc + "/missing.png", ""},
        {doc + "/folder", ""},                         // not a file
        {"Vol:doc:missing.png", ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.source + " in " + c.folder);
        auto const failure = failureOf([&] {
            zkSourceReference::resolve(zkString_v3(c.source), zkString_v3(c.folder));
        });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kFileNotFound);
        // The error carries the reference exactly as given, with escapes undecoded, and ends in a
        // line end.
        EXPECT_EQ(failure.info, "source: " + c.source + "\n");
    }
}

} // namespace
