/*
 * Supplies the default marks for quoted script lines and dumps the message options. The
 * constructor sets only the three marks, as the switches and the length limit get their defaults
 * in the class definition. The dump writes the one constant and then the current fields, each
 * under a name padded by hand.
 */
#include "zkSettingsSource.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// Each \x escape ends at the next backslash, which makes the prefix three bullet characters
// (U+2022). A hexadecimal digit typed right after an escape would be read as part of it.
zkSettingsSource::zkSettingsSource()
    : mScriptLineCodePrefix(L"\x2022\x2022\x2022"), mScriptLineCodePostfix("****"),
      mScriptLineCodeEllipsisChars(kExcerptEllipsis)
{
}

zkString_v3 zkSettingsSource::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    // No nested part is dumped here, so any value but zero gives the full text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSettingsSource");
    if (writer.doAddConstants())
        writer.addConstant(out, "tSInt", "kOneLine", static_cast<long>(kOneLine));
    if (writer.doAddVariables()) {
        // Names are filled up to the 28 characters of "mScriptLineCodeEllipsisChars"; a longer
        // field name would mean padding every line again.
        writer.addVariable(out, "tBool", "mDoShowErrorID              ", mDoShowErrorID);
        writer.addVariable(out, "tBool", "mDoShowDescription          ", mDoShowDescription);
        writer.addVariable(out, "tBool", "mDoShowScriptLineCode       ", mDoShowScriptLineCode);
        writer.addVariable(out, "tBool", "mDoShowProgramCodeWhere     ", mDoShowProgramCodeWhere);
        writer.addVariable(out, "tBool", "mDoShowAddlInfo             ", mDoShowAddlInfo);
        writer.addVariable(out, "tBool", "mDoPlayAlertSound           ", mDoPlayAlertSound);
        writer.addVariable(out, "tBool", "mDoAllowSilentFallbacks     ", mDoAllowSilentFallbacks);
        // Shows -1, the value of kOneLine, until a limit is set.
        writer.addVariable(out, "tSInt", "mMaxCharsOfScriptLineCode   ",
                           static_cast<long>(mMaxCharsOfScriptLineCode));
        writer.addVariable(out, "zkString_v3", "mMessagePrefix              ", mMessagePrefix);
        writer.addVariable(out, "zkString_v3", "mScriptLineCodePrefix       ",
                           mScriptLineCodePrefix);
        writer.addVariable(out, "zkString_v3", "mScriptLineCodePostfix      ",
                           mScriptLineCodePostfix);
        writer.addVariable(out, "zkString_v3", "mScriptLineCodeEllipsisChars",
                           mScriptLineCodeEllipsisChars);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
