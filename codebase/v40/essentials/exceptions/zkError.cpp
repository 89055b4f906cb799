#include "zkError.h"

#include "zkDumpFrame.h"
#include "zkErrorSettings.h"
#include "zkErrorTexts.h"
#include "zkLogFile.h"
#include "zkParsingError.h"
#include "zkRuntimeError.h"
#include "zkString_v3.h"

#include <new>

namespace {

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

short readLevel(std::wstring const& format)
{
    if (format.size() < 2)
        return 3;
    wchar_t const c = format[1];
    return (c >= L'1' && c <= L'5') ? static_cast<short>(c - L'0') : 0;
}

} // namespace

// An empty record allocates nothing (its texts are empty and its class name is the constant).
zkError::zkError(zkError const* other)
    : zkError()
{
    set(other);
}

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

std::wstring zkError::getErrorMessage(short languageID, std::wstring const& format) const
{
    if (mErrorCode == kErrorWorkaround)
        return mAddlInfo;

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

std::wstring zkError::getBody(short languageID, short level) const
{
    std::wstring body;
    if (mParsingError) {
        if (level >= 2)
            body += mParsingError->getLocation(languageID);
        body += getDescription(languageID) + kLineEnd;
        std::wstring const part = mParsingError->getErrScriptPart();
        if (level >= 3 && !part.empty())
            body += part + kLineEnd;
    } else if (mRuntimeError) {
        body += getDescription(languageID);
        if (mRuntimeError->getErrorCode() != zkRuntimeError::kNoError)
            body += L' ' + mRuntimeError->getDescription(languageID);
        body += kLineEnd;
    } else {
        body += getDescription(languageID) + kLineEnd;
    }
    return body + getInternalDetails(level);
}

std::wstring zkError::getInternalDetails(short level) const
{
    std::wstring details;
    if (level >= 4 && !mLocation.empty())
        details += mLocation + kLineEnd;
    if (level == 5 && !mAddlInfo.empty())
        details += mAddlInfo + kLineEnd;
    return details;
}

void zkError::setDefaults()
{
    if (mParsingError)
        mParsingError->setDefaults();
    if (mRuntimeError)
        mRuntimeError->setDefaults();
    mErrorCode = kNoError;
    mMessagePrefix.clear();
    mLocation.clear();
    mAddlInfo.clear();
}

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
    if (other.mParsingError) {
        createParsingError();
        if (!mParsingError)
            return; // out of memory: keep that error rather than a copy without its details
        mParsingError->set(other.mParsingError.get());
    }
    if (other.mRuntimeError) {
        createRuntimeError();
        if (!mRuntimeError)
            return;
        mRuntimeError->set(other.mRuntimeError.get());
    }
    mErrorCode = other.mErrorCode;
    mMessagePrefix = other.mMessagePrefix;
    mLocation = other.mLocation;
    mAddlInfo = other.mAddlInfo;
}

void zkError::set(zkErrorSettings const* settings)
{
    if (settings == nullptr)
        mMessagePrefix.clear();
    else
        mMessagePrefix = settings->getMessagePrefix();
}

void zkError::set(std::wstring const& text)
{
    reset();
    mErrorCode = kErrorWorkaround;
    mAddlInfo = text;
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
    mLocation = location;
}

void zkError::set(short code, std::wstring const& location, std::wstring const& addlInfo)
{
    reset();
    mErrorCode = code;
    mLocation = location;
    mAddlInfo = addlInfo;
}

void zkError::set(short code, short subCode)
{
    reset();
    mErrorCode = code;
    createRuntimeError();
    if (mRuntimeError)
        mRuntimeError->set(subCode);
}

void zkError::set(short code, short subCode, std::wstring const& location)
{
    reset();
    mErrorCode = code;
    mLocation = location;
    createRuntimeError();
    if (mRuntimeError)
        mRuntimeError->set(subCode);
}

void zkError::set(short code, short subCode, std::wstring const& location,
                  std::wstring const& addlInfo)
{
    reset();
    mErrorCode = code;
    mLocation = location;
    mAddlInfo = addlInfo;
    createRuntimeError();
    if (mRuntimeError)
        mRuntimeError->set(subCode);
}

void zkError::set(short code, long line, std::wstring const& errScriptPart)
{
    reset();
    mErrorCode = code;
    createParsingError();
    if (mParsingError)
        mParsingError->set(line, errScriptPart);
}

void zkError::set(short code, long line, std::wstring const& fnName,
                  std::wstring const& errScriptPart)
{
    reset();
    mErrorCode = code;
    createParsingError();
    if (mParsingError)
        mParsingError->set(line, fnName, errScriptPart);
}

void zkError::set(short code, long line, std::wstring const& fnName, long argIndex,
                  std::wstring const& errScriptPart)
{
    reset();
    mErrorCode = code;
    createParsingError();
    if (mParsingError)
        mParsingError->set(line, fnName, argIndex, errScriptPart);
}

void zkError::set(short code, long line, std::wstring const& fnName,
                  std::wstring const& errScriptPart, std::wstring const& location)
{
    reset();
    mErrorCode = code;
    mLocation = location;
    createParsingError();
    if (mParsingError)
        mParsingError->set(line, fnName, errScriptPart);
}

void zkError::resetAll()
{
    mErrorCode = kNoError;
    mMessagePrefix.clear();
    mLocation.clear();
    mAddlInfo.clear();
    deleteParsingError();
    deleteRuntimeError();
}

void zkError::createParsingError()
{
    deleteParsingError();
    try {
        mParsingError = std::make_unique<zkParsingError>();
    } catch (...) {
        set(kOutOfMemory, std::wstring(kClassName) + L"/createParsingError/1");
    }
}

void zkError::createRuntimeError()
{
    deleteRuntimeError();
    try {
        mRuntimeError = std::make_unique<zkRuntimeError>();
    } catch (...) {
        set(kOutOfMemory, std::wstring(kClassName) + L"/createRuntimeError/1");
    }
}

void zkError::deleteParsingError()
{
    mParsingError.reset();
}

void zkError::deleteRuntimeError()
{
    mRuntimeError.reset();
}

void zkError::dump(short level, std::wstring const& parentPath) const
{
    if (level == 0)
        return;
    if (mErrorCode == kNoError) {
        zkLogFile::write(L"zkError::errorCode: ", mErrorCode);
        return;
    }
    zkDumpFrame frame(level, parentPath, "zkError");
    zkLogFile::write(L"short errorCode:       ", mErrorCode);
    zkLogFile::write(L"wstring messagePrefix: ", mMessagePrefix);
    zkLogFile::write(L"wstring location:      ", mLocation);
    zkLogFile::write(L"wstring addlInfo:      ", mAddlInfo);
    if (mParsingError)
        mParsingError->dump(frame.getSubLevel(), frame.getPath());
    if (mRuntimeError)
        mRuntimeError->dump(frame.getSubLevel(), frame.getPath());
}
