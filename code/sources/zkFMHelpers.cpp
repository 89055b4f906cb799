/*
 * Copies text between the host's value types and wide strings, and runs host calculations on top
 * of that. The evaluator uses one string as question and answer, and the version lookup relies on
 * it by parsing the variable it handed over. Failures travel as the host's short codes, with 0 for
 * success.
 */
#include "zkFMHelpers.h"

#include <vector>

#include <zkplatform/fmx_calculations.h>

#include "zkPluginTexts.h"
#include "zkUTF16.h"

std::wstring zkTextAutoPtrToWString(zkplatform::HostText const& text, int /*encoding*/)
{
    uint32_t const n = text.getSize();
    // Returning here keeps getUnicode from being called with the data pointer of an empty vector,
    // which may be null.
    if (n == 0)
        return std::wstring();
    std::vector<uint16_t> units(n);
    text.getUnicode(units.data(), 0, n);
    return zkUTF16::toWide(std::u16string(units.begin(), units.end()));
}

short zkEvaluateFMFunction(std::wstring& calculation, zkplatform::CalcEnv const& env)
{
    zkplatform::HostText expression;
    zkplatform::HostText resultText;
    zkplatform::HostData resultData;
    expression.assignWide(calculation.c_str());
    short const err = env.evaluate(expression, resultData);
    if (err == 0) {
        zkplatform::HostText const answer = resultData.getAsText();
        resultText.setText(answer, 0, answer.getSize());
        calculation = zkTextAutoPtrToWString(resultText, zkplatform::HostText::kEncodingNative);
    }
    return err;
}

short zkGetFMVersion(zkplatform::CalcEnv const& env, std::wstring& version)
{
    static constexpr auto kVersionCalculation =
        zkScramble(zkplatform::calculations::kApplicationVersion);
    version.clear();
    std::wstring answer = kVersionCalculation.restore();
    short const err = zkEvaluateFMFunction(answer, env);
    if (err != 0)
        return err;
    // For an answer of "Pro 12.0v1" the blank is at 3 and the scan stops at the "v", giving
    // "12.0". Without a blank, or with nothing after it, the code is 0 and version stays empty.
    std::size_t const blank = answer.find(L' ');
    if (blank == std::wstring::npos || blank + 1 >= answer.size())
        return 0;
    std::size_t end = blank + 1;
    while (end < answer.size() && ((answer[end] >= L'0' && answer[end] <= L'9') || answer[end] == L'.'))
        ++end;
    version = answer.substr(blank + 1, end - blank - 1);
    return 0;
}

void zkSetTextResult(zkplatform::HostData& result, std::wstring const& text)
{
    zkplatform::HostText hostText;
    hostText.assignWide(text.c_str());
    result.setAsText(hostText, result.getLocale(), zkplatform::HostData::kNativeText);
}
