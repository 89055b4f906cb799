/*
 * Checks when an image texture counts as painted, where its alignment comes from and which
 * defaults a markup element leaves. The paint answer depends on alpha, image and background
 * together, so one table covers the combinations and repeats each on a clone. The two helpers
 * supply a visible background and an image that merely holds bytes.
 */
#include "zkTextureImage_v3.h"

#include <gtest/gtest.h>

#include <memory>

#include "zkAlignment2D.h"
#include "zkImageConstants_OLD.h"
#include "zkPaintColor_v3.h"
#include "zkPaintConstants_v3.h"

#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;

namespace {

zkFill_v3 visibleFill()
{
    return zkFill_v3(zkPaint_v3(zkPaintColor_v3(zkColor(0.0, 0.0, 1.0, 1.0))), zkMetadata_v3());
}

// Four bytes are no decodable picture, yet the opaque image row expects paint: the answer rests on
// the image having data, not on decoding it.
zkImage imageWithBytes()
{
    zkStreamBinary stream;
    stream.setData(std::vector<unsigned char>{0x89, 'P', 'N', 'G'});
    return zkImage(stream);
}

} // namespace

TEST(zkTextureImage_v3, HasPaintByAlphaImageAndBackground)
{
    // A background counts only where alpha lets it show, so it gives paint at 0.5 and 0.0 but not
    // at 1.0. An image counts only when alpha isn't practically zero: 0.002 already means
    // transparent, so comparing alpha with exactly 0 would fail that row.
    struct Case {
        char const* label;
        double alpha;
        bool hasImage;
        bool hasBackground;
        bool hasPaint;
    } const cases[] = {
        {"translucent, background only", 0.5, false, true, true},
        {"opaque, background only", 1.0, false, true, false},
        {"opaque, image", 1.0, true, false, true},
        {"transparent, image only", 0.002, true, false, false},
        {"transparent, background", 0.0, false, true, true},
        {"translucent, nothing", 0.5, false, false, false},
    };
    zkImageMapping_v3 const mapping(zkImageConstants_OLD::kAdjustmentCrop,
                                    zkAlignment2D::kBottomLeft, false);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        zkTextureImage_v3 const texture(c.hasImage ? imageWithBytes() : zkImage(), mapping,
                                        c.alpha, c.hasBackground ? visibleFill() : zkFill_v3(),
                                        zkTransform2D(), zkMetadata_v3());
        EXPECT_EQ(texture.hasPaint(), c.hasPaint);
        std::unique_ptr<zkTextureABC_v3> clone(texture.clone());
        EXPECT_EQ(clone->hasPaint(), c.hasPaint);
    }
}

TEST(zkTextureImage_v3, TakesAlignmentFromMapping)
{
    zkImageMapping_v3 const mapping(zkImageConstants_OLD::kAdjustmentTile,
                                    zkAlignment2D::kBottomLeft, true);
    zkTextureImage_v3 const texture(zkImage(), mapping, 0.5, zkFill_v3(), zkTransform2D(),
                                    zkMetadata_v3());
    EXPECT_EQ(texture.getAlignment(), zkAlignment2D::kBottomLeft);
    EXPECT_EQ(texture.getClassID(), zkPaintConstants_v3::kTextureImage);
    EXPECT_TRUE(texture.getMapping() == mapping);
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(texture.getAlpha255(), 128u);
    // The vertical axis points down, so the bottom left corner of a box 20 high lies at y = 20.
    EXPECT_EQ(texture.getReferencePoint(zkRect2D(0, 0, 10, 20)), zkPoint2D(0, 20));
    EXPECT_FALSE(texture == texture);
    EXPECT_FALSE(texture.serialize(2, 3, 3, 0, "").isEmpty());
}

TEST(zkTextureImage_v3, MarkupTextureIsOpaqueAndEmpty)
{
    zkXMLNodeCounter counter;
    zkTextureImage_v3 const texture(zkMarkupTest::element(
        counter, zkXMLElement::kTextureImage, {{2002, "0.5", true}}));
    // Alpha stays at 1.0 although the element carries an attribute with the value 0.5. Being
    // opaque and without an image, the texture then has no paint.
    EXPECT_DOUBLE_EQ(texture.getAlpha(), 1.0);
    EXPECT_EQ(texture.getAlignment(), zkAlignment2D::kCenterCenter);
    EXPECT_EQ(texture.getMapping().getAdjustment(),
              zkImageConstants_OLD::kAdjustmentReduceOrEnlarge);
    EXPECT_FALSE(texture.hasPaint());
}
