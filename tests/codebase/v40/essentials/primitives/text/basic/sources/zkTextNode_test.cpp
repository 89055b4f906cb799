/*
 * Checks text nodes as plain values and makes sure that measuring and line breaking leave a node
 * list as it was. Nodes come from the factories or the constructors, are copied and overwritten,
 * and are then read through their getters. The hyphenation class is held to the same rule for the
 * text it is given. The last argument checks concern serialize(), which writes nothing when its
 * third argument is 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkObjTextSpan.h"
#include "zkSettings.h"
#include "zkTextHyphenation.h"
#include "zkTextLineBreaks.h"
#include "zkTextMetrics.h"
#include "zkTextNode.h"
#include "zkObjectCounter.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

using namespace zkGRAPH;

// Width and height are both doubles, so swapping them compiles without a warning. In the last row
// the constructor gets 3 and then 4, and the node must report width 4 and height 3.
TEST(zkTextNode, FactoriesTakeWidthFirstAndConstructorsHeightFirst)
{
    struct Case {
        char const* name;
        zkTextNode node;
        long type;
        double width, height, stretch, shrink, penalty, flagged;
        char const* value;
    };
    // The third and fourth factory arguments depend on the type: glue() reads them as stretch and
    // shrink, penalty() as penalty and flag. Fields a factory does not take stay 0.
    Case const cases[] = {
        {"glue", zkTextNode::glue(5.0, 12.0, 2.0, 1.0), zkTextNode::kTypeGlue, 5, 12, 2, 1, 0, 0, ""},
        {"penalty", zkTextNode::penalty(0.0, 0.0, 50.0, 1.0), zkTextNode::kTypePenalty, 0, 0, 0, 0,
         50, 1, ""},
        {"box", zkTextNode::box(30.0, 12.0, zkString_v3("word")), zkTextNode::kTypeBox, 30, 12, 0, 0,
         0, 0, "word"},
        {"constructor", zkTextNode(2, 12.0, 30.0, zkString_v3("text")), 2, 30, 12, 0, 0, 0, 0,
         "text"},
        {"full constructor", zkTextNode(1, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0), 1, 4, 3, 5, 6, 7, 8, ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.node.getType(), c.type);
        EXPECT_DOUBLE_EQ(c.node.getWidth(), c.width);
        EXPECT_DOUBLE_EQ(c.node.getHeight(), c.height);
        EXPECT_DOUBLE_EQ(c.node.getStretch(), c.stretch);
        EXPECT_DOUBLE_EQ(c.node.getShrink(), c.shrink);
        EXPECT_DOUBLE_EQ(c.node.getPenalty(), c.penalty);
        EXPECT_DOUBLE_EQ(c.node.getFlagged(), c.flagged);
        EXPECT_EQ(c.node.getValue().getStringSTL(), c.value);
    }
}

TEST(zkTextNode, CopiesKeepTheValueText)
{
    zkTextNode box = zkTextNode::box(10.0, 5.0, zkString_v3("copy"));
    zkTextNode copy(box);
    // Overwriting the source shows that the copy holds its own text.
    box = zkTextNode::glue(1, 1, 1, 1);
    EXPECT_EQ(copy.getValue().getStringSTL(), "copy");
    // Self-assignment must not release the text before it has been copied.
    copy = copy;
    EXPECT_EQ(copy.getValue().getStringSTL(), "copy");
    std::string const text = copy.serialize(2, 3, -1, 0, "").getStringSTL();
    // The dump also lists the type constants, so this name appears although the node is a box.
    EXPECT_NE(text.find("kTypePenalty"), std::string::npos) << text;
    EXPECT_NE(text.find("\"copy\""), std::string::npos) << text;
    EXPECT_EQ(copy.serialize(2, 3, 0, 0, "").getStringSTL(), "");
}

TEST(zkTextLineBreaks, TheProcessorsLeaveTheNodeListAsItIs)
{
    zkSettings const settings;
    std::vector<zkTextNode> nodes{zkTextNode::box(10, 5, zkString_v3("a")),
                                  zkTextNode::glue(3, 5, 1, 1),
                                  zkTextNode::penalty(0, 0, 100, 0)};
    zkTextMetrics const metrics(settings);
    zkXMLNodeCounter nodeIDs;
    zkObjectCounter counter;
    zkObjTextSpan const span(nullptr, settings, counter,
                             zkXMLNode(nodeIDs, zkXMLElement::kXMLPCDATA, zkString_v3("word")));
    metrics.process(nodes, span, 0, false);
    zkTextLineBreaks const breaks(settings);
    breaks.process(nodes, 100.0);
    // Break positions can be asked for with one width or with a list of widths; neither call may
    // alter the nodes.
    breaks.process(nodes, std::vector<double>{50.0, 60.0});
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].getValue().getStringSTL(), "a");
    EXPECT_EQ(nodes[2].getType(), zkTextNode::kTypePenalty);

    zkTextHyphenation hyphenation(settings);
    zkString_v3 text("hyphenation");
    // The text is passed as a named variable so that a change made through the parameter would be
    // noticed below.
    hyphenation.hyphenateText(text);
    hyphenation.createTrie();
    EXPECT_EQ(text.getStringSTL(), "hyphenation");
    // An empty result is expected here even though createTrie() has already run.
    EXPECT_TRUE(hyphenation.hyphenateWord(zkString_v3("hyphenation")).isEmpty());
    EXPECT_DOUBLE_EQ(zkTextLineBreaks::kTolerance, 2.0);

    EXPECT_EQ(breaks.serialize(2, 3, 0, 0, "").getStringSTL(), "");
    EXPECT_NE(breaks.serialize(2, 3, 1, 0, "").getStringSTL().find("zkTextLineBreaks"),
              std::string::npos);
    EXPECT_NE(metrics.serialize(2, 3, 1, 0, "").getStringSTL().find("zkTextMetrics"),
              std::string::npos);
    EXPECT_NE(hyphenation.serialize(2, 3, 1, 0, "").getStringSTL().find("zkTextHyphenation"),
              std::string::npos);
}
