#ifndef ZK_SETTINGS_LOCALE_H
#define ZK_SETTINGS_LOCALE_H

#include <cstdint>

namespace zkGRAPH {

// The locale part of the kernel settings: the language of v40 messages.
class zkSettingsLocale {
public:
    static constexpr int32_t kLanguageIDEnglish = 1;
    static constexpr int32_t kLanguageIDJapanese = 2;
    static constexpr int32_t kLanguageIDGerman = 3;
    static constexpr int32_t kLanguageIDSpanish = 4;
    static constexpr int32_t kLanguageIDFrench = 5;
    static constexpr int32_t kLanguageIDChinese = 6;

    zkSettingsLocale() = default;

    long getLanguageID() const { return mLanguageID; }
    void setLanguageID(long languageID) { mLanguageID = static_cast<int32_t>(languageID); }

private:
    // 0 is none of the listed languages; messages then read English.
    int32_t mLanguageID = 0;
};

} // namespace zkGRAPH

#endif
