/*
 * Reads a linear gradient from its XML element, keeps its two end points as lengths together with
 * the colour stops, and turns them into an axis for a given rectangle. Construction sets the
 * defaults and then runs setUp, which overrides what the element states and appends its stops. The
 * getters resolve the stored lengths at each call, so nothing resolved is cached. map builds on
 * them: in user space it hands the points through, in box units it takes just their direction and
 * fits the axis to the rectangle.
 */
#include "zkGradientLinear.h"

#include <cmath>
#include <numbers>

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The direction a of the unit square carried into a box of w by h: the same quadrant,
// with the lines of equal colour stretched as the square is.
double boxAngle(double a, double w, double h)
{
    // The axis stands at right angles to its lines of equal colour, and it is those lines that
    // stretch with the box. In a box of 200 by 100 a direction of 45 degrees becomes atan(200 /
    // 100 * 1), about 63.4 degrees. w and h are divisors here, so the caller has to deal with
    // empty boxes first.
    if (a < kPi / 2.0)
        return std::atan(w / h * std::tan(a));
    // Each later quadrant is measured from its own start, and those starting on the vertical swap
    // w and h: 135 degrees in the same box gives 90 + atan(100 / 200), about 116.6.
    if (a < kPi)
        return kPi / 2.0 + std::atan(h / w * std::tan(a - kPi / 2.0));
    if (a < 3.0 * kPi / 2.0)
        return kPi + std::atan(w / h * std::tan(a - kPi));
    return 3.0 * kPi / 2.0 + std::atan(h / w * std::tan(a - 3.0 * kPi / 2.0));
}

} // namespace

zkGradientLinear::zkGradientLinear(zkSettings const& settings, zkObjectCounter& counter,
                                   zkXMLNode const& node)
    : zkPaint_ABC(settings, counter, node), mX1(kX1ValueDefault, kX1TypeDefault),
      mY1(kY1ValueDefault, kY1TypeDefault), mX2(kX2ValueDefault, kX2TypeDefault),
      mY2(kY2ValueDefault, kY2TypeDefault), mGradientUnits(kGradientUnitsDefault),
      mSpread(kSpreadDefault)
{
    setUp(node);
}

zkGradientLinear& zkGradientLinear::operator=(zkGradientLinear const& other)
{
    // The fields are assigned one by one, so a new field has to be added here by hand; the
    // defaulted copy constructor, and clone through it, picks it up by itself.
    if (this != &other) {
        zkPaint_ABC::operator=(other);
        mX1 = other.mX1;
        mY1 = other.mY1;
        mX2 = other.mX2;
        mY2 = other.mY2;
        mGradientUnits = other.mGradientUnits;
        mSpread = other.mSpread;
        mColorStops = other.mColorStops;
    }
    return *this;
}

zkGradientLinear::~zkGradientLinear() = default;

zkGradientLinear* zkGradientLinear::clone() const
{
    return new zkGradientLinear(*this);
}

void zkGradientLinear::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstX1:
            mX1 = attributes.getLength(i);
            break;
        case C::kAttrConstY1:
            mY1 = attributes.getLength(i);
            break;
        case C::kAttrConstX2:
            mX2 = attributes.getLength(i);
            break;
        case C::kAttrConstY2:
            mY2 = attributes.getLength(i);
            break;
        case C::kAttrConstGradientUnits:
            mGradientUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstGradientSpread:
            mSpread = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    // The stops are appended to those already held, so a second setUp adds to them, while a length
    // it reads replaces the old one.
    zkGradientStop::addStops(mColorStops, getSettings(), getCounter(), node);
}

void zkGradientLinear::addColorStop(zkXMLNode const& node)
{
    mColorStops.emplace_back(getSettings(), getCounter(), node);
}

double zkGradientLinear::resolve(zkLength const& length, double reference) const
{
    if (mGradientUnits == kUnitsObjectBoundingBox)
        return length.getLength();
    return length.getLength(reference);
}

double zkGradientLinear::getX1() const
{
    return resolve(mX1, getRefLengthX());
}

double zkGradientLinear::getY1() const
{
    return resolve(mY1, getRefLengthY());
}

double zkGradientLinear::getX2() const
{
    return resolve(mX2, getRefLengthX());
}

double zkGradientLinear::getY2() const
{
    return resolve(mY2, getRefLengthY());
}

void zkGradientLinear::map(zkRect2D const& rect, zkPoint2D& start, zkPoint2D& end) const
{
    double const x1 = getX1(), y1 = getY1(), x2 = getX2(), y2 = getY2();
    if (mGradientUnits != kUnitsObjectBoundingBox) {
        start.set(x1, y1);
        end.set(x2, y2);
        return;
    }
    double const left = rect.getLeft(), top = rect.getTop();
    double const w = rect.getWidth(), h = rect.getHeight();
    double const dx = x2 - x1, dy = y2 - y1;
    // With hardly any difference in x the direction is vertical and the sign of dy picks it: 90
    // degrees for a positive dy, 270 otherwise. Two points that coincide therefore give an axis
    // from bottom to top.
    double a = std::fabs(dx) >= kAngleTolerance ? zkMath::arcTan2(dy, dx)
                                                : (dy <= 0.0 ? 3.0 * kPi / 2.0 : kPi / 2.0);
    // The tests below and the quadrants of boxAngle need an angle within one turn from 0; -45
    // degrees becomes 315.
    a = zkMath::mod(a + kTwoPi, kTwoPi);
    auto near = [a](double edge) { return std::fabs(a - edge) < kAngleTolerance; };
    if (a < kAngleTolerance || near(kTwoPi)) {
        start.set(left, top);
        end.set(left + w, top);
    } else if (near(kPi / 2.0)) {
        start.set(left, top);
        end.set(left, top + h);
    } else if (near(kPi)) {
        start.set(left + w, top);
        end.set(left, top);
    } else if (near(3.0 * kPi / 2.0)) {
        start.set(left, top + h);
        end.set(left, top);
    } else if (w <= 0.0 || h <= 0.0) {
        // No proportions to carry the direction by.
        start.set(left, top);
        // Slanting directions alone get this far, those along an edge having been handled above.
        // Both points fall together, as the divisions by w and h below would fail.
        end.set(left, top);
    } else {
        double const b = boxAngle(a, w, h);
        // delta is the angle of the box's diagonal. The axis starts at the corner its direction
        // leads away from, and its length is the diagonal projected onto it, so the end's line of
        // equal colour passes through the opposite corner. For 200 by 100 at the origin and 45
        // degrees, 223.6 * cos(63.4 - 26.6) gives about 178.9 and an end at (80, 160), outside the
        // box itself.
        double const delta = std::atan(h / w);
        double const diagonal = rect.getDiagonal();
        double length = 0.0;
        if (b <= kPi / 2.0) {
            start.set(left, top);
            length = diagonal * std::cos(std::fabs(b - delta));
        } else if (b <= kPi) {
            start.set(left + w, top);
            length = diagonal * std::cos(std::fabs(b + delta - kPi));
        } else if (b <= 3.0 * kPi / 2.0) {
            start.set(left + w, top + h);
            length = diagonal * std::cos(std::fabs(b - delta - kPi));
        } else {
            start.set(left, top + h);
            length = diagonal * std::cos(std::fabs(b + delta - kTwoPi));
        }
        end.set(start.getX() + length * std::cos(b), start.getY() + length * std::sin(b));
    }
}

zkString_v3 zkGradientLinear::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kX1ValueDefault", kX1ValueDefault);
        writer.addConstant(out, "tSInt", "kX1TypeDefault", kX1TypeDefault);
        writer.addConstant(out, "tReal", "kY1ValueDefault", kY1ValueDefault);
        writer.addConstant(out, "tSInt", "kY1TypeDefault", kY1TypeDefault);
        writer.addConstant(out, "tReal", "kX2ValueDefault", kX2ValueDefault);
        writer.addConstant(out, "tSInt", "kX2TypeDefault", kX2TypeDefault);
        writer.addConstant(out, "tReal", "kY2ValueDefault", kY2ValueDefault);
        writer.addConstant(out, "tSInt", "kY2TypeDefault", kY2TypeDefault);
        writer.addEmptyLine(out, 1);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    out << zkPaint_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mX1", mX1);
        writer.addVariable(out, "zkLength", "mY1", mY1);
        writer.addVariable(out, "zkLength", "mX2", mX2);
        writer.addVariable(out, "zkLength", "mY2", mY2);
        writer.addVariable(out, "tSInt", "mGradientUnits", static_cast<long>(mGradientUnits));
        writer.addVariable(out, "tSInt", "mSpread", static_cast<long>(mSpread));
        // The stops get one level less, so a dump with levels at 1 shows the gradient's own fields
        // and no stops.
        out << zkGradientStop::serialize(mColorStops, target, what, levels - 1, indent + 1,
                                         childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
