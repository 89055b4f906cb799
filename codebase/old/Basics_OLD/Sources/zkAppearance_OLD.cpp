/*
 * Keeps a state flag, a pointer to user settings and an error record for an appearance object. The
 * setters record errors in mError instead of throwing; failIfError() turns a recorded one into an
 * exception, which the constructor uses as its last step.
 */
#include "zkAppearance_OLD.h"

#include <new>

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

namespace {

// The local static is built on the first call, so objects constructed during the start-up of other
// source files already find the name ready.
std::wstring const& appearanceClassName()
{
    static std::wstring const text(zkAppearance_OLD::kClassName);
    return text;
}

} // namespace

zkAppearance_OLD::zkAppearance_OLD()
    : mClassName(appearanceClassName()), mUserSettings(nullptr), mStateFlag(kNormal)
{
    failIfError();
}

zkAppearance_OLD::~zkAppearance_OLD() = default;

void zkAppearance_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(&mError);
}

// Answers true only when the caller should go on copying its own data. Null resets this object to
// the defaults, copying onto itself changes nothing, and a source with an error passes on that
// error but not its state flag. The user settings pointer is not copied in any case.
bool zkAppearance_OLD::beginCopy(const zkAppearance_OLD* other)
{
    if (!other) {
        setDefaults();
        return false;
    }
    if (other == this)
        return false;
    setError(other->getError());
    if (isError())
        return false;
    setStateFlag(other->getStateFlag());
    return true;
}

const zkUserSettings* zkAppearance_OLD::getUserSettings() const { return mUserSettings; }
// Only the pointer is kept and the destructor frees nothing, so the settings must outlive their
// use through this object.
void zkAppearance_OLD::setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }
bool zkAppearance_OLD::isDimmed() const { return mStateFlag == kDimmed; }
bool zkAppearance_OLD::isHilited() const { return mStateFlag == kHilited; }
short zkAppearance_OLD::getStateFlag() const { return mStateFlag; }

// Clears the error and the state flag but leaves the user settings pointer as it was.
void zkAppearance_OLD::setDefaults()
{
    resetError();
    mStateFlag = kNormal;
}

void zkAppearance_OLD::setStateFlag(short flag)
{
    // A flag outside the three known states is stored as kUndefined, and no error is recorded for
    // it.
    mStateFlag = (flag == kNormal || flag == kDimmed || flag == kHilited) ? flag : kUndefined;
}

// Gives write access even through a const object, so a caller that holds only a const pointer can
// still change the recorded error.
zkError* zkAppearance_OLD::getError() const { return &mError; }
bool zkAppearance_OLD::isError() const { return mError.isError(); }

void zkAppearance_OLD::setError(const zkError* error)
{
    mError.set(error);
}

void zkAppearance_OLD::setError(const std::wstring& text)
{
    mError.set(text);
}

void zkAppearance_OLD::setError(short code)
{
    mError.set(code);
}

void zkAppearance_OLD::setError(short code, const std::wstring& location)
{
    mError.set(code, location);
}

void zkAppearance_OLD::setError(short code, const std::wstring& location,
                                const std::wstring& detail)
{
    mError.set(code, location, detail);
}

void zkAppearance_OLD::setError(short code, short subCode)
{
    mError.set(code, subCode);
}

void zkAppearance_OLD::setError(short code, short subCode, const std::wstring& location)
{
    mError.set(code, subCode, location);
}

void zkAppearance_OLD::setError(short code, short subCode, const std::wstring& location,
                                const std::wstring& detail)
{
    mError.set(code, subCode, location, detail);
}

void zkAppearance_OLD::resetError()
{
    mError.reset();
}

void zkAppearance_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkAppearance_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short state: "), mStateFlag);
    // The level and path come from the frame, so the error's dump is placed beneath this object's
    // own entry.
    mError.dump(frame.getSubLevel(), frame.getPath());
}
