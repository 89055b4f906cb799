/*
 * Turns date and time values into text. A value is split into components, from year down to
 * millisecond, and a pattern is read from left to right, each specifier being replaced by its
 * component's text. The pattern comes from the stored format, from the settings, or from the find
 * functions, which derive one from the values or the axis units to be labelled. Periods between
 * two values go through the same expansion with a day count in the day's place. Settings are held
 * by pointer, and without them built-in defaults apply. Calls that take a format text also replace
 * the stored format.
 */
#include "zkFormatDateTime_OLD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>

#include "zkAxisScaling.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormatSettings.h"
#include "zkLimits.h"
#include "zkMath.h"
#include "zkString_OLD.h"

using zkGRAPH::zkMath;

namespace
{
// A new stream starts with the global locale, which may group digits; the classic locale keeps the
// year 2024 from turning into "2,024".
std::wstring number(short value)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// Pads but does not cut: 7 gives "07", while 123 stays "123".
std::wstring twoDigits(short value) { return (value <= 9 ? L"0" : L"") + number(value); }

std::wstring threeDigits(short value)
{
    if (value <= 9)
        return L"00" + number(value);
    if (value <= 99)
        return L"0" + number(value);
    return number(value);
}

std::wstring upper(std::wstring text)
{
    zkString_OLD::toUppercase(text);
    return text;
}

// Covers the days 1 to 31 and the quarters 1 to 4. 11, 12 and 13 are not listed among the
// exceptions and so get "th", while 21, 22 and 23 get "st", "nd" and "rd".
std::wstring ordinalSuffix(short n, bool upperCase)
{
    wchar_t const* suffix = L"th";
    if (n == 1 || n == 21 || n == 31)
        suffix = L"st";
    else if (n == 2 || n == 22)
        suffix = L"nd";
    else if (n == 3 || n == 23)
        suffix = L"rd";
    return upperCase ? upper(suffix) : std::wstring(suffix);
}

bool isTimeSpecifier(short id)
{
    switch (id) {
    case zkFormatDateTime_OLD::kh:
    case zkFormatDateTime_OLD::khh:
    case zkFormatDateTime_OLD::kh12:
    case zkFormatDateTime_OLD::khh12:
    case zkFormatDateTime_OLD::km:
    case zkFormatDateTime_OLD::kmm:
    case zkFormatDateTime_OLD::ks:
    case zkFormatDateTime_OLD::kss:
    case zkFormatDateTime_OLD::kz1:
    case zkFormatDateTime_OLD::kz2:
    case zkFormatDateTime_OLD::kz3:
        return true;
    default:
        return false;
    }
}

// The range test comes first because "not a time specifier" would also hold for an id outside the
// table. The two AM/PM markers belong to neither group, which is why formatComponent names them
// separately.
bool isDateSpecifier(short id)
{
    return id >= 0 && id < zkFormatDateTime_OLD::kNumOfSpecifiers && !isTimeSpecifier(id) &&
           id != zkFormatDateTime_OLD::kAMPM && id != zkFormatDateTime_OLD::kampm;
}

// Ids from the settings pass through here on their way into a pattern; one outside the table
// contributes an empty text instead of reading past the end.
std::wstring specifierText(short id)
{
    if (id < 0 || id >= zkFormatDateTime_OLD::kNumOfSpecifiers)
        return std::wstring();
    return zkFormatDateTime_OLD::kSpecifiers[id];
}
}  // namespace

// ---------------------------------------------------------------- construction

zkFormatDateTime_OLD::zkFormatDateTime_OLD(zkFormatSettings const* settings)
    : mClassName(kClassName), mSettings(settings)
{
}

// A bad text does not throw: the three parts stay empty and the error is recorded, so callers test
// isError() after construction.
zkFormatDateTime_OLD::zkFormatDateTime_OLD(zkFormatSettings const* settings,
                                           std::wstring const& formatText)
    : mClassName(kClassName), mSettings(settings)
{
    setFormat(formatText);
}

zkFormatDateTime_OLD::zkFormatDateTime_OLD() : mClassName(kClassName), mSettings(nullptr)
{
    setDefaults();
}

// The copy shares the settings pointer and does not duplicate the settings, which therefore must
// outlive every format that points to them.
zkFormatDateTime_OLD::zkFormatDateTime_OLD(zkFormatDateTime_OLD const& other)
    : zkFormat(other), mClassName(other.mClassName), mSettings(other.mSettings)
{
}

zkFormatDateTime_OLD::zkFormatDateTime_OLD(zkFormatDateTime_OLD const* other)
    : mClassName(kClassName), mSettings(nullptr)
{
    set(other);
}

zkFormatDateTime_OLD& zkFormatDateTime_OLD::operator=(zkFormatDateTime_OLD const& other)
{
    if (this != &other) {
        zkFormat::operator=(other);
        mSettings = other.mSettings;
    }
    return *this;
}

zkFormatDateTime_OLD::~zkFormatDateTime_OLD() = default;

// The settings pointer changes only after a full copy. A null source clears the parts and a source
// in error passes on its error, but in both cases this format keeps its present settings.
void zkFormatDateTime_OLD::set(zkFormatDateTime_OLD const* other)
{
    if (!beginCopy(other))
        return;
    mSettings = other->mSettings;
}

short zkFormatDateTime_OLD::getID() const { return zkFormat::kDateTime; }

void zkFormatDateTime_OLD::setDefaults() { zkFormat::setDefaults(); }

zkFormatSettings const* zkFormatDateTime_OLD::getSettings() const { return mSettings; }

void zkFormatDateTime_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkFormatDateTime_OLD");
    if (!frame.isActive())
        return;
    zkFormat::dump(level, frame.getPath());
}

// Tests the bars alone: a text with exactly one "|" is refused, and a text without any passes as a
// mere prefix. Letters of the specifier are not examined, and neither the stored format nor its
// error record changes.
short zkFormatDateTime_OLD::verifySyntax(std::wstring const& formatText) const
{
    std::wstring parts[3];
    parts[1] = formatText;
    return splitFormat(parts);
}

// ---------------------------------------------------------------- ids and separators

short zkFormatDateTime_OLD::toDateSeparatorID(wchar_t c)
{
    switch (c) {
    case L'-':
        return kDateSeparatorHyphen;
    case L'/':
        return kDateSeparatorSlash;
    case L'.':
        return kDateSeparatorDot;
    default:
        return kUndefined;
    }
}

short zkFormatDateTime_OLD::toTimeSeparatorID(wchar_t c)
{
    if (c == L':')
        return kTimeSeparatorColon;
    if (c == L'\'')
        return kTimeSeparatorQuote;
    return kUndefined;
}

// Any id other than slash or dot gives the hyphen, so an undefined id still yields a usable
// separator.
wchar_t zkFormatDateTime_OLD::toDateSeparator(short id)
{
    if (id == kDateSeparatorSlash)
        return L'/';
    if (id == kDateSeparatorDot)
        return L'.';
    return L'-';
}

wchar_t zkFormatDateTime_OLD::toTimeSeparator(short id)
{
    return id == kTimeSeparatorQuote ? L'\'' : L':';
}

std::wstring zkFormatDateTime_OLD::toDateOrder(short id)
{
    switch (id) {
    case kYMD:
        return L"YMD";
    case kMDY:
        return L"MDY";
    case kDMY:
        return L"DMY";
    default:
        return L"???";
    }
}

short zkFormatDateTime_OLD::toDateOrderID(std::wstring const& order)
{
    if (order == L"YMD")
        return kYMD;
    if (order == L"MDY")
        return kMDY;
    if (order == L"DMY")
        return kDMY;
    return kUndefined;
}

std::wstring zkFormatDateTime_OLD::getSpecifier(short id) const { return specifierText(id); }

std::wstring zkFormatDateTime_OLD::getDateSeparator(short id) const
{
    return std::wstring(1, toDateSeparator(id));
}

std::wstring zkFormatDateTime_OLD::getTimeSeparator(short id) const
{
    return std::wstring(1, toTimeSeparator(id));
}

// ---------------------------------------------------------------- names

// A format without settings speaks English.
std::wstring zkFormatDateTime_OLD::monthName(short index, bool isShort) const
{
    if (mSettings)
        return isShort ? mSettings->getShortMonthName(index) : mSettings->getMonthName(index);
    // Indexes start at 0, so January is 0 and December 11. This test guards the built-in tables;
    // with settings the index has already been passed on to them.
    if (index < 0 || index > 11)
        return std::wstring();
    return isShort ? zkFormatSettings::kDefaultShortMonthNames[index]
                   : zkFormatSettings::kDefaultMonthNames[index];
}

std::wstring zkFormatDateTime_OLD::weekdayName(short index, bool isShort) const
{
    if (mSettings)
        return isShort ? mSettings->getShortWeekdayName(index) : mSettings->getWeekdayName(index);
    if (index < 0 || index > 6)
        return std::wstring();
    return isShort ? zkFormatSettings::kDefaultShortWeekdayNames[index]
                   : zkFormatSettings::kDefaultWeekdayNames[index];
}

// Feeds the week number of kWY and kWWY, so two formats with different settings can number the
// same date differently.
short zkFormatDateTime_OLD::weekStartIndex() const
{
    return mSettings ? mSettings->getWeekStartIndex() : zkFormatSettings::kDefaultWeekStartIndex;
}

// ---------------------------------------------------------------- one specifier

// Names of months and weekdays.
std::wstring zkFormatDateTime_OLD::formatName(short id, std::vector<short> const& c) const
{
    bool const valid = zkDateTime_OLD::isValidDate(c[0], c[1], c[2]);
    // Month names need a valid month but not a valid date: for 31 February the month's name still
    // appears, while the weekday texts stay empty.
    bool const monthKnown = c[1] >= 1 && c[1] <= 12;
    short const month = short(c[1] - 1);
    // The settings count weekdays from Sunday = 0.
    short const weekday = short((zkDateTime_OLD::getWeekdayIndex(c[0], c[1], c[2]) + 6) % 7);
    // The short forms are cut from the short names, and taking a piece from position 0 also works
    // on an empty name. With the English names, kMo gives "J" for January, June and July alike.
    switch (id) {
    case kWEEKDAY:
        return valid ? upper(weekdayName(weekday, false)) : L"";
    case kWeekday:
        return valid ? weekdayName(weekday, false) : L"";
    case kMONTH:
        return monthKnown ? upper(monthName(month, false)) : L"";
    case kMonth:
        return monthKnown ? monthName(month, false) : L"";
    case kMON:
        return monthKnown ? upper(monthName(month, true)) : L"";
    case kMon:
        return monthKnown ? monthName(month, true) : L"";
    case kMo:
        return monthKnown ? monthName(month, true).substr(0, 1) : L"";
    case kWD1:
        return valid ? weekdayName(weekday, true).substr(0, 1) : L"";
    case kWD2:
        return valid ? upper(weekdayName(weekday, true).substr(0, 2)) : L"";
    case kWD3:
        return valid ? upper(weekdayName(weekday, true)) : L"";
    case kWd2:
        return valid ? weekdayName(weekday, true).substr(0, 2) : L"";
    case kWd3:
        return valid ? weekdayName(weekday, true) : L"";
    case kW:
        // The number runs from 1 for Sunday to 7 for Saturday, one above the index used for the
        // names.
        return valid ? number(short(weekday + 1)) : L"";
    default:
        return std::wstring();
    }
}

// Numbers of the calendar: years, quarters, months, weeks, days.
std::wstring zkFormatDateTime_OLD::formatCalendar(short id, std::vector<short> const& c) const
{
    bool const valid = zkDateTime_OLD::isValidDate(c[0], c[1], c[2]);
    short const year = c[0];
    short const month = c[1];
    short const day = c[2];
    // Integer division groups the months by three: May gives (5 - 1) / 3 = 1, which prints as
    // quarter 2, or "2nd" with kQx.
    short const quarterIndex = short((month - 1) / 3);
    bool const dayKnown = day >= 1 && day <= 31;
    switch (id) {
    case kYYYY:
        return number(year);
    case kYY:
        // Two digits are forced on years from 100 up: 2005 gives "05", but the year 5 prints as
        // "5".
        return year <= 99 ? number(year) : twoDigits(short(year % 100));
    case kQ:
        return number(short(quarterIndex + 1));
    case kQX:
    case kQx:
        if (quarterIndex < 0 || quarterIndex > 3)
            return std::wstring();
        return number(short(quarterIndex + 1)) +
               ordinalSuffix(short(quarterIndex + 1), id == kQX);
    case kMM:
        return twoDigits(month);
    case kM:
        return number(month);
    // The plain day forms print the component without a range check. The formatted diffToString
    // depends on this, since its day count may well be 45 or 300; the ordinal forms below stay
    // empty beyond 31.
    case kDD:
        return twoDigits(day);
    case kD:
        return number(day);
    case kDX:
    case kDx:
        return dayKnown ? number(day) + ordinalSuffix(day, id == kDX) : L"";
    case kDDY:
        return valid ? threeDigits(zkDateTime_OLD::getDayOfYear(year, month, day)) : L"";
    case kDY:
        return valid ? number(zkDateTime_OLD::getDayOfYear(year, month, day)) : L"";
    case kWWY:
    case kWY: {
        if (!valid)
            return std::wstring();
        short const week = zkDateTime_OLD::getWeekOfYear(year, month, day, weekStartIndex());
        return id == kWWY ? twoDigits(week) : number(week);
    }
    default:
        // Ids that are not calendar numbers go on to formatName, which returns an empty text for
        // those it does not know either.
        return formatName(id, c);
    }
}

// Fractions of a second are cut, not rounded: 5.95 s shows as 5.9, never as 5.10.
std::wstring zkFormatDateTime_OLD::formatTime(short id, std::vector<short> const& c) const
{
    short const hour = c[3];
    short const minute = c[4];
    short const second = c[5];
    short const millisecond = c[6];
    switch (id) {
    case kAMPM:
    case kampm: {
        // The table holds the kAMPM pair at 0 and 1 and the kampm pair at 2 and 3. Hour 13 with
        // kampm gives 1 + 2 = 3; hour 24 wraps to 0 and counts as morning.
        int const index = (hour % 24 < 12 ? 0 : 1) + (id == kampm ? 2 : 0);
        return kAMPMFormats[index];
    }
    case khh12:
        return twoDigits(zkDateTime_OLD::toAMPM(hour));
    case kh12:
        return number(zkDateTime_OLD::toAMPM(hour));
    case khh:
        return twoDigits(hour);
    case kh:
        return number(hour);
    case kmm:
        return twoDigits(minute);
    case km:
        return number(minute);
    case kss:
        return twoDigits(second);
    case ks:
        return number(second);
    case kz1:
        // Integer division does the cutting: 957 ms gives 9 here and 95 for kz2. With 57 ms, kz2
        // gives 57 / 10 = 5, padded to "05", because the leading zero carries the place value.
        return number(short(millisecond / 100));
    case kz2:
        return twoDigits(short(millisecond / 10));
    case kz3:
        return threeDigits(millisecond);
    default:
        return std::wstring();
    }
}

std::wstring zkFormatDateTime_OLD::formatComponent(short id,
                                                   std::vector<short> const& components) const
{
    if (id < 0 || id >= kNumOfSpecifiers)
        return std::wstring();
    // The copy is filled up with zeros so that the functions below can index every component even
    // when the caller passed a shorter list.
    std::vector<short> c = components;
    c.resize(std::size_t(zkDateTime_OLD::kMaxNumOfComponents), 0);
    // Time specifiers are served before the date test because a pure time of day has no date
    // component. A date specifier for such a value gives an empty text rather than zeros for year,
    // month and day.
    if (isTimeSpecifier(id) || id == kAMPM || id == kampm)
        return formatTime(id, c);
    if (!zkDateTime_OLD::hasDateComponent(c))
        return std::wstring();
    return formatCalendar(id, c);
}

// ---------------------------------------------------------------- patterns

short zkFormatDateTime_OLD::matchSpecifier(std::wstring const& pattern, std::size_t pos)
{
    // The lowest matching id wins, so a specifier that begins with another one must stand before
    // it in the table. kSpecifierLengths has to agree with the texts: the comparison is against
    // the whole specifier, and a wrong length would keep it from matching.
    for (short id = 0; id < kNumOfSpecifiers; ++id) {
        std::size_t const length = std::size_t(kSpecifierLengths[id]);
        if (pos + length <= pattern.size() && pattern.compare(pos, length, kSpecifiers[id]) == 0)
            return id;
    }
    return kUndefined;
}

std::wstring zkFormatDateTime_OLD::formatDateTime(std::vector<short> const& components,
                                                  std::wstring const& pattern) const
{
    // Without this test a value that has no date would leave the bare separators of a date pattern
    // in the label.
    if (!zkDateTime_OLD::hasDateComponent(components) && !hasTimeSpecifier(pattern))
        return std::wstring();
    std::wstring result;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        short const id = matchSpecifier(pattern, pos);
        // Characters that start no specifier are copied as they are. There is no escape, so
        // literal text that spells a specifier is replaced as well; fixed words belong in the
        // prefix or postfix.
        if (id == kUndefined) {
            result += pattern[pos++];
            continue;
        }
        result += formatComponent(id, components);
        // The whole specifier is skipped, so its later letters are not read again as shorter
        // specifiers.
        pos += std::size_t(kSpecifierLengths[id]);
    }
    return result;
}

std::wstring zkFormatDateTime_OLD::formatDateTime(double value, std::wstring const& pattern) const
{
    std::vector<short> components(std::size_t(zkDateTime_OLD::kMaxNumOfComponents), 0);
    zkDateTime_OLD::valueToComponents(value, components);
    return formatDateTime(components, pattern);
}

// Steps by one character, so tokens inside longer ones count: the "h" of "Month".
bool zkFormatDateTime_OLD::hasSpecifierOf(std::wstring const& pattern, bool timeSet) const
{
    for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
        short const id = matchSpecifier(pattern, pos);
        if (id != kUndefined && (timeSet ? isTimeSpecifier(id) : isDateSpecifier(id)))
            return true;
    }
    return false;
}

bool zkFormatDateTime_OLD::hasTimeSpecifier(std::wstring const& pattern) const
{
    return hasSpecifierOf(pattern, true);
}

bool zkFormatDateTime_OLD::hasDateSpecifier(std::wstring const& pattern) const
{
    return hasSpecifierOf(pattern, false);
}

// ---------------------------------------------------------------- texts of values

std::wstring zkFormatDateTime_OLD::getDateFormat() const
{
    // Without settings the pattern is month, day and year joined by hyphens, and 5 March 2024
    // reads "3-5-2024". An order that is neither kMDY nor kDMY, an undefined one included, ends in
    // the year-first form.
    short const order = mSettings ? mSettings->getDateOrderID() : kMDY;
    std::wstring const ds =
        getDateSeparator(mSettings ? mSettings->getDateSeparatorID() : kDateSeparatorHyphen);
    std::wstring const y = specifierText(mSettings ? mSettings->getYearFormatID() : kYYYY);
    std::wstring const m = specifierText(mSettings ? mSettings->getMonthFormatID() : kM);
    std::wstring const d = specifierText(mSettings ? mSettings->getDayFormatID() : kD);
    if (order == kMDY)
        return m + ds + d + ds + y;
    if (order == kDMY)
        return d + ds + m + ds + y;
    return y + ds + m + ds + d;
}

std::wstring zkFormatDateTime_OLD::hourText() const
{
    return specifierText(mSettings ? mSettings->getHourFormatID() : kh);
}

std::wstring zkFormatDateTime_OLD::minuteText() const
{
    return specifierText(mSettings ? mSettings->getMinuteFormatID() : kmm);
}

std::wstring zkFormatDateTime_OLD::timeSeparator() const
{
    return getTimeSeparator(mSettings ? mSettings->getTimeSeparatorID() : kTimeSeparatorColon);
}

// Seconds appear when the settings define a format for them. Without settings the pattern is hours
// and two-digit minutes, such as "9:05".
std::wstring zkFormatDateTime_OLD::getTimeFormat() const
{
    std::wstring pattern = hourText() + timeSeparator() + minuteText();
    if (mSettings && mSettings->isSecondFormatDefined())
        pattern += timeSeparator() + specifierText(mSettings->getSecondFormatID());
    return pattern;
}

// The pattern shows just the parts the value has. With neither a date nor a time it stays empty,
// and so does the result.
std::wstring zkFormatDateTime_OLD::formatDefault(double value) const
{
    std::wstring pattern;
    if (zkDateTime_OLD::hasDateComponent(value)) {
        pattern = getDateFormat();
        if (zkDateTime_OLD::hasTimeComponent(value))
            pattern += L" " + getTimeFormat();
    } else if (zkDateTime_OLD::hasTimeComponent(value)) {
        pattern = getTimeFormat();
    }
    return formatDateTime(value, pattern);
}

std::wstring zkFormatDateTime_OLD::formatDefault(std::vector<short> const& components) const
{
    std::wstring pattern;
    if (zkDateTime_OLD::hasDateComponent(components)) {
        pattern = getDateFormat();
        if (zkDateTime_OLD::hasTimeComponent(components))
            pattern += L" " + getTimeFormat();
    } else if (zkDateTime_OLD::hasTimeComponent(components)) {
        pattern = getTimeFormat();
    }
    return formatDateTime(components, pattern);
}

// Without a specifier the value does not appear at all. With one, the magnitude is formatted,
// because a negative sign is a mark on the value and not part of its date.
std::wstring zkFormatDateTime_OLD::toString(double value)
{
    if (!hasFormatSpecifier())
        return getPrefixString() + getPostfixString();
    return getPrefixString() + formatDateTime(std::fabs(value), getFormatSpecifier()) +
           getPostfixString();
}

// The given format stays stored after the call. Since errors stick, one recorded earlier also
// leads to the default form, even when this text is good, until resetError() or setDefaults()
// clears it. The default form carries no prefix or postfix.
std::wstring zkFormatDateTime_OLD::toString(double value, std::wstring const& formatText)
{
    setFormat(formatText);
    if (isError())
        return formatDefault(std::fabs(value));
    return toString(value);
}

// ---------------------------------------------------------------- automatic patterns

namespace
{
// Which parts of the time of day a set of values shows.
struct TimeParts {
    bool hours = false;
    bool minutes = false;
    bool seconds = false;
    short decimals = 0;

    void add(std::vector<short> const& c)
    {
        hours = hours || c[3] != 0;
        minutes = minutes || c[4] != 0;
        seconds = seconds || c[5] != 0;
        short const ms = c[6];
        // Finds the fewest decimals that show the milliseconds in full: 500 needs 1, 250 needs 2
        // and 125 needs 3. The maximum is kept, so the finest value decides for the whole set.
        if (ms != 0)
            decimals = std::max<short>(decimals, ms % 100 == 0 ? 1 : ms % 10 == 0 ? 2 : 3);
    }
};

// The vector starts empty and is sized by valueToComponents; callers read entries up to index 6.
std::vector<short> componentsOf(double value)
{
    std::vector<short> c;
    zkDateTime_OLD::valueToComponents(value, c);
    return c;
}

// The specifiers a date unit's labels may show and still sit between its ticks.
bool isAllowedForUnit(short unit, short id)
{
    using F = zkFormatDateTime_OLD;
    // The cases fall through from fine to coarse, so each unit allows its own specifiers and those
    // of the coarser units after it. A week's label may show week, month, quarter or year, a
    // quarter's label just quarter or year. Time units reach the default and allow nothing.
    switch (unit) {
    case zkAxisScaling::kDay:
        return isDateSpecifier(id);
    case zkAxisScaling::kWeek:
        if (id == F::kWY || id == F::kWWY)
            return true;
        [[fallthrough]];
    case zkAxisScaling::kMonth:
        if (id == F::kMONTH || id == F::kMonth || id == F::kMON || id == F::kMon ||
            id == F::kMo || id == F::kMM || id == F::kM)
            return true;
        [[fallthrough]];
    case zkAxisScaling::kQuarter:
        if (id == F::kQ || id == F::kQx || id == F::kQX)
            return true;
        [[fallthrough]];
    case zkAxisScaling::kYear:
        return id == F::kYYYY || id == F::kYY;
    default:
        return false;
    }
}

// Relies on the numeric order of the unit constants: whatever lies from kSecond to kHour counts as
// a time unit, so a new constant in that range would count too.
bool isTimeUnit(short unit)
{
    return unit <= zkAxisScaling::kHour && unit >= zkAxisScaling::kSecond;
}
}  // namespace

// The finest part decides, and everything coarser is shown with it. Decimals imply seconds, so a
// set holding 12.5 s gets hours, minutes, seconds and one decimal; a set with full hours alone
// still gets minutes, as in "9:00". The decimal point follows the settings.
std::wstring zkFormatDateTime_OLD::prepareTimeFormat(bool hours, bool minutes, bool seconds,
                                                     short decimals) const
{
    std::wstring const ts = timeSeparator();
    std::wstring const withSeconds =
        hourText() + ts + minuteText() + ts +
        specifierText(mSettings ? mSettings->getSecondFormatID() : kss);
    if (decimals != 0) {
        wchar_t const point = mSettings ? mSettings->getDecimalPointCharacter() : L'.';
        short const fraction = decimals == 1 ? kz1 : decimals == 2 ? kz2 : kz3;
        return withSeconds + point + specifierText(fraction);
    }
    if (seconds)
        return withSeconds;
    if (minutes || hours)
        return hourText() + ts + minuteText();
    return std::wstring();
}

// The date pattern is taken from the settings here, while the time pattern is the caller's,
// already fitted to the values.
std::wstring zkFormatDateTime_OLD::joinPattern(bool hasDate, bool hasTime,
                                               std::wstring const& timePattern) const
{
    if (hasDate && hasTime)
        return getDateFormat() + L" " + timePattern;
    if (hasDate)
        return getDateFormat();
    if (hasTime)
        return timePattern;
    return std::wstring();
}

std::wstring zkFormatDateTime_OLD::find(double value) const
{
    return find(std::vector<double>(1, value));
}

// A negative value marks an item that holds both a date and a time, so its magnitude is
// measured and both parts are shown.
std::wstring zkFormatDateTime_OLD::find(std::vector<double> const& values) const
{
    bool const anyNegative =
        std::any_of(values.begin(), values.end(), [](double v) { return v < 0.0; });
    bool const hasDate =
        anyNegative || std::any_of(values.begin(), values.end(), [](double v) {
            return zkDateTime_OLD::hasDateComponent(v);
        });
    bool const hasTime =
        anyNegative || std::any_of(values.begin(), values.end(), [](double v) {
            return zkDateTime_OLD::hasTimeComponent(v);
        });
    TimeParts parts;
    if (hasTime) {
        // The parts are gathered over all values so that every label of the set gets the same
        // pattern: 9:00 next to 9:30:15 is shown with seconds as well.
        for (double v : values)
            parts.add(componentsOf(std::fabs(v)));
    }
    return joinPattern(hasDate, hasTime,
                       prepareTimeFormat(parts.hours, parts.minutes, parts.seconds, parts.decimals));
}

// The major labels of the coarse units are fixed; their separators do not follow the
// settings because the axis places them by these exact patterns.
std::wstring zkFormatDateTime_OLD::find(std::vector<double> const& values, short unit,
                                        short minorUnit, short tickKind) const
{
    if (tickKind == zkAxisScaling::kMajor) {
        switch (unit) {
        case zkAxisScaling::kYear:
            return kSpecifiers[kYYYY];
        case zkAxisScaling::kQuarter:
            return std::wstring(kSpecifiers[kQ]) + L"/" + kSpecifiers[kYYYY];
        case zkAxisScaling::kMonth:
            return std::wstring(kSpecifiers[kM]) + L"/" + kSpecifiers[kYYYY];
        case zkAxisScaling::kWeek:
            return std::wstring(kSpecifiers[kWY]) + L"/" + kSpecifiers[kYYYY];
        default:
            // Days and the time units have no fixed major pattern, so theirs is derived from the
            // values.
            return find(values);
        }
    }
    if (tickKind != zkAxisScaling::kMinor)
        return std::wstring();
    // Minor labels exist for the pairs listed here; any other pair, and any tick kind besides
    // major and minor, gives an empty pattern and thus no label. Under a year, months shrink to
    // their first letter; under a week, days shrink to the weekday's first letter.
    if (unit == zkAxisScaling::kYear && minorUnit == zkAxisScaling::kQuarter)
        return kSpecifiers[kQ];
    if (unit == zkAxisScaling::kYear && minorUnit == zkAxisScaling::kMonth)
        return kSpecifiers[kMo];
    if (unit == zkAxisScaling::kMonth && minorUnit == zkAxisScaling::kDay)
        return kSpecifiers[kD];
    if (unit == zkAxisScaling::kWeek && minorUnit == zkAxisScaling::kDay)
        return kSpecifiers[kWD1];
    if (unit == zkAxisScaling::kDay && minorUnit == zkAxisScaling::kHour)
        return std::wstring(kSpecifiers[kh]) + L":" + kSpecifiers[kmm];
    return std::wstring();
}

// Plain substring searches, longest specifier first: an allowed one is taken out once so
// that its letters do not count again as a finer specifier ("Month" holds "h").
bool zkFormatDateTime_OLD::doShiftLabels(short unit, std::wstring const& pattern)
{
    // Labels of time units stay at their ticks whatever the pattern says.
    if (isTimeUnit(unit))
        return false;
    std::wstring rest = pattern;
    for (short id = 0; id < kNumOfSpecifiers; ++id) {
        std::size_t const pos = rest.find(kSpecifiers[id]);
        if (pos == std::wstring::npos)
            continue;
        // One specifier finer than the unit is enough to refuse: month and year may sit between
        // the ticks of a month axis, but a day number belongs to one tick. A pattern without any
        // specifier passes.
        if (!isAllowedForUnit(unit, id))
            return false;
        rest.erase(pos, std::size_t(kSpecifierLengths[id]));
    }
    return true;
}

// ---------------------------------------------------------------- differences

namespace
{
// The period between two values as days plus a time of day, in the value form.
double periodOf(double value1, double value2)
{
    // The difference is taken in decimal form and then converted back. Its magnitude is used, so
    // the order of the two values does not matter.
    return zkDateTime_OLD::fromDecimal(
        std::fabs(zkDateTime_OLD::toDecimal(value2) - zkDateTime_OLD::toDecimal(value1)));
}

// Whole days and the time of day of a period. A fraction that rounds up to a whole day
// is carried into the days, so a period of exactly one day never reads as 0 days 24:00.
struct Period {
    int64_t days = 0;
    std::vector<short> time;

    explicit Period(double period)
        : days(zkMath::roundToLong(zkMath::integ(period))), time(componentsOf(zkMath::frac(period)))
    {
        // The carry leaves the total unchanged: 2 days and 24:00 become 3 days and 0:00, both 72
        // hours.
        if (time[3] >= 24) {
            days += 1;
            time[3] = short(time[3] - 24);
        }
    }
};
}  // namespace

// Two pure dates give the period as a plain number of days. As soon as one value has a time, the
// result counts total hours: 1 day, 2 hours and 5 minutes give 1 * 24 + 2 = 26, hence "26:05".
// Seconds and milliseconds are added when they are not zero.
std::wstring zkFormatDateTime_OLD::diffToString(double value1, double value2)
{
    double const period = periodOf(value1, value2);
    if (!zkDateTime_OLD::hasTimeComponent(value1) && !zkDateTime_OLD::hasTimeComponent(value2))
        return zkString_OLD::toString(period);
    Period const p(period);
    std::wostringstream out;
    out.imbue(std::locale::classic());
    // The days are 64 bits wide, so the hour total is computed in that width and long periods do
    // not overflow a short. The classic locale keeps totals above 999 free of grouping marks.
    out << p.days * 24 + p.time[3] << L':' << twoDigits(p.time[4]);
    if (p.time[5] != 0)
        out << L':' << twoDigits(p.time[5]);
    if (p.time[6] != 0)
        out << L'.' << threeDigits(p.time[6]);
    return out.str();
}

// The format text replaces the stored one, and an error recorded before this call also leads to
// the fallback, whose text has neither prefix nor postfix.
std::wstring zkFormatDateTime_OLD::diffToString(double value1, double value2,
                                                std::wstring const& formatText)
{
    Period const p(periodOf(value1, value2));
    setFormat(formatText);
    // The day component is a short: a longer period falls back to the total hours, which
    // have no such limit.
    if (isError() || p.days > zkLimits::kMaxShortValue)
        return diffToString(value1, value2);
    if (!hasFormatSpecifier())
        return getPrefixString() + getPostfixString();
    // The period is dressed as a component list: year and month are zero and the day slot holds
    // the number of whole days. For 45 days and 3 hours a day specifier prints 45 and an hour
    // specifier 3, the rest beyond whole days.
    std::vector<short> components = p.time;
    components[0] = 0;
    components[1] = 0;
    // The comparison with kMaxShortValue above keeps this conversion from losing digits.
    components[2] = short(p.days);
    return getPrefixString() + formatDateTime(components, getFormatSpecifier()) +
           getPostfixString();
}
