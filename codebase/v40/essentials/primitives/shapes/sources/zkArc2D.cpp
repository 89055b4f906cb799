/*
 * Keeps an elliptical arc as a rectangle with angles or as two end points with radii and flags,
 * and computes the form it lacks when a getter asks for it. Two flags say which form is current. A
 * setter makes its own form the sole current one, while a conversion adds the second and leaves
 * the first current. Conversions run inside const getters and write mutable fields, so even
 * reading an arc can change it. Comparison and the text form use the stored fields as they are.
 */
#include "zkArc2D.h"

#include <cmath>

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Rounding can carry a cosine a hair beyond [-1, 1] (half-turn arcs above all).
double clampedArcCos(double v)
{
    // acos returns NaN outside [-1, 1], and that NaN would spread into the start and arc angles.
    return std::acos(zkMath::clamp(v, -1.0, 1.0));
}

zkString_v3 text(char const* s)
{
    return zkString_v3(s, zkString_v3::kEncodingUndefined);
}

} // namespace

zkArc2D::zkArc2D()
    : mHasArcDefinition1(false), mHasArcDefinition2(false), mLeft(0.0), mTop(0.0),
      mWidth(0.0), mHeight(0.0), mStartAngle(0.0), mArcAngle(0.0), mUseLargeArc(false),
      mDoSweep(false), mXAxisRotation(0.0), mArcShape(kShapeOpen)
{
}

zkArc2D::zkArc2D(double left, double top, double width, double height, double startAngle,
                 double arcAngle, double xAxisRotation, long arcShape)
    : zkArc2D()
{
    // The delegated constructor has cleared both flags, so after this body the rectangle form
    // alone is current and the end points are computed at the first call that needs them.
    mLeft = left;
    mTop = top;
    mWidth = width;
    mHeight = height;
    mStartAngle = startAngle;
    mArcAngle = arcAngle;
    mXAxisRotation = xAxisRotation;
    mArcShape = arcShape;
    mHasArcDefinition1 = true;
}

zkArc2D::zkArc2D(zkRect2D const& rect, double startAngle, double arcAngle,
                 double xAxisRotation, long arcShape)
    : zkArc2D(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight(), startAngle,
              arcAngle, xAxisRotation, arcShape)
{
}

zkArc2D::zkArc2D(zkPoint2D const& startPoint, zkPoint2D const& endPoint,
                 zkPoint2D const& radius, bool useLargeArc, bool doSweep,
                 double xAxisRotation, long arcShape)
    : zkArc2D()
{
    mStartPoint = startPoint;
    mEndPoint = endPoint;
    mRadius = radius;
    mUseLargeArc = useLargeArc;
    mDoSweep = doSweep;
    mXAxisRotation = xAxisRotation;
    mArcShape = arcShape;
    mHasArcDefinition2 = true;
}

zkArc2D& zkArc2D::operator=(zkArc2D const& other)
{
    if (this != &other) {
        // The flags travel with both sets of fields, so a conversion already made by the other arc
        // is not repeated here.
        mHasArcDefinition1 = other.mHasArcDefinition1;
        mHasArcDefinition2 = other.mHasArcDefinition2;
        mLeft = other.mLeft;
        mTop = other.mTop;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mStartAngle = other.mStartAngle;
        mArcAngle = other.mArcAngle;
        mStartPoint = other.mStartPoint;
        mEndPoint = other.mEndPoint;
        mRadius = other.mRadius;
        mUseLargeArc = other.mUseLargeArc;
        mDoSweep = other.mDoSweep;
        mXAxisRotation = other.mXAxisRotation;
        mArcShape = other.mArcShape;
    }
    return *this;
}

// ------------------------------------------------------------------ setters

void zkArc2D::touchDefinition1()
{
    // Dropping the other flag forces the end points, radii and flags to be computed again at their
    // next use; otherwise their getters would go on answering for the arc as it was before the
    // change.
    mHasArcDefinition1 = true;
    mHasArcDefinition2 = false;
}

void zkArc2D::touchDefinition2()
{
    mHasArcDefinition2 = true;
    mHasArcDefinition1 = false;
}

void zkArc2D::setRect(zkRect2D const& rect)
{
    mLeft = rect.getLeft();
    mTop = rect.getTop();
    mWidth = rect.getWidth();
    mHeight = rect.getHeight();
    touchDefinition1();
}

void zkArc2D::setLeft(double left) { mLeft = left; touchDefinition1(); }
void zkArc2D::setTop(double top) { mTop = top; touchDefinition1(); }
void zkArc2D::setWidth(double width) { mWidth = width; touchDefinition1(); }
void zkArc2D::setHeight(double height) { mHeight = height; touchDefinition1(); }
void zkArc2D::setStartAngle(double angle) { mStartAngle = angle; touchDefinition1(); }
void zkArc2D::setArcAngle(double angle) { mArcAngle = angle; touchDefinition1(); }
void zkArc2D::setStartPoint(zkPoint2D const& p) { mStartPoint = p; touchDefinition2(); }
void zkArc2D::setEndPoint(zkPoint2D const& p) { mEndPoint = p; touchDefinition2(); }
void zkArc2D::setRadius(zkPoint2D const& r) { mRadius = r; touchDefinition2(); }
void zkArc2D::setUseLargeArc(bool useLargeArc) { mUseLargeArc = useLargeArc; touchDefinition2(); }
void zkArc2D::setDoSweep(bool doSweep) { mDoSweep = doSweep; touchDefinition2(); }

// ------------------------------------------------------------------ getters

void zkArc2D::ensureDefinition1() const
{
    // The test does more than save work: a conversion overwrites the fields of its target form, so
    // running it while that form is current would replace values that were set directly.
    if (!mHasArcDefinition1) {
        convertToDefinition1();
    }
}

void zkArc2D::ensureDefinition2() const
{
    if (!mHasArcDefinition2) {
        convertToDefinition2();
    }
}

double zkArc2D::getLeft() const { ensureDefinition1(); return mLeft; }
double zkArc2D::getTop() const { ensureDefinition1(); return mTop; }
double zkArc2D::getWidth() const { ensureDefinition1(); return mWidth; }
double zkArc2D::getHeight() const { ensureDefinition1(); return mHeight; }
double zkArc2D::getStartAngle() const { ensureDefinition1(); return mStartAngle; }
double zkArc2D::getArcAngle() const { ensureDefinition1(); return mArcAngle; }

zkRect2D zkArc2D::getRect() const
{
    // Has to come before the fields are read, since they may still be waiting for a conversion.
    ensureDefinition1();
    return zkRect2D(mLeft, mTop, mWidth, mHeight);
}

zkPoint2D zkArc2D::getStartPoint() const { ensureDefinition2(); return mStartPoint; }
zkPoint2D zkArc2D::getEndPoint() const { ensureDefinition2(); return mEndPoint; }
zkPoint2D zkArc2D::getRadius() const { ensureDefinition2(); return mRadius; }
bool zkArc2D::getUseLargeArc() const { ensureDefinition2(); return mUseLargeArc; }
bool zkArc2D::getDoSweep() const { ensureDefinition2(); return mDoSweep; }

// Nothing needs the length of an arc; its cubic chain is the place to measure it.
double zkArc2D::getArcLength() const
{
    return 0.0;
}

// ------------------------------------------------------------------ conversions

zkPoint2D zkArc2D::pointAtAngle(double angle) const
{
    // Angle 0 is the top of the ellipse and a quarter turn is its +x side, hence sine for x and
    // minus cosine for y; the offset is then rotated about the centre. For a rectangle at 0, 0 of
    // 20 by 10 without rotation, angle 0 gives (10, 0) and a quarter turn gives (20, 5).
    double const rx = mWidth / 2.0;
    double const ry = mHeight / 2.0;
    double const cx = mLeft + rx;
    double const cy = mTop + ry;
    double const cosPhi = std::cos(mXAxisRotation);
    double const sinPhi = std::sin(mXAxisRotation);
    double const sinB = std::sin(angle);
    double const cosB = std::cos(angle);
    return zkPoint2D(cx + rx * sinB * cosPhi + ry * cosB * sinPhi,
                     cy + rx * sinB * sinPhi - ry * cosB * cosPhi);
}

void zkArc2D::convertToDefinition2() const
{
    // Both ends come from the rectangle form, so that form must be current. The end lies at start
    // plus arc angle, which makes a negative arc angle run the other way.
    mStartPoint = pointAtAngle(mStartAngle);
    mEndPoint = pointAtAngle(mStartAngle + mArcAngle);
    mRadius.set(mWidth / 2.0, mHeight / 2.0);
    // The comparison is strict, so an arc of exactly half a turn counts as small. An arc angle of
    // 0 gives a sweep flag of false.
    mUseLargeArc = std::fabs(mArcAngle) > zkMath::kPi100;
    mDoSweep = mArcAngle > 0.0;
    mHasArcDefinition2 = true;
}

// The centre parameterisation of end-point arcs; the angle it finds counts from +x and
// is moved by a quarter turn to count from the top of the ellipse.
void zkArc2D::convertToDefinition1() const
{
    double const x1 = mStartPoint.x;
    double const y1 = mStartPoint.y;
    double const x2 = mEndPoint.x;
    double const y2 = mEndPoint.y;
    double const dx = x1 - x2;
    double const dy = y1 - y2;
    // Ends closer than 0.01 fix no ellipse, and the divisions below would lose their meaning.
    // Written as a negated >=, the test also catches NaN. Leaving here does not set the flag, so
    // the getters answer with the stored rectangle fields and the next one tries again.
    if (!(dx * dx + dy * dy >= 0.0001)) {
        return;
    }
    double const phi = std::fmod(mXAxisRotation, zkMath::kPi200);
    // The sign of a radius carries no meaning, but a radius near zero is refused because it is
    // used as a divisor below.
    double rx = std::fabs(mRadius.x);
    double ry = std::fabs(mRadius.y);
    if (!(rx >= 0.0001) || !(ry >= 0.0001)) {
        return;
    }
    double const cosPhi = std::cos(phi);
    double const sinPhi = std::sin(phi);
    // Half the distance between the ends, turned into the axes of the ellipse. With the origin at
    // their midpoint the ends are (x1p, y1p) and its negative, which is why v below is built from
    // -x1p and -y1p.
    double const x1p = cosPhi * dx / 2.0 + sinPhi * dy / 2.0;
    double const y1p = cosPhi * dy / 2.0 - sinPhi * dx / 2.0;

    // Above 1 the ellipse is too small to reach both ends, and both radii grow by the same factor
    // until it just does. Ends (0, 0) and (10, 0) with radii 3 and 3 give 25 / 9, a factor of 5 /
    // 3 and radii of 5.
    double const lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }

    double const rx2 = rx * rx;
    double const ry2 = ry * ry;
    // Two ellipses of the same radii pass through both ends. The two flags together pick one of
    // their centres, and the sign selects it.
    double const sign = mUseLargeArc == mDoSweep ? -1.0 : 1.0;
    double q = (rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p) /
               (rx2 * y1p * y1p + ry2 * x1p * x1p);
    // After the radii have been enlarged q should be 0, but rounding can leave it slightly
    // negative, and the square root would then be NaN.
    if (q < 0.0) {
        q = 0.0;
    }
    double const c = sign * std::sqrt(q);
    double const cxp = c * rx * y1p / ry;
    double const cyp = -c * ry * x1p / rx;

    // Turns the centre back from the axes of the ellipse and adds the midpoint of the ends. In the
    // example with radii of 5 this is (5, 0).
    double const cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2.0;
    double const cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2.0;

    // Dividing by the radii maps the ellipse to a unit circle; u points to the start and v to the
    // end.
    double const ux = (x1p - cxp) / rx;
    double const uy = (y1p - cyp) / ry;
    double const vx = (-x1p - cxp) / rx;
    double const vy = (-y1p - cyp) / ry;

    double theta1 = clampedArcCos(ux / std::sqrt(ux * ux + uy * uy));
    // acos answers only from 0 to half a turn, so the sign of uy tells which half the start lies
    // in.
    if (uy < 0.0) {
        theta1 = -theta1;
    }
    double delta = clampedArcCos((ux * vx + uy * vy) /
                                 std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy)));
    // The cross product of u and v gives the direction of the turn, which the dot product alone
    // cannot show.
    if (ux * vy - uy * vx < 0.0) {
        delta = -delta;
    }
    // The turn must agree with the sweep flag, so a mismatch is replaced by the rest of the full
    // circle: a quarter turn without sweep becomes minus three quarters. This keeps the sign rule
    // of convertToDefinition2, where a positive arc angle means sweep.
    if (!mDoSweep && delta > 0.0) {
        delta -= zkMath::kPi200;
    } else if (mDoSweep && delta < 0.0) {
        delta += zkMath::kPi200;
    }

    // In the example theta1 is half a turn, so the start angle is three quarters of a turn, and
    // pointAtAngle leads back to (0, 0).
    mStartAngle = std::fmod(theta1 + zkMath::kPi050, zkMath::kPi200);
    mArcAngle = std::fmod(delta, zkMath::kPi200);
    // The rectangle describes the ellipse before rotation and uses the enlarged radii, so a later
    // getRadius from this form can differ from the radii first given.
    mLeft = cx - rx;
    mTop = cy - ry;
    mWidth = 2.0 * rx;
    mHeight = 2.0 * ry;
    mHasArcDefinition1 = true;
}

// ------------------------------------------------------------------ tests and ends

// Signed extents on purpose: the product estimates the arc's length on the scale of the
// larger radius.
bool zkArc2D::isValidArc(double width, double height, double arcAngle)
{
    // A 10 by 4 arc of angle 0.02 gives 0.2 and passes; angle 0.005 gives 0.05 and fails. If both
    // extents are negative or zero, no angle passes.
    double const m = width > height ? width : height;
    return m * std::fabs(arcAngle) > 0.1;
}

bool zkArc2D::isValidArc(zkRect2D const& rect, double arcAngle)
{
    return isValidArc(rect.getWidth(), rect.getHeight(), arcAngle);
}

bool zkArc2D::isValidArc(zkSize2D const& size, double arcAngle)
{
    return isValidArc(size.getWidth(), size.getHeight(), arcAngle);
}

bool zkArc2D::getPointOnArc(double t, zkPoint2D& point) const
{
    // The point is written even when t is too far out to be accepted: t = -0.005 returns true,
    // while t = -0.5 stores the start point and returns false. For t between the two ends the
    // point is left untouched.
    if (t < 0.01) {
        point = getStartPoint();
        return t > -0.01;
    }
    if (t > 0.99) {
        point = getEndPoint();
        return t < 1.01;
    }
    return false;
}

bool zkArc2D::getTangentOnArc(double t, zkPoint2D& tangent) const
{
    bool const atStart = t < 0.01;
    if (!atStart && !(t > 0.99)) {
        return false;
    }
    // The centre needs the rectangle form and the end needs the end-point form, and the fields are
    // read directly, so both must be brought up to date first.
    ensureDefinition1();
    zkPoint2D const centre(mLeft + mWidth / 2.0, mTop + mHeight / 2.0);
    ensureDefinition2();
    zkPoint2D const e = (atStart ? mStartPoint : mEndPoint) - centre;
    // A quarter turn of the vector from the centre to the end: (0, -5), the top, gives (5, 0)
    // before scaling. It points towards growing angles whatever the sign of the arc angle.
    tangent.set(-e.y, e.x);
    tangent.normalize();
    return atStart ? t > -0.01 : t < 1.01;
}

bool zkArc2D::operator==(zkArc2D const& other) const
{
    // When both forms are current, both must match; when neither is, rotation and shape alone
    // decide.
    if (mHasArcDefinition1 &&
        !(zkMath::isEqual(mLeft, other.mLeft) && zkMath::isEqual(mTop, other.mTop) &&
          zkMath::isEqual(mWidth, other.mWidth) && zkMath::isEqual(mHeight, other.mHeight) &&
          zkMath::isEqual(mStartAngle, other.mStartAngle) &&
          zkMath::isEqual(mArcAngle, other.mArcAngle))) {
        return false;
    }
    if (mHasArcDefinition2 &&
        !(mStartPoint == other.mStartPoint && mEndPoint == other.mEndPoint &&
          mRadius == other.mRadius && mUseLargeArc == other.mUseLargeArc &&
          mDoSweep == other.mDoSweep)) {
        return false;
    }
    return zkMath::isEqual(mXAxisRotation, other.mXAxisRotation) &&
           mArcShape == other.mArcShape;
}

bool zkArc2D::operator!=(zkArc2D const& other) const
{
    return !(*this == other);
}

zkString_v3 zkArc2D::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    if (levels == 0) {
        return zkString_v3();
    }
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkArc2D");
    if (writer.doAddConstants()) {
        writer.addConstant(out, text("tSInt"), text("kShapeOpen "), kShapeOpen);
        writer.addConstant(out, text("tSInt"), text("kShapePie  "), kShapePie);
        writer.addConstant(out, text("tSInt"), text("kShapeChord"), kShapeChord);
    }
    // The flags are written first and tell a reader which of the following fields are current,
    // since nothing is converted for the output.
    if (writer.doAddVariables()) {
        writer.addVariable(out, text("tBool"), text("mHasArcDefinition1"), mHasArcDefinition1);
        writer.addVariable(out, text("tBool"), text("mHasArcDefinition2"), mHasArcDefinition2);
        writer.addVariable(out, text("tReal"), text("mLeft      "), mLeft);
        writer.addVariable(out, text("tReal"), text("mTop       "), mTop);
        writer.addVariable(out, text("tReal"), text("mWidth     "), mWidth);
        writer.addVariable(out, text("tReal"), text("mHeight    "), mHeight);
        writer.addVariable(out, text("tReal"), text("mStartAngle"), mStartAngle);
        writer.addVariable(out, text("tReal"), text("mArcAngle  "), mArcAngle);
        writer.addVariable(out, text("zkPoint2D"), text("mStartPoint   "), mStartPoint);
        writer.addVariable(out, text("zkPoint2D"), text("mEndPoint     "), mEndPoint);
        writer.addVariable(out, text("zkPoint2D"), text("mRadius       "), mRadius);
        writer.addVariable(out, text("tBool"), text("mUseLargeArc  "), mUseLargeArc);
        writer.addVariable(out, text("tBool"), text("mDoSweep      "), mDoSweep);
        writer.addVariable(out, text("tReal"), text("mXAxisRotation"), mXAxisRotation);
        writer.addVariable(out, text("tSInt"), text("mArcShape"), mArcShape);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
