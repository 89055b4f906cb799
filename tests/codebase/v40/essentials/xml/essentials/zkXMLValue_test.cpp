#include <gtest/gtest.h>

#include <string>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkXMLAttributes.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;

namespace {

zkSettings const& settings()
{
    static zkSettings const s;
    return s;
}

zkXMLValue colorValue(std::string const& text, zkColor const& defaultColor)
{
    zkXMLValue value(settings());
    value.setRawValue(zkString_v3(text));
    value.evaluateColor(defaultColor);
    return value;
}

struct Thrown {
    long errorID = 0;
    std::string dump;
};

template <typename Action>
Thrown thrownBy(Action action)
{
    try {
        action();
    } catch (zkException const& e) {
        return {e.getErrorID(), e.serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesOnly, 1, 0, "")
                                    .getStringSTL()};
    }
    return {};
}

zkColor const kHalfBlue(0.0, 0.0, 1.0, 0.5);

} // namespace

TEST(zkXMLValue, ReadsColourTexts)
{
    struct Case {
        char const* text;
        double red, green, blue, alpha;
    } const cases[] = {
        {"", 0.0, 0.0, 1.0, 0.5},           // the default colour
        {"#F00", 1.0, 0.0, 0.0, 0.5},       // short form keeps the default's alpha
        {"#F008", 1.0, 0.0, 0.0, 0x88 / 255.0},
        {"#00ff00", 0.0, 1.0, 0.0, 0.5},
        {"#ff000080", 1.0, 0.0, 0.0, 128 / 255.0},
        {"  #0000FF\t", 0.0, 0.0, 1.0, 0.5}, // trimmed, case does not matter
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        zkXMLValue const value = colorValue(c.text, kHalfBlue);
        zkColor const& color = value.getColor();
        EXPECT_TRUE(color.hasRGBDefinition());
        EXPECT_NEAR(color.getRGBRed(), c.red, 1e-9);
        EXPECT_NEAR(color.getRGBGreen(), c.green, 1e-9);
        EXPECT_NEAR(color.getRGBBlue(), c.blue, 1e-9);
        EXPECT_NEAR(color.getAlpha(), c.alpha, 1e-9);
    }
}

TEST(zkXMLValue, NoneIsAColourWithoutDefinition)
{
    zkXMLValue const value = colorValue(" None ", kHalfBlue);
    zkColor const& color = value.getColor();
    EXPECT_FALSE(color.hasColor());
    EXPECT_FALSE(color.hasRGBDefinition());
    EXPECT_DOUBLE_EQ(color.getAlpha(), 0.0);
}

// Without silent fallbacks a refused text throws; with them the default colour stands in.
TEST(zkXMLValue, RefusedColourTextsThrowAndLeaveNoColour)
{
    struct Case {
        char const* text;
        char const* info; // the grammar reads the text lower-cased and trimmed
    } const cases[] = {
        {"#12345", "argument: #12345\nerrorCode: 3108\n"},
        {"#GG0000", "argument: #gg0000\nerrorCode: 3108\n"},
        {"#", "argument: #\nerrorCode: 3108\n"},
        {" Redd ", "argument: redd\nerrorCode: 3107\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        zkXMLValue value(zkMarkupValueTest::settings(false));
        value.setRawValue(zkString_v3("#fff"));
        value.evaluateColor(kHalfBlue);
        value.setRawValue(zkString_v3(c.text));
        zkMarkupValueTest::Failure const failure =
            zkMarkupValueTest::failureOf([&] { value.evaluateColor(kHalfBlue); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLAttributeValueInvalid);
        EXPECT_EQ(failure.function, "evaluateColor");
        EXPECT_EQ(failure.info, c.info);
        // The earlier colour is gone, not left behind as if it had been read.
        EXPECT_EQ(thrownBy([&] { value.getColor(); }).errorID, zkErrorConstants::kNullPointer);

        zkXMLValue const silent = colorValue(c.text, kHalfBlue);
        EXPECT_TRUE(silent.getColor() == kHalfBlue);
    }
}

TEST(zkXMLValue, ColourGetterNeedsAColourAndCopiesOwnTheirColour)
{
    zkXMLValue text(settings());
    text.setRawValue(zkString_v3("#fff"));
    text.evaluateString();
    EXPECT_EQ(thrownBy([&] { text.getColor(); }).errorID, zkErrorConstants::kNullPointer);

    zkXMLValue original = colorValue("#f00", kHalfBlue);
    zkXMLValue const copy(original);
    text = original;
    original.setRawValue(zkString_v3("#0f0"));
    original.evaluateColor(kHalfBlue);
    EXPECT_DOUBLE_EQ(copy.getColor().getRGBRed(), 1.0);
    EXPECT_DOUBLE_EQ(text.getColor().getRGBRed(), 1.0);
    EXPECT_DOUBLE_EQ(original.getColor().getRGBRed(), 0.0);
}

TEST(zkXMLAttributes, ColourByIndex)
{
    zkXMLAttributes attributes;
    attributes.append(2001, zkString_v3("color"), colorValue("#00f", zkColor()));
    EXPECT_DOUBLE_EQ(attributes.getColor(0).getRGBBlue(), 1.0);
    Thrown const thrown = thrownBy([&] { attributes.getColor(1); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_NE(thrown.dump.find("mValues.size()"), std::string::npos);
}
