/*
 * Checks text pens built from the table of predefined strings, from a caller's text run and from
 * markup, then what survives copying, cloning and wrapping in a zkPen_v3. A table number selects a
 * string that ends up as the input string of the pen's text run, so the tests read it back from
 * there. Whether a pen counts as present depends on its thickness and its text together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkPenConstants_v3.h"
#include "zkPenText_v3.h"
#include "zkPen_v3.h"
#include "zkSerialize.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

#include "../../../../../../../zkMarkupTestNodes.h"
#include "../../../../zkAppearanceTestSupport.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;
using zkAppearanceTest::thrownBy;
using zkMarkupTest::element;

namespace {

// Font, paint, stroke and kerning stay at empty defaults because the tests that use this helper
// depend on the characters alone.
zkTextRun runOf(char const* text)
{
    return zkTextRun(zkString_v3(text), zkTextFont(), zkTextPaint(), zkTextStroke(),
                     zkTextKerning({}, {}, {}, {}));
}

zkPenEssentials_v3 defaultsWithThickness(double thickness)
{
    zkPenEssentials_v3 essentials = zkPenABC_v3::getDefaultEssentials();
    essentials.setThickness(thickness);
    return essentials;
}

} // namespace

TEST(zkPenText_v3, PredefinedTextsFollowTheTable)
{
    std::string const ascii = zkPenText_v3::getPredefinedString(zkPenText_v3::kAsciiChars).getStringSTL();
    // The string spans the printable ASCII range from space (32) to tilde (126), which is 126 - 32
    // + 1 = 95 characters.
    EXPECT_EQ(ascii.size(), 95u);
    EXPECT_EQ(ascii.front(), ' ');
    EXPECT_EQ(ascii.back(), '~');
    EXPECT_EQ(zkPenText_v3::getPredefinedString(zkPenText_v3::kDigits).getStringSTL(), "0123456789");
    EXPECT_EQ(zkPenText_v3::getPredefinedString(2).getStringSTL(), "abcdefghijklmnopqrstuvwxyz");

    zkPenText_v3 const upper(zkPenText_v3::kUpperCaseChars, zkMetadata_v3());
    EXPECT_EQ(upper.getPenIndex(), zkPenText_v3::kUpperCaseChars);
    EXPECT_DOUBLE_EQ(upper.getEssentials().getThickness(), 1.0);
    EXPECT_TRUE(upper.getDoRepeat());
    EXPECT_DOUBLE_EQ(upper.getGap(), 0.0);
    EXPECT_EQ(upper.getOrientation().getType(), zkOrientation2D_v3::kNone);
    // The text must arrive as one unbroken run, so input string 0 holds the whole alphabet.
    EXPECT_EQ(upper.getText().getNumOfOutLineBreaks(), 0u);
    EXPECT_EQ(upper.getText().getInString(0).getStringSTL(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(upper.hasPen());
    EXPECT_EQ(upper.getClassID(), zkPenConstants_v3::kText);
}

TEST(zkPenText_v3, NumbersPastTheTableThrow)
{
    // Valid numbers end at 3, so 4 is the first one rejected. The detail gives the number and then
    // the count, which is also 4 and explains the text "4 4".
    for (unsigned long number : {4ul, static_cast<unsigned long>(-1)}) {
        auto const pen = thrownBy([&] { zkPenText_v3(number, zkMetadata_v3()); });
        EXPECT_EQ(pen.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(pen.info, number == 4 ? "4 4" : "4294967295 4");
    }
    EXPECT_EQ(failureOf([] { zkPenText_v3::getPredefinedString(7); }).function,
              "getPredefinedString");
}

TEST(zkPenText_v3, MarkupReadsRepeatAndGapButNoText)
{
    zkXMLNodeCounter n;
    long const repeat = zkXMLConstants::kAttrConstPenTextRepeat;
    // The repeat flag is written twice: the later value wins, and "FALSE" is understood despite
    // its capitals.
    zkPenText_v3 const pen(element(n, zkXMLElement::kPenText,
                                   {zkMarkupTest::boolAttribute(repeat, "true"),
                                    zkMarkupTest::boolAttribute(repeat, "FALSE"),
                                    {zkXMLConstants::kAttrConstPenTextGap, "3", true}}));
    EXPECT_FALSE(pen.getDoRepeat());
    EXPECT_DOUBLE_EQ(pen.getGap(), 3.0);
    EXPECT_TRUE(pen.getText().isOutStringEmpty());
    // Markup supplies no characters, and without text there is nothing to draw with, so the pen
    // counts as absent.
    EXPECT_FALSE(pen.hasPen());
    EXPECT_EQ(pen.getPenIndex(), zkPenText_v3::kUserDefined);
}

TEST(zkPenText_v3, HasPenNeedsThicknessAndText)
{
    struct Case {
        char const* text;
        double thickness;
        bool hasPen;
    };
    // Each failing row lacks one requirement only: the first has thickness but no text, the last
    // has text but no thickness.
    for (Case const c : {Case{"", 1.0, false}, Case{"abc", 1.0, true}, Case{"abc", 0.0, false}}) {
        zkPenText_v3 const pen(defaultsWithThickness(c.thickness), runOf(c.text), false, 2.0,
                               zkOrientation2D_v3(zkOrientation2D_v3::kAutomatic, 0.0),
                               zkMetadata_v3());
        EXPECT_EQ(pen.hasPen(), c.hasPen) << c.text << " " << c.thickness;
    }
}

TEST(zkPenText_v3, CopiesClonesAndTheHolderKeepThePen)
{
    zkPenText_v3 const lower(zkPenText_v3::kLowerCaseChars, zkMetadata_v3());
    // clone() returns a raw pointer that the caller must delete, hence the unique_ptr. The
    // static_cast is valid because cloning keeps the concrete type.
    std::unique_ptr<zkPenABC_v3> const clone(lower.clone());
    EXPECT_EQ(static_cast<zkPenText_v3 const&>(*clone).getPenIndex(), 2);
    // Starting from the digits means that both the index and the text have to change for the
    // checks after the assignment to pass.
    zkPenText_v3 copy(zkPenText_v3::kDigits, zkMetadata_v3());
    copy = lower;
    EXPECT_EQ(copy.getPenIndex(), 2);
    EXPECT_EQ(copy.getText().getInString(0).getStringSTL(), "abcdefghijklmnopqrstuvwxyz");

    zkPen_v3 const holder(lower);
    EXPECT_EQ(holder.getClassID(), zkPenConstants_v3::kText);
    EXPECT_EQ(holder.getPenText().getPenIndex(), 2);
    EXPECT_EQ(failureOf([&] { holder.getPenMarker(); }).errorID, zkErrorConstants::kNullPointer);
    std::string const text = lower.serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants,
                                             zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    // The nested type names show that the dump descends into the text run and the orientation,
    // while mThickness comes from the essentials in the base class.
    for (char const* label : {"kNumOfPredefinedPens: 4", "kDigits:         3", "mDoRepeat: true",
                              "zkTextRun", "zkOrientation2D_v3", "mThickness"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
}
