#ifndef ZK_DATE_TIME_CONSTANTS_H
#define ZK_DATE_TIME_CONSTANTS_H

#include "zkFormatDateTime_OLD.h"

namespace zkGRAPH {

// The date-time ids that the old settings family stores: date orders, separators and
// indices into the specifier table. They are the numbers of the old date-time formatter,
// which holds the one copy of the table.
class zkDateTimeConstants {
public:
    zkDateTimeConstants() = delete;

    static constexpr short kUndefined = ::zkFormatDateTime_OLD::kUndefined;

    static constexpr short kYMD = ::zkFormatDateTime_OLD::kYMD;
    static constexpr short kMDY = ::zkFormatDateTime_OLD::kMDY;
    static constexpr short kDMY = ::zkFormatDateTime_OLD::kDMY;

    static constexpr short kDateSeparatorHyphen = ::zkFormatDateTime_OLD::kDateSeparatorHyphen;
    static constexpr short kDateSeparatorSlash = ::zkFormatDateTime_OLD::kDateSeparatorSlash;
    static constexpr short kDateSeparatorDot = ::zkFormatDateTime_OLD::kDateSeparatorDot;
    static constexpr short kTimeSeparatorColon = ::zkFormatDateTime_OLD::kTimeSeparatorColon;
    static constexpr short kTimeSeparatorQuote = ::zkFormatDateTime_OLD::kTimeSeparatorQuote;

    static constexpr short kNumOfSpecifiers = ::zkFormatDateTime_OLD::kNumOfSpecifiers;
    static constexpr wchar_t const* const* kSpecifiers = ::zkFormatDateTime_OLD::kSpecifiers;

    static constexpr short kYYYY = ::zkFormatDateTime_OLD::kYYYY;
    static constexpr short kmm = ::zkFormatDateTime_OLD::kmm;
    static constexpr short kss = ::zkFormatDateTime_OLD::kss;
    static constexpr short kD = ::zkFormatDateTime_OLD::kD;
    static constexpr short kM = ::zkFormatDateTime_OLD::kM;
    static constexpr short kh = ::zkFormatDateTime_OLD::kh;
};

} // namespace zkGRAPH

#endif
