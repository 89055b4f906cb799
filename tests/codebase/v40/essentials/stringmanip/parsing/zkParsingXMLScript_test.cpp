/*
 * Builds script readers from settings, a markup text and a list of image streams, then checks them
 * from outside: by searching their dump for labels and counts, and by walking the tree they have
 * parsed. Parsing happens during construction, so markup errors surface as exceptions from the
 * constructor and no reader is left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkParsingXMLScript.h"
#include "zkSettings.h"

using namespace zkGRAPH;

namespace {

std::string dumpOf(zkParsingXMLScript const& reader)
{
    return reader.serialize(1, 3, 2, 0, zkString_v3()).getStringSTL();
}

TEST(zkParsingXMLScript, KeepsCopiesOfTheImageStreams)
{
    zkSettings const settings;
    zkString_v3 const script(L"<zkgraph></zkgraph>");
    struct zkImagesCase {
        std::size_t count;
        char const* shown;
    };
    for (zkImagesCase const c : { zkImagesCase{ 0, ">0<" }, zkImagesCase{ 2, ">2<" } }) {
        std::vector<zkStreamBinary> images(c.count);
        zkParsingXMLScript const reader(settings, script, images);
        images.clear(); // the reader holds its own copies
        std::string const dump = dumpOf(reader);
        // The count is searched from its label onward, because a bare ">0<" or ">2<" could also
        // belong to an entry that stands earlier in the dump.
        std::size_t const at = dump.find("mImageStreams.size()");
        ASSERT_NE(at, std::string::npos) << dump;
        EXPECT_NE(dump.find(c.shown, at), std::string::npos) << dump;
    }
}

TEST(zkParsingXMLScript, DumpHoldsSettingsAndTree)
{
    zkSettings const settings;
    zkParsingXMLScript const reader(settings, zkString_v3(L"<zkgraph/>"), {});
    // With 0 as the third argument the dump is empty; dumpOf passes 2 there and gets the nested
    // settings and tree too.
    EXPECT_TRUE(reader.serialize(1, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const dump = dumpOf(reader);
    EXPECT_NE(dump.find("zkXMLTree"), std::string::npos) << dump;
    EXPECT_NE(dump.find("zkParsingXMLScript"), std::string::npos) << dump;
    EXPECT_NE(dump.find("zkSettings"), std::string::npos) << dump;
}

TEST(zkParsingXMLScript, ReadsTheMarkupIntoATree)
{
    zkSettings const settings;
    zkParsingXMLScript const reader(
        settings, zkString_v3(L"<zkgraph><drawing width=\"50\"/></zkgraph>"), {});
    zkXMLNode const& root = reader.getXMLTree().getRootNode();
    ASSERT_EQ(root.getNumOfChildNodes(), 1u);
    EXPECT_DOUBLE_EQ(root.getChildNode(0).getAttributes().getLength(0).getLength(), 50);

    // Malformed markup is refused with its error, not kept as text.
    try {
        // Both elements are still open when this text ends, and that alone must make the
        // constructor throw.
        zkParsingXMLScript const broken(settings, zkString_v3(L"<zkgraph><drawing>"), {});
        ADD_FAILURE() << "an unclosed element was read";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kXMLElementClosingTagMissing);
    }
}

} // namespace
