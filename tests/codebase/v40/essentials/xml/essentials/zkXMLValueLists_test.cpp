/*
 * Checks the list evaluations of zkXMLValue: colours, points, numbers, lengths, texts, clock
 * values and dash patterns. For most of them expectLists reads each raw text twice, strict and
 * silent, and turns the outcome into one string, which is either the formatted list or the
 * failure's id and info. Strict reading throws on a bad item or a wrong count. Silent reading
 * repairs the list by replacing unreadable items, moving numbers into range, filling up to the
 * minimum count and cutting at the maximum. What a failed strict read leaves behind depends on the
 * kind of list: colours stay, numbers do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;
using zkMarkupValueTest::Failure;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::settings;
using zkMarkupValueTest::valueOf;

namespace {

// The separator depends on the text being empty, which holds just for the first item, so the
// result has no leading or trailing space.
std::string colorsText(std::vector<zkColor> const& colors)
{
    std::string text;
    for (zkColor const& color : colors)
        text += (text.empty() ? "" : " ") + color.getAsRGBAHexCode().getStringSTL();
    return text;
}

// A percentage prints as its stored fraction followed by the sign, so "10%" in a raw text appears
// as 0.1% in the expected strings.
std::string lengthsText(std::vector<zkLength> const& lengths)
{
    std::string text;
    for (zkLength const& length : lengths)
        text += (text.empty() ? "" : " ") + length.toString().getStringSTL();
    return text;
}

// The item type selects the to_wstring overload: a double prints with six decimals, as in
// 0.500000, and an integer without any. Differences beyond the sixth decimal do not show.
template <typename T>
std::string numbersText(std::vector<T> const& numbers)
{
    std::string text;
    for (T const number : numbers)
        text += (text.empty() ? "" : " ") + zkString_v3(std::to_wstring(number)).getStringSTL();
    return text;
}

long const kListSyntax = zkErrorConstants::kSyntaxError;

// A list read with fallbacks off and on: what each gives, as text, or the failure.
struct zkListCase {
    // A std::string and not a character pointer, because DashPatterns builds one of its texts at
    // run time.
    std::string raw;
    std::string strict; // the list, or the failure's id and info
    std::string silent;
};

// Evaluate fills the value and text formats what it holds. A fresh value is made for each mode, so
// a strict failure cannot influence the silent read of the same text.
template <typename Evaluate, typename Text>
void expectLists(std::vector<zkListCase> const& cases, Evaluate evaluate, Text text)
{
    for (zkListCase const& c : cases) {
        for (bool const silent : {false, true}) {
            SCOPED_TRACE("'" + c.raw + "'" + (silent ? " silent" : " strict"));
            zkXMLValue value = valueOf(c.raw, silent);
            Failure const failure = failureOf([&] { evaluate(value); });
            // The text function runs just after a success, because a getter may throw when the
            // list was dropped, and nothing here would catch that. A failure reads like "1110
            // minNumOfElements: 1" followed by the further info lines.
            std::string const result =
                failure.errorID != 0 ? std::to_string(failure.errorID) + " " + failure.info
                                     : text(value);
            EXPECT_EQ(result, silent ? c.silent : c.strict);
        }
    }
}

} // namespace

TEST(zkXMLValue, ColourLists)
{
    // Between one and three colours are allowed. Silent reading fills a short list with opaque
    // black, drops what follows the third colour, and puts black in the place of an unreadable
    // item, so "redd;blue" still has two entries. For a bad item the id is the general syntax
    // error, and errorCode in the info carries the cause.
    std::vector<zkListCase> const cases = {
        {"red;#00ff00;blue", "#ff3300ff #00ff00ff #0000ddff", "#ff3300ff #00ff00ff #0000ddff"},
        {"Red green", "#ff3300ff #008800ff", "#ff3300ff #008800ff"},
        {"", "1110 minNumOfElements: 1\nnumOfElements: 0\n", "#000000ff"},
        {"red blue yellow white", "1111 maxNumOfElements: 3\nnumOfElements: 4\n",
         "#ff3300ff #0000ddff #ffff00ff"},
        {"redd;blue", "1000 argument: redd\nerrorCode: 3107\n", "#000000ff #0000ddff"},
        // The "(" ends the list: after its first item, or before any item.
        {"blue;rgb(1;0;0)", "1000 errorCode: 1000\nvalue: rgb\n", "#0000ddff"},
        {"rgb(1;0;0);blue", "1110 minNumOfElements: 1\nnumOfElements: 0\n", "#000000ff"},
    };
    expectLists(cases, [](zkXMLValue& v) { v.evaluateColorVector(1, 3); },
                [](zkXMLValue const& v) { return colorsText(v.getColorVector()); });

    // The colours read before a failure stay.
    zkXMLValue broken = valueOf("red;blue;redd", false);
    EXPECT_EQ(failureOf([&] { broken.evaluateColorVector(0, 10); }).errorID, kListSyntax);
    // The first two colours are still readable after the third item threw, so a caller that
    // catches the failure must not take a filled vector for a complete one.
    EXPECT_EQ(colorsText(broken.getColorVector()), "#ff3300ff #0000ddff");
}

TEST(zkXMLValue, PointLists)
{
    // Each pair goes through numbersText as a vector of two doubles, which gives points such as
    // (10.000000 20.000000).
    auto const pointsText = [](zkXMLValue const& v) {
        std::string text;
        for (zkPoint2D const& p : v.getPointVector())
            text += "(" + numbersText(std::vector<double>{p.getX(), p.getY()}) + ")";
        return text;
    };
    // The bounds of 2 and 3 count points, not numbers: eight numbers are four points and exceed
    // the maximum. Silent reading adds (0, 0) to reach the minimum, and reads "x" as 0 in its own
    // place, so that 3 and 4 still form the second point.
    std::vector<zkListCase> const cases = {
        {"10 20 30 40", "(10.000000 20.000000)(30.000000 40.000000)",
         "(10.000000 20.000000)(30.000000 40.000000)"},
        // An odd last number is dropped without a word.
        {"10;20;30;40;50", "(10.000000 20.000000)(30.000000 40.000000)",
         "(10.000000 20.000000)(30.000000 40.000000)"},
        {"10 20", "1113 minNumOfPoints: 2\nnumOfPoints: 1\n",
         "(10.000000 20.000000)(0.000000 0.000000)"},
        {"1 2 3 4 5 6 7 8", "1114 maxNumOfPoints: 3\nnumOfPoints: 4\n",
         "(1.000000 2.000000)(3.000000 4.000000)(5.000000 6.000000)"},
        {"1 x 3 4", "1000 errorCode: 1140\nvalue: x\n", "(1.000000 0.000000)(3.000000 4.000000)"},
    };
    expectLists(cases, [](zkXMLValue& v) { v.evaluatePointVector(2, 3); }, pointsText);
}

TEST(zkXMLValue, NumberLists)
{
    // Up to five numbers from 0 to 1. As the minimum count is 0, the empty text is a valid empty
    // list. The 2 is out of range: strict reading throws, silent reading lowers it to 1.
    std::vector<zkListCase> const reals = {
        {"0;0.5;1", "0.000000 0.500000 1.000000", "0.000000 0.500000 1.000000"},
        {"0.5;2", "1000 errorCode: 1120\nvalue: 2\n", "0.500000 1.000000"},
        {"", "", ""},
    };
    expectLists(reals, [](zkXMLValue& v) { v.evaluateRealVector(0, 5, 0.0, 1.0); },
                [](zkXMLValue const& v) { return numbersText(v.getRealVector()); });

    // "1.5" is no integer, and silent reading replaces it with 0 instead of cutting it to 1. The 9
    // is readable but too large, so it becomes the upper bound 5.
    std::vector<zkListCase> const signedIntegers = {
        {"-3 4 +5", "-3 4 5", "-3 4 5"},
        {"-3 4 9", "1000 errorCode: 1120\nvalue: 9\n", "-3 4 5"},
        {"1.5", "1000 errorCode: 1140\nvalue: 1.5\n", "0"},
    };
    expectLists(signedIntegers, [](zkXMLValue& v) { v.evaluateSIntVector(0, 5, -5, 5); },
                [](zkXMLValue const& v) { return numbersText(v.getSIntVector()); });

    // A minus sign makes the item unreadable, with the same error code as "1.5" above, and not
    // merely out of range. The single-value evaluateUIntValue differs: it reads "-3" as 0 first.
    std::vector<zkListCase> const unsignedIntegers = {
        {"+3 12", "1000 errorCode: 1120\nvalue: 12\n", "3 10"},
        {"-1", "1000 errorCode: 1140\nvalue: -1\n", "0"},
    };
    expectLists(unsignedIntegers, [](zkXMLValue& v) { v.evaluateUIntVector(0, 5, 0, 10); },
                [](zkXMLValue const& v) { return numbersText(v.getUIntVector()); });

    // A number list is kept only when it is complete.
    zkXMLValue broken = valueOf("0.5", false);
    // The successful read stores a vector, so the kNullPointer further down shows that the failed
    // read removed it.
    broken.evaluateRealVector(0, 5, 0.0, 1.0);
    broken.setRawValue(zkString_v3("0.5;2"));
    EXPECT_EQ(failureOf([&] { broken.evaluateRealVector(0, 5, 0.0, 1.0); }).errorID, kListSyntax);
    EXPECT_EQ(failureOf([&] { broken.getRealVector(); }).errorID, zkErrorConstants::kNullPointer);
}

TEST(zkXMLValue, LengthTextAndClockLists)
{
    // In a list a length is a plain number or a percentage: "5px" is refused, and becomes 0 in
    // silent mode. A lone ";" gives one item of length 0, even in strict mode.
    std::vector<zkListCase> const lengths = {
        {"5;10%", "5 0.1%", "5 0.1%"},
        {"5px 3", "1000 errorCode: 1140\nvalue: 5px\n", "0 3"},
        {";", "0", "0"},
    };
    expectLists(lengths, [](zkXMLValue& v) { v.evaluateLengthVector(0, 5); },
                [](zkXMLValue const& v) { return lengthsText(v.getLengthVector()); });

    // The brackets make an empty item visible: a list with one empty text gives "[]", an empty
    // list gives nothing.
    auto const stringsText = [](zkXMLValue const& v) {
        std::string text;
        for (zkString_v3 const& item : v.getStringVector())
            text += "[" + item.getStringSTL() + "]";
        return text;
    };
    // One to four items of two to three characters, read in lower case. Silent reading cuts "abcd"
    // to "abc" but leaves the short "a" as it is, and the item added for the empty text is empty
    // too. An opening bracket ends the list without a failure when enough items came before it.
    std::vector<zkListCase> const texts = {
        {"Ab;CD", "[ab][cd]", "[ab][cd]"},
        {"abcd", "1132 maxNumOfChars: 3\nnumOfChars: 4\n", "[abc]"},
        {"ab a", "1131 minNumOfChars: 2\nnumOfChars: 1\n", "[ab][a]"},
        {"ab (cd)", "[ab]", "[ab]"},
        {"", "1110 minNumOfElements: 1\nnumOfElements: 0\n", "[]"},
    };
    expectLists(texts, [](zkXMLValue& v) { v.evaluateStringVector(1, 4, 2, 3); }, stringsText);

    zkXMLValue clocks = valueOf("1s;2.5S indefinite", false);
    clocks.evaluateClockValueVector(0, 5, 0.0, 1.0);
    // ASSERT rather than EXPECT, since the lines below index the vector and must not run with
    // fewer than three items.
    ASSERT_EQ(clocks.getClockValueVector().size(), 3u);
    EXPECT_EQ(clocks.getClockValueVector()[1].getValue().getStringSTL(), "2.5s");
    EXPECT_FALSE(clocks.getClockValueVector()[2].getIsIndefinite());
}

TEST(zkXMLValue, DashPatterns)
{
    // One more than the limit of 100. The space at the end adds no item, as the reported count of
    // 101 shows.
    std::string hundredAndOne;
    for (int i = 0; i < 101; ++i)
        hundredAndOne += "1 ";
    // Pattern names are matched without regard to case or surrounding white space. Their lengths
    // are percentages, and since lengthsText prints the stored fraction, 5% here means a factor of
    // 5. Plain numbers such as "5 2" stay numbers.
    std::vector<zkListCase> const cases = {
        {"Dash", "5% 2%", "5% 2%"},
        {" dot ", "2% 2%", "2% 2%"},
        {"DotDotLongDash", "10% 2% 2% 2% 2% 2%", "10% 2% 2% 2% 2% 2%"},
        {"5 2", "5 2", "5 2"},
        {"", "", ""},
        {hundredAndOne, "1111 maxNumOfElements: 100\nnumOfElements: 101\n",
         lengthsText(std::vector<zkLength>(100, zkLength(1.0, zkLength::kUnitNumber)))},
    };
    expectLists(cases, [](zkXMLValue& v) { v.evaluateDashPattern(); },
                [](zkXMLValue const& v) { return lengthsText(v.getLengthVector()); });
}
