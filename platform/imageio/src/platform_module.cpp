// Finds and opens the platform layers' modules.
#include <zkplatform/platform_module.h>

#include <dlfcn.h>

#include <cstdio>
#include <vector>

#include <zkplatform/module_paths.h>

namespace zkplatform {
namespace {

using ModuleEntry = void const* (*)();

void const* tryOpen(std::string const& path, char const* entryName, int version, std::string& error) {
  // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, not at a later call;
  // RTLD_LOCAL keeps the module's symbols out of later lookups.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    char const* why = dlerror();
    error = why != nullptr ? why : path + ": cannot be opened";
    return nullptr;
  }
  auto entry = reinterpret_cast<ModuleEntry>(dlsym(handle, entryName));
  void const* table = entry != nullptr ? entry() : nullptr;
  // The version is read through an int pointer, so a module's table must begin with its int
  // version, as PictureCodecs does.
  if (table == nullptr || *static_cast<int const*>(table) != version) {
    error = path + ": not the module of this version";
    dlclose(handle);
    return nullptr;
  }
  // The handle stays open on success, since closing it could unmap the table and the functions it
  // points at.
  return table;
}

}  // namespace

PlatformModule::PlatformModule(char const* fileName, char const* entryName, int version, char const* failure)
    : mFileName(fileName), mEntryName(entryName), mVersion(version), mFailure(failure) {}

void const* PlatformModule::table() {
  // Held while the module opens, so concurrent first callers wait for one result; the module's
  // entry must not call back into this object.
  std::lock_guard<std::mutex> guard(mLock);
  if (mTried) return mTable;
  // Set before the attempt, so a failure is final too: later calls neither search nor print again.
  mTried = true;
  std::vector<std::string> const paths =
      mChosenPath.empty() ? platformModulePaths(mFileName) : std::vector<std::string>{mChosenPath};
  std::string why;
  for (std::string const& path : paths) {
    std::string error;
    mTable = tryOpen(path, mEntryName, mVersion, error);
    if (mTable != nullptr) return mTable;
    // Keeps the reason for each failed path, joined as "first; second".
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

// Works only before the first table() call; an empty path leaves the normal search in force.
bool PlatformModule::choosePath(std::string const& path) {
  std::lock_guard<std::mutex> guard(mLock);
  if (mTried) return false;
  mChosenPath = path;
  return true;
}

// Does not open the module itself; only table() does.
bool PlatformModule::loaded() {
  std::lock_guard<std::mutex> guard(mLock);
  return mTable != nullptr;
}

}  // namespace zkplatform
