#ifndef ZK_SETTINGS_ERROR_OLD_H
#define ZK_SETTINGS_ERROR_OLD_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The old error-display settings: which parts an old-style message shows and which texts
// frame it.
class zkSettingsError_OLD {
public:
    static constexpr int32_t kOneLine = -1;
    static constexpr bool kDefaultDoPlayAlertSound = true;
    static constexpr bool kDefaultDoShowErrorCode = true;
    static constexpr bool kDefaultDoShowDescription = true;
    static constexpr bool kDefaultDoShowInputErrorLocation = true;
    static constexpr bool kDefaultDoShowErrScriptPart = true;
    static constexpr bool kDefaultDoShowLocation = true;
    static constexpr bool kDefaultDoShowAddlInfo = true;
    static constexpr wchar_t kDefaultMessagePrefix[] = L"";
    static constexpr wchar_t kDefaultErrPartPrefix[] = L"--->";
    static constexpr wchar_t kDefaultErrPartPostfix[] = L"<---";

    zkSettingsError_OLD();
    zkSettingsError_OLD(zkSettingsError_OLD const& other) = default;
    zkSettingsError_OLD& operator=(zkSettingsError_OLD const& other) = default;
    ~zkSettingsError_OLD() = default;

    bool getDoPlayAlertSound() const { return mDoPlayAlertSound; }
    bool getDoShowErrorCode() const { return mDoShowErrorCode; }
    bool getDoShowDescription() const { return mDoShowDescription; }
    bool getDoShowInputErrorLocation() const { return mDoShowInputErrorLocation; }
    bool getDoShowErrScriptPart() const { return mDoShowErrScriptPart; }
    bool getDoShowLocation() const { return mDoShowLocation; }
    bool getDoShowAddlInfo() const { return mDoShowAddlInfo; }
    int32_t getMaxCharsOfErrScriptPart() const { return mMaxCharsOfErrScriptPart; }
    zkString_v3 getMessagePrefix() const { return mMessagePrefix; }
    zkString_v3 getErrPartPrefix() const { return mErrPartPrefix; }
    zkString_v3 getErrPartPostfix() const { return mErrPartPostfix; }

    void setDoPlayAlertSound(bool doPlay) { mDoPlayAlertSound = doPlay; }
    void setDoShowErrorCode(bool doShow) { mDoShowErrorCode = doShow; }
    void setDoShowDescription(bool doShow) { mDoShowDescription = doShow; }
    void setDoShowInputErrorLocation(bool doShow) { mDoShowInputErrorLocation = doShow; }
    void setDoShowErrScriptPart(bool doShow) { mDoShowErrScriptPart = doShow; }
    void setDoShowLocation(bool doShow) { mDoShowLocation = doShow; }
    void setDoShowAddlInfo(bool doShow) { mDoShowAddlInfo = doShow; }
    void setMaxCharsOfErrScriptPart(long maxChars)
    {
        mMaxCharsOfErrScriptPart = static_cast<int32_t>(maxChars);
    }
    void setMessagePrefix(zkString_v3 const& prefix) { mMessagePrefix = prefix; }
    void setErrPartPrefix(zkString_v3 const& prefix) { mErrPartPrefix = prefix; }
    void setErrPartPostfix(zkString_v3 const& postfix) { mErrPartPostfix = postfix; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mDoPlayAlertSound;
    bool mDoShowErrorCode;
    bool mDoShowDescription;
    bool mDoShowInputErrorLocation;
    bool mDoShowErrScriptPart;
    int32_t mMaxCharsOfErrScriptPart;
    zkString_v3 mMessagePrefix;
    zkString_v3 mErrPartPrefix;
    zkString_v3 mErrPartPostfix;
    bool mDoShowLocation;
    bool mDoShowAddlInfo;
};

} // namespace zkGRAPH

#endif
