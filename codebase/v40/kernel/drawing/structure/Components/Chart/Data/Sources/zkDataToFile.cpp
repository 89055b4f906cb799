#include "zkDataToFile.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkCharacter.h"
#include "zkDataChartSeries.h"
#include "zkDataConstants.h"
#include "zkDataRawInput.h"
#include "zkDateTime_OLD.h"
#include "zkDouble.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormat.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkFormatSettings.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"
#include "zkUserSettings.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <utility>

using zkGRAPH::zkDataConstants;

const short zkDataToFile::kFormatID = zkImage_OLD::kTXT;

namespace {

wchar_t separatorArgument(zkAssign* a, long i, wchar_t def)
{
    const std::wstring text = a->getString(i, L"");
    return text.empty() ? def : text[0];
}

// The shortest text that reads back as the same double, independent of any locale.
std::wstring exactText(double v, wchar_t decimalPoint)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::wstring text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), L'.', decimalPoint);
    return text;
}

// The numbers of a data file, whatever separators the drawing shows its numbers with: without
// thousands separator and with the file's decimal character, one of the two the reader takes.
zkFormatNumber_OLD fileNumbers(const zkFormatSettings* settings, wchar_t decimalPoint)
{
    zkFormatNumber_OLD numbers(settings);
    numbers.setDecimalPointCharacter(decimalPoint);
    numbers.setThousandsSeparator(0);
    return numbers;
}

// A separator as the script writes it, so that the message shows even a tab or a line end.
std::wstring quoted(wchar_t separator)
{
    switch (separator) {
    case L'\t':
        return L"\"\\t\"";
    case L'\r':
        return L"\"\\r\"";
    case L'\n':
        return L"\"\\n\"";
    default:
        return L"\"" + std::wstring(1, separator) + L"\"";
    }
}

// The time of day of a date format with its fraction of a second behind the file's decimal
// character, as a number of the file has it: a point that parts fields cannot part seconds, and
// the drawing's own decimal character (an apostrophe, a colon) is none the reader takes.
std::wstring withDecimalPoint(std::wstring format, wchar_t decimalPoint, wchar_t drawingPoint)
{
    const size_t open = format.find(L'|');
    const size_t close = open == std::wstring::npos ? open : format.find(L'|', open + 1);
    if (close == std::wstring::npos)
        return format;
    for (size_t at = format.find(L'z', open); at != std::wstring::npos && at + 1 < close;
         at = format.find(L'z', at + 1)) {
        const wchar_t digits = format[at + 1];
        const bool isFraction = digits == L'1' || digits == L'2' || digits == L'3';
        const wchar_t before = at > open + 1 ? format[at - 1] : 0;
        if (isFraction && (before == L'.' || before == L',' || (before != 0 && before == drawingPoint)))
            format[at - 1] = decimalPoint;
    }
    return format;
}

bool isTimeToken(short id)
{
    using F = zkFormatDateTime_OLD;
    switch (id) {
    case F::kh: case F::khh: case F::kh12: case F::khh12: case F::km: case F::kmm: case F::ks: case F::kss:
    case F::kz1: case F::kz2: case F::kz3: case F::kAMPM: case F::kampm:
        return true;
    default:
        return false;
    }
}

// Calls visit(id, position, length) for every token of the specifier of a date format text
// (between its two "|"), in order, and with the id kUndefined for every other character.
template <class Visit>
void forEachToken(const std::wstring& format, Visit visit)
{
    const size_t open = format.find(L'|');
    const size_t close = open == std::wstring::npos ? open : format.find(L'|', open + 1);
    for (size_t at = open + 1; close != std::wstring::npos && at < close;) {
        const short id = zkFormatDateTime_OLD::matchSpecifier(format, at);
        const size_t length = id == zkFormatDateTime_OLD::kUndefined
                                  ? 1
                                  : static_cast<size_t>(zkFormatDateTime_OLD::kSpecifierLengths[id]);
        visit(id, at, length);
        at += length;
    }
}

// A date format whose texts the reader takes back as dates: the digits of day, month,
// four-digit year and time, parted by the characters dates and times are parted by, nothing
// before or after them. Names, two-digit years and words make a format for people, a text of
// which the reader may take as no date, and refuse by its cell.
bool readsBack(const std::wstring& format)
{
    using F = zkFormatDateTime_OLD;
    if (format.size() < 2 || format.front() != L'|' || format.find(L'|', 1) != format.size() - 1)
        return false;
    bool digits = true;
    forEachToken(format, [&digits, &format](short id, size_t at, size_t) {
        switch (id) {
        case F::kUndefined:
            digits = digits && std::wstring(L"-/.:, ").find(format[at]) != std::wstring::npos;
            break;
        case F::kD: case F::kDD: case F::kM: case F::kMM: case F::kYYYY: case F::kh: case F::khh: case F::km:
        case F::kmm: case F::ks: case F::kss: case F::kz1: case F::kz2: case F::kz3:
            break;
        default:
            digits = false;
        }
    });
    return digits;
}

// The date format with its specifier cut to the part from its first to its last time token:
// what a value without a date is written by, as the reader takes a time of day alone. Empty
// when the specifier has no time.
std::wstring timePattern(const std::wstring& format)
{
    size_t first = std::wstring::npos;
    size_t end = 0;
    forEachToken(format, [&](short id, size_t at, size_t length) {
        if (isTimeToken(id)) {
            first = std::min(first, at);
            end = at + length;
        }
    });
    if (first == std::wstring::npos)
        return std::wstring();
    const size_t open = format.find(L'|');
    const size_t close = format.find(L'|', open + 1);
    return format.substr(0, open + 1) + format.substr(first, end - first) + format.substr(close);
}

// The year to millisecond of a value as a date pattern shows it: its date only when the pattern
// shows one, its time of day cut (as the formatter cuts it) below the pattern's finest unit.
std::vector<short> shownComponents(double value, const std::wstring& format)
{
    using F = zkFormatDateTime_OLD;
    std::vector<short> c;
    zkDateTime_OLD::valueToComponents(value, c);
    bool date = false;
    int finest = 0;  // none, hours, minutes, seconds, tenths, hundredths, thousandths
    forEachToken(format, [&date, &finest](short id, size_t, size_t) {
        switch (id) {
        case F::kUndefined: case F::kAMPM: case F::kampm:
            break;
        case F::kh: case F::khh: case F::kh12: case F::khh12:
            finest = std::max(finest, 1);
            break;
        case F::km: case F::kmm:
            finest = std::max(finest, 2);
            break;
        case F::ks: case F::kss:
            finest = std::max(finest, 3);
            break;
        case F::kz1: case F::kz2: case F::kz3:
            finest = std::max(finest, 4 + id - F::kz1);
            break;
        default:
            date = true;
        }
    });
    c.resize(7);
    if (!date)
        c[0] = c[1] = c[2] = 0;
    for (int unit = 1; unit <= 3; ++unit) {
        if (finest < unit)
            c[static_cast<size_t>(unit + 2)] = 0;
    }
    const short cut = finest >= 6 ? 1 : finest == 5 ? 10 : finest == 4 ? 100 : 1000;
    c[6] = static_cast<short>(c[6] / cut * cut);
    return c;
}

// The year to millisecond of a cell as the reader takes it under a date order.
std::vector<short> readComponents(const std::wstring& item, const std::wstring& order)
{
    std::vector<short> c;
    zkDateTime_OLD::valueToComponents(zkDateTime_OLD::toValue(item, order), c);
    c.resize(7);
    return c;
}

bool isDate(const std::wstring& item, std::wstring order)
{
    short scratch[3] = {-1, -1, -1};
    return zkDateTime_OLD::verifySyntax(item, order, scratch) == zkError::kNoError;
}

// Whether every item of a text that the reader parts at its blanks is a value it takes (a number,
// a date or a missing value): then the text reads back as more values than one, where an item of
// a word makes the reader refuse it.
bool readsAsValues(const std::wstring& text)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(zkDataConstants::kElementSeparator, start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring item = text.substr(start, end - start);
        if (!item.empty() && zkDouble::verifySyntax(item) != zkError::kNoError && !isDate(item, L"???") &&
            zkString_OLD::toLowercaseAsCopy(item) != zkDataConstants::kMissingToken1)
            return false;
        start = end + 1;
    }
    return true;
}

// The specifier of a format text, between its two "|"; empty for a text without them.
std::wstring specifierOf(const std::wstring& format)
{
    const size_t open = format.find(L'|');
    const size_t close = open == std::wstring::npos ? open : format.find(L'|', open + 1);
    return close == std::wstring::npos ? std::wstring() : format.substr(open + 1, close - open - 1);
}

// The order of day, month and year in a date pattern ("DMY"); empty when it lacks one of them.
std::wstring dateOrderOf(const std::wstring& format)
{
    using F = zkFormatDateTime_OLD;
    std::wstring order;
    forEachToken(format, [&order](short id, size_t, size_t) {
        wchar_t part = 0;
        if (id == F::kD || id == F::kDD)
            part = L'D';
        else if (id == F::kM || id == F::kMM)
            part = L'M';
        else if (id == F::kYY || id == F::kYYYY)
            part = L'Y';
        if (part != 0 && order.find(part) == std::wstring::npos)
            order += part;
    });
    return order.size() == 3 ? order : std::wstring();
}

bool isMissing(double v)
{
    return v > zkDataConstants::kDefaultNumberLimit || v < -zkDataConstants::kDefaultNumberLimit;
}

} // namespace

zkDataToFile::zkDataToFile(const zkUserSettings* settings) : mUserSettings(settings)
{
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    if (isError())
        throw std::bad_alloc();
}

zkDataToFile::~zkDataToFile() = default;

void zkDataToFile::setDefaults()
{
    mFileName.clear();
    mFileFlag = zkWriteFile::kAddCounter;
    mFileCreator = zkWriteFile_MAC::kDefaultTextFileCreator;
    mDoTranspose = false;
    mSeriesSeparator = zkCharacter::kCarriageReturn;
    mElementSeparator = zkCharacter::kTab;
    mInvalidityToken = kDefaultInvalidityToken;
    mFormatSpecifiers.clear();
}

void zkDataToFile::set(const zkDataToFile*) {}

void zkDataToFile::assign(zkAssign* a)
{
    setDefaults();
    if (isError())
        return;
    const long off = a->getArgumentOffset();
    const long count = a->getNumOfArguments();
    mFileName = a->getString(off, mFileName);
    mFileFlag = a->getShort(off + 1, zkWriteFile::kAddCounter);
    mFileCreator = a->getString(off + 2, mFileCreator);
    mDoTranspose = a->getBoolean(off + 3, false);
    mSeriesSeparator = separatorArgument(a, off + 4, mSeriesSeparator);
    mElementSeparator = separatorArgument(a, off + 5, mElementSeparator);
    const zkFormatSettings* formats = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    mReadingDateOrder = formats && formats->isDateOrderDefined() ? formats->getDateOrderID()
                                                                  : zkFormatDateTime_OLD::kUndefined;
    if (!areSeparatorsReadable())
        return;
    if (count <= off + 6)
        return;
    try {
        const zkFormatSettings* settings = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
        zkFormatNumber_OLD numbers(settings);
        zkFormatDateTime_OLD dates(settings);
        for (long i = off + 6; i < count; ++i) {
            const std::wstring text = a->getString(i);
            if (!text.empty() && numbers.verifySyntax(text) != zkError::kNoError &&
                dates.verifySyntax(text) != zkError::kNoError) {
                setError(zkError::kInvalidFormat, std::wstring(kClassName) + L"/assign/1");
                return;
            }
            mFormatSpecifiers.push_back(text);
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assign/2");
    }
}

void zkDataToFile::refuse(short code, const std::wstring& detail, const wchar_t* location)
{
    if (getError())
        getError()->set(code, -1L, L"", detail, std::wstring(kClassName) + location);
}

void zkDataToFile::refuseSeparator(const std::wstring& separators, const wchar_t* location)
{
    refuse(zkError::kInvalidString, L"Separator " + separators, location);
}

// Separators that no file can part its records and fields by so that they read back: the
// same character for both, one the reader never matches (it takes a byte beyond 7-bit ASCII
// for no separator), or the point and the comma, one of which every fraction needs.
bool zkDataToFile::areSeparatorsReadable()
{
    for (const wchar_t separator : {mSeriesSeparator, mElementSeparator}) {
        if (separator == 0 || static_cast<unsigned long>(separator) > 0x7F) {
            refuseSeparator(quoted(separator), L"/assign/3");
            return false;
        }
    }
    if (mSeriesSeparator == mElementSeparator) {
        refuseSeparator(quoted(mElementSeparator), L"/assign/3");
        return false;
    }
    const bool pointAndComma = (mSeriesSeparator == L'.' && mElementSeparator == L',') ||
                               (mSeriesSeparator == L',' && mElementSeparator == L'.');
    if (pointAndComma) {
        refuseSeparator(quoted(mSeriesSeparator) + L" and " + quoted(mElementSeparator), L"/assign/3");
        return false;
    }
    return true;
}

std::wstring zkDataToFile::getNthFormatSpecifier(long n) const
{
    if (mFormatSpecifiers.empty() || n < 0)
        return std::wstring();
    return mFormatSpecifiers[static_cast<size_t>(n) % mFormatSpecifiers.size()];
}

// The point, but in a file whose fields or records it parts: the comma there.
wchar_t zkDataToFile::decimalPoint() const
{
    return mElementSeparator == L'.' || mSeriesSeparator == L'.' ? L',' : L'.';
}

// The drawing's format settings but for the decimal character, which is the file's.
zkFormatSettings zkDataToFile::fileSettings() const
{
    const zkFormatSettings* drawing = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    zkFormatSettings settings = drawing ? *drawing : zkFormatSettings();
    settings.setDecimalPointCharacter(decimalPoint());
    return settings;
}

std::wstring zkDataToFile::toString(double value, const std::wstring& format, short dataType) const
{
    const zkFormatSettings* settings = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    switch (dataType) {
    case zkDataConstants::kDateTime: {
        // The blank between date and time would split the cell into two items on reading.
        // The settings of the file in the making; made afresh for a value written on its own.
        std::optional<zkFormatSettings> fresh;
        if (!mFileSettings)
            fresh = fileSettings();
        std::wstring text =
            zkFormatDateTime_OLD(mFileSettings ? mFileSettings.get() : &*fresh).toString(value, format);
        std::replace(text.begin(), text.end(), L' ', L'&');
        return text;
    }
    case zkDataConstants::kNumber:
        return fileNumbers(settings, decimalPoint()).toString(value, format);
    case zkDataConstants::kInterval:
        return fileNumbers(settings, decimalPoint()).toString(value);
    default:
        return std::wstring();
    }
}

void zkDataToFile::createOutputFile()
{
    mOutputFile.reset();
    try {
        mOutputFile =
            std::make_unique<zkWriteFile_MAC>(mFileName, mFileFlag, kFormatID, mFileCreator);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/createOutputFile/1");
        return;
    }
    if (!isOutputFileError()) {
        mOutputFile->prepareFileName();
        isOutputFileError();
    }
}

void zkDataToFile::deleteOutputFile() { mOutputFile.reset(); }
void zkDataToFile::deleteFormatSpecifiers() { mFormatSpecifiers.clear(); }

bool zkDataToFile::isOutputFileError()
{
    if (!mOutputFile || !mOutputFile->isError())
        return false;
    if (mOutputFile->getError())
        setError(mOutputFile->getError());
    else
        setError(zkError::kOutOfMemory);
    return true;
}

bool zkDataToFile::isUnread(const zkBaseChartParameters* parameters, zkDataRawInput* raw, long k) const
{
    const long roles = std::max(1L, parameters->getMinNumOfDataSeries());
    return k >= raw->getNumOfChartSeries() * roles;
}

// The raw input marks a date with a time of day by a negative value. A series that no chart
// reads is written as its own items are, and as given when they are neither numbers nor
// dates: a statement that writes never fails a chart that draws.
bool zkDataToFile::extract(zkDataRawInput* raw, long k, bool unread, Column& column)
{
    column.values.clear();
    column.given.clear();
    column.unread = unread;
    if (unread) {
        column.dataType = raw->extractUnreadSeries(column.values, k);
        if (raw->isError()) {
            raw->resetError();
            column.given = raw->getNthItems(k);
            column.values.assign(column.given.size(), 0.0);
            column.valid.assign(column.given.size(), true);
            column.dataType = zkDataConstants::kUndefined;
            return true;
        }
    } else {
        raw->extractNthSeries(column.values, k);
        if (raw->isError()) {
            setError(raw->getError());
            return false;
        }
        column.dataType = raw->getNthDataType(k);
    }
    column.valid.clear();
    for (double& v : column.values) {
        column.valid.push_back(!isMissing(v));
        if (column.dataType == zkDataConstants::kDateTime && !isMissing(v))
            v = std::fabs(v);
    }
    return true;
}

zkDataToFile::Column zkDataToFile::fromChartSeries(zkDataChartSeries* series, long v) const
{
    Column column;
    column.dataType = series->getDataType(v);
    for (long i = 0; i < series->getNumOfItems(); ++i) {
        column.values.push_back(series->getValue(v, i));
        column.valid.push_back(series->isValidValue(v, i));
    }
    // A chart series without items still shows its value series, as one missing value.
    if (column.values.empty()) {
        column.values.push_back(0.0);
        column.valid.push_back(false);
    }
    return column;
}

// A format of the statement is kept as given; one that formats no number (a date's, which the
// statement also takes) fails a column of numbers, whose cells it would leave empty.
bool zkDataToFile::settleFormat(Column& column, long position)
{
    if (!column.given.empty())
        return true;
    column.format = getNthFormatSpecifier(position);
    const zkFormatSettings* settings = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    const wchar_t drawingPoint = settings ? settings->getDecimalPointCharacter() : L'.';
    if (!column.format.empty()) {
        if (column.dataType == zkDataConstants::kDateTime) {
            column.format = withDecimalPoint(column.format, decimalPoint(), drawingPoint);
            return writesEveryTime(column, position);
        }
        if (column.dataType == zkDataConstants::kNumber &&
            (fileNumbers(settings, decimalPoint()).verifySyntax(column.format) != zkError::kNoError ||
             specifierOf(column.format).empty())) {
            refuse(zkError::kInvalidFormat,
                   L"Series " + std::to_wstring(position + 1) + L": the format " + column.format + L" writes no number",
                   L"/settleFormat/1");
            return false;
        }
        return column.dataType != zkDataConstants::kNumber || column.unread || writesNumbers(column, position);
    }
    std::vector<double> known;
    for (size_t i = 0; i < column.values.size(); ++i) {
        if (column.valid[i])
            known.push_back(column.values[i]);
    }
    if (column.dataType == zkDataConstants::kDateTime) {
        const zkFormatSettings dates = fileSettings();
        column.format = zkFormat::attachSeparators(zkFormatDateTime_OLD(&dates).find(known));
        return writesEveryTime(column, position);
    }
    column.format = zkFormat::attachSeparators(fileNumbers(settings, decimalPoint()).find(known));
    if (column.dataType != zkDataConstants::kNumber)
        return true;
    // The format found for labels may round; a data file must give back every value.
    for (double v : known) {
        std::wstring text = toString(v, column.format, column.dataType);
        zkString_OLD::commaToPoint(text);
        if (zkDouble::verifySyntax(text) != zkError::kNoError || zkDouble::toValue(text) != v) {
            column.exact = true;
            return true;
        }
    }
    return true;
}

std::wstring zkDataToFile::cell(const Column& column, long i) const
{
    const size_t at = static_cast<size_t>(i);
    if (!column.given.empty())
        return column.given[at];
    if (!column.valid[at])
        return mInvalidityToken;
    const double v = column.values[at];
    if (column.exact)
        return exactText(v, decimalPoint());
    return toString(v, patternOf(column, i), column.dataType);
}

// The format a value of the column is written by: its time of day alone for a value of a date
// series without a date (a time of day among dates), as the reader takes it back; a date part
// would be empty.
std::wstring zkDataToFile::patternOf(const Column& column, long i) const
{
    const double v = column.values[static_cast<size_t>(i)];
    if (column.dataType == zkDataConstants::kDateTime && !zkDateTime_OLD::hasDateComponent(v)) {
        std::wstring time = timePattern(column.format);
        if (!time.empty())
            return time;
    }
    return column.format;
}

// A number of a given format reads back as the number its specifier shows (scaled and rounded as
// it is), or, with words the reader takes for no number, as no number at all, and the reader
// refuses it by its cell. A value the specifier cannot show as a number of the file (infinite
// after scaling, or beyond the numbers that are not missing), and words that the reader would
// take as part of the number, as a date or as more values (a blank parts items), refuse the file
// before a byte is written.
bool zkDataToFile::writesNumbers(const Column& column, long position)
{
    const std::wstring digits = zkFormat::attachSeparators(specifierOf(column.format));
    for (size_t i = 0; i < column.values.size(); ++i) {
        if (!column.valid[i])
            continue;
        std::wstring shown = toString(column.values[i], digits, column.dataType);
        std::wstring item = cell(column, static_cast<long>(i));
        zkString_OLD::commaToPoint(shown);
        zkString_OLD::commaToPoint(item);
        const bool isNumber = zkDouble::verifySyntax(shown) == zkError::kNoError &&
                              std::isfinite(zkDouble::toValue(shown)) && !isMissing(zkDouble::toValue(shown));
        std::wstring why;
        if (!isNumber)
            why = L"reads back as no number";
        else if (item.find(zkDataConstants::kElementSeparator) != std::wstring::npos) {
            if (readsAsValues(item))
                why = L"reads back as more than one value";
        } else if (zkDouble::verifySyntax(item) == zkError::kNoError &&
                 zkDouble::toValue(item) != zkDouble::toValue(shown))
            why = L"reads back as another number";
        else if (zkDouble::verifySyntax(item) != zkError::kNoError && isDate(item, L"???"))
            why = L"reads back as a date or time";
        if (why.empty())
            continue;
        refuse(zkError::kInvalidFormat,
               L"Series " + std::to_wstring(position + 1) + L", Element " + std::to_wstring(i + 1) + L": " +
                   cell(column, static_cast<long>(i)) + L" of the format " + column.format + L" " + why,
               L"/settleFormat/3");
        return false;
    }
    return true;
}

// A date format that writes nothing for a value (a format of the date alone for a time of day)
// would drop the value from the file: the reader skips empty cells. A value with a date always
// has a text.
bool zkDataToFile::writesEveryTime(const Column& column, long position)
{
    for (size_t i = 0; i < column.values.size(); ++i) {
        if (!column.valid[i] || zkDateTime_OLD::hasDateComponent(column.values[i]) ||
            !cell(column, static_cast<long>(i)).empty())
            continue;
        const zkFormatSettings dates = fileSettings();
        zkFormatDateTime_OLD formatter(&dates);
        const std::wstring value =
            formatter.toString(column.values[i], zkFormat::attachSeparators(formatter.find(column.values[i])));
        refuse(zkError::kInvalidFormat,
               L"Series " + std::to_wstring(position + 1) + L", Element " + std::to_wstring(i + 1) + L": " +
                   value + L" has no date for the format " + column.format,
               L"/settleFormat/2");
        return false;
    }
    return true;
}

// A cell that holds a separator would read back as other cells: the first such separator is
// kept, and the file is refused once it is laid out.
void zkDataToFile::appendCell(std::wstring& text, const Column& column, long i)
{
    const std::wstring content = cell(column, i);
    if (mClashingSeparator == 0) {
        for (const wchar_t separator : {mElementSeparator, mSeriesSeparator}) {
            if (content.find(separator) != std::wstring::npos) {
                mClashingSeparator = separator;
                break;
            }
        }
    }
    text += content;
}

bool zkDataToFile::isClashFree()
{
    if (mClashingSeparator == 0)
        return true;
    refuseSeparator(quoted(mClashingSeparator), L"/write/1");
    return false;
}

// The date order a reader of the file takes, as the chart reading it settles it: from the first
// date that tells, else by the dot between the parts, the drawing's settings, or month first.
// Every date the reader takes must read back as the value its format shows (the date if it
// shows one, the time of day down to its finest unit): a date that would read back as another
// (in another order, in another century, as a number, a twelve-hour time as the morning's,
// minutes and seconds as hours and minutes) refuses the file, named by the first such cell.
// A digit format's cell that the reader takes as no date (the end of a day) is refused too;
// one of a format for people (names, words) is written, and the reader refuses it by its cell.
bool zkDataToFile::readsBackInOrder(const std::vector<Column>& columns)
{
    std::wstring order = L"???";
    short formats[3] = {-1, -1, -1};
    auto isDateColumn = [](const Column& column) {
        return column.dataType == zkDataConstants::kDateTime && !column.unread && column.given.empty();
    };
    auto readable = [this](const Column& column, size_t i) {
        std::wstring item = cell(column, static_cast<long>(i));
        zkString_OLD::commaToPoint(item);
        return item;
    };
    // Refuses the file, named by the cell, its format and why it does not read back.
    auto refuseCell = [this, &columns](size_t c, size_t i, const std::wstring& why, const wchar_t* location) {
        refuse(zkError::kInvalidFormat,
               L"Series " + std::to_wstring(c + 1) + L", Element " + std::to_wstring(i + 1) + L": " +
                   cell(columns[c], static_cast<long>(i)) + L" of the format " + columns[c].format + L" " + why,
               location);
        return false;
    };
    // A date written as digits alone (a year, a day, an hour) makes a series of numbers; the end
    // of a day (a time that rounded up to 24:00) is a value that no reader takes.
    for (size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        for (size_t i = 0; isDateColumn(column) && i < column.values.size(); ++i) {
            if (!column.valid[i])
                continue;
            const std::wstring item = readable(column, i);
            if (zkDouble::verifySyntax(item) == zkError::kNoError)
                return refuseCell(c, i, L"reads back as a number", L"/write/5");
            if (readsBack(column.format) && !isDate(item, order))
                return refuseCell(c, i, L"reads back as no date or time", L"/write/3");
        }
    }
    // As the reader, the first date that tells settles the order.
    auto isOpen = [&order] { return order.find(L'?') != std::wstring::npos; };
    for (const Column& column : columns) {
        for (size_t i = 0; isDateColumn(column) && i < column.values.size() && isOpen(); ++i) {
            std::wstring tried = order;
            if (column.valid[i] &&
                zkDateTime_OLD::verifySyntax(readable(column, i), tried, formats) == zkError::kNoError)
                order = tried;
        }
    }
    if (isOpen()) {
        if (formats[0] == zkFormatDateTime_OLD::kDateSeparatorDot)
            order = L"DMY";
        else if (mReadingDateOrder == zkFormatDateTime_OLD::kUndefined)
            order = L"MDY";
        else
            order = zkFormatDateTime_OLD::toDateOrder(mReadingDateOrder);
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        const std::wstring written = dateOrderOf(column.format);
        if (!isDateColumn(column) || written.empty() || written == order)
            continue;
        for (size_t i = 0; i < column.values.size(); ++i) {
            if (!column.valid[i])
                continue;
            const std::wstring item = readable(column, i);
            const bool reads = isDate(item, order) && isDate(item, written) &&
                               zkDateTime_OLD::toValue(item, order) == zkDateTime_OLD::toValue(item, written);
            if (reads || (!readsBack(column.format) && !isDate(item, order)))
                continue;
            return refuseCell(c, i, L"reads back in the order " + order, L"/write/2");
        }
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        for (size_t i = 0; isDateColumn(column) && i < column.values.size(); ++i) {
            const std::wstring item = readable(column, i);
            if (!column.valid[i] || !isDate(item, order))
                continue;
            const std::vector<short> read = readComponents(item, order);
            const std::vector<short> shown = shownComponents(column.values[i], patternOf(column, static_cast<long>(i)));
            if (read == shown)
                continue;
            // A year below 100 has as few digits as it needs, and the reader takes it as a year
            // of this century or the last, as it takes a two-digit year.
            if (!std::equal(read.begin(), read.begin() + 3, shown.begin()))
                return refuseCell(c, i, L"reads back as another date", L"/write/4");
            return refuseCell(c, i, L"reads back as another time", L"/write/6");
        }
    }
    return true;
}

// One line per column; a column without values gives an empty line, which reads back as
// an empty series.
std::wstring zkDataToFile::lines(const std::vector<Column>& columns)
{
    std::wstring text;
    for (const Column& column : columns) {
        for (size_t i = 0; i < column.values.size(); ++i) {
            if (i > 0)
                text += mElementSeparator;
            appendCell(text, column, static_cast<long>(i));
        }
        text += mSeriesSeparator;
    }
    return text;
}

std::wstring zkDataToFile::transposedLines(const std::vector<Column>& columns)
{
    size_t numOfLines = 0;
    for (const Column& column : columns)
        numOfLines = std::max(numOfLines, column.values.size());
    std::wstring text;
    for (size_t r = 0; r < numOfLines; ++r) {
        for (size_t s = 0; s < columns.size(); ++s) {
            if (r < columns[s].values.size())
                appendCell(text, columns[s], static_cast<long>(r));
            text += s + 1 == columns.size() ? mSeriesSeparator : mElementSeparator;
        }
    }
    return text;
}

std::wstring zkDataToFile::writeData(const zkBaseChartParameters* parameters, zkDataRawInput* raw)
{
    std::vector<Column> columns;
    const bool byItem = raw->getScanDirection() == zkAssign::kScanDirectionXYXY;
    const long roles = std::max(1L, parameters->getMinNumOfDataSeries());
    const long count = byItem ? raw->getNumOfChartSeries() * roles : raw->getNumOfRawDataSeries();
    for (long k = 0; k < count; ++k) {
        Column column;
        if (!extract(raw, k, isUnread(parameters, raw, k), column))
            return std::wstring();
        if (!settleFormat(column, k))
            return std::wstring();
        columns.push_back(std::move(column));
    }
    if (!readsBackInOrder(columns))
        return std::wstring();
    return lines(columns);
}

std::wstring zkDataToFile::writeTransposedData(const zkBaseChartParameters* parameters, zkDataRawInput* raw)
{
    std::vector<Column> columns;
    if (raw->getScanDirection() != zkAssign::kScanDirectionXYXY) {
        for (long s = 0; s < raw->getNumOfRawDataSeries(); ++s) {
            Column column;
            if (!extract(raw, s, isUnread(parameters, raw, s), column))
                return std::wstring();
            if (!settleFormat(column, s))
                return std::wstring();
            columns.push_back(std::move(column));
        }
        if (!readsBackInOrder(columns))
            return std::wstring();
        return transposedLines(columns);
    }
    // Data given one text per item keep that layout: one line per text.
    long numOfSeries = 0;
    for (long r = 0; r < raw->getNumOfRawDataSeries(); ++r)
        numOfSeries = std::max(numOfSeries, raw->getNthNumOfItems(r));
    for (long s = 0; s < numOfSeries; ++s) {
        Column column;
        if (!extract(raw, s, isUnread(parameters, raw, s), column))
            return std::wstring();
        if (!settleFormat(column, s))
            return std::wstring();
        columns.push_back(std::move(column));
    }
    if (!readsBackInOrder(columns))
        return std::wstring();
    std::wstring text;
    for (long r = 0; r < raw->getNumOfRawDataSeries(); ++r) {
        const long items = std::max(1L, raw->getNthNumOfItems(r));
        for (long s = 0; s < items && s < numOfSeries; ++s) {
            const Column& column = columns[static_cast<size_t>(s)];
            if (r < static_cast<long>(column.values.size()))
                appendCell(text, column, r);
            else
                text += mInvalidityToken;
            text += s + 1 == items ? mSeriesSeparator : mElementSeparator;
        }
    }
    return text;
}

void zkDataToFile::writeText(const std::wstring& text)
{
    if (!mOutputFile)
        createOutputFile();
    if (isError())
        return;
    mOutputFile->open();
    if (isOutputFileError())
        return;
    // A character beyond one byte is written as "?", never as some other character.
    std::wstring bytes = text;
    for (wchar_t& c : bytes) {
        if (static_cast<unsigned long>(c) > 0xFF)
            c = L'?';
    }
    mOutputFile->writeString(bytes);
    isOutputFileError();
    mOutputFile->close();
    isOutputFileError();
}

// The target's name is settled now, so that a name the flags refuse fails the set-up; the
// file itself is written by commit().
void zkDataToFile::keepText(const std::wstring& text)
{
    mPendingText.reset();
    if (!mOutputFile)
        createOutputFile();
    if (isError())
        return;
    mPendingText = text;
}

void zkDataToFile::commit()
{
    if (!mPendingText || isError())
        return;
    const std::wstring text = std::move(*mPendingText);
    mPendingText.reset();
    writeText(text);
}

// The settings the dates of the file are written in: the drawing's as the chart has settled
// them (its date order among them), with the file's decimal character.
void zkDataToFile::settleFileSettings()
{
    mFileSettings = std::make_unique<zkFormatSettings>(fileSettings());
}

void zkDataToFile::write(const zkBaseChartParameters* parameters, zkDataRawInput* rawInput)
{
    if (isError())
        return;
    mClashingSeparator = 0;
    settleFileSettings();
    const std::wstring text =
        mDoTranspose ? writeTransposedData(parameters, rawInput) : writeData(parameters, rawInput);
    if (isError() || !isClashFree())
        return;
    keepText(text);
}

void zkDataToFile::write(const zkBaseChartParameters*, std::vector<zkDataChartSeries*> chartSeries,
                         bool withIntervalSeries)
{
    if (isError())
        return;
    mClashingSeparator = 0;
    settleFileSettings();
    std::vector<Column> columns;
    for (zkDataChartSeries* series : chartSeries) {
        for (long v = 0; v < series->getNumOfValueSeries(); ++v) {
            if (!withIntervalSeries && series->getDataType(v) == zkDataConstants::kInterval)
                continue;
            Column column = fromChartSeries(series, v);
            if (!settleFormat(column, static_cast<long>(columns.size())))
                return;
            columns.push_back(std::move(column));
        }
    }
    if (!readsBackInOrder(columns))
        return;
    const std::wstring text = mDoTranspose ? transposedLines(columns) : lines(columns);
    if (isClashFree())
        keepText(text);
}

void zkDataToFile::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"wstring fileCreator: ", mFileCreator);
    if (mOutputFile)
        mOutputFile->dump(frame.getSubLevel(), frame.getPath());
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
