/*
 * Maps a language id to a column of the two-column message tables and logs the language constants
 * from a fixed table.
 */
#include "zkLocalization.h"

#include "zkLogFile.h"
#include "zkString_v3.h"

short zkLocalization::getLanguageIndex(short languageID)
{
    // Japanese (3) or an unknown id such as 99 gives 0, the English column; only 2 gives 1.
    return languageID == kLanguageIDGerman ? kLanguageIndexGerman : kLanguageIndexEnglishUS;
}

namespace {

struct DumpedConstant {
    wchar_t const* label;
    short value;
};

// dump() writes the entries in this order, and a new constant appears in the log only once it has
// a line here. The labels are padded by hand within each group so that the values line up.
constexpr DumpedConstant kDumpedConstants[] = {
    {L"kLanguageIDEnglishUS: ", zkLocalization::kLanguageIDEnglishUS},
    {L"kLanguageIDGerman:    ", zkLocalization::kLanguageIDGerman},
    {L"kLanguageIDJapanese:  ", zkLocalization::kLanguageIDJapanese},
    {L"kLanguageIDSpanish:   ", zkLocalization::kLanguageIDSpanish},
    {L"kLanguageIDFrench:    ", zkLocalization::kLanguageIDFrench},
    {L"kLanguageIDChinese:   ", zkLocalization::kLanguageIDChinese},
    {L"kLanguageIndexEnglishUS: ", zkLocalization::kLanguageIndexEnglishUS},
    {L"kLanguageIndexGerman:    ", zkLocalization::kLanguageIndexGerman},
    {L"kLanguageIndexJapanese:  ", zkLocalization::kLanguageIndexJapanese},
    {L"kLanguageIndexSpanish:   ", zkLocalization::kLanguageIndexSpanish},
    {L"kLanguageIndexFrench:    ", zkLocalization::kLanguageIndexFrench},
    {L"kLanguageIndexChinese:   ", zkLocalization::kLanguageIndexChinese},
};

} // namespace

void zkLocalization::dump()
{
    zkLogFile::increaseIndent();
    zkLogFile::writeClassHeader(zkLogFile::getNewPath(L"", "zkLocalization"), L"");
    for (DumpedConstant const& entry : kDumpedConstants)
        zkLogFile::write(entry.label, entry.value);
    zkLogFile::decreaseIndent();
}
