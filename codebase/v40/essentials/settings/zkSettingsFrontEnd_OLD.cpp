#include "zkSettingsFrontEnd_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsFrontEndOldSourceName = "zkSettingsFrontEnd_OLD";

} // namespace

zkString_v3 zkSettingsFrontEnd_OLD::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsFrontEndOldSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kLanguageIDEnglish ", static_cast<long>(kLanguageIDEnglish));
        writer.addConstant(out, "tSInt", "kLanguageIDJapanese", static_cast<long>(kLanguageIDJapanese));
        writer.addConstant(out, "tSInt", "kLanguageIDGerman  ", static_cast<long>(kLanguageIDGerman));
        writer.addConstant(out, "tSInt", "kLanguageIDSpanish ", static_cast<long>(kLanguageIDSpanish));
        writer.addConstant(out, "tSInt", "kLanguageIDFrench  ", static_cast<long>(kLanguageIDFrench));
        writer.addConstant(out, "tSInt", "kLanguageIDChinese ", static_cast<long>(kLanguageIDChinese));
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mLanguageID", static_cast<long>(mLanguageID));
        out << mParentDirectory.serialize(target, what, levels - 1, indent + 1,
                                          writer.getNewPath(path, kSettingsFrontEndOldSourceName));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
