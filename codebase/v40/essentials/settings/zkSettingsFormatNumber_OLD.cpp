#include "zkSettingsFormatNumber_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkSettingsFormatNumber_OLD::zkSettingsFormatNumber_OLD()
    : mFieldWidth(kDefaultFieldWidth),
      mDefaultNumberFormat(kDefaultNumberFormat, zkString_v3::kEncodingUndefined),
      mFillCharacter(kDefaultFillCharacter, zkString_v3::kEncodingUndefined),
      mDecimalPointCharacter(kDefaultDecimalPointCharacter, zkString_v3::kEncodingUndefined),
      mThousandsSeparator(kDefaultThousandsSeparator, zkString_v3::kEncodingUndefined),
      mThousandsGrouping(kDefaultThousandsGrouping, zkString_v3::kEncodingUndefined)
{
}

zkString_v3 zkSettingsFormatNumber_OLD::serialize(long target, long what, long levels,
                                                  long indent, zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSettingsFormatNumber_OLD");
    if (writer.doAddConstants()) {
        writer.addConstant(out, "long   ", "kDefaultFieldWidth             ",
                           static_cast<long>(kDefaultFieldWidth));
        writer.addConstant(out, "wchar_t", "kDefaultNumberFormat[]         ",
                           zkString_v3(kDefaultNumberFormat).getString());
        writer.addConstant(out, "wchar_t", "kDefaultFillCharacter[]        ",
                           zkString_v3(kDefaultFillCharacter).getString());
        writer.addConstant(out, "wchar_t", "kDefaultDecimalPointCharacter[]",
                           zkString_v3(kDefaultDecimalPointCharacter).getString());
        writer.addConstant(out, "wchar_t", "kDefaultThousandsSeparator[]   ",
                           zkString_v3(kDefaultThousandsSeparator).getString());
        writer.addConstant(out, "wchar_t", "kDefaultThousandsGrouping[]    ",
                           zkString_v3(kDefaultThousandsGrouping).getString());
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "long    ", "mFieldWidth           ",
                           static_cast<long>(mFieldWidth));
        writer.addVariable(out, "zkString_v3", "mDefaultNumberFormat  ", mDefaultNumberFormat);
        writer.addVariable(out, "zkString_v3", "mFillCharacter        ", mFillCharacter);
        writer.addVariable(out, "zkString_v3", "mDecimalPointCharacter", mDecimalPointCharacter);
        writer.addVariable(out, "zkString_v3", "mThousandsSeparator   ", mThousandsSeparator);
        writer.addVariable(out, "zkString_v3", "mThousandsGrouping    ", mThousandsGrouping);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
