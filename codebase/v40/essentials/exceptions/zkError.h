#ifndef ZKERROR_H
#define ZKERROR_H

#include <memory>
#include <string>

#include "zkParsingError.h"
#include "zkRuntimeError.h"

class zkErrorSettings;

// The error record of the old generation. Old objects record failures here instead of
// throwing; a caller that finds a callee's record set copies it into its own with
// set(const zkError*) and stops, so the first error travels up unchanged.
//
// Beware of literals: set(short, short, ...) and set(short, long, ...) overload each
// other, so pass short(n) or nL rather than a plain int.
class zkError {
public:
    static constexpr wchar_t kClassName[] = L"zkError";

    static constexpr short kNoError = 0;
    static constexpr short kUnknownError = -1;

    static constexpr short kSyntaxError = 1000;
    static constexpr short kInvalidComment = 1001;
    static constexpr short kInvalidFunctionName = 1010;
    static constexpr short kInvalidFontName = 1020;
    static constexpr short kTooFewArguments = 1100;
    static constexpr short kTooManyArguments = 1101;
    static constexpr short kTooFewElements = 1110;
    static constexpr short kTooManyElements = 1111;
    static constexpr short kInvalidNumOfElements = 1112;
    static constexpr short kOutOfRange = 1120;
    static constexpr short kInvalidString = 1130;
    static constexpr short kStringTooShort = 1131;
    static constexpr short kStringTooLong = 1132;
    static constexpr short kValueError = 1140;
    static constexpr short kClipboardError = 1150;
    static constexpr short kInvalidConstant = 1160;
    static constexpr short kNotEnoughData = 1170;
    static constexpr short kResourceError = 1180;

    static constexpr short kDrawingOpen1Error = 1200;
    static constexpr short kDrawingOpen2Error = 1201;
    static constexpr short kDrawingClose1Error = 1210;
    static constexpr short kDrawingClose2Error = 1211;
    static constexpr short kViewOpenError = 1220;
    static constexpr short kViewCloseError = 1230;
    static constexpr short kChartOpenError = 1240;
    static constexpr short kChartCloseError = 1241;
    static constexpr short kNoChartDefined = 1242;
    static constexpr short kTableOpenError = 1250;
    static constexpr short kTableCloseError = 1251;
    static constexpr short kNoTableDefined = 1252;
    static constexpr short kCalendarOpenError = 1260;
    static constexpr short kCalendarCloseError = 1261;
    static constexpr short kNoCalendarDefined = 1262;
    static constexpr short kInvalidAxisIndex = 1300;

    static constexpr short kInvalidFormat = 2000;
    static constexpr short kInvalidNumberFormat = 2001;
    static constexpr short kInvalidDateTimeFormat = 2002;
    static constexpr short kInvalidChartData = 2010;
    static constexpr short kInvalidImageDimension = 2020;
    static constexpr short kScalingError = 2100;
    static constexpr short kChartTooSmall = 2200;
    static constexpr short kCurveFittingError = 2300;
    static constexpr short kMovingAverageError = 2350;
    static constexpr short kPathError = 2400;

    static constexpr short kTooManyObjects = 3000;
    static constexpr short kTooManyTargets = 3001;
    static constexpr short kTooManySubViews = 3002;
    static constexpr short kTooManyAdditions = 3003;
    static constexpr short kTooManyBackgrounds = 3004;
    static constexpr short kTooManyStyles = 3005;

    static constexpr short kFileNotFound = 4000;
    static constexpr short kFileExistError = 4001;
    static constexpr short kFileCreateError = 4002;
    static constexpr short kFileOpenError = 4003;
    static constexpr short kFileReadError = 4004;
    static constexpr short kFileWriteError = 4005;
    static constexpr short kFileCloseError = 4006;
    static constexpr short kFileExchangeError = 4007;
    static constexpr short kFileDeleteError = 4008;
    static constexpr short kFileSearchError = 4009;
    static constexpr short kFileNoVolumeError = 4010;
    static constexpr short kFileNameError = 4011;
    static constexpr short kFileSizeError = 4012;
    static constexpr short kFileFormatError = 4013;
    static constexpr short kDirectoryNotFound = 4014;

    static constexpr short kOutOfMemory = 5000;
    static constexpr short kDivisionByZero = 5010;
    static constexpr short kInvalidLogValue = 5011;
    static constexpr short kIndexOutOfRange = 5012;

    static constexpr short kQuickDrawError = -6000;
    static constexpr short kQuickTimeError = -6001;
    static constexpr short kNewOffscreenError = -6002;
    static constexpr short kPutScrapError = -6003;
    static constexpr short kNewGWorldError = -6004;
    static constexpr short kMappingError = -6005;
    static constexpr short kMacOSQuickDrawError = -6006;
    static constexpr short kMacOSPixPatHandleError = -6007;
    static constexpr short kMacOSPurgeOffscreenError = -6008;
    static constexpr short kMacOSHandleError = -6009;
    static constexpr short kCompressImageError = -6010;
    static constexpr short kMaxCompressionSizeError = -6011;
    static constexpr short kQuickTimeNotAvailable = -6012;
    static constexpr short kImageCompNotAvailable = -6013;
    static constexpr short kATSUError = -6014;

    static constexpr short kMemoryAllocationError = -7000;
    static constexpr short kLoadBitmapError = -7001;
    static constexpr short kOpenClipboardError = -7002;
    static constexpr short kSetClipboardDataError = -7003;
    static constexpr short kNewPointArrayError = -7004;
    static constexpr short kNewPBITMAPINFOError = -7005;
    static constexpr short kNewLPBYTEError = -7006;
    static constexpr short kNewHBITMAPError = -7007;
    static constexpr short kNewHDCError = -7008;
    static constexpr short kBitBltError = -7009;
    static constexpr short kCloseMetaFileError = -7010;
    static constexpr short kCloseEnhMetaFileError = -7011;

    // The whole message is in addlInfo and is shown as it is.
    static constexpr short kErrorWorkaround = -32768;

    // Records are made, copied, polled and reset by the thousand in every chart (one in every
    // old object, kept as long as the object) and almost all stay blank: those paths are
    // inline, and a record's texts and sub-records live apart, made when first needed, so a
    // blank record is a code and a null pointer.
    zkError() : mErrorCode(kNoError) {}
    explicit zkError(zkError const* other);
    zkError(zkError const& other) : mErrorCode(kNoError)
    {
        if (!isBlank(other))
            copyFrom(other);
    }
    // A deep copy: afterwards this record equals other and owns its own sub-records.
    zkError& operator=(zkError const& other);
    virtual ~zkError();

    virtual bool isError() const { return mErrorCode != kNoError; }
    virtual short getErrorCode() const;
    // format: character 1 "1" puts the code first, character 2 the detail level "1" to
    // "5" (3 when missing), the rest is a prefix.
    virtual std::wstring getErrorMessage(short languageID, std::wstring const& format) const;

    virtual void setDefaults();
    // Copies other; a sub-record that other lacks stays here. Copying itself is a no-op.
    virtual void set(zkError const* other)
    {
        if (other != nullptr && other != this && isBlank(*other))
            clearTexts(); // a blank record leaves this one blank but for its sub-records
        else
            setFrom(other);
    }
    // Takes the message prefix only; null keeps everything and clears the prefix.
    virtual void set(zkErrorSettings const* settings);
    // The free-text error: the text is the whole message.
    virtual void set(std::wstring const& text);
    virtual void set(short code);
    virtual void set(short code, std::wstring const& location);
    virtual void set(short code, std::wstring const& location, std::wstring const& addlInfo);
    virtual void set(short code, short subCode);
    virtual void set(short code, short subCode, std::wstring const& location);
    virtual void set(short code, short subCode, std::wstring const& location,
                     std::wstring const& addlInfo);
    virtual void set(short code, long line, std::wstring const& errScriptPart);
    virtual void set(short code, long line, std::wstring const& fnName,
                     std::wstring const& errScriptPart);
    virtual void set(short code, long line, std::wstring const& fnName, long argIndex,
                     std::wstring const& errScriptPart);
    virtual void set(short code, long line, std::wstring const& fnName,
                     std::wstring const& errScriptPart, std::wstring const& location);
    virtual void reset()
    {
        if (!isBlank(*this))
            resetAll();
    }

    virtual void dump(short level, std::wstring const& parentPath) const;

    // The text of the error code alone.
    std::wstring getDescription(short languageID) const;

    // No code and nothing else recorded: what a fresh record holds.
    bool isBlank() const { return isBlank(*this); }

    // A failed allocation leaves the pointer null and the record set to kOutOfMemory.
    void createParsingError();
    void createRuntimeError();
    void deleteParsingError();
    void deleteRuntimeError();

private:
    struct Details;
    struct DetailsDeleter {
        void operator()(Details* details) const;
    };

    static bool isBlank(zkError const& record)
    {
        return record.mErrorCode == kNoError && (!record.mDetails || isBlank(*record.mDetails));
    }
    static bool isBlank(Details const& details);
    void clearTexts();
    // The record's details, made when missing (std::bad_alloc when they cannot be).
    Details& details();
    void setFrom(zkError const* other);
    void resetAll();
    void copyFrom(zkError const& other);
    // The code with its location (or with none when not even that can be kept).
    void setOutOfMemory(wchar_t const* where);
    std::wstring getBody(short languageID, short level) const;
    std::wstring getInternalDetails(short level) const;

    short mErrorCode;
    std::unique_ptr<Details, DetailsDeleter> mDetails;
};

#endif
