/*
 * Splits an angle text behind its last digit or point, reads the front part as the number and
 * converts by the unit name that follows. Unreadable input yields 0 instead of an exception, so a
 * caller cannot tell it from a real zero angle.
 */
#include "zkUnitAngle.h"

#include <string>

#include "zkCharUtils.h"
#include "zkString_OLD.h"
#include "zkMath.h"

namespace zkGRAPH {

namespace {

bool isNumberEnd(wchar_t c)
{
    return zkCharUtils::isDigit(c) || c == L'.';
}

} // namespace

double zkUnitAngle::toRad(zkString_v3 const& text)
{
    std::wstring const wide(text.getWCStr());
    std::size_t numberEnd = wide.size();
    while (numberEnd > 0 && !isNumberEnd(wide[numberEnd - 1]))
        --numberEnd;
    if (numberEnd == 0)
        return 0.0;
    double const value = zkString_v3(wide.substr(0, numberEnd)).getAsReal();
    if (numberEnd == wide.size())
        return zkMath::degToRad(value);
    std::wstring const metric = zkString_OLD::dropWhiteSpacesEnding(wide.substr(numberEnd));
    if (metric == L"rad")
        return value;
    if (metric == L"deg")
        return zkMath::degToRad(value);
    // 200 grad make half a turn, so 100 grad give 100 * pi / 200, a quarter turn.
    if (metric == L"grad")
        return value * zkMath::degToRad(180.0) / 200.0;
    return 0.0;
}

} // namespace zkGRAPH
