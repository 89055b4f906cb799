/*
 * Stores one language id, set at construction, and writes it to the log on request.
 */
#include "zkApplicationSettings.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkApplicationSettings::zkApplicationSettings(short languageID)
    : mClassName(kClassName), mLanguageID(languageID)
{
}

// The class name is taken from the constant again; just the language id comes from other.
zkApplicationSettings::zkApplicationSettings(zkApplicationSettings const& other)
    : mClassName(kClassName), mLanguageID(other.mLanguageID)
{
}

zkApplicationSettings::~zkApplicationSettings() = default;

short zkApplicationSettings::getLanguageID() const { return mLanguageID; }

void zkApplicationSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkApplicationSettings");
    // With an inactive frame the id is not logged.
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short languageID: ", mLanguageID);
}
