#include "zkSettingsFormatNumber_OLD.h"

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

} // namespace zkGRAPH
