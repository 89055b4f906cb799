/*
 * Turns paths written with colons, slashes or backslashes into POSIX paths, and POSIX paths back
 * into paths below a volume root. The root is the one set by setVolumeRoot, else
 * ZKGRAPH_VOLUME_ROOT, else "/". Conversions to POSIX end in toPosixPath, which checks each
 * component; makeFileSpec and objectExists then look at the disk. toPosixPath and volumePathOf
 * write their output only on success.
 */
#include "zkplatform/files.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace zkplatform {
namespace {

std::string& rootOverride() {
  static std::string root;
  return root;
}

// A trailing separator is reported through the flag: "a:b:" gives "a", "b" and true. Other empty
// components are kept, so "a::b" gives "a", "", "b" and the callers' check of each component
// refuses it.
bool splitComponents(std::string const& path, char separator, std::vector<std::string>& components, bool& endsInSeparator) {
  components.clear();
  std::size_t start = 0;
  while (true) {
    std::size_t end = path.find(separator, start);
    components.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  endsInSeparator = components.size() > 1 && components.back().empty();
  if (endsInSeparator) {
    components.pop_back();
  }
  return !components.empty();
}

// Dot components are refused because they would let a path climb out of its folder by name. The
// slash test matters for colon paths, whose components may still hold one, as in "Disk:a/b".
bool acceptableComponent(std::string const& component) {
  return !component.empty() && component != "." && component != ".." && component.size() <= NAME_MAX &&
         component.find('/') == std::string::npos;
}

// "/a/b/" gives "/a", "/a" gives "/", and a name without a slash gives ".".
std::string parentOf(std::string const& posix) {
  std::string trimmed = posix;
  while (trimmed.size() > 1 && trimmed.back() == '/') {
    trimmed.pop_back();
  }
  std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : trimmed.substr(0, slash);
}

std::string workingDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// The root that was set, by this process or the environment; empty when none was.
std::string rootThatWasSet() {
  if (!rootOverride().empty()) {
    return rootOverride();
  }
  char const* fromEnvironment = std::getenv("ZKGRAPH_VOLUME_ROOT");
  return fromEnvironment ? fromEnvironment : "";
}

// "/" becomes empty, so that "/" and a component can be appended without doubling the slash.
std::string withoutTrailingSlashes(std::string path) {
  while (!path.empty() && path.back() == '/') {
    path.pop_back();
  }
  return path;
}

// Where a path leads, links resolved; for a path that does not exist (yet), its folder's.
std::string realPathOf(std::string const& path) {
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer)) {
    return buffer;
  }
  std::string const folder = parentOf(path);
  // "/" is its own parent, so there is no folder left to try.
  if (folder == path || !realpath(folder.c_str(), buffer)) {
    return {};
  }
  return withoutTrailingSlashes(buffer) + path.substr(path.rfind('/'));
}

// The part of an absolute path below an absolute folder ("" for "/"), neither ending in "/".
bool partBelow(std::string const& path, std::string const& folder, std::string& part) {
  // The character after the folder must be a slash, or "/data2/x" would count as below "/data".
  // The folder is not below itself. For the empty folder, "/a" passes and leaves "a".
  if (path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 || path[folder.size()] != '/') {
    return false;
  }
  part = path.substr(folder.size() + 1);
  return true;
}

// The part of a clean absolute path below the volume root, as written or, where the root or
// the path is reached through a link, as both lead.
bool partBelowRoot(std::string const& path, std::string& part) {
  std::string const absoluteRoot = absoluteVolumeRoot();
  // The written form is tried first, so a path through a link inside the root keeps its spelling;
  // links are resolved only when that fails.
  if (partBelow(path, absoluteRoot, part)) {
    return true;
  }
  std::string const realRoot = realPathOf(absoluteRoot.empty() ? "/" : absoluteRoot);
  std::string const realPath = realPathOf(path);
  return !realRoot.empty() && !realPath.empty() && partBelow(realPath, withoutTrailingSlashes(realRoot), part);
}

}  // namespace

std::string volumeRoot() {
  std::string const root = rootThatWasSet();
  return root.empty() ? "/" : root;
}

// An empty string withdraws the setting, and the environment variable or "/" applies again.
void setVolumeRoot(std::string const& root) { rootOverride() = root; }

std::string absoluteVolumeRoot() {
  std::string const root = volumeRoot();
  // volumeRoot answers at least "/", so the first character exists. A relative root is taken from
  // the current working directory at each call.
  return withoutTrailingSlashes(root[0] == '/' ? root : workingDirectory() + "/" + root);
}

bool volumeRootIsFolder() {
  struct stat info {};
  return rootThatWasSet().empty() || (stat(rootThatWasSet().c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

bool namesVolume(std::string const& volume, std::string const& documentVolume) {
  if (!acceptableComponent(volume) || volume.find('\0') != std::string::npos) {
    return false;
  }
  // With a root set, each folder directly inside it is a volume; without one, only the document's
  // own volume name is accepted.
  std::string const root = rootThatWasSet();
  if (root.empty()) {
    return volume == documentVolume;
  }
  struct stat info {};
  return stat((withoutTrailingSlashes(root) + "/" + volume).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int volumePathOf(std::string const& posix, std::string& volumePath) {
  if (posix.empty() || posix[0] != '/' || posix.find('\0') != std::string::npos) {
    return kFileBadName;
  }
  std::string const trimmed = withoutTrailingSlashes(posix);
  if (trimmed.empty()) {
    return kFileNoSuchVolume;
  }
  std::vector<std::string> components;
  bool endsInSeparator = false;
  splitComponents(trimmed.substr(1), '/', components, endsInSeparator);
  // This must come before the comparison with the root, which looks at text first and would accept
  // "/vol/../x" as below "/vol".
  for (std::string const& component : components) {
    if (!acceptableComponent(component)) {
      return kFileBadName;
    }
  }
  std::string part;
  if (!partBelowRoot(trimmed, part)) {
    return kFileNoSuchVolume;
  }
  // The trailing slash removed above is put back: with the root "/vol", "/vol/a/b/" gives "a/b/".
  volumePath = part + (trimmed.size() < posix.size() ? "/" : "");
  return kFileNoError;
}

std::string folderOfDocumentInRoot(std::string const& hostName) {
  std::string const local = "file:";
  if (hostName.compare(0, local.size(), local) != 0) {
    return {};
  }
  std::size_t const name = hostName.find_first_not_of('/', local.size());
  if (name == std::string::npos || hostName.find('/', name) != std::string::npos) {
    return {};
  }
  return absoluteVolumeRoot();
}

int toPosixPath(std::string const& path, std::string& posix) {
  if (path.empty() || path.find('\0') != std::string::npos) {
    return kFileBadName;
  }
  bool absolutePosix = path[0] == '/';
  // Without a leading slash, one colon anywhere makes the colon the separator, and a slash inside
  // a component is then refused.
  char separator = absolutePosix || path.find(':') == std::string::npos ? '/' : ':';
  std::vector<std::string> components;
  bool endsInSeparator = false;
  splitComponents(absolutePosix ? path.substr(1) : path, separator, components, endsInSeparator);
  for (std::string const& component : components) {
    if (!acceptableComponent(component)) {
      return kFileBadName;
    }
  }
  // A bare name has no volume: it lies in the working directory.
  bool bareName = !absolutePosix && components.size() == 1 && !endsInSeparator;
  // With the root "/vol", "Disk:dir:file" becomes "/vol/Disk/dir/file". "Disk:" ends in a
  // separator, so it counts as a volume and becomes "/vol/Disk/".
  std::string result = absolutePosix ? "" : (bareName ? workingDirectory() : volumeRoot());
  while (!result.empty() && result.back() == '/') {
    result.pop_back();
  }
  for (std::string const& component : components) {
    result += "/" + component;
  }
  if (endsInSeparator) {
    result += "/";
  }
  posix = result;
  return kFileNoError;
}

int styledPathToPosix(std::string const& path, int style, std::string& posix) {
  if (path.empty() || path.find('\0') != std::string::npos) {
    return kFileBadName;
  }
  switch (style) {
    case kPathStylePosix:
      // Making a relative path absolute first keeps toPosixPath from placing "a/b" below the
      // volume root or splitting at a colon in a name.
      return toPosixPath(path[0] == '/' ? path : workingDirectory() + "/" + path, posix);
    case kPathStyleHFS:
      // toPosixPath would read a path with a slash and no colon as slash-separated, so it is
      // refused here.
      if (path.find('/') != std::string::npos) {
        return kFileBadName;
      }
      return toPosixPath(path, posix);
    case kPathStyleWindows: {
      std::string slashed = path;
      for (char& c : slashed) {
        if (c == '\\') {
          c = '/';
        }
      }
      bool const drive = slashed.size() >= 2 && slashed[1] == ':' &&
                         ((slashed[0] >= 'A' && slashed[0] <= 'Z') || (slashed[0] >= 'a' && slashed[0] <= 'z'));
      if (drive) {
        // "C:/dir/file" is the volume path "C/dir/file". "C:file" would hang on a current
        // folder per drive, which nothing here keeps.
        std::string rest = slashed.substr(2);
        if (rest.empty() || rest[0] != '/') {
          return kFileBadName;
        }
        // A second colon, as in "C:/a:b", makes toPosixPath split at the colon, and the slash left
        // in "C/a" is refused.
        return toPosixPath(slashed.substr(0, 1) + rest, posix);
      }
      if (slashed.find(':') != std::string::npos || slashed[0] == '/') {
        return kFileBadName;
      }
      return toPosixPath(workingDirectory() + "/" + slashed, posix);
    }
    default:
      return kFileParameter;
  }
}

int makeFileSpec(std::string const& path, FileSpec& spec) {
  std::string posix;
  if (int status = toPosixPath(path, posix); status != kFileNoError) {
    return status;
  }
  // Filled before the disk is consulted, so the caller also has the path when the answer is
  // kFileNotFound, which means the folder exists and the name in it does not.
  spec.path = posix;
  struct stat info {};
  if (stat(posix.c_str(), &info) == 0) {
    return kFileNoError;
  }
  struct stat folder {};
  if (stat(parentOf(posix).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)) {
    return kFileNotFound;
  }
  return kFileFolderNotFound;
}

bool objectExists(std::string const& path) {
  if (path.empty() || path.back() == ':' || path.back() == '/') {
    return false;
  }
  std::string posix;
  struct stat info {};
  return toPosixPath(path, posix) == kFileNoError && stat(posix.c_str(), &info) == 0;
}

std::string numberedName(std::string const& path, bool (*exists)(std::string const&)) {
  // Only the last component carries the extension: a dot in a folder name is no extension.
  std::size_t lastSeparator = path.find_last_of(":/");
  std::size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) {
    dot = path.size();
  }
  std::string base = path.substr(0, dot);
  std::string extension = path.substr(dot);
  // The path as given is not tried: "/a.b/plan.txt" starts with "/a.b/plan-1.txt". When all 32767
  // numbers are taken, the answer is empty.
  for (int counter = 1; counter <= 32767; ++counter) {
    std::string candidate = base + "-" + std::to_string(counter) + extension;
    if (!exists(candidate)) {
      return candidate;
    }
  }
  return {};
}

}  // namespace zkplatform
