// Finds and opens the platform layers' modules.
#include <zkplatform/platform_module.h>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace zkplatform {
namespace {

using ModuleEntry = void const* (*)();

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

// Beside the program or plug-in this layer is linked into, then where the build put it.
std::vector<std::string> platformModulePaths(std::string const& fileName) {
  std::vector<std::string> paths;
  if (!gLoadedFrom.empty()) paths.push_back(gLoadedFrom + "/" + fileName);
#ifdef ZK_PLATFORM_MODULE_DIR
  paths.push_back(std::string(ZK_PLATFORM_MODULE_DIR) + "/" + fileName);
#endif
  return paths;
}

namespace {

void const* tryOpen(std::string const& path, char const* entryName, int version, std::string& error) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    char const* why = dlerror();
    error = why != nullptr ? why : path + ": cannot be opened";
    return nullptr;
  }
  auto entry = reinterpret_cast<ModuleEntry>(dlsym(handle, entryName));
  void const* table = entry != nullptr ? entry() : nullptr;
  if (table == nullptr || *static_cast<int const*>(table) != version) {
    error = path + ": not the module of this version";
    dlclose(handle);
    return nullptr;
  }
  return table;
}

}  // namespace

PlatformModule::PlatformModule(char const* fileName, char const* entryName, int version, char const* failure)
    : mFileName(fileName), mEntryName(entryName), mVersion(version), mFailure(failure) {}

void const* PlatformModule::table() {
  std::lock_guard<std::mutex> guard(mLock);
  if (mTried) return mTable;
  mTried = true;
  std::vector<std::string> const paths =
      mChosenPath.empty() ? platformModulePaths(mFileName) : std::vector<std::string>{mChosenPath};
  std::string why;
  for (std::string const& path : paths) {
    std::string error;
    mTable = tryOpen(path, mEntryName, mVersion, error);
    if (mTable != nullptr) return mTable;
    if (!why.empty()) why += "; ";
    why += error;
  }
  if (paths.empty()) why = std::string(mFileName) + " not found";
  mError = std::string(mFailure) + ": " + why;
  std::fprintf(stderr, "zkGRAPH: %s\n", mError.c_str());
  return nullptr;
}

std::string PlatformModule::error() {
  std::lock_guard<std::mutex> guard(mLock);
  return mError;
}

bool PlatformModule::choosePath(std::string const& path) {
  std::lock_guard<std::mutex> guard(mLock);
  if (mTried) return false;
  mChosenPath = path;
  return true;
}

bool PlatformModule::loaded() {
  std::lock_guard<std::mutex> guard(mLock);
  return mTable != nullptr;
}

}  // namespace zkplatform
