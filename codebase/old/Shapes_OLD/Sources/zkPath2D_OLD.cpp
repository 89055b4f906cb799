/*
 * Stores a path as two parallel sequences in mPoints, verbs and points, where pointsOf tells how
 * many points a verb uses up. The add... methods for rectangles, ovals, arcs, polygons, steps and
 * smoothed curves break down into moveTo, lineTo, cubicTo and close, so the two sequences grow in
 * step. Changes to the points mark the bounds stale or shift them, and readers bring them up to
 * date through refreshBounds. Drawing copies the sequences into per-thread lists and hands them to
 * the device, fill before border before symbols. A path can also be built from a statement: assign
 * resets it, picks a reader by function index, and that reader takes the geometry first and then
 * the appearance parts at moving argument offsets. Failures are mostly recorded in the object with
 * setError; the constructors taking settings or another path turn them into an exception.
 */
#include "zkPath2D_OLD.h"

#include "zkArc2D.h"
#include "zkAssign.h"
#include "zkBezierCubic2D.h"
#include "zkConstructionFailure_OLD.h"
#include "zkCubicBezier.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGradientPaint.h"
#include "zkLimits.h"
#include "zkLineShape_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkObjectSpecs.h"
#include "zkPaint_OLD.h"
#include "zkPoint.h"
#include "zkPointListGeometry.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkRect.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolArray.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <new>

namespace {

// Prefix for the error locations recorded below. The static is built on the first call, once even
// when several threads make it together, and later calls return the same string.
std::wstring const& pathClassName()
{
    static std::wstring const text(zkPath2D_OLD::kClassName);
    return text;
}

// The lists a device reads a path from, as the devices take them. They are kept for each
// thread and reused, so that drawing a path takes no memory of its own, one set for each
// level of a drawing made while another is drawn; a long path's lists are given back.
class DeviceLists {
public:
    // The level is claimed before the body runs. When a copy throws, the object was never
    // completed and its destructor will not run, so the catch block has to return the level
    // itself; otherwise tDepth would stay one too high for this thread.
    explicit DeviceLists(const zkPathStore& points) : mLists(take())
    {
        try {
            // The store holds a verb in eight bits, the devices take shorts, so this widens each
            // verb. assign reuses the capacity left by earlier drawings.
            mLists.verbs.assign(points.verbs().begin(), points.verbs().end());
            mLists.x.assign(points.x().begin(), points.x().end());
            mLists.y.assign(points.y().begin(), points.y().end());
        } catch (...) {
            giveBack();
            throw;
        }
    }
    // A copy would give the same level back twice and let tDepth fall below the number of levels
    // in use.
    DeviceLists(const DeviceLists&) = delete;
    DeviceLists& operator=(const DeviceLists&) = delete;
    ~DeviceLists() { giveBack(); }

    const std::vector<short>& verbs() const { return mLists.verbs; }
    const std::vector<float>& x() const { return mLists.x; }
    const std::vector<float>& y() const { return mLists.y; }

private:
    struct Lists {
        std::vector<short> verbs;
        std::vector<float> x, y;
    };
    // Measured against capacity, not against the size of the current path: lists that can hold
    // 4096 entries are kept, larger ones are freed.
    static constexpr std::size_t kKeptPoints = 4096;

    // Hands out the first unused level and adds one when all are busy. While a drawing holds level
    // 0, a drawing started inside it gets level 1 and cannot overwrite the outer lists. tDepth
    // rises last, so a failed allocation leaves the count unchanged.
    static Lists& take()
    {
        if (tDepth == tLevels.size())
            tLevels.push_back(std::make_unique<Lists>());
        return *tLevels[tDepth++];
    }
    void giveBack()
    {
        if (mLists.x.capacity() > kKeptPoints || mLists.verbs.capacity() > kKeptPoints)
            mLists = Lists();
        // Levels are returned in reverse order of taking. That holds because the users are scoped
        // locals on one thread; an instance kept on the heap or destroyed on another thread would
        // break it.
        --tDepth;
    }

    // Held through unique_ptr so that growing this vector for a nested drawing does not move the
    // Lists an outer drawing still refers to.
    static thread_local std::vector<std::unique_ptr<Lists>> tLevels;
    static thread_local std::size_t tDepth;
    // Refers into tLevels and owns nothing; the lists live on for the next drawing of this thread.
    Lists& mLists;
};

thread_local std::vector<std::unique_ptr<DeviceLists::Lists>> DeviceLists::tLevels;
thread_local std::size_t DeviceLists::tDepth = 0;

} // namespace

// Closing, ending and unknown verbs use no points. toPolygon and assignPath advance through their
// coordinates by this number, so a new verb with points must be added here as well.
std::size_t zkPath2D_OLD::pointsOf(short verb)
{
    switch (verb) {
    case zkPath2D_OLD::kVerbMoveTo:
    case zkPath2D_OLD::kVerbLineTo:
        return 1;
    case zkPath2D_OLD::kVerbQuadraticTo:
        return 2;
    case zkPath2D_OLD::kVerbCubicTo:
        return 3;
    default:
        return 0;
    }
}

// A radar chart holds a fill and a border path a series: at 152 bytes a path takes a heap
// block of 160, at 168 one of 176.
static_assert(sizeof(zkPath2D_OLD) <= 152);

zkPath2D_OLD::zkPath2D_OLD(const zkUserSettings* settings)
    : zkGObject2D(settings), mStartIndex(0), mWindingRule(kDefaultWinding), mDoRecalcBounds(true)
{
    emptyBounds();
    // Named with its class because a virtual call from a constructor would not reach a derived
    // override anyway.
    zkPath2D_OLD::setDefaults();
    failIfError();
}

zkPath2D_OLD::zkPath2D_OLD(const zkUserSettings* settings, long capacity)
    : zkPath2D_OLD(settings)
{
    // The delegated constructor has finished by now, so the object counts as built and its
    // destructor runs if reserving throws. The one number serves for points and for verbs.
    setCapacity(capacity);
}

// A null source gives a default path without user settings. A source in error passes its error on
// through set, and the constructor then throws.
zkPath2D_OLD::zkPath2D_OLD(const zkPath2D_OLD* other)
    : zkGObject2D(other ? other->getUserSettings() : nullptr), mStartIndex(0),
      mWindingRule(kDefaultWinding), mDoRecalcBounds(true)
{
    emptyBounds();
    zkPath2D_OLD::setDefaults();
    set(other);
    if (other && !isError()) {
        // set leaves the bounds marked stale, which would lose a box placed by setBounds or
        // scaleRadialGradient. Copying box and flag together keeps such a box, and a stale source
        // stays stale here too.
        std::copy_n(other->mBounds, 4, mBounds);
        mDoRecalcBounds = other->mDoRecalcBounds;
    }
    failIfError();
}

zkPath2D_OLD::zkPath2D_OLD(const zkPath2D_OLD& other) : zkPath2D_OLD(&other) {}

zkPath2D_OLD::~zkPath2D_OLD() = default;

void zkPath2D_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

short zkPath2D_OLD::getID() const { return short(kPath2D); }

// The box is inside out, its left and top at the largest value and its right and bottom at the
// most negative one. An empty path therefore reports a negative width and height, while its centre
// comes out as 0, 0 because the extremes cancel.
void zkPath2D_OLD::emptyBounds()
{
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
}

void zkPath2D_OLD::setDefaults()
{
    try {
        zkGObject2D::setDefaults();
        mPoints.clear();
    } catch (const std::exception&) {
        // Recorded rather than thrown, so the remaining fields are still reset. The constructors
        // call failIfError afterwards to turn it into an exception.
        setError(zkError::kOutOfMemory, pathClassName() + L"/setDefaults/1");
    }
    mStartIndex = 0;
    mWindingRule = kDefaultWinding;
    // Must come before emptyBounds: knobs that are due but not made yet are created here from the
    // old box, which the next line wipes.
    keepSelectionKnobs();
    emptyBounds();
    mDoRecalcBounds = true;
    // Knobs not made yet show their midpoints when they are.
    if (hasSelectionKnobs())
        getSelectionKnobs()->setDoShowMidKnobs(true);
}

// Drops the points but keeps appearance, symbols and error. The old box stays in mBounds, marked
// stale, until a reader refreshes it.
void zkPath2D_OLD::reset()
{
    mPoints.clear();
    init();
}

void zkPath2D_OLD::init()
{
    mStartIndex = 0;
    mWindingRule = kDefaultWinding;
    mDoRecalcBounds = true;
    if (hasSelectionKnobs())
        getSelectionKnobs()->setDoShowMidKnobs(true);
}

void zkPath2D_OLD::setCapacity(long capacity) { setCapacity(capacity, capacity); }

void zkPath2D_OLD::setCapacity(long points, long verbs)
{
    // Negative requests count as 0. Converted directly to the unsigned type, -1 would ask for an
    // enormous block.
    mPoints.reserve(std::size_t(std::max(points, 0L)), std::size_t(std::max(verbs, 0L)));
}

// Answers true when the path is in error afterwards, not when the copy succeeded. Null resets the
// path to its defaults.
bool zkPath2D_OLD::set(const zkPath2D_OLD* other)
{
    if (!other) {
        setDefaults();
        return isError();
    }
    return set(*other);
}

bool zkPath2D_OLD::set(const zkPath2D_OLD& other)
{
    // Without this test reset would clear the very points that addPath is about to read.
    if (&other == this)
        return isError();
    // The source's error is taken over first. If that leaves this path in error, the method stops
    // before touching points or appearance.
    setError(other.getError());
    if (isError())
        return true;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    copyStateOf(other);
    setSymbols(other.getSymbols());
    // addPath appends, so the old points have to go first.
    reset();
    addPath(other);
    return isError();
}

long zkPath2D_OLD::getNumOfVerbs() const { return long(mPoints.numVerbs()); }
long zkPath2D_OLD::getNumOfPoints() const { return long(mPoints.numPoints()); }

// Returns a fresh copy with each verb widened to short; changing it does not change the path. getX
// and getY copy in the same way.
std::vector<short> zkPath2D_OLD::getVerbs() const
{
    auto const verbs = mPoints.verbs();
    return {verbs.begin(), verbs.end()};
}

std::vector<float> zkPath2D_OLD::getX() const
{
    auto const x = mPoints.x();
    return {x.begin(), x.end()};
}

std::vector<float> zkPath2D_OLD::getY() const
{
    auto const y = mPoints.y();
    return {y.begin(), y.end()};
}
short zkPath2D_OLD::getWindingRule() const { return mWindingRule; }

short zkPath2D_OLD::getNthVerb(long i) const
{
    // An index outside the list answers kVerbUnknown instead of failing.
    return i >= 0 && i < getNumOfVerbs() ? mPoints.verbs()[std::size_t(i)] : kVerbUnknown;
}

// Answers 0 for an index outside the list. As 0 is also an ordinary coordinate, callers that must
// tell the two apart compare the index with getNumOfPoints.
float zkPath2D_OLD::getNthX(long i) const
{
    return i >= 0 && i < getNumOfPoints() ? mPoints.x()[std::size_t(i)] : 0.0f;
}

float zkPath2D_OLD::getNthY(long i) const
{
    return i >= 0 && i < getNumOfPoints() ? mPoints.y()[std::size_t(i)] : 0.0f;
}

void zkPath2D_OLD::getNthPoint(long i, float* out) const
{
    out[0] = getNthX(i);
    out[1] = getNthY(i);
}

void zkPath2D_OLD::setWindingRule(short rule)
{
    // Anything but kWindingNonZero selects the even-odd rule, so no unknown value is ever stored.
    mWindingRule = rule == kWindingNonZero ? kWindingNonZero : kWindingEvenOdd;
}

bool zkPath2D_OLD::isEmpty() const { return mPoints.numVerbs() == 0; }
// The emptiness test comes first because back() on an empty list is undefined.
short zkPath2D_OLD::getLastVerb() const { return isEmpty() ? kVerbUnknown : mPoints.verbs().back(); }

// Compares with the last stored point, whatever the last verb was. A difference counts only above
// 0.0001 in x or y: after (10, 10) the point (10.00005, 10) is not new, (10.001, 10) is.
bool zkPath2D_OLD::isNewPoint(float x, float y) const
{
    if (isEmpty() || mPoints.numPoints() == 0)
        return true;
    return std::fabs(x - mPoints.x().back()) > 0.0001f || std::fabs(y - mPoints.y().back()) > 0.0001f;
}

void zkPath2D_OLD::appendPoint(float x, float y)
{
    mPoints.addPoint(x, y);
}

void zkPath2D_OLD::moveTo(const float* p) { moveTo(p[0], p[1]); }

void zkPath2D_OLD::moveTo(float x, float y)
{
    // Two moves in a row keep just the second: moveTo(0, 0) followed by moveTo(5, 5) leaves one
    // verb and the point (5, 5).
    if (getLastVerb() == kVerbMoveTo && mPoints.numPoints() > 0) {
        mPoints.x().back() = x;
        mPoints.y().back() = y;
    } else if (isNewPoint(x, y)) {
        appendPoint(x, y);
        mPoints.addVerb(kVerbMoveTo);
    }
    // The start is the last stored point in all three cases, including the one where nothing was
    // added.
    mStartIndex = std::int32_t(getNumOfPoints() - 1);
    mDoRecalcBounds = true;
}

void zkPath2D_OLD::lineTo(const float* p) { lineTo(p[0], p[1]); }

void zkPath2D_OLD::lineTo(float x, float y)
{
    // A segment needs a point to start from, so drawing on an empty path begins at the origin. The
    // curve methods do the same.
    if (isEmpty())
        moveTo(0.0f, 0.0f);
    appendPoint(x, y);
    mPoints.addVerb(kVerbLineTo);
    mDoRecalcBounds = true;
}

void zkPath2D_OLD::quadraticTo(const float* c, const float* p) { quadraticTo(c[0], c[1], p[0], p[1]); }

void zkPath2D_OLD::quadraticTo(float cx, float cy, float x, float y)
{
    if (isEmpty())
        moveTo(0.0f, 0.0f);
    // Control point first, end point second. toPolygon and smoothControlPoint rely on the end
    // point being the last one of its verb.
    appendPoint(cx, cy);
    appendPoint(x, y);
    mPoints.addVerb(kVerbQuadraticTo);
    mDoRecalcBounds = true;
}

// After a curve the new first control point mirrors the curve's last control point about
// the current point, so the joint stays smooth; otherwise it is the current point.
void zkPath2D_OLD::smoothControlPoint(float* c1) const
{
    std::size_t const n = mPoints.numPoints();
    auto const x = mPoints.x();
    auto const y = mPoints.y();
    c1[0] = n ? x[n - 1] : 0.0f;
    c1[1] = n ? y[n - 1] : 0.0f;
    short const last = getLastVerb();
    // A curve whose last control point is (4, 6) and end (10, 6) gives (16, 6). After a line, a
    // move or a close the control point stays on the current point and the new curve leaves it
    // without a mirrored bend.
    if ((last == kVerbQuadraticTo || last == kVerbCubicTo) && n >= 2) {
        c1[0] = 2 * x[n - 1] - x[n - 2];
        c1[1] = 2 * y[n - 1] - y[n - 2];
    }
}

// With a single point the control point is derived by smoothControlPoint; the overload with two
// points takes it from the caller.
void zkPath2D_OLD::quadraticTo(const float* p) { quadraticTo(p[0], p[1]); }

void zkPath2D_OLD::quadraticTo(float x, float y)
{
    if (isEmpty())
        moveTo(0.0f, 0.0f);
    float c1[2];
    smoothControlPoint(c1);
    quadraticTo(c1[0], c1[1], x, y);
}

// The two points are the second control point and the end; the first control point is derived from
// the previous curve.
void zkPath2D_OLD::cubicTo(const float* c2, const float* p) { cubicTo(c2[0], c2[1], p[0], p[1]); }

void zkPath2D_OLD::cubicTo(float c2x, float c2y, float x, float y)
{
    if (isEmpty())
        moveTo(0.0f, 0.0f);
    float c1[2];
    // Has to run before any point is appended, since it reads the last two stored points.
    smoothControlPoint(c1);
    cubicTo(c1[0], c1[1], c2x, c2y, x, y);
}

void zkPath2D_OLD::cubicTo(const float* c1, const float* c2, const float* p)
{
    cubicTo(c1[0], c1[1], c2[0], c2[1], p[0], p[1]);
}

void zkPath2D_OLD::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    if (isEmpty())
        moveTo(0.0f, 0.0f);
    appendPoint(c1x, c1y);
    appendPoint(c2x, c2y);
    appendPoint(x, y);
    mPoints.addVerb(kVerbCubicTo);
    mDoRecalcBounds = true;
}

// Closes only a figure whose last verb drew something. An empty path, a bare move or a second
// close answers false and stays unchanged. No point is added, so the bounds remain valid and the
// last stored point is still the end of the last segment, not the start of the figure.
bool zkPath2D_OLD::close()
{
    short const last = getLastVerb();
    if (last != kVerbLineTo && last != kVerbQuadraticTo && last != kVerbCubicTo)
        return false;
    mPoints.addVerb(kVerbClose);
    return true;
}

// Takes the extremes of all stored points, control points included, so the box can be larger than
// the visible curve. A quadratic from (0, 0) over (5, 10) to (10, 0) rises only to 5, but its box
// is 10 high.
void zkPath2D_OLD::calculateBounds()
{
    emptyBounds();
    if (!isEmpty() && mPoints.numPoints() > 0) {
        auto const x = mPoints.x();
        auto const y = mPoints.y();
        // Dereferencing these results needs at least one point, which the test above ensures;
        // without points the inside-out box remains.
        auto const [minX, maxX] = std::minmax_element(x.begin(), x.end());
        auto const [minY, maxY] = std::minmax_element(y.begin(), y.end());
        mBounds[0] = *minX;
        mBounds[1] = *minY;
        mBounds[2] = *maxX;
        mBounds[3] = *maxY;
    }
    // Knobs not made yet are made from these bounds when first asked for (initSelectionKnobs).
    if (hasSelectionKnobs())
        getSelectionKnobs()->setRect(mBounds);
    else
        mKnobsFollowBounds = true;
    mDoRecalcBounds = false;
}

// Knobs take the box only once calculateBounds has run without knobs to update; before that
// mBounds holds nothing worth showing.
void zkPath2D_OLD::initSelectionKnobs(zkSelectionKnobs& knobs) const
{
    if (mKnobsFollowBounds)
        knobs.setRect(mBounds);
}

// To be called before mBounds is changed by anything but calculateBounds. Knobs still due are
// created now from the last calculated box, just as knobs made earlier keep that box; made later
// they would pick up the changed one.
void zkPath2D_OLD::keepSelectionKnobs()
{
    if (mKnobsFollowBounds && !hasSelectionKnobs())
        getSelectionKnobs();
}

// Recomputes once after a change and costs one test from then on. Code reading mBounds directly
// must call this first.
void zkPath2D_OLD::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

// Replaces the box without moving a point. It holds until the next change marks the bounds stale,
// when the box is derived from the points again.
void zkPath2D_OLD::setBounds(const zkGRAPH::zkRect2D& rect)
{
    keepSelectionKnobs();
    mBounds[0] = float(rect.getLeft());
    mBounds[1] = float(rect.getTop());
    mBounds[2] = float(rect.getRight());
    mBounds[3] = float(rect.getBottom());
    mDoRecalcBounds = false;
}

float zkPath2D_OLD::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkPath2D_OLD::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkPath2D_OLD::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkPath2D_OLD::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// Points into the object: four floats, left, top, right and bottom, which later changes to the
// path overwrite. The overload with an array gives a copy.
const float* zkPath2D_OLD::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkPath2D_OLD::getBounds(float* out)
{
    refreshBounds();
    std::copy_n(mBounds, 4, out);
}

void zkPath2D_OLD::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

// Replaces the stored sequences outright, narrowing verbs to eight bits and coordinates to float.
// The two lists are not checked against each other, so the caller must supply as many points as
// the verbs use. Winding rule and start index keep their values.
void zkPath2D_OLD::setPath_CONVERT(const std::vector<long>& verbs,
                                   const std::vector<zkGRAPH::zkPoint2D>& points)
{
    try {
        mPoints.resize(points.size(), verbs.size());
        for (std::size_t i = 0; i < verbs.size(); ++i)
            mPoints.verbs()[i] = std::int8_t(verbs[i]);
        for (std::size_t i = 0; i < points.size(); ++i) {
            mPoints.x()[i] = float(points[i].getX());
            mPoints.y()[i] = float(points[i].getY());
        }
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/setPath/1");
    }
    mDoRecalcBounds = true;
}

void zkPath2D_OLD::addPath(const zkPath2D_OLD* other)
{
    if (other)
        addPath(*other);
}

// Appends the other path's verbs and points as they are, without the merging of repeated moves
// that moveTo does.
void zkPath2D_OLD::addPath(const zkPath2D_OLD& other)
{
    try {
        mPoints.append(other.mPoints);
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addPath/1");
    }
    mDoRecalcBounds = true;
}

// Flattens a path into plain polygons. Results are appended to the output lists, and starts
// receives the index where each polygon begins plus one closing entry with the total, so polygon i
// covers starts[i] up to starts[i + 1] - 1. Into empty lists, a move, two lines and a close give
// four points and the starts 0 and 4.
void zkPath2D_OLD::toPolygon(std::vector<float>& outX, std::vector<float>& outY,
                             std::vector<long>& starts, const std::vector<short>& verbs,
                             const std::vector<float>& x, const std::vector<float>& y)
{
    std::size_t const n = std::min(x.size(), y.size());
    std::size_t p = 0;
    for (short const verb : verbs) {
        if (verb == kVerbDone)
            break;
        std::size_t const needed = pointsOf(verb);
        // A curve begins at the last point written, so with nothing written yet it has no start
        // and the walk ends below.
        bool const curve = verb == kVerbQuadraticTo || verb == kVerbCubicTo;
        // Lists that do not match their verbs end the walk instead of being overrun.
        if (p + needed > n || (curve && outX.empty()))
            break;
        switch (verb) {
        case kVerbMoveTo:
            // Records the polygon's start, then shares the line case, which writes the point
            // itself.
            starts.push_back(long(outX.size()));
            [[fallthrough]];
        case kVerbLineTo:
            outX.push_back(x[p]);
            outY.push_back(y[p]);
            break;
        case kVerbQuadraticTo: {
            float const start[2] = {outX.back(), outY.back()};
            float const control[2] = {x[p], y[p]};
            float const end[2] = {x[p + 1], y[p + 1]};
            float c1[2], c2[2];
            // Raised to a cubic so that one flattening routine serves both kinds of curve.
            zkCubicBezier::quadraticToCubic(start, control, end, c1, c2);
            zkCubicBezier::toPolygon(outX, outY, c1[0], c1[1], c2[0], c2[1], end[0], end[1]);
            break;
        }
        case kVerbCubicTo:
            zkCubicBezier::toPolygon(outX, outY, x[p], y[p], x[p + 1], y[p + 1], x[p + 2],
                                     y[p + 2]);
            break;
        case kVerbClose:
            // Repeats the first point of the current polygon, which closes it explicitly for
            // readers that know nothing of verbs.
            if (!outX.empty() && !starts.empty()) {
                std::size_t const first = std::size_t(starts.back());
                outX.push_back(outX[first]);
                outY.push_back(outY[first]);
            }
            break;
        default:
            break;
        }
        p += needed;
    }
    // Closing entry that gives the last polygon its end. It is written even when the walk stopped
    // early or there were no verbs.
    starts.push_back(long(outX.size()));
}

void zkPath2D_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkPath2D_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short windingRule:    ", mWindingRule);
    zkLogFile::write(L"long  startIndex:     ", long(mStartIndex));
    // Printed as stored, without a refresh, because dumping must not change the object. The flag
    // on the next line tells whether the box is out of date.
    zkLogFile::write(L"float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds: ", mDoRecalcBounds);
    zkLogFile::write(L"verbs: ", getVerbs());
    std::vector<float> points;
    for (std::size_t i = 0; i < mPoints.numPoints(); ++i) {
        points.push_back(mPoints.x()[i]);
        points.push_back(mPoints.y()[i]);
    }
    zkLogFile::write(L"x,y: ", points);
    zkGObject2D::dump(level, frame.getPath());
}

// A null transform leaves the points alone but is still passed on to the symbols, and the bounds
// are recalculated either way.
void zkPath2D_OLD::transform(const zkTransform2D_OLD* transform)
{
    if (transform)
        transform->transform(getNumOfPoints(), mPoints.x().data(), mPoints.y().data());
    if (zkSymbolArray* symbols = getSymbols())
        symbols->transform(transform);
    mDoRecalcBounds = true;
}

void zkPath2D_OLD::translate(float dx, float dy)
{
    for (float& x : mPoints.x())
        x += dx;
    for (float& y : mPoints.y())
        y += dy;
    if (zkSymbolArray* symbols = getSymbols())
        symbols->translate(dx, dy);
    // Current bounds move with the points instead of being recomputed.
    if (!mDoRecalcBounds) {
        // Knobs that exist are not moved here. Creating the due ones from the unshifted box gives
        // them the same treatment.
        keepSelectionKnobs();
        mBounds[0] += dx;
        mBounds[2] += dx;
        mBounds[1] += dy;
        mBounds[3] += dy;
    }
}

// Moves along one axis: the flag selects the x list with box entries 0 and 2, or the y list with
// entries 1 and 3.
void zkPath2D_OLD::translate(float distance, bool horizontal)
{
    for (float& v : horizontal ? mPoints.x() : mPoints.y())
        v += distance;
    if (zkSymbolArray* symbols = getSymbols())
        symbols->translate(distance, horizontal);
    if (!mDoRecalcBounds) {
        keepSelectionKnobs();
        mBounds[horizontal ? 0 : 1] += distance;
        mBounds[horizontal ? 2 : 3] += distance;
    }
}

void zkPath2D_OLD::rotate(float angle, float cx, float cy)
{
    // doRotate decides whether the angle is worth applying. If not, points, symbols and bounds are
    // left as they are.
    if (!doRotate(angle))
        return;
    zkTransform2D_OLD rotation;
    rotation.setToRotation(angle, cx, cy);
    rotation.transform(getNumOfPoints(), mPoints.x().data(), mPoints.y().data());
    if (zkSymbolArray* symbols = getSymbols())
        symbols->rotate(angle, cx, cy);
    mDoRecalcBounds = true;
}

// Turns about the centre of the bounding box, which control points can shift away from the centre
// of the visible shape. The test comes first so that a pointless call does not calculate bounds.
void zkPath2D_OLD::rotate(float angle)
{
    if (!doRotate(angle))
        return;
    float center[2];
    getBoundsCenter(center);
    rotate(angle, center[0], center[1]);
}

void zkPath2D_OLD::flip(short kind, float cx, float cy)
{
    zkPointListGeometry::flip(kind, mPoints.x(), mPoints.y(), cx, cy);
    if (zkSymbolArray* symbols = getSymbols())
        symbols->flip(kind, cx, cy);
    mDoRecalcBounds = true;
}

void zkPath2D_OLD::flip(short kind)
{
    float center[2];
    // Read before the points change, since flipping marks the box stale.
    getBoundsCenter(center);
    flip(kind, center[0], center[1]);
}

// Moves the points alone; unlike translate, this and the three setters after it do not touch the
// symbols.
void zkPath2D_OLD::setLeft(float left)
{
    zkPointListGeometry::moveLowestTo(mPoints.x(), left);
    mDoRecalcBounds = true;
}

void zkPath2D_OLD::setTop(float top)
{
    zkPointListGeometry::moveLowestTo(mPoints.y(), top);
    mDoRecalcBounds = true;
}

void zkPath2D_OLD::setWidth(float width)
{
    // stretch reports whether it changed the coordinates; otherwise the current box still holds
    // and stays valid.
    if (zkPointListGeometry::stretch(mPoints.x(), width))
        mDoRecalcBounds = true;
}

void zkPath2D_OLD::setHeight(float height)
{
    if (zkPointListGeometry::stretch(mPoints.y(), height))
        mDoRecalcBounds = true;
}

// Tests the bounding box, not the outline: a point in the corner of an oval's box counts as
// contained although it lies outside the oval.
bool zkPath2D_OLD::contains(float x, float y)
{
    refreshBounds();
    return zkRect::isPointInRect(x, y, mBounds);
}

// Two opposite corners are enough because both rectangles are parallel to the axes. A null
// rectangle answers false.
bool zkPath2D_OLD::contains(const float* rect)
{
    refreshBounds();
    return rect && zkRect::isPointInRect(rect[0], rect[1], mBounds) &&
           zkRect::isPointInRect(rect[2], rect[3], mBounds);
}

bool zkPath2D_OLD::contains(float x, float y, float width, float height)
{
    // Turns origin and size into the left, top, right, bottom form used for rectangles in this
    // class.
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

bool zkPath2D_OLD::intersects(const float* rect)
{
    return rect && (contains(rect[0], rect[1]) || contains(rect[2], rect[1]) ||
                    contains(rect[2], rect[3]) || contains(rect[0], rect[3]));
}

bool zkPath2D_OLD::getSpecs(zkObjectSpecs* specs)
{
    return answerSpecs(specs);
}

// True only when the path was really changed. The symbols work on vectors of short and float, so
// the sequences are copied out, cut, and written back with the verbs narrowed again.
bool zkPath2D_OLD::cutOutHollowSymbols()
{
    zkSymbolArray* symbols = getSymbols();
    if (!symbols || !symbols->hasHollows())
        return false;
    std::vector<short> verbs = getVerbs();
    std::vector<float> x = getX();
    std::vector<float> y = getY();
    if (!symbols->cutOut(verbs, x, y))
        return false;
    // Guards the two copies below against coordinate lists of different length.
    std::size_t const points = std::min(x.size(), y.size());
    mPoints.resize(points, verbs.size());
    std::transform(verbs.begin(), verbs.end(), mPoints.verbs().begin(),
                   [](short verb) { return std::int8_t(verb); });
    std::copy_n(x.begin(), points, mPoints.x().begin());
    std::copy_n(y.begin(), points, mPoints.y().begin());
    mDoRecalcBounds = true;
    return true;
}

// The shadow goes first so that the path and its symbols cover it.
void zkPath2D_OLD::draw(zkDevice_OLD* device)
{
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkPath2D_OLD::drawShadowOnly(zkDevice_OLD* device)
{
    // This also skips the shadows of the symbols: they are drawn only when the path is visible and
    // has a shadow of its own.
    if (!device || !getIsVisible() || !hasShadow())
        return;
    float r[4];
    getShadowBounds(r);
    zkShadow_OLD* shadow = getShadow();
    if (hasFill() || hasBorder()) {
        try {
            // One copy serves both device calls, and leaving the block returns it to this thread.
            // A path with neither fill nor border skips the copying.
            DeviceLists const lists(mPoints);
            if (hasFill())
                device->fillPath2D(shadow, lists.verbs(), lists.x(), lists.y(), r, mWindingRule);
            if (hasBorder())
                device->drawPath2D(getBorderStrokeToDraw(), shadow, lists.verbs(), lists.x(),
                                   lists.y(), r);
        } catch (const std::bad_alloc&) {
            // Running out of memory is recorded and the symbols are still drawn. Other exceptions
            // pass through to the caller, and the lists are given back on the way.
            setError(zkError::kOutOfMemory, pathClassName() + L"/drawShadowOnly/1");
        }
    }
    if (hasSymbols())
        getSymbols()->drawShadowOnly(device);
}

void zkPath2D_OLD::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    if (hasFill() || hasBorder()) {
        try {
            DeviceLists const lists(mPoints);
            // Fill before border, so that the inner half of the stroke is not painted over.
            if (hasFill())
                device->fillPath2D(getFillPaintToDraw(), lists.verbs(), lists.x(), lists.y(),
                                   getBounds(), mWindingRule);
            if (hasBorder())
                device->drawPath2D(getBorderStrokeToDraw(), getBorderPaintToDraw(), lists.verbs(),
                                   lists.x(), lists.y(), getBounds());
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, pathClassName() + L"/drawWithoutShadow/1");
        }
    }
    if (hasSymbols())
        getSymbols()->drawWithoutShadow(device);
}

void zkPath2D_OLD::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Needed before the knobs are asked for: calculateBounds either updates existing knobs or
    // notes that new ones have to take the box.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkPath2D_OLD::addLine() { addLine(0.0f, 0.0f, 100.0f, 100.0f); }

void zkPath2D_OLD::addLine(float x1, float y1, float x2, float y2)
{
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void zkPath2D_OLD::addLine(const float* r)
{
    if (r)
        addLine(r[0], r[1], r[2], r[3]);
}

void zkPath2D_OLD::addLine(const float* p1, const float* p2)
{
    if (p1 && p2)
        addLine(p1[0], p1[1], p2[0], p2[1]);
}

void zkPath2D_OLD::addLine(const zkPoint* p1, const zkPoint* p2)
{
    if (p1 && p2)
        addLine(p1->getX(), p1->getY(), p2->getX(), p2->getY());
}

void zkPath2D_OLD::addRect() { addRect(0.0f, 0.0f, 100.0f, 100.0f); }

// Runs from the corner with the larger y along that side and back along the other: addRect(0, 0,
// 10, 5) stores (0, 5), (10, 5), (10, 0), (0, 0) and a close. The fourth side comes from the
// close, not from a fifth point.
void zkPath2D_OLD::addRect(float x, float y, float w, float h)
{
    moveTo(x, y + h);
    lineTo(x + w, y + h);
    lineTo(x + w, y);
    lineTo(x, y);
    close();
}

void zkPath2D_OLD::addRect(const float* r)
{
    // The array holds left, top, right and bottom, so the size is the difference. The oval, round
    // rectangle and arc overloads convert it the same way.
    if (r)
        addRect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
}

void zkPath2D_OLD::addRect(const zkRect* r)
{
    if (r)
        addRect(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight());
}

void zkPath2D_OLD::addOval() { addOval(0.0f, 0.0f, 100.0f, 100.0f); }

void zkPath2D_OLD::addOval(float x, float y, float w, float h)
{
    float px[12], py[12];
    // Twelve points describe four cubics in a ring, each curve starting where the previous one
    // ended.
    zkCubicBezier::convertOval(px, py, x, y, w, h);
    moveTo(px[0], py[0]);
    for (int k = 1; k < 12; k += 3) {
        // The last curve has no end point of its own in the arrays: for k = 10 the index wraps
        // from 12 to 0, back to the starting point.
        int const end = (k + 2) % 12;
        cubicTo(px[k], py[k], px[k + 1], py[k + 1], px[end], py[end]);
    }
    close();
}

void zkPath2D_OLD::addOval(const float* r)
{
    if (r)
        addOval(r[0], r[1], r[2] - r[0], r[3] - r[1]);
}

void zkPath2D_OLD::addOval(const zkRect* r)
{
    if (r)
        addOval(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight());
}

void zkPath2D_OLD::addRoundRect()
{
    addRoundRect(0.0f, 0.0f, 100.0f, 100.0f, kRoundRectDefaultCurvature,
                 kRoundRectDefaultCurvature);
}

void zkPath2D_OLD::addRoundRect(float x, float y, float w, float h, float ew, float eh)
{
    float px[16], py[16];
    // Sixteen points, four for each corner: the start of its curve, two control points and its
    // end.
    zkCubicBezier::convertRoundRect(px, py, x, y, w, h, ew, eh);
    moveTo(px[0], py[0]);
    for (int k = 1; k < 16; k += 4) {
        // From the second corner on, a line leads from the previous corner's end to this one's
        // start, for k = 5, 9 and 13. The first start was set by the move, and the close draws the
        // last side.
        if (k > 1)
            lineTo(px[k - 1], py[k - 1]);
        cubicTo(px[k], py[k], px[k + 1], py[k + 1], px[k + 2], py[k + 2]);
    }
    close();
}

void zkPath2D_OLD::addRoundRect(const float* r, float ew, float eh)
{
    if (r)
        addRoundRect(r[0], r[1], r[2] - r[0], r[3] - r[1], ew, eh);
}

void zkPath2D_OLD::addRoundRect(const zkRect* r, float ew, float eh)
{
    if (r)
        addRoundRect(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight(), ew, eh);
}

// Expects a chain of 3k + 1 points whose first is already the current point, and therefore skips
// it. Seven points give two curves, from k = 0 and k = 3; an incomplete group at the end is
// dropped.
void zkPath2D_OLD::appendCubics(const std::vector<zkGRAPH::zkPoint2D>& points)
{
    for (std::size_t k = 0; k + 3 < points.size(); k += 3) {
        cubicTo(float(points[k + 1].getX()), float(points[k + 1].getY()),
                float(points[k + 2].getX()), float(points[k + 2].getY()),
                float(points[k + 3].getX()), float(points[k + 3].getY()));
    }
}

void zkPath2D_OLD::addArc()
{
    addArc(0.0f, 0.0f, 100.0f, 100.0f, 0.0f, float(zkGRAPH::zkMath::kPi050), kArcOpen);
}

void zkPath2D_OLD::addArc(float x, float y, float w, float h, float startAngle, float arcAngle,
                          short form)
{
    zkGRAPH::zkBezierCubic2D bezier;
    bezier.convertArc(x, y, w, h, startAngle, arcAngle, 0.0);
    // An arc without segments adds nothing, not even the joining line or the move.
    if (bezier.getNumOfBezierSegments() == 0)
        return;
    zkGRAPH::zkPoint2D const& first = bezier.getFirstPoint();
    // kArcAdd continues the current figure with a line to the start of the arc; the other forms
    // begin a new figure there.
    if (form == kArcAdd)
        lineTo(float(first.getX()), float(first.getY()));
    else
        moveTo(float(first.getX()), float(first.getY()));
    appendCubics(bezier.getPoints());
    // The pie goes through the centre of the box before closing, the chord closes straight from
    // end to start, the open form stays open.
    if (form == kArcPie)
        lineTo(x + w / 2, y + h / 2);
    if (form == kArcPie || form == kArcChord)
        close();
}

void zkPath2D_OLD::addArc(const float* r, float startAngle, float arcAngle, short form)
{
    if (r)
        addArc(r[0], r[1], r[2] - r[0], r[3] - r[1], startAngle, arcAngle, form);
}

void zkPath2D_OLD::addArc(const zkRect* r, float startAngle, float arcAngle, short form)
{
    if (r)
        addArc(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight(), startAngle, arcAngle,
               form);
}

// Continues from the current point: the calculated start of the arc is not used, so the path
// should already be there, and an empty path begins the curve at the origin.
void zkPath2D_OLD::arcTo(float x, float y, float w, float h, float startAngle, float arcAngle)
{
    int halves = 1;
    // convertArc yields a single cubic, so an arc beyond half a turn is drawn as two equal ones.
    // Three quarters of a turn becomes two arcs of three eighths, the second starting where the
    // first ends.
    if (std::fabs(arcAngle) > zkGRAPH::zkMath::kPi100) {
        halves = 2;
        arcAngle /= 2;
    } else if (w > h && (std::fabs(arcAngle) * w < 0.1f || std::fabs(arcAngle) * h < 0.1f)) {
        return;
    }
    for (int i = 0; i < halves; ++i) {
        float qx[4], qy[4];
        if (zkCubicBezier::convertArc(qx, qy, x, y, w, h, startAngle + i * arcAngle, arcAngle))
            cubicTo(qx[1], qy[1], qx[2], qy[2], qx[3], qy[3]);
    }
}

// Describes the arc by its end point, radii and flags and takes the current point as its start,
// the origin for an empty path. zkArc2D turns this into box and angles, which convertArc then
// splits into cubics.
void zkPath2D_OLD::arcTo(float x, float y, float rx, float ry, float rotation, bool largeArc,
                         bool sweep)
{
    float start[2] = {0.0f, 0.0f};
    if (!isEmpty() && mPoints.numPoints() > 0) {
        start[0] = mPoints.x().back();
        start[1] = mPoints.y().back();
    }
    zkGRAPH::zkArc2D const arc(zkGRAPH::zkPoint2D(start[0], start[1]), zkGRAPH::zkPoint2D(x, y),
                               zkGRAPH::zkPoint2D(rx, ry), largeArc, sweep, rotation,
                               zkGRAPH::zkArc2D::kShapeOpen);
    zkGRAPH::zkBezierCubic2D bezier;
    bezier.convertArc(arc.getLeft(), arc.getTop(), arc.getWidth(), arc.getHeight(),
                      arc.getStartAngle(), arc.getArcAngle(), arc.getXAxisRotation());
    if (bezier.getNumOfBezierSegments() > 0)
        appendCubics(bezier.getPoints());
}

void zkPath2D_OLD::circleTo(float x, float y, float r, bool sweep)
{
    // With the large-arc flag off, the shorter of the possible arcs is drawn; sweep chooses its
    // direction.
    arcTo(x, y, r, r, 0.0f, false, sweep);
}

void zkPath2D_OLD::addQuad() { addQuad(0.0f, 100.0f, 100.0f, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f); }

void zkPath2D_OLD::addQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                           float y4)
{
    moveTo(x1, y1);
    lineTo(x2, y2);
    lineTo(x3, y3);
    lineTo(x4, y4);
    close();
}

void zkPath2D_OLD::addQuad(const float* x, const float* y)
{
    if (x && y)
        addQuad(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
}

void zkPath2D_OLD::addPolygon(long n, const float* x, const float* y, bool closed)
{
    if (n <= 1 || !x || !y)
        return;
    moveTo(x[0], y[0]);
    for (long i = 1; i < n; ++i)
        lineTo(x[i], y[i]);
    // Compares the first point with the last one appended. A list that already returns to its
    // start, such as (0, 0), (10, 0), (10, 10), (0, 0), gets no close verb.
    if (closed && isNewPoint(x[0], y[0]))
        close();
}

void zkPath2D_OLD::addPolygon(long n, const float* x, const float* y)
{
    addPolygon(n, x, y, false);
}

void zkPath2D_OLD::addPolygon(const std::vector<float>& x, const std::vector<float>& y,
                              bool closed)
{
    addPolygon(long(std::min(x.size(), y.size())), x.data(), y.data(), closed);
}

void zkPath2D_OLD::addPolygon(const std::vector<float>& x, const std::vector<float>& y)
{
    addPolygon(x, y, false);
}

// Takes the points first to first + count - 1 and cuts the run at the end of the lists: first 3
// and count 10 of five points use points 3 and 4. A run of one point leaves just a move.
void zkPath2D_OLD::addPolygon(const std::vector<float>& x, const std::vector<float>& y,
                              long first, long count, bool closed)
{
    long const n = long(std::min(x.size(), y.size()));
    // A run starting before the lists would read outside them.
    if (first < 0 || count <= 0 || first >= n)
        return;
    long const end = std::min(first + count, n);
    moveTo(x[std::size_t(first)], y[std::size_t(first)]);
    for (long i = first + 1; i < end; ++i)
        lineTo(x[std::size_t(i)], y[std::size_t(i)]);
    if (closed && isNewPoint(x[std::size_t(first)], y[std::size_t(first)]))
        close();
}

void zkPath2D_OLD::addMultigon(long n) { addMultigon(n, 0.0f); }

void zkPath2D_OLD::addMultigon(long n, float startAngle)
{
    // The default circle has centre 50, 50 and radius 50, which fills the 100 by 100 box the other
    // default shapes use.
    addMultigon(n, startAngle, 50.0f, 50.0f, 50.0f, 50.0f);
}

void zkPath2D_OLD::addMultigon(long n, float startAngle, float cx, float cy, float rx, float ry)
{
    addMultigon(n, startAngle, cx, cy, rx, ry, 1.0f);
}

void zkPath2D_OLD::addMultigon(long n, float startAngle, float cx, float cy, float rx, float ry,
                               float ratio)
{
    // An offset of 0.5 puts each inner corner halfway between its two outer neighbours, which
    // makes a symmetric star.
    addMultigon(n, startAngle, cx, cy, rx, ry, ratio, 0.5f);
}

void zkPath2D_OLD::addMultigon(long n, float startAngle, float cx, float cy, float rx, float ry,
                               float ratio, float offset)
{
    // Without a corner the step between corners is infinite.
    if (n < 1)
        return;
    try {
        addMultigonCorners(n, startAngle, cx, cy, rx, ry, ratio, offset);
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addMultigon/1");
    }
}

// The ratio of inner to outer radius selects the shape: about 1 gives a plain polygon, at least
// 0.0001 a star, and anything lower, zero and negative included, separate spokes.
void zkPath2D_OLD::addMultigonCorners(long n, float a, float cx, float cy, float rx, float ry,
                                      float ratio, float offset)
{
    float const step = float(zkGRAPH::zkMath::kPi200 / double(n));
    // Angle 0 points to smaller y and growing angles move first towards larger x. Four corners
    // from angle 0 with centre 50 and radius 50 are (50, 0), (100, 50), (50, 100) and (0, 50).
    auto corner = [cx, cy](float t, float radiusX, float radiusY, float* p) {
        p[0] = cx + radiusX * std::sin(t);
        p[1] = cy - radiusY * std::cos(t);
    };
    float p[2];
    if (std::fabs(ratio - 1.0f) < 0.0001f) {
        corner(a, rx, ry, p);
        moveTo(p);
        float t = a;
        for (long i = 1; i < n; ++i) {
            t += step;
            corner(t, rx, ry, p);
            lineTo(p);
        }
        close();
    } else if (ratio >= 0.0001f) {
        float const irx = rx * ratio, iry = ry * ratio;
        // t follows the outer corners, b the inner ones, ahead by the offset's share of a step.
        // With five corners a step is 72 degrees, so an offset of 0.5 places the inner corners at
        // 36, 108 and so on.
        float t = a, b = a + step * offset;
        corner(t, rx, ry, p);
        moveTo(p);
        corner(b, irx, iry, p);
        lineTo(p);
        for (long i = 1; i < n; ++i) {
            t += step;
            b += step;
            corner(t, rx, ry, p);
            lineTo(p);
            corner(b, irx, iry, p);
            lineTo(p);
        }
        close();
    } else {
        // The sign only selected this branch; its size is the inner radius. A ratio of -0.5 with
        // radius 50 draws spokes from 50 in to 25, and 0 draws them to the centre.
        float const irx = std::fabs(rx * ratio), iry = std::fabs(ry * ratio);
        float t = a;
        for (long i = 0; i < n; ++i, t += step) {
            corner(t, rx, ry, p);
            // Each spoke is a figure of its own and stays open, so nothing is closed here.
            moveTo(p);
            corner(t, irx, iry, p);
            lineTo(p);
        }
    }
}

void zkPath2D_OLD::cubicTo(const std::vector<float>& x, const std::vector<float>& y)
{
    cubicTo(x, y, 0.0f, 0.0f, true);
}

void zkPath2D_OLD::cubicTo(const std::vector<float>& x, const std::vector<float>& y, float dx,
                           float dy)
{
    cubicTo(x, y, dx, dy, true);
}

void zkPath2D_OLD::cubicTo(const std::vector<float>& x, const std::vector<float>& y,
                           bool forward)
{
    cubicTo(x, y, 0.0f, 0.0f, forward);
}

// Appends a chain of cubics read from lists, shifted by dx and dy. The end of the list where
// reading begins is taken to be the current point and is skipped. Fewer than two points add
// nothing, and groups short of three points are dropped.
void zkPath2D_OLD::cubicTo(const std::vector<float>& x, const std::vector<float>& y, float dx,
                           float dy, bool forward)
{
    long const n = long(std::min(x.size(), y.size()));
    if (n < 2)
        return;
    auto at = [&](long i, float* p) {
        p[0] = x[std::size_t(i)] + dx;
        p[1] = y[std::size_t(i)] + dy;
    };
    float c1[2], c2[2], p[2];
    if (forward) {
        // With seven points this reads 1, 2, 3 and then 4, 5, 6, point 0 being the current one.
        for (long k = 1; k + 2 < n; k += 3) {
            at(k, c1), at(k + 1, c2), at(k + 2, p);
            cubicTo(c1, c2, p);
        }
    } else {
        // The same chain from its far end: with seven points it reads 5, 4, 3 and then 2, 1, 0.
        // The control points swap roles, so the same curves are traced in the opposite direction.
        for (long k = n - 2; k - 2 >= 0; k -= 3) {
            at(k, c1), at(k - 1, c2), at(k - 2, p);
            cubicTo(c1, c2, p);
        }
    }
}

namespace {

// The points first to min(first + count, n) - 1 of the lists; empty for a run outside
// them.
void copyRun(const std::vector<float>& x, const std::vector<float>& y, long first, long count,
             std::vector<float>& runX, std::vector<float>& runY)
{
    long const n = long(std::min(x.size(), y.size()));
    // The output lists are left untouched in this case, so callers pass empty ones and test their
    // size.
    if (first < 0 || first >= n || count <= 0)
        return;
    long const end = std::min(first + count, n);
    runX.assign(x.begin() + first, x.begin() + end);
    runY.assign(y.begin() + first, y.begin() + end);
}

// Points that differ from the one before, a last point repeating the first not counted.
std::size_t distinctPoints(const std::vector<float>& x, const std::vector<float>& y)
{
    std::size_t const n = std::min(x.size(), y.size());
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (i == 0 || !zkPoint::isEqual(x[i], y[i], x[i - 1], y[i - 1]))
            ++distinct;
    // For (0, 0), (0, 0), (5, 5), (0, 0) the loop counts three, and taking off the returning last
    // point leaves two, too few for a smooth curve.
    if (n > 1 && zkPoint::isEqual(x[0], y[0], x[n - 1], y[n - 1]))
        --distinct;
    return distinct;
}

} // namespace

// False means that nothing was appended, so a caller can still draw a straight line instead.
bool zkPath2D_OLD::appendSmoothChain(const std::vector<float>& x, const std::vector<float>& y,
                                     bool closed, float smoothing)
{
    // A repeated point would make the chain loop past it; two distinct points are drawn
    // straight by the callers.
    if (distinctPoints(x, y) < 3)
        return false;
    std::vector<float> chainX, chainY;
    if (!zkCubicBezier::smooth(chainX, chainY, x, y, closed, smoothing))
        return false;
    // Room for the whole chain at once. The same number is reserved for verbs, more than enough
    // since a cubic uses one verb for three points.
    setCapacity(getNumOfPoints() + long(chainX.size()));
    moveTo(chainX[0], chainY[0]);
    // The chain holds its start and then three points a curve; the start was placed by the move
    // above.
    for (std::size_t k = 1; k + 2 < chainX.size(); k += 3)
        cubicTo(chainX[k], chainY[k], chainX[k + 1], chainY[k + 1], chainX[k + 2], chainY[k + 2]);
    return true;
}

void zkPath2D_OLD::addSmoothPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                    bool closed, float smoothing)
{
    if (std::min(x.size(), y.size()) < 2)
        return;
    try {
        // The fallback connects the first two points of the list, whatever its length.
        if (!appendSmoothChain(x, y, closed, smoothing)) {
            moveTo(x[0], y[0]);
            lineTo(x[1], y[1]);
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addSmoothPolygon/2");
    }
}

void zkPath2D_OLD::addSmoothPolygon(long n, const float* x, const float* y, bool closed,
                                    float smoothing)
{
    if (n <= 1 || !x || !y)
        return;
    try {
        addSmoothPolygon(std::vector<float>(x, x + n), std::vector<float>(y, y + n), closed,
                         smoothing);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addSmoothPolygon/1");
    }
}

void zkPath2D_OLD::addSmoothPolygon(long n, const float* x, const float* y, float smoothing)
{
    addSmoothPolygon(n, x, y, false, smoothing);
}

void zkPath2D_OLD::addSmoothPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                    float smoothing)
{
    addSmoothPolygon(x, y, false, smoothing);
}

void zkPath2D_OLD::addSmoothPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                    long first, long count, bool closed, float smoothing)
{
    try {
        std::vector<float> runX, runY;
        copyRun(x, y, first, count, runX, runY);
        // A run outside the lists arrives here empty and is turned away by the size test of the
        // called method.
        addSmoothPolygon(runX, runY, closed, smoothing);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addSmoothPolygon/3");
    }
}

// Direction 1 runs along x; any other value swaps the pair, so that the step code can be written
// once for both orientations.
void zkPath2D_OLD::moveTo(short direction, float along, float across)
{
    if (direction == 1)
        moveTo(along, across);
    else
        moveTo(across, along);
}

void zkPath2D_OLD::lineTo(short direction, float along, float across)
{
    if (direction == 1)
        lineTo(along, across);
    else
        lineTo(across, along);
}

// Steps and jumps share their ends: the first run starts s intervals before the first point
// (never past the first riser or tread end), the last ends e intervals beyond the last.
void zkPath2D_OLD::addSteps(const std::vector<float>& x, const std::vector<float>& y,
                            short direction, float s, float e, float h, float length, bool jumps)
{
    if (direction != 1 && direction != 2)
        return;
    std::vector<float> const& a = direction == 1 ? x : y; // along the runs
    std::vector<float> const& c = direction == 1 ? y : x; // across them
    std::size_t const n = std::min(a.size(), c.size());
    if (n < 1 || (jumps && length < 0.0001f))
        return;
    // One point has no interval to measure by, so s and e are plain distances here: a point at 10
    // with s = 2 and e = 3 gives a run from 7 + 1 = 8 to 13.
    if (n == 1) {
        if (s > 0.0001f || e > 0.0001f) {
            moveTo(direction, a[0] - std::max(s, 0.0f), c[0]);
            lineTo(direction, a[0] + std::max(e, 0.0f), c[0]);
        }
        return;
    }
    std::size_t const last = n - 1;
    // Steps put the riser at share h of the interval. Jumps shorten the tread on both sides: with
    // length 0.8 and h 0.5 the point 10 between 0 and 20 gets a tread from 6 to 14, leaving a gap
    // of 2 on either side of the midpoints 5 and 15 combined.
    float const after = jumps ? length * h : h;           // share of the next interval
    float const before = jumps ? length * (1 - h) : 1 - h; // share of the previous one
    auto riser = [&](std::size_t i) { return a[i] + after * (a[i + 1] - a[i]); };
    float const p = riser(0);
    // Handles falling lists as the mirror image of rising ones. For points at 0 and 10 with h =
    // 0.5 and s = 0.5 the run starts at -5; a strongly negative s stops at the riser, 5, rather
    // than running backwards.
    float const start = a[1] <= a[0] ? std::max(p, a[0] + (a[0] - a[1]) * s)
                                     : std::min(p, a[0] - (a[1] - a[0]) * s);
    moveTo(direction, start, c[0]);
    lineTo(direction, p, c[0]);
    for (std::size_t i = 1; i < last; ++i) {
        // Steps begin at the previous riser, so the line to the new value there is perpendicular
        // to the runs. Jumps begin inside the interval and move instead of drawing, which leaves
        // the gap.
        float const from = jumps ? a[i] - (a[i] - a[i - 1]) * before : riser(i - 1);
        if (jumps)
            moveTo(direction, from, c[i]);
        else
            lineTo(direction, from, c[i]);
        lineTo(direction, riser(i), c[i]);
    }
    float const q = jumps ? a[last] - before * (a[last] - a[last - 1]) : riser(last - 1);
    if (jumps)
        moveTo(direction, q, c[last]);
    else
        lineTo(direction, q, c[last]);
    float const u = a[last - 1], v = a[last];
    // Extends the last run by e intervals: from 10 to 20 with e = 0.5 it ends at 25. The
    // comparison with q keeps a negative e from pulling the end before the start of this run.
    lineTo(direction, v <= u ? std::min(q, v - (u - v) * e) : std::max(q, v + (v - u) * e),
           c[last]);
}

void zkPath2D_OLD::addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  short direction, float s, float e, float h)
{
    try {
        addSteps(x, y, direction, s, e, h, 1.0f, false);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addStepPolygon/1");
    }
}

void zkPath2D_OLD::addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  long first, long count, short direction, float s, float e,
                                  float h)
{
    try {
        std::vector<float> runX, runY;
        copyRun(x, y, first, count, runX, runY);
        // A run of one point draws nothing, whereas the overload for whole lists passes a single
        // point on to addSteps, which can draw it as a short bar.
        if (runX.size() > 1)
            addSteps(runX, runY, direction, s, e, h, 1.0f, false);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addStepPolygon/2");
    }
}

void zkPath2D_OLD::addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  short direction)
{
    addStepPolygon(x, y, direction, float(zkLineShape_OLD::kDefaultStartOutdentFactor),
                   float(zkLineShape_OLD::kDefaultEndOutdentFactor),
                   float(zkLineShape_OLD::kDefaultShiftFactor));
}

void zkPath2D_OLD::addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  long first, long count, short direction)
{
    addStepPolygon(x, y, first, count, direction,
                   float(zkLineShape_OLD::kDefaultStartOutdentFactor),
                   float(zkLineShape_OLD::kDefaultEndOutdentFactor),
                   float(zkLineShape_OLD::kDefaultShiftFactor));
}

void zkPath2D_OLD::addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  short direction, float s, float e, float h, float L)
{
    try {
        addSteps(x, y, direction, s, e, h, L, true);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addJumpPolygon/1");
    }
}

void zkPath2D_OLD::addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  long first, long count, short direction, float s, float e,
                                  float h, float L)
{
    try {
        std::vector<float> runX, runY;
        copyRun(x, y, first, count, runX, runY);
        if (runX.size() > 1)
            addSteps(runX, runY, direction, s, e, h, L, true);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + L"/addJumpPolygon/2");
    }
}

void zkPath2D_OLD::addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  short direction)
{
    addJumpPolygon(x, y, direction, float(zkLineShape_OLD::kDefaultStartOutdentFactor),
                   float(zkLineShape_OLD::kDefaultEndOutdentFactor),
                   float(zkLineShape_OLD::kDefaultShiftFactor),
                   float(zkLineShape_OLD::kDefaultLengthFactor));
}

void zkPath2D_OLD::addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  long first, long count, short direction)
{
    addJumpPolygon(x, y, first, count, direction,
                   float(zkLineShape_OLD::kDefaultStartOutdentFactor),
                   float(zkLineShape_OLD::kDefaultEndOutdentFactor),
                   float(zkLineShape_OLD::kDefaultShiftFactor),
                   float(zkLineShape_OLD::kDefaultLengthFactor));
}

// The statement must not be null, as its settings are read before anything else. Errors met while
// reading do not throw here but stay in the object, so the creator has to check isError.
zkPath2D_OLD::zkPath2D_OLD(zkAssign* statement)
    : zkGObject2D(statement->getUserSettings()), mStartIndex(0), mWindingRule(kDefaultWinding),
      mDoRecalcBounds(true)
{
    emptyBounds();
    assign(statement);
}

void zkPath2D_OLD::assign(zkAssign* statement)
{
    // Everything from an earlier statement is dropped first. A function index without a case below
    // therefore leaves an empty path with default appearance.
    setDefaults();
    switch (statement->getFnIndex()) {
    case zkFunction::kAddFrame:
    case zkFunction::kAddRect:
    case zkFunction::kAddClipRect:
        assignRect(statement);
        break;
    case zkFunction::kAddEllipse:
    case zkFunction::kAddOval:
    case zkFunction::kAddClipOval:
        assignOval(statement);
        break;
    case zkFunction::kAddRoundFrame:
    case zkFunction::kAddRoundRect:
    case zkFunction::kAddClipRoundRect:
        assignRoundRect(statement);
        break;
    case zkFunction::kAddArc:
    case zkFunction::kAddSlice:
    case zkFunction::kAddClipSlice:
        assignArc(statement);
        break;
    case zkFunction::kAddPolyline:
    case zkFunction::kAddPolygon:
    case zkFunction::kAddClipPolygon:
        assignPolygon(statement);
        break;
    case zkFunction::kAddSmoothPolyline:
    case zkFunction::kAddSmoothPolygon:
    case zkFunction::kAddClipSmoothPolygon:
        assignSmoothPolygon(statement);
        break;
    case zkFunction::kAddPath:
    case zkFunction::kAddClipPath:
        assignPath2(statement);
        break;
    default:
        break;
    }
}

// Moves the offset, reads one appearance part there; false when the path is then in error.
bool zkPath2D_OLD::readPart(zkAssign* statement, long move, Part part)
{
    // The offset moves relative to where the previous part left it and is not put back. The
    // numbers in the part lists are thus distances between parts, not argument positions.
    statement->moveArgumentOffset(move);
    switch (part) {
    case Part::Fill:
        assignFillPaint(statement);
        break;
    case Part::Stroke:
        assignBorderStroke(statement);
        break;
    case Part::BorderPaint:
        assignBorderPaint(statement);
        break;
    case Part::Shadow:
        assignShadow(statement);
        break;
    }
    return !isError();
}

// Reads the parts in the order given and stops at the first error, so later parts are not read
// from a statement that already failed.
bool zkPath2D_OLD::readParts(zkAssign* statement,
                             std::initializer_list<std::pair<long, Part>> parts)
{
    for (auto const& [move, part] : parts) {
        if (!readPart(statement, move, part))
            return false;
    }
    return true;
}

// Radial gradients spread their stops over the box's corners; an ellipse reaches only
// 1/sqrt(2) of that, so the stops are pulled in and the paint framed by the whole box.
void zkPath2D_OLD::scaleRadialGradient(zkPaint_OLD* paint, const float* box)
{
    // Other kinds of paint, and a missing one, are left alone, and then the given box is not
    // applied either.
    if (!paint || paint->getID() != zkPaint_OLD::kRadialGradient)
        return;
    if (auto* gradient = dynamic_cast<zkGradientPaint*>(paint))
        gradient->scaleOffsets(0.7071);
    if (box) {
        // Drawing passes the path's bounds to the device along with the paint. The points of an
        // arc or slice may cover just part of the oval, so the full box is put in their place and
        // holds until the points change.
        std::copy_n(box, 4, mBounds);
        mDoRecalcBounds = false;
    }
}

void zkPath2D_OLD::assignRect(zkAssign* a)
{
    // The offset is saved before any part is read, because readPart moves it. The geometry is
    // addressed from this saved start.
    long const o = a->getArgumentOffset(), n = a->getNumOfArguments();
    float const x = a->getFloat(o), y = a->getFloat(o + 1);
    float const w = a->getFloat(o + 2), h = a->getFloat(o + 3);
    switch (a->getFnIndex()) {
    case zkFunction::kAddClipRect:
        addRect(x, y, w - 1, h - 1);
        break;
    case zkFunction::kAddFrame:
        // Set up before the geometry, so a failure here returns with no points in the path. The
        // parts read below then replace or refine these defaults.
        setBorderStroke();
        setBorderPaint();
        if (isError())
            return;
        addRect(x, y, w - 1, h - 1);
        // Counted from the first argument: stroke at 4, border paint at 5, shadow at 4 + 1 + 2 =
        // 7. The shadow thus needs at least eight arguments.
        if (readParts(a, {{4, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 8)
            readPart(a, 2, Part::Shadow);
        break;
    default:
        setFillPaint();
        if (isError())
            return;
        addRect(x, y, w - 1, h - 1);
        // The fill comes before the stroke here, which moves the shadow to 4 + 2 + 1 + 2 = 9 and
        // requires ten arguments.
        if (readParts(a, {{4, Part::Fill}, {2, Part::Stroke}, {1, Part::BorderPaint}}) &&
            n >= 10)
            readPart(a, 2, Part::Shadow);
        break;
    }
}

void zkPath2D_OLD::assignOval(zkAssign* a)
{
    long const o = a->getArgumentOffset(), n = a->getNumOfArguments();
    float const x = a->getFloat(o), y = a->getFloat(o + 1);
    float const w = a->getFloat(o + 2), h = a->getFloat(o + 3);
    switch (a->getFnIndex()) {
    case zkFunction::kAddClipOval:
        addOval(x, y, w - 1, h - 1);
        break;
    case zkFunction::kAddEllipse:
        setBorderStroke();
        setBorderPaint();
        if (isError())
            return;
        addOval(x, y, w - 1, h - 1);
        if (!readParts(a, {{4, Part::Stroke}, {1, Part::BorderPaint}}))
            return;
        // Follows the reading of the border paint, since only then is it known whether it is a
        // radial gradient. No box is passed, as a full oval's own bounds already frame it.
        scaleRadialGradient(getBorderPaint(), nullptr);
        if (n >= 8)
            readPart(a, 2, Part::Shadow);
        break;
    default:
        setFillPaint();
        if (isError())
            return;
        addOval(x, y, w - 1, h - 1);
        // Read apart from the other parts so that the gradient can be adjusted between fill and
        // stroke; the moves that follow still count from the fill.
        if (!readPart(a, 4, Part::Fill))
            return;
        scaleRadialGradient(getFillPaint(), nullptr);
        if (readParts(a, {{2, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 10)
            readPart(a, 2, Part::Shadow);
        break;
    }
}

void zkPath2D_OLD::assignRoundRect(zkAssign* a)
{
    long const o = a->getArgumentOffset(), n = a->getNumOfArguments();
    float const x = a->getFloat(o), y = a->getFloat(o + 1);
    float const w = a->getFloat(o + 2), h = a->getFloat(o + 3);
    // The two corner sizes are optional, but their places are not: the parts start at 6 whether or
    // not the sizes are given.
    float const ew = a->getFloat(o + 4, kRoundRectDefaultCurvature);
    float const eh = a->getFloat(o + 5, kRoundRectDefaultCurvature);
    switch (a->getFnIndex()) {
    case zkFunction::kAddClipRoundRect:
        addRoundRect(x, y, w - 1, h - 1, ew, eh);
        break;
    case zkFunction::kAddRoundFrame:
        setBorderStroke();
        setBorderPaint();
        if (isError())
            return;
        addRoundRect(x, y, w, h, ew, eh);
        if (readParts(a, {{6, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 10)
            readPart(a, 2, Part::Shadow);
        break;
    default:
        setFillPaint();
        if (isError())
            return;
        addRoundRect(x, y, w, h, ew, eh);
        if (readParts(a, {{6, Part::Fill}, {2, Part::Stroke}, {1, Part::BorderPaint}}) &&
            n >= 12)
            readPart(a, 2, Part::Shadow);
        break;
    }
}

// A pie without an inner radius; otherwise a ring segment closed by the inner arc drawn
// backwards, or, for a whole turn, two rings of their own.
void zkPath2D_OLD::addSlice(float x, float y, float w, float h, float start, float arc,
                            float ratio, float pieShrink)
{
    // pieShrink applies to this form only; a ring segment uses the full box.
    if (ratio < zkGRAPH::zkMath::kEpsilon) {
        addArc(x, y, w - pieShrink, h - pieShrink, start, arc, kArcPie);
        return;
    }
    // Centres the inner box in the outer one: with x = 0, w = 100 and a ratio of 0.5 it starts at
    // 25 and is 50 wide.
    float const ix = x + (1 - ratio) * w / 2, iy = y + (1 - ratio) * h / 2;
    float const iw = ratio * w, ih = ratio * h;
    addArc(x, y, w, h, start, arc, kArcOpen);
    if (std::fabs(arc) < zkGRAPH::zkMath::kPi200) {
        // The inner arc starts at the end angle of the outer one and runs back. kArcAdd draws the
        // first connecting side, the close draws the second.
        addArc(ix, iy, iw, ih, start + arc, -arc, kArcAdd);
        close();
    } else {
        // For a whole turn a connecting side would show as a seam, so the inner ring is a figure
        // of its own. Running against the outer ring, it leaves a hole under either winding rule.
        addArc(ix, iy, iw, ih, start + arc, -arc, kArcOpen);
    }
}

void zkPath2D_OLD::assignArc(zkAssign* a)
{
    long const o = a->getArgumentOffset(), n = a->getNumOfArguments();
    float const x = a->getFloat(o), y = a->getFloat(o + 1);
    float const w = a->getFloat(o + 2), h = a->getFloat(o + 3);
    float const start = a->getFloat(o + 4, 0.0f);
    float const arc = a->getFloat(o + 5, float(zkGRAPH::zkMath::kPi050));
    // Given in percent of the outer size: 50 becomes 0.5, and a missing value becomes 0, which
    // makes a pie.
    float const ratio = a->getFloat(o + 6, 0.0f) * 0.01f;
    // The full oval's box, kept for a radial gradient, because the arc itself may reach only part
    // of it.
    float const box[4] = {x, y, x + w, y + h};
    switch (a->getFnIndex()) {
    case zkFunction::kAddArc:
        setBorderStroke();
        setBorderPaint();
        if (isError())
            return;
        addArc(x, y, w - 1, h - 1, start, arc, kArcOpen);
        if (!readParts(a, {{6, Part::Stroke}, {1, Part::BorderPaint}}))
            return;
        scaleRadialGradient(getBorderPaint(), box);
        if (n >= 10)
            readPart(a, 2, Part::Shadow);
        break;
    case zkFunction::kAddClipSlice:
        addSlice(x, y, w, h, start, arc, ratio, 1.0f);
        break;
    default:
        setFillPaint();
        if (isError())
            return;
        addSlice(x, y, w, h, start, arc, ratio, 0.0f);
        // The inner ratio takes up argument 6, so the fill sits at 7 here and the shadow at 7 + 2
        // + 1 + 2 = 12, which needs thirteen arguments.
        if (!readPart(a, 7, Part::Fill))
            return;
        scaleRadialGradient(getFillPaint(), box);
        if (readParts(a, {{2, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 13)
            readPart(a, 2, Part::Shadow);
        break;
    }
}

// The coordinate list after the scan direction at offset: all x first ("xxyy") or in
// pairs ("xyxy"); an odd last number is ignored. Answers the number of points.
long zkPath2D_OLD::readPoints(zkAssign* a, long offset, std::vector<float>& x,
                              std::vector<float>& y) const
{
    bool const xxyy = a->getShort(offset, zkAssign::kScanDirectionXXYY) ==
                      zkAssign::kScanDirectionXXYY;
    // Integer division drops an odd last number: seven numbers make three points.
    long const n = a->getNumOfItems(offset + 1) / 2;
    x.clear();
    y.clear();
    for (long i = 0; i < n; ++i) {
        // The numbers 1 to 6 give (1, 4), (2, 5), (3, 6) with all x first and (1, 2), (3, 4), (5,
        // 6) in pairs.
        x.push_back(a->getNthFloat(offset + 1, xxyy ? i : 2 * i));
        y.push_back(a->getNthFloat(offset + 1, xxyy ? n + i : 2 * i + 1));
    }
    return n;
}

void zkPath2D_OLD::assignPolygon(zkAssign* a)
{
    long const n = a->getNumOfArguments();
    std::vector<float> x, y;
    // With fewer than three points the method returns before reading any appearance, and the path
    // stays empty.
    if (readPoints(a, a->getArgumentOffset(), x, y) < 3)
        return;
    moveTo(x[0], y[0]);
    for (std::size_t i = 1; i < x.size(); ++i)
        lineTo(x[i], y[i]);
    close();
    switch (a->getFnIndex()) {
    case zkFunction::kAddPolyline:
        setBorderStroke();
        setBorderPaint();
        // Scan direction and coordinates take the first two arguments, so the stroke is at 2, the
        // border paint at 3 and the shadow at 5, present from six arguments on. A polygon's fill
        // moves the shadow to 7.
        if (!isError() && readParts(a, {{2, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 6)
            readPart(a, 2, Part::Shadow);
        break;
    case zkFunction::kAddPolygon:
        setFillPaint();
        if (!isError() &&
            readParts(a, {{2, Part::Fill}, {2, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 8)
            readPart(a, 2, Part::Shadow);
        break;
    default:
        break;
    }
}

void zkPath2D_OLD::assignSmoothPolygon(zkAssign* a)
{
    long const fn = a->getFnIndex(), o = a->getArgumentOffset();
    bool const polyline = fn == zkFunction::kAddSmoothPolyline;
    bool const clip = fn == zkFunction::kAddClipSmoothPolygon;
    wchar_t const* location = clip ? L"/addSmoothPolygon/3"
                              : polyline ? L"/addSmoothPolygon/4"
                                         : L"/addSmoothPolygon/5";
    if (polyline) {
        setBorderStroke();
        setBorderPaint();
    } else if (!clip) {
        setFillPaint();
    }
    if (isError())
        return;
    // The smoothing value is the last argument, so its place depends on how many appearance
    // arguments come before it; a clip has none.
    long const smoothingAt = o + (clip ? 2 : polyline ? 7 : 9);
    float const smoothing = a->getFloat(smoothingAt, zkLineShape_OLD::kDefaultTensionFactor);
    try {
        std::vector<float> x, y;
        // A polyline can do with two points, a filled or clipping shape needs three. The test also
        // guarantees that front and back exist below.
        if (readPoints(a, o, x, y) < (polyline ? 2 : 3))
            return;
        // There is no argument for a closed curve; it is recognised by the last point repeating
        // the first.
        bool const closed = zkPoint::isEqual(x.front(), y.front(), x.back(), y.back());
        if (appendSmoothChain(x, y, closed, smoothing)) {
            if (clip)
                close();
        } else if (!clip) {
            moveTo(x[0], y[0]);
            lineTo(x[1], y[1]);
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, pathClassName() + location);
        return;
    }
    if (clip)
        return;
    // The shadow is read only when one of its arguments or the smoothing is given.
    long const shadowAt = polyline ? 5 : 7;
    bool const shadowGiven =
        !a->isEmpty(shadowAt) || !a->isEmpty(shadowAt + 1) || !a->isEmpty(shadowAt + 2);
    bool const read = polyline
                          ? readParts(a, {{2, Part::Stroke}, {1, Part::BorderPaint}})
                          : readParts(a, {{2, Part::Fill}, {2, Part::Stroke}, {1, Part::BorderPaint}});
    if (read && shadowGiven)
        readPart(a, 2, Part::Shadow);
}

// False, with the error recorded, at a code that lacks its values or is unknown.
bool zkPath2D_OLD::readPathData(zkAssign* a)
{
    // Walks a single list in which each code is followed by its own numbers. Segments read before
    // an error stay in the path.
    long const o = a->getArgumentOffset();
    long const m = a->getNumOfItems(o);
    auto item = [a, o](long i) { return a->getNthFloat(o, i); };
    long k = 0;
    while (k < m) {
        short const code = a->getNthShort(o, k);
        // Numbers each code takes after itself, and its error number.
        static constexpr long kValues[7] = {-1, 0, 2, 2, 4, 6, 7};
        // Has to come before the table lookup, which covers just the indexes 0 to 6; entry 0 is a
        // filler.
        if (code < 1 || code > 6) {
            setError(zkError::kPathError, pathClassName() + L"/assignPath/6");
            return false;
        }
        // The last number needed is at k + kValues[code] and must lie within the list. A move at k
        // = 0 needs two numbers, so a list of two entries, code included, is rejected.
        if (k + kValues[code] >= m) {
            setError(zkError::kPathError,
                     pathClassName() + L"/assignPath/" + std::to_wstring(code - 1));
            return false;
        }
        switch (code) {
        case kVerbClose:
            close();
            break;
        case kVerbMoveTo:
            moveTo(item(k + 1), item(k + 2));
            break;
        case kVerbLineTo:
            lineTo(item(k + 1), item(k + 2));
            break;
        case kVerbQuadraticTo:
            quadraticTo(item(k + 1), item(k + 2), item(k + 3), item(k + 4));
            break;
        case kVerbCubicTo:
            cubicTo(item(k + 1), item(k + 2), item(k + 3), item(k + 4), item(k + 5), item(k + 6));
            break;
        // Codes outside 1 to 6 were refused above, so this is the arc with its seven values: end
        // point, radii, rotation in degrees, large-arc flag and sweep flag.
        default:
            arcTo(item(k + 1), item(k + 2), item(k + 3), item(k + 4),
                  float(zkGRAPH::zkMath::degToRad(item(k + 5))), a->getNthBoolean(o, k + 6),
                  a->getNthBoolean(o, k + 7));
            break;
        }
        // Steps over the code itself and its numbers: a cubic with six values moves on by seven.
        k += kValues[code] + 1;
    }
    return true;
}

void zkPath2D_OLD::assignPath2(zkAssign* a)
{
    long const n = a->getNumOfArguments();
    // Path data with an error gets no appearance, and a clip path has none to read.
    if (!readPathData(a) || a->getFnIndex() != zkFunction::kAddPath)
        return;
    setBorderStroke();
    setBorderPaint();
    // The path data is one argument, so the fill is at 1, the stroke at 3, the border paint at 4
    // and the shadow at 6, read from seven arguments on.
    if (!isError() &&
        readParts(a, {{1, Part::Fill}, {2, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 7)
        readPart(a, 2, Part::Shadow);
}

// Reads points and verbs from separate lists: scan direction, coordinates, then codes. p walks the
// points while i walks the codes, and pointsOf keeps them in step.
void zkPath2D_OLD::assignPath(zkAssign* a)
{
    long const o = a->getArgumentOffset(), n = a->getNumOfArguments();
    std::vector<float> x, y;
    std::size_t const count = std::size_t(readPoints(a, o, x, y));
    std::size_t p = 0;
    for (long i = 0; i < a->getNumOfItems(o + 2); ++i) {
        short const code = a->getNthShort(o + 2, i);
        std::size_t const needed = pointsOf(code);
        // Stops at the first code whose points are missing, without recording an error; the
        // segments before it stay. An unknown code needs no points and is passed over.
        if (p + needed > count)
            break;
        if (code == kVerbClose)
            close();
        else if (code == kVerbMoveTo)
            moveTo(x[p], y[p]);
        else if (code == kVerbLineTo)
            lineTo(x[p], y[p]);
        else if (code == kVerbQuadraticTo)
            quadraticTo(x[p], y[p], x[p + 1], y[p + 1]);
        else if (code == kVerbCubicTo)
            cubicTo(x[p], y[p], x[p + 1], y[p + 1], x[p + 2], y[p + 2]);
        p += needed;
    }
    // Codes follow the two point arguments, so the parts begin at 3 and the shadow lies at 3 + 2 +
    // 1 + 2 = 8, read from nine arguments on.
    if (a->getFnIndex() == zkFunction::kAddPath &&
        readParts(a, {{3, Part::Fill}, {2, Part::Stroke}, {1, Part::BorderPaint}}) && n >= 9)
        readPart(a, 2, Part::Shadow);
}

void zkPath2D_OLD::assignLine(zkAssign*) {}
void zkPath2D_OLD::assignQuad(zkAssign*) {}
