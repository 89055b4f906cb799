#include "zkDataFromFile.h"

#include "zkAssign.h"
#include "zkCharUtils.h"
#include "zkCharacter.h"
#include "zkDataConstants.h"
#include "zkDataRawInput.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkImage_OLD.h"
#include "zkReadFile_MAC.h"
#include "zkplatform/utf.h"

#include <algorithm>
#include <new>
#include <string_view>

using zkGRAPH::zkDataConstants;

const short zkDataFromFile::kFormatID = zkImage_OLD::kTXT;

namespace {

// The first character of a text argument; the default for an absent or empty one.
wchar_t characterOf(zkAssign* a, long i, wchar_t def)
{
    const std::wstring text = a->getString(i, L"");
    return text.empty() ? def : text[0];
}

// A cell such as "2009-01-01 12:00" written by hand or by an older writer.
std::wstring joinDateTime(std::wstring_view field)
{
    std::wstring joined;
    for (wchar_t c : field) {
        if (c != L' ')
            joined += c;
        else if (!joined.empty() && joined.back() != L'&')
            joined += L'&';
    }
    std::wstring order = L"???";
    short formats[3] = {-1, -1, -1};
    const bool isDateTime = zkDateTime_OLD::verifySyntax(joined, order, formats) == 0 &&
                            zkDateTime_OLD::hasDateComponent(joined) &&
                            zkDateTime_OLD::hasTimeComponent(joined);
    return isDateTime ? joined : std::wstring(field);
}

// Calls visit with each field of a record, in order, as a view that lasts for the call. The
// record is trimmed at both ends before it is divided; every separator counts, so that two in
// a row enclose an empty field, and an empty record has none. Where fields count by their
// place (keepSeparator), the trim leaves the separator itself alone: a transposed file marks a
// series that has ended by an empty first field, and a tab or blank that parts the fields must
// keep it. A blank inside a date with a time becomes "&", so that the cell stays one item.
template <class Visit>
void forEachField(std::wstring_view record, wchar_t separator, bool keepSeparator, Visit visit)
{
    const auto isTrimmed = [separator, keepSeparator](wchar_t c) {
        return zkGRAPH::zkCharUtils::isWhiteSpace(c) && !(keepSeparator && c == separator);
    };
    const auto first = std::find_if_not(record.begin(), record.end(), isTrimmed);
    const auto last = std::find_if_not(record.rbegin(), record.rend(), isTrimmed).base();
    if (first >= last)
        return;
    const std::wstring_view line(&*first, static_cast<size_t>(last - first));
    for (size_t start = 0;;) {
        const size_t end = line.find(separator, start);
        const std::wstring_view field = line.substr(start, end == std::wstring_view::npos ? end : end - start);
        if (field.find(L' ') == std::wstring_view::npos)
            visit(field);
        else
            visit(std::wstring_view(joinDateTime(field)));
        if (end == std::wstring_view::npos)
            return;
        start = end + 1;
    }
}

// A field's bytes, each read as one character, as the characters the file holds: a well-formed
// UTF-8 sequence is its one character, so that a refused value is named as the file has it; a
// byte of no sequence stays the character it was read as. Separators, 7-bit ASCII, part no
// sequence, so the fields are the same either way.
void appendCharacters(std::wstring& text, std::wstring_view field)
{
    constexpr wchar_t kFirstLead = 0xC2;
    for (size_t at = 0; at < field.size();) {
        char bytes[4];
        const size_t n = std::min(field.size() - at, sizeof bytes);
        for (size_t k = 0; k < n; ++k)
            bytes[k] = static_cast<char>(field[at + k]);
        char32_t value = 0;
        const int length = field[at] < kFirstLead ? 0 : zkplatform::decodeUtf8At(std::string_view(bytes, n), 0, value);
        text += length > 0 ? static_cast<wchar_t>(value) : field[at];
        at += length > 0 ? static_cast<size_t>(length) : 1;
    }
}

// Spreadsheets put a UTF-8 byte order mark before the first record of a "CSV UTF-8" file; it
// arrives as its three bytes, each widened to a character, and is no part of the first value.
void dropByteOrderMark(std::wstring& record)
{
    static constexpr std::wstring_view kByteOrderMark = L"\u00EF\u00BB\u00BF";
    if (std::wstring_view(record).substr(0, kByteOrderMark.size()) == kByteOrderMark)
        record.erase(0, kByteOrderMark.size());
}

// As many series as a "ChartData" statement takes: a file has no more room in a chart than
// the statement that it stands for.
long maxNumOfSeries()
{
    static const long most =
        zkFunction(zkFunction::getGroupIndex(zkFunction::kChartData), zkFunction::kChartData).getArgMaxRepeat(0);
    return most;
}

} // namespace

zkDataFromFile::zkDataFromFile(const zkUserSettings* settings, zkAssign* a)
    : mUserSettings(settings)
{
    if (isError())
        throw std::bad_alloc();
    assign(a);
}

zkDataFromFile::~zkDataFromFile() = default;

void zkDataFromFile::setDefaults()
{
    mFileName.clear();
    mDoTranspose = false;
    mSeriesSeparator = zkCharacter::kNewLine;
    mElementSeparator = zkCharacter::kTab;
    deleteSeriesIndices();
}

void zkDataFromFile::assign(zkAssign* a)
{
    setDefaults();
    try {
        const long off = a->getArgumentOffset();
        mFileName = a->getString(off, mFileName);
        mDoTranspose = a->getBoolean(off + 1, false);
        mSeriesSeparator = characterOf(a, off + 2, zkCharacter::kNewLine);
        mElementSeparator = characterOf(a, off + 3, zkCharacter::kTab);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assign/1");
    }
}

void zkDataFromFile::createInputFile()
{
    mInputFile.reset();
    try {
        mInputFile = std::make_unique<zkReadFile_MAC>(mFileName, kFormatID);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/createInputFile/1");
        return;
    }
    isInputFileError();
}

void zkDataFromFile::deleteInputFile() { mInputFile.reset(); }
void zkDataFromFile::deleteSeriesIndices()
{
    mSeriesIndices.clear();
    mIsSelected.clear();
}

bool zkDataFromFile::isInputFileError()
{
    if (!mInputFile || !mInputFile->isError())
        return false;
    if (mInputFile->getError())
        setError(mInputFile->getError());
    else
        setError(zkError::kOutOfMemory);
    return true;
}

void zkDataFromFile::read(zkDataRawInput* raw)
{
    raw->setDefaults();
    if (!mInputFile)
        createInputFile();
    if (isError())
        return;
    mInputFile->open();
    if (isInputFileError())
        return;
    if (mDoTranspose)
        readTransposedData(raw->getRawDataSeries());
    else
        readData(raw->getRawDataSeries());
    mInputFile->close();
    isInputFileError();
}

bool zkDataFromFile::rewind()
{
    mInputFile->setFilePointer(0, false);
    return !isInputFileError();
}

// Data files come with the line ends of the system that wrote them, and the writer's default
// (CR) is not the reader's (LF): a line-end separator that the file never uses stands for the
// other line end when the file has that one. CR LF needs nothing: lines are trimmed.
wchar_t zkDataFromFile::recordSeparator()
{
    const wchar_t given = mSeriesSeparator;
    if (given != zkCharacter::kNewLine && given != zkCharacter::kCarriageReturn)
        return given;
    const wchar_t other =
        given == zkCharacter::kNewLine ? zkCharacter::kCarriageReturn : zkCharacter::kNewLine;
    if (!rewind() || mInputFile->count(given) > 0 || isInputFileError() || !rewind())
        return given;
    const bool usesOther = mInputFile->count(other) > 0;
    return usesOther && !isInputFileError() ? other : given;
}

bool zkDataFromFile::isTooManySeries(long numOfSeries, const wchar_t* operation)
{
    if (numOfSeries <= maxNumOfSeries())
        return false;
    setError(zkError::kTooManyArguments, std::wstring(kClassName) + L"/" + operation + L"/2");
    return true;
}

bool zkDataFromFile::prepareTexts(long numOfSeries, std::vector<std::wstring>& texts)
{
    setUpSeriesIndices(numOfSeries);
    if (isError())
        return false;
    texts.assign(static_cast<size_t>(numOfSeries), std::wstring());
    return rewind();
}

void zkDataFromFile::setUpSeriesIndices(long numOfSeries)
{
    if (!mSeriesIndices.empty())
        return;
    try {
        for (long i = 0; i < numOfSeries; ++i)
            mSeriesIndices.push_back(i);
        mIsSelected.assign(static_cast<size_t>(std::max(numOfSeries, 0L)), true);
    } catch (const std::bad_alloc&) {
        deleteSeriesIndices();
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpSeriesIndices/1");
    }
}

bool zkDataFromFile::isSelected(long series) const
{
    return series >= 0 && static_cast<size_t>(series) < mIsSelected.size() &&
           mIsSelected[static_cast<size_t>(series)];
}

void zkDataFromFile::readData(std::vector<std::wstring>& texts)
{
    try {
        const wchar_t separator = recordSeparator();
        if (isInputFileError() || !rewind())
            return;
        const long n = mInputFile->count(separator);
        // The record behind the last separator may be empty, and then no series: n may
        // still be the limit.
        if (isInputFileError() || isTooManySeries(n, L"readData"))
            return;
        if (!prepareTexts(n + 1, texts))
            return;
        std::wstring line;
        for (long i = 0; i <= n; ++i) {
            mInputFile->readLine(separator, line);
            if (isInputFileError())
                return;
            if (i == 0)
                dropByteOrderMark(line);
            if (!isSelected(i))
                continue;
            std::wstring& text = texts[static_cast<size_t>(i)];
            forEachField(line, mElementSeparator, false, [&text](std::wstring_view field) {
                if (field.empty())
                    return;
                if (!text.empty())
                    text += zkDataConstants::kElementSeparator;
                appendCharacters(text, field);
            });
        }
        // A file that ends with its series separator has no further series behind it.
        if (texts.size() > 1 && texts.back().empty())
            texts.pop_back();
        if (isTooManySeries(static_cast<long>(texts.size()), L"readData"))
            texts.clear();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/readData/1");
    }
}

void zkDataFromFile::readTransposedData(std::vector<std::wstring>& texts)
{
    try {
        const wchar_t separator = recordSeparator();
        if (isInputFileError() || !rewind())
            return;
        const long m = mInputFile->count(separator) + 1;
        const int64_t bytes = mInputFile->getFilePosition();
        if (isInputFileError() || !rewind())
            return;
        const long n = mInputFile->count(separator, mElementSeparator);
        if (isInputFileError() || isTooManySeries(n + 1, L"readTransposedData"))
            return;
        if (!prepareTexts(n + 1, texts))
            return;
        reserveColumns(bytes, texts);
        std::wstring line;
        for (long j = 0; j < m; ++j) {
            mInputFile->readLine(separator, line);
            if (isInputFileError())
                return;
            if (j == 0)
                dropByteOrderMark(line);
            size_t k = 0;
            forEachField(line, mElementSeparator, true, [&](std::wstring_view field) {
                if (k < texts.size() && !field.empty() && isSelected(static_cast<long>(k))) {
                    texts[k] += zkDataConstants::kElementSeparator;
                    appendCharacters(texts[k], field);
                }
                ++k;
            });
        }
        for (std::wstring& text : texts) {
            if (!text.empty())
                text.erase(0, 1);
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/readTransposedData/1");
    }
}

// A column's text grows a field at a time: left to grow by doubling, a column of ten million
// values stood in up to twice its room while it was copied on. The file's characters hold
// every column's fields and blanks; each column gets an equal share of them, so that even
// columns take about the room they keep and only an uneven one grows beyond its share.
void zkDataFromFile::reserveColumns(int64_t fileBytes, std::vector<std::wstring>& texts)
{
    if (texts.empty() || fileBytes <= 0)
        return;
    const size_t share = static_cast<size_t>(fileBytes) / texts.size();
    for (long k = 0; k < static_cast<long>(texts.size()); ++k)
        if (isSelected(k))
            texts[static_cast<size_t>(k)].reserve(share);
}

void zkDataFromFile::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    if (mInputFile)
        mInputFile->dump(frame.getSubLevel(), frame.getPath());
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
