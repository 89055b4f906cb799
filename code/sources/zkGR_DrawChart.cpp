#include "zkGR_DrawChart.h"

#include <map>
#include <new>
#include <memory>
#include <utility>
#include <stdexcept>
#include <vector>

#include <zkplatform/files.h>
#include <zkplatform/quartz_pdfdoc.h>
#include <zkplatform/quartz_threads.h>

#include "zkContainerStreams.h"
#include "zkCurveFittingData.h"
#include "zkError.h"
#include "zkFMHelpers.h"
#include "zkFMPluginInterface.h"
#include "zkInterface.h"
#include "zkLogFile.h"
#include "zkPluginEntry.h"
#include "zkStreamBinary.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"

namespace {

constexpr short kAppTypeKeepsResult = 4;
constexpr wchar_t kNetPrefix[] = L"fmnet:";

// The host's answer to a calculation, or the empty text (with the host's code) when it fails.
std::wstring evaluated(std::wstring calculation, zkplatform::CalcEnv const& env, short& code)
{
    code = zkEvaluateFMFunction(calculation, env);
    return code == 0 ? calculation : std::wstring();
}

std::wstring toCarriageReturns(std::wstring const& text)
{
    return zkString_OLD::replace(text, L"\n", L"\r");
}

// The folder whose names the script's relative names complete: the folder of the database's
// volume path or, for a database directly in the volume root, the root (the files layer's
// rule). Without it the names would fall back to the working folder.
std::wstring documentFolderOf(std::wstring const& path)
{
    std::wstring const folder = zkReduceFilePath(path);
    if (!folder.empty())
        return folder;
    zkplatform::HostText name;
    name.assignWide(path.c_str());
    std::string const root = zkplatform::folderOfDocumentInRoot(name.toUTF8());
    if (root.empty())
        return folder;
    return zkTextAutoPtrToWString(zkplatform::HostText::fromUTF8(root), zkplatform::HostText::kEncodingNative);
}

// Everything of the call that may throw before the facade exists.
struct zkCallSetUp {
    std::wstring script;
    std::map<long, long> outputStreams;
    std::unique_ptr<zkInterface> facade;
    short languageID = 1;
};

void setUpCall(zkplatform::CalcEnv const& env, zkplatform::HostDataList const& args, zkCallSetUp& call,
               short& code)
{
    zkplatform::HostText const argument = args.atAsText(0);
    zkplatform::HostText scriptCopy;
    scriptCopy.setText(argument, 0, argument.getSize());
    call.script = zkTextAutoPtrToWString(scriptCopy, zkplatform::HostText::kEncodingNative);

    zkSetupOutputStreamInfo(env, call.outputStreams);

    std::wstring const path = evaluated(zkGRAPH::zkFMPluginInterface::kFilePathCalculation.restore(), env, code);
    std::wstring filePath;
    if (code == 0) {
        zkLogFile::write(L"FilePath1:", path);
        filePath = documentFolderOf(path);
    }
    gZKGRAPHInterface->setFilePath(filePath);
    zkLogFile::write(L"[zkGR_DrawChart] FM version: ", gZKGRAPHInterface->getFMV());
    zkLogFile::write(L"[zkGR_DrawChart] filePath: ", filePath);

    std::wstring const language =
        evaluated(zkGRAPH::zkFMPluginInterface::kSystemLanguageCalculation.restore(), env, code);

    gZKGRAPHInterface->dump(-1, std::wstring());
    call.languageID = short(gZKGRAPHInterface->getLanguageID());
    call.facade = std::make_unique<zkInterface>(filePath, language, call.languageID,
                                                std::vector<zkGRAPH::zkStreamBinary>(), call.outputStreams,
                                                std::map<long, zkGRAPH::zkString_v3>());
}

// The script failed: its error becomes the last error, and its message, composed with the
// remembered option text less its first character, the result.
short answerScriptError(zkplatform::HostData& result, short languageID, short code)
{
    std::wstring const options(gErrorFlags);
    std::wstring const remainder = options.empty() ? options : options.substr(1);
    zkSetTextResult(result, toCarriageReturns(gError->getErrorMessage(languageID, remainder)));
    return code;
}

// The container of the drawing's streams, which take their bytes: the facade is let go of next.
short answerStreams(zkInterface& facade, zkplatform::CalcEnv const& env, zkplatform::HostData& result,
                    short code)
{
    if (facade.getNumOfStreams() <= 0) {
        zkSetTextResult(result, std::wstring());
        return code;
    }
    zkplatform::ContainerData data;
    code = zkTakeStreams(&facade, data, env);
    zkLogFile::write(L"[zkGR_DrawChart] PASSED: zkAddStreams()");
    if (code == 0) {
        result.setBinaryData(std::move(data), true);
    } else {
        gError->set(std::wstring(kStreamErrorMessage));
        zkSetTextResult(result, kStreamErrorMessage);
    }
    return code;
}

short drawChart(zkplatform::CalcEnv const& env, zkplatform::HostDataList const& args, zkplatform::HostData& result)
{
    short code = 0;
    uint32_t const n = args.size();
    zkInitialize(env);
    gError->reset();
    if (args.atAsText(0).getSize() == 0) {
        if (*gAppType == kAppTypeKeepsResult)
            gError->set(std::wstring(kMissingScriptMessage));
        else
            zkSetTextResult(result, kMissingScriptMessage);
        return 0;
    }

    zkCallSetUp call;
    try {
        setUpCall(env, args, call, code);
    } catch (std::bad_alloc const&) {
        throw;
    } catch (...) {
        gError->set(std::wstring(kCannotCreateMessage));
        zkSetTextResult(result, kCannotCreateMessage);
        return code;
    }
    zkInterface& facade = *call.facade;

    try {
        if (facade.isError()) {
            facade.getError(gError);
            // A facade whose own error record is missing has no message to give.
            std::wstring const message = gError->isError() ? facade.getErrorMessage(std::wstring())
                                                           : std::wstring(kCannotCreateMessage);
            if (!gError->isError())
                gError->set(message);
            call.facade.reset();
            zkSetTextResult(result, message);
            return code;
        }
        if (n > 1)
            code = zkExtractStreams(&facade, args, env);
        facade.runScript(call.script);
        if (facade.isError()) {
            facade.getError(gError);
            call.facade.reset();
            return answerScriptError(result, call.languageID, code);
        }
        if (facade.hasCurveFittings())
            facade.getCurveFittingData(gCFData);
        code = answerStreams(facade, env, result, code);
    } catch (...) {
        // The engine gave up on its own memory: answered like a script error.
        call.facade.reset();
        gError->set(zkError::kOutOfMemory, std::wstring(L"zkGR_DrawChart/1"));
        return answerScriptError(result, call.languageID, code);
    }
    call.facade.reset();
    zkLogFile::write(L"[zkGR_DrawChart] FINISHED --------------------------------");
    zkLogFile::writeTickCount(zkGRAPH::zkString_v3(L""));
    return code;
}

} // namespace

std::wstring zkReduceFilePath(std::wstring const& path)
{
    std::wstring const slash = L"/";
    std::size_t cut = std::wstring::npos;
    auto firstNonSlashAfter = [&](std::size_t at) {
        std::size_t const next = path.find_first_not_of(slash, at + 1);
        return next == std::wstring::npos ? path.size() : next;
    };
    std::size_t const a = path.find(slash);
    if (path.compare(0, 6, kNetPrefix) == 0) {
        zkLogFile::write(L"FilePath2:", path);
        if (a != std::wstring::npos && a + 1 < path.size()) {
            std::size_t const b = path.find(slash, a + 1);
            if (b != std::wstring::npos)
                cut = firstNonSlashAfter(b);
        } else {
            cut = a;
        }
    } else {
        zkLogFile::write(L"FilePath3:", path);
        if (a != std::wstring::npos)
            cut = firstNonSlashAfter(a);
    }
    if (cut == std::wstring::npos)
        throw std::invalid_argument("file path without a place to cut");
    zkLogFile::write(L"FilePath4:", path);
    std::wstring const rest = path.substr(cut);
    zkLogFile::write(L"FilePath5:", rest);
    std::size_t const last = rest.rfind(slash);
    std::wstring const folder = last == std::wstring::npos ? std::wstring() : rest.substr(0, last);
    zkLogFile::write(L"FilePath6:", folder);
    return folder;
}

void zkInitialize(zkplatform::CalcEnv const&)
{
    zkLogFile::clear();
    zkLogFile::initDebugging(false);
    zkLogFile::initTracing(false);
    zkLogFile::writeTimeStamp(zkGRAPH::zkString_v3(L""));
    zkLogFile::writeDivider();
    zkLogFile::writeTickCount(zkGRAPH::zkString_v3(L""));
    zkLogFile::write(L"[zkGR_DrawChart] START -------------------------------");
}

short zkGR_DrawChart(short, zkplatform::CalcEnv const& env, zkplatform::HostDataList const& args,
                     zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_DrawChart/1", [&]() -> short {
        // Before the script takes memory: where it runs out, no thread's first use of its
        // thread-local data is left to meet it.
        zkplatform::prepareDrawingThread();
        // The call is one drawing: its PDF pictures share the worker's time for each page.
        zkplatform::PdfPicturesDrawing const pictures;
        try {
            return drawChart(env, args, result);
        } catch (std::bad_alloc const&) {
            // Memory ran out outside the script (the call's copy of a large script, or the
            // message of a failed one): the call's objects are gone by now, so the message has
            // room, and it is the script's answer to memory.
            gError->set(zkError::kOutOfMemory, std::wstring(L"zkGR_DrawChart/2"));
            return answerScriptError(result, short(gZKGRAPHInterface->getLanguageID()), 0);
        }
    });
}
