/*
 * Keeps one bundle of drawing settings together with the record of what went wrong in it. The
 * constructor makes the error record first and then the parts one after another, stopping as soon
 * as the record reports an error. Afterwards the setters, the copy and the dump test a part for
 * null before they pass the call on, so a bundle with missing parts can still be used. A refusal
 * hook shared by the whole program can make a chosen allocation fail. The CGI output format is
 * worked out from the stored text at every request.
 */
#include "zkUserSettings.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkErrorSettings.h"
#include "zkFontSettings.h"
#include "zkFormatSettings.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkRenderingSettings.h"
#include "zkStyleSettings.h"

#include <new>

namespace {

// The only key of the CGI map that is looked up here; entries under other keys are stored without
// influencing the format.
constexpr long kCGIOutputFormatKey = 1;

// The local static is built on the first call, so the hook exists even when another static
// initializer asks for it early. It starts as an empty function, which refuses nothing.
zkUserSettings::zkAllocationRefusal& allocationRefusal()
{
    static zkUserSettings::zkAllocationRefusal refusal;
    return refusal;
}

} // namespace

// Replaces the hook for bundles created from now on; parts that already exist are not touched,
// because the hook is asked only during an allocation. An empty function switches refusal off
// again.
void zkUserSettings::setAllocationRefusal(zkAllocationRefusal refusal)
{
    allocationRefusal() = std::move(refusal);
}

// Turns both kinds of failure, a refusal and a real lack of memory, into a null pointer, so the
// create methods need a single test.
template <class T>
std::unique_ptr<T> zkUserSettings::allocate(wchar_t const* operation)
{
    // The hook is tested before it is called because calling an empty std::function throws
    // std::bad_function_call.
    zkAllocationRefusal const& refuse = allocationRefusal();
    if (refuse && refuse(operation))
        return nullptr;
    try {
        // A bad_alloc thrown inside the constructor of T ends up here too, so a part that could
        // not finish building counts as missing. Other exceptions pass through to the caller.
        return std::make_unique<T>();
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}

zkUserSettings::zkUserSettings()
    : mClassName(kClassName), mSystemLanguage(L"English"), mLanguageID(0)
{
    // The record must come first, since recordOutOfMemory() can only write into an existing one.
    // Without it the constructor leaves all five parts null.
    createError();
    if (!mError)
        return;
    // Each part only while everything before it succeeded, so the first failure is the
    // one recorded.
    using Create = void (zkUserSettings::*)();
    // The table fixes the creation order. If the font settings fail, for example, rendering and
    // format settings exist, while font, style and error settings stay null.
    static constexpr Create kCreations[] = {
        &zkUserSettings::createRenderingSettings, &zkUserSettings::createFormatSettings,
        &zkUserSettings::createFontSettings,      &zkUserSettings::createStyleSettings,
        &zkUserSettings::createErrorSettings,
    };
    for (Create create : kCreations) {
        if (mError->isError())
            return;
        (this->*create)();
    }
}

// The unique_ptr members need the complete part types to delete them, which is why the destructor
// is defined here, after the includes. The error record goes last, so it outlives the parts.
zkUserSettings::~zkUserSettings()
{
    deleteRenderingSettings();
    deleteFormatSettings();
    deleteFontSettings();
    deleteStyleSettings();
    deleteErrorSettings();
    deleteError();
}

void zkUserSettings::setDefaults()
{
    if (mRenderingSettings)
        mRenderingSettings->setDefaults();
    if (mFormatSettings)
        mFormatSettings->setDefaults();
    if (mFontSettings)
        mFontSettings->setDefaults();
    if (mStyleSettings)
        mStyleSettings->setDefaults();
    if (mErrorSettings)
        mErrorSettings->setDefaults();
}

// Reads the members of the other bundle directly, not through its virtual getters, so overridden
// getters have no influence on the copy.
void zkUserSettings::set(zkUserSettings const* other)
{
    // The null case returns early and therefore leaves the output-streams map as it was.
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other != this)
        mOutputStreamsInfo = other->mOutputStreamsInfo;
    // A part that is missing here stays missing, since nothing is created during a copy. A part
    // missing only in the other bundle is handed on as a null pointer.
    if (mRenderingSettings)
        mRenderingSettings->set(other->mRenderingSettings.get());
    if (mFormatSettings)
        mFormatSettings->set(other->mFormatSettings.get());
    if (mFontSettings)
        mFontSettings->set(other->mFontSettings.get());
    if (mStyleSettings)
        mStyleSettings->set(other->mStyleSettings.get());
    if (mErrorSettings)
        mErrorSettings->set(other->mErrorSettings.get());
}

std::wstring zkUserSettings::getFileName() const { return mFileName; }
std::wstring zkUserSettings::getFilePath() const { return mFilePath; }
std::wstring zkUserSettings::getSystemLanguage() const { return mSystemLanguage; }
short zkUserSettings::getLanguageID() const { return mLanguageID; }
void zkUserSettings::setFileName(std::wstring const& name) { mFileName = name; }
void zkUserSettings::setFilePath(std::wstring const& path) { mFilePath = path; }
void zkUserSettings::setSystemLanguage(std::wstring const& language) { mSystemLanguage = language; }
void zkUserSettings::setLanguageID(short languageID) { mLanguageID = languageID; }

// The bundle keeps ownership: the pointer is valid until the bundle is destroyed, and it is null
// if creation failed or was never reached.
zkRenderingSettings* zkUserSettings::getRenderingSettings() const
{
    return mRenderingSettings.get();
}

zkFormatSettings* zkUserSettings::getFormatSettings() const { return mFormatSettings.get(); }
zkFontSettings* zkUserSettings::getFontSettings() const { return mFontSettings.get(); }
zkStyleSettings* zkUserSettings::getStyleSettings() const { return mStyleSettings.get(); }
zkErrorSettings* zkUserSettings::getErrorSettings() const { return mErrorSettings.get(); }

// Copies values into the existing object, so pointers handed out earlier by getRenderingSettings()
// stay valid. Without a part the values are dropped and no error is recorded. The four setters
// below work alike.
void zkUserSettings::setRenderingSettings(zkRenderingSettings const* settings)
{
    if (mRenderingSettings)
        mRenderingSettings->set(settings);
}

void zkUserSettings::setFormatSettings(zkFormatSettings const* settings)
{
    if (mFormatSettings)
        mFormatSettings->set(settings);
}

void zkUserSettings::setFontSettings(zkFontSettings const* settings)
{
    if (mFontSettings)
        mFontSettings->set(settings);
}

void zkUserSettings::setStyleSettings(zkStyleSettings const* settings)
{
    if (mStyleSettings)
        mStyleSettings->set(settings);
}

void zkUserSettings::setErrorSettings(zkErrorSettings const* settings)
{
    if (mErrorSettings)
        mErrorSettings->set(settings);
}

zkError* zkUserSettings::getError() const { return mError.get(); }
bool zkUserSettings::isError() const { return !mError || mError->isError(); }

// Like the overloads below, this drops the report when there is no record; nothing is lost for
// isError(), which already answers true in that state.
void zkUserSettings::setError(zkError const* error)
{
    if (mError)
        mError->set(error);
}

void zkUserSettings::setError(short code)
{
    if (mError)
        mError->set(code);
}

void zkUserSettings::setError(short code, std::wstring const& location)
{
    if (mError)
        mError->set(code, location);
}

void zkUserSettings::setError(short code, std::wstring const& location,
                              std::wstring const& addlInfo)
{
    if (mError)
        mError->set(code, location, addlInfo);
}

void zkUserSettings::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}

void zkUserSettings::setError(short code, short subCode, std::wstring const& location)
{
    if (mError)
        mError->set(code, subCode, location);
}

void zkUserSettings::setError(short code, short subCode, std::wstring const& location,
                              std::wstring const& addlInfo)
{
    if (mError)
        mError->set(code, subCode, location, addlInfo);
}

// Resets the record only. Parts that an earlier failure left null are not created again, so their
// getters still have to be checked.
void zkUserSettings::resetError()
{
    if (mError)
        mError->reset();
}

std::map<long, long> const& zkUserSettings::getOutputStreamsInfo() const
{
    return mOutputStreamsInfo;
}

// getOutputStreamsInfo() hands out a reference to the member, so a caller may pass the very same
// map back; the address test skips that pointless copy.
void zkUserSettings::setOutputStreamsInfo(std::map<long, long> const& info)
{
    if (&info != &mOutputStreamsInfo)
        mOutputStreamsInfo = info;
}

// Replaces the whole map instead of merging, so a format chosen earlier is gone if the new map has
// no entry for it.
void zkUserSettings::setCGISettings(std::map<long, zkGRAPH::zkString_v3> const& settings)
{
    if (&settings != &mCGISettings)
        mCGISettings = settings;
}

short zkUserSettings::getCGIOutputFormat() const
{
    auto const found = mCGISettings.find(kCGIOutputFormatKey);
    if (found == mCGISettings.end())
        return zkImage_OLD::kSVG;
    // " PDF " selects PDF while "p df" does not: white space goes at both ends and
    // shrinks to one blank inside, and only ASCII letters are lowered.
    zkGRAPH::zkString_v3 const format =
        found->second.trim(zkGRAPH::zkString_v3::kTrimExtraneous, zkGRAPH::zkString_v3::kTrimWhiteSpaces)
            .getLowerCase();
    // The comparison needs the full text: "image/pdf" is not "pdf" and ends as SVG, just like an
    // empty or unknown text.
    if (format == "pdf")
        return zkImage_OLD::kPDF;
    if (format == "png")
        return zkImage_OLD::kPNG;
    return zkImage_OLD::kSVG;
}

// Missing parts are skipped without a note. The sub-level and path come from the frame, which must
// stay alive because path is a reference obtained from it.
void zkUserSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkUserSettings");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short languageID: ", mLanguageID);
    short const subLevel = frame.getSubLevel();
    std::wstring const& path = frame.getPath();
    if (mRenderingSettings)
        mRenderingSettings->dump(subLevel, path);
    if (mFormatSettings)
        mFormatSettings->dump(subLevel, path);
    if (mFontSettings)
        mFontSettings->dump(subLevel, path);
    if (mStyleSettings)
        mStyleSettings->dump(subLevel, path);
    if (mErrorSettings)
        mErrorSettings->dump(subLevel, path);
    if (mError)
        mError->dump(subLevel, path);
}

// Builds a location such as "zkUserSettings/createFontSettings/1". The recorded code is what stops
// the loop in the constructor.
void zkUserSettings::recordOutOfMemory(wchar_t const* operation)
{
    setError(zkError::kOutOfMemory, mClassName + L"/" + operation + L"/1");
}

// A record that cannot be allocated leaves nothing to record in: the null record itself
// tells isError().
void zkUserSettings::createError()
{
    deleteError();
    mError = allocate<zkError>(L"createError");
}

// The old object is released before the new one is requested, so after a failure the part is null
// and not the previous one. The other create methods follow the same pattern.
void zkUserSettings::createRenderingSettings()
{
    deleteRenderingSettings();
    mRenderingSettings = allocate<zkRenderingSettings>(L"createRenderingSettings");
    if (!mRenderingSettings)
        recordOutOfMemory(L"createRenderingSettings");
}

void zkUserSettings::createFormatSettings()
{
    deleteFormatSettings();
    mFormatSettings = allocate<zkFormatSettings>(L"createFormatSettings");
    if (!mFormatSettings)
        recordOutOfMemory(L"createFormatSettings");
}

void zkUserSettings::createFontSettings()
{
    deleteFontSettings();
    mFontSettings = allocate<zkFontSettings>(L"createFontSettings");
    if (!mFontSettings)
        recordOutOfMemory(L"createFontSettings");
}

void zkUserSettings::createStyleSettings()
{
    deleteStyleSettings();
    mStyleSettings = allocate<zkStyleSettings>(L"createStyleSettings");
    if (!mStyleSettings)
        recordOutOfMemory(L"createStyleSettings");
}

void zkUserSettings::createErrorSettings()
{
    deleteErrorSettings();
    mErrorSettings = allocate<zkErrorSettings>(L"createErrorSettings");
    if (!mErrorSettings)
        recordOutOfMemory(L"createErrorSettings");
}

void zkUserSettings::deleteRenderingSettings() { mRenderingSettings.reset(); }
void zkUserSettings::deleteFormatSettings() { mFormatSettings.reset(); }
void zkUserSettings::deleteFontSettings() { mFontSettings.reset(); }
void zkUserSettings::deleteStyleSettings() { mStyleSettings.reset(); }
void zkUserSettings::deleteErrorSettings() { mErrorSettings.reset(); }
void zkUserSettings::deleteError() { mError.reset(); }
