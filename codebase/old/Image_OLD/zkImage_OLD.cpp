/*
 * Keeps what a script statement says about a picture and hands it on to copies of the image. Each
 * constructor creates the error record before anything else, because assign() and set() reset it
 * or write to it. Without that record the image still works, but isError() then stays true.
 */
#include "zkImage_OLD.h"

#include <new>

#include "zkAssign.h"
#include "zkError.h"
#include "zkFunction.h"

namespace {
// zkExternal source kinds.
constexpr short kSourceUnknown = 0;
constexpr short kSourceClipboard = 1;
constexpr short kSourceResource = 2;
} // namespace

zkImage_OLD::zkImage_OLD(const zkUserSettings* settings)
    : mUserSettings(settings), mSourceKind(kSourceUnknown)
{
    createError();
}

zkImage_OLD::zkImage_OLD(zkAssign* statement)
    : mUserSettings(statement ? statement->getUserSettings() : nullptr), mSourceKind(kSourceUnknown)
{
    createError();
    assign(statement);
}

zkImage_OLD::zkImage_OLD(const zkImage_OLD* other)
    : mUserSettings(other ? other->mUserSettings : nullptr), mSourceKind(kSourceUnknown)
{
    createError();
    set(other);
}

zkImage_OLD::~zkImage_OLD() = default;

// Running out of memory here leaves mError null instead of throwing. isError() reports that state
// as an error, and the other methods test the pointer before use.
void zkImage_OLD::createError()
{
    mError.reset();
    try {
        mError = std::make_unique<zkError>();
    } catch (const std::bad_alloc&) {
    }
}

void zkImage_OLD::assign(zkAssign* statement)
{
    setDefaults();
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    long const fn = statement->getFnIndex();
    // These four functions pass a source kind at the argument offset and the name one place later.
    // For other functions the kind is fixed, yet the name is still read from k + 1: with offset 2
    // it is argument 3 in both branches.
    if (fn == zkFunction::kAddPicture || fn == zkFunction::kBackgroundPict ||
        fn == zkFunction::kChartBackgroundPict || fn == zkFunction::kPictureStyle) {
        mSourceKind = statement->getShort(k, kSourceClipboard);
        mSourceName = statement->getString(k + 1);
    } else {
        mSourceKind = kSourceResource;
        mSourceName = statement->getString(k + 1);
    }
}

void zkImage_OLD::set(const zkImage_OLD* other)
{
    // A null source resets this image to its defaults, while copying an image onto itself changes
    // nothing.
    if (!other || other == this) {
        if (!other)
            setDefaults();
        return;
    }
    setError(other->getError());
    mUserSettings = other->mUserSettings;
    mSourceKind = other->mSourceKind;
    mSourceName = other->mSourceName;
}

void zkImage_OLD::setDefaults()
{
    if (mError)
        mError->reset();
    mSourceKind = kSourceUnknown;
    mSourceName.clear();
}

// A picture without pixels has nothing to lighten or darken.
void zkImage_OLD::lighten(float) {}
void zkImage_OLD::darken(float) {}

bool zkImage_OLD::hasSource() const { return false; }
long zkImage_OLD::getWidth() const { return kUndefined; }
long zkImage_OLD::getHeight() const { return kUndefined; }
zkError* zkImage_OLD::getError() const { return mError.get(); }
bool zkImage_OLD::isError() const { return !mError || mError->isError(); }

void zkImage_OLD::setError(const zkError* error)
{
    if (mError)
        mError->set(error);
}
