#ifndef ZK_SETTINGS_FORMAT_NUMBER_OLD_H
#define ZK_SETTINGS_FORMAT_NUMBER_OLD_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The old number-format defaults that the number formatter starts from.
class zkSettingsFormatNumber_OLD {
public:
    static constexpr int32_t kDefaultFieldWidth = -1;
    static constexpr wchar_t const* kDefaultNumberFormat = L"u";
    static constexpr wchar_t const* kDefaultFillCharacter = L" ";
    static constexpr wchar_t const* kDefaultDecimalPointCharacter = L".";
    static constexpr wchar_t const* kDefaultThousandsSeparator = L"";
    static constexpr wchar_t const* kDefaultThousandsGrouping = L"3";

    zkSettingsFormatNumber_OLD();
    zkSettingsFormatNumber_OLD(zkSettingsFormatNumber_OLD const& other) = default;
    zkSettingsFormatNumber_OLD& operator=(zkSettingsFormatNumber_OLD const& other) = default;
    ~zkSettingsFormatNumber_OLD() = default;

    // -1: no field width.
    int32_t getFieldWidth() const { return mFieldWidth; }
    void setFieldWidth(long width) { mFieldWidth = static_cast<int32_t>(width); }

    zkString_v3 getDefaultNumberFormat() const { return mDefaultNumberFormat; }
    zkString_v3 getFillCharacter() const { return mFillCharacter; }
    zkString_v3 getDecimalPointCharacter() const { return mDecimalPointCharacter; }
    zkString_v3 getThousandsSeparator() const { return mThousandsSeparator; }
    zkString_v3 getThousandsGrouping() const { return mThousandsGrouping; }

    void setDefaultNumberFormat(zkString_v3 const& format) { mDefaultNumberFormat = format; }
    void setFillCharacter(zkString_v3 const& fill) { mFillCharacter = fill; }
    void setDecimalPointCharacter(zkString_v3 const& point) { mDecimalPointCharacter = point; }
    void setThousandsSeparator(zkString_v3 const& separator) { mThousandsSeparator = separator; }
    void setThousandsGrouping(zkString_v3 const& grouping) { mThousandsGrouping = grouping; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mFieldWidth;
    zkString_v3 mDefaultNumberFormat;
    zkString_v3 mFillCharacter;
    zkString_v3 mDecimalPointCharacter;
    zkString_v3 mThousandsSeparator;
    zkString_v3 mThousandsGrouping;
};

} // namespace zkGRAPH

#endif
