#include "private_folder.h"

#include "write_guard.h"
#include "zkplatform/files.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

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
