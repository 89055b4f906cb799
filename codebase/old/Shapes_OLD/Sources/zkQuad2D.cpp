/*
 * Holds a four-cornered shape, reads it from the statements for backgrounds, frames, rectangles
 * and pictures, and draws it as a closed polygon. The constructors call create first because the
 * setters and getters then index four existing entries without checking. The set overloads taking
 * coordinates start from setDefaults, whereas setRect, setX, setY and the corner setters move
 * corners only. In assign, each reader takes its arguments in order and moves the statement's
 * offset along, stopping at the first error, which stays in the object.
 */
#include "zkQuad2D.h"

#include <algorithm>

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkPointListGeometry.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolArray.h"
#include "zkTexturePaint_OLD.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <new>

using Geometry = zkPointListGeometry;

zkQuad2D::zkQuad2D(const zkUserSettings* settings)
    : zkPointListShape2D(settings), mClassName(kClassName)
{
    Geometry::setEmpty(mBounds);
    create();
    failIfError();
    zkQuad2D::setDefaults();
}

// Throws only when the corners cannot be created; an error met while reading the statement is kept
// for the creator to ask about.
zkQuad2D::zkQuad2D(zkAssign* statement)
    : zkPointListShape2D(statement->getUserSettings()), mClassName(kClassName)
{
    Geometry::setEmpty(mBounds);
    setUserSettings(statement->getUserSettings());
    create();
    failIfError();
    assign(statement);
}

// The other shape must not be null, as its settings are read first. Errors are checked twice:
// after create, because set writes into the four entries, and after the copy itself.
zkQuad2D::zkQuad2D(const zkQuad2D* other)
    : zkPointListShape2D(other->getUserSettings()), mClassName(kClassName)
{
    Geometry::setEmpty(mBounds);
    create();
    failIfError();
    set(other);
    failIfError();
}

zkQuad2D::zkQuad2D(const zkQuad2D& other) : zkQuad2D(&other) {}

zkQuad2D::~zkQuad2D() = default;

void zkQuad2D::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

short zkQuad2D::getID() const { return short(kQuad2D); }

// Gives both lists their four entries, on which the unchecked indexing in this class relies.
void zkQuad2D::create()
{
    try {
        // The unit square in corner order: P1 (0,1), P2 (1,1), P3 (1,0), P4 (0,0).
        mX = {0, 1, 1, 0};
        mY = {1, 1, 0, 0};
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/create/1");
    }
    mDoRecalcBounds = true;
}

void zkQuad2D::setDefaults()
{
    try {
        zkGObject2D::setDefaults();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setDefaults/1");
    }
    // Overwrites the entries in place. The temporary vector lives until the end of the statement,
    // long enough for setX to copy from it.
    setX(std::vector<float>{0, 1, 1, 0}.data());
    setY(std::vector<float>{1, 1, 0, 0}.data());
    Geometry::setEmpty(mBounds);
    mDoRecalcBounds = true;
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(true);
}

// Corner numbers start at 1 and list positions at 0, so P1 lies at position 0 and P4 at 3.
float zkQuad2D::getX1() const { return mX[0]; }
float zkQuad2D::getY1() const { return mY[0]; }
float zkQuad2D::getX2() const { return mX[1]; }
float zkQuad2D::getY2() const { return mY[1]; }
float zkQuad2D::getX3() const { return mX[2]; }
float zkQuad2D::getY3() const { return mY[2]; }
float zkQuad2D::getX4() const { return mX[3]; }
float zkQuad2D::getY4() const { return mY[3]; }
float zkQuad2D::getNthX(long n) const { return Geometry::nth(mX, n); }
float zkQuad2D::getNthY(long n) const { return Geometry::nth(mY, n); }

void zkQuad2D::getNthPoint(long n, float* out) const
{
    out[0] = getNthX(n);
    out[1] = getNthY(n);
}

// The index must be 0 to 3; it is not checked.
void zkQuad2D::setCorner(std::size_t i, float x, float y)
{
    mX[i] = x;
    mY[i] = y;
    mDoRecalcBounds = true;
}

void zkQuad2D::setP1(float x, float y) { setCorner(0, x, y); }
void zkQuad2D::setP2(float x, float y) { setCorner(1, x, y); }
void zkQuad2D::setP3(float x, float y) { setCorner(2, x, y); }
void zkQuad2D::setP4(float x, float y) { setCorner(3, x, y); }

// The array must hold four values, in the order P1 to P4.
void zkQuad2D::setX(const float* xs)
{
    std::copy_n(xs, 4, mX.begin());
    mDoRecalcBounds = true;
}

void zkQuad2D::setY(const float* ys)
{
    std::copy_n(ys, 4, mY.begin());
    mDoRecalcBounds = true;
}

// Moves the corners and leaves the look alone. With 10, 20, 30, 40 the x values are 10, 40, 40, 10
// and the y values 60, 60, 20, 20.
void zkQuad2D::setRect(float left, float top, float width, float height)
{
    float const xs[4] = {left, left + width, left + width, left};
    float const ys[4] = {top + height, top + height, top, top};
    setX(xs);
    setY(ys);
}

void zkQuad2D::setRect(const float* r)
{
    // The array holds edges, not a size: {10, 20, 40, 60} is 30 wide and 40 high.
    setRect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
}

void zkQuad2D::set(float x, float y, float width, float height)
{
    // Runs before the corners are stored, since it puts the unit square back.
    setDefaults();
    setP1(x, y + height);
    setP2(x + width, y + height);
    setP3(x + width, y);
    setP4(x, y);
}

void zkQuad2D::set(const float* r) { set(r[0], r[1], r[2] - r[0], r[3] - r[1]); }

void zkQuad2D::set(const float* xs, const float* ys)
{
    setDefaults();
    setX(xs);
    setY(ys);
}

void zkQuad2D::set(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    setDefaults();
    setP1(x1, y1);
    setP2(x2, y2);
    setP3(x3, y3);
    setP4(x4, y4);
}

void zkQuad2D::set(const zkQuad2D* other)
{
    // Null is accepted and gives the default shape.
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

void zkQuad2D::set(const zkQuad2D& other)
{
    // Copying to itself changes nothing, and after a failed copyShape the corners stay as they
    // were.
    if (&other == this || !copyShape(other))
        return;
    setX(other.mX.data());
    setY(other.mY.data());
    // Taken after setX and setY, which raise the flag; the other shape's box and flag then replace
    // that state together.
    std::copy_n(other.mBounds, 4, mBounds);
    mDoRecalcBounds = other.mDoRecalcBounds;
}

// A shape without width gets it on the side of P2 and P3, one without height on the side
// of P1 and P2.
void zkQuad2D::setWidth(float width)
{
    // If all x values are 5 and the width is 10, P2 and P3 move to 15 while P1 and P4 stay at 5.
    if (!Geometry::stretch(mX, width)) {
        mX[1] = mX[0] + width;
        mX[2] = mX[3] + width;
    }
    mDoRecalcBounds = true;
}

void zkQuad2D::setHeight(float height)
{
    // If all y values are 5 and the height is 10, P1 and P2 move to 15, so the shape grows
    // downwards from its top edge.
    if (!Geometry::stretch(mY, height)) {
        mY[0] = mY[3] + height;
        mY[1] = mY[2] + height;
    }
    mDoRecalcBounds = true;
}

bool zkQuad2D::getSpecs(zkObjectSpecs* specs) { return answerSpecs(specs); }

bool zkQuad2D::cutOutHollowSymbols()
{
    zkSymbolArray* symbols = getSymbols();
    if (!hasSymbols() || !symbols->hasHollows())
        return false;
    mDoRecalcBounds = true;
    return symbols->cutOut(mX, mY);
}

// The function index picks the reader. Backgrounds bring no coordinates, so their corners remain
// the unit square until they are placed; an unlisted function leaves just the defaults.
void zkQuad2D::assign(zkAssign* statement)
{
    setDefaults();
    switch (statement->getFnIndex()) {
    case zkFunction::kBackground:
    case zkFunction::kChartBackground:
    case zkFunction::kTitleBackground:
    case zkFunction::kLegendBackground:
        assignBackground(statement);
        break;
    case zkFunction::kAddFrame:
        assignRect(statement, false);
        break;
    case zkFunction::kAddRect:
        assignRect(statement, true);
        break;
    case zkFunction::kBackgroundPict:
    case zkFunction::kChartBackgroundPict:
        assignFillPaint(statement);
        break;
    case zkFunction::kAddPicture:
        assignPicture(statement);
        break;
    default:
        break;
    }
}

// Reads the fill alone, without the return to defaults that assign begins with.
void zkQuad2D::assignBackgroundPict(zkAssign* statement) { assignFillPaint(statement); }
void zkQuad2D::assignChartBackgroundPict(zkAssign* statement) { assignFillPaint(statement); }

// The rectangle covers the given width and height less one unit.
void zkQuad2D::assignRect(zkAssign* a, bool filled)
{
    // Both are taken before the offset moves, as the corners are read relative to the start.
    long const o = a->getArgumentOffset(), n = a->getNumOfArguments();
    if (filled) {
        setFillPaint();
    } else {
        setBorderStroke();
        setBorderPaint();
    }
    if (isError())
        return;
    set(a->getFloat(o), a->getFloat(o + 1), a->getFloat(o + 2) - 1, a->getFloat(o + 3) - 1);
    // Passes x, y, width and height; a given width of 100 at x = 10 has put the right edge at 109.
    a->moveArgumentOffset(4);
    if (filled) {
        assignFillPaint(a);
        if (isError())
            return;
        a->moveArgumentOffset(2);
    }
    // The rectangle takes 4 arguments, the fill 2, the stroke 1 and the border paint 2: 9 when
    // filled, 7 for a frame. More than that means a shadow follows.
    assignBorder(a, n > (filled ? 9 : 7));
}

// The border stroke at the offset, the border colour and pattern after it, then the shadow
// when the statement carries one.
void zkQuad2D::assignBorder(zkAssign* a, bool withShadow)
{
    assignBorderStroke(a);
    if (isError())
        return;
    a->moveArgumentOffset(1);
    assignBorderPaint(a);
    // A statement without a shadow is complete at this point and is no error.
    if (isError() || !withShadow)
        return;
    a->moveArgumentOffset(2);
    assignShadow(a);
}

void zkQuad2D::assignPicture(zkAssign* a)
{
    // Kept because the offset moves on to the fill before position and size are read.
    long const o = a->getArgumentOffset();
    a->moveArgumentOffset(4);
    // The fill comes first, although it stands behind the position, because the image it brings
    // supplies any size left out.
    assignFillPaint(a);
    if (isError())
        return;
    float const left = float(zkGRAPH::zkMath::round(a->getFloat(o), 0));
    float const top = float(zkGRAPH::zkMath::round(a->getFloat(o + 1), 0));
    zkPaint_OLD* fill = getFillPaint();
    // A fill of another kind leaves the pointer null, and then there is no image either.
    auto* texture = fill && fill->getID() == zkPaint_OLD::kTexture
                        ? dynamic_cast<zkTexturePaint_OLD*>(fill)
                        : nullptr;
    zkImage_OLD* image = texture ? texture->getImage() : nullptr;
    // Without an image there is nothing to ask for a size, so the reading ends with an error.
    if (!image) {
        setError(zkError::kOutOfMemory, mClassName + L"/assignAddPicture/1");
        return;
    }
    // A picture that cannot tell its size (an empty clipboard) is no error: it draws nothing
    // and takes no room, rather than a room of -1 by -1.
    auto sizeOf = [&](long index, bool horizontal, float& out) {
        // A given size wins over that of the image. With an image of 64 by 48, a given width of
        // 100 and an empty height, the picture becomes 100 by 48.
        if (!a->isEmpty(index)) {
            out = a->getFloat(index);
            return true;
        }
        long const pixels = horizontal ? image->getWidth() : image->getHeight();
        // The image is asked for its size first, since asking can be what puts it in error.
        if (image->isError()) {
            setError(image->getError());
            return false;
        }
        // A negative answer such as -1 becomes 0.
        out = float(std::max(pixels, 0L));
        return true;
    };
    float width = 0, height = 0;
    if (!sizeOf(o + 2, true, width) || !sizeOf(o + 3, false, height))
        return;
    // Moves only the corners; set would run setDefaults after the fill has been read.
    setRect(left, top, width, height);
}

void zkQuad2D::assignBackground(zkAssign* a)
{
    long const n = a->getNumOfArguments();
    assignFillPaint(a);
    if (isError())
        return;
    a->moveArgumentOffset(2);
    // The fill takes 2 arguments, the stroke 1 and the border paint 2, so a sixth begins the
    // shadow.
    assignBorder(a, n > 5);
}

void zkQuad2D::draw(zkDevice_OLD* device)
{
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// Fill and outline are drawn with the shadow in place of their paints. No corner count is needed
// as for a polygon, and the outline is always closed.
void zkQuad2D::drawShadowOnly(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || !hasShadow())
        return;
    float r[4];
    getShadowBounds(r);
    zkShadow_OLD* shadow = getShadow();
    if (hasFill())
        device->fillPolygon2D(shadow, mX, mY, r, kDefaultWinding);
    if (hasBorder())
        device->drawPolygon2D(getBorderStrokeToDraw(), shadow, mX, mY, r, true);
    if (hasSymbols())
        getSymbols()->drawShadowOnly(device);
}

void zkQuad2D::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Asking for the box here also measures it when a change has made that due.
    if (hasFill())
        device->fillPolygon2D(getFillPaintToDraw(), mX, mY, getBounds(), kDefaultWinding);
    if (hasBorder())
        device->drawPolygon2D(getBorderStrokeToDraw(), getBorderPaintToDraw(), mX, mY, getBounds(),
                              true);
    if (hasSymbols())
        getSymbols()->drawWithoutShadow(device);
}

void zkQuad2D::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Gives the knobs a current rectangle before the device draws them.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Writes the cached box without measuring it; the flag logged beside it tells whether it is still
// due.
void zkQuad2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkQuad2D");
    if (!frame.isActive())
        return;
    std::vector<float> points;
    for (std::size_t i = 0; i < 4; ++i) {
        points.push_back(mX[i]);
        points.push_back(mY[i]);
    }
    zkLogFile::write(L"float x,y", points);
    zkLogFile::write(L"float bounds[4]:     ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool doRecalcBounds: ", mDoRecalcBounds);
    zkGObject2D::dump(level, frame.getPath());
}
