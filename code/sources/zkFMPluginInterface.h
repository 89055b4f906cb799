#ifndef ZK_FM_PLUGIN_INTERFACE_H
#define ZK_FM_PLUGIN_INTERFACE_H

#include <string>

#include <zkplatform/fmx_calculations.h>

#include "zkPluginTexts.h"

namespace zkGRAPH {

// The plug-in state the external functions share between calls: the message language,
// what the host told about itself at init, and the folder of the last drawing call.
class zkFMPluginInterface {
public:
    static constexpr wchar_t kClassName[] = L"zkFMPluginInterface";
    static constexpr long kDefaultLanguageID = 1;
    static constexpr long kUndefinedID = -1;

    // The calculations of the drawing call: the full path of the calling database file,
    // and the name of the system's language.
    static constexpr auto kFilePathCalculation = zkScramble(zkplatform::calculations::kFilePath);
    static constexpr auto kSystemLanguageCalculation =
        zkScramble(zkplatform::calculations::kSystemLanguage);

    zkFMPluginInterface() = default;

    long getID() const { return mID; }
    void setID(long id) { mID = id; }
    long getLanguageID() const { return mLanguageID; }
    void setLanguageID(long id) { mLanguageID = id; }
    std::wstring getFMV() const { return mFMV; }
    void setFMV(std::wstring const& fmv) { mFMV = fmv; }
    std::wstring getHost() const { return mHost; }
    void setHost(std::wstring const& host) { mHost = host; }
    std::wstring getFilePath() const { return mFilePath; }
    void setFilePath(std::wstring const& path) { mFilePath = path; }

    void dump(short level, std::wstring const& parentPath) const;

private:
    long mLanguageID = kDefaultLanguageID;
    long mID = kUndefinedID;
    std::wstring mFMV;
    std::wstring mHost;
    std::wstring mFilePath;
};

} // namespace zkGRAPH

#endif
