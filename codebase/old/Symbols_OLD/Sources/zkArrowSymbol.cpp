/*
 * Draws an arrow head as a filled polygon, a stroked outline, an open vee or a plain line,
 * depending on its length, width, inset and hollow flag. These four values come from setters,
 * another arrow or a statement, while stroke, paints, shadow and position belong to the base
 * symbol. Every drawing call ends in drawSymbol, which has outlineHead compute the geometry and
 * then picks the device call. The same outline serves shadow and head, so the two always match in
 * shape.
 */
#include "zkArrowSymbol.h"

#include "zkAssign.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGObject2D.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

#include <cmath>
#include <exception>
#include <vector>

using zkGRAPH::zkMath;

zkArrowSymbol::zkArrowSymbol(const zkUserSettings* settings)
    : zkSymbol(settings)
{
    setOwnDefaults();
    failIfError();
}

zkArrowSymbol::zkArrowSymbol(zkAssign* statement)
    : zkSymbol(statement ? statement->getUserSettings() : nullptr)
{
    setOwnDefaults();
    assign(statement);
}

zkArrowSymbol::zkArrowSymbol(const zkArrowSymbol* other)
    : zkSymbol(other ? other->getUserSettings() : nullptr)
{
    // set leaves the head values alone when copying the base part fails, so they need valid values
    // beforehand.
    setOwnDefaults();
    set(other);
    failIfError();
}

zkArrowSymbol::zkArrowSymbol(const zkArrowSymbol& other) : zkArrowSymbol(&other) {}

zkArrowSymbol::~zkArrowSymbol() = default;

short zkArrowSymbol::getID() const { return short(kArrowSymbol); }
bool zkArrowSymbol::getSpecs(zkObjectSpecs* specs) { return getSymbolSpecs(specs); }

// Not virtual and limited to this class's fields, so the constructors can call it without
// resetting the base part.
void zkArrowSymbol::setOwnDefaults()
{
    mHeadLength = kDefaultHeadLength;
    mHeadWidth = kDefaultHeadWidth;
    mHeadInset = kDefaultHeadInset;
    mHeadIsHollow = kDefaultHeadIsHollow;
}

void zkArrowSymbol::setDefaults()
{
    zkSymbol::setDefaults();
    setOwnDefaults();
}

bool zkArrowSymbol::isHollow() const { return mHeadIsHollow; }
bool zkArrowSymbol::hasSymbol() const { return true; }
// The larger extent counts: with the default length 16 and width 8 this is 16.
float zkArrowSymbol::getMaxSize() const { return zkMath::max(mHeadLength, mHeadWidth); }

std::unique_ptr<zkSymbol> zkArrowSymbol::clone() const
{
    return std::make_unique<zkArrowSymbol>(this);
}

float zkArrowSymbol::getHeadLength() const { return mHeadLength; }
float zkArrowSymbol::getHeadWidth() const { return mHeadWidth; }
float zkArrowSymbol::getHeadInset() const { return mHeadInset; }
bool zkArrowSymbol::getHeadIsHollow() const { return mHeadIsHollow; }

// Clamps to 0 through 10000 and passes the result on as the symbol's height, as setHeadWidth does
// for its width.
void zkArrowSymbol::setHeadLength(float length)
{
    mHeadLength = float(zkMath::clamp(length, 0.0, kMaxHeadSize));
    setHeight(mHeadLength);
}

void zkArrowSymbol::setHeadWidth(float width)
{
    mHeadWidth = float(zkMath::clamp(width, 0.0, kMaxHeadSize));
    setWidth(mHeadWidth);
}

// A negative inset puts the middle of the base behind the two corners and so makes the head
// longer: length 16 with inset -4 gives a height of 20.
void zkArrowSymbol::setHeadInset(float inset)
{
    mHeadInset = float(zkMath::clamp(inset, -kMaxHeadSize, kMaxHeadSize));
    if (inset < 0.0f)
        setHeight(mHeadLength - mHeadInset);
}

void zkArrowSymbol::setHeadIsHollow(bool hollow) { mHeadIsHollow = hollow; }

void zkArrowSymbol::set(const zkArrowSymbol& other) { set(&other); }

void zkArrowSymbol::set(const zkArrowSymbol* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // Nothing of the head is copied unless the base part was, so a failed copy does not mix two
    // arrows.
    if (other == this || !copySymbol(*other))
        return;
    mHeadLength = other->mHeadLength;
    mHeadWidth = other->mHeadWidth;
    mHeadInset = other->mHeadInset;
    mHeadIsHollow = other->mHeadIsHollow;
}

void zkArrowSymbol::assign(zkAssign* a)
{
    // A null statement or one of another function therefore yields a default arrow.
    setDefaults();
    if (!a)
        return;
    long const fn = a->getFnIndex();
    if (fn != zkFunction::kAddArrow && fn != zkFunction::kArrowStyle)
        return;
    // The head's four values follow the offset, while stroke and colour lie before it. With an
    // offset of 6 they are read at 7 to 10, the stroke at 3 and the paint at 4.
    long const o = a->getArgumentOffset();
    mHeadLength = a->getFloat(o + 1, kDefaultHeadLength);
    mHeadWidth = a->getFloat(o + 2, kDefaultHeadWidth);
    mHeadInset = a->getFloat(o + 3, kDefaultHeadInset);
    mHeadIsHollow = a->getBoolean(o + 4, kDefaultHeadIsHollow);
    a->moveArgumentOffset(-3);
    assignBorderStroke(a);
    if (isError())
        return;
    a->moveArgumentOffset(1);
    assignBorderPaint(a);
    if (isError())
        return;
    // Border and fill read the same argument, as the offset does not move between them. A hollow
    // head is only ever stroked and needs no fill.
    if (!mHeadIsHollow) {
        assignFillPaint(a);
        if (isError())
            return;
    }
    // Moves of -3, +1 and +2 add up to zero, so the offset is back at its starting value here.
    a->moveArgumentOffset(2);
    // Only the add arrow statement can carry a shadow, read 5 places past the starting offset; the
    // move back afterwards restores the offset for the caller.
    if (fn == zkFunction::kAddArrow && a->getNumOfArguments() > 12) {
        a->moveArgumentOffset(5);
        assignShadow(a);
        if (isError())
            return;
        a->moveArgumentOffset(-5);
    }
}

void zkArrowSymbol::draw(zkDevice_OLD* device)
{
    // The shadow goes first so that the head covers it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkArrowSymbol::drawWithoutShadow(zkDevice_OLD* device)
{
    if (getIsVisible())
        drawSymbol(device, false, getXCenter(), getYCenter(), getOrientation());
}

void zkArrowSymbol::drawShadowOnly(zkDevice_OLD* device)
{
    if (getIsVisible() && hasShadow())
        drawSymbol(device, true, getXCenter(), getYCenter(), getOrientation());
}

// Angles are in radians, and angle 0 points towards smaller y. A tip at (100, 100) with length 16,
// width 8 and inset 0 gives the corners (96, 116) and (104, 116), with the middle of the base at
// (100, 116). An inset of 4 moves that middle point to (100, 112).
void zkArrowSymbol::outlineHead(float x, float y, float angle, double length, double width,
                                double inset, HeadOutline& outline)
{
    double const eps = zkMath::kEpsilon;
    double const L = length, W = width, I = inset;
    // Set before anything can return or throw, and changed only once the coordinates are complete,
    // so a caller never sees a half-built shape.
    outline.kind = HeadOutline::kNone;
    if (W < eps)
        return;
    double const s = std::sin(double(angle)), c = std::cos(double(angle));
    if (std::fabs(s) < eps && std::fabs(c) < eps)
        return;
    double const ux = s, uy = -c;                 // from base to tip
    double const hx = -W / 2 * c, hy = -W / 2 * s; // half the base
    // With no length the corners lie level with the tip: width 8 at (100, 100) and angle 0 gives a
    // line from (96, 100) to (104, 100).
    if (L < eps) {
        outline.kind = HeadOutline::kLine;
        outline.x1 = float(x + hx);
        outline.y1 = float(y + hy);
        outline.x2 = float(x - hx);
        outline.y2 = float(y - hy);
        return;
    }
    double const bx = x - L * ux, by = y - L * uy;
    // When inset equals length, the inner point would fall on the tip. It is dropped and the tip
    // moves between the corners, so that an open stroke runs from corner to corner through it.
    outline.vee = std::fabs(L - I) < eps;
    if (outline.vee) {
        outline.xs = {float(bx + hx), x, float(bx - hx)};
        outline.ys = {float(by + hy), y, float(by - hy)};
    } else {
        outline.xs = {x, float(bx + hx), float(bx + I * ux), float(bx - hx)};
        outline.ys = {y, float(by + hy), float(by + I * uy), float(by - hy)};
    }
    outline.kind = HeadOutline::kPolygon;
}

// Position and angle are parameters, so a head can be drawn elsewhere than at the symbol's own
// centre. The head's size still comes from the fields.
void zkArrowSymbol::drawSymbol(zkDevice_OLD* device, bool shadow, float x, float y, float angle)
{
    if (!device)
        return;
    HeadOutline outline;
    try {
        outlineHead(x, y, angle, mHeadLength, mHeadWidth, mHeadInset, outline);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, kClassName + L"/drawSymbol/1");
        return;
    }
    if (outline.kind == HeadOutline::kNone)
        return;
    // The devices only read the parts they draw a head with, as a line's.
    zkStroke_OLD* stroke = getBorderStrokeToDraw();
    // A line has no area to fill, so it is stroked whether or not the head is hollow.
    if (outline.kind == HeadOutline::kLine) {
        if (shadow)
            device->drawLine2D(stroke, getShadow(), outline.x1, outline.y1, outline.x2, outline.y2, nullptr);
        else
            device->drawLine2D(stroke, getBorderPaintToDraw(), outline.x1, outline.y1, outline.x2,
                               outline.y2, nullptr);
        return;
    }
    try {
        bool const vee = outline.vee;
        // A vee is stroked even when the head is not hollow. The last argument closes the outline
        // of a hollow head and leaves a vee open at its base.
        if (vee || mHeadIsHollow) {
            if (shadow)
                device->drawPolygon2D(stroke, getShadow(), outline.xs, outline.ys, nullptr, !vee);
            else
                device->drawPolygon2D(stroke, getBorderPaintToDraw(), outline.xs, outline.ys, nullptr, !vee);
        } else if (shadow) {
            // A filled head casts a filled shadow; the border stroke and border paint are not used
            // in this branch.
            device->fillPolygon2D(getShadow(), outline.xs, outline.ys, nullptr, zkGObject2D::kDefaultWinding);
        } else {
            device->fillPolygon2D(getFillPaintToDraw(), outline.xs, outline.ys, nullptr,
                                  zkGObject2D::kDefaultWinding);
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, kClassName + L"/drawSymbol/1");
    }
}

void zkArrowSymbol::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Symbols_OLD/Sources/zkArrowSymbol");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float headLength:   ", mHeadLength);
    zkLogFile::write(L"float headWidth:    ", mHeadWidth);
    zkLogFile::write(L"float headInset:    ", mHeadInset);
    zkLogFile::write(L"bool  headIsHollow: ", mHeadIsHollow);
    // The base part is written at the same level, under the path of this frame.
    zkSymbol::dump(level, frame.getPath());
}
