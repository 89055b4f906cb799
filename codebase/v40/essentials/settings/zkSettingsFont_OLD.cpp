#include "zkSettingsFont_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkString_v3 zkSettingsFont_OLD::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSettingsFont_OLD");
    if (writer.doAddConstants()) {
        writer.addConstant(out, "wchar_t", "kDefaultFontNameWinOS[]",
                           zkString_v3(kDefaultFontNameWinOS).getString());
        writer.addConstant(out, "tReal  ", "kDefaultSizeWinOS      ", kDefaultSizeWinOS);
        writer.addConstant(out, "tSInt  ", "kDefaultStyleWinOS     ",
                           static_cast<long>(kDefaultStyleWinOS));
        writer.addConstant(out, "wchar_t", "kDefaultFontNameMacOSX[]",
                           zkString_v3(kDefaultFontNameMacOSX).getString());
        writer.addConstant(out, "tReal  ", "kDefaultSizeMacOSX      ", kDefaultSizeMacOSX);
        writer.addConstant(out, "tSInt  ", "kDefaultStyleMacOSX     ",
                           static_cast<long>(kDefaultStyleMacOSX));
        writer.addConstant(out, "wchar_t", "kDefaultFontNameMacOSClassic[]",
                           zkString_v3(kDefaultFontNameMacOSClassic).getString());
        writer.addConstant(out, "tReal  ", "kDefaultSizeMacOSClassic      ",
                           kDefaultSizeMacOSClassic);
        writer.addConstant(out, "tSInt  ", "kDefaultStyleMacOSClassic     ",
                           static_cast<long>(kDefaultStyleMacOSClassic));
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::wstring", "mNameWinOS ", zkString_v3(getNameWinOS()));
        writer.addVariable(out, "tReal       ", "mSizeWinOS ", getSizeWinOS());
        writer.addVariable(out, "tSInt       ", "mStyleWinOS", static_cast<long>(getStyleWinOS()));
        writer.addVariable(out, "std::wstring", "mNameMacOSX ", zkString_v3(getNameMacOSX()));
        writer.addVariable(out, "tReal       ", "mSizeMacOSX ", getSizeMacOSX());
        writer.addVariable(out, "tSInt       ", "mStyleMacOSX",
                           static_cast<long>(getStyleMacOSX()));
        writer.addVariable(out, "std::wstring", "mNameMacOSClassic ",
                           zkString_v3(getNameMacOSClassic()));
        writer.addVariable(out, "tReal       ", "mSizeMacOSClassic ", getSizeMacOSClassic());
        writer.addVariable(out, "tSInt       ", "mStyleMacOSClassic",
                           static_cast<long>(getStyleMacOSClassic()));
        writer.addVariable(out, "tSInt", "mMissingFontHandling ",
                           static_cast<long>(getMissingFontHandling()));
        writer.addVariable(out, "tSInt", "mEmbedPDFFontHandling",
                           static_cast<long>(getEmbedPDFFontHandling()));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
