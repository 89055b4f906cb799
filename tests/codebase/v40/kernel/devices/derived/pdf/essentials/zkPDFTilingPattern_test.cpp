/*
 * Checks how tiling patterns are written out, how a paint decides their type, how their matrix is
 * set and when two of them are equal. The helper text serialises a pattern with its dictionary and
 * stream, and serves for zkPDFPattern as well because that passes as a zkPDFTilingPattern.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkAlignment2D.h"
#include "zkColor.h"
#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkPDFPattern.h"
#include "zkPDFTilingPattern.h"
#include "zkPaint_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkStreamStringOut.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;

namespace {
// The second argument is the object number written beside the image's name in the resources: 9
// gives "/Im2 9 0 R".
std::string text(zkPDFTilingPattern const& pattern, long image = 9)
{
    zkStreamStringOut out;
    pattern.getData(out, image);
    return out.getString().getStringSTL();
}
} // namespace

TEST(zkPDFTilingPattern, PatternOfASolidPaint)
{
    zkPDFPattern const pattern(zkPaint_v3(zkColor(1.0, 0.0, 0.0, 1.0)), zkString_v3("/Im2"));
    EXPECT_EQ(pattern.getDataForPatternPainting().getStringSTL(), "q /Im2 Do Q");
    // The length 11 counts "q /Im2 Do Q" without the line ends around it. As no matrix was set, no
    // /Matrix entry appears.
    EXPECT_EQ(text(pattern),
              "<< /Type /Pattern /PatternType 1 /PaintType 1 /TilingType 3 /BBox [0 0 1 1]"
              " /XStep 1 /YStep 1 /Resources << /ProcSet [/PDF /ImageB /ImageC /ImageI] "
              " /XObject << /Im2 9 0 R >> >> /Length 11 >>\r\nstream\r\nq /Im2 Do Q\r\nendstream");
}

// An uncoloured cell carries only a shape; its colour is given when the pattern is selected for
// painting.
TEST(zkPDFTilingPattern, PatternOfABitmapPaintIsUncoloured)
{
    zkPatternBitmap_v3 const bitmap(3, zkColor(0.0, 0.0, 0.0, 1.0), zkColor(1.0, 1.0, 1.0, 1.0),
                                    zkAlignment2D::kCenterCenter, zkFill_v3(), zkTransform2D(),
                                    zkMetadata_v3());
    zkPDFPattern const pattern(zkPaint_v3(bitmap), zkString_v3("/Im1"));
    EXPECT_EQ(pattern.getPaintType(), zkPDFTilingPattern::kUncolored);
    EXPECT_EQ(pattern.getTilingType(), zkPDFTilingPattern::kConstantSpacing);
}

// Each call writes its own entries, so the order does not matter. Multiplying would, in one of the
// two orders, have scaled the offset 10, 20 to 1000, 1000.
TEST(zkPDFTilingPattern, MatrixOperationsSetWithoutMultiplying)
{
    zkPDFPattern a(zkPaint_v3(), zkString_v3("/Im1")), b(a);
    a.scale(100, 50);
    a.translate(10, 20);
    b.translate(10, 20);
    b.scale(100, 50);
    EXPECT_EQ(a.getMatrix(), (std::vector<double>{100, 0, 0, 50, 10, 20}));
    EXPECT_EQ(b.getMatrix(), a.getMatrix());
    EXPECT_NE(text(a).find(" /Matrix [100 0 0 50 10 20] /Length 11 >>"), std::string::npos);

    // A matrix of four entries is filled up to six. The translation sets the first and fourth to 1
    // and keeps 3 and 4, whereas after the scale above those two entries stayed as they were.
    zkPDFTilingPattern t;
    t.setMatrix({2, 3, 4, 5});
    t.setMatrixTranslate(7, 8);
    EXPECT_EQ(t.getMatrix(), (std::vector<double>{1, 3, 4, 1, 7, 8}));
    zkPDFTilingPattern s;
    s.setMatrix({2, 3, 4, 5});
    s.setMatrixScale(7, 8);
    // The scale replaces 2 and 5 with 7 and 8 and adds a zero offset.
    EXPECT_EQ(s.getMatrix(), (std::vector<double>{7, 3, 4, 8, 0, 0}));
    zkPDFTilingPattern alone;
    alone.setMatrixTranslate(3, 4);
    EXPECT_EQ(alone.getMatrix(), (std::vector<double>{1, 0, 0, 1, 3, 4}));
}

// Object number and XUID do not count for equality; steps, matrix and image name do.
TEST(zkPDFTilingPattern, EqualityAndXUID)
{
    zkPDFTilingPattern a(zkString_v3("/Im1"), 1, 3, zkRect2D(0, 0, 1, 1), 1.0, 1.0);
    zkPDFTilingPattern b(a);
    b.setObjectID(4);
    b.setXUID({1, 2});
    EXPECT_EQ(a, b);
    EXPECT_NE(text(b).find(" /XUID [1 2] /Length"), std::string::npos);
    EXPECT_EQ(text(a).find("/XUID"), std::string::npos);
    zkPDFTilingPattern c(a);
    // The next double after 1 is about 2.2e-16 larger, which still counts as equal, while a
    // difference of 0.001 does not.
    c.setSteps(std::nextafter(1.0, 2.0), 1.0);
    EXPECT_EQ(a, c);
    c.setSteps(1.001, 1.0);
    EXPECT_NE(a, c);
    zkPDFTilingPattern d(a);
    d.setMatrixScale(2, 2);
    EXPECT_NE(a, d);
    zkPDFTilingPattern e(a);
    e.setImageName(zkString_v3("/Im2"));
    EXPECT_NE(a, e);
}
