#ifndef ZK_SETTINGS_SOURCE_H
#define ZK_SETTINGS_SOURCE_H

#include <cstddef>
#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The options that shape v40 error messages (which parts they show, their prefix, the marks
// around the offending part of a quoted line) and whether value parsers may fall back silently.
class zkSettingsSource {
public:
    // A limit of the line excerpt that stands for one whole line.
    static constexpr int32_t kOneLine = -1;
    // The marks that stand for what a piece of an excerpt longer than the platform's excerpt
    // length (zkplatform/excerpt.h) leaves out, in the script reader and the XML readers alike:
    // a message about a 60 MB text must not repeat it, while a line of ordinary length stays
    // whole.
    static constexpr wchar_t kExcerptEllipsis[] = L"...";

    zkSettingsSource();
    zkSettingsSource(zkSettingsSource const& other) = default;
    zkSettingsSource& operator=(zkSettingsSource const& other) = default;
    ~zkSettingsSource() = default;

    bool getDoShowErrorID() const { return mDoShowErrorID; }
    void setDoShowErrorID(bool doShow) { mDoShowErrorID = doShow; }
    bool getDoShowDescription() const { return mDoShowDescription; }
    void setDoShowDescription(bool doShow) { mDoShowDescription = doShow; }
    bool getDoShowScriptLineCode() const { return mDoShowScriptLineCode; }
    void setDoShowScriptLineCode(bool doShow) { mDoShowScriptLineCode = doShow; }
    bool getDoShowProgramCodeWhere() const { return mDoShowProgramCodeWhere; }
    void setDoShowProgramCodeWhere(bool doShow) { mDoShowProgramCodeWhere = doShow; }
    bool getDoShowAddlInfo() const { return mDoShowAddlInfo; }
    void setDoShowAddlInfo(bool doShow) { mDoShowAddlInfo = doShow; }
    bool getDoPlayAlertSound() const { return mDoPlayAlertSound; }
    void setDoPlayAlertSound(bool doPlay) { mDoPlayAlertSound = doPlay; }
    bool getDoAllowSilentFallbacks() const { return mDoAllowSilentFallbacks; }
    void setDoAllowSilentFallbacks(bool doAllow) { mDoAllowSilentFallbacks = doAllow; }

    long getMaxCharsOfScriptLineCode() const { return mMaxCharsOfScriptLineCode; }
    void setMaxCharsOfScriptLineCode(long maxChars)
    {
        mMaxCharsOfScriptLineCode = static_cast<int32_t>(maxChars);
    }

    zkString_v3 const& getMessagePrefix() const { return mMessagePrefix; }
    void setMessagePrefix(zkString_v3 const& prefix) { mMessagePrefix = prefix; }
    zkString_v3 const& getScriptLineCodePrefix() const { return mScriptLineCodePrefix; }
    void setScriptLineCodePrefix(zkString_v3 const& prefix) { mScriptLineCodePrefix = prefix; }
    zkString_v3 const& getScriptLineCodePostfix() const { return mScriptLineCodePostfix; }
    void setScriptLineCodePostfix(zkString_v3 const& postfix) { mScriptLineCodePostfix = postfix; }
    zkString_v3 const& getScriptLineCodeEllipsisChars() const { return mScriptLineCodeEllipsisChars; }
    void setScriptLineCodeEllipsisChars(zkString_v3 const& chars)
    {
        mScriptLineCodeEllipsisChars = chars;
    }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mDoShowErrorID = true;
    bool mDoShowDescription = true;
    bool mDoShowScriptLineCode = true;
    bool mDoShowProgramCodeWhere = true;
    bool mDoShowAddlInfo = true;
    bool mDoPlayAlertSound = true;
    bool mDoAllowSilentFallbacks = true;
    int32_t mMaxCharsOfScriptLineCode = kOneLine;
    zkString_v3 mMessagePrefix;
    zkString_v3 mScriptLineCodePrefix;
    zkString_v3 mScriptLineCodePostfix;
    zkString_v3 mScriptLineCodeEllipsisChars;
};

} // namespace zkGRAPH

#endif
