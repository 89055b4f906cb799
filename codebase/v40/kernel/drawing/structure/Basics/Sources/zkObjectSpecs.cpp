/*
 * Carries a cursor position together with an ID and pointers to an object's geometry, appearance
 * and state, for questions about the object at a point. The constructors all start from the
 * defaults, and the setters then replace single values.
 */
#include "zkObjectSpecs.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkRect.h"
#include "zkString_v3.h"

zkObjectSpecs::zkObjectSpecs() : mClassName(kClassName) { setDefaults(); }

zkObjectSpecs::zkObjectSpecs(float x, float y) : zkObjectSpecs() { setCursorPosition(x, y); }

// Delegating first gives the members defined values; a null source simply sets the defaults again.
zkObjectSpecs::zkObjectSpecs(const zkObjectSpecs* other) : zkObjectSpecs() { set(other); }

zkObjectSpecs::~zkObjectSpecs() = default;

float zkObjectSpecs::getXCursor() const { return mXCursor; }
float zkObjectSpecs::getYCursor() const { return mYCursor; }
short zkObjectSpecs::getID() const { return mID; }

void zkObjectSpecs::setDefaults()
{
    mXCursor = mYCursor = kUndefined;
    mID = 0;
    mGeometry = nullptr;
    mAppearance = nullptr;
    mState = nullptr;
}

void zkObjectSpecs::set(const zkObjectSpecs* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    mXCursor = other->mXCursor;
    mYCursor = other->mYCursor;
    mID = other->mID;
    // Only the pointers are copied, so both records refer to the same objects. Nothing here
    // deletes them, and they must outlive their use through either record.
    mGeometry = other->mGeometry;
    mAppearance = other->mAppearance;
    mState = other->mState;
}

void zkObjectSpecs::set(float x, float y)
{
    // The reset comes first, so the ID and pointers of an earlier object do not stay beside the
    // new cursor position.
    setDefaults();
    setCursorPosition(x, y);
}

void zkObjectSpecs::setCursorPosition(float x, float y)
{
    mXCursor = x;
    mYCursor = y;
}

void zkObjectSpecs::setID(short id) { mID = id; }
void zkObjectSpecs::setObjectGeometry(const zkGObjectGeometry_OLD* geometry) { mGeometry = geometry; }

void zkObjectSpecs::setObjectAppearance(const zkGObjectAppearance_OLD* appearance)
{
    mAppearance = appearance;
}

void zkObjectSpecs::setObjectState(const zkGObjectState* state) { mState = state; }

// A null rectangle contains nothing.
bool zkObjectSpecs::contains(const float* rect) const
{
    return rect && zkRect::isPointInRect(mXCursor, mYCursor, rect);
}

void zkObjectSpecs::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float xCursor,yCursor: ", mXCursor, mYCursor);
    zkLogFile::write(L"short id: ", mID);
}
