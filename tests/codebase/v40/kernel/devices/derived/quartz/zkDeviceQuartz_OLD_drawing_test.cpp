// What the CoreGraphics device draws: pixels of a bitmap at chosen points.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkClip2D.h"
#include "zkDeviceQuartz_OLD.h"
#include "zkExternal.h"
#include "zkImageMapping_OLD.h"
#include "zkImage_OLD.h"
#include "zkFont_OLD.h"
#include "zkGObject2D.h"
#include "zkLinearGradient.h"
#include "zkPath2D_OLD.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkText_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkUserSettings.h"
#include "zkError.h"
#include "zkLocalization.h"
#include "../../../../essentials/exceptions/zkTraceCapture.h"
#include "zkplatform/quartz_bitmap.h"
#include "zkplatform/textline.h"

namespace {

// The channels are ints, so the differences taken in near() can go negative instead of wrapping as
// bytes would.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

// The device drawing into a white bitmap of its own, y downward from the top left as
// after open().
class DrawingDevice : public zkDeviceQuartz_OLD {
public:
    // The buffer holds four bytes per pixel, all 255, which is opaque white. The canvas is handed
    // its address, so the vector must not be resized while the context exists.
    DrawingDevice(const zkUserSettings* settings, int width, int height)
        : zkDeviceQuartz_OLD(settings), mW(width), mH(height),
          mPixels(std::size_t(width) * std::size_t(height) * 4, 255)
    {
        setWidth(float(width));
        setHeight(float(height));
        auto const space = *zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
        auto canvas = zkplatform::BitmapCanvas::create(mPixels.data(), std::size_t(width),
                                                       std::size_t(height), std::size_t(width) * 4,
                                                       &space);
        // The translation comes first so that a point is flipped and then moved: y becomes height
        // - y. In a bitmap 120 high, y = 0 lands on 120 and y = 120 on 0. The other order would
        // put the drawing outside the bitmap.
        canvas->translate(0.0, height);
        canvas->scale(1.0, -1.0);
        mContext = std::move(canvas);
        // Smoothing is off in the device and in the context alike, because many checks compare
        // colours with tolerance 0 and blended edge pixels would upset them.
        mShapeAntialiasing = false;
        mContext->setShouldAntialias(false);
    }

    // The canvas writes into the pixels when it goes: before they go.
    ~DrawingDevice() override { mContext.reset(); }

    // Flushes first, since drawing reaches the buffer only then, and reads four bytes in row
    // order. In a bitmap 200 wide, (125, 85) starts at byte (85 * 200 + 125) * 4 = 68500. The
    // point must lie inside the bitmap, as nothing checks it.
    Pixel at(int x, int y)
    {
        static_cast<zkplatform::BitmapCanvas*>(mContext.get())->flush();
        std::uint8_t const* p = &mPixels[(std::size_t(y) * std::size_t(mW) + std::size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Allows 8 steps per channel, so 247 still counts as white and 246 does not.
    bool isWhite(int x, int y) { return near(at(x, y), {255, 255, 255, 255}, 8); }
    // All pixels at once, for scans of many.
    std::vector<Pixel> pixels()
    {
        static_cast<zkplatform::BitmapCanvas*>(mContext.get())->flush();
        std::vector<Pixel> all;
        for (std::size_t i = 0; i + 3 < mPixels.size(); i += 4)
            all.push_back({mPixels[i], mPixels[i + 1], mPixels[i + 2], mPixels[i + 3]});
        return all;
    }
    // Each channel, alpha included, has to be within the tolerance on its own; differences are not
    // added up.
    static bool near(Pixel p, Pixel q, int tolerance)
    {
        return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
               std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
    }
    // Exposes the base class's own count, so that a test can tell a replaced clip from a stacked
    // one.
    long clipStates() const { return mClipStateCount; }
    zkplatform::DrawTransform ctm() const { return mContext->currentTransform(); }

private:
    int mW, mH;
    // Members of the derived class are destroyed before those of the base, and the context belongs
    // to the base. That is why the destructor has to reset it by hand.
    std::vector<std::uint8_t> mPixels;
};

Pixel const kOpaqueRed = {255, 0, 0, 255};
Pixel const kOpaqueBlue = {0, 0, 255, 255};
Pixel const kOpaqueBlack = {0, 0, 0, 255};

// GoogleTest builds a new fixture for each test, so every test starts on a white bitmap with no
// clip or error left from another.
class QuartzDrawing : public ::testing::Test {
protected:
    // Declared before the device, which is given its address: the settings are built first and
    // destroyed last.
    zkUserSettings mSettings;
    DrawingDevice mDevice{&mSettings, 200, 120};
    zkBasicPaint mRed{short(255), short(0), short(0)};
    zkBasicPaint mBlue{short(0), short(0), short(255)};

    // Covers the full 200 by 120 bitmap, so whatever stays white afterwards was kept out by the
    // clip.
    void fillWhole(zkPaint_OLD* paint)
    {
        std::vector<float> const xs = {0, 200, 200, 0}, ys = {0, 0, 120, 120};
        mDevice.fillPolygon2D(paint, xs, ys, nullptr, zkGObject2D::kWindingNonZero);
    }
    // Unlike fillWhole() this passes the box along with the polygon. Gradients are fitted to that
    // box and paint nothing without it.
    void fillRect(zkPaint_OLD* paint, float l, float t, float r, float b, short winding = 2)
    {
        std::vector<float> const xs = {l, r, r, l}, ys = {t, t, b, b};
        float const bounds[4] = {l, t, r, b};
        mDevice.fillPolygon2D(paint, xs, ys, bounds, winding);
    }
    // Ten verbs for eight points: a move and three lines take four points per square, and a close
    // takes none.
    static std::vector<short> squares()
    {
        using P = zkPath2D_OLD;
        return {P::kVerbMoveTo, P::kVerbLineTo, P::kVerbLineTo, P::kVerbLineTo, P::kVerbClose,
                P::kVerbMoveTo, P::kVerbLineTo, P::kVerbLineTo, P::kVerbLineTo, P::kVerbClose};
    }
};

// --- Clipping ---------------------------------------------------------------------------

TEST_F(QuartzDrawing, ASecondClipRectangleReplacesTheFirst)
{
    mDevice.resetClipRegion();
    float const first[4] = {0, 0, 50, 50};
    // The arrays hold left, top, right, bottom: this one ends at x = 150, so (160, 85) stays
    // white. The two rectangles do not overlap, so intersecting them would leave nothing to paint
    // at (125, 85).
    float const second[4] = {100, 60, 150, 110};
    mDevice.setClipRect(first);
    mDevice.setClipRect(second);
    fillWhole(&mRed);
    EXPECT_TRUE(mDevice.isWhite(25, 25));
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(125, 85), kOpaqueRed, 0));
    EXPECT_TRUE(mDevice.isWhite(160, 85));
    // One reset and two rectangles leave a count of 2, as the second rectangle takes the place of
    // the first.
    EXPECT_EQ(mDevice.clipStates(), 2);
}

TEST_F(QuartzDrawing, InvalidClipRectanglesLeaveTheClipAlone)
{
    mDevice.resetClipRegion();
    float const clip[4] = {10, 10, 60, 60};
    mDevice.setClipRect(clip);
    // This overload takes width and height, where the array form takes the right and bottom edges.
    struct Case {
        float x, y, w, h;
        short mode;
    } const cases[] = {
        {0, 0, 0, 50, zkClip2D::kRegionIntersection},       // no width
        {0, 0, 50, 0, zkClip2D::kRegionIntersection},       // no height
        {0, 0, 40000, 50, zkClip2D::kRegionIntersection},   // beyond the coordinate range
        {100, 0, 50, 50, zkClip2D::kRegionNew},             // mode not accepted
        {100, 0, 50, 50, zkClip2D::kRegionReset},
    };
    for (auto const& c : cases)
        mDevice.setClipRect(c.x, c.y, c.w, c.h, c.mode);
    fillWhole(&mRed);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(30, 30), kOpaqueRed, 0));
    // The two rectangles with a refused mode start at x = 100, so this point would turn red if
    // either had replaced the clip.
    EXPECT_TRUE(mDevice.isWhite(120, 30));
    EXPECT_TRUE(mDevice.isWhite(5, 5));
}

TEST_F(QuartzDrawing, ClipRegionFollowsItsWindingRuleInEveryAcceptedMode)
{
    // Two nested squares drawn the same way round.
    std::vector<float> const xs = {10, 90, 90, 10, 30, 70, 70, 30};
    // The outer square spans 10 to 90 and the inner one 30 to 70. At (50, 50) both surround the
    // point in the same direction: two crossings are outside under even-odd, while a winding of 2
    // is inside under non-zero.
    std::vector<float> const ys = {10, 10, 90, 90, 30, 30, 70, 70};
    // The same pixels are expected in all three modes, since no other region was set after the
    // reset.
    for (short mode : {zkClip2D::kRegionIntersection, zkClip2D::kRegionDifference,
                       zkClip2D::kRegionUnion}) {
        for (short winding : {zkGObject2D::kWindingEvenOdd, zkGObject2D::kWindingNonZero}) {
            zkUserSettings settings;
            // A new device for each combination keeps one clip from acting on the next.
            DrawingDevice device(&settings, 100, 100);
            device.resetClipRegion();
            device.setClipRegion(squares(), xs, ys, winding, mode);
            std::vector<float> const all_x = {0, 100, 100, 0}, all_y = {0, 0, 100, 100};
            device.fillPolygon2D(&mRed, all_x, all_y, nullptr, zkGObject2D::kWindingNonZero);
            EXPECT_TRUE(DrawingDevice::near(device.at(20, 20), kOpaqueRed, 0)) << mode;
            // The centre is white exactly when the rule is even-odd; (20, 20) lies between the
            // squares and is painted under both rules.
            EXPECT_EQ(device.isWhite(50, 50), winding == zkGObject2D::kWindingEvenOdd) << mode;
            EXPECT_TRUE(device.isWhite(95, 95));
        }
    }
}

// --- Paths and strokes ------------------------------------------------------------------

TEST_F(QuartzDrawing, PathSkipsArcAndDoneVerbsAndStopsWhenPointsRunOut)
{
    using P = zkPath2D_OLD;
    // The arc and done verbs take no point: the square still gets its own corners.
    std::vector<short> const verbs = {P::kVerbMoveTo, P::kVerbArcTo, P::kVerbLineTo, P::kVerbDone,
                                      P::kVerbLineTo, P::kVerbLineTo, P::kVerbClose,
                                      P::kVerbCubicTo};  // wants three more points
    // One move and three lines use up the four points. The trailing cubic finds none left, so the
    // path ends there and the square is still filled.
    std::vector<float> const xs = {20, 80, 80, 20};
    std::vector<float> const ys = {20, 20, 80, 80};
    mDevice.fillPath2D(&mBlue, verbs, xs, ys, nullptr, zkGObject2D::kWindingNonZero);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(50, 50), kOpaqueBlue, 0));
    EXPECT_TRUE(mDevice.isWhite(90, 50));
    // Running out of points ends the path without putting the device into an error state.
    EXPECT_FALSE(mDevice.isError());
}

TEST_F(QuartzDrawing, DashedStrokeLeavesGapsAndEndsFlat)
{
    float const dashes[2] = {10, 10};
    // A square cap is asked for, but the line still ends flat. With dashes of 10 from x = 20,
    // paint covers 20 to 30 and 40 to 50; square caps of a stroke 4 wide would add 2 units at each
    // end.
    zkBasicStroke stroke(4.0f, zkStroke_OLD::kCapSquare, zkStroke_OLD::kJoinMiter, 2, dashes,
                         0.0f);
    mDevice.drawLine2D(&stroke, &mRed, 20, 50, 60, 50, nullptr);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(25, 50), kOpaqueRed, 0));
    EXPECT_TRUE(mDevice.isWhite(35, 50));   // gap
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(45, 50), kOpaqueRed, 0));
    EXPECT_TRUE(mDevice.isWhite(18, 50));   // a square cap would reach here
}

TEST_F(QuartzDrawing, LineArrayDrawsPairsAndLeavesOutEqualPoints)
{
    zkBasicStroke stroke(3.0f);
    // Pairs (0,1) and (2,3); the fifth point has no partner. Pair (2,3) is a point.
    std::vector<float> const xs = {10, 50, 100, 100, 150};
    // The third and fourth points are both (100, 60), so their pair has no length.
    std::vector<float> const ys = {20, 20, 60, 60, 60};
    mDevice.drawLineArray2D(&stroke, &mRed, xs, ys, nullptr);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(30, 20), kOpaqueRed, 0));
    // Lies between the fourth and fifth points, so a joined polyline would have painted it.
    EXPECT_TRUE(mDevice.isWhite(125, 60));
    EXPECT_TRUE(mDevice.isWhite(100, 60));
}

TEST_F(QuartzDrawing, NothingIsDrawnForDegenerateFiguresAndTransparentPaints)
{
    zkBasicStroke stroke(3.0f);
    zkBasicPaint clear(255, 0, 0, 0);
    // Saved to show that calls which draw nothing also leave the transform as they found it.
    auto const before = mDevice.ctm();
    mDevice.drawLine2D(&stroke, &mRed, 40, 40, 40, 40, nullptr);
    mDevice.drawPolygon2D(&stroke, &mRed, {40}, {40}, nullptr, true);
    mDevice.drawLine2D(&stroke, &clear, 10, 10, 100, 10, nullptr);
    // The triangle covers (150, 20), so only the paint's zero alpha keeps that point white.
    mDevice.fillPolygon2D(&clear, {0, 200, 200}, {0, 0, 120}, nullptr, 2);
    EXPECT_TRUE(mDevice.isWhite(40, 40));
    EXPECT_TRUE(mDevice.isWhite(50, 10));
    EXPECT_TRUE(mDevice.isWhite(150, 20));
    auto const after = mDevice.ctm();
    // d and ty carry the flip set up by the device, here -1 and 120; a transform left behind would
    // shift all later drawing.
    EXPECT_EQ(before.d, after.d);
    EXPECT_EQ(before.ty, after.ty);
}

TEST_F(QuartzDrawing, ShadowsAreTheFigureShiftedInTheShadowPaint)
{
    // The square from 20 to 40 moves to 23 to 43. (42, 42) is therefore blue, and (21, 21) stays
    // white because the figure itself is not drawn.
    zkShadow_OLD shadow(&mBlue, 3.0f, 3.0f);
    std::vector<float> const xs = {20, 40, 40, 20}, ys = {20, 20, 40, 40};
    mDevice.fillPolygon2D(&shadow, xs, ys, nullptr, zkGObject2D::kWindingNonZero);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(42, 42), kOpaqueBlue, 0));
    EXPECT_TRUE(mDevice.isWhite(21, 21));
    zkBasicStroke stroke(2.0f, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter);
    // The stroke is 2 wide and moves from y = 80 to y = 83, covering 82 to 84, which leaves the
    // original line white.
    mDevice.drawLine2D(&stroke, &shadow, 100, 80, 150, 80, nullptr);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(125, 83), kOpaqueBlue, 0));
    EXPECT_TRUE(mDevice.isWhite(125, 80));
}

TEST_F(QuartzDrawing, SelectionKnobsOfARectangleAndOfALine)
{
    zkSelectionKnobs rect(false);
    float const bounds[4] = {20, 20, 100, 80};
    rect.setRect(bounds);
    mDevice.drawSelectionKnobs(&rect);
    // The knobs sit on the corners of the rectangle, here the top left and then the bottom right.
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(20, 20), kOpaqueBlack, 0));
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(100, 80), kOpaqueBlack, 0));
    // The one-unit outline, not antialiased, lands on one of the rows beside y = 20.
    Pixel const grey = {128, 128, 128, 255};
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(60, 19), grey, 2) ||
                DrawingDevice::near(mDevice.at(60, 20), grey, 2));
    // The rectangle gets an outline and knobs but no fill.
    EXPECT_TRUE(mDevice.isWhite(60, 50));

    zkSelectionKnobs line(false);
    line.setLine(130, 100, 180, 100);
    mDevice.drawSelectionKnobs(&line);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(130, 100), kOpaqueBlack, 0));
    // A line has knobs at its two ends only; nothing is drawn between them.
    EXPECT_TRUE(mDevice.isWhite(155, 100));
}

// --- Paints -----------------------------------------------------------------------------

TEST_F(QuartzDrawing, BlackAndWhitePatternPaintsOverWhiteGround)
{
    // Pattern 7 is the predefined checkerboard (0x55, 0xAA rows).
    zkBasicPaint checker(short(255), short(0), short(0));
    checker.setPatternIndex(7);
    fillRect(&checker, 0, 0, 16, 16);
    int red = 0, white = 0;
    // Eight neighbouring pixels span one pattern byte. Both 0x55 and 0xAA have four of eight bits
    // set, hence four red and four white whichever row is hit.
    for (int x = 0; x < 8; ++x) {
        Pixel const p = mDevice.at(x, 4);
        red += DrawingDevice::near(p, kOpaqueRed, 0);
        white += mDevice.isWhite(x, 4);
    }
    EXPECT_EQ(red, 4);
    EXPECT_EQ(white, 4);
    // Neighbours in a row differ while diagonal neighbours agree, which tells a checkerboard from
    // stripes.
    EXPECT_FALSE(DrawingDevice::near(mDevice.at(0, 4), mDevice.at(1, 4), 0));
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(0, 4), mDevice.at(1, 5), 0));
}

TEST_F(QuartzDrawing, BlackAndWhitePatternStrokeLaysItsWhiteGroundOverWhatIsBelow)
{
    // With blue underneath, white pixels in the stroke can only come from the pattern's own
    // ground, not from the empty bitmap.
    fillWhole(&mBlue);
    zkBasicPaint checker(short(255), short(0), short(0));
    checker.setPatternIndex(7);
    zkBasicStroke stroke(8.0f, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter);
    // The box fits the stroke: 8 wide around y = 50 reaches from 46 to 54.
    float const bounds[4] = {0, 46, 200, 54};
    mDevice.drawLine2D(&stroke, &checker, 0, 50, 200, 50, bounds);
    int red = 0, white = 0;
    for (int x = 40; x < 48; ++x) {
        red += DrawingDevice::near(mDevice.at(x, 50), kOpaqueRed, 0);
        white += mDevice.isWhite(x, 50);
    }
    EXPECT_EQ(red, 4);
    EXPECT_EQ(white, 4);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(40, 60), kOpaqueBlue, 0));  // beside the stroke
}

TEST_F(QuartzDrawing, ColourPatternRepeatsItsTexture)
{
    zkBasicPaint texture(short(0), short(0), short(0));
    texture.setPatternIndex(65);  // colour texture 1
    fillRect(&texture, 0, 0, 200, 120);
    EXPECT_FALSE(mDevice.isError());
    bool varied = false;
    for (int x = 0; x < 64; x += 7) {
        // The last x is 63, so the partner is at most 127 and stays inside the bitmap.
        EXPECT_TRUE(DrawingDevice::near(mDevice.at(x, 10), mDevice.at(x + 64, 10), 0)) << x;
        // A flat fill would pass the repeat check as well, so at least one sample has to differ
        // from the first.
        varied = varied || !DrawingDevice::near(mDevice.at(x, 10), mDevice.at(0, 10), 0);
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(mDevice.at(5, 5).a, 255);
}

TEST_F(QuartzDrawing, LinearGradientRunsFromFirstToLastColour)
{
    zkLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 0.0f);
    gradient.addColor(0, 0, 255, 1.0f);
    // The box is 200 wide, so the position in the gradient is about x / 200: x = 1 is almost pure
    // red, x = 196 about 0.98 and so nearly blue, and x = 100 the even mix of 128 and 128.
    fillRect(&gradient, 0, 0, 200, 100);
    Pixel const left = mDevice.at(1, 50), mid = mDevice.at(100, 50), right = mDevice.at(196, 50);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    EXPECT_NEAR(mid.r, 128, 8);
    EXPECT_NEAR(mid.b, 128, 8);
    // The same along a column: the gradient runs left to right only.
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(100, 5), mid, 2));
}

TEST_F(QuartzDrawing, RadialGradientFromCentreToRim)
{
    // The centre is given as a fraction of the box, so 0.5, 0.5 becomes pixel (50, 50) in a box of
    // 100 by 100.
    zkRadialGradient gradient(zkGRAPH::zkPoint2D(0.5, 0.5), 1.0, false);
    gradient.addColor(255, 0, 0, 0.0f);
    gradient.addColor(0, 0, 255, 1.0f);
    fillRect(&gradient, 0, 0, 100, 100);
    Pixel const centre = mDevice.at(50, 50);
    EXPECT_GT(centre.r, 230);
    EXPECT_LT(centre.b, 25);
    Pixel const corner = mDevice.at(1, 1);
    // Only the order is tested here: the corner, being farther out, has more blue than the centre.
    EXPECT_GT(corner.b, centre.b);
}

TEST_F(QuartzDrawing, RadialGradientInAWideBoxIsAnEllipse)
{
    zkRadialGradient gradient(zkGRAPH::zkPoint2D(0.5, 0.5), 0.5, true);
    gradient.addColor(255, 0, 0, 0.0f);
    gradient.addColor(0, 0, 255, 1.0f);
    // The box is 200 by 100 with its centre at (100, 60). The point (150, 60) is 50 of 100 units
    // out, and (100, 85) is 25 of 50, so both are half-way on an ellipse; on a circle they would
    // differ.
    fillRect(&gradient, 0, 10, 200, 110);
    // Half-way to the rim sideways and half-way to the rim downward show the same colour.
    Pixel const side = mDevice.at(150, 60), below = mDevice.at(100, 85);
    EXPECT_TRUE(DrawingDevice::near(side, below, 12)) << side.r << "," << side.b << " / " << below.r
                                                       << "," << below.b;
    EXPECT_GT(mDevice.at(100, 60).r, side.r);
}

// A gradient that many shapes share is fitted to each on a copy: the second of two equal
// triangles looks as the first, and the paint keeps its stops.
TEST_F(QuartzDrawing, SharedGradientsKeepTheirStops)
{
    zkLinearGradient gradient(0.785398, false);
    gradient.addColor(255, 0, 0, 0.0f);
    gradient.addColor(0, 0, 255, 1.0f);
    zkBasicStroke stroke(4.0f);
    // The second round repeats every figure 100 units to the right, with a box shifted by the same
    // amount.
    for (float left : {0.0f, 100.0f}) {
        float const bounds[4] = {left, 0, left + 100, 100};
        mDevice.fillPolygon2D(&gradient, {left + 10, left + 60, left + 10}, {10, 10, 60}, bounds, 2);
        mDevice.drawLine2D(&stroke, &gradient, left + 10, 80, left + 90, 80, bounds);
        mDevice.drawSymbol(&stroke, &mRed, &gradient, zkBasicSymbol::kBullet, 10, left + 80, 30);
    }
    // Fitting the gradient to each figure must not write into the caller's object, so its offsets
    // still read 0 and 1 after six drawings.
    EXPECT_FLOAT_EQ(gradient.getFirstOffset(), 0.0f);
    EXPECT_FLOAT_EQ(gradient.getLastOffset(), 1.0f);
    // One point in each kind of figure: two in the triangle, one on the line and one in the
    // bullet. Each is compared with its twin 100 units to the right.
    for (auto const& p : {std::pair{20, 20}, std::pair{40, 15}, std::pair{30, 80}, std::pair{80, 30}})
        EXPECT_TRUE(DrawingDevice::near(mDevice.at(p.first, p.second), mDevice.at(p.first + 100, p.second), 2))
            << p.first << "," << p.second;
}

TEST_F(QuartzDrawing, GradientWithoutColoursOrWithoutBoxFillsNothing)
{
    // A box is supplied here, so the missing colours are what stops this fill.
    zkLinearGradient empty(0.0, false);
    fillRect(&empty, 0, 0, 100, 100);
    zkLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 0.0f);
    gradient.addColor(0, 0, 255, 1.0f);
    mDevice.fillPolygon2D(&gradient, {110, 190, 190, 110}, {10, 10, 90, 90}, nullptr, 2);
    // A line without bounds has no box to fit its gradient against.
    zkBasicStroke stroke(4.0f);
    mDevice.drawLine2D(&stroke, &gradient, 10, 110, 190, 110, nullptr);
    EXPECT_TRUE(mDevice.isWhite(50, 50));
    EXPECT_TRUE(mDevice.isWhite(150, 50));
    // A gradient that cannot be fitted counts as nothing to draw and raises no error.
    EXPECT_FALSE(mDevice.isError());
}

TEST_F(QuartzDrawing, TexturePaintWithoutPictureFillsNothing)
{
    // Left without any picture; the fill has a box, so only the picture is lacking.
    zkTexturePaint_OLD texture;
    fillRect(&texture, 0, 0, 100, 100);
    EXPECT_TRUE(mDevice.isWhite(50, 50));
    EXPECT_FALSE(mDevice.isError());
}

// --- Pictures ---------------------------------------------------------------------------

TEST_F(QuartzDrawing, PredefinedGradientPictureIsPaintedInsideItsDestination)
{
    zkImage_OLD image(&mSettings);
    image.set(zkExternal::kResource, L"1");
    // Stops the test here if the picture did not load, since the white checks below would pass
    // without any drawing.
    ASSERT_FALSE(image.isError());
    float const frame[4] = {20, 20, 120, 80};
    // The destination lives in the picture's mapping and has to be set before drawImage(), which
    // receives only the picture.
    image.getMapping()->setUpDestinationRect(frame);
    mDevice.drawImage(&image);
    EXPECT_FALSE(mDevice.isError());
    EXPECT_FALSE(mDevice.isWhite(70, 50));
    EXPECT_TRUE(mDevice.isWhite(150, 50));
    EXPECT_TRUE(mDevice.isWhite(70, 100));
}

TEST_F(QuartzDrawing, PictureWithoutSourceOrMappingDrawsNothing)
{
    zkImage_OLD image(&mSettings);
    mDevice.drawImage(&image);
    // A null picture is accepted and skipped in the same way as one that was never set.
    mDevice.drawImage(nullptr);
    EXPECT_TRUE(mDevice.isWhite(10, 10));
    EXPECT_FALSE(mDevice.isError());
}

// --- Symbols ----------------------------------------------------------------------------

TEST_F(QuartzDrawing, TrianglesPointTheWayTheirNamesSay)
{
    zkBasicStroke stroke(1.0f);
    // Size 20 around (50, 50) spans 40 to 60. Near the lower tip, at y = 57, only the middle is
    // covered: x = 50 is red and x = 42 is not.
    mDevice.drawSymbol(&stroke, nullptr, &mRed, zkBasicSymbol::kDownTriangle, 20, 50, 50);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(50, 43), kOpaqueRed, 0));  // wide top
    EXPECT_TRUE(mDevice.isWhite(42, 57));                           // narrow bottom
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(50, 57), kOpaqueRed, 0));
    mDevice.drawSymbol(&stroke, nullptr, &mBlue, zkBasicSymbol::kUpTriangle, 20, 120, 50);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(120, 57), kOpaqueBlue, 0));
    // The up triangle is the mirror image, so the same distance from the centre is empty at its
    // top.
    EXPECT_TRUE(mDevice.isWhite(112, 43));
}

TEST_F(QuartzDrawing, LineSymbolsTakeTheFlatCapAndReachTheirSide)
{
    // Each type is probed 6 units from the centre (20, 60) on its own side and 3 units away on the
    // other: the left bar must show at x = 14 and must not at x = 23.
    struct Case {
        short type;
        int inX, inY, outX, outY;
    } const cases[] = {
        {zkBasicSymbol::kLeftBar, 14, 60, 23, 60},
        {zkBasicSymbol::kRightBar, 26, 60, 17, 60},
        {zkBasicSymbol::kTopBar, 20, 54, 20, 63},
        {zkBasicSymbol::kBottomBar, 20, 66, 20, 57},
    };
    for (auto const& c : cases) {
        zkUserSettings settings;
        DrawingDevice device(&settings, 60, 100);
        // Created anew for every case, because drawSymbol() changes the stroke it is handed.
        zkBasicStroke stroke(2.0f, zkStroke_OLD::kCapSquare, zkStroke_OLD::kJoinMiter);
        device.drawSymbol(&stroke, &mRed, nullptr, c.type, 8, 20, 60);
        // The flat cap is set on the caller's stroke and is still there after the call.
        EXPECT_EQ(stroke.getLineCap(), zkStroke_OLD::kCapFlat) << c.type;
        EXPECT_TRUE(DrawingDevice::near(device.at(c.inX, c.inY), kOpaqueRed, 0)) << c.type;
        EXPECT_TRUE(device.isWhite(c.outX, c.outY)) << c.type;
    }
}

TEST_F(QuartzDrawing, SymbolPassesFollowTheirPaintsAndStroke)
{
    zkBasicPaint clear(0, 0, 0, 0);
    zkBasicStroke stroke(2.0f);
    // Unknown types draw nothing.
    mDevice.drawSymbol(&stroke, &mRed, &mRed, 0, 20, 30, 30);
    mDevice.drawSymbol(&stroke, &mRed, &mRed, 19, 20, 30, 30);
    EXPECT_TRUE(mDevice.isWhite(30, 30));
    // A bullet with a transparent fill shows its outline only.
    mDevice.drawSymbol(&stroke, &mBlue, &clear, zkBasicSymbol::kBullet, 20, 80, 30);
    // The transparent fill leaves the centre white. With size 20 the rim is 10 units out, at x =
    // 90, and takes the border paint.
    EXPECT_TRUE(mDevice.isWhite(80, 30));
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(90, 30), kOpaqueBlue, 0));
    // Without a border paint a bullet is its disc.
    mDevice.drawSymbol(&stroke, nullptr, &mRed, zkBasicSymbol::kBullet, 20, 130, 30);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(130, 30), kOpaqueRed, 0));
    // An invisible stroke suppresses fill and border.
    zkBasicStroke hidden(0.0f);
    // Makes sure that width 0 really gives an invisible stroke, as the white check below depends
    // on it.
    ASSERT_FALSE(hidden.isVisible());
    mDevice.drawSymbol(&hidden, &mRed, &mRed, zkBasicSymbol::kSquare, 20, 30, 90);
    EXPECT_TRUE(mDevice.isWhite(30, 90));
}

TEST_F(QuartzDrawing, SymbolShadowIsItsSilhouetteShifted)
{
    zkBasicStroke stroke(1.0f);
    zkShadow_OLD shadow(&mBlue, 3.0f, 3.0f);
    // This overload takes one shadow in place of the border and fill paints. The square from 45 to
    // 55 moves to 48 to 58, so (57, 57) is covered and (46, 46) is not.
    mDevice.drawSymbol(&stroke, &shadow, zkBasicSymbol::kSquare, 10, 50, 50);
    EXPECT_TRUE(DrawingDevice::near(mDevice.at(57, 57), kOpaqueBlue, 0));
    EXPECT_TRUE(mDevice.isWhite(46, 46));
}

// --- Text -------------------------------------------------------------------------------

// Bounds of the pixels that are not white.
struct Ink {
    // The box starts inside out, so the first inked pixel sets all four sides. While right is
    // still -1 nothing was found, which is what empty() tests.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// w must be the full width of the device's bitmap, since it is also the row length used to index
// the pixels.
Ink inkOf(DrawingDevice& device, int w, int h)
{
    Ink ink;
    // Read once: every read of the device converts its whole bitmap.
    std::vector<Pixel> const all = device.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!DrawingDevice::near(all[std::size_t(y) * std::size_t(w) + std::size_t(x)], {255, 255, 255, 255}, 8)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

class QuartzText : public ::testing::Test {
protected:
    zkUserSettings mSettings;
    DrawingDevice mDevice{&mSettings, 200, 200};
    zkFont_OLD mFont{L"Helvetica", 20.0f, 0};
    zkBasicPaint mBlack{short(0), short(0), short(0)};
};

TEST_F(QuartzText, LinesStackDownwardAndAlign)
{
    // The text is aligned to the right edge, 180; the last letter may stop a few pixels short of
    // it.
    float const bounds[4] = {20, 20, 180, 70};
    mDevice.drawText2D(std::wstring(L"MM\rMM"), &mFont, &mBlack, bounds, zkText_OLD::kHRight, 0,
                       0.0f, 0, 0);
    ASSERT_FALSE(mDevice.isError());
    Ink const ink = inkOf(mDevice, 200, 200);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.right, 180, 3);
    float const lh = mFont.getLineHeight();
    // A carriage return starts a new line, so the ink is taller than one line height but stays
    // within two, with 2 pixels to spare.
    EXPECT_GT(ink.bottom - ink.top, lh);   // two lines
    EXPECT_LT(ink.bottom - ink.top, 2.0f * lh + 2.0f);
    EXPECT_GE(ink.top, 20);
}

// Ink bounds within the rows [top, bottom), the pixel of the ink farthest from white and the
// number of inked pixels.
Ink inkBetween(DrawingDevice& device, int w, int top, int bottom, Pixel* darkest, int* count)
{
    *count = 0;
    Ink ink;
    // Starting below zero makes the first pixel count even when it is white, so darkest is filled
    // in whenever the band is not empty.
    int best = -1;
    std::vector<Pixel> const all = device.pixels();
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x) {
            Pixel const p = all[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            // Adds up how far each colour channel is from 255: white gives 0, pure red 510 and
            // black 765. Alpha plays no part.
            int const distance = 3 * 255 - p.r - p.g - p.b;
            // Strictly greater, so the first of several equally dark pixels is kept.
            if (distance > best) {
                best = distance;
                *darkest = p;
            }
            if (!DrawingDevice::near(p, {255, 255, 255, 255}, 8)) {
                ++*count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    return ink;
}

// A device keeps the style of the text before for the next one of the same font and colour;
// each text still shows in its own colour, font, size and style.
TEST_F(QuartzText, EachTextShowsInItsOwnColourAndFontWhateverCameBefore)
{
    zkBasicPaint red(short(255), short(0), short(0));
    zkFont_OLD big(L"Helvetica", 40.0f, 0);
    zkFont_OLD bold(L"Helvetica", 20.0f, zkFont_OLD::kBold);
    struct Case {
        zkFont_OLD* font;
        zkBasicPaint* paint;
        Pixel colour;
    };
    // Each step changes one thing or nothing: colour, then nothing, then size; the fifth goes back
    // to the first style, and the last changes only the weight. A style wrongly kept from the text
    // before would show at one of them.
    Case const cases[] = {{&mFont, &mBlack, kOpaqueBlack}, {&mFont, &red, kOpaqueRed},
                          {&mFont, &red, kOpaqueRed},      {&big, &red, kOpaqueRed},
                          {&mFont, &mBlack, kOpaqueBlack}, {&bold, &mBlack, kOpaqueBlack}};
    zkUserSettings settings;
    DrawingDevice device(&settings, 300, 430);  // the last band ends at 425
    std::vector<Ink> inks;
    std::vector<int> counts;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Bands are 70 apart and 65 rows of each are read, so no text is counted in its
        // neighbour's band.
        float const top = 10.0f + 70.0f * float(i);
        float const bounds[4] = {10, top, 290, top + 60};
        device.drawText2D(std::wstring(L"MMMM"), cases[i].font, cases[i].paint, bounds,
                          zkText_OLD::kHLeft, 0, 0.0f, 0, 0);
        ASSERT_FALSE(device.isError());
        Pixel darkest;
        int count = 0;
        inks.push_back(inkBetween(device, 300, int(top), int(top) + 65, &darkest, &count));
        counts.push_back(count);
        ASSERT_FALSE(inks.back().empty());
        // The darkest pixel lies in the core of a letter, so it is compared with the full paint
        // colour, with a little room for smoothing.
        EXPECT_TRUE(DrawingDevice::near(darkest, cases[i].colour, 16))
            << darkest.r << " " << darkest.g << " " << darkest.b;
    }
    auto width = [&](std::size_t i) { return inks[i].right - inks[i].left; };
    EXPECT_EQ(width(1), width(0));
    EXPECT_EQ(width(2), width(0));
    // Doubling the size should roughly double the width; the check asks for more than one and a
    // half times.
    EXPECT_GT(width(3), width(0) + width(0) / 2);  // twice the size
    EXPECT_EQ(width(4), width(0));
    // The same font and colour twice in a row must ink exactly the same number of pixels, whether
    // or not a kept style was used.
    EXPECT_EQ(counts[2], counts[1]);
    EXPECT_EQ(counts[4], counts[0]);
    EXPECT_GT(counts[5], counts[0] + counts[0] / 5);  // bold stems are thicker
}

TEST_F(QuartzText, QuarterTurnSwapsTheInkBoxAboutTheCentre)
{
    // The box is centred on (100, 100), the point the turned text should stay around.
    float const bounds[4] = {40, 90, 160, 110};
    zkUserSettings settings;
    DrawingDevice flat(&settings, 200, 200);
    // The same text without a turn, on a device of its own, gives the ink box to compare with.
    flat.drawText2D(std::wstring(L"MMMMMM"), &mFont, &mBlack, bounds, zkText_OLD::kHCenter, 0,
                    0.0f, 0, 0);
    Ink const a = inkOf(flat, 200, 200);
    mDevice.drawText2D(std::wstring(L"MMMMMM"), &mFont, &mBlack, bounds, zkText_OLD::kHCenter,
                       0, float(M_PI / 2), 0, 0);
    Ink const b = inkOf(mDevice, 200, 200);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // After a quarter turn the ink is as wide as it was high, and the next check tests the
    // reverse.
    EXPECT_NEAR(b.right - b.left, a.bottom - a.top, 3);
    EXPECT_NEAR(b.bottom - b.top, a.right - a.left, 3);
    EXPECT_NEAR((b.left + b.right) / 2.0, 100, 12);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, 100, 40);
}

TEST_F(QuartzText, TinyTurnsAreIgnoredAndLineFeedIsNoBreak)
{
    float const bounds[4] = {20, 20, 180, 50};
    // A turn of 0.0001 is drawn as no turn at all, so the left edge stays at 20. The line feed
    // does not start a line: the ink stays lower than one line height.
    mDevice.drawText2D(std::wstring(L"MM\nMM"), &mFont, &mBlack, bounds, zkText_OLD::kHLeft, 0,
                       0.0001f, 0, 0);
    Ink const ink = inkOf(mDevice, 200, 200);
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.bottom - ink.top, mFont.getLineHeight());
    EXPECT_NEAR(ink.left, 20, 3);
}

TEST_F(QuartzText, GradientShowsOnlyInsideTheGlyphs)
{
    zkLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 0.0f);
    gradient.addColor(0, 0, 255, 1.0f);
    float const bounds[4] = {20, 20, 180, 50};
    mDevice.drawText2D(std::wstring(L"MMMMMMMM"), &mFont, &gradient, bounds, zkText_OLD::kHLeft,
                       0, 0.0f, 0, 0);
    Ink const ink = inkOf(mDevice, 200, 200);
    ASSERT_FALSE(ink.empty());
    std::vector<Pixel> const all = mDevice.pixels();
    // Reads from the one copy taken above; 200 is the bitmap width and so the row length.
    auto at = [&all](int x, int y) { return all[std::size_t(y) * 200 + std::size_t(x)]; };
    auto isWhite = [&at](int x, int y) { return DrawingDevice::near(at(x, y), {255, 255, 255, 255}, 8); };
    Pixel first{}, last{};
    bool found = false;
    // Goes column by column from the left, so first comes from the leftmost coloured column and
    // last from the rightmost, the two ends of the gradient.
    for (int x = ink.left; x <= ink.right; ++x)
        for (int y = ink.top; y <= ink.bottom; ++y)
            if (at(x, y).a == 255 && !isWhite(x, y)) {
                if (!found)
                    first = at(x, y);
                last = at(x, y);
                found = true;
            }
    ASSERT_TRUE(found);
    EXPECT_GT(first.r, first.b);
    EXPECT_GT(last.b, last.r);
    // Between the letters the ground stays white.
    int white = 0;
    // Looks along the middle row of the ink: a gradient that filled the whole box would leave no
    // white pixel there.
    for (int x = ink.left; x <= ink.right; ++x)
        white += isWhite(x, (ink.top + ink.bottom) / 2);
    EXPECT_GT(white, 0);
}

TEST_F(QuartzText, ShadowTextDrawsNothingAndEmptyTextNothingEither)
{
    // With a shadow as its paint, text is left out altogether, not drawn at an offset.
    zkShadow_OLD shadow(&mBlack, 3.0f, 3.0f);
    float const bounds[4] = {20, 20, 180, 50};
    mDevice.drawText2D(std::wstring(L"MM"), &mFont, &shadow, bounds, zkText_OLD::kHLeft, 0, 0.0f,
                       0, 0);
    mDevice.drawText2D(std::wstring(), &mFont, &mBlack, bounds, zkText_OLD::kHLeft, 0, 0.0f, 0, 0);
    // One look after both calls is enough, as neither may leave a pixel.
    EXPECT_TRUE(inkOf(mDevice, 200, 200).empty());
    EXPECT_FALSE(mDevice.isError());
}

TEST_F(QuartzText, LayoutOfARunAndItsFailures)
{
    std::unique_ptr<zkFontService_OLD::Style> style;
    mDevice.createATSUStyle(&mFont, &mBlack, &style);
    ASSERT_FALSE(mDevice.isError());
    std::u16string const text = u"xMMx";
    zkplatform::GlyphRun whole, inner;
    mDevice.createATSULayout(text.data(), 0, 4, 4, style.get(), &whole);
    // Takes two characters starting at index 1 of the four, the "MM" in the middle, so its advance
    // must be smaller than that of the whole text.
    mDevice.createATSULayout(text.data(), 1, 2, 4, style.get(), &inner);
    ASSERT_FALSE(mDevice.isError());
    EXPECT_EQ(whole.glyphs.size(), 4u);
    ASSERT_EQ(inner.glyphs.size(), 2u);
    EXPECT_GT(inner.advance, 0.0);
    EXPECT_LT(inner.advance, whole.advance);

    // The number ending each location tells the failures apart: 1 for a missing text or style, 2
    // for a run that does not fit.
    struct Case {
        const char16_t* text;
        bool withStyle;
        unsigned long offset;
        const wchar_t* location;
    } const cases[] = {
        {nullptr, true, 0, L"zkDeviceQuartz_OLD/createATSULayout/1"},
        {text.data(), false, 0, L"zkDeviceQuartz_OLD/createATSULayout/1"},
        // A run that reaches past the text.
        {text.data(), true, 3, L"zkDeviceQuartz_OLD/createATSULayout/2"},
    };
    for (auto const& c : cases) {
        zkUserSettings settings;
        // A device per case, so that the error read below belongs to this call alone.
        DrawingDevice device(&settings, 10, 10);
        zkplatform::GlyphRun run;
        // The run is 2 long in a text of 4: offset 3 would end at 5 and is refused, while offset 0
        // fits and fails only for its missing input.
        device.createATSULayout(c.text, c.offset, 2, 4, c.withStyle ? style.get() : nullptr, &run);
        // Has to hold before the error object is used on the next lines.
        ASSERT_TRUE(device.isError()) << c.location;
        EXPECT_EQ(device.getError()->getErrorCode(), zkError::kATSUError);
        std::wstring const message =
            device.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"05");
        EXPECT_NE(message.find(c.location), std::wstring::npos) << message;
    }
}

TEST_F(QuartzText, TheTraceNamesTheAnchorAndEachRun)
{
    float const bounds[4] = {20, 20, 180, 80};
    // Runs the drawing call inside the capture and returns what was traced meanwhile as one
    // string.
    std::wstring const trace = captureTrace([&] {
        mDevice.drawText2D(std::wstring(L"ab\rcde"), &mFont, &mBlack, bounds, zkText_OLD::kHLeft,
                           0, 0.0f, 12.5f, 30.0f);
    });
    EXPECT_NE(trace.find(L"xAnchor,yAnchor: 12.5"), std::wstring::npos) << trace;
    // The carriage return splits the text into "ab" and "cde", so the runs can be told apart by
    // their lengths, 2 and 3.
    std::size_t const first = trace.find(L"iTextLength: 2");
    std::size_t const second = trace.find(L"iTextLength: 3");
    ASSERT_NE(first, std::wstring::npos) << trace;
    ASSERT_NE(second, std::wstring::npos) << trace;
    // The runs are traced in reading order, the upper line first.
    EXPECT_LT(first, second);
    EXPECT_NE(trace.find(L"iTextOffset: 0"), std::wstring::npos);
    EXPECT_NE(trace.find(L"x,y: "), std::wstring::npos);
}

} // namespace
