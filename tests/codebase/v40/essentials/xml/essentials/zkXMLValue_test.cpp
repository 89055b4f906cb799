/*
 * Checks zkXMLValue as a whole: colours, the other grammars, the rules for its getters, copying
 * and the dump, and also the access to a colour through zkXMLAttributes. A raw text is set first,
 * and an evaluate method then stores a result of its own kind for the matching getter. Results of
 * different kinds live side by side: a new evaluation replaces its own kind, a refused text
 * removes it, and the others stay. Failures are caught by thrownBy, which keeps the exception's
 * dump, or by failureOf, which gives its function and info.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkXMLAttributes.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;

namespace {

// Default settings shared by the values of colorValue. The static is built on the first call and
// lives until the program ends, so it outlasts the values made in the tests. With these defaults a
// refused colour falls back silently; strict cases take zkMarkupValueTest::settings(false)
// instead.
zkSettings const& settings()
{
    static zkSettings const s;
    return s;
}

// The raw text has to be set before the evaluation, which reads it. The value is returned with its
// colour already stored.
zkXMLValue colorValue(std::string const& text, zkColor const& defaultColor)
{
    zkXMLValue value(settings());
    value.setRawValue(zkString_v3(text));
    value.evaluateColor(defaultColor);
    return value;
}

// The outcome of one action. An errorID of 0 with an empty dump means that nothing was thrown.
struct Thrown {
    long errorID = 0;
    std::string dump;
};

// Catches zkException and nothing else; any other exception passes through and fails the test. The
// dump holds the exception's variables as text, so a test can search it for a name.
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

// Half transparent, so that an alpha of 0.5 in a result can be recognised as taken from the
// default.
zkColor const kHalfBlue(0.0, 0.0, 1.0, 0.5);

} // namespace

TEST(zkXMLValue, ReadsColourTexts)
{
    // A text without alpha digits takes the alpha of the default, one with them replaces it. In
    // the short form each digit is doubled: the 8 of "#F008" means 0x88, which is 136 / 255 or
    // about 0.533.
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
    // "None" is a readable value and not a refusal, so nothing is taken from the default: alpha is
    // 0, not the 0.5 of kHalfBlue.
    zkXMLValue const value = colorValue(" None ", kHalfBlue);
    zkColor const& color = value.getColor();
    EXPECT_FALSE(color.hasColor());
    EXPECT_FALSE(color.hasRGBDefinition());
    EXPECT_DOUBLE_EQ(color.getAlpha(), 0.0);
}

// Without silent fallbacks a refused text throws; with them the default colour stands in.
TEST(zkXMLValue, RefusedColourTextsThrowAndLeaveNoColour)
{
    // Each malformed text that begins with "#" reports 3108, the unknown name 3107. These codes
    // appear in the info, while the exception's own id is the general kXMLAttributeValueInvalid.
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
        // A valid colour is stored first, so that the null pointer check further down proves its
        // removal.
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

        // The same text under the default settings: no throw, and the colour equals the default,
        // alpha included.
        zkXMLValue const silent = colorValue(c.text, kHalfBlue);
        EXPECT_TRUE(silent.getColor() == kHalfBlue);
    }
}

TEST(zkXMLValue, ColourGetterNeedsAColourAndCopiesOwnTheirColour)
{
    zkXMLValue text(settings());
    text.setRawValue(zkString_v3("#fff"));
    // Evaluating as a string stores no colour, even though "#fff" could be read as one. The getter
    // does not evaluate on demand.
    text.evaluateString();
    EXPECT_EQ(thrownBy([&] { text.getColor(); }).errorID, zkErrorConstants::kNullPointer);

    // One copy comes from the constructor, one from assignment, and both are made while the
    // original is red. Reading green into the original afterwards would change their red part too
    // if the colour object were shared.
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
    // The index 1 is one past the single attribute, the smallest one that must be refused. The
    // dump has to name the size it was compared with.
    Thrown const thrown = thrownBy([&] { attributes.getColor(1); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_NE(thrown.dump.find("mValues.size()"), std::string::npos);
}

using zkMarkupValueTest::valueOf;

TEST(zkXMLValue, GrammarsReadTheTrimmedText)
{
    // A strict value, so the colour can come just from reading the text: with white space left on,
    // or case respected, it would throw.
    zkXMLValue color = valueOf(" RED ", false);
    color.evaluateColor(zkColor());
    EXPECT_DOUBLE_EQ(color.getColor().getRGBRed(), 1.0);

    // Path commands keep their case: "m" is a move relative to the line's end.
    zkXMLValue path = valueOf("  L 10 10 m 1 1 ", false);
    path.evaluatePath2D();
    // The line ends at x = 10 and the relative move adds 1, giving 11. Had the text been changed
    // to upper case, the move would be absolute and x would be 1.
    EXPECT_DOUBLE_EQ(path.getPath2D().getPoints().back().getX(), 11.0);

    zkXMLValue shape = valueOf("STEP(2; 25%)", false);
    shape.evaluatePolygonShape();
    EXPECT_TRUE(shape.getPolygonShape().isStep());
    EXPECT_EQ(shape.getPolygonShape().getStepDirection(), 2);

    // Roundings are counted from 0, so index 1 is the second number, 8.
    zkXMLValue roundings = valueOf("4;8", false);
    roundings.evaluateRoundings();
    EXPECT_EQ(roundings.getRoundings().getNumOfRoundings(), 2u);
    EXPECT_DOUBLE_EQ(roundings.getRoundings().getRounding(1), 8.0);

    zkXMLValue transform = valueOf(" Translate(10;20) ", false);
    transform.evaluateTransformations();
    EXPECT_DOUBLE_EQ(transform.getTransformations().getTransform2D(zkSize2D(1, 1)).getTranslateY(),
                     20.0);

    zkXMLValue pattern = valueOf(" GRAY50 ", false);
    pattern.evaluateBitmapPattern();
    EXPECT_EQ(pattern.getByteVector(),
              (std::vector<tByte>{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}));
}

// A refused text throws with the grammar's own info and leaves no result.
TEST(zkXMLValue, RefusedGrammarTexts)
{
    struct Case {
        char const* good; // read first: its result must not stay behind
        char const* text;
        bool silent;
        // The evaluation and its getter are kept together in the row, so that the loop can treat
        // five kinds of result alike. Pairing a method with the getter of another kind would make
        // the last check pass for the wrong reason.
        std::function<void(zkXMLValue&)> evaluate;
        std::function<void(zkXMLValue const&)> get;
        // The failure must name the evaluate method that was called, not a helper inside the
        // grammar.
        char const* function;
        char const* info;
    } const cases[] = {
        {"rotate(5)", "skew(10)", false, [](zkXMLValue& v) { v.evaluateTransformations(); },
         [](zkXMLValue const& v) { v.getTransformations(); }, "evaluateTransformations",
         "errorCode: 1010\nfnName: skew\n"},
        // Fewer numbers than one group are refused under fallbacks too.
        {"M 0 0", "M 0 0 Q 5 5 5", true, [](zkXMLValue& v) { v.evaluatePath2D(); },
         [](zkXMLValue const& v) { v.getPath2D(); }, "evaluatePath2D",
         "argument: M 0 0 Q 5 5 5\nerrorCode: 2400\n"},
        {"white", "Bitmask(G)", true, [](zkXMLValue& v) { v.evaluateBitmapPattern(); },
         [](zkXMLValue const& v) { v.getByteVector(); }, "evaluateBitmapPattern",
         "errorCode: 3104\n"},
        {"smooth(1)", "jump(3)", false, [](zkXMLValue& v) { v.evaluatePolygonShape(); },
         [](zkXMLValue const& v) { v.getPolygonShape(); }, "evaluatePolygonShape",
         "errorCode: 1120\nvalue: 3\n"},
        {"4", "4;abc", false, [](zkXMLValue& v) { v.evaluateRoundings(); },
         [](zkXMLValue const& v) { v.getRoundings(); }, "evaluateRoundings",
         "errorCode: 1140\nvalue: abc\n"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        zkXMLValue value = valueOf(c.good, c.silent);
        // Runs outside failureOf on purpose of the check below: the good text has to be accepted
        // and store a result, and a throw here ends the test.
        c.evaluate(value);
        value.setRawValue(zkString_v3(c.text));
        zkMarkupValueTest::Failure const failure =
            zkMarkupValueTest::failureOf([&] { c.evaluate(value); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLAttributeValueInvalid);
        EXPECT_EQ(failure.function, c.function);
        EXPECT_EQ(failure.info, c.info);
        EXPECT_EQ(zkMarkupValueTest::failureOf([&] { c.get(value); }).errorID,
                  zkErrorConstants::kNullPointer);
    }
}

TEST(zkXMLValue, GettersNeedTheirOwnResult)
{
    zkXMLValue value = valueOf("5 10", false);
    value.evaluateLengthVector(0, 5);
    // The list is there, yet getColorVector() throws: a getter looks just at its own kind and
    // never converts another result.
    EXPECT_EQ(value.getLengthVector().size(), 2u);
    EXPECT_EQ(zkMarkupValueTest::failureOf([&] { value.getColorVector(); }).errorID,
              zkErrorConstants::kNullPointer);
    EXPECT_EQ(zkMarkupValueTest::failureOf([&] { value.getColorVector(); }).function,
              "getColorVector");
    // Another evaluation leaves the earlier results of other kinds as they were.
    value.setRawValue(zkString_v3("#f00"));
    // The raw text is now a colour, but the two lengths read from the previous text remain. A
    // result therefore need not belong to the current raw text.
    value.evaluateColor(zkColor());
    EXPECT_EQ(value.getLengthVector().size(), 2u);
}

TEST(zkXMLValue, CopiesOwnEverything)
{
    // Held by pointer so that the source can be destroyed before its copies are read. It collects
    // two kinds of result, a path and a colour list, from two raw texts.
    auto source = std::make_unique<zkXMLValue>(zkMarkupValueTest::settings(true));
    source->setRawValue(zkString_v3("M 0 0 L 5 5"));
    source->evaluatePath2D();
    source->setRawValue(zkString_v3("red blue"));
    source->evaluateColorVector(0, 5);
    zkXMLValue const copy(*source);
    std::unique_ptr<zkXMLValue> const clone(source->clone());
    // From here on the copy and the clone must stand on their own; a result shared with the source
    // would now be gone.
    source.reset();
    EXPECT_EQ(copy.getPath2D().getNumOfPoints(), 2u);
    EXPECT_EQ(copy.getColorVector().size(), 2u);
    EXPECT_EQ(clone->getColorVector().size(), 2u);
    EXPECT_EQ(copy.getRawValue().getStringSTL(), "red blue");

    // Assignment takes the results, keeps the target's own fallback switch, and leaves a
    // value assigned to itself as it was.
    zkXMLValue strict = valueOf("", false);
    strict = copy;
    // The reference makes this an assignment of the value to itself. An assignment that released
    // the old results before copying them would lose the path and the colours here.
    zkXMLValue const& same = strict;
    strict = same;
    EXPECT_EQ(strict.getPath2D().getNumOfPoints(), 2u);
    EXPECT_EQ(strict.getColorVector().size(), 2u);
    // The copied value was silent. Had the assignment taken over its switch, "abc" would give the
    // default 1.0 instead of a syntax error.
    strict.setRawValue(zkString_v3("abc"));
    EXPECT_EQ(zkMarkupValueTest::failureOf([&] { strict.evaluateRealValue(1.0); }).errorID,
              zkErrorConstants::kSyntaxError);
}

TEST(zkXMLValue, DumpNamesEveryMember)
{
    zkXMLValue value = valueOf("12.5px", true);
    // The third argument changes from 0 here to 2 below: with 0 the dump is empty, with 2 it
    // contains the members.
    EXPECT_TRUE(value.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0, "")
                    .isEmpty());
    value.evaluateLength(zkLength::kUnitNumber, 0);
    std::string const dump =
        value.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, 2, 0, "")
            .getStringSTL();
    // Just the length has been evaluated, so it appears with its number and unit, while the
    // results not yet read are listed as null pointers instead of being left out.
    EXPECT_NE(dump.find("name=\"mLength\" type=\"zkLength*\">12.5px<"), std::string::npos) << dump;
    EXPECT_NE(dump.find("name=\"mColor\" type=\"zkColor*\">ZK_NULL_PTR<"), std::string::npos);
    EXPECT_NE(dump.find("name=\"mClockValueVector\" type=\"std::vector<zkClockValue>*\">"
                        "ZK_NULL_PTR<"),
              std::string::npos);
}
