/*
 * Checks which paint a fill takes when it is read from a markup element. Each test builds a small
 * node tree, a helper turns it into a fill, and the paint class and the fill flag are compared, or
 * an exception is expected.
 */
#include <gtest/gtest.h>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFill_v3.h"
#include "zkObjectCounter.h"
#include "zkPaintConstants_v3.h"
#include "zkXMLElement.h"

#include "../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkMarkupTest::colorAttribute;
using zkMarkupTest::element;
using zkMarkupTest::settings;
using zkMarkupTest::text;

namespace {

// Each call uses a new object counter, so one case cannot influence the next. Errors raised while
// reading leave through this function.
zkFill_v3 fillOf(zkXMLNode const& node)
{
    zkObjectCounter counter;
    return zkFill_v3(settings(), counter, node);
}

} // namespace

TEST(zkFill_v3, MarkupTakesTheLastPaintChild)
{
    zkXMLNodeCounter n;
    long const fill = 103;
    struct Case {
        char const* name;
        zkXMLNode node;
        long classID;
        bool hasFill;  // a gradient element without stops paints nothing
    };
    // The last paint child wins, and text or dash children beside it are skipped. An element with
    // no children differs from one holding only text: the first keeps a solid colour that paints
    // nothing, the second has an undefined paint class.
    Case const cases[] = {
        {"no children: a colour that paints nothing", element(n, fill, {{1, "f"}}),
         zkPaintConstants_v3::kColorSolid, false},
        {"a solid colour", element(n, fill, {}, {element(n, zkXMLElement::kSolidColor,
                                                         {colorAttribute(2001, "#00ff00")})}),
         zkPaintConstants_v3::kColorSolid, true},
        {"a colour, then a linear gradient",
         element(n, fill, {},
                 {element(n, zkXMLElement::kSolidColor, {colorAttribute(2001, "#00ff00")}),
                  element(n, zkXMLElement::kGradientLinear, {})}),
         zkPaintConstants_v3::kColorGradientLinear, false},
        {"a radial gradient among other children",
         element(n, fill, {},
                 {text(n, "x"), element(n, zkXMLElement::kGradientRadial, {}),
                  element(n, zkXMLElement::kDashStyle, {})}),
         zkPaintConstants_v3::kColorGradientRadial, false},
        {"only a text node: no paint", element(n, fill, {}, {text(n, "only text")}),
         zkPaintConstants_v3::kUndefined, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        zkFill_v3 const read = fillOf(c.node);
        EXPECT_EQ(read.getPaint().getClassID(), c.classID);
        EXPECT_EQ(read.hasFill(), c.hasFill);
    }
}

TEST(zkFill_v3, PaintErrorsPassThroughTheFill)
{
    zkXMLNodeCounter n;
    // A colour attribute the reader did not evaluate as a colour.
    zkXMLNode const bad = element(n, 103, {}, {element(n, zkXMLElement::kSolidColor,
                                                       {{2001, "#ff0000"}})});
    // The exception comes from reading the paint child, and the fill must let it through instead
    // of falling back to an empty paint.
    EXPECT_THROW(fillOf(bad), zkException);
}
