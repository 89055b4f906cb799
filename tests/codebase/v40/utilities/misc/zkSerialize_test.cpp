/*
 * Pins down the exact text that the writer produces for its XML and debug targets. The tests pass
 * a callback to a helper, which builds a writer and a string stream, runs the callback and returns
 * the collected text. Early tests cover frames, indents and single items, later ones vectors, the
 * static toString functions and whole dumps of value classes. Since complete strings are compared,
 * a change of one blank, decimal or line end in the writer shows up here. Vectors appear in the
 * debug target and are left out of the XML.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "zkClockValue.h"
#include "zkColor.h"
#include "zkLength.h"
#include "zkLine2D.h"
#include "zkOrientation.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {

// The callback receives the writer first and the stream second, and may write several items into
// the same stream. A fresh pair is built per call, so no text or indent carries over from one
// comparison to the next.
template <typename Write>
std::string written(long target, long what, long indent, Write write)
{
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    write(writer, out);
    return out.getString().getStringSTL();
}

long const kXML = zkSerialize::kTargetXML;
long const kDebug = zkSerialize::kTargetDebug;

TEST(zkSerialize, WhatSelectsConstantsAndVariables)
{
    // The selector works as two bits: 1 stands for variables, 2 for constants, and 3 = 1 + 2 asks
    // for both.
    struct {
        long what;
        bool constants;
        bool variables;
    } const cases[] = {{1, false, true}, {2, true, false}, {3, true, true}};
    for (auto const& c : cases) {
        zkSerialize const writer(kXML, c.what, 0);
        EXPECT_EQ(c.constants, writer.doAddConstants()) << c.what;
        EXPECT_EQ(c.variables, writer.doAddVariables()) << c.what;
    }
}

TEST(zkSerialize, NewPathAddsTheFileNameOfTheSource)
{
    zkSerialize const writer(kXML, 3, 0);
    EXPECT_EQ("zkA.cpp", writer.getNewPath(zkString_v3(), "src/dir/zkA.cpp").getStringSTL());
    EXPECT_EQ("zkA.cpp/zkB.cpp",
              writer.getNewPath(zkString_v3("zkA.cpp"), "other/zkB.cpp").getStringSTL());
    // A slash at position 0 is not taken as a folder separator, so this name keeps it, unlike
    // src/dir/zkA.cpp, which is cut after its last slash.
    EXPECT_EQ("/zkC.cpp", writer.getNewPath(zkString_v3(), "/zkC.cpp").getStringSTL());
}

TEST(zkSerialize, ClassFrames)
{
    auto frame = [](zkSerialize const& w, zkStreamStringOut& out) {
        w.addOpenClass(out, zkString_v3(), "src/zkThing.cpp");
        w.addCloseClass(out);
    };
    EXPECT_EQ("   <class name=\"zkThing.cpp\">\n   </class>\n", written(kXML, 3, 1, frame));
    // The rules are as long as the title, 11 dashes for the 11 characters of zkThing.cpp. The
    // negative level -2 indents like 0, and closing a class adds nothing in this target.
    EXPECT_EQ("\n-----------\nzkThing.cpp\n-----------\n", written(kDebug, 3, -2, frame));
    // The title now includes the parent path: 6 characters for parent, 1 for the slash and 11 for
    // the file name make 18.
    std::string const dashes(18, '-');
    EXPECT_EQ("\n   " + dashes + "\n   parent/zkThing.cpp\n   " + dashes + "\n",
              written(kDebug, 3, 1, [](zkSerialize const& w, zkStreamStringOut& out) {
                  w.addOpenClass(out, zkString_v3("parent"), "zkThing.cpp");
              }));
    // Target 7 is neither XML nor debug, and the frame calls then write nothing.
    EXPECT_EQ("", written(7, 3, 0, frame));
}

TEST(zkSerialize, ScalarItemsInBothTargets)
{
    auto items = [](zkSerialize const& w, zkStreamStringOut& out) {
        // Blanks around type and name are layout for the debug text. XML trims them and, as the
        // type is blank, puts in the default for the value, here tUInt.
        w.addConstant(out, zkString_v3("  "), zkString_v3("kLimit  "), 7UL);
        w.addConstant(out, zkString_v3("tSInt"), zkString_v3("kOff"), -1L);
        w.addConstant(out, zkString_v3(""), zkString_v3("kRatio"), 0.25);
        w.addConstant(out, zkString_v3(""), zkString_v3("kSep"), '/');
        w.addConstant(out, zkString_v3("char "), zkString_v3("kName"), "");
        w.addVariable(out, zkString_v3("tSInt"), zkString_v3("mUnitID   "), 5L);
        w.addVariable(out, zkString_v3(""), zkString_v3("mOn"), true);
        w.addVariable(out, zkString_v3(""), zkString_v3("mText"), zkString_v3());
        w.addVariable(out, zkString_v3(""), zkString_v3("mPtr"), static_cast<char const*>(nullptr));
    };
    EXPECT_EQ("   <constant name=\"kLimit\" type=\"tUInt\">7</constant>\n"
              "   <constant name=\"kOff\" type=\"tSInt\">-1</constant>\n"
              "   <constant name=\"kRatio\" type=\"tReal\">0.25</constant>\n"
              "   <constant name=\"kSep\" type=\"tChar\">/</constant>\n"
              "   <constant name=\"kName\" type=\"char\"></constant>\n"
              "   <variable name=\"mUnitID\" type=\"tSInt\">5</variable>\n"
              "   <variable name=\"mOn\" type=\"tBool\">true</variable>\n"
              "   <variable name=\"mText\" type=\"zkString_v3\"></variable>\n"
              "   <variable name=\"mPtr\" type=\"???\">[NULL]</variable>\n",
              written(kXML, 3, 0, items));
    // Blanks after a name move behind the colon to align the values: kLimit has two, which with
    // the usual separator give three before the 7. A type of blanks is kept as it is here, whereas
    // an empty one is replaced by the default.
    EXPECT_EQ("   const    kLimit:   7\n"
              "   const tSInt kOff: -1\n"
              "   const tReal kRatio: 0.25\n"
              "   const tChar kSep: /\n"
              "   const char  kName: \"\"\n"
              "   tSInt mUnitID:    5\n"
              "   tBool mOn: true\n"
              "   zkString_v3 mText: [empty]\n"
              "   ??? mPtr: [NULL]\n",
              written(kDebug, 3, 0, items));
}

TEST(zkSerialize, VectorsAreWrittenInTheDebugTargetOnly)
{
    auto vectors = [](zkSerialize const& w, zkStreamStringOut& out) {
        w.addVariable(out, zkString_v3("std::vector<tSInt>"), zkString_v3("mIDs"),
                      std::vector<long>{7, -123, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        w.addVariable(out, zkString_v3("std::vector<tReal>"), zkString_v3("mNone"),
                      std::vector<double>{});
    };
    EXPECT_EQ("", written(kXML, 3, 0, vectors));
    std::string const debug = written(kDebug, 3, 0, vectors);
    // Comparing the position with 0 demands that the text starts with these lines. Values are
    // right-aligned to the widest, -123, and the indexes take two digits because the last of the
    // 12 elements has index 11.
    EXPECT_EQ(0U, debug.find("   std::vector<tSInt> mIDs: [12]\n"
                             "   [ 0]    7\n"
                             "   [ 1] -123\n"));
    EXPECT_NE(std::string::npos, debug.find("   [11]   10\n"));
    EXPECT_NE(std::string::npos, debug.find("   std::vector<tReal> mNone: [empty]\n"));
}

TEST(zkSerialize, GeometryScalarsInBothTargets)
{
    auto items = [](zkSerialize const& w, zkStreamStringOut& out) {
        w.addVariable(out, zkString_v3("zkPoint2D"), zkString_v3("mP0   "), zkPoint2D(1.5, -2));
        // Coordinates of a single point are rounded to three decimals, so 0.12345 comes out as
        // 0.123 and 7 as 7.000. Rectangles use the short number form instead, as in 1 2.5 30 4.
        w.addVariable(out, zkString_v3(""), zkString_v3("mP1"), zkPoint2D(0.12345, 7));
        w.addVariable(out, zkString_v3("zkRect2D"), zkString_v3("mBounds"),
                      zkRect2D(1, 2.5, 30, 4));
        w.addVariable(out, zkString_v3(" "), zkString_v3("mFrame"), zkRect2D());
    };
    EXPECT_EQ("   <variable name=\"mP0\" type=\"zkPoint2D\">1.500 -2.000</variable>\n"
              "   <variable name=\"mP1\" type=\"zkPoint2D\">0.123 7.000</variable>\n"
              "   <variable name=\"mBounds\" type=\"zkRect2D\">1 2.5 30 4</variable>\n"
              "   <variable name=\"mFrame\" type=\"zkRect2D\">0 0 0 0</variable>\n",
              written(kXML, 1, 0, items));
    EXPECT_EQ("   zkPoint2D mP0:    1.500 -2.000\n"
              "   zkPoint2D mP1: 0.123 7.000\n"
              "   zkRect2D mBounds: 1 2.5 30 4\n"
              "     mFrame: 0 0 0 0\n",
              written(kDebug, 1, 0, items));
}

TEST(zkSerialize, PointVectorsAreTwoAlignedColumns)
{
    // The columns get their own number of decimals, taken from the value that needs most: one for
    // x because of -12.5, two for y because of -0.25. That is why 10 is written as 10.00 but 100
    // as 100.0. Both columns are then right-aligned, here five characters wide.
    std::vector<zkPoint2D> const points = {{0, 10}, {-12.5, 3}, {100, -0.25}};
    auto vectors = [&points](zkSerialize const& w, zkStreamStringOut& out) {
        w.addVariable(out, zkString_v3("std::vector<zkPoint2D>"), zkString_v3("mPoints"), points);
        w.addVariable(out, zkString_v3("std::vector<zkPoint2D>"), zkString_v3("mNone"),
                      std::vector<zkPoint2D>());
    };
    EXPECT_EQ("", written(kXML, 1, 0, vectors));
    EXPECT_EQ("   std::vector<zkPoint2D> mPoints: [3]\n"
              "   [0]   0.0   10.00\n"
              "   [1] -12.5    3.00\n"
              "   [2] 100.0   -0.25\n"
              "   std::vector<zkPoint2D> mNone: [empty]\n",
              written(kDebug, 1, 0, vectors));
}

TEST(zkSerialize, EmptyLines)
{
    auto lines = [](zkSerialize const& w, zkStreamStringOut& out) {
        w.addEmptyLine(out, 0);
        w.addEmptyLine(out, 2);
    };
    // The two calls together give two bare line ends, without indent, and both targets agree.
    EXPECT_EQ("\n\n", written(kXML, 3, 0, lines));
    EXPECT_EQ("\n\n", written(kDebug, 3, 0, lines));
}

TEST(zkSerialize, FileNamesAndIndents)
{
    struct {
        char const* path;
        char const* name;
    } const names[] = {{"zkThing.cpp", "zkThing.cpp"},
                       {"codebase/v40/zkThing.cpp", "zkThing.cpp"},
                       {"codebase/v40/", ""},
                       {"/", "/"},
                       {"/zkThing.cpp", "/zkThing.cpp"}};
    for (auto const& c : names)
        EXPECT_EQ(c.name, zkSerialize::getFileName(c.path).getStringSTL()) << c.path;

    // Items sit one step of three blanks deeper than their class. Level 2 gives 2 * 3 = 6 for the
    // class and 3 * 3 = 9 for items, and negative levels count as 0.
    struct {
        long level;
        unsigned long item, klass;
    } const indents[] = {{0, 3, 0}, {2, 9, 6}, {-1, 3, 0}, {-4, 3, 0}};
    for (auto const& c : indents) {
        zkSerialize const writer(kDebug, 3, c.level);
        EXPECT_EQ(std::string(c.item, ' '), writer.getItemIndent().getStringSTL()) << c.level;
        EXPECT_EQ(std::string(c.klass, ' '), writer.getClassIndent().getStringSTL()) << c.level;
    }
}

TEST(zkSerialize, DefaultTypeTextsByCode)
{
    struct {
        long code;
        char const* type;
    } const cases[] = {{0, "???"},          {1, "tBool"},         {2, "tSInt"},
                       {3, "tUInt"},        {4, "tReal"},         {5, "tChar"},
                       {6, "tChar[]"},      {7, "zkString_v3"},   {8, "zkPoint2D"},
                       {9, "zkSize2D"},     {10, "zkLine2D"},     {11, "zkRect2D"},
                       {12, "zkPath2D"},    {13, "kTypeColor"},   {14, "kTypeLength"},
                       {15, "kTypeOrientation"}, {16, "???"},     {17, "???"},
                       {-1, "???"}};
    for (auto const& c : cases) {
        std::string const xml = written(kXML, 3, 0, [&c](zkSerialize const& w, zkStreamStringOut& out) {
            // The value arrives as finished text, so the same v can be paired with any code. The
            // final argument chooses between constant and variable.
            w.addItem(out, zkString_v3("   "), zkString_v3("m"), zkString_v3("v"), c.code, false);
        });
        EXPECT_EQ(std::string("   <variable name=\"m\" type=\"") + c.type + "\">v</variable>\n", xml)
            << c.code;
    }
    // Quoted values are those of the two text codes.
    EXPECT_EQ("   const tChar[] k: \"x\"\n   zkString_v3 m: \"y\"\n   tSInt n: z\n",
              written(kDebug, 3, 0, [](zkSerialize const& w, zkStreamStringOut& out) {
                  w.addItem(out, zkString_v3(), zkString_v3("k"), zkString_v3("x"), 6, true);
                  w.addItem(out, zkString_v3(), zkString_v3("m"), zkString_v3("y"), 7, false);
                  w.addItem(out, zkString_v3(), zkString_v3("n"), zkString_v3("z"), 2, false);
              }));
}

TEST(zkSerialize, TextTablesAsConstants)
{
    // A table is written as one item per text, repeated under the same name, so a reader has to
    // rely on the order. The count decides how far the array is read: 3 writes the whole table, 0
    // writes no line, and 1 stops after alpha. It must not exceed the length of the array, which
    // the writer cannot find out from the pointer.
    char const* const texts[] = {"alpha", "", "gamma"};
    auto table = [&texts](zkSerialize const& w, zkStreamStringOut& out) {
        w.addConstant(out, zkString_v3("char "), zkString_v3("kNames "), 3UL, texts);
        w.addConstant(out, zkString_v3("char "), zkString_v3("kNone"), 0UL, texts);
        w.addTextArray(out, zkString_v3("char"), zkString_v3("mNames"), 1UL, texts, false);
    };
    // XML replaces the given type by tChar*[], while the debug text below keeps the caller's char.
    EXPECT_EQ("   <constant name=\"kNames\" type=\"tChar*[]\">alpha</constant>\n"
              "   <constant name=\"kNames\" type=\"tChar*[]\"></constant>\n"
              "   <constant name=\"kNames\" type=\"tChar*[]\">gamma</constant>\n"
              "   <variable name=\"mNames\" type=\"tChar*[]\">alpha</variable>\n",
              written(kXML, 3, 0, table));
    EXPECT_EQ("   const char  kNames:  \"alpha\"\n"
              "   const char  kNames:  \"\"\n"
              "   const char  kNames:  \"gamma\"\n"
              "   char mNames: \"alpha\"\n",
              written(kDebug, 3, 0, table));
}

TEST(zkSerialize, IndexLabelsFollowTheCount)
{
    // Cuts out the line of element 5, from its label to the line end. The unpadded label is looked
    // for first, then the padded one; if both were absent, substr would throw because the position
    // is npos.
    auto labelOf = [](std::size_t count) {
        std::vector<char> const values(count, 'x');
        std::string const text =
            written(kDebug, 1, 0, [&values](zkSerialize const& w, zkStreamStringOut& out) {
                w.addVariable(out, zkString_v3("std::vector<char>"), zkString_v3("mChars"),
                              values);
            });
        std::size_t const at = text.find("[5]") != std::string::npos ? text.find("[5]")
                                                                      : text.find("[ 5]");
        return text.substr(at, text.find('\n', at) - at);
    };
    // Nine elements end at index 8, so one digit is enough. Twelve end at index 11, and index 5 is
    // padded to two.
    EXPECT_EQ("[5] \"x\"", labelOf(9));
    EXPECT_EQ("[ 5] \"x\"", labelOf(12));
}

TEST(zkSerialize, ValueVectors)
{
    auto vectors = [](zkSerialize const& w, zkStreamStringOut& out) {
        w.addVariable(out, zkString_v3("std::vector<zkString_v3>"), zkString_v3("mNames"),
                      std::vector<zkString_v3>{zkString_v3("a"), zkString_v3("")});
        w.addVariable(out, zkString_v3("std::vector<tUInt>"), zkString_v3("mCounts"),
                      std::vector<unsigned long>{5, 120});
        // A byte is shown as a quoted character, 65 as A. With no type given, the heading is just
        // the name and the count, without a colon; the vector of sizes below does the same with
        // its type when the name is missing.
        w.addVariable(out, zkString_v3(""), zkString_v3("mBytes"),
                      std::vector<unsigned char>{65});
        w.addVariable(out, zkString_v3("std::vector<zkSize2D>"), zkString_v3(""),
                      std::vector<zkSize2D>{zkSize2D(10, 2.5), zkSize2D(100, 20)});
        w.addVariable(out, zkString_v3("std::vector<zkColor>"), zkString_v3("mColors"),
                      std::vector<zkColor>{zkColor(1.0, 0.0, 0.5, 1.0)});
    };
    EXPECT_EQ("", written(kXML, 1, 0, vectors));
    std::string const debug = written(kDebug, 1, 0, vectors);
    EXPECT_NE(std::string::npos, debug.find("   std::vector<zkString_v3> mNames: [2]\n"
                                            "   [0] \"a\"\n"
                                            "   [1] \"\"\n"));
    EXPECT_NE(std::string::npos, debug.find("   std::vector<tUInt> mCounts: [2]\n"
                                            "   [0]   5\n"
                                            "   [1] 120\n"));
    EXPECT_NE(std::string::npos, debug.find("   mBytes [1]\n   [0] \"A\"\n"));
    // Width and height are separate columns: 10 and 100 need no decimals, while 2.5 forces one on
    // the other column and turns 20 into 20.0.
    EXPECT_NE(std::string::npos, debug.find("   std::vector<zkSize2D> [2]\n"
                                            "   [0]  10    2.5\n"
                                            "   [1] 100   20.0\n"));
    // Colour parts between 0 and 1 are scaled to 255 and rounded, so 0.5 gives 127.5 and is
    // written as 128.
    EXPECT_NE(std::string::npos, debug.find(" 255   0 128 255\n")) << debug;
}

// Orientations and clock values are written as their own texts: "auto" or the angle,
// "indefinite" or the clock text.
TEST(zkSerialize, OrientationsAndClockValuesAsTheirTexts)
{
    zkClockValue indefinite;
    indefinite.setToIndefinite();
    auto values = [&](zkSerialize const& w, zkStreamStringOut& out) {
        w.addVariable(out, zkString_v3("zkOrientation"), zkString_v3("mAuto"), zkOrientation(zkOrientation::cAutomatic()));
        // The double is stored as the angle itself and written unchanged as 45; no conversion from
        // degrees takes place on this path.
        w.addVariable(out, zkString_v3(""), zkString_v3("mTurn"), zkOrientation(45.0));
        w.addVariable(out, zkString_v3("zkClockValue"), zkString_v3("mBegin"), indefinite);
        w.addVariable(out, zkString_v3("std::vector<zkClockValue>"), zkString_v3("mTimes"),
                      std::vector<zkClockValue>{zkClockValue(zkString_v3("2s")), indefinite});
    };
    EXPECT_EQ("   zkOrientation mAuto: auto\n"
              "   kTypeOrientation mTurn: 45\n"
              "   zkClockValue mBegin: indefinite\n"
              "   std::vector<zkClockValue> mTimes: [2]\n"
              "   [0] 2s\n"
              "   [1] indefinite\n",
              written(kDebug, 1, 0, values));
    // The clock value vector was passed here too but leaves no trace in XML, whereas the three
    // single values appear with their types.
    EXPECT_EQ("   <variable name=\"mAuto\" type=\"zkOrientation\">auto</variable>\n"
              "   <variable name=\"mTurn\" type=\"kTypeOrientation\">45</variable>\n"
              "   <variable name=\"mBegin\" type=\"zkClockValue\">indefinite</variable>\n",
              written(kXML, 1, 0, values));
}

TEST(zkSerialize, StaticVectorAndSetTexts)
{
    std::vector<long> const longs = {7, -123};
    // The width is the longest text plus one separating blank. An empty flat vector therefore
    // gives 1, but a nested one without rows gives 0. For the longs, -123 has 4 characters and
    // gives 5; 0.333333333 is printed as 0.333333, 8 characters, and gives 9. Nested rows are
    // measured together, so 99999 gives 6.
    EXPECT_EQ(1, zkSerialize::getFieldWidth(std::vector<double>()));
    EXPECT_EQ(0, zkSerialize::getFieldWidth(std::vector<std::vector<long>>()));
    EXPECT_EQ(5, zkSerialize::getFieldWidth(longs));
    EXPECT_EQ(9, zkSerialize::getFieldWidth(std::vector<double>{0.333333333, 1}));
    EXPECT_EQ(6, zkSerialize::getFieldWidth(
                     std::vector<std::vector<unsigned long>>{{1, 2}, {99999}, {}}));

    // A null text marks the row whose expected string is built in the loop. With width 2 the 7
    // gets one blank, but -123 is already longer: it is neither cut nor separated from the 7.
    // Ignoring the width puts a single blank between the values.
    struct {
        long width;
        char const* text;
    } const widths[] = {{zkSerialize::kFieldWidthAuto, "    7 -123"},
                        {zkSerialize::kFieldWidthIgnore, "7 -123"},
                        {2, " 7-123"},
                        {1000, nullptr}};
    for (auto const& c : widths) {
        std::string const text = zkSerialize::toString(longs, c.width).getStringSTL();
        if (c.text != nullptr)
            EXPECT_EQ(c.text, text) << c.width;
        else
            EXPECT_EQ(std::string(100, ' ') + "7" + std::string(100, ' ') + "-123", text)
                << "padding stops at 100 blanks";
    }
    // Width 0 fits the field to the longest text, 2 + 1 = 3 characters, and -1 in the next line
    // separates by one blank. The set supplies its values in ascending order.
    EXPECT_EQ(" -4  3 10", zkSerialize::toString(std::set<long>{10, -4, 3}, 0).getStringSTL());
    EXPECT_EQ("0.5 2", zkSerialize::toString(std::vector<double>{0.5, 2}, -1).getStringSTL());
    // The rows share one width, 3 + 1 = 4 from the 300, so that columns line up across rows.
    // Nested vectors start with a line end and label their rows, unlike flat ones.
    EXPECT_EQ("\n[0]    1  20\n[1]  300\n",
              zkSerialize::toString(std::vector<std::vector<long>>{{1, 20}, {300}}).getStringSTL());
    EXPECT_EQ("a b", zkSerialize::toString(std::vector<char>{'a', 'b'}).getStringSTL());
    EXPECT_EQ("x yz", zkSerialize::toString(std::vector<zkString_v3>{zkString_v3("x"),
                                                                      zkString_v3("yz")})
                          .getStringSTL());
}

// The writer's own dump: its labels, padding and order are fixed.
TEST(zkSerialize, ItsOwnDump)
{
    // The constructor values 1, 1 and 4 are there to be seen in the dump. How the dump looks
    // depends on the arguments of serialize, which is why this XML writer can describe itself in
    // the debug form without the indent of level 4.
    zkSerialize const writer(kXML, 1, 4);
    EXPECT_EQ("", writer.serialize(kDebug, 3, 0, 0, zkString_v3()).getStringSTL());
    EXPECT_EQ("\n"
              "---------------\n"
              "zkSerialize.cpp\n"
              "---------------\n"
              "   const tSInt kTargetXML: 1\n"
              "   const tSInt kTargetDebug: 2\n"
              "\n"
              "   const tSInt kAddTopLevelOnly: 1\n"
              "   const tSInt kAddAllSubLevels: -1\n"
              "\n"
              "   const tSInt kAddVariablesOnly:         1\n"
              "   const tSInt kAddConstantsOnly:         2\n"
              "   const tSInt kAddVariablesAndConstants: 3\n"
              "\n"
              "   const tSInt kTypeBool:         1\n"
              "   const tSInt kTypeSInt:         2\n"
              "   const tSInt kTypeUInt:         3\n"
              "   const tSInt kTypeReal:         4\n"
              "   const tSInt kTypeChar:         5\n"
              "   const tSInt kTypeCharArray:    6\n"
              "   const tSInt kTypeString:       7\n"
              "   const tSInt kTypePoint2D:      8\n"
              "   const tSInt kTypeSize2D:       9\n"
              "   const tSInt kTypeLine2D:       10\n"
              "   const tSInt kTypeRect2D:       11\n"
              "   const tSInt kTypePath2D:       12\n"
              "   const tSInt kTypeColor:        13\n"
              "   const tSInt kTypeLength:       14\n"
              "   const tSInt kTypeOrientation:  15\n"
              "   tSInt mTarget:      1\n"
              "   tSInt mFlags:       1\n"
              "   tSInt mIndentLevel: 4\n",
              writer.serialize(kDebug, 3, zkSerialize::kAddAllSubLevels, 0, zkString_v3())
                  .getStringSTL());
    // Selector 1 drops the constants. Level 2 indents the class by 6 blanks and its variables by
    // 9, and the parent path does not show in XML.
    EXPECT_EQ("      <class name=\"zkSerialize.cpp\">\n"
              "         <variable name=\"mTarget\" type=\"tSInt\">1</variable>\n"
              "         <variable name=\"mFlags\" type=\"tSInt\">1</variable>\n"
              "         <variable name=\"mIndentLevel\" type=\"tSInt\">4</variable>\n"
              "      </class>\n",
              writer.serialize(kXML, 1, 1, 2, zkString_v3("parent")).getStringSTL());
}

// A value class written through the writer, with a nested object left out and a null one.
TEST(zkSerialize, LengthDumpThroughTheWriter)
{
    zkLength const length(2.5, zkLength::kUnitPoint);
    std::string const text =
        length.serialize(kDebug, 3, zkSerialize::kAddTopLevelOnly, 0, zkString_v3())
            .getStringSTL();
    EXPECT_EQ(0U, text.find("\n--------\nzkLength\n--------\n"
                            "   const tSInt kAutomatic: 0\n"))
        << text;
    // The unit passed by name is stored as its id 6. The null range pointer is written as a quoted
    // marker text, so the line stays in the dump even with nothing to descend into.
    EXPECT_NE(std::string::npos, text.find("   const tSInt kUnitFoot: 12\n"
                                           "   tReal mLength: 2.5\n"
                                           "   tSInt mUnitID: 6\n"
                                           "   zkRange* mRange: \"ZK_NULL_PTR\"\n"))
        << text;
}

// A nested object at indent 2: class lines indented by 6 blanks, items by 9.
TEST(zkSerialize, SizeDumpNestedInBothTargets)
{
    zkSize2D const size(10, 2.5);
    // The rules span the parent path as well, 12 dashes for zkA/zkSize2D.
    EXPECT_EQ("\n"
              "      ------------\n"
              "      zkA/zkSize2D\n"
              "      ------------\n"
              "         tReal mWidth:  10\n"
              "         tReal mHeight: 2.5\n",
              size.serialize(kDebug, 1, 1, 2, zkString_v3("zkA")).getStringSTL());
    EXPECT_EQ("      <class name=\"zkSize2D\">\n"
              "         <variable name=\"mWidth\" type=\"tReal\">10</variable>\n"
              "         <variable name=\"mHeight\" type=\"tReal\">2.5</variable>\n"
              "      </class>\n",
              size.serialize(kXML, 3, -1, 2, zkString_v3("zkA")).getStringSTL());
    // Selector 2 leaves out the two variables, and a size writes no constants, as the dump with
    // selector 3 shows.
    EXPECT_EQ("      <class name=\"zkSize2D\">\n      </class>\n",
              size.serialize(kXML, 2, -1, 2, zkString_v3()).getStringSTL())
        << "constants only: the frame without variables";
}

}  // namespace
