/*
 * Keeps an error as a short code plus optional details and turns the two into a message whose
 * extent the caller's format selects. The details (a parsing or runtime sub-record and some texts)
 * sit behind mDetails, which is allocated on first need. The set() overloads that take a code
 * begin with reset(), store the code and then add what they were given, while setFrom() and
 * operator= copy another record. Building a sub-record can run out of memory; the record then
 * becomes a kOutOfMemory error itself, which is why the sub-record pointer is tested again after
 * each creation.
 */
#include "zkError.h"

#include "zkDumpFrame.h"
#include "zkErrorSettings.h"
#include "zkErrorTexts.h"
#include "zkExcerpt.h"
#include "zkLogFile.h"
#include "zkParsingError.h"
#include "zkRuntimeError.h"
#include "zkString_v3.h"

#include <new>

namespace {

// Pairs a code with its texts, from which getDescription() picks one by language. The rows are
// scanned in order and the first match is taken.
struct Description {
    short code;
    zkErrorTexts::Table const* table;
};

// Codes without an entry read as a general runtime error.
constexpr Description kDescriptions[] = {
    {zkError::kSyntaxError, &zkErrorTexts::kSyntaxError},
    {zkError::kInvalidComment, &zkErrorTexts::kInvalidComment},
    {zkError::kInvalidFunctionName, &zkErrorTexts::kInvalidFunctionName},
    {zkError::kInvalidFontName, &zkErrorTexts::kInvalidFontName},
    {zkError::kTooFewArguments, &zkErrorTexts::kTooFewArguments},
    {zkError::kTooManyArguments, &zkErrorTexts::kTooManyArguments},
    {zkError::kTooFewElements, &zkErrorTexts::kTooFewElements},
    {zkError::kTooManyElements, &zkErrorTexts::kTooManyElements},
    {zkError::kInvalidNumOfElements, &zkErrorTexts::kInvalidNumOfElements},
    {zkError::kOutOfRange, &zkErrorTexts::kOutOfRange},
    {zkError::kInvalidString, &zkErrorTexts::kInvalidString},
    {zkError::kStringTooShort, &zkErrorTexts::kStringTooShort},
    {zkError::kStringTooLong, &zkErrorTexts::kStringTooLong},
    {zkError::kValueError, &zkErrorTexts::kValueError},
    {zkError::kClipboardError, &zkErrorTexts::kClipboardError},
    {zkError::kInvalidConstant, &zkErrorTexts::kInvalidConstant},
    {zkError::kNotEnoughData, &zkErrorTexts::kNotEnoughData},
    {zkError::kResourceError, &zkErrorTexts::kResourceError},
    {zkError::kDrawingOpen1Error, &zkErrorTexts::kDrawingOpen1Error},
    {zkError::kDrawingOpen2Error, &zkErrorTexts::kDrawingOpen2Error},
    {zkError::kDrawingClose1Error, &zkErrorTexts::kDrawingClose1Error},
    {zkError::kDrawingClose2Error, &zkErrorTexts::kDrawingClose2Error},
    {zkError::kViewOpenError, &zkErrorTexts::kViewOpenError},
    {zkError::kViewCloseError, &zkErrorTexts::kViewCloseError},
    {zkError::kChartOpenError, &zkErrorTexts::kChartOpenError},
    {zkError::kChartCloseError, &zkErrorTexts::kChartCloseError},
    {zkError::kNoChartDefined, &zkErrorTexts::kNoChartDefined},
    {zkError::kInvalidAxisIndex, &zkErrorTexts::kInvalidAxisIndex},
    {zkError::kInvalidFormat, &zkErrorTexts::kInvalidFormat},
    {zkError::kInvalidNumberFormat, &zkErrorTexts::kInvalidNumberFormat},
    {zkError::kInvalidDateTimeFormat, &zkErrorTexts::kInvalidDateTimeFormat},
    {zkError::kInvalidChartData, &zkErrorTexts::kInvalidChartData},
    {zkError::kInvalidImageDimension, &zkErrorTexts::kInvalidImageDimension},
    {zkError::kScalingError, &zkErrorTexts::kScalingError},
    {zkError::kChartTooSmall, &zkErrorTexts::kChartTooSmall},
    {zkError::kCurveFittingError, &zkErrorTexts::kCurveFittingError},
    {zkError::kMovingAverageError, &zkErrorTexts::kMovingAverageError},
    {zkError::kPathError, &zkErrorTexts::kPathError},
    {zkError::kTooManyObjects, &zkErrorTexts::kTooManyObjects},
    {zkError::kTooManyTargets, &zkErrorTexts::kTooManyTargets},
    {zkError::kTooManySubViews, &zkErrorTexts::kTooManySubViews},
    {zkError::kTooManyBackgrounds, &zkErrorTexts::kTooManyBackgrounds},
    {zkError::kTooManyStyles, &zkErrorTexts::kTooManyStyles},
    {zkError::kFileNotFound, &zkErrorTexts::kFileNotFound},
    {zkError::kFileExistError, &zkErrorTexts::kFileExistError},
    {zkError::kFileCreateError, &zkErrorTexts::kFileCreateError},
    {zkError::kFileOpenError, &zkErrorTexts::kFileOpenError},
    {zkError::kFileReadError, &zkErrorTexts::kFileReadError},
    {zkError::kFileWriteError, &zkErrorTexts::kFileWriteError},
    {zkError::kFileCloseError, &zkErrorTexts::kFileCloseError},
    {zkError::kFileExchangeError, &zkErrorTexts::kFileExchangeError},
    {zkError::kFileDeleteError, &zkErrorTexts::kFileDeleteError},
    {zkError::kFileSearchError, &zkErrorTexts::kFileSearchError},
    {zkError::kFileNoVolumeError, &zkErrorTexts::kFileNoVolumeError},
    {zkError::kFileNameError, &zkErrorTexts::kFileNameError},
    {zkError::kFileSizeError, &zkErrorTexts::kFileSizeError},
    {zkError::kFileFormatError, &zkErrorTexts::kFileFormatError},
    {zkError::kDirectoryNotFound, &zkErrorTexts::kDirectoryNotFound},
    {zkError::kOutOfMemory, &zkErrorTexts::kOutOfMemory},
    {zkError::kDivisionByZero, &zkErrorTexts::kDivisionByZero},
    {zkError::kInvalidLogValue, &zkErrorTexts::kInvalidLogValue},
    {zkError::kQuickDrawError, &zkErrorTexts::kQuickDrawError},
    {zkError::kQuickTimeError, &zkErrorTexts::kQuickTimeError},
    {zkError::kNewOffscreenError, &zkErrorTexts::kNewOffscreenError},
    {zkError::kMemoryAllocationError, &zkErrorTexts::kMemoryAllocationError},
    {zkError::kQuickTimeNotAvailable, &zkErrorTexts::kQuickTimeNotAvailable},
    {zkError::kImageCompNotAvailable, &zkErrorTexts::kImageCompNotAvailable},
    {zkError::kATSUError, &zkErrorTexts::kATSUError},
};

constexpr wchar_t kLineEnd = L'\n';

// Reads the detail level from the second character of a format: "14" gives 4, "1" is too short and
// gives 3, and "19" or "1x" give 0, which suppresses the body of the message.
short readLevel(std::wstring const& format)
{
    if (format.size() < 2)
        return 3;
    wchar_t const c = format[1];
    return (c >= L'1' && c <= L'5') ? static_cast<short>(c - L'0') : 0;
}

} // namespace

// What an error may carry beyond its code. If both sub-records are present, getBody() uses the
// parsing one and ignores the other.
struct zkError::Details {
    std::unique_ptr<zkParsingError> parsing;
    std::unique_ptr<zkRuntimeError> runtime;
    // Comes from zkErrorSettings. getErrorMessage() does not add it; the text that method puts in
    // front is taken from its format argument.
    std::wstring messagePrefix;
    std::wstring location;
    std::wstring addlInfo;
};

// Defined here because delete needs the complete type, which this file provides.
void zkError::DetailsDeleter::operator()(Details* details) const { delete details; }

bool zkError::isBlank(Details const& details)
{
    return !details.parsing && !details.runtime && details.messagePrefix.empty() &&
           details.location.empty() && details.addlInfo.empty();
}

// Allocates on first use, so it is for writing. The methods that build messages or dumps test
// mDetails instead and cope with null.
zkError::Details& zkError::details()
{
    if (!mDetails)
        mDetails.reset(new Details);
    return *mDetails;
}

// Empties the code and the texts, messagePrefix included, but keeps the Details object and its
// sub-records; resetAll() releases those as well.
void zkError::clearTexts()
{
    mErrorCode = kNoError;
    if (mDetails) {
        mDetails->messagePrefix.clear();
        mDetails->location.clear();
        mDetails->addlInfo.clear();
    }
}

// An empty record allocates nothing (its texts are empty and its class name is the constant).
zkError::zkError(zkError const* other)
    : zkError()
{
    set(other);
}

zkError::~zkError() = default;

// Drops the sub-records first because copyFrom() replaces only those the source has; a parsing
// record left behind would be taken by getBody() as part of the copied error. The self test keeps
// an object from deleting its own sub-records before copying them.
zkError& zkError::operator=(zkError const& other)
{
    if (this != &other) {
        deleteParsingError();
        deleteRuntimeError();
        copyFrom(other);
    }
    return *this;
}

short zkError::getErrorCode() const
{
    return mErrorCode;
}

std::wstring zkError::getDescription(short languageID) const
{
    for (Description const& entry : kDescriptions) {
        if (entry.code == mErrorCode)
            return zkErrorTexts::pick(*entry.table, languageID);
    }
    return zkErrorTexts::getGeneralRuntimeError(languageID);
}

// The first character of the format shows the code if it is '1', the second is the level, and the
// rest is put in front of the message. For an error with code 7, "12Failed " gives "Failed 7: "
// followed by the body, while "10Failed " gives "Failed 7" and a line break. A kErrorWorkaround
// record skips all this and returns its stored text alone.
std::wstring zkError::getErrorMessage(short languageID, std::wstring const& format) const
{
    // Every text of a message that may repeat outside text is shown with its controls escaped.
    if (mErrorCode == kErrorWorkaround)
        return mDetails ? zkExcerpt::escaped(mDetails->addlInfo) : std::wstring();

    // An empty format shows no code and, through readLevel(), gets level 3.
    bool const showCode = !format.empty() && format[0] == L'1';
    short const level = readLevel(format);
    bool const withBody = isError() && level >= 1;

    std::wstring message = format.size() >= 3 ? format.substr(2) : std::wstring();
    if (showCode) {
        message += std::to_wstring(mErrorCode);
        message += withBody ? std::wstring(L": ") : std::wstring(1, kLineEnd);
    }
    if (withBody)
        message += getBody(languageID, level);
    return message;
}

// Levels add up: the description is there from level 1, the parsing location from 2 and the script
// part from 3, and getInternalDetails() adds its texts at 4 and 5. The parsing location goes
// directly before the description, with no line break added between them.
std::wstring zkError::getBody(short languageID, short level) const
{
    zkParsingError const* parsing = mDetails ? mDetails->parsing.get() : nullptr;
    zkRuntimeError const* runtime = mDetails ? mDetails->runtime.get() : nullptr;
    std::wstring body;
    if (parsing) {
        if (level >= 2)
            body += zkExcerpt::escaped(parsing->getLocation(languageID));
        body += getDescription(languageID) + kLineEnd;
        std::wstring const part = parsing->getErrScriptPart();
        if (level >= 3 && !part.empty())
            body += zkExcerpt::escaped(part) + kLineEnd;
    } else if (runtime) {
        // The runtime record's description follows on the same line, and only if it has a code of
        // its own; a sub-code of kNoError adds nothing.
        body += getDescription(languageID);
        if (runtime->getErrorCode() != zkRuntimeError::kNoError)
            body += L' ' + runtime->getDescription(languageID);
        body += kLineEnd;
    } else {
        body += getDescription(languageID) + kLineEnd;
    }
    return body + getInternalDetails(level);
}

// At level 4 the location is shown, at level 5 the location and then the additional text. Empty
// texts are left out, so they cause no blank lines.
std::wstring zkError::getInternalDetails(short level) const
{
    std::wstring details;
    if (!mDetails)
        return details;
    if (level >= 4 && !mDetails->location.empty())
        details += zkExcerpt::escaped(mDetails->location) + kLineEnd;
    if (level == 5 && !mDetails->addlInfo.empty())
        details += zkExcerpt::escaped(mDetails->addlInfo) + kLineEnd;
    return details;
}

// Works in place: existing sub-records are set to their own defaults but stay allocated, whereas
// resetAll() frees them.
void zkError::setDefaults()
{
    if (mDetails) {
        if (mDetails->parsing)
            mDetails->parsing->setDefaults();
        if (mDetails->runtime)
            mDetails->runtime->setDefaults();
    }
    clearTexts();
}

// A null source means "no error" and puts this record back to its defaults. The self test has to
// come first, since copyFrom() frees a sub-record here before reading the source's.
void zkError::setFrom(zkError const* other)
{
    if (other == this)
        return;
    if (other == nullptr) {
        setDefaults();
        return;
    }
    copyFrom(*other);
}

void zkError::copyFrom(zkError const& other)
{
    // Most copies pass on "no error" between objects: a blank record leaves this one blank
    // but for its sub-records, as the full copy below would.
    if (isBlank(other)) {
        clearTexts();
        return;
    }
    Details const* from = other.mDetails.get();
    if (from && from->parsing) {
        // Replaces any parsing record this object had with a new one, which then takes over the
        // source's content, so the two objects never share a sub-record.
        createParsingError();
        if (!mDetails || !mDetails->parsing)
            return; // out of memory: keep that error rather than a copy without its details
        mDetails->parsing->set(from->parsing.get());
    }
    if (from && from->runtime) {
        createRuntimeError();
        if (!mDetails || !mDetails->runtime)
            return;
        mDetails->runtime->set(from->runtime.get());
    }
    // Stored only now, so that the early returns above keep the kOutOfMemory code a failed
    // creation has put in place.
    mErrorCode = other.mErrorCode;
    if (from) {
        Details& to = details();
        to.messagePrefix = from->messagePrefix;
        to.location = from->location;
        to.addlInfo = from->addlInfo;
    } else {
        // clearTexts() also sets the code to kNoError, hence the second assignment after it.
        clearTexts();
        mErrorCode = other.mErrorCode;
    }
}

// Changes the prefix alone; code, other texts and sub-records stay as they are. Null removes the
// prefix.
void zkError::set(zkErrorSettings const* settings)
{
    if (settings == nullptr) {
        if (mDetails)
            mDetails->messagePrefix.clear();
        return;
    }
    std::wstring prefix = settings->getMessagePrefix();
    // An empty prefix on a record without details is simply not stored, which avoids allocating
    // Details for nothing.
    if (!prefix.empty() || mDetails)
        details().messagePrefix = std::move(prefix);
}

// Stores free text under kErrorWorkaround, where getErrorMessage() returns it by itself, escaped,
// whatever the language and format.
void zkError::set(std::wstring const& text)
{
    reset();
    mErrorCode = kErrorWorkaround;
    details().addlInfo = text;
}

void zkError::set(short code)
{
    reset();
    mErrorCode = code;
}

void zkError::set(short code, std::wstring const& location)
{
    reset();
    mErrorCode = code;
    details().location = location;
}

// Neither text shows at the lower levels of a message: the location needs level 4 and the
// additional text level 5.
void zkError::set(short code, std::wstring const& location, std::wstring const& addlInfo)
{
    reset();
    mErrorCode = code;
    Details& d = details();
    d.location = location;
    d.addlInfo = addlInfo;
}

// createRuntimeError() does not report failure to its caller; it turns this record into an
// out-of-memory error with no runtime record. The test after it catches that case, and the
// sub-code is then dropped.
void zkError::set(short code, short subCode)
{
    reset();
    mErrorCode = code;
    createRuntimeError();
    if (mDetails && mDetails->runtime)
        mDetails->runtime->set(subCode);
}

void zkError::set(short code, short subCode, std::wstring const& location)
{
    reset();
    mErrorCode = code;
    // Stored before the sub-record is created, not after: if creation fails, the place noted by
    // setOutOfMemory() must not be overwritten by the caller's location.
    details().location = location;
    createRuntimeError();
    if (mDetails && mDetails->runtime)
        mDetails->runtime->set(subCode);
}

void zkError::set(short code, short subCode, std::wstring const& location,
                  std::wstring const& addlInfo)
{
    reset();
    mErrorCode = code;
    Details& d = details();
    d.location = location;
    d.addlInfo = addlInfo;
    createRuntimeError();
    if (mDetails && mDetails->runtime)
        mDetails->runtime->set(subCode);
}

// The type of the second argument chooses the kind of error: a long is a script line and leads to
// a parsing record, a short is a sub-code and leads to a runtime record. Callers therefore need to
// pass the exact type.
void zkError::set(short code, long line, std::wstring const& errScriptPart)
{
    reset();
    mErrorCode = code;
    createParsingError();
    if (mDetails && mDetails->parsing)
        mDetails->parsing->set(line, errScriptPart);
}

void zkError::set(short code, long line, std::wstring const& fnName,
                  std::wstring const& errScriptPart)
{
    reset();
    mErrorCode = code;
    createParsingError();
    if (mDetails && mDetails->parsing)
        mDetails->parsing->set(line, fnName, errScriptPart);
}

void zkError::set(short code, long line, std::wstring const& fnName, long argIndex,
                  std::wstring const& errScriptPart)
{
    reset();
    mErrorCode = code;
    createParsingError();
    if (mDetails && mDetails->parsing)
        mDetails->parsing->set(line, fnName, argIndex, errScriptPart);
}

// Keeps two places apart: line and function name go to the parsing record, whose location shows
// from level 2, while the location argument goes to Details and shows from level 4.
void zkError::set(short code, long line, std::wstring const& fnName,
                  std::wstring const& errScriptPart, std::wstring const& location)
{
    reset();
    mErrorCode = code;
    details().location = location;
    createParsingError();
    if (mDetails && mDetails->parsing)
        mDetails->parsing->set(line, fnName, errScriptPart);
}

// Frees the details together with both sub-records. It allocates nothing, which makes it usable as
// the fallback in setOutOfMemory().
void zkError::resetAll()
{
    mErrorCode = kNoError;
    mDetails.reset();
}

// Noting where memory ran out needs memory itself, for the joined string and perhaps for Details.
// If that fails as well, the record falls back to the bare kOutOfMemory code, and the exception
// goes no further.
void zkError::setOutOfMemory(wchar_t const* where)
{
    try {
        set(kOutOfMemory, std::wstring(kClassName) + where);
    } catch (...) {
        resetAll();
        mErrorCode = kOutOfMemory;
    }
}

// Frees the old record first, so after a failure the pointer is null and callers can tell.
// details() is called inside the try because it may allocate too.
void zkError::createParsingError()
{
    deleteParsingError();
    try {
        details().parsing = std::make_unique<zkParsingError>();
    } catch (...) {
        setOutOfMemory(L"/createParsingError/1");
    }
}

// Same steps as createParsingError(); the text handed to setOutOfMemory() shows which of the two
// failed.
void zkError::createRuntimeError()
{
    deleteRuntimeError();
    try {
        details().runtime = std::make_unique<zkRuntimeError>();
    } catch (...) {
        setOutOfMemory(L"/createRuntimeError/1");
    }
}

void zkError::deleteParsingError()
{
    if (mDetails)
        mDetails->parsing.reset();
}

void zkError::deleteRuntimeError()
{
    if (mDetails)
        mDetails->runtime.reset();
}

// Level 0 writes nothing, and a record without an error writes a single line with its code,
// without opening a frame.
void zkError::dump(short level, std::wstring const& parentPath) const
{
    if (level == 0)
        return;
    if (mErrorCode == kNoError) {
        zkLogFile::write(L"zkError::errorCode: ", mErrorCode);
        return;
    }
    // A shared empty string lets both arms of the conditionals below be references, so the texts
    // are not copied just to be logged.
    static std::wstring const kNone;
    Details const* d = mDetails.get();
    zkDumpFrame frame(level, parentPath, "zkError");
    zkLogFile::write(L"short errorCode:       ", mErrorCode);
    zkLogFile::write(L"wstring messagePrefix: ", d ? d->messagePrefix : kNone);
    zkLogFile::write(L"wstring location:      ", d ? d->location : kNone);
    zkLogFile::write(L"wstring addlInfo:      ", d ? d->addlInfo : kNone);
    // Sub-records are written inside the frame, with the level and path it supplies for nested
    // objects.
    if (d && d->parsing)
        d->parsing->dump(frame.getSubLevel(), frame.getPath());
    if (d && d->runtime)
        d->runtime->dump(frame.getSubLevel(), frame.getPath());
}
