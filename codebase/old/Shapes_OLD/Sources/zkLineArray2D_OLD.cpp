/*
 * Keeps a set of separate line segments as two parallel coordinate lists, x and y, where points 0
 * and 1 make the first line, 2 and 3 the second, and so on. Changes that may allocate go through
 * append, which turns a lack of memory into an error held by the object and marks the bounds as
 * stale. Bounds are therefore worked out when they are needed, not on each added point. Drawing
 * hands both lists to the device in one call, first with the shadow and then with the border
 * paint, and symbols follow their own layer.
 */
#include "zkLineArray2D_OLD.h"

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"
#include "zkPointListGeometry.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolArray.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <new>

using Geometry = zkPointListGeometry;

zkLineArray2D_OLD::zkLineArray2D_OLD(const zkUserSettings* settings)
    : zkPointListShape2D(settings), mClassName(kClassName)
{
    Geometry::setEmpty(mBounds);
    setUserSettings(settings);
    // The qualified name fixes which setDefaults runs. It comes before the stroke and paint are
    // set, since it resets the look.
    zkLineArray2D_OLD::setDefaults();
    setBorderStroke();
    setBorderPaint();
    failIfError();
}

// Unlike the other constructors, this one doesn't throw on a stored error: a failed read of the
// statement stays in the object, to be asked for with isError.
zkLineArray2D_OLD::zkLineArray2D_OLD(zkAssign* statement)
    : zkPointListShape2D(statement->getUserSettings()), mClassName(kClassName)
{
    Geometry::setEmpty(mBounds);
    setUserSettings(statement->getUserSettings());
    assign(statement);
}

zkLineArray2D_OLD::zkLineArray2D_OLD(const zkLineArray2D_OLD* other)
    : zkPointListShape2D(other->getUserSettings()), mClassName(kClassName)
{
    // The bounds get a value first because set can return before it copies any, when copyShape
    // fails.
    Geometry::setEmpty(mBounds);
    set(other);
    failIfError();
}

zkLineArray2D_OLD::zkLineArray2D_OLD(const zkLineArray2D_OLD& other) : zkLineArray2D_OLD(&other)
{
}

zkLineArray2D_OLD::~zkLineArray2D_OLD() = default;

// Turns an error stored during construction into an exception, so that a constructor calling this
// last never yields a half-built object.
void zkLineArray2D_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

short zkLineArray2D_OLD::getID() const { return short(kLineArray2D); }

// An allocation failure keeps what was appended before it.
template <class Change> void zkLineArray2D_OLD::append(Change change, const wchar_t* location)
{
    try {
        change();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
    }
    // Reached after a failure too, because part of the change may already be in the lists.
    mDoRecalcBounds = true;
}

// Resets more than the look: all points go as well, so callers set defaults first and add points
// afterwards.
void zkLineArray2D_OLD::setDefaults()
{
    append([this] { zkGObject2D::setDefaults(); }, L"/setDefaults/1");
    mX.clear();
    mY.clear();
    Geometry::setEmpty(mBounds);
    mDoRecalcBounds = true;
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(false);
}

void zkLineArray2D_OLD::setCapacity(long capacity)
{
    // Zero and negative capacities are ignored; a negative one would turn into a huge size in the
    // cast.
    if (capacity > 0)
        append([this, capacity] { mX.reserve(std::size_t(capacity)), mY.reserve(std::size_t(capacity)); },
               L"/setCapacity/1");
}

void zkLineArray2D_OLD::deletePoints()
{
    mX.clear();
    mY.clear();
    mDoRecalcBounds = true;
}

void zkLineArray2D_OLD::clear() { deletePoints(); }

void zkLineArray2D_OLD::addX(float x)
{
    append([this, x] { mX.push_back(x); }, L"/addX/1");
}

void zkLineArray2D_OLD::addY(float y)
{
    append([this, y] { mY.push_back(y); }, L"/addY/1");
}

void zkLineArray2D_OLD::addPoint(float x, float y)
{
    append([this, x, y] { mX.push_back(x), mY.push_back(y); }, L"/addPoint/1");
}

void zkLineArray2D_OLD::addPoint(const float* p)
{
    append([this, p] { mX.push_back(p[0]), mY.push_back(p[1]); }, L"/addPoint/2");
}

void zkLineArray2D_OLD::addLine(float x1, float y1, float x2, float y2)
{
    append([&] { mX.push_back(x1), mY.push_back(y1), mX.push_back(x2), mY.push_back(y2); },
           L"/addLine/1");
}

void zkLineArray2D_OLD::addLine(const float* p1, const float* p2)
{
    append([&] { mX.push_back(p1[0]), mY.push_back(p1[1]), mX.push_back(p2[0]), mY.push_back(p2[1]); },
           L"/addLine/2");
}

// Takes only complete points: with 5 x values and 4 y values in the other array, 4 of each are
// copied.
void zkLineArray2D_OLD::copyPoints(const zkLineArray2D_OLD& other)
{
    std::size_t const n = std::size_t(other.getNumOfPoints());
    append([&] {
        mX.assign(other.mX.begin(), other.mX.begin() + long(n));
        mY.assign(other.mY.begin(), other.mY.begin() + long(n));
    }, L"/set/2");
    std::copy_n(other.mBounds, 4, mBounds);
    // Must follow append, which sets the flag to true. Copied along with the bounds, it spares the
    // copy a new calculation when the source was up to date.
    mDoRecalcBounds = other.mDoRecalcBounds;
}

void zkLineArray2D_OLD::set(const zkLineArray2D_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

void zkLineArray2D_OLD::set(const zkLineArray2D_OLD& other)
{
    // Assigning a vector from its own range isn't allowed, so copying onto itself stops here.
    if (&other == this)
        return;
    if (!copyShape(other))
        return;
    copyPoints(other);
}

void zkLineArray2D_OLD::set(long n, const float* xs, const float* ys)
{
    // Runs before the arguments are tested, so a null list or a count below 1 leaves an empty
    // array with the default look.
    setDefaults();
    if (n > 0 && xs && ys)
        append([&] { mX.assign(xs, xs + n), mY.assign(ys, ys + n); }, L"/set/2");
}

void zkLineArray2D_OLD::set(const std::vector<float>& xs, const std::vector<float>& ys)
{
    setDefaults();
    long const n = long(std::min(xs.size(), ys.size()));
    append([&] { mX.assign(xs.begin(), xs.begin() + n), mY.assign(ys.begin(), ys.begin() + n); },
           L"/set/3");
}

// A value without its partner in the other list doesn't count as a point.
long zkLineArray2D_OLD::getNumOfPoints() const { return long(std::min(mX.size(), mY.size())); }
// An odd last point belongs to no line: 5 points give 2 lines.
long zkLineArray2D_OLD::getNumOfLines() const { return getNumOfPoints() / 2; }
bool zkLineArray2D_OLD::isEmpty() const { return mX.empty() || mY.empty(); }
float zkLineArray2D_OLD::getNthX(long n) const { return Geometry::nth(mX, n); }
float zkLineArray2D_OLD::getNthY(long n) const { return Geometry::nth(mY, n); }

void zkLineArray2D_OLD::getNthPoint(long n, float* out) const
{
    out[0] = getNthX(n);
    out[1] = getNthY(n);
}

float zkLineArray2D_OLD::getNthMidX(long n) const
{
    // Line n lies between elements 2n and 2n + 1. With 5 values, n may be 0 or 1, and n = 1
    // averages elements 2 and 3; outside that range the result is 0.
    return n >= 0 && std::size_t(n) < mX.size() / 2 ? (mX[2 * n] + mX[2 * n + 1]) / 2 : 0.0f;
}

float zkLineArray2D_OLD::getNthMidY(long n) const
{
    return n >= 0 && std::size_t(n) < mY.size() / 2 ? (mY[2 * n] + mY[2 * n + 1]) / 2 : 0.0f;
}

void zkLineArray2D_OLD::getNthCenter(long n, float* out) const
{
    out[0] = getNthMidX(n);
    out[1] = getNthMidY(n);
}

bool zkLineArray2D_OLD::getSpecs(zkObjectSpecs* specs)
{
    return answerSpecs(specs);
}

// Discards the present points and look, then reads the stroke and after it the paint. A stroke
// error ends the reading, with the argument offset not moved on here.
void zkLineArray2D_OLD::assign(zkAssign* statement)
{
    setDefaults();
    mDoRecalcBounds = true;
    assignBorderStroke(statement);
    if (isError())
        return;
    statement->moveArgumentOffset(1);
    assignBorderPaint(statement);
}

void zkLineArray2D_OLD::draw(zkDevice_OLD* device)
{
    // The shadow goes first so that the lines are painted over it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkLineArray2D_OLD::drawShadowOnly(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || !hasShadow() || getNumOfLines() < 1)
        return;
    if (hasBorder()) {
        float r[4];
        getShadowBounds(r);
        zkShadow_OLD* shadow = getShadow();
        // The shadow stands where the paint goes in the normal drawing, with the shadow's bounds
        // in place of the lines' own.
        device->drawLineArray2D(getBorderStrokeToDraw(), shadow, mX, mY, r);
    }
    if (hasSymbols())
        getSymbols()->drawShadowOnly(device);
}

void zkLineArray2D_OLD::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || getNumOfLines() < 1)
        return;
    if (hasBorder())
        device->drawLineArray2D(getBorderStrokeToDraw(), getBorderPaintToDraw(), mX, mY,
                                getBounds());
    // Symbols don't depend on the border, but with fewer than one line they aren't reached.
    if (hasSymbols())
        getSymbols()->drawWithoutShadow(device);
}

void zkLineArray2D_OLD::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Adding points only marks the bounds as stale, so they are brought up to date before the
    // knobs are drawn.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkLineArray2D_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkLineArray2D_OLD");
    if (!frame.isActive())
        return;
    std::vector<float> points;
    // Interleaves the lists as x, y, x, y and stops at the last complete point.
    for (long i = 0; i < getNumOfPoints(); ++i) {
        points.push_back(mX[std::size_t(i)]);
        points.push_back(mY[std::size_t(i)]);
    }
    zkLogFile::write(L"float x,y", points);
    // Written as stored, without a refresh; the flag on the next line tells whether they are
    // stale.
    zkLogFile::write(L"float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds: ", mDoRecalcBounds);
    zkGObject2D::dump(level, frame.getPath());
}
