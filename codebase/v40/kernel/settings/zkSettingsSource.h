#ifndef ZK_SETTINGS_SOURCE_H
#define ZK_SETTINGS_SOURCE_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The options that shape v40 error messages: which parts they show and their prefix.
class zkSettingsSource {
public:
    zkSettingsSource() = default;

    bool getDoShowErrorID() const { return mDoShowErrorID; }
    void setDoShowErrorID(bool doShow) { mDoShowErrorID = doShow; }
    bool getDoShowDescription() const { return mDoShowDescription; }
    void setDoShowDescription(bool doShow) { mDoShowDescription = doShow; }
    bool getDoShowScriptLineCode() const { return mDoShowScriptLineCode; }
    void setDoShowScriptLineCode(bool doShow) { mDoShowScriptLineCode = doShow; }
    bool getDoShowAddlInfo() const { return mDoShowAddlInfo; }
    void setDoShowAddlInfo(bool doShow) { mDoShowAddlInfo = doShow; }

    zkString_v3 const& getMessagePrefix() const { return mMessagePrefix; }
    void setMessagePrefix(zkString_v3 const& prefix) { mMessagePrefix = prefix; }

private:
    bool mDoShowErrorID = true;
    bool mDoShowDescription = true;
    bool mDoShowScriptLineCode = true;
    bool mDoShowAddlInfo = true;
    zkString_v3 mMessagePrefix;
};

} // namespace zkGRAPH

#endif
