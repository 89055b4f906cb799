/*
 * Builds, edits, reads and draws a polygon or polyline whose vertices lie in the two coordinate
 * lists of the base class. Data comes in from a statement through assign, from arrays or another
 * polygon through set, or point by point; growth of the lists mostly runs through append, which
 * turns a failed allocation into a stored error. The lists can differ in length while x and y are
 * added separately, so getNumOfPoints counts complete pairs only. Drawing hands the lists, the box
 * and the winding rule or closing flag to the device, the shadow before the shape.
 */
#include "zkPolygon2D.h"

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"
#include "zkPoint.h"
#include "zkPointListGeometry.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolArray.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <new>

using Geometry = zkPointListGeometry;

zkPolygon2D::zkPolygon2D(const zkUserSettings* settings)
    : zkPointListShape2D(settings), mClassName(kClassName), mWindingRule(kDefaultWinding),
      mDoClose(false)
{
    Geometry::setEmpty(mBounds);
    setUserSettings(settings);
    zkPolygon2D::setDefaults();
}

// A statement that cannot be read does not throw here, unlike a failed copy: the creator has to
// ask isError afterwards.
zkPolygon2D::zkPolygon2D(zkAssign* statement)
    : zkPointListShape2D(statement->getUserSettings()), mClassName(kClassName),
      mWindingRule(kDefaultWinding), mDoClose(false)
{
    Geometry::setEmpty(mBounds);
    setUserSettings(statement->getUserSettings());
    assign(statement);
}

// The other polygon must not be null, since its settings are read before set, which does accept
// null, gets to run.
zkPolygon2D::zkPolygon2D(const zkPolygon2D* other)
    : zkPointListShape2D(other->getUserSettings()), mClassName(kClassName),
      mWindingRule(kDefaultWinding), mDoClose(false)
{
    Geometry::setEmpty(mBounds);
    set(other);
    failIfError();
}

zkPolygon2D::zkPolygon2D(const zkPolygon2D& other) : zkPolygon2D(&other) {}

zkPolygon2D::~zkPolygon2D() = default;

// A constructor has no result to return, so an error left by copying becomes an exception and no
// half-copied polygon comes into being.
void zkPolygon2D::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

short zkPolygon2D::getID() const { return short(kPolygon2D); }

// An allocation failure keeps what was appended before it.
template <class Change> void zkPolygon2D::append(Change change, const wchar_t* location)
{
    try {
        change();
    } catch (const std::bad_alloc&) {
        // The location names the method and the place within it, as in "zkPolygon2D/addPoint/1".
        setError(zkError::kOutOfMemory, mClassName + location);
    }
    // Raised after a failure too, because part of the change may have happened: addPoint can have
    // stored x when the room for y runs out.
    mDoRecalcBounds = true;
}

void zkPolygon2D::setDefaults()
{
    // The defaults of the base run inside append so that their allocation failure is stored as
    // well.
    append([this] { zkGObject2D::setDefaults(); }, L"/setDefaults/1");
    deletePoints();
    mDoClose = false;
    mWindingRule = kDefaultWinding;
    Geometry::setEmpty(mBounds);
    mDoRecalcBounds = true;
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(true);
}

// Reserves room without changing the number of points; zero and negative values are ignored.
void zkPolygon2D::setCapacity(long capacity)
{
    if (capacity > 0)
        append([this, capacity] { mX.reserve(std::size_t(capacity)), mY.reserve(std::size_t(capacity)); },
               L"/setCapacity/1");
}

void zkPolygon2D::deletePoints()
{
    // Clearing a vector keeps its memory, so refilling up to the earlier size needs no new
    // allocation.
    mX.clear();
    mY.clear();
    mDoRecalcBounds = true;
}

void zkPolygon2D::addX(float x)
{
    append([this, x] { mX.push_back(x); }, L"/addX/1");
}

void zkPolygon2D::addY(float y)
{
    append([this, y] { mY.push_back(y); }, L"/addY/1");
}

void zkPolygon2D::addPoint(float x, float y)
{
    append([this, x, y] { mX.push_back(x), mY.push_back(y); }, L"/addPoint/1");
}

void zkPolygon2D::addPoint(const float* p)
{
    append([this, p] { mX.push_back(p[0]), mY.push_back(p[1]); }, L"/addPoint/2");
}

void zkPolygon2D::copyPoints(const zkPolygon2D& other)
{
    // Only complete pairs are copied: from 5 x values and 4 y values the first 4 of each are
    // taken.
    std::size_t const n = std::size_t(other.getNumOfPoints());
    append([&] {
        mX.assign(other.mX.begin(), other.mX.begin() + long(n));
        mY.assign(other.mY.begin(), other.mY.begin() + long(n));
    }, L"/set/1");
    mDoClose = other.mDoClose;
    mWindingRule = other.mWindingRule;
    // The box and its flag travel together: a box that is current stays so in the copy, and one
    // that is due is measured there on demand.
    std::copy_n(other.mBounds, 4, mBounds);
    mDoRecalcBounds = other.mDoRecalcBounds;
}

void zkPolygon2D::set(const zkPolygon2D* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

void zkPolygon2D::set(const zkPolygon2D& other)
{
    // A vector must not be assigned from its own range, so copying a polygon to itself ends here.
    if (&other == this)
        return;
    // When the common part cannot be copied, the vertices stay as they were.
    if (!copyShape(other))
        return;
    copyPoints(other);
}

void zkPolygon2D::set(long n, const float* xs, const float* ys, bool close)
{
    setDefaults();
    // Has to follow setDefaults, which opens the outline again.
    setDoClose(close);
    setCapacity(n);
    // A count below 1 or a null array leaves a polygon without points that still carries the
    // closing flag.
    if (n >= 1 && xs && ys)
        append([&] { mX.assign(xs, xs + n), mY.assign(ys, ys + n); }, L"/set/2");
}

void zkPolygon2D::set(long n, const float* xs, const float* ys)
{
    setDefaults();
    set(n, xs, ys, getDoClose());
}

long zkPolygon2D::getNumOfPoints() const { return long(std::min(mX.size(), mY.size())); }
bool zkPolygon2D::getDoClose() const { return mDoClose; }
short zkPolygon2D::getWindingRule() const { return mWindingRule; }
void zkPolygon2D::setDoClose(bool close) { mDoClose = close; }
bool zkPolygon2D::isConvex() const { return false; }

// Two rules exist here: a value other than kWindingNonZero becomes kWindingEvenOdd.
void zkPolygon2D::setWindingRule(short rule)
{
    mWindingRule = rule == kWindingNonZero ? kWindingNonZero : kWindingEvenOdd;
}

void zkPolygon2D::setNthX(long n, float x)
{
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // An index outside the list changes nothing.
    if (n >= 0 && std::size_t(n) < mX.size()) {
        mX[std::size_t(n)] = x;
        mDoRecalcBounds = true;
    }
}

void zkPolygon2D::setNthY(long n, float y)
{
    if (n >= 0 && std::size_t(n) < mY.size()) {
        mY[std::size_t(n)] = y;
        mDoRecalcBounds = true;
    }
}

void zkPolygon2D::setNthPoint(long n, const float* p)
{
    // Each coordinate is checked against its own list, so with lists of unequal length one of the
    // two may be stored alone.
    setNthX(n, p[0]);
    setNthY(n, p[1]);
}

bool zkPolygon2D::cutOutHollowSymbols()
{
    zkSymbolArray* symbols = getSymbols();
    // The symbols are touched only after hasSymbols has confirmed them.
    if (!hasSymbols() || !symbols->hasHollows())
        return false;
    // The lists go to cutOut by reference and can change there, so the cached box is given up
    // first.
    mDoRecalcBounds = true;
    return symbols->cutOut(mX, mY);
}
bool zkPolygon2D::isEmpty() const { return mX.empty() || mY.empty(); }
float zkPolygon2D::getNthX(long n) const { return Geometry::nth(mX, n); }
float zkPolygon2D::getNthY(long n) const { return Geometry::nth(mY, n); }

void zkPolygon2D::getNthPoint(long n, float* out) const
{
    out[0] = getNthX(n);
    out[1] = getNthY(n);
}

bool zkPolygon2D::getSpecs(zkObjectSpecs* specs)
{
    return answerSpecs(specs);
}

// The coordinate list at k + 1, all x values first ("xxyy") or in pairs ("xyxy"); false,
// without vertices, when it holds fewer than the statement needs.
bool zkPolygon2D::readVertices(zkAssign* statement, long minimum)
{
    // The scan direction stands at k and the coordinates at k + 1. The offset stays where it is;
    // the caller moves it by 2 after success.
    long const k = statement->getArgumentOffset();
    short const scan = statement->getShort(k, zkAssign::kScanDirectionXXYY);
    // Two numbers make a vertex, and an odd one at the end is dropped: 7 items give 3 vertices.
    long const m = statement->getNumOfItems(k + 1) / 2;
    if (m < minimum)
        return false;
    // With the room reserved in lists that assign has just emptied, the loop below cannot run into
    // an allocation failure of its own.
    setCapacity(m);
    if (isError())
        return false;
    for (long i = 0; i < m; ++i) {
        bool const xxyy = scan == zkAssign::kScanDirectionXXYY;
        // With m = 3, "xxyy" takes x from 0, 1, 2 and y from 3, 4, 5, while "xyxy" takes x from 0,
        // 2, 4 and y from 1, 3, 5.
        mX.push_back(statement->getNthFloat(k + 1, xxyy ? i : 2 * i));
        mY.push_back(statement->getNthFloat(k + 1, xxyy ? m + i : 2 * i + 1));
    }
    mDoRecalcBounds = true;
    return true;
}

// Repeating the first vertex at the end closes the outline; the repeat is not kept.
void zkPolygon2D::closeByRepeatedVertex()
{
    // The vertices (0,0), (4,0), (4,3), (0,0) become three stored vertices and a closed outline.
    // Empty lists are ruled out first because front and back need an element.
    mDoClose = !mX.empty() && !mY.empty() &&
               zkPoint::isEqual(mX.front(), mY.front(), mX.back(), mY.back());
    if (mDoClose) {
        mX.pop_back();
        mY.pop_back();
    }
}

// Reads the arguments from left to right, moving the offset past each group before the next is
// read, so the order of the steps is the order of the arguments. An error ends the reading and
// stays in the object; another function leaves an empty, open polygon.
void zkPolygon2D::assign(zkAssign* statement)
{
    setDefaults();
    long const fn = statement->getFnIndex();
    long const n = statement->getNumOfArguments();
    if (fn == zkFunction::kAddPolyline) {
        setBorderStroke();
        setBorderPaint();
        if (isError() || !readVertices(statement, 2))
            return;
        statement->moveArgumentOffset(2);
    } else if (fn == zkFunction::kAddPolygon) {
        setFillPaint();
        if (isError() || !readVertices(statement, 3))
            return;
        statement->moveArgumentOffset(2);
        assignFillPaint(statement);
        if (isError())
            return;
        statement->moveArgumentOffset(2);
    }
    if (fn == zkFunction::kAddPolyline || fn == zkFunction::kAddPolygon) {
        assignBorderStroke(statement);
        if (isError())
            return;
        statement->moveArgumentOffset(1);
        assignBorderPaint(statement);
        if (isError())
            return;
        // The vertices take 2 arguments, the fill 2, the border stroke 1 and its paint 2. That
        // makes 7 for a polygon and 5 for a polyline without fill; anything beyond is the shadow.
        if (n > (fn == zkFunction::kAddPolygon ? 7 : 5)) {
            statement->moveArgumentOffset(2);
            assignShadow(statement);
            if (isError())
                return;
        }
    }
    // Comes last, so a reading that ended early keeps its vertices as they were given.
    closeByRepeatedVertex();
}

void zkPolygon2D::draw(zkDevice_OLD* device)
{
    // The shadow goes first so that the shape is painted over it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// A fill needs an area and an outline a line: fewer vertices reach no device.
void zkPolygon2D::drawShadowOnly(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || !hasShadow())
        return;
    float r[4];
    getShadowBounds(r);
    zkShadow_OLD* shadow = getShadow();
    // The shadow stands in for the paint, and the box is that of the shadow, while the vertices
    // are handed over unmoved.
    if (hasFill() && getNumOfPoints() >= 3)
        device->fillPolygon2D(shadow, mX, mY, r, mWindingRule);
    if (hasBorder() && getNumOfPoints() >= 2)
        device->drawPolygon2D(getBorderStrokeToDraw(), shadow, mX, mY, r, mDoClose);
    // Symbols do not depend on the vertex count and are drawn even when fill and outline are left
    // out.
    if (hasSymbols())
        getSymbols()->drawShadowOnly(device);
}

void zkPolygon2D::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    if (hasFill() && getNumOfPoints() >= 3)
        device->fillPolygon2D(getFillPaintToDraw(), mX, mY, getBounds(), mWindingRule);
    if (hasBorder() && getNumOfPoints() >= 2)
        device->drawPolygon2D(getBorderStrokeToDraw(), getBorderPaintToDraw(), mX, mY, getBounds(),
                              mDoClose);
    if (hasSymbols())
        getSymbols()->drawWithoutShadow(device);
}

void zkPolygon2D::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Brings a due box up to date, which also gives the knobs their rectangle before they are
    // drawn.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Logs the cached box and its flag as they are; being const, it does not measure, so with the flag
// up the box may be an old one.
void zkPolygon2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkPolygon2D");
    if (!frame.isActive())
        return;
    std::vector<float> points;
    for (long i = 0; i < getNumOfPoints(); ++i) {
        points.push_back(mX[std::size_t(i)]);
        points.push_back(mY[std::size_t(i)]);
    }
    zkLogFile::write(L"short windingRule:    ", mWindingRule);
    zkLogFile::write(L"bool  doRecalcBounds: ", mDoRecalcBounds);
    zkLogFile::write(L"float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool  doClose:        ", mDoClose);
    zkLogFile::write(L"float x,y", points);
    zkGObject2D::dump(level, frame.getPath());
}
