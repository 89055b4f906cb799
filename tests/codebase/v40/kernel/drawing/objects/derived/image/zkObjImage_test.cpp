/*
 * Checks an image object built from markup: its defaults, relative lengths, copying, output,
 * search and debug dump. Each test gives a Drawing some markup and builds the image by its index
 * among the elements, so the order in the string decides which element an index means. Building
 * the same index twice gives two separate objects, which the copy test relies on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "zkErrorConstants.h"
#include "zkImageData.h"
#include "zkImageMapping.h"
#include "zkObjImage.h"
#include "zkSerialize.h"
#include "zkTaskObjOutput.h"
#include "zkTaskObjSearch.h"

#include "../../zkRecordingDeviceSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Drawing;

TEST(zkObjImage, WithoutAttributesAnEmptyRectangleAtTheOrigin)
{
    Drawing drawing("<image/>");
    auto const image = drawing.build<zkObjImage>(0);
    EXPECT_EQ(image->getClassID(), 1012);
    EXPECT_EQ(image->getX(), 0.0);
    EXPECT_EQ(image->getY(), 0.0);
    EXPECT_EQ(image->getWidth(), 0.0);
    EXPECT_EQ(image->getHeight(), 0.0);
    EXPECT_TRUE(image->getSource().isEmpty());
    EXPECT_EQ(image->getOpacity(), 1.0);
    EXPECT_FALSE(image->hasData());
    EXPECT_FALSE(image->hasMapping());
    EXPECT_EQ(image->getBounds(), zkRect2D(0, 0, 0, 0));

    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // have different types and the braced list has no common element type.
    for (auto const& getter : {+[](zkObjImage const& i) { i.getData(); },
                               +[](zkObjImage const& i) { i.getMapping(); }}) {
        auto const thrown = zkMarkupValueTest::failureOf([&] { getter(*image); });
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    }
    // The error must also name the getter that raised it.
    EXPECT_EQ(zkMarkupValueTest::failureOf([&] { image->getMapping(); }).function, "getMapping");
}

// Horizontal lengths resolve against the reference width, vertical ones against the height;
// the object's own transform leaves the bounds alone.
TEST(zkObjImage, LengthsResolveAgainstTheReferenceSize)
{
    Drawing drawing("<image x='10%' y='10%' width='50%' height='25%' source='/tmp/a.png' "
                    "opacity='0.4' transform='translate(500 500)'/>");
    auto const image = drawing.build<zkObjImage>(0);
    // The reference size must be set before the getters are read: 10% is 20 of the width 200 but
    // 10 of the height 100, and 50% by 25% gives 100 by 25.
    image->setRefSize(zkSize2D(200, 100));
    EXPECT_EQ(image->getX(), 20.0);
    EXPECT_EQ(image->getY(), 10.0);
    EXPECT_EQ(image->getWidth(), 100.0);
    EXPECT_EQ(image->getHeight(), 25.0);
    EXPECT_EQ(image->getSource().getStringSTL(), "/tmp/a.png");
    EXPECT_DOUBLE_EQ(image->getOpacity(), 0.4);
    EXPECT_EQ(image->getBounds(), zkRect2D(20, 10, 100, 25));
}

TEST(zkObjImage, CopiesOwnTheirDataAndMapping)
{
    Drawing drawing("<image width='8'><image_data>AAAA</image_data>"
                    "<image_mapping adjust='tile'/></image>");
    auto source = drawing.build<zkObjImage>(0);
    ASSERT_TRUE(source->hasData());
    ASSERT_TRUE(source->hasMapping());
    std::unique_ptr<zkObjImage> const copy(source->clone());
    // The target already holds data and a mapping of its own, so the assignment below has to
    // replace parts, not just fill empty ones.
    zkObjImage assigned = *drawing.build<zkObjImage>(0);
    assigned = *source;
    // With the source destroyed, the reads below succeed only if both copies hold their own parts.
    source.reset();
    for (zkObjImage const* image : {copy.get(), &assigned}) {
        EXPECT_EQ(image->getWidth(), 8.0);
        EXPECT_EQ(image->getData().getData().size(), 4u);
        EXPECT_TRUE(image->getMapping().doTile());
    }
    EXPECT_NE(&copy->getData(), &assigned.getData());
}

TEST(zkObjImage, OutputsAndFindsNothing)
{
    Drawing drawing("<image width='10' height='10'/><image width='10' height='10' status='hidden'/>");
    zkObjectTest::RecordingDevice device;
    zkTaskObjOutput output(device, zkDictionary());
    // Both images span 10 by 10 at the origin, well within this rectangle, so an empty result does
    // not come from a missed position.
    zkTaskObjSearch search(0, zkRect2D(0, 0, 100, 100), true, false);
    for (unsigned long i = 0; i < 2; ++i) {
        auto const image = drawing.build<zkObjImage>(i);
        image->output(output);
        image->search(search);
    }
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(search.getRefIDs().empty());
}

TEST(zkObjImage, TheDumpNamesItsPartsOrTheirAbsence)
{
    // A mapping but no image data: the dump must show the mapping's file name and a null entry as
    // well.
    Drawing drawing("<image source='a.png'><image_mapping/></image>");
    std::string const dump = drawing.build<zkObjImage>(0)
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* part : {"kOpacityDefault", "mSource", "a.png", "zkImageMapping.cpp",
                             "ZK_NULL_PTR", "zkObjGeo_ABC.cpp"})
        EXPECT_NE(dump.find(part), std::string::npos) << part;
}
