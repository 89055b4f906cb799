#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {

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
    EXPECT_EQ("/zkC.cpp", writer.getNewPath(zkString_v3(), "/zkC.cpp").getStringSTL());
}

TEST(zkSerialize, ClassFrames)
{
    auto frame = [](zkSerialize const& w, zkStreamStringOut& out) {
        w.addOpenClass(out, zkString_v3(), "src/zkThing.cpp");
        w.addCloseClass(out);
    };
    EXPECT_EQ("   <class name=\"zkThing.cpp\">\n   </class>\n", written(kXML, 3, 1, frame));
    EXPECT_EQ("\n-----------\nzkThing.cpp\n-----------\n", written(kDebug, 3, -2, frame));
    std::string const dashes(18, '-');
    EXPECT_EQ("\n   " + dashes + "\n   parent/zkThing.cpp\n   " + dashes + "\n",
              written(kDebug, 3, 1, [](zkSerialize const& w, zkStreamStringOut& out) {
                  w.addOpenClass(out, zkString_v3("parent"), "zkThing.cpp");
              }));
    EXPECT_EQ("", written(7, 3, 0, frame));
}

TEST(zkSerialize, ScalarItemsInBothTargets)
{
    auto items = [](zkSerialize const& w, zkStreamStringOut& out) {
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
    std::vector<zkPoint2D> const points = {{0, 10}, {-12.5, 3}, {100, -0.25}};
    auto vectors = [&points](zkSerialize const& w, zkStreamStringOut& out) {
        w.addVariable(out, zkString_v3("std::vector<zkPoint2D>"), zkString_v3("mPoints"), points);
        w.addVariable(out, zkString_v3("std::vector<zkPoint2D>"), zkString_v3("mNone"),
                      std::vector<zkPoint2D>());
    };
    EXPECT_EQ("", written(kXML, 1, 0, vectors));
    EXPECT_EQ("   std::vector<zkPoint2D> mPoints: [3]\n"
              "   [0]     0      10\n"
              "   [1] -12.5       3\n"
              "   [2]   100   -0.25\n"
              "   std::vector<zkPoint2D> mNone: [empty]\n",
              written(kDebug, 1, 0, vectors));
}

TEST(zkSerialize, EmptyLines)
{
    auto lines = [](zkSerialize const& w, zkStreamStringOut& out) {
        w.addEmptyLine(out, 0);
        w.addEmptyLine(out, 2);
    };
    EXPECT_EQ("\n\n", written(kXML, 3, 0, lines));
    EXPECT_EQ("\n\n", written(kDebug, 3, 0, lines));
}

}  // namespace
