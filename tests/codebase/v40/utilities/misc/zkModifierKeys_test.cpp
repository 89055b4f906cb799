/*
 * Exercises the set of modifier keys and the stateless label options. Keys are addressed by ids 1
 * to 4 or by named setters, and both routes reach the same flags. Copies made by clone, copy
 * construction or assignment are checked against the source. The dumps take a depth argument, and
 * depth 0 yields no text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkLabelOptions.h"
#include "zkModifierKeys.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

TEST(zkModifierKeys, SetsOfKeys)
{
    // The braces build a vector holding the two ids 1 and 3, shift and alt; parentheses would
    // build one element of value 3.
    zkModifierKeys keys(std::vector<long>{1, 3});
    EXPECT_TRUE(keys.isShift());
    EXPECT_TRUE(keys.isAlt());
    EXPECT_FALSE(keys.isControl());
    EXPECT_FALSE(keys.isMeta());
    EXPECT_FALSE(keys.isNone());
    EXPECT_TRUE(keys.reset().isNone());

    keys.setMeta(true);
    EXPECT_TRUE(keys.isMeta());
    EXPECT_TRUE(keys.isKey(4));
    keys.setControl(true).setShift(true).setMeta(false);
    EXPECT_TRUE(keys.isControl());
    EXPECT_TRUE(keys.isShift());
    EXPECT_FALSE(keys.isKey(zkModifierKeys::kMeta));

    // The copy is taken first so that the three calls with ids outside 1 to 4 can be shown to
    // change neither shift nor alt. Setting ignores such ids, while isKey throws for 5 and -1 and
    // answers false for 0.
    zkModifierKeys const before(keys);
    keys.setKey(7, true);
    keys.setKey(-1, true);
    keys.setKey(0, true);
    EXPECT_EQ(before.isShift(), keys.isShift());
    EXPECT_EQ(before.isAlt(), keys.isAlt());
    EXPECT_FALSE(keys.isKey(0));
    EXPECT_THROW(keys.isKey(5), std::out_of_range);
    EXPECT_THROW(keys.isKey(-1), std::out_of_range);

    EXPECT_TRUE(zkModifierKeys(zkModifierKeys::kNone).isNone());
    EXPECT_TRUE(zkModifierKeys(9L).isNone());
    EXPECT_STREQ("alt", zkModifierKeys::kKeyNames[zkModifierKeys::kAlt]);
}

TEST(zkModifierKeys, ClonesAreIndependent)
{
    zkModifierKeys keys(zkModifierKeys::kControl);
    std::unique_ptr<zkModifierKeys> const copy(keys.clone());
    for (long id = 0; id <= 4; ++id)
        EXPECT_EQ(keys.isKey(id), copy->isKey(id)) << id;
    keys.setAlt(true);
    EXPECT_FALSE(copy->isAlt());
    zkModifierKeys assigned(0L);
    assigned = keys;
    EXPECT_TRUE(assigned.isAlt());

    // Control and alt are set by now, so the flags for ids 1 to 4 read 0, 1, 1, 0.
    std::string const text =
        keys.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("0110")) << text;
    EXPECT_NE(std::string::npos, text.find("\"control\"")) << text;
    EXPECT_NE(std::string::npos, text.find("kNumOfKeyConst")) << text;
    EXPECT_TRUE(keys.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
}

TEST(zkLabelOptions, AllOptionsAreEqual)
{
    zkLabelOptions const a;
    zkLabelOptions b(a);
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a.serialize(zkSerialize::kTargetXML, 3, 0, 0, zkString_v3()).isEmpty());
    EXPECT_EQ("<class name=\"zkLabelOptions\">\n</class>\n",
              a.serialize(zkSerialize::kTargetXML, 3, 1, 0, zkString_v3()).getStringSTL());
}

} // namespace
