#include "private_folder.h"

#include "write_guard.h"
#include "zkplatform/files.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A plain array, so that the name outlasts the exit handler that removes the folder.
char gFolder[] = "/tmp/zkfuzz-XXXXXX";

void removeFolder()
{
    zk_guard_off();
    std::error_code ignored;
    std::filesystem::remove_all(gFolder, ignored);
}

} // namespace

std::string const& zkFuzzPrivateFolder()
{
    static const std::string folder = [] {
        if (!mkdtemp(gFolder) || chdir(gFolder) != 0)
            std::abort();
        std::atexit(removeFolder);
        zkplatform::setVolumeRoot(gFolder);
        const std::string root(gFolder);
        setenv("ZKGRAPH_PASTEBOARD", (root + "/pasteboard").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
        setenv("TMPDIR", root.c_str(), 1);
        return root;
    }();
    return folder;
}

zkFuzzRun::zkFuzzRun()
{
    zk_guard_writes(zkFuzzPrivateFolder().c_str());
}

zkFuzzRun::~zkFuzzRun()
{
    zk_guard_off();
    std::error_code ignored;
    for (auto const& entry : std::filesystem::directory_iterator(zkFuzzPrivateFolder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

namespace {

std::vector<std::string>& commandLine()
{
    static std::vector<std::string> args;
    return args;
}

} // namespace

std::string zkFuzzFlag(const char* name)
{
    const std::string prefix = std::string("-") + name + "=";
    for (const std::string& arg : commandLine()) {
        if (arg.compare(0, prefix.size(), prefix) == 0)
            return arg.substr(prefix.size());
    }
    return std::string();
}

// The fuzzer writes the input of a crash, a hang or an exhausted memory while the run that met
// it is still under way, with the guard on: the folder its -artifact_prefix names is let
// through.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    commandLine().assign(*argv, *argv + *argc);
    const std::string artifacts = zkFuzzFlag("artifact_prefix");
    if (!artifacts.empty())
        zk_guard_allow_prefix(artifacts.c_str());
    return 0;
}
