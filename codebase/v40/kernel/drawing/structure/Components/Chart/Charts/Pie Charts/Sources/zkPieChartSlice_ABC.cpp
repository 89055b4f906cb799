/*
 * Sorts a pie slice by where its arc starts and ends around the turning points of the ellipse, and
 * supplies the flag reading and paint helpers that concrete slices share. getArcType turns the
 * angles and a frame into a code, and getArcSegmentAngles turns that code into piece lengths, so
 * the two tables have to change together. For each drawable code the pieces add up to the arc
 * angle. The flag and gradient helpers keep no state; the one shared object is the settings bundle
 * behind the paths of makeLayerPath.
 */
#include "zkPieChartSlice_ABC.h"

#include "zkArc2D.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkGradientPaint.h"
#include "zkMath.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkUserSettings.h"

namespace zkGRAPH {

namespace {

// A boundary angle belongs to the quadrant that starts there.
int quadrant(double angle)
{
    // Expects an angle within one turn: a negative one lands in 1 and one past the full circle in
    // 4, so an end angle has to be reduced by getEndAngle first.
    if (angle < zkMath::kPi050)
        return 1;
    if (angle < zkMath::kPi100)
        return 2;
    if (angle < zkMath::kPi150)
        return 3;
    return 4;
}

// The flags of a shorter list count as 0.
long flagAt(const std::vector<long>& flags, long index)
{
    // A negative index becomes a huge unsigned one and so reads as 0 too.
    auto const i = static_cast<std::size_t>(index);
    return i < flags.size() ? flags[i] : 0;
}

} // namespace

zkPieChartSlice_ABC::zkPieChartSlice_ABC(double startAngle, double arcAngle)
    : mStartAngle(startAngle), mArcAngle(arcAngle)
{
}

zkPieChartSlice_ABC::zkPieChartSlice_ABC(const zkPieChartSlice_ABC& other) = default;

zkPieChartSlice_ABC& zkPieChartSlice_ABC::operator=(const zkPieChartSlice_ABC& other) = default;

zkPieChartSlice_ABC::~zkPieChartSlice_ABC() = default;

bool zkPieChartSlice_ABC::doSplitArc() const { return false; }

double zkPieChartSlice_ABC::getEndAngle() const
{
    // A start of 300 degrees with an arc of 120 ends at 60, not 420. A full circle ends where it
    // starts, so only the arc length tells it from an empty slice.
    return zkMath::mod(mStartAngle + mArcAngle, zkMath::kPi200);
}

bool zkPieChartSlice_ABC::isArc(long arcType)
{
    // Any code not listed counts as an arc, even one that getArcType never returns.
    switch (arcType) {
    case 110:
    case 220:
    case 330:
    case 440:
    case 120:
    case 230:
    case 340:
    case 410:
        return false;
    default:
        return true;
    }
}

// A piece of the arc beyond a turning point that is too short to draw counts as not there;
// the boundaries at 0 and pi are never tested piecewise.
long zkPieChartSlice_ABC::getArcType(const zkRect2D& bounds) const
{
    double const s = mStartAngle;
    double const a = mArcAngle;
    auto const valid = [&bounds](double x) { return zkArc2D::isValidArc(bounds, x); };
    // The two pieces on either side of one turning point.
    auto const pieces = [&valid](double first, double second, long both, long onlyFirst,
                                 long onlySecond, long neither) {
        bool const f = valid(first);
        bool const g = valid(second);
        return f && g ? both : f ? onlyFirst : g ? onlySecond : neither;
    };
    // If start and end share a quadrant, the arc is either shorter than a quarter or longer than
    // three quarters of the circle, and half a circle separates the two. From a start at 80
    // degrees, an arc of 5 stays inside quadrant 1, while one of 350 runs round to 70.
    bool const upToHalf = a <= zkMath::kPi100;
    switch (quadrant(s) * 10 + quadrant(getEndAngle())) {
    case 11:
        return upToHalf ? (valid(a) ? 111 : 110) : (valid(zkMath::kPi050 - s) ? 112 : 21);
    case 12:
        // If one piece drops out, the code becomes that of a slice on the other side. Start 85 and
        // arc 60 split into 5 and 55 degrees; if 5 is too short the code is 221, whose single
        // piece is the whole 60, so no length is lost.
        return pieces(zkMath::kPi050 - s, s + a - zkMath::kPi050, 12, 111, 221, 120);
    case 13:
        return valid(zkMath::kPi050 - s) ? 13 : 23;
    case 14:
        return pieces(zkMath::kPi050 - s, s + a - zkMath::kPi150, 14, 13, 24, 23);
    // Needs no test: both pieces beside 3pi/2 are at least a quarter circle long here. Case 43 is
    // the same around pi/2.
    case 21:
        return 21;
    case 22:
        return upToHalf ? (valid(a) ? 221 : 220) : (valid(s + a - zkMath::kPi250) ? 222 : 21);
    case 23:
        return valid(a) ? 23 : 230;
    case 24:
        return valid(s + a - zkMath::kPi150) ? 24 : 23;
    case 31:
        return valid(zkMath::kPi150 - s) ? 31 : 41;
    case 32:
        return pieces(zkMath::kPi150 - s, s + a - zkMath::kPi250, 32, 31, 42, 41);
    case 33:
        return upToHalf ? (valid(a) ? 331 : 330) : (valid(zkMath::kPi150 - s) ? 332 : 43);
    case 34:
        return pieces(zkMath::kPi150 - s, s + a - zkMath::kPi150, 34, 331, 441, 340);
    case 41:
        return valid(a) ? 41 : 410;
    case 42:
        return valid(s + a - zkMath::kPi250) ? 42 : 41;
    case 43:
        return 43;
    // Only the pair 44 gets here, as the other fifteen have a case.
    default:
        return upToHalf ? (valid(a) ? 441 : 440) : (valid(s + a - zkMath::kPi350) ? 442 : 43);
    }
}

std::vector<double> zkPieChartSlice_ABC::getArcSegmentAngles(long arcType) const
{
    double const s = mStartAngle;
    double const a = mArcAngle;
    // The end is start plus arc, not wrapped, so a turning point met after the top is pi/2 + 2pi
    // or 3pi/2 + 2pi. Start 300 and arc 350 (442) give 150, 180 and 20 degrees.
    switch (arcType) {
    case 23:
    case 41:
    case 111:
    case 221:
    case 331:
    case 441:
        return {a};
    case 12:
    case 13:
        return {zkMath::kPi050 - s, s + a - zkMath::kPi050};
    case 14:
    case 112:
        return {zkMath::kPi050 - s, zkMath::kPi100, s + a - zkMath::kPi150};
    case 21:
    case 24:
    case 31:
    case 34:
        return {zkMath::kPi150 - s, s + a - zkMath::kPi150};
    case 32:
    case 222:
    case 332:
        return {zkMath::kPi150 - s, zkMath::kPi100, s + a - zkMath::kPi250};
    case 42:
    case 43:
        return {zkMath::kPi250 - s, s + a - zkMath::kPi250};
    case 442:
        return {zkMath::kPi250 - s, zkMath::kPi100, s + a - zkMath::kPi350};
    default:
        return {};
    }
}

bool zkPieChartSlice_ABC::hasFill(const std::vector<long>& flags)
{
    // The drawing flag is read with at(), so an empty list throws std::out_of_range instead of
    // counting as 0.
    return flags.at(kFlagDrawing) % 2 == 1;
}

bool zkPieChartSlice_ABC::hasBorder(const std::vector<long>& flags)
{
    return flags.at(kFlagDrawing) > 1;
}

bool zkPieChartSlice_ABC::hasOutline(const std::vector<long>&) { return false; }

bool zkPieChartSlice_ABC::isFrontPart(const std::vector<long>& flags)
{
    return flagAt(flags, kFlagFrontPart) == 1;
}

bool zkPieChartSlice_ABC::doSplitTop(const std::vector<long>& flags)
{
    return flagAt(flags, kFlagSplitTop) == 1;
}

const zkUserSettings* zkPieChartSlice_ABC::getSharedSettings()
{
    static const zkUserSettings settings;
    return &settings;
}

std::unique_ptr<zkPath2D_OLD> zkPieChartSlice_ABC::makeLayerPath(const zkPath2D& outline)
{
    auto path = std::make_unique<zkPath2D_OLD>(getSharedSettings());
    path->setPath_CONVERT(outline.getVerbs(), outline.getPoints());
    return path;
}

void zkPieChartSlice_ABC::scaleRadialStops(zkPaint_OLD* paint)
{
    if (paint == nullptr || paint->getID() != zkPaint_OLD::kRadialGradient)
        return;
    // On a square frame 200 wide the corners lie 141.4 from the centre and the rim 100; 100 /
    // 141.4 gives the factor.
    if (auto* gradient = dynamic_cast<zkGradientPaint*>(paint))
        gradient->scaleOffsets(kRadialStopScale);
}

namespace {

bool isRadial(const zkPaint_OLD* paint)
{
    return paint != nullptr && paint->getID() == zkPaint_OLD::kRadialGradient;
}

} // namespace

void zkPieChartSlice_ABC::scaleRadialFillStops(zkGObject_OLD& object)
{
    // A null paint is not radial, so it is left alone.
    if (isRadial(object.getAppearance()->getSharedFillPaint()))
        scaleRadialStops(object.getFillPaint());
}

void zkPieChartSlice_ABC::scaleRadialBorderStops(zkGObject_OLD& object)
{
    if (isRadial(object.getAppearance()->getSharedBorderPaint()))
        scaleRadialStops(object.getBorderPaint());
}

zkString_v3 zkPieChartSlice_ABC::serialize(long target, long what, long levels, long indent,
                                           const zkString_v3& path) const
{
    // Each base class is called with one level less, so 0 ends the chain with an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPieChartSlice_ABC");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mStartAngle", mStartAngle);
        writer.addVariable(out, "tReal", "mArcAngle  ", mArcAngle);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
