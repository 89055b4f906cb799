#ifndef ZK_SETTINGS_LOCALE_H
#define ZK_SETTINGS_LOCALE_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The locale part of the kernel settings: the language of v40 messages and a date order.
class zkSettingsLocale {
public:
    static constexpr int32_t kLanguageIDEnglish = 1;
    static constexpr int32_t kLanguageIDJapanese = 2;
    static constexpr int32_t kLanguageIDGerman = 3;
    static constexpr int32_t kLanguageIDSpanish = 4;
    static constexpr int32_t kLanguageIDFrench = 5;
    static constexpr int32_t kLanguageIDChinese = 6;

    zkSettingsLocale() = default;
    zkSettingsLocale(zkSettingsLocale const& other) = default;
    zkSettingsLocale& operator=(zkSettingsLocale const& other) = default;
    ~zkSettingsLocale() = default;

    long getLanguageID() const { return mLanguageID; }
    void setLanguageID(long languageID) { mLanguageID = static_cast<int32_t>(languageID); }
    long getDateOrderID() const { return mDateOrderID; }
    void setDateOrderID(long dateOrderID) { mDateOrderID = static_cast<int32_t>(dateOrderID); }
    bool isDateOrderDefined() const { return mDateOrderID != -1; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // 0 is none of the listed languages; messages then read English.
    int32_t mLanguageID = 0;
    // -1: no date order set.
    int32_t mDateOrderID = -1;
};

} // namespace zkGRAPH

#endif
