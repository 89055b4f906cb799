#include "zkDataToFile.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkCharacter.h"
#include "zkDataChartSeries.h"
#include "zkDataConstants.h"
#include "zkDataRawInput.h"
#include "zkDouble.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormat.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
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
// character, as a number of the file has it: a point that parts fields cannot part seconds.
std::wstring withDecimalPoint(std::wstring format, wchar_t decimalPoint)
{
    const size_t open = format.find(L'|');
    const size_t close = open == std::wstring::npos ? open : format.find(L'|', open + 1);
    if (close == std::wstring::npos)
        return format;
    for (size_t at = format.find(L'z', open); at != std::wstring::npos && at + 1 < close;
         at = format.find(L'z', at + 1)) {
        const wchar_t digits = format[at + 1];
        const bool isFraction = digits == L'1' || digits == L'2' || digits == L'3';
        if (isFraction && at > open + 1 && (format[at - 1] == L'.' || format[at - 1] == L','))
            format[at - 1] = decimalPoint;
    }
    return format;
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

void zkDataToFile::refuseSeparator(const std::wstring& separators, const wchar_t* location)
{
    if (getError())
        getError()->set(zkError::kInvalidString, -1L, L"", L"Separator " + separators,
                        std::wstring(kClassName) + location);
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

std::wstring zkDataToFile::toString(double value, const std::wstring& format, short dataType) const
{
    const zkFormatSettings* settings = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    switch (dataType) {
    case zkDataConstants::kDateTime: {
        // The blank between date and time would split the cell into two items on reading.
        std::wstring text = zkFormatDateTime_OLD(settings).toString(value, format);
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

// The raw input marks a date with a time of day by a negative value.
bool zkDataToFile::extract(zkDataRawInput* raw, long k, Column& column)
{
    column.values.clear();
    raw->extractNthSeries(column.values, k);
    if (raw->isError()) {
        setError(raw->getError());
        return false;
    }
    column.dataType = raw->getNthDataType(k);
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
    column.format = getNthFormatSpecifier(position);
    const zkFormatSettings* settings = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    if (!column.format.empty()) {
        if (column.dataType == zkDataConstants::kDateTime)
            column.format = withDecimalPoint(column.format, decimalPoint());
        if (column.dataType == zkDataConstants::kNumber &&
            fileNumbers(settings, decimalPoint()).verifySyntax(column.format) != zkError::kNoError) {
            setError(zkError::kInvalidFormat, std::wstring(kClassName) + L"/settleFormat/1");
            return false;
        }
        return true;
    }
    std::vector<double> known;
    for (size_t i = 0; i < column.values.size(); ++i) {
        if (column.valid[i])
            known.push_back(column.values[i]);
    }
    if (column.dataType == zkDataConstants::kDateTime) {
        column.format = withDecimalPoint(
            zkFormat::attachSeparators(zkFormatDateTime_OLD(settings).find(known)), decimalPoint());
        return true;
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
    if (!column.valid[at])
        return mInvalidityToken;
    if (column.exact)
        return exactText(column.values[at], decimalPoint());
    return toString(column.values[at], column.format, column.dataType);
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
        if (!extract(raw, k, column))
            return std::wstring();
        if (!settleFormat(column, k))
            return std::wstring();
        columns.push_back(column);
    }
    return lines(columns);
}

std::wstring zkDataToFile::writeTransposedData(zkDataRawInput* raw)
{
    std::vector<Column> columns;
    if (raw->getScanDirection() != zkAssign::kScanDirectionXYXY) {
        for (long s = 0; s < raw->getNumOfRawDataSeries(); ++s) {
            Column column;
            if (!extract(raw, s, column))
                return std::wstring();
            if (!settleFormat(column, s))
                return std::wstring();
            columns.push_back(column);
        }
        return transposedLines(columns);
    }
    // Data given one text per item keep that layout: one line per text.
    long numOfSeries = 0;
    for (long r = 0; r < raw->getNumOfRawDataSeries(); ++r)
        numOfSeries = std::max(numOfSeries, raw->getNthNumOfItems(r));
    for (long s = 0; s < numOfSeries; ++s) {
        Column column;
        if (!extract(raw, s, column))
            return std::wstring();
        if (!settleFormat(column, s))
            return std::wstring();
        columns.push_back(column);
    }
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

void zkDataToFile::write(const zkBaseChartParameters* parameters, zkDataRawInput* rawInput)
{
    if (isError())
        return;
    mClashingSeparator = 0;
    const std::wstring text =
        mDoTranspose ? writeTransposedData(rawInput) : writeData(parameters, rawInput);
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
    std::vector<Column> columns;
    for (zkDataChartSeries* series : chartSeries) {
        for (long v = 0; v < series->getNumOfValueSeries(); ++v) {
            if (!withIntervalSeries && series->getDataType(v) == zkDataConstants::kInterval)
                continue;
            Column column = fromChartSeries(series, v);
            if (!settleFormat(column, static_cast<long>(columns.size())))
                return;
            columns.push_back(column);
        }
    }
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
