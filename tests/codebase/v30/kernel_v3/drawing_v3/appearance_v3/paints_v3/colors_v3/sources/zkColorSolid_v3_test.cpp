/*
 * Checks when a solid colour counts as visible paint, how it is copied and named, and how it is
 * built from markup or from an index. Directly built colours come from one helper with an empty
 * background fill and empty metadata. The markup test runs a table of nodes through the node
 * constructor and compares paint, red and alpha, so both the colour and the opacity attribute are
 * covered along with their interplay.
 */
#include <gtest/gtest.h>

#include <memory>

#include "zkColorSolid_v3.h"
#include "zkDictionary_v3.h"
#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkPaintConstants_v3.h"

#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;

namespace {

zkColorSolid_v3 solid(zkColor const& color)
{
    return zkColorSolid_v3(color, zkFill_v3(), zkMetadata_v3());
}

} // namespace

TEST(zkColorSolid_v3, HasPaintFromAlphaThreshold)
{
    // The limit lies between alpha 0.002 and 0.003, so a nearly transparent colour is treated as
    // no paint. The default colour has none either, because it lacks a colour definition, whatever
    // its alpha.
    struct Case {
        zkColor color;
        bool hasPaint;
    } const cases[] = {
        {zkColor(1ul, 2ul, 3ul, 0.002), false},
        {zkColor(1ul, 2ul, 3ul, 0.003), true},
        {zkColor(1ul, 2ul, 3ul, 1.0), true},
        {zkColor(), false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(solid(c.color).hasPaint(), c.hasPaint) << c.color.getAlpha();
}

TEST(zkColorSolid_v3, CopiesNeverCompareEqualAndCloneKeepsTheColour)
{
    zkColorSolid_v3 const red = solid(zkColor(255ul, 0ul, 0ul, 1.0));
    zkColorSolid_v3 const copy(red);
    // Equality is false even for a fresh copy, so code must not use it to detect an unchanged
    // colour. To compare content, compare the values of getColor, as is done for the clone below.
    EXPECT_FALSE(red == copy);
    EXPECT_TRUE(red != copy);
    EXPECT_EQ(red.getClassID(), zkPaintConstants_v3::kColorSolid);
    // The clone is handed out as a base class pointer that the caller owns, hence the unique_ptr.
    // The static_cast below relies on the clone having the same concrete type as its source.
    std::unique_ptr<zkColorABC_v3> const clone(red.clone());
    EXPECT_TRUE(static_cast<zkColorSolid_v3 const&>(*clone).getColor() == red.getColor());
}

TEST(zkColorABC_v3, SetIDRecordsTheObjectName)
{
    // A solid colour stands in as the concrete class for behaviour of the base class. The name is
    // not kept in a field of its own to read back here: it is looked up in the metadata, under the
    // object dictionary.
    zkColorSolid_v3 color = solid(zkColor(255ul, 0ul, 0ul, 1.0));
    color.setID("stroke-red");
    EXPECT_EQ(color.getMetadata()
                  .getAsString(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName)
                  .getStringSTL(),
              "stroke-red");
}

TEST(zkColorSolid_v3, FromMarkup)
{
    using namespace zkMarkupTest;
    zkXMLNodeCounter n;
    // The nodes are built once with the table and stored by value. The expected alpha is the
    // product of the colour's own alpha and the opacity: cc is 204 / 255 = 0.8, and 0.8 * 0.5
    // gives 0.4. In that row the opacity precedes the colour, so the result must not depend on
    // attribute order.
    struct Case {
        char const* label;
        zkXMLNode node;
        bool hasPaint;
        double red, alpha;
    } const cases[] = {
        {"no attributes: no colour", element(n, 127, {}), false, 0.0, 1.0},
        {"colour", element(n, 127, {colorAttribute(2001, "#ff0000")}), true, 1.0, 1.0},
        {"opacity scales the colour's alpha",
         element(n, 127, {{2002, "0.5", true}, colorAttribute(2001, "#ff0000cc")}), true, 1.0,
         0.4},
        {"last of each wins",
         element(n, 127, {colorAttribute(2001, "#00f"), {2002, "0.1", true},
                          colorAttribute(2001, "#f00"), {2002, "0.25", true}, {1, "x"}}),
         true, 1.0, 0.25},
        {"opacity above 1 is clamped", element(n, 127, {colorAttribute(2001, "#f00"),
                                                        {2002, "3", true}}),
         true, 1.0, 1.0},
        {"opacity 0 leaves no paint", element(n, 127, {colorAttribute(2001, "#f00"),
                                                       {2002, "0", true}}),
         false, 1.0, 0.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        zkColorSolid_v3 const color(c.node);
        EXPECT_EQ(color.hasPaint(), c.hasPaint);
        // Red tells the rows apart where a colour is given twice: had the first value, blue,
        // survived, this would be 0 instead of 1.
        EXPECT_DOUBLE_EQ(color.getColor().getRGBRed(), c.red);
        EXPECT_NEAR(color.getColor().getAlpha(), c.alpha, 1e-9);
        EXPECT_FALSE(color.getBackgroundFill().hasFill());
    }
}

TEST(zkColorSolid_v3, FromAnIndexIsTheOpaqueNamedColour)
{
    // This variable hides the helper function of the same name within the test. Index 143 is the
    // last valid one, since 144 is refused below.
    zkColorSolid_v3 const solid(143ul, zkFill_v3(), zkMetadata_v3());
    EXPECT_EQ(solid.getColor().getAsRGBAHexCode(), "#ffff00ff");
    EXPECT_TRUE(solid.hasPaint());
    // The second value would turn into -1 if it were narrowed to a signed 32-bit number, and so
    // could slip past a check for the upper limit alone.
    for (unsigned long index : {144ul, 0xFFFFFFFFul}) {
        // The exception is caught by hand because the reported function name is checked too.
        // ADD_FAILURE is reached only when the constructor returns without throwing.
        try {
            zkColorSolid_v3 const refused(index, zkFill_v3(), zkMetadata_v3());
            ADD_FAILURE() << index;
        } catch (zkExceptionRuntime_v3 const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
            EXPECT_STREQ(e.getFunctionName(), "zkColorSolid_v3");
        }
    }
}
