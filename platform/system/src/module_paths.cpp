// Finds the files that the platform's layers take along.
#include <zkplatform/module_paths.h>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>

namespace zkplatform {
namespace {

std::string folderOf(std::string const& path) {
  std::string::size_type const slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The folder of the program or plug-in this layer is linked into, as an absolute path: the
// loader keeps the path it was given, which a plug-in loaded by a relative one (`--plugin
// relplug/zkGRAPH.so`) leaves relative to the folder the process was in when it loaded it, so it
// is taken then, while the module's constructors run. The folder's own name is kept, not the
// place a link in it leads to.
std::string loadedFromFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&folderOf), &info) == 0 || info.dli_fname == nullptr ||
      std::strchr(info.dli_fname, '/') == nullptr)
    return {};
  std::string const folder = folderOf(info.dli_fname);
  if (folder[0] == '/') return folder;
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return {};
  return std::string(here) + "/" + folder;
}

std::string const gLoadedFrom = loadedFromFolder();

}  // namespace

std::vector<std::string> platformModulePaths(std::string const& fileName) {
  std::vector<std::string> paths;
  if (!gLoadedFrom.empty()) paths.push_back(gLoadedFrom + "/" + fileName);
#ifdef ZK_PLATFORM_MODULE_DIR
  paths.push_back(std::string(ZK_PLATFORM_MODULE_DIR) + "/" + fileName);
#endif
  return paths;
}

}  // namespace zkplatform
