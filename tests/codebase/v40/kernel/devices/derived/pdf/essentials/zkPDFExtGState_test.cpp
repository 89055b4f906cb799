/*
 * Checks the PDF text written for an extended graphics state and for colour operands. The state is
 * written through a string stream, with and without its /Type entry, and the colour is turned into
 * operand strings for several colour spaces. Those strings end in a space, so an operator can
 * follow directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkColor.h"
#include "zkPDFColor.h"
#include "zkPDFColorSpaceABC.h"
#include "zkPDFExtGState.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {
std::string text(zkPDFExtGState const& state, bool withType)
{
    zkStreamStringOut out;
    state.getData(out, withType);
    return out.getString().getStringSTL();
}
} // namespace

TEST(zkPDFExtGState, TextsAndEquality)
{
    zkPDFExtGState const fill(zkString_v3("/ca"), zkString_v3("0.5"));
    EXPECT_EQ(text(fill, true), "<< /Type /ExtGState /ca 0.5 >>");
    EXPECT_EQ(text(fill, false), "<< /ca 0.5 >>");
    zkPDFExtGState const empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(text(empty, true), "<< /Type /ExtGState   >>");
    // A key with an empty value still makes the state non-empty.
    EXPECT_FALSE(zkPDFExtGState(zkString_v3("/CA"), zkString_v3("")).isEmpty());

    zkPDFExtGState a(zkString_v3("/CA"), zkString_v3("1")), b(a);
    b.setObjectID(12);
    // The object number takes no part in equality, while values compare as text, so 1 and 1.0
    // differ below.
    EXPECT_EQ(a, b);
    EXPECT_EQ(b.getObjectID(), 12);
    EXPECT_NE(a, zkPDFExtGState(zkString_v3("/CA"), zkString_v3("1.0")));
    EXPECT_NE(a, zkPDFExtGState(zkString_v3("/ca"), zkString_v3("1")));
}

TEST(zkPDFColor, OperandsByColourSpace)
{
    zkColor const orange(1.0, 0.5, 0.0, 1.0);
    EXPECT_EQ(zkPDFColor(zkPDFColorSpaceABC::kDeviceRGB, orange).getColorAsString().getStringSTL(),
              "1 0.5 0 ");
    // Gray is written in RGB too.
    EXPECT_EQ(zkPDFColor(zkPDFColorSpaceABC::kDeviceGray, orange).getColorAsString().getStringSTL(),
              "1 0.5 0 ");
    zkPDFColor color(zkPDFColorSpaceABC::kDeviceCMYK, orange);
    // Each ink is one minus its component, so 1, 0.5, 0 gives 0, 0.5, 1, with 0 for black.
    EXPECT_EQ(color.getColorAsString().getStringSTL(), "0 0.5 1 0 ");
    color.setColor(zkPDFColorSpaceABC::kDeviceRGB, zkColor(0.25, 0.25, 0.25, 1.0));
    EXPECT_EQ(color.getColorAsString().getStringSTL(), "0.25 0.25 0.25 ");
}
