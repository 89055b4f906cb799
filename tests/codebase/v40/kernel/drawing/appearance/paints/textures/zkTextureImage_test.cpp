/*
 * Checks the image texture paint: which defaults it takes, when it has something to show, how IDs
 * are counted, and what copies own. The tests parse a texture_image element with optional
 * image_data and image_mapping children and query the resulting paint. Data may be absent, so
 * hasData() has to be asked before getData(), whereas a mapping is present even without a child
 * element for it. Paints made from the same counter influence each other's numbers, so the order
 * of construction matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkTextureImage.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

char const* const kPath = "drawing/circle/fill/texture_image";

zkXMLTree texture(std::string const& attributes, std::string const& children = "")
{
    return treeOf("<drawing><circle><fill><texture_image" + attributes + ">" + children +
                  "</texture_image></fill></circle></drawing>");
}

} // namespace

TEST(zkTextureImage, WithoutAttributesAndChildren)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = texture("");
    zkTextureImage const paint(settings, counter, elementFrom(tree, kPath));
    EXPECT_EQ(paint.getClassID(), zkPaint_ABC::kTextureImage);
    EXPECT_TRUE(paint.getSource().isEmpty());
    EXPECT_EQ(paint.getOpacity(), 1.0);
    EXPECT_FALSE(paint.hasData());
    EXPECT_FALSE(paint.hasImage());
    // No image_mapping child was given, so this mapping is the built-in one: centred on both axes
    // and filling.
    ASSERT_TRUE(paint.hasMapping());
    EXPECT_EQ(paint.getMapping().getAlignX(), zkAlignment2D::kCenter);
    EXPECT_EQ(paint.getMapping().getAlignY(), zkAlignment2D::kCenter);
    EXPECT_EQ(paint.getMapping().getAdjust(), zkImageMapping::kAdjustFill);
    // Asking for missing data raises a null pointer error that names the function called.
    auto const failure = failureOf([&] { paint.getData(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getData");
}

TEST(zkTextureImage, SomethingToShow)
{
    struct Case {
        char const* attributes;
        char const* children;
        bool hasImage;
    };
    // An image needs a source or embedded data, and enough opacity: the limit lies between 0.002
    // and 0.003, so a nearly transparent paint counts as empty. A mapping alone is nothing to
    // show.
    Case const cases[] = {
        {" source=\"pic.png\"", "", true},
        {" source=\"pic.png\" opacity=\"0.002\"", "", false},
        {" source=\"pic.png\" opacity=\"0.003\"", "", true},
        {"", "<image_data>QUJD</image_data>", true},
        {" opacity=\"0\"", "<image_data>QUJD</image_data>", false},
        {" opacity=\"0.5\"", "<image_mapping/>", false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + c.children);
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = texture(c.attributes, c.children);
        EXPECT_EQ(zkTextureImage(settings, counter, elementFrom(tree, kPath)).hasImage(),
                  c.hasImage);
    }
}

// The source is kept as written: only opening it resolves it.
TEST(zkTextureImage, KeepsTheSourceAndItsParts)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree =
        texture(" source=\"file:///pics/my%20pic.png\" opacity=\"40%\"",
                "<image_data>QUJD</image_data><image_mapping adjust=\"tile\"/>");
    zkTextureImage const paint(settings, counter, elementFrom(tree, kPath));
    // The scheme and the %20 survive unchanged, so callers must not take the result for a plain
    // file path.
    EXPECT_EQ(paint.getSource().getStringSTL(), "file:///pics/my%20pic.png");
    EXPECT_NEAR(paint.getOpacity(), 0.4, 1e-9);
    ASSERT_TRUE(paint.hasData());
    // Four is the length of the text in the element, so the data is held as written, not decoded.
    EXPECT_EQ(paint.getData().getData().size(), 4u);
    EXPECT_TRUE(paint.getMapping().doTile());
    // A mapping with its own element is counted under that element's name and takes no
    // texture_image number.
    EXPECT_EQ(paint.getMapping().getID().getStringSTL(), "_image_mapping-1");
}

// The default mapping is built from the paint's own element: it takes the next reference id
// and the next default id of that element kind.
TEST(zkTextureImage, TheDefaultMappingCountsAsATextureElement)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree =
        treeOf("<drawing><circle><fill><texture_image/></fill></circle>"
               "<rect><fill><texture_image id=\"t\"/></fill></rect>"
               "<ellipse><fill><texture_image/></fill></ellipse></drawing>");
    // All three paints share one counter, and each uses two numbers, one for itself and one for
    // its default mapping: 1 and 2, then 3 and 4, so the third starts at 5. Building them in
    // another order would change the expected IDs.
    zkTextureImage const first(settings, counter, elementFrom(tree, kPath));
    zkTextureImage const named(settings, counter,
                               elementFrom(tree, "drawing/rect/fill/texture_image"));
    zkTextureImage const third(settings, counter,
                               elementFrom(tree, "drawing/ellipse/fill/texture_image"));
    EXPECT_EQ(first.getID().getStringSTL(), "_texture_image-1");
    EXPECT_EQ(first.getMapping().getID().getStringSTL(), "_texture_image-2");
    EXPECT_EQ(first.getMapping().getRefID(), 2);
    EXPECT_EQ(named.getID().getStringSTL(), "t");
    // The mapping reads the id attribute of the paint's element as well, so the two objects share
    // the ID t. Numbers advance for named elements too.
    EXPECT_EQ(named.getMapping().getID().getStringSTL(), "t");
    EXPECT_EQ(third.getID().getStringSTL(), "_texture_image-5");
    EXPECT_EQ(third.getRefID(), 5);
}

TEST(zkTextureImage, CopiesOwnTheirDataAndMapping)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = texture(" source=\"a.png\"",
                                   "<image_data>QUJD</image_data><image_mapping adjust=\"none\"/>");
    zkXMLTree const empty = texture("");
    auto source = std::make_unique<zkTextureImage>(settings, counter, elementFrom(tree, kPath));
    std::unique_ptr<zkPaint_ABC> const cloned(source->clone());
    // The target starts with a default mapping and no data, so the assignment has to replace the
    // one and create the other.
    zkTextureImage assigned(settings, otherCounter, elementFrom(empty, kPath));
    assigned = *source;
    zkImageMapping const* sourceMapping = &source->getMapping();
    // Compared while the source still exists, since afterwards its mapping is gone and the address
    // means nothing.
    EXPECT_NE(&assigned.getMapping(), sourceMapping);
    source.reset();
    auto const* copy = dynamic_cast<zkTextureImage const*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    for (zkTextureImage const* paint : {copy, static_cast<zkTextureImage const*>(&assigned)}) {
        EXPECT_EQ(paint->getSource().getStringSTL(), "a.png");
        ASSERT_TRUE(paint->hasData());
        EXPECT_EQ(paint->getData().getData().size(), 4u);
        EXPECT_EQ(paint->getMapping().getAdjust(), zkImageMapping::kAdjustNone);
        // Copies keep the reference ID of their source, although the target of the assignment
        // stays with its own counter.
        EXPECT_EQ(paint->getRefID(), 1);
    }
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                           zkSerialize::kAddAllSubLevels, 0, "").getStringSTL();
    // The names are looked up one by one, so the test does not depend on the layout of the dump.
    for (char const* name : {"mSource", "kAdjustNames", "kEncodingDefault", "kTextureImage"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
    // Assigning a paint without data leaves none.
    zkTextureImage const bare(settings, counter, elementFrom(empty, kPath));
    assigned = bare;
    EXPECT_FALSE(assigned.hasData());
}
