#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../../zkMarkupValueTestSupport.h"
#include "zkSerialize.h"
#include "zkXMLElement.h"
#include "zkXMLTree.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::settings;

// One document holds every element of the vocabulary where a reader finds it, so the rules
// of all groups together admit a whole, valid drawing.
namespace {

std::string everyElement()
{
    std::ifstream file(std::string(ZK_TEST_DATA) + "/every_element.xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void collectElements(zkXMLNode const& node, std::set<long>& found)
{
    found.insert(node.getElementID());
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        collectElements(node.getChildNode(i), found);
}

std::string dump(zkXMLTree const& tree)
{
    return tree.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 100, 0, "")
        .getStringSTL();
}

} // namespace

TEST(zkXMLVocabulary, OneDocumentUsesEveryElement)
{
    std::string const text = everyElement();
    ASSERT_FALSE(text.empty());
    auto const failure = failureOf([&] { zkXMLTree(settings(false), zkString_v3(text)); });
    ASSERT_EQ(failure.errorID, 0) << failure.info;

    // As elements of the tree, not merely somewhere in the text: a name the vocabulary
    // gains must join the document.
    zkXMLTree const tree(settings(false), zkString_v3(text));
    std::set<long> found;
    collectElements(tree.getRootNode(), found);
    for (long id = 0; id < zkXMLElement::kNumOfNames; ++id)
        EXPECT_TRUE(found.count(id)) << zkString_v3(zkXMLElement::getName(id)).getStringSTL();
}

// Written without line ends and indentation the document reads back as the same tree; laid
// out, too, it is well-formed for a standard reader.
TEST(zkXMLVocabulary, EveryElementIsWrittenAndReadBack)
{
    zkXMLTree const tree(settings(false), zkString_v3(everyElement()));
    std::string const compact =
        tree.toString(true, zkString_v3(""), zkString_v3(""), -1).getStringSTL();
    zkXMLTree const again(settings(false), zkString_v3(compact));
    EXPECT_EQ(dump(again), dump(tree));

    if (std::system("xmllint --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    std::string const path = ::testing::TempDir() + "zkXMLVocabulary_written.xml";
    std::string const laidOut =
        tree.toString(true, zkString_v3("\n"), zkString_v3("  "), -1).getStringSTL();
    for (std::string const& written : {compact, laidOut}) {
        std::ofstream(path) << written;
        EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0) << written;
    }
    std::remove(path.c_str());
}
