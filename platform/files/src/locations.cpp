#include "zkplatform/files.h"

#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

namespace zkplatform {
namespace {

bool isRegularFile(std::string const& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A name from a script or a table must stay a plain file name inside its folder.
bool isPlainName(std::string const& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::string resourceFolder()
{
    if (char const* explicitFolder = std::getenv("ZKGRAPH_RESOURCES"); explicitFolder && *explicitFolder) {
        return explicitFolder;
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&resourceFolder), &info) != 0 && info.dli_fname != nullptr) {
        std::string module = info.dli_fname;
        std::size_t slash = module.rfind('/');
        std::string folder = slash == std::string::npos ? "." : module.substr(0, slash);
        return folder + "/Resources";
    }
    return "Resources";
}

std::string resourcePath(std::string const& name, std::string const& extension)
{
    std::string file = extension.empty() ? name : name + "." + extension;
    if (!isPlainName(file)) {
        return {};
    }
    std::string path = resourceFolder() + "/" + file;
    return isRegularFile(path) ? path : std::string{};
}

std::vector<std::string> fontFolders()
{
    std::vector<std::string> folders;
    if (char const* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::string(home) + "/.local/share/fonts/");
    }
    folders.push_back("/usr/local/share/fonts/");
    folders.push_back("/usr/share/fonts/");
    return folders;
}

std::string findFontFile(std::string const& key)
{
    if (!isPlainName(key)) {
        return {};
    }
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
