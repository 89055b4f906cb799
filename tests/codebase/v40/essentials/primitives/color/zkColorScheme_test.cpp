/*
 * Tests zkColorScheme, which turns a scheme number, a variant and a running index into a colour or
 * a paint. Colours come from fixed tables and repeat when the index passes the end, while the
 * variant decides whether the paint is a plain colour or a gradient. The constructor with two
 * numbers refuses values out of range, but set accepts them, so a scheme without any table behind
 * it is a state the other methods must handle. Copies and comparisons go by the two numbers.
 */
#include "zkColorScheme.h"
#include "zkBasicPaint.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLinearGradient.h"
#include "zkSerialize.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using zkGRAPH::zkColor;
using zkGRAPH::zkColorScheme;
using zkGRAPH::zkException;

namespace {

// Leaves alpha out, so these comparisons say nothing about opacity.
std::string rgbHexOf(const zkColor& c) { return c.getAsRGBHexCode().getStringSTL(); }

} // namespace

TEST(zkColorScheme, ColoursRepeatByTheSchemesCount)
{
    struct Case {
        unsigned long scheme;
        unsigned long count;
        unsigned long n;
        const char* rgb;
    } const cases[] = {
        {1, 100, 0, "#3e769b"},   {1, 100, 100, "#3e769b"}, {1, 100, 99, "#d5c185"},
        {2, 100, 1, "#01a8aa"},   {3, 50, 7, "#cbdb29"},    {3, 50, 57, "#cbdb29"},
        {20, 50, 49, "#ebd595"},
    };
    // The index is taken modulo the colour count: in a scheme of 50, index 57 gives the same
    // colour as 7, and in a scheme of 100, index 100 wraps round to 0.
    for (const auto& c : cases) {
        const zkColorScheme scheme(c.scheme, zkColorScheme::kVariantSolid);
        EXPECT_TRUE(scheme.isAvailable());
        EXPECT_EQ(scheme.getNumOfColors(), c.count) << c.scheme;
        EXPECT_EQ(rgbHexOf(scheme.getColor(c.n)), c.rgb) << c.scheme << " " << c.n;
    }
}

TEST(zkColorScheme, PublicTablesAreTheColoursTheSchemesGive)
{
    struct Case {
        unsigned long scheme;
        // Points at rows of three values: red, green and blue from 0 to 255.
        const uint32_t (*colors)[3];
        unsigned long count;
    } const cases[] = {
        {1, zkColorScheme::kScheme1Colors, std::size(zkColorScheme::kScheme1Colors)},
        {2, zkColorScheme::kScheme2Colors, std::size(zkColorScheme::kScheme2Colors)},
        {3, zkColorScheme::kScheme3Colors, std::size(zkColorScheme::kScheme3Colors)},
        {20, zkColorScheme::kScheme20Colors, std::size(zkColorScheme::kScheme20Colors)},
    };
    for (const auto& c : cases) {
        const zkColorScheme scheme(c.scheme, zkColorScheme::kVariantSolid);
        // The loop below reads the raw table up to c.count and getColor would silently wrap, so a
        // difference in size has to stop the test here.
        ASSERT_EQ(c.count, scheme.getNumOfColors());
        for (unsigned long n = 0; n < c.count; ++n) {
            const zkColor color = scheme.getColor(n);
            EXPECT_EQ(c.colors[n][0], uint32_t(color.getRGBRed255())) << c.scheme << " " << n;
            EXPECT_EQ(c.colors[n][1], uint32_t(color.getRGBGreen255())) << c.scheme << " " << n;
            EXPECT_EQ(c.colors[n][2], uint32_t(color.getRGBBlue255())) << c.scheme << " " << n;
        }
    }
    // Literal values anchor the table itself; the loop above would still pass if the table and the
    // scheme changed together. They are the bytes of #3e769b, the first colour of scheme 1.
    EXPECT_EQ(zkColorScheme::kScheme1Colors[0][0], 0x3Eu);
    EXPECT_EQ(zkColorScheme::kScheme1Colors[0][1], 0x76u);
    EXPECT_EQ(zkColorScheme::kScheme1Colors[0][2], 0x9Bu);
}

TEST(zkColorScheme, WithoutABuiltInSchemeEveryColourIsUndefined)
{
    zkColorScheme scheme;
    EXPECT_FALSE(scheme.isAvailable());
    // The count is 1 even without a table, so taking an index modulo the count never divides by
    // zero.
    EXPECT_EQ(scheme.getNumOfColors(), 1u);
    EXPECT_FALSE(scheme.getColor(5).hasColor());

    // Unlike the constructor, set stores numbers out of range without throwing. isAvailable then
    // turns true although no colours stand behind the number, so it cannot be used to tell whether
    // a colour is defined.
    scheme.set(25, 7);
    EXPECT_TRUE(scheme.isAvailable());
    EXPECT_EQ(scheme.getNumOfColors(), 1u);
    EXPECT_FALSE(scheme.getColor(0).hasColor());
    // A paint is returned even though the colour is undefined, and the unknown variant 7 gives the
    // basic kind.
    auto* paint = dynamic_cast<zkBasicPaint*>(scheme.getPaintOLD(0));
    ASSERT_NE(paint, nullptr);
}

TEST(zkColorScheme, ValidatingConstructor)
{
    EXPECT_NO_THROW(zkColorScheme(20, 0));
    EXPECT_NO_THROW(zkColorScheme(0, 1));
    // Scheme 20 and variant 1 are the highest numbers accepted, and 0 is allowed for both. The
    // rows step just past each limit, and {5, 2} shows that a valid scheme does not excuse a bad
    // variant.
    struct Case {
        unsigned long scheme, variant;
    } const refused[] = {{21, 0}, {21, 5}, {5, 2}};
    for (const auto& c : refused) {
        try {
            zkColorScheme scheme(c.scheme, c.variant);
            ADD_FAILURE() << c.scheme << " " << c.variant;
        } catch (const zkException& e) {
            EXPECT_EQ(e.getErrorID(), zkGRAPH::zkErrorConstants::kIndexOutOfRange);
            EXPECT_STREQ(e.getFunctionName(), "zkColorScheme");
        }
    }
}

TEST(zkColorScheme, ShadedPaintRunsFromATintToTheColour)
{
    const zkColorScheme scheme(3, zkColorScheme::kVariantShaded);
    // The variant affects only the paint; getColor still returns the unshaded table colour.
    EXPECT_EQ(rgbHexOf(scheme.getColor(0)), "#3979aa");
    // The cast gives null for any other kind of paint, so this also proves that the shaded variant
    // builds a gradient.
    auto* gradient = dynamic_cast<zkLinearGradient*>(scheme.getPaintOLD(0));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getAngle(), 0.0);
    EXPECT_TRUE(gradient->getIsAngleScalable());
    ASSERT_EQ(gradient->getNumOfColors(), 2);
    EXPECT_FLOAT_EQ(gradient->getNthOffset(0), 0.0f);
    EXPECT_FLOAT_EQ(gradient->getNthOffset(1), 1.0f);
    // 0x39 halfway to 0xff is 0x9c (156).
    EXPECT_EQ(gradient->getNthColor(0)->getRed(), 156);
    // The second stop is the scheme colour itself, so the tint at offset 0 fades into #3979aa at
    // offset 1.
    EXPECT_EQ(gradient->getNthColor(1)->getRed(), 0x39);
    EXPECT_EQ(gradient->getNthColor(1)->getBlue(), 0xaa);
}

TEST(zkColorScheme, CopiesHoldNoPaintAndCompareByNumbers)
{
    zkColorScheme scheme(4, zkColorScheme::kVariantSolid);
    // Requests a paint before copying, so that the equality below also shows that having handed
    // one out does not affect the comparison.
    ASSERT_NE(scheme.getPaintOLD(1), nullptr);
    const zkColorScheme copy(scheme);
    EXPECT_EQ(copy, scheme);
    EXPECT_NE(copy, zkColorScheme(4, zkColorScheme::kVariantShaded));
    // Assignment must carry over the new scheme number although a paint was already requested from
    // the old one.
    scheme = zkColorScheme(5, 0);
    EXPECT_EQ(scheme.getSchemeID(), 5u);

    const std::string dump = scheme.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                              zkGRAPH::zkSerialize::kAddVariablesAndConstants, 1,
                                              0, "")
                                 .getStringSTL();
    for (const char* part : {"kScheme1:", "kScheme20:", "kVariantShaded", "mSchemeID"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << '\n' << dump;
    EXPECT_EQ(dump.find("kNone"), std::string::npos);
}
