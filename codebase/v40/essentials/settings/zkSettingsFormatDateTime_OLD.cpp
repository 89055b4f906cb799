#include "zkSettingsFormatDateTime_OLD.h"

#include "zkDateTimeConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkSystemSettings.h"

namespace zkGRAPH {

namespace {

constexpr std::size_t kNumOfMonths = 12;
constexpr std::size_t kNumOfWeekdays = 7;

short orDefault(int32_t id, short fallback)
{
    return id == -1 ? fallback : static_cast<short>(id);
}

std::wstring nameAt(std::vector<std::wstring> const& names, short index, std::size_t bound)
{
    if (index < 0 || static_cast<std::size_t>(index) >= bound ||
        static_cast<std::size_t>(index) >= names.size())
        return std::wstring();
    return names[static_cast<std::size_t>(index)];
}

} // namespace

zkSettingsFormatDateTime_OLD::zkSettingsFormatDateTime_OLD()
    : mDateOrderID(kUndefinedID), mDateSeparatorID(kUndefinedID), mTimeSeparatorID(kUndefinedID),
      mYearFormatID(kUndefinedID), mMonthFormatID(kUndefinedID), mDayFormatID(kUndefinedID),
      mHourFormatID(kUndefinedID), mMinuteFormatID(kUndefinedID), mSecondFormatID(kUndefinedID),
      mWeekStartIndex(kDefaultWeekStartIndex)
{
    setUpDefaultMonthNames();
    setUpDefaultWeekdayNames();
}

short zkSettingsFormatDateTime_OLD::getDateOrderID() const
{
    return orDefault(mDateOrderID, zkDateTimeConstants::kMDY);
}

short zkSettingsFormatDateTime_OLD::getDateSeparatorID() const
{
    return orDefault(mDateSeparatorID, zkDateTimeConstants::kDateSeparatorHyphen);
}

short zkSettingsFormatDateTime_OLD::getTimeSeparatorID() const
{
    return orDefault(mTimeSeparatorID, zkDateTimeConstants::kTimeSeparatorColon);
}

short zkSettingsFormatDateTime_OLD::getYearFormatID() const
{
    return orDefault(mYearFormatID, zkDateTimeConstants::kYYYY);
}

short zkSettingsFormatDateTime_OLD::getMonthFormatID() const
{
    return orDefault(mMonthFormatID, zkDateTimeConstants::kM);
}

short zkSettingsFormatDateTime_OLD::getDayFormatID() const
{
    return orDefault(mDayFormatID, zkDateTimeConstants::kD);
}

short zkSettingsFormatDateTime_OLD::getHourFormatID() const
{
    return orDefault(mHourFormatID, zkDateTimeConstants::kh);
}

short zkSettingsFormatDateTime_OLD::getMinuteFormatID() const
{
    return orDefault(mMinuteFormatID, zkDateTimeConstants::kmm);
}

short zkSettingsFormatDateTime_OLD::getSecondFormatID() const
{
    return orDefault(mSecondFormatID, zkDateTimeConstants::kss);
}

std::wstring zkSettingsFormatDateTime_OLD::getMonthName(short index) const
{
    return nameAt(mMonthNames, index, kNumOfMonths);
}

std::wstring zkSettingsFormatDateTime_OLD::getShortMonthName(short index) const
{
    return nameAt(mShortMonthNames, index, kNumOfMonths);
}

std::wstring zkSettingsFormatDateTime_OLD::getWeekdayName(short index) const
{
    return nameAt(mWeekdayNames, index, kNumOfWeekdays);
}

std::wstring zkSettingsFormatDateTime_OLD::getShortWeekdayName(short index) const
{
    return nameAt(mShortWeekdayNames, index, kNumOfWeekdays);
}

// The English names are those of the system settings, which hold the one copy of them.
void zkSettingsFormatDateTime_OLD::setUpDefaultMonthNames()
{
    zkSystemSettings const names;
    mMonthNames = names.getMonthNames();
    mShortMonthNames = names.getShortMonthNames();
}

void zkSettingsFormatDateTime_OLD::setUpDefaultWeekdayNames()
{
    zkSystemSettings const names;
    mWeekdayNames = names.getWeekdayNames();
    mShortWeekdayNames = names.getShortWeekdayNames();
}

zkString_v3 zkSettingsFormatDateTime_OLD::serialize(long target, long what, long levels,
                                                    long indent, zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSettingsFormatDateTime_OLD");
    if (writer.doAddConstants())
        writer.addConstant(out, "tSInt", "kDefaultWeekStartIndex",
                           static_cast<long>(kDefaultWeekStartIndex));
    if (writer.doAddVariables()) {
        struct Member {
            char const* name;
            int32_t value;
        };
        Member const members[] = {
            {"mDateOrderID    ", mDateOrderID},    {"mDateSeparatorID", mDateSeparatorID},
            {"mTimeSeparatorID", mTimeSeparatorID}, {"mYearFormatID   ", mYearFormatID},
            {"mMonthFormatID  ", mMonthFormatID},  {"mDayFormatID    ", mDayFormatID},
            {"mHourFormatID   ", mHourFormatID},   {"mMinuteFormatID ", mMinuteFormatID},
            {"mSecondFormatID ", mSecondFormatID}, {"mWeekStartIndex ", mWeekStartIndex},
        };
        for (Member const& member : members)
            writer.addVariable(out, "tSInt", member.name, static_cast<long>(member.value));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
