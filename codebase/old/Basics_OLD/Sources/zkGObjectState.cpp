#include "zkGObjectState.h"

#include <new>

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

namespace {

std::wstring const& objectStateClassName()
{
    static std::wstring const text(zkGObjectState::kClassName);
    return text;
}

} // namespace

zkGObjectState::zkGObjectState()
    : mClassName(objectStateClassName()), mIsVisible(true), mIsLocked(false), mIsSelected(false)
{
    createError();
    if (isError())
        throw zkConstructionFailure_OLD(&mError);
}

zkGObjectState::zkGObjectState(const zkGObjectState* other) : zkGObjectState()
{
    set(other);
    if (isError())
        throw zkConstructionFailure_OLD(&mError);
}

zkGObjectState& zkGObjectState::operator=(const zkGObjectState& other)
{
    set(&other);
    return *this;
}

zkGObjectState::~zkGObjectState() = default;

void zkGObjectState::createError()
{
    mError.reset();
}

bool zkGObjectState::getIsVisible() const { return mIsVisible; }
bool zkGObjectState::getIsLocked() const { return mIsLocked; }
bool zkGObjectState::getIsSelected() const { return mIsSelected; }

void zkGObjectState::setDefaults()
{
    resetError();
    mIsVisible = true;
    mIsLocked = false;
    mIsSelected = false;
}

void zkGObjectState::set(const zkGObjectState* other)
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
    mIsVisible = other->mIsVisible;
    mIsLocked = other->mIsLocked;
    mIsSelected = other->mIsSelected;
}

void zkGObjectState::setIsVisible(bool visible) { mIsVisible = visible; }
void zkGObjectState::setIsLocked(bool locked) { mIsLocked = locked; }
void zkGObjectState::setIsSelected(bool selected) { mIsSelected = selected; }

zkError* zkGObjectState::getError() const { return &mError; }
bool zkGObjectState::isError() const { return mError.isError(); }

void zkGObjectState::setError(const zkError* error)
{
    mError.set(error);
}

void zkGObjectState::setError(short code)
{
    mError.set(code);
}

void zkGObjectState::setError(short code, const std::wstring& location)
{
    mError.set(code, location);
}

void zkGObjectState::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    mError.set(code, location, detail);
}

void zkGObjectState::setError(short code, short subCode)
{
    mError.set(code, subCode);
}

void zkGObjectState::setError(short code, short subCode, const std::wstring& location)
{
    mError.set(code, subCode, location);
}

void zkGObjectState::setError(short code, short subCode, const std::wstring& location,
                              const std::wstring& detail)
{
    mError.set(code, subCode, location, detail);
}

void zkGObjectState::resetError()
{
    mError.reset();
}

void zkGObjectState::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkGObjectState");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool isVisible:  "), mIsVisible);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool isLocked:   "), mIsLocked);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool isSelected: "), mIsSelected);
    mError.dump(frame.getSubLevel(), frame.getPath());
}
