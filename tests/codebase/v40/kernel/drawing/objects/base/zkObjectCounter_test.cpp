/*
 * Checks the counter that gives objects their reference ids and default names. Reference ids form
 * one running series, while default names are counted separately for each kind of element; a copy
 * continues from the counts reached.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkXMLNode.h"

using namespace zkGRAPH;

TEST(zkObjectCounter, ReferenceIdsCountFromOne)
{
    zkObjectCounter counter;
    // Before the first draw there is no last id, so the getter gives the undefined value; later it
    // repeats the last one drawn.
    EXPECT_EQ(counter.getRefID(), zkObjectCounter::kUndefined);
    EXPECT_EQ(counter.getNewRefID(), 1);
    EXPECT_EQ(counter.getNewRefID(), 2);
    EXPECT_EQ(counter.getNewRefID(), 3);
    EXPECT_EQ(counter.getRefID(), 3);
}

TEST(zkObjectCounter, DefaultIdsCountPerElementKind)
{
    zkObjectCounter counter;
    struct Case {
        long id;
        char const* name;
        char const* expected;
    };
    // The rect in between does not disturb the circles, which reach 3, and an element id of -1
    // yields an empty name.
    Case const cases[] = {
        {16, "circle", "_circle-1"}, {16, "circle", "_circle-2"}, {117, "rect", "_rect-1"},
        {-1, "text", ""},            {16, "circle", "_circle-3"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(counter.getDefaultID(c.id, zkString_v3(c.name)).getStringSTL(), c.expected);

    zkXMLNodeCounter nodes;
    // The overload for nodes takes id and name from the node itself.
    zkXMLNode const node(nodes, 147, zkString_v3("text_truncation"), zkXMLAttributes());
    EXPECT_EQ(counter.getDefaultID(node).getStringSTL(), "_text_truncation-1");
}

TEST(zkObjectCounter, CopiesCountOnTheirOwn)
{
    zkObjectCounter counter;
    counter.getNewRefID();
    counter.getDefaultID(16, zkString_v3("circle"));
    zkObjectCounter copy(counter);
    // Both counters go on from 1 separately, so each hands out circle number 2.
    EXPECT_EQ(copy.getNewRefID(), 2);
    EXPECT_EQ(copy.getDefaultID(16, zkString_v3("circle")).getStringSTL(), "_circle-2");
    EXPECT_EQ(counter.getRefID(), 1);
    EXPECT_EQ(counter.getDefaultID(16, zkString_v3("circle")).getStringSTL(), "_circle-2");
    std::string const text = counter.serialize(2, 3, -1, 0, "").getStringSTL();
    EXPECT_NE(text.find("mRefID"), std::string::npos) << text;
    EXPECT_NE(text.find("kDefaultObjectName"), std::string::npos) << text;
}
