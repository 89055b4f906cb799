/*
 * Checks the PDF operators and measures that zkPDFText derives from a text: text matrices, font
 * selection, rendering mode, underline and width. runOf and textOf build the input, the word
 * "Total" in Helvetica with a layout turned by a given angle. The matrices draw on the angle and
 * pivot of the text's layout, while the font and mode checks pass in a run and, where widths
 * count, a PDF font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkColor.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkFill_v3.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkLength.h"
#include "zkMetadata_v3.h"
#include "zkPDFFont.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkPDFFormat.h"
#include "zkPDFText.h"
#include "zkPaint_v3.h"
#include "zkPoint2D.h"
#include "zkStroke_v3.h"
#include "zkText.h"
#include "zkTextAnchor.h"
#include "zkTextConstants.h"
#include "zkTextFont.h"
#include "zkTextKerning.h"
#include "zkTextLayoutAnchor.h"
#include "zkTextPaint.h"
#include "zkTextRun.h"
#include "zkTextStroke.h"
#include "zkTextTruncation.h"

using namespace zkGRAPH;

namespace {
// The word stays fixed because the width check adds up the widths of its letters. Default paint
// and stroke give a run without a border.
zkTextRun runOf(double size, zkTextPaint const& paint = zkTextPaint(),
                zkTextStroke const& stroke = zkTextStroke())
{
    zkTextFont const font(zkFontFamily({zkString_v3("Helvetica")}),
                          zkFontSize(zkLength(size, zkLength::kUnitNumber)),
                          zkFontStyle(zkFontStyle::kPlain));
    return zkTextRun(zkString_v3("Total"), font, paint, stroke, zkTextKerning({}, {}, {}, {}));
}
// The angle is in radians. The new layout goes straight to the text, and no pointer to it is kept
// here.
zkText textOf(zkTextRun const& run, double angle, zkPoint2D anchor = zkPoint2D(100, 50))
{
    return zkText(run, new zkTextLayoutAnchor(zkTextAnchor(anchor, 1, 1, zkTextConstants::kNoMaxWidth, 20.0),
                                              angle, zkTextTruncation()));
}
} // namespace

// With c and s for cosine and sine, the matrix is c s s -c, followed by (1 - c)x + sy and y - sx -
// cy for the pivot (x, y). The -c mirrors the y axis, and the last two entries bring (x, -y) back
// to (x, y), so the pivot stays in place.
TEST(zkPDFText, MatricesFlipAndTurnAboutThePivot)
{
    zkText const straight = textOf(runOf(12), 0.0);
    zkPDFText const plain(straight);
    EXPECT_EQ(plain.getTransformationMatrix().getStringSTL(), "1 0 0 -1 0 0 Tm ");
    EXPECT_NE(plain.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL().find("false"), std::string::npos);

    zkText const turned = textOf(runOf(12), M_PI / 2);
    // The pivot is read from the layout, since it need not be the anchor point passed in.
    zkPoint2D const pivot = turned.getLayout()->getRotation().getPivotPoint();
    double const x = pivot.getX(), y = pivot.getY();
    zkPDFText const quarter(turned);
    // cos is below a millionth: written as 0; entries 5 and 6 are x + y and y - x.
    EXPECT_EQ(quarter.getTransformationMatrix().getStringSTL(),
              "0 1 1 0 " + zkPDFFormat::toString(x + y).getStringSTL() + " " +
                  zkPDFFormat::toString(y - x).getStringSTL() + " Tm ");
    // Here angle and pivot come from the caller: 100 + 50 = 150 and 50 - 100 = -50.
    EXPECT_EQ(zkPDFText(straight).getTransformationMatrix(M_PI / 2, zkPoint2D(100, 50)).getStringSTL(),
              "0 1 1 0 150 -50 Tm ");
    zkText const slight = textOf(runOf(12), 0.25);
    // The angle passed in is added to the text's own, 0.25 + 0.5 = 0.75, while the pivot (10, 20)
    // replaces the layout's. The expected numbers go through the same formatter, so rounding
    // cannot cause a difference.
    double const a = 0.75, c = std::cos(a), s = std::sin(a);
    std::string expected;
    for (double v : {c, s, s, -c, (1 - c) * 10 + s * 20, 20 - s * 10 - c * 20})
        expected += zkPDFFormat::toString(v).getStringSTL() + " ";
    EXPECT_EQ(zkPDFText(slight).calculateTransformationMatrix(0.5, zkPoint2D(10, 20)).getStringSTL(),
              expected + "Tm ");
}

TEST(zkPDFText, FontModeAndMetrics)
{
    zkText const text = textOf(runOf(9.5), 0.0);
    zkPDFText const pdf(text);
    EXPECT_EQ(pdf.getFont(text.getRun(0), zkString_v3("/F2")).getStringSTL(), "/F2 9.5 Tf ");
    zkPDFFont const none;
    zkTextRun const twelve = runOf(12);
    // Without a font the measures follow from the size alone: 0.05 * 12 = 0.6 for the thickness,
    // -0.1 * 12 = -1.2 for the offset, and a width of 0.
    EXPECT_DOUBLE_EQ(pdf.getUnderlineThickness(twelve, none), 0.6);
    EXPECT_DOUBLE_EQ(pdf.getUnderlineOffset(twelve, none), -1.2);
    EXPECT_EQ(pdf.getStringWidth(twelve, none), 0.0);
    // Helvetica: T 611, o 556, t 278, a 556, l 222 thousandths of the em.
    zkPDFFont const helvetica(zkPDFFontName(zkString_v3("Helvetica"), false, false),
                              zkPDFFontEncoding(zkPDFFontEncoding::kEncoding_CP1252), 0);
    // 611 + 556 + 278 + 556 + 222 = 2223 thousandths, at size 12 a width of 26.676.
    EXPECT_NEAR(pdf.getStringWidth(twelve, helvetica), 12 * 0.001 * 2223, 1e-9);

    // A plain colour needs no operator, because filling is the mode PDF starts with.
    EXPECT_EQ(pdf.getRenderingMode(runOf(12, zkTextPaint(zkPaint_v3(zkColor(1.0, 0.0, 0.0, 1.0))))).getStringSTL(), "");
    EXPECT_EQ(pdf.getRenderingMode(runOf(12)).getStringSTL(), "");
    zkPaint_v3 const gradient(zkColorGradientLinear_v3(
        zkColorGradientStop_v3(zkColor(1.0, 0.0, 0.0, 1.0), 0.0),
        zkColorGradientStop_v3(zkColor(0.0, 0.0, 1.0, 1.0), 1.0), 0.0, false, zkFill_v3(), zkMetadata_v3()));
    // Mode 7 adds the letters to the clipping path, through which a gradient can be painted; mode
    // 5 also strokes them, for the border.
    EXPECT_EQ(pdf.getRenderingMode(runOf(12, zkTextPaint(gradient))).getStringSTL(), "7 Tr ");
    zkTextStroke const border{zkStroke_v3()};
    // The check for mode 5 means something only if a default stroke counts as a border, so this is
    // made sure first.
    ASSERT_TRUE(border.hasBorderStroke());
    EXPECT_EQ(pdf.getRenderingMode(runOf(12, zkTextPaint(gradient), border)).getStringSTL(), "5 Tr ");
    EXPECT_EQ(pdf.getBackgroundBounds(text.getRun(0)), text.getRun(0).getLineBounds(0));
}
