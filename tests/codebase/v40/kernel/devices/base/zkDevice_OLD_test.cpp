/*
 * Exercises the arithmetic and state kept by the base device, using a recording subclass that
 * draws nothing so that a device can be created at all. The tests cover size and bitmap settings,
 * the rotation threshold, the error record, the fitting of gradient stops to a shape, the log of
 * drawing calls and the stack of clip counters. Gradient tests share one box of 100 by 100 and
 * mostly one shape from 25 to 75, so expected offsets can be read as fractions of the box. Each
 * test builds its own device, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <memory>

#include <cmath>

#include "zkDeviceClipping.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkRadialGradient.h"
#include "zkRect2D.h"
#include "zkRecordingDevice_OLD.h"

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkRect2D;

// One row of drawing specs with the values the device must report. The rows show that sizes round
// up (300.2 becomes 301) and that the rendering number picks the kind: 0 and -2 mean no bitmap and
// factor 0, while 1 and 3 mean a bitmap with that number as its factor.
struct SpecsCase {
    float width, height;
    short rendering;
    float expectedWidth, expectedHeight;
    bool bitmap;
    long factor;
};

TEST(zkDevice_OLD, DrawingSpecsGiveSizeAndRenderingKind)
{
    const SpecsCase cases[] = {
        {300.2f, 199.5f, 0, 301, 200, false, 0},
        {10, 10, -2, 10, 10, false, 0},
        {10, 10, 1, 10, 10, true, 1},
        {10, 10, 3, 10, 10, true, 3},
    };
    for (const SpecsCase& c : cases) {
        zkRecordingDevice_OLD device;
        zkDrawingSpecs const specs(c.width, c.height, c.rendering);
        device.setDrawingSpecs(&specs);
        float size[2];
        device.getDimension(size);
        EXPECT_FLOAT_EQ(size[0], c.expectedWidth);
        EXPECT_FLOAT_EQ(size[1], c.expectedHeight);
        EXPECT_EQ(device.getIsBitmap(), c.bitmap);
        EXPECT_EQ(device.getBitmapResolutionFactor(), c.factor);
    }
}

TEST(zkDevice_OLD, BitmapSizesAreWholeNumbers)
{
    zkRecordingDevice_OLD device;
    // Without drawing specs the factor is 1, unlike the 0 that specs with rendering 0 give.
    EXPECT_EQ(device.getBitmapResolutionFactor(), 1);
    EXPECT_FALSE(device.isError());
    device.setWidth(100.4f);
    EXPECT_FLOAT_EQ(device.getWidth(), 100.4f);
    // Turning bitmap mode on changes what a width set earlier reads as: 100.4 is kept until then
    // and reads as 100 afterwards.
    device.setIsBitmap(true);
    EXPECT_FLOAT_EQ(device.getWidth(), 100.0f);
    EXPECT_EQ(zkDevice_OLD::getDefaultID(), zkDevice_OLD::kQuartz);
}

TEST(zkDevice_OLD, RotationThreshold)
{
    zkRecordingDevice_OLD device;
    EXPECT_FALSE(device.doRotate(0.0001f));
    // 0.0001745 radians is just under 0.01 degrees and still counts as no rotation. The negative
    // angle below shows that the size of the angle decides, not its sign.
    EXPECT_FALSE(device.doRotate(0.0001745f));
    EXPECT_TRUE(device.doRotate(-0.0002f));
}

TEST(zkDevice_OLD, ErrorRecord)
{
    zkRecordingDevice_OLD device;
    device.setError(zkError::kQuickTimeError, short(-43), L"zkDevice_OLD/open/1");
    EXPECT_TRUE(device.isError());
    device.resetError();
    EXPECT_FALSE(device.isError());
    // After deleteError the device reports an error, whereas after resetError it reports none, so
    // the two calls are not interchangeable. The last setError checks that a record can be set
    // again after the delete.
    device.deleteError();
    EXPECT_TRUE(device.isError());
    device.setError(zkError::kOutOfMemory);
}

// Makes a black to white gradient with stops at 0 and 1 from an angle in degrees. The result goes
// through the constructor that takes a pointer, so the gradient tests also depend on that copy
// keeping the stops.
zkLinearGradient stops(double degrees)
{
    zkLinearGradient g(zkMath::degToRad(degrees), false);
    g.addColor(0, 0, 0, 0.0f);
    g.addColor(255, 255, 255, 1.0f);
    return zkLinearGradient(&g);
}

TEST(zkDevice_OLD, GradientOffsetsFitTheShape)
{
    zkRecordingDevice_OLD device;
    zkRect2D const box(0, 0, 100, 100);
    std::vector<double> const xs = {25, 75, 75, 25}, ys = {25, 25, 75, 75};
    // At multiples of 90 degrees the stops stay at 0 and 1 although the shape covers just the
    // middle half of the box. 90.005 is treated as a right angle too, so the comparison has a
    // tolerance.
    for (double degrees : {0.0, 90.0, 180.0, 270.0, 90.005}) {
        zkLinearGradient g = stops(degrees);
        device.setUpGradientOffsets(&g, xs, ys, box);
        EXPECT_FLOAT_EQ(g.getFirstOffset(), 0.0f) << degrees;
        EXPECT_FLOAT_EQ(g.getLastOffset(), 1.0f) << degrees;
    }
    zkLinearGradient g = stops(45);
    device.setUpGradientOffsets(&g, xs, ys, box);
    EXPECT_GT(g.getFirstOffset(), 0.0f);
    EXPECT_LT(g.getLastOffset(), 1.0f);
    zkLinearGradient f = stops(45);
    // Both points lie on the diagonal that the 45 degree gradient follows, a quarter and three
    // quarters along it, which gives 0.25 and 0.75.
    std::vector<float> const fx = {25, 75}, fy = {25, 75};
    device.setUpGradientOffsetsFloat(&f, fx, fy, box);
    EXPECT_NEAR(f.getFirstOffset(), 0.25f, 1e-5);
    EXPECT_NEAR(f.getLastOffset(), 0.75f, 1e-5);
    zkLinearGradient none = stops(45);
    // Without points there is no extent to fit, and the stops must stay as they were.
    device.setUpGradientOffsets(&none, {}, {}, box);
    EXPECT_FLOAT_EQ(none.getLastOffset(), 1.0f);
    zkRadialGradient radial;
    device.setUpGradientOffsets(&radial, xs, ys, box);
}

TEST(zkDevice_OLD, GradientsAreFittedOnACopy)
{
    zkRecordingDevice_OLD device;
    zkRect2D const box(0, 0, 100, 100);
    std::vector<float> const xs = {25, 75}, ys = {25, 75};
    zkLinearGradient shared = stops(45);
    // The second round shows that the shared gradient is untouched by the first. If stops were
    // moved in place, they would be squeezed again on every draw.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<zkPaint_OLD> holder;
        zkPaint_OLD* fitted = device.fitGradientCopy(&shared, xs, ys, box, holder);
        ASSERT_EQ(fitted, holder.get());
        EXPECT_NEAR(static_cast<zkLinearGradient*>(fitted)->getFirstOffset(), 0.25f, 1e-5) << i;
        EXPECT_NEAR(static_cast<zkLinearGradient*>(fitted)->getLastOffset(), 0.75f, 1e-5) << i;
    }
    EXPECT_FLOAT_EQ(shared.getFirstOffset(), 0.0f);
    EXPECT_FLOAT_EQ(shared.getLastOffset(), 1.0f);
    zkRadialGradient radial;
    std::unique_ptr<zkPaint_OLD> holder;
    // A radial gradient needs no fitting, so the caller gets its own pointer back and the holder
    // stays empty. Callers use the returned pointer in both cases and leave ownership to the
    // holder.
    EXPECT_EQ(device.fitGradientCopy(&radial, std::vector<double>{25}, std::vector<double>{25}, box, holder),
              &radial);
    EXPECT_EQ(holder, nullptr);
}

TEST(zkDevice_OLD, OvalPointsTurnWithALinearGradientOnly)
{
    zkRecordingDevice_OLD device;
    zkRect2D const box(0, 0, 100, 100);
    std::vector<float> xs = {100}, ys = {50};
    zkLinearGradient g = stops(90);
    // The point lies 50 to the right of the box centre (50, 50). A quarter turn moves that
    // distance to the y axis, giving (50, 100).
    device.setUpOvalGradientBoundsFloat(&g, xs, ys, box);
    EXPECT_NEAR(xs[0], 50, 1e-4);
    EXPECT_NEAR(ys[0], 100, 1e-4);
    zkRadialGradient radial;
    // The lists still hold the turned point, so an unchanged 50 proves that the radial gradient
    // left them alone.
    device.setUpOvalGradientBoundsFloat(&radial, xs, ys, box);
    EXPECT_NEAR(xs[0], 50, 1e-4);
}

TEST(zkDevice_OLD, DoubleListsAndRadialGradients)
{
    zkRecordingDevice_OLD device;
    zkRect2D const box(0, 0, 100, 100);
    std::vector<double> xs = {100}, ys = {50};
    zkLinearGradient g = stops(90);
    device.setUpOvalGradientBounds(&g, xs, ys, box);
    EXPECT_NEAR(xs[0], 50, 1e-9);
    EXPECT_NEAR(ys[0], 100, 1e-9);

    // One point: lo and hi coincide and every stop collapses onto it.
    zkLinearGradient single = stops(45);
    device.setUpGradientOffsets(&single, {50}, {50}, box);
    EXPECT_NEAR(single.getFirstOffset(), 0.5f, 1e-5);
    EXPECT_NEAR(single.getLastOffset(), 0.5f, 1e-5);

    zkRadialGradient radial;
    radial.addColor(0, 0, 0, 0.0f);
    radial.addColor(9, 9, 9, 1.0f);
    device.setUpGradientOffsets(&radial, {25, 75}, {25, 75}, box);
    EXPECT_FLOAT_EQ(radial.getFirstOffset(), 0.0f);
    EXPECT_FLOAT_EQ(radial.getLastOffset(), 1.0f);
    std::vector<double> rx = {100}, ry = {50};
    device.setUpOvalGradientBounds(&radial, rx, ry, box);
    EXPECT_DOUBLE_EQ(rx[0], 100);
    EXPECT_DOUBLE_EQ(ry[0], 50);
}

TEST(zkRecordingDevice_OLD, LogsCallsWithTheirArguments)
{
    zkRecordingDevice_OLD device;
    float const bounds[4] = {1, 2, 3, 4};
    device.open();
    // The cast picks the paint overload; a bare nullptr would fit both the paint and the shadow
    // variant and not compile.
    device.drawLine2D(nullptr, static_cast<zkPaint_OLD*>(nullptr), 1, 2, 3, 4, bounds);
    device.fillPath2D(static_cast<zkShadow_OLD*>(nullptr), {2, 3, 1}, {0, 1}, {0, 1}, nullptr, 2);
    device.close();
    EXPECT_EQ(device.names(),
              (std::vector<std::string>{"open", "drawLine2D", "fillPath2D*", "close"}));
    EXPECT_TRUE(device.calls[1].hasBounds);
    EXPECT_FLOAT_EQ(device.calls[1].y2, 4);
    EXPECT_FALSE(device.calls[2].hasBounds);
    EXPECT_EQ(device.calls[2].winding, 2);
}

TEST(zkDeviceClipping, CountersSaturateAtBothEnds)
{
    zkGRAPH::zkDeviceClipping clipping;
    EXPECT_FALSE(clipping.hasCounter());
    clipping.addCounter();
    // Decreasing at zero must stay at zero, since an unsigned value would otherwise wrap to a huge
    // number.
    clipping.decreaseCounter();
    EXPECT_EQ(clipping.getCounterValue(), 0u);
    for (int i = 0; i < 3; ++i)
        clipping.increaseCounter();
    EXPECT_EQ(clipping.getCounterValue(), 3u);
    // A new counter starts at 0 and hides the one holding 3; removing it brings the 3 back.
    clipping.addCounter();
    EXPECT_EQ(clipping.getCounterValue(), 0u);
    clipping.removeCounter();
    EXPECT_EQ(clipping.getCounterValue(), 3u);
    // The two calls differ in the third argument alone: 0 gives no text, 1 gives text that names
    // the counter.
    EXPECT_TRUE(clipping.serialize(2, 3, 0, 0, zkGRAPH::zkString_v3()).getWStringSTL().empty());
    EXPECT_NE(clipping.serialize(2, 3, 1, 0, zkGRAPH::zkString_v3())
                  .getWStringSTL()
                  .find(L"mClipCounter"),
              std::wstring::npos);
}

} // namespace
