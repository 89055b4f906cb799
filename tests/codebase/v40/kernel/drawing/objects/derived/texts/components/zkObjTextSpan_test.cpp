/*
 * Checks what a text span reads as its text, where it finds its fonts and how it measures itself.
 * A span looks at its own font parts first, then climbs to the block given as parent, and the
 * settings come last. The first request for a measure looks up the fonts, stores the results and
 * clears a flag; later requests reuse them, and copies carry them along. Tests compare against
 * font metrics built separately and read the flag from a dump.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkErrorConstants.h"
#include "zkObjGroup.h"
#include "zkObjTextBlock.h"
#include "zkObjTextSpan.h"
#include "zkSettings.h"

#include "../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Drawing;
using zkTextTest::dumpOf;
using zkTextTest::firstFamilyOf;
using zkTextTest::metricsOf;

namespace {

// The child-th child of the index-th element of the drawing.
zkXMLNode const& childNode(Drawing const& drawing, unsigned long index, unsigned long child)
{
    return drawing.element(index).getChildNode(child);
}

// A "text_span" read inside a "text", built as the span of a block.
zkObjTextSpan spanIn(Drawing& drawing, zkObjTextBlock const& block, unsigned long index)
{
    // The span keeps a pointer to the block as its parent, so the block must outlive the returned
    // span. The node may come from a different text element, which lets several spans share one
    // block.
    return zkObjTextSpan(&block, zkObjectTest::settings(), drawing.counter,
                         childNode(drawing, index, 0));
}

} // namespace

TEST(zkObjTextSpan, CharacterDataIsTheTextAndTheFontsComeFromTheElementThenTheSettings)
{
    Drawing drawing("<group/><text><text_block>word</text_block></text>");
    // The group is a parent that carries no fonts, so a lookup passes from span to block and then
    // ends at the settings.
    auto const group = drawing.build<zkObjGroup>(0);
    zkObjTextBlock const block(group.get(), zkObjectTest::settings(), drawing.counter,
                               childNode(drawing, 1, 0));
    ASSERT_EQ(block.getSpans().size(), 1u);
    zkObjTextSpan const& span = block.getSpans()[0];
    EXPECT_EQ(span.getClassID(), zkObj_ABC::kTextSpan);
    EXPECT_EQ(span.getText().getStringSTL(), "word");
    EXPECT_EQ(span.getParent(), &block);
    EXPECT_NE(dumpOf(span).find("mFontFamily"), std::string::npos);
    // Neither span nor block names a font: the text settings decide.
    zkSettingsText const& defaults = zkObjectTest::settings().getTextSettings();
    EXPECT_EQ(firstFamilyOf(span.getFontFamily()), defaults.getFamilies().front().getStringSTL());
    EXPECT_DOUBLE_EQ(span.getFontSize().getSize(), defaults.getSize());
    EXPECT_TRUE(span.getFontStyle().isPlain());
}

TEST(zkObjTextSpan, OwnPartsFirstThenTheBlocks)
{
    Drawing drawing("<text><text_block font='Times, Courier' size='20' style='bold'>a</text_block>"
                    "</text>"
                    "<text><text_span size='14'>Hello</text_span></text>"
                    "<text><text_span font='Courier' style='italic'>Hello</text_span></text>");
    zkObjTextBlock const block(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                               childNode(drawing, 0, 0));
    // Only the size is its own, so family and style come from the block: each font part is looked
    // up separately.
    zkObjTextSpan const sized = spanIn(drawing, block, 1);
    EXPECT_EQ(firstFamilyOf(sized.getFontFamily()), "Times");
    EXPECT_DOUBLE_EQ(sized.getFontSize().getSize(), 14.0);
    EXPECT_TRUE(sized.getFontStyle().isBold());
    zkObjTextSpan const styled = spanIn(drawing, block, 2);
    EXPECT_EQ(firstFamilyOf(styled.getFontFamily()), "Courier");
    EXPECT_DOUBLE_EQ(styled.getFontSize().getSize(), 20.0);
    EXPECT_TRUE(styled.getFontStyle().isItalic());
    // The span's italic replaces the block's bold entirely; styles are not merged.
    EXPECT_FALSE(styled.getFontStyle().isBold());

    // Measured with its own size and the block's family and style.
    zkFontMetrics const expected = metricsOf("Times", 14.0, "bold");
    EXPECT_NEAR(sized.getAscent(), expected.getAscent(), 1e-9);
    EXPECT_NEAR(sized.getStringWidth(), expected.getStringWidth(zkString_v3("Hello")), 1e-9);
    EXPECT_GT(sized.getStringWidth(), 0.0);
}

TEST(zkObjTextSpan, MeasuresComeFromTheFontMetrics)
{
    Drawing drawing("<text><text_block font='Helvetica' size='12'>Hello</text_block></text>");
    zkObjTextBlock const block(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                               childNode(drawing, 0, 0));
    zkObjTextSpan const& span = block.getSpans()[0];
    // The sans-serif family that stands in for Helvetica: ascent and descent near 0.905 and
    // 0.212 of the size; "Hello" about 2.4 sizes wide.
    EXPECT_NEAR(span.getAscent(), 0.905 * 12, 0.5);
    EXPECT_NEAR(span.getDescent(), 0.212 * 12, 0.5);
    EXPECT_NEAR(span.getStringWidth(), 28.0, 2.0);
    EXPECT_NEAR(span.getStringHeight(), span.getAscent() + span.getDescent(), 1e-9);
    // Leading counts toward the line height but not the string height, which is just ascent plus
    // descent.
    EXPECT_NEAR(span.getLineHeight(), span.getStringHeight() + span.getLeading(), 1e-9);
    zkFontMetrics const expected = metricsOf("Helvetica", 12.0, "");
    EXPECT_NEAR(span.getDescent(), expected.getDescent(), 1e-9);
    EXPECT_NEAR(span.getLeading(), expected.getLeading(), 1e-9);
}

TEST(zkObjTextSpan, MeasuresAreTakenOnceAndTravelWithCopies)
{
    Drawing drawing("<text><text_block size='10'>Hello</text_block></text>");
    zkObjTextBlock block(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                         childNode(drawing, 0, 0));
    zkObjTextSpan const& span = block.getSpans()[0];
    // This call takes the measures and clears the flag. Without it the span would first measure
    // after the font change and use size 40.
    double const width = span.getStringWidth();
    EXPECT_NE(dumpOf(span).find("mDoRecalcMetrics: false"), std::string::npos);
    // A larger font at the block no longer reaches the measured span.
    block.setFontSize(zkFontSize(zkLength(40.0, zkLength::kUnitNumber)));
    EXPECT_DOUBLE_EQ(span.getStringWidth(), width);
    // The copy still has a block of size 40 above it, yet it reports the width taken at size 10,
    // because values and flag are copied together.
    zkObjTextSpan const copy(span);
    EXPECT_NE(dumpOf(copy).find("mDoRecalcMetrics: false"), std::string::npos);
    EXPECT_DOUBLE_EQ(copy.getStringWidth(), width);
}

TEST(zkObjTextSpan, AnEmptySpanMeasuresExactlyZeroWithoutAskingForAFont)
{
    Drawing drawing("<text><text_span size='30'/></text>");
    // No parent: a font lookup would throw.
    zkObjTextSpan const span(nullptr, zkObjectTest::settings(), drawing.counter,
                             childNode(drawing, 0, 0));
    // Empty text skips the font lookup altogether, so the zeros are exact and are compared without
    // a tolerance.
    EXPECT_TRUE(span.getText().isEmpty());
    EXPECT_EQ(span.getAscent(), 0.0);
    EXPECT_EQ(span.getDescent(), 0.0);
    EXPECT_EQ(span.getLeading(), 0.0);
    EXPECT_EQ(span.getLineHeight(), 0.0);
    EXPECT_EQ(span.getStringHeight(), 0.0);
    EXPECT_EQ(span.getStringWidth(), 0.0);
}

TEST(zkObjTextSpan, WithoutAFontInReachTheStyleIsMissedFirstAndMeasuringWaits)
{
    Drawing drawing("<text><text_span size='30'>x</text_span></text>");
    zkObjTextSpan const span(nullptr, zkObjectTest::settings(), drawing.counter,
                             childNode(drawing, 0, 0));
    // The size is the span's own attribute and needs no parent; it is the missing style that stops
    // the measuring.
    EXPECT_DOUBLE_EQ(span.getFontSize().getSize(), 30.0);
    // The second attempt shows that a failed measurement leaves the flag set. If it were cleared
    // before the fonts were found, the next call would return measures that were never taken.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto const thrown = failureOf([&] { span.getAscent(); });
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
        EXPECT_EQ(thrown.function, "getFontStyle");
    }
    EXPECT_NE(dumpOf(span).find("mDoRecalcMetrics: true"), std::string::npos);
    EXPECT_EQ(failureOf([&] { span.getFontFamily(); }).function, "getFontFamily");
}

TEST(zkObjTextSpan, EveryPieceOfTextJoinsInDocumentOrder)
{
    // Five pieces are joined: "one", the CDATA " <two> ", "three", the nested " four" and "!".
    // Blanks inside the pieces survive, and the CDATA section keeps its angle brackets as text.
    Drawing drawing("<text><text_span>one<![CDATA[ <two> ]]>three<text_span font='Courier'>"
                    " four</text_span>!</text_span></text>");
    zkObjTextSpan const span(nullptr, zkObjectTest::settings(), drawing.counter,
                             childNode(drawing, 0, 0));
    EXPECT_EQ(span.getText().getStringSTL(), "one <two> three four!");
    // The nested span's font is not the span's.
    EXPECT_NE(dumpOf(span).find("mFontFamily: \"ZK_NULL_PTR\""), std::string::npos);
}

TEST(zkObjTextSpan, AssignmentCopiesTextPartsAndMeasures)
{
    Drawing drawing("<text><text_block>Hello</text_block></text>"
                    "<text><text_span font='Courier' size='14'>Other</text_span></text>");
    zkObjTextBlock const block(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                               childNode(drawing, 0, 0));
    // Starts as a copy of the "Hello" span, so text, fonts and measures all have something to
    // replace.
    zkObjTextSpan target = block.getSpans()[0];
    {
        auto source = std::make_unique<zkObjTextSpan>(spanIn(drawing, block, 1));
        // Measures the source before it is assigned, so that there are stored values and a cleared
        // flag to hand over.
        source->getStringWidth();
        target = *source;
        std::string const before = dumpOf(target);
        zkObjTextSpan const& same = target;
        // Self-assignment must leave text, font parts and measures as they were.
        target = same;
        EXPECT_EQ(dumpOf(target), before);
    }
    EXPECT_EQ(target.getText().getStringSTL(), "Other");
    EXPECT_EQ(firstFamilyOf(target.getFontFamily()), "Courier");
    EXPECT_DOUBLE_EQ(target.getFontSize().getSize(), 14.0);
    // The source is destroyed by now, and the cleared flag shows that its measures came along with
    // the text.
    EXPECT_NE(dumpOf(target).find("mDoRecalcMetrics: false"), std::string::npos);
    EXPECT_GT(target.getStringWidth(), 0.0);
    std::unique_ptr<zkObjTextSpan> const clone(target.clone());
    EXPECT_EQ(clone->getText().getStringSTL(), "Other");
    EXPECT_EQ(target.serialize(zkSerialize::kTargetDebug, 3, 0, 0, "").getStringSTL(), "");
}

TEST(zkObjTextSpan, AnUnknownFamilyFallsThroughToTheSettingsFamilies)
{
    Drawing drawing("<text><text_block font='No Such Family' size='12'>Hello</text_block>"
                    "<text_block size='12'>Hello</text_block></text>");
    zkObjTextBlock const unknown(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                                 childNode(drawing, 0, 0));
    zkObjTextBlock const plain(zkTextTest::owner(), zkObjectTest::settings(), drawing.counter,
                               childNode(drawing, 0, 1));
    // The unknown name stays first in the family list; the fallback happens only when a font is
    // sought for measuring.
    EXPECT_EQ(firstFamilyOf(unknown.getFontFamily()), "No Such Family");
    // Both blocks have size 12 and the same text, so equal widths and ascents mean that both ended
    // up with the settings' font.
    EXPECT_NEAR(unknown.getSpans()[0].getStringWidth(), plain.getSpans()[0].getStringWidth(),
                1e-9);
    EXPECT_NEAR(unknown.getSpans()[0].getAscent(), plain.getSpans()[0].getAscent(), 1e-9);
}
