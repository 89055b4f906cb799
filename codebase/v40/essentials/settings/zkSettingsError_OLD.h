#ifndef ZK_SETTINGS_ERROR_OLD_H
#define ZK_SETTINGS_ERROR_OLD_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The old error-display settings: which parts an old-style message shows.
class zkSettingsError_OLD {
public:
    static constexpr bool kDefaultDoShowErrorCode = true;
    static constexpr bool kDefaultDoShowDescription = true;
    static constexpr bool kDefaultDoShowErrScriptPart = true;
    static constexpr bool kDefaultDoShowLocation = true;
    static constexpr bool kDefaultDoShowAddlInfo = true;

    zkSettingsError_OLD() = default;

    bool getDoShowErrorCode() const { return mDoShowErrorCode; }
    bool getDoShowDescription() const { return mDoShowDescription; }
    bool getDoShowErrScriptPart() const { return mDoShowErrScriptPart; }
    bool getDoShowLocation() const { return mDoShowLocation; }
    bool getDoShowAddlInfo() const { return mDoShowAddlInfo; }
    zkString_v3 getMessagePrefix() const { return mMessagePrefix; }

    void setDoShowErrorCode(bool doShow) { mDoShowErrorCode = doShow; }
    void setDoShowDescription(bool doShow) { mDoShowDescription = doShow; }
    void setDoShowErrScriptPart(bool doShow) { mDoShowErrScriptPart = doShow; }
    void setDoShowLocation(bool doShow) { mDoShowLocation = doShow; }
    void setDoShowAddlInfo(bool doShow) { mDoShowAddlInfo = doShow; }
    void setMessagePrefix(zkString_v3 const& prefix) { mMessagePrefix = prefix; }

private:
    bool mDoShowErrorCode = kDefaultDoShowErrorCode;
    bool mDoShowDescription = kDefaultDoShowDescription;
    bool mDoShowErrScriptPart = kDefaultDoShowErrScriptPart;
    zkString_v3 mMessagePrefix;
    bool mDoShowLocation = kDefaultDoShowLocation;
    bool mDoShowAddlInfo = kDefaultDoShowAddlInfo;
};

} // namespace zkGRAPH

#endif
