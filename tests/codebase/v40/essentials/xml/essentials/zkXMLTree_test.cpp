/*
 * Reads XML texts into zkXMLTree objects, inspects their nodes and attributes, and writes them out
 * again. One sample document and its expected layout serve several tests, so a change to either
 * text must be carried into the other and into the child and attribute positions used below.
 * Malformed texts go through failureOf, which turns a thrown error into an id and an info text and
 * gives id 0 when nothing was thrown. Apart from a temporary file for xmllint, the tests leave
 * nothing behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "zkErrorConstants.h"
#include "zkSerialize.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLTree.h"

using namespace zkGRAPH;
using zkMarkupValueTest::Failure;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::settings;

namespace {

// Parses with settings(true), the lenient kind that lets bad attribute values fall back to
// defaults. Errors in the document's structure are still thrown, which the error cases below rely
// on.
zkXMLTree treeOf(std::string const& text)
{
    return zkXMLTree(settings(true), zkString_v3(text));
}

// Fixes the layout to one line feed and two spaces per level. A maxDepth of -1 sets no limit, and
// 0 stops at the root.
std::string written(zkXMLTree const& tree, bool withComments = true, long maxDepth = -1)
{
    return tree.toString(withComments, zkString_v3("\n"), zkString_v3("  "), maxDepth)
        .getStringSTL();
}

// Brings together what the reader must keep apart: escaped text, CDATA, comments before, inside
// and after the root, and an attribute in single quotes because its value holds double quotes.
std::string const kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- made by hand -->\n"
    "<!DOCTYPE zkgraph>\n"
    "<zkgraph xmlns=\"http://www.zkgraph.example/dtd/zkgraph40.dtd\">\n"
    "  <settings><settings_text/></settings>\n"
    "  <drawing id=\"d1\" width=\"200\" height=\"2in\" resize=\"Proportional\">\n"
    "    <metadata>\n"
    "      <dictionary id='say \"hi\"'>\n"
    "        <property id=\"a\">1 &lt; 2 &amp;&amp; 3 &gt; 2</property>\n"
    "        <property id=\"b\"><![CDATA[<raw> & ]]></property>\n"
    "        <!-- inside -->\n"
    "      </dictionary>\n"
    "    </metadata>\n"
    "  </drawing>\n"
    "  <scripts>\n"
    "    <script_reference href=\"lib.js\" enabled=\"false\"/>\n"
    "    <script_code><![CDATA[if (a < b) go();]]></script_code>\n"
    "  </scripts>\n"
    "</zkgraph>\n"
    "<!-- after -->\n";

// Differs from the source in more than line breaks: the encoding name is in lower case, and texts
// and CDATA sections move to lines of their own. Escapes and the single quotes around say "hi"
// must survive.
std::string const kWritten =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<!-- made by hand -->\n"
    "<!DOCTYPE zkgraph>\n"
    "<zkgraph xmlns=\"http://www.zkgraph.example/dtd/zkgraph40.dtd\">\n"
    "  <settings>\n"
    "    <settings_text/>\n"
    "  </settings>\n"
    "  <drawing id=\"d1\" width=\"200\" height=\"2in\" resize=\"Proportional\">\n"
    "    <metadata>\n"
    "      <dictionary id='say \"hi\"'>\n"
    "        <property id=\"a\">\n"
    "          1 &lt; 2 &amp;&amp; 3 &gt; 2\n"
    "        </property>\n"
    "        <property id=\"b\">\n"
    "          <![CDATA[<raw> & ]]>\n"
    "        </property>\n"
    "        <!-- inside -->\n"
    "      </dictionary>\n"
    "    </metadata>\n"
    "  </drawing>\n"
    "  <scripts>\n"
    "    <script_reference href=\"lib.js\" enabled=\"false\"/>\n"
    "    <script_code>\n"
    "      <![CDATA[if (a < b) go();]]>\n"
    "    </script_code>\n"
    "  </scripts>\n"
    "</zkgraph>\n"
    "<!-- after -->\n";

} // namespace

TEST(zkXMLTree, ReadsADocument)
{
    zkXMLTree const tree = treeOf(kDocument);
    EXPECT_EQ(tree.getXMLVersionAsString().getStringSTL(), "1.0");
    // The encoding is kept as an index: "UTF-8" gives 0 here, and "utf8" gives 1 in the next test.
    EXPECT_EQ(tree.getXMLEncoding(), 0);

    zkXMLNode const& root = tree.getRootNode();
    EXPECT_EQ(root.getNodeID(), 1);
    ASSERT_EQ(root.getNumOfChildNodes(), 3u);
    // Children are counted from 0 in text order: settings, drawing, scripts.
    zkXMLNode const& drawing = root.getChildNode(1);
    EXPECT_EQ(drawing.getElementID(), zkXMLElement::kDrawing);
    zkXMLAttributes const& attributes = drawing.getAttributes();
    // Attributes are addressed by their position in the tag, so here 0 is id, 1 width, 2 height
    // and 3 resize. Reordering them in kDocument would break these lines.
    EXPECT_DOUBLE_EQ(attributes.getLength(1).getLength(), 200);
    // Lengths are converted on reading: 2in becomes 2 * 72 = 144, while the plain 200 stays as it
    // is.
    EXPECT_DOUBLE_EQ(attributes.getLength(2).getLength(), 144);
    EXPECT_EQ(attributes.getSIntValue(3), 4);
    // An attribute no evaluator reads keeps only its raw text.
    EXPECT_EQ(attributes.getValue(0).getStringSTL(), "d1");
    EXPECT_EQ(failureOf([&] { attributes.getString(0); }).errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failureOf([&] { attributes.getLength(0); }).errorID, zkErrorConstants::kNullPointer);

    zkXMLNode const& dictionary = drawing.getChildNode(0).getChildNode(0);
    EXPECT_EQ(dictionary.getAttributes().getString(0).getStringSTL(), "say \"hi\"");
    // The text is a child node of the property, not a value of the property itself, and its
    // escapes are already decoded.
    EXPECT_EQ(dictionary.getChildNode(0).getChildNode(0).getElementValue().getStringSTL(),
              "1 < 2 && 3 > 2");
    // Comments take a place among the children, so this one has index 2, after the two properties.
    EXPECT_EQ(dictionary.getChildNode(2).getElementID(), zkXMLElement::kXMLComment);
    zkXMLNode const& reference = root.getChildNode(2).getChildNode(0);
    EXPECT_EQ(reference.getAttributes().getString(0).getStringSTL(), "lib.js");
    EXPECT_FALSE(reference.getAttributes().getBoolValue(1));

    // Index 3 equals the number of children and is thus the first one out of range.
    Failure const failure = failureOf([&] { root.getChildNode(3); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.info, "index: 3\nmChildNodes.size(): 3\n");
}

// Written without line ends and indentation, a document reads back as the same tree.
TEST(zkXMLTree, WritesWhatItReads)
{
    // The debug dump turns a whole tree into one text, so comparing two dumps compares the trees.
    auto const dump = [](zkXMLTree const& tree) {
        return tree.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 100, 0,
                              "")
            .getStringSTL();
    };
    zkXMLTree const tree = treeOf(kDocument);
    std::string const compact =
        tree.toString(true, zkString_v3(""), zkString_v3(""), -1).getStringSTL();
    zkXMLTree const again = treeOf(compact);
    EXPECT_EQ(dump(again), dump(tree));
    // Writing the reread tree must give the same text again, so nothing is lost or added on a
    // second pass.
    EXPECT_EQ(again.toString(true, zkString_v3(""), zkString_v3(""), -1).getStringSTL(), compact);
    EXPECT_EQ(dump(zkXMLTree(tree)), dump(tree));

    // Laid out, each node stands on a line of its own.
    EXPECT_EQ(written(tree), kWritten);
    // Only the absence of an error is asked here. The laid-out text puts line breaks and spaces
    // around the property texts, so its tree is not compared with the first one.
    EXPECT_EQ(failureOf([] { treeOf(kWritten); }).errorID, 0);
    // Without its comment the drawing has nothing left to write and closes as an empty tag.
    EXPECT_EQ(written(treeOf("<zkgraph><!-- a --><drawing><!-- b --></drawing></zkgraph>"), false),
              "<zkgraph>\n  <drawing/>\n</zkgraph>\n");
    // At depth 0 the root is written as an empty tag although it has three children, while the
    // nodes beside it stay.
    EXPECT_EQ(written(tree, true, 0),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made by hand -->\n"
              "<!DOCTYPE zkgraph>\n"
              "<zkgraph xmlns=\"http://www.zkgraph.example/dtd/zkgraph40.dtd\"/>\n"
              "<!-- after -->\n");
    // A text without a declaration is written without one, even though the getters below report
    // "1.0" and "utf-8" for such a tree.
    EXPECT_EQ(written(treeOf("<zkgraph/>")), "<zkgraph/>\n");

    // "utf8" is kept as its own index and written as the one name of UTF-8.
    zkXMLTree const utf8 = treeOf("<?xml version=\"1.1\" encoding=\"utf8\"?><zkgraph/>");
    EXPECT_EQ(utf8.getXMLEncoding(), 1);
    EXPECT_EQ(utf8.getXMLVersion(), 1);
    EXPECT_EQ(written(utf8), "<?xml version=\"1.1\" encoding=\"utf-8\"?>\n<zkgraph/>\n");
    zkXMLTree const plain = treeOf(" <zkgraph/> ");
    EXPECT_EQ(plain.getXMLVersionAsString().getStringSTL(), "1.0");
    EXPECT_EQ(plain.getXMLEncodingAsString().getStringSTL(), "utf-8");
}

// Every text the writer gives is well-formed for a standard reader too.
TEST(zkXMLTree, WrittenTextIsWellFormed)
{
    // A missing program makes the shell return a nonzero status, and the test is then skipped, not
    // failed.
    if (std::system("xmllint --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    std::string const path = ::testing::TempDir() + "zkXMLTree_written." + std::to_string(getpid()) + ".xml";
    for (std::string const& text : {kDocument, std::string("<zkgraph/>")}) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before xmllint opens it.
        std::ofstream(path) << written(treeOf(text));
        EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0) << written(treeOf(text));
    }
    std::remove(path.c_str());
}

TEST(zkXMLTree, DocumentErrors)
{
    // The info text is compared exactly. Its entry 10000 is 2 only in the two cases where the
    // fault stands after a line break. A misplaced child is reported differently by form: <rect/>
    // gives the two names, while <rect></rect> gives a sentence. The last case has no structural
    // fault and expects 0 and an empty info.
    struct Case {
        std::string text;
        long errorID;
        std::string info;
    } const cases[] = {
        {"", zkErrorConstants::kXMLElementMissing, "10000: 1\n10004: zkgraph\n"},
        {"<!-- only -->", zkErrorConstants::kXMLElementMissing, "10000: 1\n10004: zkgraph\n"},
        {"<drawing/>", zkErrorConstants::kXMLElementInvalid, "10000: 1\n10004: drawing\n"},
        {"<zkgraph/><zkgraph/>", zkErrorConstants::kXMLElementAmbiguous, "10000: 1\n"},
        {"<!-- c --><?xml version=\"1.0\"?><zkgraph/>",
         zkErrorConstants::kXMLDeclarationNotAtTheBeginning, "10000: 1\n"},
        {"<?xml version=\"1.0\"?>\n<?xml version=\"1.0\"?><zkgraph/>",
         zkErrorConstants::kXMLDeclarationAmbiguous, "10000: 2\n"},
        {"text<zkgraph/>", zkErrorConstants::kXMLTextOutsideRootElement, "10000: 1\n"},
        {"<zkgraph/><![CDATA[x]]>", zkErrorConstants::kXMLCDATAOutsideRootElement, "10000: 1\n"},
        {"<zkgraph><drawing>", zkErrorConstants::kXMLElementClosingTagMissing,
         "10000: 1\n10004: </drawing>\n"},
        {"<zkgraph><rect/></zkgraph>", zkErrorConstants::kXMLElementChildInvalid,
         "10000: 1\n10004: rect zkgraph\n"},
        {"<zkgraph><rect></rect></zkgraph>", zkErrorConstants::kXMLElementChildInvalid,
         "10000: 1\n10004: <zkgraph> has an invalid child element: <rect>\n"},
        {"<zkgraph><settings></settings><drawing></drawing><settings></settings></zkgraph>",
         zkErrorConstants::kXMLElementChildAmbiguous,
         "10000: 1\n10004: <zkgraph> has more than one child element: <settings> <drawing> "
         "<settings> \n"},
        {"<zkgraph><scripts><script_code/>\n<script_code/></scripts></zkgraph>",
         zkErrorConstants::kXMLElementChildInvalid, "10000: 2\n10004: script_code scripts\n"},
        {"<zkgraph><drawing><group><group/></group></drawing></zkgraph>",
         zkErrorConstants::kXMLElementChildInvalid, "10000: 1\n10004: group group\n"},
        {"<zkgraph><drawing><layer><view><background></background><rect/>"
         "<background></background></view></layer></drawing></zkgraph>",
         zkErrorConstants::kXMLElementChildAmbiguous,
         "10000: 1\n10004: <view> has more than one child element: <background> <rect> "
         "<background> \n"},
        {"<zkgraph><drawing width=\"0.5\" resize=\"none\"/></zkgraph>", 0, ""},
    };
    for (auto const& c : cases) {
        Failure const failure = failureOf([&] { treeOf(c.text); });
        EXPECT_EQ(failure.errorID, c.errorID) << c.text;
        EXPECT_EQ(failure.info, c.info) << c.text;
    }
}

// The first attribute that no evaluator reads has no typed result, even after others were
// read as texts and colours.
TEST(zkXMLTree, EveryAttributeHasItsOwnValue)
{
    zkXMLTree const tree = treeOf("<zkgraph><scripts><script_reference id=\"s\" href=\"a\"/>"
                                  "</scripts><drawing width=\"5\" id=\"d\"/></zkgraph>");
    zkXMLAttributes const& drawing = tree.getRootNode().getChildNode(1).getAttributes();
    // Index 1 is the id, since width comes first in this tag. If a result were carried over from
    // the script reference, this call would return a text instead of failing.
    EXPECT_EQ(failureOf([&] { drawing.getString(1); }).errorID, zkErrorConstants::kNullPointer);
}

TEST(zkXMLTree, NodeIdsFollowTheText)
{
    zkXMLTree const tree = treeOf("<!-- c --><zkgraph><drawing/></zkgraph>");
    EXPECT_EQ(tree.getRootNode().getNodeID(), 1);
    // The ids grow along the text but are not consecutive from parent to child: the drawing has 3,
    // not 2. One id cannot be computed from another.
    EXPECT_EQ(tree.getRootNode().getChildNode(0).getNodeID(), 3);
    EXPECT_EQ(written(tree), "<!-- c -->\n<zkgraph>\n  <drawing/>\n</zkgraph>\n");
}

// Elements nest at most 1024 deep; deeper text is refused, not read until the stack ends.
TEST(zkXMLTree, NestingIsLimited)
{
    // Works because settings may stand inside settings, so one name reaches any depth without a
    // child error getting in first.
    auto const nested = [](int settings) {
        std::string text = "<zkgraph>";
        for (int i = 0; i < settings; ++i)
            text += "<settings>";
        for (int i = 0; i < settings; ++i)
            text += "</settings>";
        return text + "</zkgraph>";
    };
    // The root counts as a level: 1023 settings make a depth of 1024, the last one accepted, and
    // one more makes 1025.
    EXPECT_EQ(failureOf([&] { treeOf(nested(1023)); }).errorID, 0);
    Failure const failure = failureOf([&] { treeOf(nested(1024)); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLSyntaxError);
    EXPECT_EQ(failure.info, "10000: 1\n10004: element nesting deeper than 1024\n");
}
