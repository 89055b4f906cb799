/*
 * Checks the tooltip anchor: its position, the alignment and gap of the label, and its optional
 * marker. The Anchor helper parses a document when constructed and builds the anchor only on
 * request, which separates errors of the reader from those of the built object. Gaps and marker
 * sizes may be percentages, so several tests read them before and after setRefSize.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkErrorConstants.h"
#include "zkFill.h"
#include "zkMarkerCircle.h"
#include "zkObjTooltipMarker.h"
#include "zkSerialize.h"
#include "zkTooltipAnchor.h"

#include "../objects/zkObjectTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;

namespace {

// The anchor of a rectangle's tooltips, read as the reader reads it.
struct Anchor {
    // The parse happens in this constructor, so refused markup throws from here and build() is
    // never reached. With silent set, the reader falls back to a default instead.
    explicit Anchor(std::string const& anchor, bool silent = false)
        : tree(zkMarkupTest::treeOf("<drawing><rect><tooltips>" + anchor +
                                        "</tooltips></rect></drawing>",
                                    silent))
    {
    }

    // The reference points into tree, so the helper must outlive its use.
    zkXMLNode const& node() const
    {
        return zkMarkupTest::elementFrom(tree, "drawing/rect/tooltips/tooltip_anchor");
    }

    std::unique_ptr<zkTooltipAnchor> build()
    {
        return std::make_unique<zkTooltipAnchor>(zkObjectTest::settings(), counter, node());
    }

    zkXMLTree tree;
    zkObjectCounter counter;
};

} // namespace

TEST(zkTooltipAnchor, DefaultsWithoutAttributes)
{
    Anchor document("<tooltip_anchor/>");
    auto const anchor = document.build();
    EXPECT_TRUE(anchor->getPosition().useConstant());
    EXPECT_EQ(anchor->getPosition().getConstant(), zkTooltipAnchor::kPositionAutomatic);
    // The horizontal default 0 differs from both 'left', which reads as 1, and 'right', which
    // reads as 2.
    EXPECT_EQ(anchor->getLabelAlignX(), 0);
    EXPECT_EQ(anchor->getLabelAlignY(), 1);
    EXPECT_EQ(anchor->getLabelGapX(), 0.0);
    EXPECT_EQ(anchor->getLabelGapY(), 0.0);
    EXPECT_FALSE(anchor->hasMarker());
    EXPECT_EQ(anchor->getAnchorType(), 0);
    EXPECT_EQ(anchor->getAnchorCoords(), zkPoint2D(0, 0));
    auto const thrown = failureOf([&] { anchor->getMarker(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getMarker");
}

TEST(zkTooltipAnchor, AlignmentsAndGapsUnderTheirAttributes)
{
    Anchor document("<tooltip_anchor label_align_x='right' label_align_y='bottom' "
                    "label_gap_x='10' label_gap_y='50%' id='a'/>");
    auto const anchor = document.build();
    EXPECT_EQ(anchor->getLabelAlignX(), 2);
    EXPECT_EQ(anchor->getLabelAlignY(), 2);
    EXPECT_EQ(anchor->getID().getStringSTL(), "a");
    EXPECT_EQ(anchor->getLabelGapX(), 10.0);
    // Until a reference size is set it is 1 by 1, so 50% reads as 0.5. With a height of 200 it
    // becomes 100, while the absolute gap of 10 is unchanged.
    EXPECT_EQ(anchor->getLabelGapY(), 0.5);
    anchor->setRefSize(zkSize2D(300, 200));
    EXPECT_EQ(anchor->getLabelGapX(), 10.0);
    EXPECT_EQ(anchor->getLabelGapY(), 100.0);
}

// A position is a name or two lengths; anything else is refused while the document is read.
TEST(zkTooltipAnchor, PositionByNameOrCoordinates)
{
    struct Case {
        char const* text;
        bool constant;
        long value;
        // Surrounding and repeated blanks are accepted, and so is a capital in a name. The 50%
        // again resolves against a length of 1.
        double x, y;
    } const cases[] = {
        {"mouse", true, zkTooltipAnchor::kPositionMouse, 0, 0},
        {" Border", true, zkTooltipAnchor::kPositionBorder, 0, 0},
        {"10 20", false, 0, 10, 20},
        {" 5  50% ", false, 0, 5, 0.5},
    };
    for (Case const& c : cases) {
        Anchor document(std::string("<tooltip_anchor position='") + c.text + "'/>");
        auto const anchor = document.build();
        zkLocation2D const& position = anchor->getPosition();
        EXPECT_EQ(position.useConstant(), c.constant) << c.text;
        if (c.constant) {
            EXPECT_EQ(position.getConstant(), c.value) << c.text;
        } else {
            EXPECT_EQ(position.getX(), c.x) << c.text;
            EXPECT_EQ(position.getY(), c.y) << c.text;
        }
    }
    // One length, three lengths, an unknown name and a second item that is no length: constructing
    // the helper is enough to make each of them fail.
    for (char const* text : {"10", "10 20 30", "up", "10 x"}) {
        auto const thrown = failureOf(
            [&] { Anchor(std::string("<tooltip_anchor position='") + text + "'/>"); });
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kXMLAttributeValueInvalid) << text;
    }
    // Read silently, the same unknown name yields the automatic position.
    Anchor fallback("<tooltip_anchor position='up'/>", true);
    EXPECT_EQ(fallback.build()->getPosition().getConstant(), zkTooltipAnchor::kPositionAutomatic);
}

TEST(zkTooltipAnchor, TheMarkerItsShapeSizeAndColours)
{
    // Of two markers the last one counts: the anchor must show the size of 10% and the circle, not
    // the size of 3.
    Anchor document("<tooltip_anchor><tooltip_marker size='3'/>"
                    "<tooltip_marker size='10%'><marker_circle/><fill/></tooltip_marker>"
                    "</tooltip_anchor>");
    auto const anchor = document.build();
    ASSERT_TRUE(anchor->hasMarker());
    zkObjTooltipMarker const& marker = anchor->getMarker();
    EXPECT_EQ(marker.getClassID(), 1902);
    EXPECT_FALSE(marker.hasParent());
    ASSERT_TRUE(marker.hasMarker());
    EXPECT_NE(dynamic_cast<zkMarkerCircle const*>(&marker.getMarker()), nullptr);
    EXPECT_TRUE(marker.hasFill());
    EXPECT_DOUBLE_EQ(marker.getSize(), 0.1);

    // getMarker returns a const reference, so the reference size is set on a clone.
    std::unique_ptr<zkObjTooltipMarker> const sized(marker.clone());
    sized->setRefSize(zkSize2D(300, 400));
    // The percentage is taken of the diagonal measure sqrt((300² + 400²) / 2), about 353.55, and
    // 10% of that is 35.355. For the 1 by 1 reference above the measure is 1, hence 0.1.
    EXPECT_NEAR(sized->getSize(), 35.35533905932737, 1e-12);

    Anchor plain("<tooltip_anchor><tooltip_marker size='8'/></tooltip_anchor>");
    auto const shapeless = plain.build();
    EXPECT_EQ(shapeless->getMarker().getSize(), 8.0);
    // The first getMarker succeeds, as the line before shows; it is the second, asking the tooltip
    // marker for its shape, that fails.
    EXPECT_EQ(failureOf([&] { shapeless->getMarker().getMarker(); }).errorID,
              zkErrorConstants::kNullPointer);
}

TEST(zkTooltipAnchor, CopiesHoldTheirOwnMarker)
{
    Anchor document("<tooltip_anchor label_align_x='left'><tooltip_marker size='4'>"
                    "<marker_circle/></tooltip_marker></tooltip_anchor>");
    Anchor other("<tooltip_anchor/>");
    auto source = document.build();
    std::unique_ptr<zkTooltipAnchor> const copy(source->clone());
    // This anchor starts without a marker, so the assignment has to create one.
    auto const assigned = other.build();
    *assigned = *source;
    // Kept for comparison only and not dereferenced once the source is gone. Both copies were made
    // earlier, while the original existed, so equal addresses could only mean a shared marker.
    zkObjTooltipMarker const* original = &source->getMarker();
    source.reset();
    for (zkTooltipAnchor const* anchor : {copy.get(), assigned.get()}) {
        ASSERT_TRUE(anchor->hasMarker());
        EXPECT_NE(&anchor->getMarker(), original);
        EXPECT_EQ(anchor->getMarker().getSize(), 4.0);
        EXPECT_TRUE(anchor->getMarker().hasMarker());
        EXPECT_EQ(anchor->getLabelAlignX(), 1);
    }
    // Dumping after the source is destroyed also makes the copy walk its own marker, whose file
    // name must appear.
    std::string const dump = copy->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kLabelGapYTypeDefault", "mLabelAlignX", "zkLocation2D",
                             "zkObjTooltipMarker.cpp", "mRefLengthY", "kSizeTypeDefault"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
