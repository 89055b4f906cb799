// The script's own save alone: the engine runs the script as a drawing call of the plug-in runs
// it (the same facade, settings and kept drawing threads), but asks for none of the container's
// streams, so no page PDF or JPEG is made and only the files the script saves are written. No
// host option gives this: a host always gets the container.
//
//   zkbench_save SCRIPT COUNT [PASSES]    PASSES passes (default 1) of COUNT drawings of the
//                                          script, each pass printing "ms <per drawing>"
//
// The script's relative file names are the script's folder's, as for zkgraph SCRIPT.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <zkplatform/fontcatalog.h>
#include <zkplatform/quartz_threads.h>

#include "zkInterface.h"
#include "zkLatin1.h"
#include "zkLocalization.h"
#include "zkStreamBinary.h"

namespace {

namespace fs = std::filesystem;

// The folder as the plug-in's call reduces the host's file path: without its leading slashes.
std::wstring callFolder(fs::path const& script)
{
    std::string folder = fs::absolute(script).parent_path().lexically_normal().string();
    folder.erase(0, folder.find_first_not_of('/'));
    return zkLatin1::widen(folder);
}

// One drawing; false with the script's message printed.
bool drawOnce(std::wstring const& folder, std::wstring const& script)
{
    static std::map<long, long> const noStreams;
    zkplatform::prepareDrawingThread();
    zkInterface facade(folder, L"English", zkLocalization::kLanguageIDEnglishUS, {}, noStreams, {});
    if (!facade.isError())
        facade.runScript(script);
    if (!facade.isError())
        return true;
    std::fprintf(stderr, "%s\n", zkLatin1::truncateLow8(facade.getErrorMessage(std::wstring())).c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: zkbench_save SCRIPT COUNT [PASSES]\n");
        return 2;
    }
    fs::path const scriptFile(argv[1]);
    int const count = std::max(1, std::atoi(argv[2]));
    int const passes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    std::ifstream in(scriptFile, std::ios::binary);
    // The benchmark's scripts are plain ASCII.
    std::wstring const script =
        zkLatin1::widen(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    if (script.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    // What the plug-in does when it is loaded and started, long before its first drawing.
    zkplatform::startDrawingThreads();
    zkplatform::prepareFontCatalog();
    std::wstring const folder = callFolder(scriptFile);
    for (int pass = 0; pass < passes; ++pass) {
        auto const start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
            if (!drawOnce(folder, script))
                return 1;
        double const ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("ms %.4f\n", ms / count);
        std::fflush(stdout);
    }
    zkplatform::awaitFontCatalog();
    // Ended as zkgraph ends, without destroying the static objects one by one.
    std::fflush(nullptr);
    std::_Exit(0);
}
