#include "zkGObjectGeometry_OLD.h"

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkPointListGeometry.h"
#include "zkSelectionKnobs.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>

zkGObjectGeometry_OLD::zkGObjectGeometry_OLD() : mClassName(kClassName)
{
    create();
    setDefaults();
}

zkGObjectGeometry_OLD::zkGObjectGeometry_OLD(const zkGObjectGeometry_OLD* other)
    : mClassName(kClassName)
{
    create();
    setDefaults();
    set(other);
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkGObjectGeometry_OLD::~zkGObjectGeometry_OLD()
{
    mSelectionKnobs.reset();
    mError.reset();
}

// Without an error record or knobs the record cannot exist.
void zkGObjectGeometry_OLD::create()
{
    zkPointListGeometry::setEmpty(mBounds);
    createError();
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    createSelectionKnobs();
    if (isError()) {
        zkConstructionFailure_OLD const failure(getError());
        deleteError();
        throw failure;
    }
}

void zkGObjectGeometry_OLD::createError()
{
    mError.reset();
    try {
        mError = std::make_unique<zkError>();
    } catch (const std::bad_alloc&) {
    }
}

void zkGObjectGeometry_OLD::createSelectionKnobs()
{
    mSelectionKnobs.reset();
    try {
        mSelectionKnobs = std::make_unique<zkSelectionKnobs>();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createSelectionKnobs/1");
    }
}

void zkGObjectGeometry_OLD::deleteError() { mError.reset(); }
void zkGObjectGeometry_OLD::deleteSelectionKnobs() { mSelectionKnobs.reset(); }

void zkGObjectGeometry_OLD::setDefaults()
{
    resetError();
    if (mSelectionKnobs)
        mSelectionKnobs->setDefaults();
    zkPointListGeometry::setEmpty(mBounds);
}

void zkGObjectGeometry_OLD::set(const zkGObjectGeometry_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    setError(other->getError());
    if (isError())
        return;
    setSelectionKnobs(other->getSelectionKnobs());
    if (isError())
        return;
    std::copy_n(other->mBounds, 4, mBounds);
}

float zkGObjectGeometry_OLD::getWidth() const { return mBounds[2] - mBounds[0]; }
float zkGObjectGeometry_OLD::getHeight() const { return mBounds[3] - mBounds[1]; }
void zkGObjectGeometry_OLD::getBounds(float* out) const { std::copy_n(mBounds, 4, out); }
const float* zkGObjectGeometry_OLD::getBounds() const { return mBounds; }
zkSelectionKnobs* zkGObjectGeometry_OLD::getSelectionKnobs() const { return mSelectionKnobs.get(); }

void zkGObjectGeometry_OLD::getBoundsCenter(float* out) const
{
    out[0] = (mBounds[0] + mBounds[2]) / 2;
    out[1] = (mBounds[1] + mBounds[3]) / 2;
}

void zkGObjectGeometry_OLD::setLeft(float left)
{
    mBounds[2] += left - mBounds[0];
    mBounds[0] = left;
}

void zkGObjectGeometry_OLD::setTop(float top)
{
    mBounds[3] += top - mBounds[1];
    mBounds[1] = top;
}

void zkGObjectGeometry_OLD::setWidth(float width) { mBounds[2] = mBounds[0] + width; }
void zkGObjectGeometry_OLD::setHeight(float height) { mBounds[3] = mBounds[1] + height; }
void zkGObjectGeometry_OLD::setBounds(const float* bounds) { std::copy_n(bounds, 4, mBounds); }

void zkGObjectGeometry_OLD::setBounds(float x, float y, float width, float height)
{
    float const bounds[4] = {x, y, x + width, y + height};
    setBounds(bounds);
}

void zkGObjectGeometry_OLD::setSelectionKnobs(const zkSelectionKnobs* knobs)
{
    if (!knobs) {
        mSelectionKnobs.reset();
        return;
    }
    if (!mSelectionKnobs) {
        createSelectionKnobs();
        if (isError())
            return;
    }
    mSelectionKnobs->set(knobs);
}

bool zkGObjectGeometry_OLD::contains(float x, float y) const
{
    return zkPointListGeometry::containsPoint(mBounds, x, y);
}

bool zkGObjectGeometry_OLD::contains(const float* rect) const
{
    return zkPointListGeometry::containsRect(mBounds, rect);
}

bool zkGObjectGeometry_OLD::contains(float x, float y, float width, float height) const
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

zkError* zkGObjectGeometry_OLD::getError() const { return mError.get(); }
bool zkGObjectGeometry_OLD::isError() const { return !mError || mError->isError(); }

template <class... Arguments> void zkGObjectGeometry_OLD::record(const Arguments&... arguments)
{
    if (mError)
        mError->set(arguments...);
}

void zkGObjectGeometry_OLD::setError(const zkError* error) { record(error); }
void zkGObjectGeometry_OLD::setError(short code) { record(code); }

void zkGObjectGeometry_OLD::setError(short code, const std::wstring& location)
{
    record(code, location);
}

void zkGObjectGeometry_OLD::setError(short code, const std::wstring& location,
                                     const std::wstring& detail)
{
    record(code, location, detail);
}

void zkGObjectGeometry_OLD::setError(short code, short subCode) { record(code, subCode); }

void zkGObjectGeometry_OLD::setError(short code, short subCode, const std::wstring& location)
{
    record(code, subCode, location);
}

void zkGObjectGeometry_OLD::setError(short code, short subCode, const std::wstring& location,
                                     const std::wstring& detail)
{
    record(code, subCode, location, detail);
}

void zkGObjectGeometry_OLD::resetError()
{
    if (mError)
        mError->reset();
}

void zkGObjectGeometry_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkGObjectGeometry_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float bounds[4]", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    if (mSelectionKnobs)
        mSelectionKnobs->dump(short(level - 1), frame.getPath());
    if (mError)
        mError->dump(short(level - 1), frame.getPath());
}
