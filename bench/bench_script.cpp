/*
 * Runs one script through the facade, times it and ends the process with the result as its status.
 * Drawing threads and fonts are started before the clock, so the printed seconds cover only the
 * facade's construction and the script.
 */
#include "bench_script.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <zkplatform/fontcatalog.h>
#include <zkplatform/quartz_threads.h>

#include "zkInterface.h"
#include "zkLatin1.h"
#include "zkLocalization.h"
#include "zkStreamBinary.h"

namespace {

// The folder as the plug-in's call reduces the host's file path: without its leading slashes.
std::wstring callFolder(std::filesystem::path const& folder)
{
    std::string text = std::filesystem::absolute(folder).lexically_normal().string();
    // "/tmp/x" becomes "tmp/x".
    text.erase(0, text.find_first_not_of('/'));
    return zkLatin1::widen(text);
}

} // namespace

void benchDrawScript(std::filesystem::path const& folder, std::string const& script)
{
    zkplatform::startDrawingThreads();
    zkplatform::prepareFontCatalog();
    zkplatform::prepareDrawingThread();
    static std::map<long, long> const noStreams;
    auto const start = std::chrono::steady_clock::now();
    zkInterface facade(callFolder(folder), L"English", zkLocalization::kLanguageIDEnglishUS, {}, noStreams, {});
    // A facade that failed on construction skips the script, and its error is reported below.
    if (!facade.isError())
        facade.runScript(zkLatin1::widen(script));
    double const s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (facade.isError()) {
        std::printf("error %s\n", zkLatin1::truncateLow8(facade.getErrorMessage(std::wstring())).c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    std::printf("seconds %.4f\n", s);
    // Waits for the font catalog after the time is taken, so the wait is not counted.
    zkplatform::awaitFontCatalog();
    // _Exit does not flush the streams, so the printed result would be lost without this.
    std::fflush(nullptr);
    std::_Exit(0);
}
