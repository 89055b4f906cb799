#include "zkSettingsError_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsErrorOldSourceName = "zkSettingsError_OLD";

char const* truthText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

zkSettingsError_OLD::zkSettingsError_OLD()
    : mDoPlayAlertSound(kDefaultDoPlayAlertSound), mDoShowErrorCode(kDefaultDoShowErrorCode),
      mDoShowDescription(kDefaultDoShowDescription),
      mDoShowInputErrorLocation(kDefaultDoShowInputErrorLocation),
      mDoShowErrScriptPart(kDefaultDoShowErrScriptPart), mMaxCharsOfErrScriptPart(kOneLine),
      mMessagePrefix(kDefaultMessagePrefix, zkString_v3::kEncodingUndefined),
      mErrPartPrefix(kDefaultErrPartPrefix, zkString_v3::kEncodingUndefined),
      mErrPartPostfix(kDefaultErrPartPostfix, zkString_v3::kEncodingUndefined),
      mDoShowLocation(kDefaultDoShowLocation), mDoShowAddlInfo(kDefaultDoShowAddlInfo)
{
}

zkString_v3 zkSettingsError_OLD::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsErrorOldSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "long", "kOneLine", static_cast<long>(kOneLine));
        writer.addConstant(out, "bool", "kDefaultDoPlayAlertSound        ",
                           truthText(kDefaultDoPlayAlertSound));
        writer.addConstant(out, "bool", "kDefaultDoShowErrorCode         ",
                           truthText(kDefaultDoShowErrorCode));
        writer.addConstant(out, "bool", "kDefaultDoShowDescription       ",
                           truthText(kDefaultDoShowDescription));
        writer.addConstant(out, "bool", "kDefaultDoShowInputErrorLocation",
                           truthText(kDefaultDoShowInputErrorLocation));
        writer.addConstant(out, "bool", "kDefaultDoShowErrScriptPart     ",
                           truthText(kDefaultDoShowErrScriptPart));
        writer.addConstant(out, "wchar_t", "kDefaultMessagePrefix[] ",
                           zkString_v3(kDefaultMessagePrefix).getString());
        writer.addConstant(out, "wchar_t", "kDefaultErrPartPrefix[] ",
                           zkString_v3(kDefaultErrPartPrefix).getString());
        writer.addConstant(out, "wchar_t", "kDefaultErrPartPostfix[]",
                           zkString_v3(kDefaultErrPartPostfix).getString());
        writer.addConstant(out, "bool", "kDefaultDoShowLocation", truthText(kDefaultDoShowLocation));
        writer.addConstant(out, "bool", "kDefaultDoShowAddlInfo", truthText(kDefaultDoShowAddlInfo));
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "bool", "mDoPlayAlertSound        ", mDoPlayAlertSound);
        writer.addVariable(out, "bool", "mDoShowErrorCode         ", mDoShowErrorCode);
        writer.addVariable(out, "bool", "mDoShowDescription       ", mDoShowDescription);
        writer.addVariable(out, "bool", "mDoShowInputErrorLocation", mDoShowInputErrorLocation);
        writer.addVariable(out, "bool", "mDoShowErrScriptPart     ", mDoShowErrScriptPart);
        writer.addVariable(out, "long", "mMaxCharsOfErrScriptPart",
                           static_cast<long>(mMaxCharsOfErrScriptPart));
        writer.addVariable(out, "zkString_v3", "mMessagePrefix ", mMessagePrefix);
        writer.addVariable(out, "zkString_v3", "mErrPartPrefix ", mErrPartPrefix);
        writer.addVariable(out, "zkString_v3", "mErrPartPostfix", mErrPartPostfix);
        writer.addVariable(out, "bool", "mDoShowLocation", mDoShowLocation);
        writer.addVariable(out, "bool", "mDoShowAddlInfo", mDoShowAddlInfo);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
