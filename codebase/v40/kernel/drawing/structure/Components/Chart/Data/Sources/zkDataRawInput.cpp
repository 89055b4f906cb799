/*
 * Keeps the raw texts of a chart's data and turns them into doubles one value series at a time.
 * The assign step stores texts and options, setUp then counts the series and clears the role
 * types, and extraction decides type and date order before it converts the items. Both scan
 * directions go through the same item visitor, so the checks need not know whether a series is one
 * text or a column across rows. The role types and the date order are shared state: what one
 * series settles is the starting point for the next. Failures go to the error holder, so callers
 * must ask isError after a step.
 */
#include "zkDataRawInput.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDouble.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExcerpt.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatSettings.h"
#include "zkFunction.h"
#include "zkLimits.h"
#include "zkString_OLD.h"
#include "zkUserSettings.h"

#include <algorithm>
#include <new>

using zkGRAPH::zkDataConstants;

namespace {

// A quick test for a possible missing item. Type and date scans pass over any word that begins
// this way, while toValue later accepts only the exact token and refuses the rest.
bool startsWithN(const std::wstring& item)
{
    return !item.empty() && (item[0] == L'n' || item[0] == L'N');
}

} // namespace

zkDataRawInput::zkDataRawInput(const zkUserSettings* settings)
    : mUserSettings(settings)
{
    setDefaults();
}

// The defaults are set first, so the lists start empty and set only has to bring over the plain
// fields. The other object must not be null, as its settings are read before set can check.
zkDataRawInput::zkDataRawInput(const zkDataRawInput* other) : zkDataRawInput(other->mUserSettings)
{
    set(other);
}

zkDataRawInput::~zkDataRawInput() = default;

double zkDataRawInput::getMissingValue() { return -zkLimits::kMaxDoubleValue; }

void zkDataRawInput::setDefaults()
{
    // A date order that the user settings already define is the starting point for reading;
    // otherwise the order stays undefined until the data or a caller settles it.
    const zkFormatSettings* format = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    mDateOrderID = format && format->isDateOrderDefined() ? format->getDateOrderID()
                                                           : zkFormatDateTime_OLD::kUndefined;
    mElementSeparator = zkDataConstants::kElementSeparator;
    mScanDirection = static_cast<short>(zkAssign::kScanDirectionXXYY);
    mNumOfChartSeries = 0;
    mNumOfValueSeries = 0;
    deleteRawDataSeries();
    deleteDataTypes();
    deleteLowerLimits();
    deleteUpperLimits();
    deleteSeriesFlags();
}

void zkDataRawInput::set(const zkDataRawInput* other)
{
    // Null and self leave the object as it is. The lists are not touched either, so an object that
    // already held texts keeps them beside the copied counts.
    if (!other || other == this)
        return;
    mUserSettings = other->mUserSettings;
    mElementSeparator = other->mElementSeparator;
    mDateOrderID = other->mDateOrderID;
    mScanDirection = other->mScanDirection;
    mNumOfChartSeries = other->mNumOfChartSeries;
    mNumOfValueSeries = other->mNumOfValueSeries;
}

void zkDataRawInput::assign(zkAssign* a)
{
    // An index without a handler is passed over with no error.
    switch (a->getFnIndex()) {
    case zkFunction::kChartData:
        assignData(a);
        break;
    case zkFunction::kChartDataTypes:
        assignDataTypes(a);
        break;
    case zkFunction::kChartDataLowerLimits:
        assignLowerLimits(a);
        break;
    case zkFunction::kChartDataUpperLimits:
        assignUpperLimits(a);
        break;
    case zkFunction::kChartDataOptions:
        assignOptions(a);
        break;
    default:
        break;
    }
}

// Every handler replaces its list, so a repeated statement never accumulates.
template <class List, class Read>
static bool readArguments(zkAssign* a, List& list, Read read)
{
    list.clear();
    try {
        for (long i = a->getArgumentOffset(); i < a->getNumOfArguments(); ++i)
            list.push_back(read(i));
    } catch (const std::bad_alloc&) {
        // The list keeps the arguments read before memory ran out. The caller sets the error,
        // since it knows its own location text.
        return false;
    }
    return true;
}

void zkDataRawInput::assignData(zkAssign* a)
{
    if (!readArguments(a, mRawDataSeries, [a](long i) { return a->getString(i, L""); }))
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignData/1");
}

void zkDataRawInput::assignOptions(zkAssign* a)
{
    // The first argument is the scan direction and the ones after it are series flags, so flag 0
    // sits at offset + 1.
    const long offset = a->getArgumentOffset();
    mScanDirection = a->getShort(offset, static_cast<short>(zkAssign::kScanDirectionXXYY));
    mSeriesFlags.clear();
    // An empty second argument leaves the flag list empty, and getNthSeriesFlag then answers with
    // the default for each series.
    if (a->isEmpty(offset + 1))
        return;
    try {
        for (long i = offset + 1; i < a->getNumOfArguments(); ++i)
            mSeriesFlags.push_back(a->getShort(i, zkDataConstants::kRaw));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignOptions/1");
    }
}

void zkDataRawInput::assignDataTypes(zkAssign* a)
{
    if (!readArguments(a, mDataTypes,
                       [a](long i) { return a->getShort(i, zkDataConstants::kDefaultDataType); }))
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignDataTypes/1");
}

void zkDataRawInput::assignLowerLimits(zkAssign* a)
{
    if (!readArguments(a, mLowerLimits, [a](long i) {
            return a->getDouble(i, -zkDataConstants::kDefaultNumberLimit);
        }))
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignLowerLimits/1");
}

void zkDataRawInput::assignUpperLimits(zkAssign* a)
{
    if (!readArguments(a, mUpperLimits, [a](long i) {
            return a->getDouble(i, zkDataConstants::kDefaultNumberLimit);
        }))
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignUpperLimits/1");
}

bool zkDataRawInput::isTransposed() const
{
    return mScanDirection == zkAssign::kScanDirectionXYXY;
}

// Must run after the texts and the scan direction are assigned, because the counts follow from
// both. With 2 roles, 6 texts in the normal scan give 6 value series and 3 chart series; 7 texts
// still give 3, and the last text belongs to no chart series.
void zkDataRawInput::setUp(const zkBaseChartParameters* parameters)
{
    // A chart kind that names no value series still reads one per chart series.
    const long roles = std::max(1L, parameters->getMinNumOfDataSeries());
    if (isTransposed()) {
        mNumOfValueSeries = 0;
        // Rows may differ in length, and the longest one sets the number of value series. Shorter
        // rows yield missing values when a series is extracted.
        for (long t = 0; t < getNumOfRawDataSeries(); ++t)
            mNumOfValueSeries = std::max(mNumOfValueSeries, getNthNumOfItems(t));
    } else {
        mNumOfValueSeries = getNumOfRawDataSeries();
    }
    mNumOfChartSeries = mNumOfValueSeries / roles;
    try {
        // The list gets one open entry per role and replaces any list held before. Its size is
        // what getRole divides by, so it must match the roles used in the count above.
        mDataTypes.assign(static_cast<size_t>(roles), zkDataConstants::kUndefined);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUp/1");
    }
}

void zkDataRawInput::updateFormatSettings()
{
    // The user settings are held as const, yet the format settings they hand out are changed here,
    // so the effect reaches other users of the same settings.
    zkFormatSettings* format = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    if (!format)
        return;
    format->setDateOrderID(mDateOrderID);
    // Dates typed with hyphens are labelled with two-digit months and days.
    if (format->getDateSeparatorID() == zkFormatDateTime_OLD::kDateSeparatorHyphen) {
        format->setMonthFormatID(zkFormatDateTime_OLD::kMM);
        format->setDayFormatID(zkFormatDateTime_OLD::kDD);
    }
}

std::vector<std::wstring> zkDataRawInput::getItems(long t) const
{
    std::vector<std::wstring> items;
    // An index out of range gives an empty list, which callers treat like a text without items.
    if (t < 0 || t >= getNumOfRawDataSeries())
        return items;
    // Runs of separators count as one; separators at either end give no item. Each item is
    // made once at its size, the list with room for all of them.
    const std::wstring& raw = mRawDataSeries[static_cast<size_t>(t)];
    const wchar_t separator = mElementSeparator;
    size_t count = 0;
    // An item begins at a character that is no separator and stands first or right after one. In
    // \" a  bc \" with blanks as separators that holds at positions 1 and 4, so the count is 2,
    // and the loop below cuts out \"a\" and \"bc\".
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] != separator && (i == 0 || raw[i - 1] == separator))
            ++count;
    items.reserve(count);
    for (size_t i = 0; i < raw.size();) {
        if (raw[i] == separator) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < raw.size() && raw[end] != separator)
            ++end;
        items.emplace_back(raw, i, end - i);
        i = end;
    }
    return items;
}

bool zkDataRawInput::getItem(long t, long n, std::wstring& item) const
{
    // The whole text is split for each call, so reading one column of a transposed chart splits
    // each row once. The output item is left unchanged when the result is false.
    const std::vector<std::wstring> items = getItems(t);
    if (n < 0 || n >= static_cast<long>(items.size()))
        return false;
    item = items[static_cast<size_t>(n)];
    return true;
}

// Normal scan: the items of text k; transposed: item k of every row.
template <class Visit>
void zkDataRawInput::forEachItem(long k, Visit visit) const
{
    // The visitor returns false to stop the walk. It is given the position in the script, which is
    // text and item here but row and column in the transposed scan, so messages can name the place
    // directly.
    if (!isTransposed()) {
        const std::vector<std::wstring> items = getItems(k);
        for (size_t e = 0; e < items.size(); ++e) {
            if (!visit(k, static_cast<long>(e), items[e]))
                return;
        }
        return;
    }
    std::wstring item;
    for (long r = 0; r < getNumOfRawDataSeries(); ++r) {
        // A row too short for column k is skipped without a visit.
        if (getItem(r, k, item) && !visit(r, k, item))
            return;
    }
}

long zkDataRawInput::getRole(long k) const
{
    // Roles repeat along the value series: with 2 roles, series 5 has role 5 % 2 = 1. An empty
    // type list counts as a single role, so callers must still check for it before they index.
    const long m = mDataTypes.empty() ? 1 : static_cast<long>(mDataTypes.size());
    return k < 0 ? 0 : k % m;
}

// The item comes by value because the comma change alters it. The number test runs before the date
// test, so an item that passes both counts as a number. The order text is shared with the caller,
// so what one date reveals can guide the next.
zkDataRawInput::Kind zkDataRawInput::classify(std::wstring item, std::wstring& orderText) const
{
    if (startsWithN(item))
        return Kind::kMissing;
    zkString_OLD::commaToPoint(item);
    if (zkDouble::verifySyntax(item) == zkError::kNoError)
        return Kind::kNumber;
    short scratch[3] = {-1, -1, -1};
    if (zkDateTime_OLD::verifySyntax(item, orderText, scratch) == zkError::kNoError)
        return Kind::kDate;
    return Kind::kNeither;
}

void zkDataRawInput::determineDataType(long k, std::wstring& orderText)
{
    if (mDataTypes.empty())
        return;
    short& type = mDataTypes[static_cast<size_t>(getRole(k))];
    // In the normal scan a role keeps the type it was given first. In the transposed scan each
    // call decides again from the series asked for, and the old type stays only if no item is a
    // number or a date.
    if (!isTransposed() && type != zkDataConstants::kUndefined)
        return;
    forEachItem(k, [&](long, long, const std::wstring& item) {
        const Kind kind = classify(item, orderText);
        if (kind == Kind::kNumber)
            type = zkDataConstants::kNumber;
        else if (kind == Kind::kDate)
            type = zkDataConstants::kDateTime;
        // Missing and unreadable items are passed over here; an unreadable one is reported later,
        // when it is converted.
        return kind != Kind::kNumber && kind != Kind::kDate;
    });
}

void zkDataRawInput::determineDateOrder(long k, std::wstring& orderText, short* formats)
{
    const wchar_t* location = isTransposed() ? L"/determineDateOrder/1" : L"/determineDateOrder/2";
    // Each item is checked, even after the order is complete, so a later item that does not fit
    // the order is found before any value is converted. The first such item is recorded and ends
    // the walk.
    forEachItem(k, [&](long s, long e, const std::wstring& text) {
        if (startsWithN(text))
            return true;
        std::wstring item = text;
        zkString_OLD::commaToPoint(item);
        if (zkDateTime_OLD::verifySyntax(item, orderText, formats) == zkError::kNoError)
            return true;
        recordBadItem(s, e, text, location);
        return false;
    });
}

bool zkDataRawInput::hasDateComponent(long k) const
{
    bool found = false;
    // Stops at the first item with a date part. A series of plain times gives false, which makes
    // extractNthSeries choose an order for hours, minutes and seconds.
    forEachItem(k, [&found](long, long, const std::wstring& item) {
        found = !startsWithN(item) && zkDateTime_OLD::hasDateComponent(item);
        return !found;
    });
    return found;
}

// The message repeats the value as an excerpt shows a piece of the script: a word of
// megabytes by its two ends.
void zkDataRawInput::recordBadItem(long s, long e, const std::wstring& item,
                                   const wchar_t* location)
{
    // Series and element count from 1 in the message, but from 0 in the code.
    setError(zkError::kInvalidChartData, L"",
             L"Series " + std::to_wstring(s + 1) + L", Element " + std::to_wstring(e + 1) +
                 L": " + zkExcerpt::ends(item),
             std::wstring(kClassName) + location);
}

// A series of which no item is a number or a date is refused by its first item that is not
// missing, as a bad item of a typed series is; one without such an item by its number alone.
void zkDataRawInput::recordUntypedSeries(long k)
{
    const wchar_t* location = L"/extractNthSeries/1";
    bool named = false;
    forEachItem(k, [&](long s, long e, const std::wstring& item) {
        // The cheap first-letter test spares most items the lowercase copy. A word that merely
        // begins with n is not missing and gets named as the bad item.
        if (startsWithN(item) && zkString_OLD::toLowercaseAsCopy(item) == zkDataConstants::kMissingToken1)
            return true;
        recordBadItem(s, e, item, location);
        named = true;
        return false;
    });
    if (!named)
        setError(zkError::kInvalidChartData, L"", L"Series " + std::to_wstring(k + 1),
                 std::wstring(kClassName) + location);
}

double zkDataRawInput::toValue(std::wstring& item, std::wstring& orderText, long s, long e,
                               short* formats)
{
    // The marker is returned both for a missing item and for a refused one, so only isError tells
    // them apart. Callers must check it before they store the value.
    const double missing = getMissingValue();
    // A refused item is named as it was given, not as it was changed to be read.
    const std::wstring given = item;
    if (startsWithN(item)) {
        zkString_OLD::toLowercase(item);
        if (item == zkDataConstants::kMissingToken1)
            return missing;
        recordBadItem(s, e, given, L"/toValue/1");
        return missing;
    }
    // The role follows the value series, which is the text index s in the normal scan but the item
    // index e in the transposed one, where s is the row.
    const short type = mDataTypes.empty()
                           ? zkDataConstants::kUndefined
                           : mDataTypes[static_cast<size_t>(getRole(isTransposed() ? e : s))];
    zkString_OLD::commaToPoint(item);
    const bool isNumber = zkDouble::verifySyntax(item) == zkError::kNoError;
    if (type == zkDataConstants::kNumber && isNumber)
        return zkDouble::toValue(item);
    // An item of an untyped role may be a number or a date, and the number is tried first, as in
    // classify.
    if (type == zkDataConstants::kUndefined && isNumber)
        return zkDouble::toValue(item);
    if (type == zkDataConstants::kDateTime || type == zkDataConstants::kUndefined) {
        short scratch[3] = {-1, -1, -1};
        // The separators and year format found in an item reach the caller only for a role typed
        // as dates; otherwise they go to a local array and are dropped.
        short* used = type == zkDataConstants::kDateTime ? formats : scratch;
        if (zkDateTime_OLD::verifySyntax(item, orderText, used) == zkError::kNoError) {
            const double value = zkDateTime_OLD::toValue(item, orderText);
            const bool both = zkDateTime_OLD::hasDateComponent(item) &&
                              zkDateTime_OLD::hasTimeComponent(item);
            // The sign carries the extra fact that a date has a time of day: a converted value of
            // 2.5 is returned as -2.5. An untyped role gives the plain value.
            return type == zkDataConstants::kDateTime && both ? -value : value;
        }
    }
    recordBadItem(s, e, given, L"/toValue/1");
    return missing;
}

// Values are appended, so the caller's list must be empty if it is to hold this series alone. On
// an error the values read before it stay in the list.
void zkDataRawInput::extractData(std::vector<double>& values, long k, std::wstring& orderText,
                                 short* formats)
{
    if (!isTransposed()) {
        std::vector<std::wstring> items = getItems(k);
        for (size_t e = 0; e < items.size(); ++e) {
            const double v = toValue(items[e], orderText, k, static_cast<long>(e), formats);
            if (isError())
                return;
            values.push_back(v);
        }
        return;
    }
    // Rows that are exactly "null" before the first and after the last real row drop out.
    long first = 0;
    long last = getNumOfRawDataSeries() - 1;
    // With rows \"null\", \"1 2\", \"null\", \"3 4\", \"null\" and k = 1, first becomes 1 and last
    // becomes 3. The result is 2, missing, 4, since the inner row has no second item.
    while (first <= last && mRawDataSeries[static_cast<size_t>(first)] == L"null")
        ++first;
    while (last >= first && mRawDataSeries[static_cast<size_t>(last)] == L"null")
        --last;
    std::wstring item;
    for (long r = first; r <= last; ++r) {
        // A row without item k still adds an entry, so entry n of each series comes from the same
        // row.
        double v = getMissingValue();
        if (getItem(r, k, item)) {
            v = toValue(item, orderText, r, k, formats);
            if (isError())
                return;
        }
        values.push_back(v);
    }
}

void zkDataRawInput::extractNthSeries(std::vector<double>& values, long k)
{
    // Starts from the order stored so far, which may come from the settings, from setDateOrderID
    // or from a series read earlier.
    std::wstring orderText = zkFormatDateTime_OLD::toDateOrder(mDateOrderID);
    short formats[3] = {-1, -1, -1};
    // The type has to be known first, because it decides whether a date order is needed and how
    // toValue reads each item.
    determineDataType(k, orderText);
    const short type = mDataTypes.empty() ? zkDataConstants::kUndefined
                                          : mDataTypes[static_cast<size_t>(getRole(k))];
    if (type == zkDataConstants::kUndefined) {
        recordUntypedSeries(k);
        return;
    }
    if (type == zkDataConstants::kDateTime) {
        determineDateOrder(k, orderText, formats);
        if (isError())
            return;
        // Places still open after all items were seen are filled by a fixed choice, so that
        // conversion has a complete order.
        if (orderText.find(L'?') != std::wstring::npos)
            orderText = hasDateComponent(k) ? L"MDY" : L"hms";
        // Stored for the series that follow. A bad date returns above this line and leaves the
        // earlier order in place.
        mDateOrderID = zkFormatDateTime_OLD::toDateOrderID(orderText);
    }
    try {
        extractData(values, k, orderText, formats);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/extractNthSeries/2");
    }
}

short zkDataRawInput::extractUnreadSeries(std::vector<double>& values, long k)
{
    // Without a list of roles no type can be decided, so extractNthSeries records an error and the
    // type stays undefined.
    if (mDataTypes.empty()) {
        extractNthSeries(values, k);
        return zkDataConstants::kUndefined;
    }
    // A reference into the list, so nothing between here and the restore may resize mDataTypes.
    short& roleType = mDataTypes[static_cast<size_t>(getRole(k))];
    const short chartType = roleType;
    const short chartOrder = mDateOrderID;
    // Opening the type makes determineDataType look at this series' own items, even where the role
    // was settled before.
    roleType = zkDataConstants::kUndefined;
    extractNthSeries(values, k);
    // The type found must be read before the chart's own type is put back.
    const short type = roleType;
    roleType = chartType;
    mDateOrderID = chartOrder;
    return type;
}

std::vector<std::wstring> zkDataRawInput::getNthItems(long k) const
{
    std::vector<std::wstring> items;
    // The visitor always returns true, so no item is left out, missing ones included.
    forEachItem(k, [&items](long, long, const std::wstring& item) {
        items.push_back(item);
        return true;
    });
    return items;
}

std::vector<std::wstring>& zkDataRawInput::getRawDataSeries() { return mRawDataSeries; }

long zkDataRawInput::getNthNumOfItems(long n) const
{
    if (n < 0 || n >= getNumOfRawDataSeries() || mRawDataSeries[static_cast<size_t>(n)].empty())
        return 0;
    return zkString_OLD::countPattern(mRawDataSeries[static_cast<size_t>(n)], mElementSeparator) +
           1;
}

long zkDataRawInput::getNumOfRawDataSeries() const
{
    return static_cast<long>(mRawDataSeries.size());
}

long zkDataRawInput::getNumOfChartSeries() const { return mNumOfChartSeries; }
long zkDataRawInput::getNumOfValueSeries() const { return mNumOfValueSeries; }
short zkDataRawInput::getDateOrderID() const { return mDateOrderID; }
short zkDataRawInput::getScanDirection() const { return mScanDirection; }
wchar_t zkDataRawInput::getElementSeparator() const { return mElementSeparator; }

std::wstring zkDataRawInput::getNthRawDataSeries(long n) const
{
    return n >= 0 && n < getNumOfRawDataSeries() ? mRawDataSeries[static_cast<size_t>(n)]
                                                 : std::wstring();
}

// A short list is repeated over the series: two limits 0 and 5 give series 3 the entry 3 % 2 = 1,
// which is 5. An empty list or a negative index gives the fallback.
template <class T>
static T cyclic(const std::vector<T>& list, long n, T none)
{
    if (list.empty() || n < 0)
        return none;
    return list[static_cast<size_t>(n) % list.size()];
}

short zkDataRawInput::getNthDataType(long n) const
{
    return cyclic(mDataTypes, n, zkDataConstants::kUndefined);
}

double zkDataRawInput::getNthLowerLimit(long n) const
{
    return cyclic(mLowerLimits, n, -zkDataConstants::kDefaultNumberLimit);
}

double zkDataRawInput::getNthUpperLimit(long n) const
{
    return cyclic(mUpperLimits, n, zkDataConstants::kDefaultNumberLimit);
}

short zkDataRawInput::getNthSeriesFlag(long n) const
{
    // Unlike types and limits, flags do not repeat: a series beyond the end of the list gets the
    // default flag.
    return n >= 0 && n < static_cast<long>(mSeriesFlags.size())
               ? mSeriesFlags[static_cast<size_t>(n)]
               : zkDataConstants::kDefaultSeriesFlag;
}

void zkDataRawInput::setDateOrderID(short id) { mDateOrderID = id; }

void zkDataRawInput::setError(short code, const std::wstring& text, const std::wstring& detail,
                              const std::wstring& location)
{
    // Without an error object the message is dropped silently.
    if (getError())
        getError()->set(code, -1L, text, detail, location);
}

void zkDataRawInput::deleteRawDataSeries() { mRawDataSeries.clear(); }
void zkDataRawInput::deleteDataTypes() { mDataTypes.clear(); }
void zkDataRawInput::deleteLowerLimits() { mLowerLimits.clear(); }
void zkDataRawInput::deleteUpperLimits() { mUpperLimits.clear(); }
void zkDataRawInput::deleteSeriesFlags() { mSeriesFlags.clear(); }

void zkDataRawInput::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (frame.isActive() && getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
