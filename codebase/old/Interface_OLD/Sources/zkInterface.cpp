/*
 * Runs chart scripts one at a time, each in a new drawing that uses the settings built by the
 * constructor. After a run, the drawing's error or its curve fitting results are copied into
 * members, so both remain readable once the drawing is deleted. An error stays in the record and
 * makes later runs fail until resetError() clears it. Most methods therefore test isError() after
 * each step and stop there.
 */
#include "zkInterface.h"

#include <new>

#include "zkCurveFittingData.h"
#include "zkDrawingOLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkErrorSettings.h"
#include "zkFont_OLD.h"
#include "zkFontSettings.h"
#include "zkFormatSettings.h"
#include "zkLatin1.h"
#include "zkLogFile.h"
#include "zkOutput.h"
#include "zkPDFConstants.h"
#include "zkRenderingSettings.h"
#include "zkSystemSettings.h"
#include "zkUserSettings.h"

namespace {

constexpr wchar_t kFontNameWinOS[] = L"Verdana";
constexpr float kFontSizeWinOS = 10.0f;
constexpr wchar_t kFontNameMacOSX[] = L"Geneva";
constexpr wchar_t kFontNameJapanese[] = L"Osaka";
constexpr wchar_t kJapanese[] = L"Japanese";
constexpr float kFontSizeMacOSX = 9.0f;
constexpr wchar_t kFontNameMacOSClassic[] = L"Geneva";
constexpr float kFontSizeMacOSClassic = 9.0f;

constexpr wchar_t kNumberFormat[] = L"u";
constexpr wchar_t kDecimalPoint = L'.';
constexpr wchar_t kNoThousandsSeparator = 0;
constexpr short kThousandsGroupSize = 3;

constexpr wchar_t kErrPartPrefix[] = L"--->";
constexpr wchar_t kErrPartPostfix[] = L"<---";

} // namespace

zkInterface::zkInterface(std::wstring const& filePath, std::wstring const& systemLanguage,
                         short languageID, std::vector<zkGRAPH::zkStreamBinary> const&,
                         std::map<long, long> const& outputStreams,
                         std::map<long, zkGRAPH::zkString_v3> const& cgiSettings)
    : mClassName(kClassName)
{
    // The error record must exist before the other steps, which report their failures through it.
    // If it could not be allocated, isError() is true and construction ends here, with no
    // settings.
    createError();
    if (isError())
        return;
    createUserSettings(filePath, systemLanguage, languageID, outputStreams, cgiSettings);
    if (isError())
        return;
    // The setup methods use mUserSettings without testing it, so init() may run only after the
    // settings were created without error.
    init();
    if (isError())
        return;
    mScripts.clear();
}

zkInterface::~zkInterface()
{
    // The drawing keeps a pointer to the settings, so it goes first.
    deleteDrawing();
    deleteUserSettings();
    deleteCurveFittingData();
    deleteError();
}

void zkInterface::createError()
{
    deleteError();
    try {
        mError = std::make_unique<zkError>();
    } catch (std::bad_alloc const&) {
        mError.reset();
    }
}

void zkInterface::createUserSettings(std::wstring const& filePath, std::wstring const& systemLanguage,
                                     short languageID, std::map<long, long> const& outputStreams,
                                     std::map<long, zkGRAPH::zkString_v3> const& cgiSettings)
{
    // The object is stored in the member before it is filled. If a setter runs out of memory,
    // partly filled settings remain, and the recorded error keeps the constructor from going on to
    // init().
    deleteUserSettings();
    try {
        mUserSettings = std::make_unique<zkUserSettings>();
        mUserSettings->setFilePath(filePath);
        mUserSettings->setSystemLanguage(systemLanguage);
        mUserSettings->setLanguageID(languageID);
        mUserSettings->setOutputStreamsInfo(outputStreams);
        mUserSettings->setCGISettings(cgiSettings);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createUserSettings/1");
        return;
    }
    // The settings carry an error state of their own, which is copied here because callers ask
    // only this object.
    if (mUserSettings->isError())
        setError(mUserSettings->getError());
}

void zkInterface::createDrawing()
{
    // The previous drawing is deleted before the new one is made, so output of an earlier run is
    // gone from here on, even if the new run fails. The new drawing receives a plain pointer to
    // the settings, which stay owned by this object.
    deleteDrawing();
    try {
        mDrawing = std::make_unique<zkDrawingOLD>(mUserSettings.get());
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createDrawing/1");
        return;
    }
    if (mDrawing->isError())
        setError(mDrawing->getError());
}

void zkInterface::createCurveFittingData()
{
    deleteCurveFittingData();
    try {
        mCurveFittingData = std::make_unique<zkCurveFittingData>();
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createCurveFittingData/1");
    }
}

void zkInterface::deleteError() { mError.reset(); }
void zkInterface::deleteUserSettings() { mUserSettings.reset(); }
void zkInterface::deleteDrawing() { mDrawing.reset(); }
void zkInterface::deleteCurveFittingData() { mCurveFittingData.reset(); }

void zkInterface::init()
{
    setUpRenderingSettings();
    setUpFontSettings();
    setUpFormatSettings();
    setUpStyleSettings();
    setUpErrorSettings();
}

void zkInterface::setUpRenderingSettings()
{
    zkRenderingSettings* rendering = mUserSettings->getRenderingSettings();
    rendering->setShapeAntialiasing(zkRenderingSettings::kOn);
    rendering->setTextAntialiasing(zkRenderingSettings::kOn);
    rendering->setFractionalMetrics(zkRenderingSettings::kOn);
}

void zkInterface::setUpFontSettings()
{
    zkFontSettings* fonts = mUserSettings->getFontSettings();
    fonts->setNameWinOS(kFontNameWinOS);
    fonts->setSizeWinOS(kFontSizeWinOS);
    fonts->setStyleWinOS(zkFont_OLD::kPlain);
    fonts->setNameMacOSX(kFontNameMacOSX);
    fonts->setSizeMacOSX(kFontSizeMacOSX);
    fonts->setStyleMacOSX(zkFont_OLD::kPlain);
    // Must follow the general Mac OS X name above, which it replaces. On a Japanese system the
    // name becomes Osaka instead of Geneva, while size 9 and the plain style stay.
    if (mUserSettings->getSystemLanguage() == kJapanese)
        fonts->setNameMacOSX(kFontNameJapanese);
    fonts->setNameMacOSClassic(kFontNameMacOSClassic);
    fonts->setSizeMacOSClassic(kFontSizeMacOSClassic);
    fonts->setStyleMacOSClassic(zkFont_OLD::kPlain);
    fonts->setMissingFontFlag(zkFont_OLD::kUseDefaults);
    fonts->setEmbedPDFFontFlag(short(zkGRAPH::zkPDFConstants::kFontEmbedNone));
}

void zkInterface::setUpFormatSettings()
{
    zkFormatSettings* formats = mUserSettings->getFormatSettings();
    formats->setDefaultNumberFormat(kNumberFormat);
    formats->setDecimalPointCharacter(kDecimalPoint);
    formats->setThousandsSeparator(kNoThousandsSeparator);
    formats->setThousandsGroupSize(kThousandsGroupSize);
    // The system's calendar names stay the same while the process runs: sensed once, not
    // for every drawing call, and shared by every call's settings.
    static zkFormatSettings const systemNames = [] {
        // This body runs on the first call only. C++ makes other threads that arrive meanwhile
        // wait until the static is initialised, so no caller sees half-filled name lists.
        zkSystemSettings const system;
        zkFormatSettings names;
        names.setMonthNames(system.getMonthNames());
        names.setShortMonthNames(system.getShortMonthNames());
        names.setWeekdayNames(system.getWeekdayNames());
        names.setShortWeekdayNames(system.getShortWeekdayNames());
        return names;
    }();
    // The number format, decimal point and grouping set above belong to this object's own
    // settings; the shared object is given nothing but the four name lists.
    formats->setNameLists(systemNames);
}

void zkInterface::setUpStyleSettings()
{
    // The style settings keep their defaults.
}

void zkInterface::setUpErrorSettings()
{
    zkErrorSettings* errors = mUserSettings->getErrorSettings();
    errors->setDoPlayAlertSound(true);
    errors->setDoShowErrorCode(false);
    errors->setDoShowDescription(true);
    errors->setDoShowLocation(true);
    errors->setDoShowAddlInfo(true);
    errors->setDoShowParsingErrorLocation(true);
    errors->setDoShowErrScriptPart(true);
    errors->setDoShowSystemErrorCode(true);
    errors->setMaxCharsOfErrScriptPart(zkErrorSettings::kOneLine);
    errors->setMessagePrefix(std::wstring());
    errors->setErrPartPrefix(kErrPartPrefix);
    errors->setErrPartPostfix(kErrPartPostfix);
}

// On success the drawing is kept so that the caller can still fetch its output. After a failed run
// it is deleted, and the error copied by storeError() is what remains.
bool zkInterface::runOne(std::wstring const& script)
{
    // A drawing that failed already while it was made stays until the next run.
    createDrawing();
    if (isError())
        return false;
    mDrawing->run(script);
    // The error is taken over first, because curve fitting results are stored only from a run that
    // succeeded. isError() is then asked once more, since storing the results can itself run out
    // of memory.
    storeError();
    if (!isError())
        storeCurveFittingData();
    if (isError()) {
        deleteDrawing();
        return false;
    }
    return true;
}

void zkInterface::runScript(std::wstring const& script)
{
    // The result is dropped on purpose of the interface: callers learn about a failure from
    // isError().
    runOne(script);
}

void zkInterface::runFile(std::wstring const& filePath)
{
    readScripts(filePath);
    if (isError())
        return;
    // Splits the text at each separator. With "a@@b" the first separator is found at 1, so "a"
    // runs and the position moves to 3; no further separator is found and "b" runs as the last
    // script. Text that ends with a separator has no script behind it, but two separators in a row
    // make an empty script that is run.
    std::wstring const separator(kScriptSeparator);
    std::size_t position = 0;
    for (;;) {
        std::size_t const found = mScripts.find(separator, position);
        if (found == std::wstring::npos) {
            // The text behind the last separator is a script as well.
            if (position < mScripts.size() && runOne(mScripts.substr(position)))
                deleteDrawing();
            return;
        }
        // The first script that fails ends the loop, so the scripts behind it do not run and its
        // error is kept.
        if (!runOne(mScripts.substr(position, found - position)))
            return;
        // Each script's drawing is dropped once the script has succeeded, so its streams cannot be
        // fetched after runFile() returns. The curve fitting results of the last script remain,
        // because they are a copy.
        deleteDrawing();
        position = found + separator.size();
    }
}

void zkInterface::runConsole(std::wstring const&, bool, long) {}

// An error that is already recorded is kept and not replaced by the drawing's. The error settings
// of this object are passed to the record after the drawing's error has been copied into it.
void zkInterface::storeError()
{
    if (isError() || !mDrawing || !mDrawing->isError())
        return;
    setError(mDrawing->getError());
    if (mError)
        mError->set(mUserSettings->getErrorSettings());
}

void zkInterface::storeCurveFittingData()
{
    // Old results are removed before the drawing is asked, so a run without curve fittings leaves
    // none from an earlier script.
    deleteCurveFittingData();
    if (!mDrawing)
        return;
    zkCurveFittingData const* results = mDrawing->getCurveFittingData();
    if (!results || results->isEmpty())
        return;
    createCurveFittingData();
    if (isError())
        return;
    // Copies the results, because the drawing they come from may be deleted right after this run.
    mCurveFittingData->set(results);
}

void zkInterface::readScripts(std::wstring const& filePath)
{
    // Scripts are never read from files; the path is only narrowed as the old code did.
    std::string const narrowPath = zkLatin1::truncateLow8(filePath);
    (void)narrowPath;
}

void zkInterface::displayScripts() const
{
    std::wstring const copy = mScripts;
    (void)copy;
}

long zkInterface::getNumOfStreams() const
{
    zkOutput const* output = getOutput();
    return output ? output->getNumOfStreams() : 0;
}

zkOutput* zkInterface::getOutput() const
{
    // The pointer is taken from the current drawing, so fetch it again after each run instead of
    // keeping it. It is null before the first run and after a failed one has deleted its drawing.
    return mDrawing ? mDrawing->getOutput() : nullptr;
}

bool zkInterface::hasCurveFittings() const
{
    // The object is created only for results that are not empty, so its existence is the answer.
    return mCurveFittingData != nullptr;
}

void zkInterface::getCurveFittingData(zkCurveFittingData* target) const
{
    if (!target)
        return;
    target->clear();
    if (mCurveFittingData)
        target->set(mCurveFittingData.get());
}

void zkInterface::getError(zkError* target) const
{
    if (!target)
        return;
    // If no error record exists, the target is merely reset. That case shows only in isError() of
    // this object, not in the target.
    target->reset();
    if (mError)
        target->set(mError.get());
}

std::wstring zkInterface::getErrorMessage(std::wstring const& options) const
{
    if (!mError)
        return std::wstring();
    // Language 1 is used when there are no settings to ask, as when construction stopped before
    // they were made.
    return mError->getErrorMessage(mUserSettings ? mUserSettings->getLanguageID() : short(1), options);
}

zkGRAPH::zkString_v3 zkInterface::getErrorMsg(zkGRAPH::zkString_v3 const& options) const
{
    return zkGRAPH::zkString_v3(getErrorMessage(options.getWStringSTL()),
                                zkGRAPH::zkString_v3::kEncodingUndefined);
}

bool zkInterface::isError() const
{
    return !mError || mError->isError();
}

// Like the overloads below, this does nothing when the error record is missing; isError() is
// already true in that case.
void zkInterface::setError(zkError const* error)
{
    if (mError)
        mError->set(error);
}

void zkInterface::setError(short code)
{
    if (mError)
        mError->set(code);
}

void zkInterface::setError(short code, std::wstring const& location)
{
    if (mError)
        mError->set(code, location);
}

void zkInterface::setError(short code, std::wstring const& location, std::wstring const& addlInfo)
{
    if (mError)
        mError->set(code, location, addlInfo);
}

void zkInterface::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}

void zkInterface::setError(short code, short subCode, std::wstring const& location)
{
    if (mError)
        mError->set(code, subCode, location);
}

void zkInterface::setError(short code, short subCode, std::wstring const& location,
                           std::wstring const& addlInfo)
{
    if (mError)
        mError->set(code, subCode, location, addlInfo);
}

void zkInterface::resetError()
{
    if (mError)
        mError->reset();
}

void zkInterface::dump(short level, std::wstring const& parentPath) const
{
    // An inactive frame ends the dump before anything is written. The members are dumped with the
    // level and path supplied by the frame, and those that do not exist are left out.
    zkDumpFrame frame(level, parentPath, "zkInterface");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"wstring scripts: ", mScripts);
    if (mUserSettings)
        mUserSettings->dump(frame.getSubLevel(), frame.getPath());
    if (mDrawing)
        mDrawing->dump(frame.getSubLevel(), frame.getPath());
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
