/*
 * Turns the arguments chart, series, type, index and an optional format specifier, in that order,
 * into text read from the shared gCFData. The type picks the path: the spline type gives a list of
 * values, the others up to 10 give one number. Type and index are checked before gCFData is read,
 * so a bad one yields only its message.
 */
#include "zkGR_GetCFValue.h"

#include <string>

#include "zkCurveFittingData.h"
#include "zkCurveFittingItem.h"
#include "zkFMHelpers.h"
#include "zkFormat.h"
#include "zkFormatNumber_OLD.h"
#include "zkPluginEntry.h"

namespace {

constexpr long kMinType = zkCurveFittingItem::kPSpline;
constexpr long kMaxType = 10;  // the highest polynomial order
constexpr long kMaxSplineIndex = 3;
constexpr long kMaxCoefficientIndex = 12;

long argumentAsLong(zkplatform::HostDataList const& args, uint32_t position)
{
    zkplatform::HostFixed number(0, 16);
    number.assignFixed(args.atAsNumber(position));
    return long(number.asLong());
}

// The caller passes the bare specifier as the fifth argument; the separators the formatter expects
// around it are added here.
std::wstring formatText(zkplatform::HostDataList const& args)
{
    if (args.size() <= 4)
        return kDefaultCFFormat;
    std::wstring const specifier =
        zkTextAutoPtrToWString(args.atAsText(4), zkplatform::HostText::kEncodingNative);
    return std::wstring(zkFormat::kSeparator) + specifier + zkFormat::kSeparator;
}

// A specifier the formatter rejects writes nothing and is recorded as the formatter's error;
// the value is then written in the default format.
std::wstring formatted(zkFormatNumber_OLD& formatter, double value, std::wstring const& format)
{
    std::wstring const text = formatter.toString(value, format);
    if (!formatter.isError())
        return text;
    // A new formatter writes the fallback, so the error recorded in the passed one plays no part
    // in it.
    return zkFormatNumber_OLD().toString(value, kDefaultCFFormat);
}

std::wstring answer(zkplatform::HostDataList const& args)
{
    long const chart = argumentAsLong(args, 0);
    long const series = argumentAsLong(args, 1);
    long const type = argumentAsLong(args, 2);
    if (type < kMinType || type > kMaxType)
        return kInvalidTypeMessage;
    long const index = argumentAsLong(args, 3);
    long const maxIndex = type == zkCurveFittingItem::kPSpline ? kMaxSplineIndex : kMaxCoefficientIndex;
    if (index < 1 || index > maxIndex)
        return kInvalidCoefficientIndexMessage;
    std::wstring const format = formatText(args);
    if (type != zkCurveFittingItem::kPSpline) {
        // Index 1 asks for the correlation value. Indexes 2 to 12 map to coefficients 0 to 10,
        // enough for a polynomial of order 10, so index 5 reads coefficient 3.
        double const value = index == 1 ? gCFData->getCorrCoefficient(chart, series, short(type))
                                        : gCFData->getNthCoefficient(chart, series, short(type), index - 2);
        zkFormatNumber_OLD formatter;
        return formatted(formatter, value, format);
    }
    std::wstring lines;
    zkFormatNumber_OLD formatter;
    // The last value gets a line break too, and an empty list gives an empty text.
    for (double value : gCFData->getPSplineData(chart, series, (unsigned long)index))
        lines += formatted(formatter, value, format) + L"\n";
    return lines;
}

} // namespace

short zkGR_GetCFValue(short, zkplatform::CalcEnv const&, zkplatform::HostDataList const& args,
                      zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_GetCFValue/1", [&]() -> short {
        zkSetTextResult(result, answer(args));
        return 0;
    });
}
