/*
 * Keeps a region type and an optional outline path and turns them into a clipping call on the
 * device. Geometry calls, bounds and hit tests are passed on to the path; without one they do
 * nothing or answer empty values. The outline comes from a statement through assign or as a copy
 * through setPath, and an error of the path is raised to the clip, where callers look for it.
 * Drawing goes through clip, which picks between resetting and setting the region.
 */
#include "zkClip2D.h"

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>

zkClip2D::zkClip2D(const zkUserSettings* settings)
    : zkGObject2D(settings), mClassName(kClassName), mType(kRegionNew)
{
    setUserSettings(settings);
    zkGObject2D::setDefaults();
}

// An error of reading stays in the clip; unlike the copying constructor, this one does not throw
// for it.
zkClip2D::zkClip2D(zkAssign* statement)
    : zkGObject2D(statement->getUserSettings()), mClassName(kClassName), mType(kRegionNew)
{
    setUserSettings(statement->getUserSettings());
    assign(statement);
}

// The other clip must not be null, since its settings are read before set could catch that. A copy
// that ends in an error throws.
zkClip2D::zkClip2D(const zkClip2D* other)
    : zkGObject2D(other->getUserSettings()), mClassName(kClassName), mType(kRegionNew)
{
    set(other);
    failIfError();
}

zkClip2D::~zkClip2D() { mPath.reset(); }

void zkClip2D::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

short zkClip2D::getID() const { return short(kClip2D); }
short zkClip2D::getType() const { return mType; }
bool zkClip2D::hasPath() const { return bool(mPath); }
zkPath2D_OLD* zkClip2D::getPath() const { return mPath.get(); }

void zkClip2D::setDefaults()
{
    zkGObject2D::setDefaults();
    mType = kRegionNew;
    mPath.reset();
}

void zkClip2D::setType(short type)
{
    switch (type) {
    case kRegionNew:
    case kRegionIntersection:
        // Intersection is folded into a new region: setType(1) stores 0, while 2 and 3 are kept. A
        // value outside the four, such as 7, gives a reset.
        mType = kRegionNew;
        break;
    case kRegionDifference:
    case kRegionUnion:
        mType = type;
        break;
    default:
        mType = kRegionReset;
        break;
    }
}

// Replaces the path by an empty one. If that fails, the clip is left without a path and with the
// error set.
void zkClip2D::createPath()
{
    mPath.reset();
    try {
        mPath = std::make_unique<zkPath2D_OLD>(getUserSettings());
    } catch (const std::bad_alloc& failure) {
        zkError error;
        zkConstructionFailure_OLD::record(failure, error, mClassName + L"/createPath/1");
        setError(&error);
    }
}

void zkClip2D::deletePath() { mPath.reset(); }

void zkClip2D::setPath(const zkPath2D_OLD* path)
{
    if (!path) {
        mPath.reset();
        return;
    }
    // An existing path object is refilled rather than replaced, so pointers handed out by getPath
    // stay valid here. The caller's path is read, not kept.
    if (!mPath) {
        createPath();
        if (isError() || !mPath)
            return;
    }
    mPath->set(path);
    if (mPath->isError())
        setError(mPath->getError());
}

void zkClip2D::set(const zkClip2D* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // When copyShape stops, the other's error is taken over but type and path stay as they were.
    if (other == this || !copyShape(*other))
        return;
    mType = other->mType;
    setPath(other->getPath());
}

void zkClip2D::assign(zkAssign* statement)
{
    // Clears the old type and path first, so that a reset or a failed read leaves no outline of an
    // earlier statement.
    setDefaults();
    if (statement->getFnIndex() == zkFunction::kAddClipReset) {
        mType = kRegionReset;
        return;
    }
    // The type is stored as read, without the mapping of setType; intersection is the default
    // handed to the reader.
    mType = statement->getShort(statement->getArgumentOffset(), kRegionIntersection);
    // Steps past the type, because the path reads its own arguments from the statement's current
    // offset.
    statement->moveArgumentOffset(1);
    try {
        mPath = std::make_unique<zkPath2D_OLD>(statement);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/assign/1");
        return;
    }
    // An outline that could not be read is the statement's error, as it is for the drawn path
    // of the same data: left in the path alone, it surfaced only when the clip was copied into
    // its layer, as a failed construction, and so as an allocation failure.
    if (mPath->isError())
        setError(mPath->getError());
}

void zkClip2D::clip(zkDevice_OLD* device)
{
    if (!device)
        return;
    // A reset wins even if a path is held. With any other type and no path, the device's region is
    // left as it is.
    if (mType == kRegionReset)
        device->resetClipRegion();
    else if (mPath)
        device->setClipRegion(mPath->getVerbs(), mPath->getX(), mPath->getY(),
                              mPath->getWindingRule(), mType);
}

void zkClip2D::draw(zkDevice_OLD* device) { clip(device); }
// The split drawing calls leave the region alone; it is draw or clip that changes it.
void zkClip2D::drawShadowOnly(zkDevice_OLD*) {}
void zkClip2D::drawWithoutShadow(zkDevice_OLD*) {}

bool zkClip2D::getSpecs(zkObjectSpecs* specs) { return mPath && mPath->getSpecs(specs); }

void zkClip2D::transform(const zkTransform2D_OLD* t)
{
    if (mPath)
        mPath->transform(t);
}

void zkClip2D::translate(float dx, float dy)
{
    if (mPath)
        mPath->translate(dx, dy);
}

void zkClip2D::translate(float distance, bool horizontal)
{
    if (mPath)
        mPath->translate(distance, horizontal);
}

void zkClip2D::rotate(float angle, float cx, float cy)
{
    if (mPath)
        mPath->rotate(angle, cx, cy);
}

void zkClip2D::rotate(float angle)
{
    if (mPath)
        mPath->rotate(angle);
}

void zkClip2D::flip(short kind, float cx, float cy)
{
    if (mPath)
        mPath->flip(kind, cx, cy);
}

void zkClip2D::flip(short kind)
{
    if (mPath)
        mPath->flip(kind);
}

float zkClip2D::getLeft() { return mPath ? mPath->getLeft() : 0.0f; }
float zkClip2D::getTop() { return mPath ? mPath->getTop() : 0.0f; }
float zkClip2D::getWidth() { return mPath ? mPath->getWidth() : 0.0f; }
float zkClip2D::getHeight() { return mPath ? mPath->getHeight() : 0.0f; }
// Null without a path, whereas the overload below fills in four zeros, so callers of this one must
// check the pointer.
const float* zkClip2D::getBounds() { return mPath ? mPath->getBounds() : nullptr; }

void zkClip2D::getBounds(float* out)
{
    if (mPath)
        mPath->getBounds(out);
    else
        std::fill_n(out, 4, 0.0f);
}

void zkClip2D::getBoundsCenter(float* out)
{
    if (mPath)
        mPath->getBoundsCenter(out);
    else
        std::fill_n(out, 2, 0.0f);
}

void zkClip2D::setLeft(float left)
{
    if (mPath)
        mPath->setLeft(left);
}

void zkClip2D::setTop(float top)
{
    if (mPath)
        mPath->setTop(top);
}

void zkClip2D::setWidth(float width)
{
    if (mPath)
        mPath->setWidth(width);
}

void zkClip2D::setHeight(float height)
{
    if (mPath)
        mPath->setHeight(height);
}

bool zkClip2D::contains(float x, float y) { return mPath && mPath->contains(x, y); }
bool zkClip2D::contains(const float* rect) { return mPath && mPath->contains(rect); }

bool zkClip2D::contains(float x, float y, float width, float height)
{
    return mPath && mPath->contains(x, y, width, height);
}

void zkClip2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkClip2D");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short type: ", mType);
    if (mPath)
        mPath->dump(short(level - 1), frame.getPath());
    zkGObject2D::dump(level, frame.getPath());
}
