#ifndef ZK_SETTINGS_FRONT_END_OLD_H
#define ZK_SETTINGS_FRONT_END_OLD_H

#include <cstdint>

namespace zkGRAPH {

// The old front-end settings: the language of the messages the old composers write.
class zkSettingsFrontEnd_OLD {
public:
    static constexpr int32_t kLanguageIDEnglish = 1;
    static constexpr int32_t kLanguageIDJapanese = 2;
    static constexpr int32_t kLanguageIDGerman = 3;
    static constexpr int32_t kLanguageIDSpanish = 4;
    static constexpr int32_t kLanguageIDFrench = 5;
    static constexpr int32_t kLanguageIDChinese = 6;

    zkSettingsFrontEnd_OLD() = default;

    long getLanguageID() const { return mLanguageID; }
    void setLanguageID(long languageID) { mLanguageID = static_cast<int32_t>(languageID); }

private:
    int32_t mLanguageID = kLanguageIDEnglish;
};

} // namespace zkGRAPH

#endif
