/*
 * Writes the application and language ids to the log when the dump frame opened for the given
 * level and path is active.
 */
#include "zkFMPluginInterface.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

namespace zkGRAPH {

void zkFMPluginInterface::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkFMPluginInterface");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long applicationID: ", mID);
    zkLogFile::write(L"long languageID: ", mLanguageID);
}

} // namespace zkGRAPH
