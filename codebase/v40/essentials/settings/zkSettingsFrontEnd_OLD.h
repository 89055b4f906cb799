#ifndef ZK_SETTINGS_FRONT_END_OLD_H
#define ZK_SETTINGS_FRONT_END_OLD_H

#include <cstdint>

#include "zkFilePath.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The old front-end settings: the language of the messages the old composers write, and a
// directory of the front end.
class zkSettingsFrontEnd_OLD {
public:
    static constexpr int32_t kLanguageIDEnglish = 1;
    static constexpr int32_t kLanguageIDJapanese = 2;
    static constexpr int32_t kLanguageIDGerman = 3;
    static constexpr int32_t kLanguageIDSpanish = 4;
    static constexpr int32_t kLanguageIDFrench = 5;
    static constexpr int32_t kLanguageIDChinese = 6;

    zkSettingsFrontEnd_OLD() = default;
    zkSettingsFrontEnd_OLD(zkSettingsFrontEnd_OLD const& other) = default;
    zkSettingsFrontEnd_OLD& operator=(zkSettingsFrontEnd_OLD const& other) = default;
    ~zkSettingsFrontEnd_OLD() = default;

    zkFilePath const& getParentDirectory() const { return mParentDirectory; }
    void setParentDirectory(zkFilePath const& directory) { mParentDirectory = directory; }

    long getLanguageID() const { return mLanguageID; }
    void setLanguageID(long languageID) { mLanguageID = static_cast<int32_t>(languageID); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkFilePath mParentDirectory;
    int32_t mLanguageID = kLanguageIDEnglish;
};

} // namespace zkGRAPH

#endif
