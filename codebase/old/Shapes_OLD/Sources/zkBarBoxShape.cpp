/*
 * Stands in for a path of one box and makes the real path as late as it can. mCorners holds either
 * the four corners or the address of the kept path, and mHasPath tells which, so it has to be
 * checked before the array is read. Bounds, hit tests and geometry changes go through path(),
 * which switches from corners to path once and for good. Drawing does not switch: drawPart uses
 * the kept path if there is one and otherwise a temporary one.
 */
#include "zkBarBoxShape.h"

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"

#include <algorithm>
#include <cstring>
#include <new>

zkBarBoxShape::zkBarBoxShape(const zkUserSettings* settings, const zkBarBox& box)
    : zkGObject_OLD(settings), mCorners{box.x0, box.y0, box.x1, box.y1},
      mAcrossFirst(box.acrossFirst)
{
    // keepPath writes a pointer over the corners, so it has to fit in their 16 bytes; an 8-byte
    // pointer covers the first two floats and leaves the other two as they were.
    static_assert(sizeof(zkPath2D_OLD*) <= sizeof mCorners);
    mClassName = kClassName;
}

zkBarBoxShape::zkBarBoxShape(const zkBarBoxShape* other)
    : zkGObject_OLD(other->getUserSettings()), mAcrossFirst(other->mAcrossFirst)
{
    mClassName = kClassName;
    // If other has a path, these bytes are its address and not corners. mHasPath is still false
    // here, so the copy does not take them for a path of its own, and keepPath below replaces them
    // with a new one; sharing the address would delete one path twice.
    std::copy(other->mCorners, other->mCorners + 4, mCorners);
    // An error taken over from other also reaches the throw below, so an object in error cannot be
    // copied.
    setError(other->getError());
    if (!isError()) {
        setAppearance(other->getAppearance());
        copyStateOf(*other);
    }
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    if (const zkPath2D_OLD* kept = other->getKeptPath())
        keepPath(std::make_unique<zkPath2D_OLD>(kept));
}

// While the corners are in place getKeptPath gives null, and deleting null does nothing.
zkBarBoxShape::~zkBarBoxShape() { delete getKeptPath(); }

// Valid only while mHasPath is false; after that the floats are the bytes of an address. The box's
// look is not kept, so the result has look 0, and the object's own appearance is used instead.
zkBarBox zkBarBoxShape::getBox() const
{
    return {mCorners[0], mCorners[1], mCorners[2], mCorners[3], mAcrossFirst};
}

zkPath2D_OLD* zkBarBoxShape::getKeptPath() const
{
    if (!mHasPath)
        return nullptr;
    zkPath2D_OLD* kept = nullptr;
    // The bytes are copied rather than read through a cast pointer, as a float array need not be
    // aligned for a pointer and may not be accessed as one.
    std::memcpy(&kept, mCorners, sizeof kept);
    return kept;
}

// The corners are in the path from now on.
void zkBarBoxShape::keepPath(std::unique_ptr<zkPath2D_OLD> path)
{
    // Ownership leaves the unique_ptr here and passes to the destructor. An address already stored
    // would be overwritten and its path lost, so call this only while no path is kept.
    zkPath2D_OLD* kept = path.release();
    std::memcpy(mCorners, &kept, sizeof kept);
    mHasPath = true;
}

short zkBarBoxShape::getID() const { return short(kBarBoxShape); }

std::unique_ptr<zkGObject_OLD> zkBarBoxShape::cloneShape() const
{
    return std::make_unique<zkBarBoxShape>(this);
}

std::unique_ptr<zkPath2D_OLD> zkBarBoxShape::makePath() const
{
    // This test has to come before getBox, which has no corners to give once a path is kept. The
    // copy also carries the changes of geometry made to the kept path.
    if (const zkPath2D_OLD* kept = getKeptPath())
        return std::make_unique<zkPath2D_OLD>(kept);
    auto made = std::make_unique<zkPath2D_OLD>(getUserSettings());
    made->setCapacity(zkBarBoxes::kOutlinePoints, zkBarBoxes::kOutlineVerbs);
    zkBarBoxes::addOutline(*made, getBox());
    made->setAppearance(getAppearance());
    return made;
}

zkPath2D_OLD* zkBarBoxShape::path(const wchar_t* location)
{
    if (!mHasPath) {
        try {
            // makePath finishes before keepPath touches the corners, so when memory runs out they
            // are still intact and a later call can try again.
            keepPath(makePath());
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + location);
            return nullptr;
        }
    }
    return getKeptPath();
}

// The path drawn for the box is made for the pass and let go after it, as a run of boxes
// draws each of its boxes; a path's failure becomes the object's.
void zkBarBoxShape::drawPart(zkDevice_OLD* device, Part part)
{
    if (!device || !getIsVisible())
        return;
    try {
        // Declared outside the test below so that a temporary path lives until the drawing is
        // over; shape only points to it.
        std::unique_ptr<zkPath2D_OLD> made;
        zkPath2D_OLD* shape = getKeptPath();
        if (!shape) {
            made = makePath();
            shape = made.get();
        }
        // A path already in error is not drawn; the same check after drawing picks up errors
        // raised by the drawing itself.
        if (shape->isError()) {
            setError(shape->getError());
            return;
        }
        if (part == Part::Both)
            shape->draw(device);
        else if (part == Part::ShadowOnly)
            shape->drawShadowOnly(device);
        else
            shape->drawWithoutShadow(device);
        if (shape->isError())
            setError(shape->getError());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/draw/1");
    }
}

void zkBarBoxShape::draw(zkDevice_OLD* device) { drawPart(device, Part::Both); }
void zkBarBoxShape::drawShadowOnly(zkDevice_OLD* device) { drawPart(device, Part::ShadowOnly); }
void zkBarBoxShape::drawWithoutShadow(zkDevice_OLD* device)
{
    drawPart(device, Part::WithoutShadow);
}

// This and the other geometry methods down to setHeight hand the work to the path. If it cannot be
// made, the geometry stays as it is and the error is recorded under the given location.
void zkBarBoxShape::transform(const zkTransform2D_OLD* t)
{
    change(L"/transform/1", [t](zkPath2D_OLD& p) { p.transform(t); });
}

void zkBarBoxShape::translate(float dx, float dy)
{
    change(L"/translate/1", [=](zkPath2D_OLD& p) { p.translate(dx, dy); });
}

void zkBarBoxShape::translate(float distance, bool horizontal)
{
    change(L"/translate/2", [=](zkPath2D_OLD& p) { p.translate(distance, horizontal); });
}

void zkBarBoxShape::rotate(float angle, float cx, float cy)
{
    change(L"/rotate/1", [=](zkPath2D_OLD& p) { p.rotate(angle, cx, cy); });
}

void zkBarBoxShape::rotate(float angle)
{
    change(L"/rotate/2", [=](zkPath2D_OLD& p) { p.rotate(angle); });
}

void zkBarBoxShape::flip(short kind, float cx, float cy)
{
    change(L"/flip/1", [=](zkPath2D_OLD& p) { p.flip(kind, cx, cy); });
}

void zkBarBoxShape::flip(short kind)
{
    change(L"/flip/2", [=](zkPath2D_OLD& p) { p.flip(kind); });
}

void zkBarBoxShape::setLeft(float left)
{
    change(L"/setLeft/1", [=](zkPath2D_OLD& p) { p.setLeft(left); });
}

void zkBarBoxShape::setTop(float top)
{
    change(L"/setTop/1", [=](zkPath2D_OLD& p) { p.setTop(top); });
}

void zkBarBoxShape::setWidth(float width)
{
    change(L"/setWidth/1", [=](zkPath2D_OLD& p) { p.setWidth(width); });
}

void zkBarBoxShape::setHeight(float height)
{
    change(L"/setHeight/1", [=](zkPath2D_OLD& p) { p.setHeight(height); });
}

// Bounds that cannot be measured read as the box turned inside out, as an empty run's do.
const float* zkBarBoxShape::getBounds()
{
    // Static, so the returned pointer stays valid after the call.
    static const float kNone[4] = {zkLimits::kMaxFloatValue, zkLimits::kMaxFloatValue,
                                   -zkLimits::kMaxFloatValue, -zkLimits::kMaxFloatValue};
    zkPath2D_OLD* p = path(L"/getBounds/1");
    return p ? p->getBounds() : kNone;
}

void zkBarBoxShape::getBounds(float* out)
{
    const float* b = getBounds();
    std::copy(b, b + 4, out);
}

void zkBarBoxShape::getBoundsCenter(float* out)
{
    const float* b = getBounds();
    // Bounds of {10, 20, 30, 60} give the centre (20, 40); the inside-out bounds give (0, 0), as
    // their two ends cancel out.
    out[0] = (b[0] + b[2]) * 0.5f;
    out[1] = (b[1] + b[3]) * 0.5f;
}

float zkBarBoxShape::getLeft() { return getBounds()[0]; }
float zkBarBoxShape::getTop() { return getBounds()[1]; }
float zkBarBoxShape::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkBarBoxShape::getHeight() { return getBounds()[3] - getBounds()[1]; }

bool zkBarBoxShape::contains(float x, float y)
{
    zkPath2D_OLD* p = path(L"/contains/1");
    return p && p->contains(x, y);
}

bool zkBarBoxShape::contains(const float* rect)
{
    // A null rectangle is answered with false before a path is made for it.
    zkPath2D_OLD* p = rect ? path(L"/contains/2") : nullptr;
    return p && p->contains(rect);
}

bool zkBarBoxShape::contains(float x, float y, float width, float height)
{
    // Turns a size into edges: x 5, y 5, width 10, height 20 becomes {5, 5, 15, 25}.
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

// A hit answers with the object's look and state, as a run of boxes answers.
bool zkBarBoxShape::getSpecs(zkObjectSpecs* specs)
{
    if (!specs)
        return false;
    zkPath2D_OLD* p = path(L"/getSpecs/1");
    if (!p || !p->getSpecs(specs) || isError())
        return false;
    // Set after the path has filled in the specs, so that the object's own appearance and state
    // are the ones that remain.
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void zkBarBoxShape::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
    // Dumping is const and makes no path, so it shows the object in whichever form it has at the
    // moment.
    if (const zkPath2D_OLD* kept = getKeptPath())
        kept->dump(frame.getSubLevel(), frame.getPath());
    else
        zkLogFile::write(L"float box: ", mCorners[0], mCorners[1], mCorners[2], mCorners[3]);
}
