/*
 * Follows a stroke from its markup to its effect on a path: the defaults, the choice between solid
 * colour and paint, percentages that wait for a reference size, the shift of an outline to suit
 * the alignment, and copies that outlive their source. Every test builds a RectStroke, which
 * parses a stroke element inside a rect and hands it to the zkStroke constructor with settings and
 * a counter of its own. Lengths given in percent mean something after setRefSize() and are 0
 * before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "../../zkMarkupTestSupport.h"
#include "zkDashStyle.h"
#include "zkErrorConstants.h"
#include "zkGradientLinear.h"
#include "zkLineCap.h"
#include "zkObjectCounter.h"
#include "zkPatternHatching.h"
#include "zkPenBasic.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkStroke.h"
#include "zkTextureImage.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

// Members are initialised in declaration order, not in the order of the initialiser list, so
// settings, counter and tree exist before value is built from them. They also outlive it, since
// destruction runs the other way. Moving value up would hand its constructor objects that are not
// yet built.
struct RectStroke {
    // The attributes are pasted straight after the tag name, so a string that holds any has to
    // begin with a space, or the first name would merge with the word stroke.
    RectStroke(std::string const& attributes, std::string const& children = "")
        : tree(treeOf("<drawing><rect><stroke" + attributes + ">" + children +
                      "</stroke></rect></drawing>")),
          value(settings, counter, elementFrom(tree, "drawing/rect/stroke"))
    {
    }
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkStroke value;
};

// The fourth side is left to close(), so the outline is a closed figure and not four loose lines.
zkPath2D rectangle(double left, double top, double right, double bottom)
{
    zkPath2D path;
    path.moveTo(zkPoint2D(left, top));
    path.lineTo(zkPoint2D(right, top));
    path.lineTo(zkPoint2D(right, bottom));
    path.lineTo(zkPoint2D(left, bottom));
    path.close();
    return path;
}

} // namespace

TEST(zkStroke, AnEmptyElement)
{
    RectStroke const s("");
    EXPECT_EQ(s.value.getThickness(), 1.0);
    EXPECT_EQ(s.value.getAlign(), zkStroke::kAlignAutomatic);
    EXPECT_FALSE(s.value.hasPaint());
    EXPECT_FALSE(s.value.hasPen());
    EXPECT_FALSE(s.value.hasDashing());
    EXPECT_FALSE(s.value.isDashed());
    EXPECT_TRUE(s.value.useSolidColor());
    EXPECT_EQ(s.value.getSolidColor(), zkColor(zkColor::kBlack, 1.0));
    // The counter is new with this RectStroke, so the first stroke it numbers gets 1 and the
    // generated ID is predictable.
    EXPECT_EQ(s.value.getID().getStringSTL(), "_stroke-1");
    EXPECT_EQ(s.value.getRefLength(), 0.0);
    // A getter for an absent part fails instead of returning a reference to nothing, and the
    // failure has to carry the name of the getter that was called.
    for (char const* getter : {"getPaint", "getPen", "getDashing"}) {
        auto const failure = failureOf([&] {
            // Made a std::string because == on two char pointers would compare addresses, not
            // text.
            std::string const name = getter;
            if (name == "getPaint")
                s.value.getPaint();
            else if (name == "getPen")
                s.value.getPen();
            else
                s.value.getDashing();
        });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer) << getter;
        EXPECT_EQ(failure.function, getter);
        EXPECT_EQ(failure.info, "");
    }
}

TEST(zkStroke, ColourOpacityAndPaint)
{
    struct Case {
        char const* attributes;
        char const* children;
        bool useSolidColor, hasPaint;
        double red, alpha;
    };
    // Opacity replaces the alpha of the colour and does not multiply it: hex 80 is 128, so the
    // colour alone gives 128 / 255, about 0.502, and with opacity 0.25 the result is 0.25, not
    // about 0.125. A paint child switches the solid colour off unless a colour attribute is given
    // too; then both answers are true.
    Case const cases[] = {
        {" opacity=\"0.5\"", "", true, false, 0, 0.5},
        {" color=\"#FF000080\"", "", true, false, 1, 128 / 255.0},
        {" color=\"#FF000080\" opacity=\"0.25\"", "", true, false, 1, 0.25},
        {"", "<gradient_linear/>", false, true, 0, 1},
        {" color=\"#FF0000\"", "<pattern_hatching/>", true, true, 1, 1},
        {"", "<pattern_symbol/>", false, true, 0, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + c.children);
        RectStroke const s(c.attributes, c.children);
        EXPECT_EQ(s.value.useSolidColor(), c.useSolidColor);
        EXPECT_EQ(s.value.hasPaint(), c.hasPaint);
        EXPECT_NEAR(s.value.getSolidColor().getRGBRed(), c.red, 1e-9);
        EXPECT_NEAR(s.value.getSolidColor().getAlpha(), c.alpha, 1e-9);
    }
}

TEST(zkStroke, PartsOfEveryKind)
{
    RectStroke const s(" thickness=\"3\" align=\"out\"",
                   "<pen_wave/><dash_style pattern=\"dot\"/><texture_image/>");
    EXPECT_EQ(s.value.getThickness(), 3.0);
    EXPECT_EQ(s.value.getAlign(), zkStroke::kAlignOut);
    EXPECT_EQ(s.value.getPen().getClassID(), zkPen_ABC::kWave);
    EXPECT_TRUE(s.value.isDashed());
    EXPECT_EQ(s.value.getPaint().getClassID(), zkPaint_ABC::kTextureImage);
    // Holding a dash style and being dashed are separate answers, and here they differ.
    RectStroke const plain("", "<dash_style pattern=\"\"/>");
    EXPECT_TRUE(plain.value.hasDashing());
    EXPECT_FALSE(plain.value.isDashed());
}

// The size given to a stroke reaches its thickness, its paint, its pen and its dash style.
TEST(zkStroke, TheReferenceSizeReachesEveryPart)
{
    RectStroke s(" thickness=\"10%\"",
             "<pen_basic><line_cap_end ref_x=\"50%\"/></pen_basic>"
             "<dash_style pattern=\"dash\" units=\"userspace\"/>"
             "<pattern_hatching><pattern_hatching_line gap=\"50%\"/></pattern_hatching>");
    // The reference length is still 0 here, so 10% of it is 0 as well.
    EXPECT_EQ(s.value.getThickness(), 0.0);
    s.value.setRefSize(zkSize2D(300, 400));
    // A size of 300 by 400 has the diagonal 500, which gives a reference length of about 353.55.
    // The 10% thickness is then about 35.36, and the 50% values of the line cap and the hatching
    // gap are about 176.78.
    double const length = 500 / std::sqrt(2.0);
    EXPECT_NEAR(s.value.getRefLength(), length, 1e-9);
    EXPECT_NEAR(s.value.getRefLengthX(), 300, 1e-9);
    EXPECT_NEAR(s.value.getThickness(), 0.1 * length, 1e-9);
    // The cast is unchecked and holds because the markup asks for pen_basic; another pen element
    // there needs another cast here.
    auto const& pen = static_cast<zkPenBasic const&>(s.value.getPen());
    EXPECT_NEAR(pen.getCustomCapEnd().getRefX(), 0.5 * length, 1e-9);
    auto const& hatching = static_cast<zkPatternHatching const&>(s.value.getPaint());
    EXPECT_NEAR(hatching.getHatchings()[0].getGap(), 0.5 * length, 1e-9);
    EXPECT_NEAR(s.value.getDashing().getPatternSegment(0), 5 * length, 1e-6);
}

TEST(zkStroke, AlignPath)
{
    struct Case {
        char const* attributes;
        double left, top, right, bottom;
    };
    // Edges move by half the thickness: at 10, "in" pushes them out by 5 to -5 and 105, and "out"
    // pulls them in to 5 and 95. The very thin stroke would move an edge by 0.000005, far above
    // the tolerance of 1e-9, so its row shows that the path is not moved at all. Width and height
    // are judged separately: at 60 the width of 100 shrinks to 30..70 while the height of 50
    // stays.
    Case const cases[] = {
        {" thickness=\"10\" align=\"in\"", -5, -5, 105, 55},
        {" thickness=\"10\" align=\"out\"", 5, 5, 95, 45},
        {" thickness=\"10\" align=\"mid\"", 0, 0, 100, 50},
        {" thickness=\"10\"", 0, 0, 100, 50},
        {" thickness=\"0.00001\" align=\"out\"", 0, 0, 100, 50},
        // A dimension no wider than the thickness keeps its place.
        {" thickness=\"60\" align=\"out\"", 30, 0, 70, 50},
        {" thickness=\"100\" align=\"in\"", 0, 0, 100, 50},
    };
    zkPath2D const path = rectangle(0, 0, 100, 50);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        RectStroke const s(c.attributes);
        zkPath2D const aligned = s.value.alignPath(path);
        // Alignment moves points but must leave the sequence of verbs alone.
        EXPECT_EQ(aligned.getVerbs(), path.getVerbs());
        zkRect2D const& bounds = aligned.getBounds();
        EXPECT_NEAR(bounds.getLeft(), c.left, 1e-9);
        EXPECT_NEAR(bounds.getTop(), c.top, 1e-9);
        EXPECT_NEAR(bounds.getRight(), c.right, 1e-9);
        EXPECT_NEAR(bounds.getBottom(), c.bottom, 1e-9);
    }
    // A path of no extent at all stays where it is, with no division by its size.
    zkPath2D point;
    point.moveTo(zkPoint2D(7, 8));
    point.lineTo(zkPoint2D(7, 8));
    // The temporary stroke is destroyed at the end of this statement; aligned is an object of its
    // own and stays valid.
    zkPath2D const aligned = RectStroke(" thickness=\"2\" align=\"out\"").value.alignPath(point);
    EXPECT_EQ(aligned.getPoint(0), zkPoint2D(7, 8));
    EXPECT_EQ(aligned.getPoint(1), zkPoint2D(7, 8));
}

TEST(zkStroke, ValuesAndCopies)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkStroke const fromValues(settings, counter, zkLength(2.0, zkLength::kUnitNumber),
                              zkStroke::kAlignIn, zkColor(zkColor::kBlack, 1.0), 0.5);
    EXPECT_EQ(fromValues.getRefID(), 1);
    EXPECT_EQ(fromValues.getID().getStringSTL(), "_stroke-1");
    EXPECT_EQ(fromValues.getThickness(), 2.0);
    EXPECT_NEAR(fromValues.getSolidColor().getAlpha(), 0.5, 1e-9);

    // Kept on the heap so that reset() can destroy the source, with its settings, counter and
    // tree, before the copies are read.
    auto source = std::make_unique<RectStroke>(" id=\"s\" color=\"red\"",
                                           "<pen_basic line_caps=\"round\"/><gradient_radial/>"
                                           "<dash_style/>");
    std::unique_ptr<zkStroke> const cloned(source->value.clone());
    // The target starts with a generated ID and no parts, so the ID, pen, paint and dash style
    // checked below have to come from the assignment.
    RectStroke target("");
    target.value = *cloned;
    source.reset();
    zkStroke const* const copies[] = {cloned.get(), &std::as_const(target.value)};
    for (zkStroke const* copy : copies) {
        EXPECT_EQ(copy->getID().getStringSTL(), "s");
        EXPECT_EQ(copy->getRefID(), 1);
        EXPECT_EQ(static_cast<zkPenBasic const&>(copy->getPen()).getLineCaps(),
                  zkStroke::kLineCapRound);
        EXPECT_EQ(copy->getPaint().getClassID(), zkPaint_ABC::kGradientRadial);
        EXPECT_TRUE(copy->isDashed());
    }
    // Assignment takes over the values but not the counter: the target still refers to the one it
    // was built with.
    EXPECT_EQ(&target.value.getCounter(), &target.counter);
    std::string const dump =
        cloned->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                          zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    // The first names belong to the stroke itself. The file names come from its paint, pen and
    // dash style, so they show that the dump goes down into the parts.
    for (char const* name : {"kLineCapNames", "kAlignNames", "mThickness", "mOpacity",
                             "zkGradientRadial.cpp", "zkPenBasic.cpp", "zkDashStyle.cpp"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
