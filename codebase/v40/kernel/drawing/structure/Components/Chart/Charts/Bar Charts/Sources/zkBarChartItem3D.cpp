/*
 * Turns a bar rectangle and depth info into eight corners and hands a layer the paths that draw
 * the bar in depth or its shadow. The constructor fixes the corners, and both addToLayer overloads
 * pick the drawing method from the profile type. A rectangular bar becomes six four-cornered
 * faces: addFace traces each one, dressFace sets its paints and stroke, and makeFacePaint fits a
 * gradient to the face. The lent paints are never altered, because darkening works on what the
 * path holds. Exceptions thrown while a path is built are caught and recorded as an error in the
 * item.
 */
#include "zkBarChartItem3D.h"

#include <cmath>
#include <memory>

#include "zkBarProfile.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGradientPaint.h"
#include "zkLayer_OLD.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkLogFile.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkString_v3.h"

namespace {

// A radial gradient cannot continue across a face seen edge-on: such faces take its last
// colour. A gradient without colours stays as it is.
std::unique_ptr<zkPaint_OLD> solidOfLastColor(const zkPaint_OLD* paint)
{
    // The cast also gives null for a null paint. A null result tells dressFace to use the paint it
    // was lent.
    auto const* gradient = dynamic_cast<const zkGradientPaint*>(paint);
    if (!gradient || !gradient->getLastColor())
        return nullptr;
    return std::make_unique<zkBasicPaint>(gradient->getLastColor());
}

} // namespace

zkBarChartItem3D::zkBarChartItem3D(const zkUserSettings* userSettings, const float* rect,
                                   short barDirection, const zkBarStyle* barStyle,
                                   const zkBaseChartDepthInfo* depthInfo, float xShift,
                                   float yShift, short barProfile)
    : zkBarChartItem(), mDepthInfo(depthInfo), mXDC{}, mYDC{}
{
    setUserSettings(userSettings);
    setBarDirection(barDirection);
    setBarStyle(barStyle);
    setBarProfile(barProfile);
    // Without depth info the arrays keep the zeros they were initialised with, so all eight
    // corners coincide at 0, 0.
    if (mDepthInfo)
        mDepthInfo->calculateBarBounds(rect, xShift, yShift, mXDC, mYDC);
    // A second copy of the corners as points. It has to be filled after calculateBarBounds, and a
    // later change to mXDC or mYDC would not reach it.
    mCornerPoints.resize(8);
    for (int k = 0; k < 8; ++k)
        mCornerPoints[static_cast<std::size_t>(k)] = zkGRAPH::zkPoint2D(mXDC[k], mYDC[k]);
}

zkBarChartItem3D::~zkBarChartItem3D() = default;

void zkBarChartItem3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  short flags)
{
    if (flags == 0)
        return;
    // A profile type other than the three named here takes the multigon route.
    switch (getBarProfileType()) {
    case zkGRAPH::zkBarProfile::kRect:
        addRectBar(layer, borderStroke, borderPaint, fillPaint, flags);
        break;
    case zkGRAPH::zkBarProfile::kOval:
        addOvalBar(layer, borderStroke, borderPaint, fillPaint, flags);
        break;
    case zkGRAPH::zkBarProfile::kPlate:
        addPlateBar(layer, borderStroke, borderPaint, fillPaint, flags);
        break;
    default:
        addMultigonBar(layer, borderStroke, borderPaint, fillPaint, flags);
        break;
    }
}

void zkBarChartItem3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkShadow_OLD* shadow, short flags)
{
    // addShadowPath reads the shadow's offsets and paint without a check of its own, so a null
    // shadow has to stop here.
    if (!shadow || flags == 0)
        return;
    switch (getBarProfileType()) {
    case zkGRAPH::zkBarProfile::kRect:
        addRectBarShadow(layer, borderStroke, shadow, flags);
        break;
    case zkGRAPH::zkBarProfile::kOval:
        addOvalBarShadow(layer, borderStroke, shadow, flags);
        break;
    case zkGRAPH::zkBarProfile::kPlate:
        addPlateBarShadow(layer, borderStroke, shadow, flags);
        break;
    default:
        addMultigonBarShadow(layer, borderStroke, shadow, flags);
        break;
    }
}

void zkBarChartItem3D::addRectBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                        const zkShadow_OLD* shadow, short flags)
{
    // A single outline, the back face, stands for the shadow of the whole bar instead of one path
    // per face.
    addShadowPath(layer, borderStroke, shadow, flags, true, L"addRectBarShadow");
}

void zkBarChartItem3D::addOvalBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                        const zkShadow_OLD* shadow, short flags)
{
    addShadowPath(layer, borderStroke, shadow, flags, false, L"addOvalBarShadow");
}

void zkBarChartItem3D::addPlateBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                         const zkShadow_OLD* shadow, short flags)
{
    addShadowPath(layer, borderStroke, shadow, flags, false, L"addPlateBarShadow");
}

void zkBarChartItem3D::addMultigonBarShadow(zkLayer_OLD& layer,
                                            const zkStroke_OLD* borderStroke,
                                            const zkShadow_OLD* shadow, short flags)
{
    addShadowPath(layer, borderStroke, shadow, flags, false, L"addMultigonBarShadow");
}

// The shadow paint is used as it is: a shadow is not lit.
void zkBarChartItem3D::addShadowPath(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                     const zkShadow_OLD* shadow, short flags, bool backFace,
                                     const wchar_t* operation)
{
    try {
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        if (backFace) {
            path->moveTo(mXDC[0], mYDC[0]);
            for (int k = 1; k < 4; ++k)
                path->lineTo(mXDC[k], mYDC[k]);
            path->close();
        }
        // Moves the outline just traced: with offsets 3 and 4 a corner at 10, 20 lands at 13, 24.
        // The item's own corners stay where they are.
        path->translate(shadow->getXOffset(), shadow->getYOffset());
        if (hasFill(flags))
            path->setFillPaint(shadow->getPaint());
        if (hasBorder(flags)) {
            path->setBorderStroke(borderStroke);
            // borderStroke is const and lent, so the round join and cap are set on the stroke the
            // path holds. That one can be null, hence the test.
            zkStroke_OLD* stroke = path->getBorderStroke();
            if (stroke && backFace) {
                stroke->setLineJoin(zkStroke_OLD::kJoinRound);
                stroke->setLineCap(zkStroke_OLD::kCapRound);
            }
            path->setBorderPaint(shadow->getPaint());
        }
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        // Any exception ends up here and is recorded as out of memory. The operation name in the
        // location tells which caller's path failed.
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChartItem3D::addRectBar(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  short flags)
{
    // The faces reach the layer from back to front. A layer that paints in the order of adding
    // then lets the front face cover the edges of the others.
    addRectBack(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectLeft(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectBottom(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectRight(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectTop(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectFront(layer, borderStroke, borderPaint, fillPaint, flags);
}

void zkBarChartItem3D::addRectBack(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                   const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    // Corners 0 to 3 go round the back face: lower left, lower right, upper right, upper left.
    // Adding 4 gives the same corner on the front face, so 3 and 7 are the two ends of the upper
    // left edge. The corner lists of the other faces rest on this numbering.
    static constexpr int kCorners[4] = {0, 1, 2, 3};
    addFace(layer, kCorners, PaintRule::Back, 0.25f, s, b, f, flags, L"addRectBack");
}

void zkBarChartItem3D::addRectLeft(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                   const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    // Front lower left, back lower left, back upper left, front upper left: the two left edges
    // joined through the depth.
    static constexpr int kCorners[4] = {4, 0, 3, 7};
    addFace(layer, kCorners, PaintRule::Left, 0.25f, s, b, f, flags, L"addRectLeft");
}

void zkBarChartItem3D::addRectBottom(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                     const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {4, 5, 1, 0};
    addFace(layer, kCorners, PaintRule::Bottom, 0.25f, s, b, f, flags, L"addRectBottom");
}

void zkBarChartItem3D::addRectRight(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                    const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {5, 1, 2, 6};
    addFace(layer, kCorners, PaintRule::Right, 0.25f, s, b, f, flags, L"addRectRight");
}

void zkBarChartItem3D::addRectTop(zkLayer_OLD& layer, const zkStroke_OLD* s, const zkPaint_OLD* b,
                                  const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {7, 6, 2, 3};
    // The top is darkened by 0.13 against 0.25 for the back and the other sides, which leaves it
    // the lightest of the shaded faces.
    addFace(layer, kCorners, PaintRule::Top, 0.13f, s, b, f, flags, L"addRectTop");
}

void zkBarChartItem3D::addRectFront(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                    const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {4, 5, 6, 7};
    // The front shows the paints as they were given. It is the reference the side faces are
    // matched to, as cutLinearGradient measures this face.
    addFace(layer, kCorners, PaintRule::Unchanged, 0.0f, s, b, f, flags, L"addRectFront");
}

void zkBarChartItem3D::addPlateBar(zkLayer_OLD& layer, const zkStroke_OLD*, const zkPaint_OLD*,
                                   const zkPaint_OLD*, short)
{
    addEmptyPath(layer, L"addPlateBar");
}

void zkBarChartItem3D::addMultigonBar(zkLayer_OLD& layer, const zkStroke_OLD*, const zkPaint_OLD*,
                                      const zkPaint_OLD*, short)
{
    addEmptyPath(layer, L"addMultigonBar");
}

void zkBarChartItem3D::addEmptyPath(zkLayer_OLD& layer, const wchar_t* operation)
{
    try {
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChartItem3D::addFace(zkLayer_OLD& layer, const int* corners, PaintRule rule,
                               float darkening, const zkStroke_OLD* borderStroke,
                               const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                               short flags, const wchar_t* operation)
{
    try {
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        // The corners must be listed in order round the face. Swapping two neighbours would make
        // the outline cross itself.
        path->moveTo(mXDC[corners[0]], mYDC[corners[0]]);
        for (int k = 1; k < 4; ++k)
            path->lineTo(mXDC[corners[k]], mYDC[corners[k]]);
        path->close();
        dressFace(*path, flags, borderStroke, borderPaint, fillPaint,
                  [this, rule, darkening](const zkPaint_OLD* paint, bool, float& shade) {
                      // Set for fill and border alike, and also when makeFacePaint returns null,
                      // so a plain colour is darkened just as a cut gradient is.
                      shade = darkening;
                      return makeFacePaint(paint, rule);
                  });
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChartItem3D::dressFace(zkPath2D_OLD& path, short flags,
                                 const zkStroke_OLD* borderStroke, const zkPaint_OLD* borderPaint,
                                 const zkPaint_OLD* fillPaint, const FacePaints& paints) const
{
    // Shared by the fill and border steps: a callback that leaves it alone for the border would
    // pass on the fill's value.
    float shade = 0.0f;
    if (hasFill(flags)) {
        auto const made = paints(fillPaint, false, shade);
        // made is destroyed at the end of this block, so the path must hold its own copy of the
        // paint. Darkening that copy matters too: on the lent paint the shade would build up from
        // face to face.
        path.setFillPaint(made ? made.get() : fillPaint);
        if (path.getFillPaint() && shade > 0.0f)
            path.getFillPaint()->darken(shade);
    }
    if (hasBorder(flags)) {
        path.setBorderStroke(borderStroke);
        if (zkStroke_OLD* stroke = path.getBorderStroke()) {
            stroke->setLineJoin(zkStroke_OLD::kJoinRound);
            stroke->setLineCap(zkStroke_OLD::kCapRound);
        }
        // The true marks the border paint; the fill call above passes false.
        auto const made = paints(borderPaint, true, shade);
        path.setBorderPaint(made ? made.get() : borderPaint);
        if (path.getBorderPaint() && shade > 0.0f)
            path.getBorderPaint()->darken(shade);
    }
}

// Edge-on faces cannot show a radial gradient; a side face shows the part of a linear gradient
// that the front face shows along their common edge.
std::unique_ptr<zkPaint_OLD> zkBarChartItem3D::makeFacePaint(const zkPaint_OLD* paint,
                                                             PaintRule rule) const
{
    // The null test has to come before getID is called. A null result means that the paint is used
    // as it is.
    if (rule == PaintRule::Unchanged || !paint)
        return nullptr;
    if (paint->getID() == zkPaint_OLD::kRadialGradient)
        return solidOfLastColor(paint);
    // The back face is parallel to the front and has the same kind of extent, so it keeps the
    // whole linear gradient; only the four sides get a cut one.
    if (rule == PaintRule::Back || paint->getID() != zkPaint_OLD::kLinearGradient)
        return nullptr;
    auto const* gradient = dynamic_cast<const zkLinearGradient*>(paint);
    return gradient ? cutLinearGradient(*gradient, rule) : nullptr;
}

namespace {

std::unique_ptr<zkPaint_OLD> solidOf(const zkColor_OLD* color)
{
    // For a gradient without colours this is null, and the face then falls back on the uncut
    // gradient.
    return color ? std::make_unique<zkBasicPaint>(color) : nullptr;
}

std::unique_ptr<zkPaint_OLD> turned(const zkLinearGradient& gradient, double angle)
{
    auto copy = std::make_unique<zkLinearGradient>(&gradient);
    // With scaling off the angle is taken literally and does not change with the proportions of
    // the face.
    copy->setIsAngleScalable(false);
    copy->setAngle(angle);
    return copy;
}

// The ways of laying the part of a gradient between 0 and t, or t and 1, over a whole face.
enum class Remap { KeepEnd, KeepStart, KeepStartReversed, KeepEndReversed };

} // namespace

// Works out which part of the gradient the front face shows along the edge it shares with this
// face, then stretches that part over the face. Only Left, Bottom, Right and Top may come in;
// makeFacePaint has already dealt with the other rules. The tests expect an angle between 0 and a
// full turn.
std::unique_ptr<zkPaint_OLD> zkBarChartItem3D::cutLinearGradient(const zkLinearGradient& gradient,
                                                                 PaintRule rule) const
{
    using zkGRAPH::zkMath;
    double const w = zkMath::abs(mXDC[7] - mXDC[6]);
    double const h = zkMath::abs(mYDC[5] - mYDC[6]);
    // A scalable angle depends on the proportions of the face it fills, so it is resolved with the
    // front's width and height, not those of the side face.
    double const a = gradient.getIsAngleScalable() ? gradient.getScaledAngle(w, h)
                                                   : gradient.getAngle();
    bool const across = rule == PaintRule::Top || rule == PaintRule::Bottom;
    // At angle 0 the colours run from left to right. The top and bottom edges then show the whole
    // run and only need turning, while the left edge has just the first colour and the right edge
    // just the last.
    if (zkMath::isEqual01(a, 0.0) || zkMath::isEqual01(a, zkMath::kPi100) ||
        zkMath::isEqual01(a, zkMath::kPi200)) {
        bool const back = zkMath::isEqual01(a, zkMath::kPi100);
        if (across)
            return turned(gradient, back ? zkMath::kPi125 : zkMath::kPi025);
        // Half a turn swaps the ends: Right takes the last colour at angle 0 and the first at
        // kPi100, Left the other way round.
        bool const last = (rule == PaintRule::Right) != back;
        return solidOf(last ? gradient.getLastColor() : gradient.getFirstColor());
    }
    if (zkMath::isEqual01(a, zkMath::kPi050) || zkMath::isEqual01(a, zkMath::kPi150)) {
        bool const down = zkMath::isEqual01(a, zkMath::kPi150);
        if (!across)
            return turned(gradient, down ? zkMath::kPi125 : zkMath::kPi025);
        // At kPi050 the run goes from top to bottom, so Top takes the first colour and Bottom the
        // last; at kPi150 they swap.
        bool const last = (rule == PaintRule::Top) == down;
        return solidOf(last ? gradient.getLastColor() : gradient.getFirstColor());
    }
    // Reduces the angle to b, its part within a quarter turn. An angle of 200 degrees passes the
    // kPi100 test and gives quadrant 3 with b at 20 degrees; what no test catches stays in
    // quadrant 2.
    int quadrant = 2;
    double b = a - zkMath::kPi050;
    if (a > zkMath::kPi150) {
        quadrant = 4;
        b = a - zkMath::kPi150;
    } else if (a > zkMath::kPi100) {
        quadrant = 3;
        b = a - zkMath::kPi100;
    } else if (a <= zkMath::kPi050) {
        quadrant = 1;
        b = a;
    }
    double const c = std::cos(b);
    double const s = std::sin(b);
    // Offsets at which the gradient passes the two front corners between its start and end
    // corners. With w 30, h 10 and a at 45 degrees, T1 is 0.75 at the upper right corner and T2 is
    // 0.25 at the lower left. T1 and T2 add up to 1, as do T3 and T4. When w and h are both 0 the
    // division gives NaN, which the negated comparisons below turn into a solid colour.
    double const cuts[4] = {w * c / (h * s + w * c), h * s / (h * s + w * c),
                            h * c / (h * c + w * s), w * s / (h * c + w * s)};
    // Per face (left, bottom, right, top) and quadrant: the cut value T1 to T4 and the remapping.
    static constexpr int kCut[4][4] = {{2, 4, 1, 3}, {2, 3, 1, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
    static constexpr Remap kRemap[4][4] = {
        {Remap::KeepStart, Remap::KeepEnd, Remap::KeepEndReversed, Remap::KeepStartReversed},
        {Remap::KeepEnd, Remap::KeepEndReversed, Remap::KeepStartReversed, Remap::KeepStart},
        {Remap::KeepEnd, Remap::KeepStart, Remap::KeepStartReversed, Remap::KeepEndReversed},
        {Remap::KeepStart, Remap::KeepStartReversed, Remap::KeepEndReversed, Remap::KeepEnd}};
    // Row number for both tables. It requires PaintRule to list Left, Bottom, Right and Top as
    // consecutive values in this order.
    int const face = static_cast<int>(rule) - static_cast<int>(PaintRule::Left);
    double const t = cuts[kCut[face][quadrant - 1] - 1];
    Remap const remap = kRemap[face][quadrant - 1];
    bool const keepsEnd = remap == Remap::KeepEnd || remap == Remap::KeepEndReversed;
    // A front face without width or height leaves no part to stretch: the face shows the one
    // colour at the end the cut keeps.
    if (keepsEnd ? !(t < 1.0 - zkMath::kEpsilon) : !(t > zkMath::kEpsilon))
        return solidOf(keepsEnd ? gradient.getLastColor() : gradient.getFirstColor());
    auto copy = std::make_unique<zkLinearGradient>(&gradient);
    switch (remap) {
    case Remap::KeepEnd:
        // Maps t to 0 and 1 to 1. With t at 0.75 a stop at 0.875 is shifted to 0.125 and scaled by
        // 4 to 0.5.
        copy->clipColorStops(t, 1.0);
        copy->shiftOffsets(-t);
        copy->scaleOffsets(1.0 / (1.0 - t));
        break;
    case Remap::KeepStart:
        // Maps 0 to 0 and t to 1, so no shift is needed.
        copy->clipColorStops(0.0, t);
        copy->scaleOffsets(1.0 / t);
        break;
    case Remap::KeepStartReversed:
        // Maps 0 to 1 and t to 0. With t at 0.25 a stop at 0.05 becomes -0.2 and then 0.8. The
        // negative factor leaves the offsets in falling order, so the list is reversed to make
        // them rise again.
        copy->clipColorStops(0.0, t);
        copy->shiftOffsets(-t);
        copy->scaleOffsets(-1.0 / t);
        copy->reverseColorStopList();
        break;
    case Remap::KeepEndReversed:
        // Maps t to 1 and 1 to 0: with t at 0.75 the stop at 0.75 becomes -0.25, and the factor -4
        // takes it to 1. The list is reversed here for the same reason.
        copy->clipColorStops(t, 1.0);
        copy->shiftOffsets(-1.0);
        copy->scaleOffsets(1.0 / (t - 1.0));
        copy->reverseColorStopList();
        break;
    }
    // The cut already accounts for the original angle, so every remapped face gets the same fixed
    // one.
    copy->setIsAngleScalable(false);
    copy->setAngle(zkMath::kPi025);
    return copy;
}

void zkBarChartItem3D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float xDC[8]: ", 8L, mXDC);
    zkLogFile::write(L"float yDC[8]: ", 8L, mYDC);
    // The base class writes its part under this frame's path, which nests it below this item in
    // the log.
    zkBarChartItem::dump(level, frame.getPath());
}
