/*
 * Answers the host's calls for the message language, the version texts and the last error. Each
 * external function runs its body through zkGuardedCall, which returns kErrorPluginNotReady before
 * the body starts if the plug-in's globals are absent, so the bodies use gError, gErrorFlags and
 * gZKGRAPHInterface without testing them. The answer travels in the result parameter, while the
 * returned short carries an error code. The language ID stored by one call selects the message
 * text in a later one.
 */
#include "zkGR_Messages.h"

#include <algorithm>
#include <string>

#include <zkplatform/fmx_calculations.h>
#include <zkplatform/system.h>

#include "zkFMHelpers.h"
#include "zkFMPluginInterface.h"
#include "zkPluginEntry.h"
#include "zkPluginTexts.h"
#include "zkString_OLD.h"

namespace {

constexpr auto kVersionCalculation1 = zkScramble(zkplatform::calculations::kApplicationVersion);
constexpr auto kVersionCalculation2 = zkScramble(zkplatform::calculations::kSystemPlatform);
constexpr auto kVersionCalculation3 = zkScramble(zkplatform::calculations::kSystemVersion);

constexpr short kAlertDuration = 1;

// The text of a calculation, or the empty text when the host cannot answer it.
short evaluateFixed(std::wstring calculation, zkplatform::CalcEnv const& env, std::wstring& text)
{
    // The string serves as both question and answer: after a successful call it holds the result.
    // Taking the parameter by value keeps the caller's text out of this.
    short const err = zkEvaluateFMFunction(calculation, env);
    text = err == 0 ? calculation : std::wstring();
    return err;
}

long firstArgumentAsLong(zkplatform::HostDataList const& args)
{
    // An empty argument list reads as 0, which no case of zkGR_GetVersion matches, so that call
    // answers with the empty text and code 0.
    return args.isEmpty() ? 0 : long(args.atAsNumber(0).asLong());
}

} // namespace

short zkGR_SetLanguage(short, zkplatform::CalcEnv const&, zkplatform::HostDataList const& args,
                       zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_SetLanguage/1", [&]() -> short {
        zkplatform::HostFixed n(0, 16);
        if (!args.isEmpty())
            n.assignFixed(args.atAsNumber(0));
        // The argument counts from 0 and the stored ID from 1: argument 2 stores 3, and a missing
        // argument stores 1. The result hands back the argument, not the stored ID.
        gZKGRAPHInterface->setLanguageID(long(n.asLong()) + 1);
        result.setAsNumber(n, zkplatform::HostData::kNativeNumber);
        return 0;
    });
}

short zkGR_GetVersion(short, zkplatform::CalcEnv const& env, zkplatform::HostDataList const& args,
                      zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_GetVersion/1", [&]() -> short {
        short code = 0;
        std::wstring text;
        switch (firstArgumentAsLong(args)) {
        case 1:
            text = zkPluginTexts::productName() + L" " + zkPluginTexts::versionNumber();
            break;
        case 2:
            text = zkPluginTexts::versionNumber();
            break;
        case -1:
            text = std::to_wstring(gZKGRAPHInterface->getID()) + L" " + gZKGRAPHInterface->getFMV();
            break;
        case -2:
            // The error code is dropped here, unlike in the next two cases: a failed calculation
            // shows only as an empty text with code 0.
            evaluateFixed(kVersionCalculation1.restore(), env, text);
            break;
        case -3:
            code = evaluateFixed(kVersionCalculation2.restore(), env, text);
            break;
        case -4:
            code = evaluateFixed(kVersionCalculation3.restore(), env, text);
            break;
        default:
            break;
        }
        zkSetTextResult(result, text);
        return code;
    });
}

short zkGR_GetErrorMessage(short, zkplatform::CalcEnv const&, zkplatform::HostDataList const& args,
                           zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_GetErrorMessage/1", [&]() -> short {
        zkplatform::HostText const argument = args.atAsText(0);
        zkplatform::HostText copy;
        copy.setText(argument, 0, argument.getSize());
        std::wstring const options = zkTextAutoPtrToWString(copy, zkplatform::HostText::kEncodingNative);
        short const languageID = short(gZKGRAPHInterface->getLanguageID());
        std::wstring message;
        if (gError->isError()) {
            // The first character controls the sound and the rest goes to getErrorMessage: "103"
            // beeps and passes on "03", "003" stays silent and passes on the same. Empty options
            // beep too.
            if (options.empty() || options[0] == L'1')
                zkplatform::beep(kAlertDuration);
            message = gError->getErrorMessage(languageID, options.empty() ? options : options.substr(1));
            message = zkString_OLD::replace(message, L"\n", L"\r");
        } else if (options.size() >= 2 && options[1] == L'1') {
            // Without an error the second character decides: "01" answers "0", while "00" or a
            // single character leaves the text empty.
            message = L"0";
        }
        zkSetTextResult(result, message);
        // Only the first characters fit the buffer the drawing call reads them from.
        std::size_t const kept = std::min(options.size(), kErrorFlagsSize - 1);
        // copy() writes no terminating zero, so the next line has to add it. With a buffer of 64,
        // options of 70 characters keep their first 63 and the zero lands at index 63; empty
        // options leave an empty string.
        options.copy(gErrorFlags, kept);
        gErrorFlags[kept] = 0;
        return 0;
    });
}

short zkGR_VersionAutoUpdate(short, zkplatform::CalcEnv const&, zkplatform::HostDataList const&,
                             zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_VersionAutoUpdate/1", [&]() -> short {
        zkSetTextResult(result, kAutoUpdateVersion);
        return 0;
    });
}
