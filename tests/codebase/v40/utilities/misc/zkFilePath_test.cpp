/*
 * Treats zkFilePath as a value: its text must survive construction, copying and assignment,
 * compare by content and come out as UTF-8. A second test looks at how the numeric arguments of
 * serialize decide what is written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkFilePath.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

TEST(zkFilePath, HoldsComparesAndCopiesItsText)
{
    zkFilePath const empty;
    EXPECT_FALSE(empty.hasPath());
    EXPECT_TRUE(empty.getPathAsUTF8().empty());

    zkFilePath const path(zkString_v3(L"Disk/Caf\x00E9/f.png"));
    EXPECT_TRUE(path.hasPath());
    // U+00E9 takes two bytes in UTF-8, C3 A9, so the 15 characters give 16 bytes.
    std::vector<unsigned char> const expected = {'D', 'i', 's', 'k', '/', 'C', 'a', 'f', 0xC3, 0xA9,
                                                 '/', 'f', '.', 'p', 'n', 'g'};
    EXPECT_EQ(expected, path.getPathAsUTF8());

    zkFilePath copy(path);
    EXPECT_TRUE(copy == path);
    EXPECT_FALSE(copy != path);
    EXPECT_TRUE(copy != empty);
    copy = empty;
    EXPECT_FALSE(copy.hasPath());
    EXPECT_TRUE(copy == empty);

    zkFilePath self(path);
    zkFilePath const& alias = self;
    // Assigning through the reference makes this a self-assignment, which must not lose the text.
    self = alias;
    EXPECT_EQ(path, self);
}

TEST(zkFilePath, SerializesItsOneMember)
{
    zkFilePath const path(zkString_v3(L"Disk/f.png"));
    // A third argument of 0 yields an empty result, while 1 in the next call yields the text.
    EXPECT_TRUE(path.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text = path.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("zkFilePath")) << text;
    EXPECT_NE(std::string::npos, text.find("mPath")) << text;
    EXPECT_NE(std::string::npos, text.find("Disk/f.png")) << text;
    // Lowering the second argument from 3 to 2 leaves the member out.
    std::string const constantsOnly =
        path.serialize(zkSerialize::kTargetDebug, 2, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_EQ(std::string::npos, constantsOnly.find("mPath")) << constantsOnly;
}

} // namespace
