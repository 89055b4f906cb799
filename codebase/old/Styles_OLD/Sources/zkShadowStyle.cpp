/*
 * Holds the drop shadow of a series and answers questions about its offsets. Each create method
 * ends in one replace step that frees the old shadow, makes the new one and records a failed
 * allocation; the constructors then throw if an error is recorded. An error inside the shadow
 * itself reaches the style through isShadowError().
 */
#include "zkShadowStyle.h"

#include <new>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkShadow_OLD.h"

zkShadowStyle::zkShadowStyle(const zkUserSettings* settings, long series) : mClassName(kClassName)
{
    setUserSettings(settings);
    setSeriesIndex(series);
    createShadow();
    failIfError();
}

zkShadowStyle::zkShadowStyle(zkAssign* statement) : mClassName(kClassName)
{
    assign(statement);
    failIfError();
}

zkShadowStyle::zkShadowStyle(const zkShadowStyle* source) : mClassName(kClassName)
{
    set(source);
    failIfError();
}

// The header only declares zkShadow_OLD, so the unique_ptr can be destroyed here but not there.
zkShadowStyle::~zkShadowStyle() = default;

template <class Make>
void zkShadowStyle::replaceShadow(Make make, const wchar_t* location)
{
    // A failed allocation leaves the style without a shadow, since the old one is already gone.
    mShadow.reset();
    try {
        mShadow = make();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

void zkShadowStyle::set(const zkShadowStyle* source)
{
    if (!source)
        return createShadow();
    // The replace step frees the shadow before the copy is made, so a style must not copy from
    // itself.
    if (source == this)
        return;
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    createShadow(source->mShadow.get());
}

void zkShadowStyle::assign(zkAssign* statement) { createShadow(statement); }

zkShadow_OLD* zkShadowStyle::getShadow() const { return mShadow.get(); }
bool zkShadowStyle::hasShadow() const { return mShadow && mShadow->hasShadow(); }
// Without a shadow both offsets are 0, so callers that take a minimum or maximum need no null
// test.
float zkShadowStyle::getXOffset() const { return mShadow ? mShadow->getXOffset() : 0.0f; }
float zkShadowStyle::getYOffset() const { return mShadow ? mShadow->getYOffset() : 0.0f; }

bool zkShadowStyle::isShadowError()
{
    return mShadow && mShadow->isError() && takePartError(mShadow->getError());
}

void zkShadowStyle::deleteShadow() { mShadow.reset(); }

void zkShadowStyle::createShadow()
{
    replaceShadow([] { return std::make_unique<zkShadow_OLD>(); }, L"/createShadow/1");
}

void zkShadowStyle::createShadow(const zkShadow_OLD* shadow)
{
    if (!shadow)
        return createShadow();
    replaceShadow([shadow] { return std::make_unique<zkShadow_OLD>(shadow); }, L"/createShadow/2");
}

void zkShadowStyle::createShadow(zkAssign* statement)
{
    if (!statement)
        return createShadow();
    replaceShadow([statement] { return std::make_unique<zkShadow_OLD>(statement); },
                  L"/createShadow/3");
}

void zkShadowStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkShadowStyle");
    if (!frame.isActive())
        return;
    if (mShadow)
        mShadow->dump(frame.getSubLevel(), frame.getPath());
    zkStyle::dump(level, frame.getPath());
}
