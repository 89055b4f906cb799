/*
 * Finds resources in a single folder and fonts in a list of folders that can be replaced. The
 * lookups by name refuse a name that is not plain, then answer a path only where a regular file is
 * found, links followed; an empty string means there is none. Font folders, and the folder given
 * to findFileIgnoringCase, must end in a slash, because names are appended to them directly.
 */
#include "zkplatform/files.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zkplatform {
namespace {

bool isRegularFile(std::string const& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(std::string const& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A name from a script or a table must stay a plain file name inside its folder.
bool isPlainName(std::string const& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// An empty list means that nothing was replaced, so setting one brings the default folders back.
std::vector<std::string>& replacedFontFolders() {
  static std::vector<std::string> folders;
  return folders;
}

std::string homeFolder() {
  if (char const* home = std::getenv("HOME"); home && *home) {
    return home;
  }
  // getpwuid_r: the plug-in shares the process with the host's threads.
  long const suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 where it knows no limit, hence the fallback size. The strings of entry lie
  // in this buffer, which must therefore live until the folder has been copied into the result.
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir) {
    return found->pw_dir;
  }
  return {};
}

// Works on bytes and ignores the locale: the bytes of UTF-8 letters outside ASCII must match
// exactly.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string const& a, std::string const& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

}  // namespace

std::string resourceFolder() {
  if (char const* explicitFolder = std::getenv("ZKGRAPH_RESOURCES"); explicitFolder && *explicitFolder) {
    return explicitFolder;
  }
  Dl_info info{};
  // The function's own address tells dladdr which loaded module holds this code, so a plug-in
  // finds its own folder and not the host's.
  if (dladdr(reinterpret_cast<void*>(&resourceFolder), &info) != 0 && info.dli_fname != nullptr) {
    std::string module = info.dli_fname;
    std::size_t slash = module.rfind('/');
    std::string folder = slash == std::string::npos ? "." : module.substr(0, slash);
    // An installation keeps them apart from the module: <prefix>/lib/zkgraph/zkGRAPH.so
    // reads <prefix>/share/zkgraph.
    std::string const beside = folder + "/Resources";
    std::string const installed = folder + "/../../share/zkgraph";
    // The folder beside the module wins when both exist, and is also the answer when neither does.
    return isFolder(beside) || !isFolder(installed) ? beside : installed;
  }
  return "Resources";
}

std::string resourcePath(std::string const& name, std::string const& extension) {
  std::string file = extension.empty() ? name : name + "." + extension;
  // The joined name is checked, so a slash in the extension is refused as well.
  if (!isPlainName(file)) {
    return {};
  }
  std::string path = resourceFolder() + "/" + file;
  return isRegularFile(path) ? path : std::string{};
}

std::vector<std::string> fontFolders() {
  if (!replacedFontFolders().empty()) {
    return replacedFontFolders();
  }
  std::vector<std::string> folders;
  if (std::string const home = homeFolder(); !home.empty()) {
    folders.push_back(home + "/.local/share/fonts/");
  }
  folders.push_back("/usr/local/share/fonts/");
  folders.push_back("/usr/share/fonts/");
  return folders;
}

void setFontFolders(std::vector<std::string> const& folders) { replacedFontFolders() = folders; }

std::string findFileIgnoringCase(std::string const& folder, std::string const& name) {
  if (!isPlainName(name)) {
    return {};
  }
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) {
    return {};
  }
  std::vector<std::string> matches;
  while (dirent const* entry = readdir(directory)) {
    std::string const candidate = entry->d_name;
    if (equalIgnoringCase(candidate, name) && isRegularFile(folder + candidate)) {
      matches.push_back(candidate);
    }
  }
  closedir(directory);
  if (matches.empty()) {
    return {};
  }
  // readdir promises no order, so the smallest name in byte order keeps the choice repeatable: of
  // "font.ttf" and "Font.ttf" it is "Font.ttf", as capitals sort first.
  return folder + *std::min_element(matches.begin(), matches.end());
}

std::string findFontFile(std::string const& key) {
  if (!isPlainName(key)) {
    return {};
  }
  // The folder outranks the extension: an .otf in the first folder is taken before a .ttf in the
  // second.
  for (std::string const& folder : fontFolders()) {
    for (char const* extension : {".ttf", ".otf"}) {
      std::string path = folder + key + extension;
      if (isRegularFile(path)) {
        return path;
      }
    }
  }
  return {};
}

}  // namespace zkplatform
