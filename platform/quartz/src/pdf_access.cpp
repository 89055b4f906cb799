// Finds and opens the PDF reading and encrypting module on first use.
#include "pdf_access.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <zkplatform/quartz_pdfdoc.h>

namespace zkplatform {
namespace {

constexpr char const* kModuleName = "zkpdfaccess.so";

struct Loader {
  std::mutex lock;
  bool tried = false;
  std::string chosenPath;
  PdfAccess const* access = nullptr;
  std::string error;
};

Loader& loader() {
  static Loader* l = new Loader;  // used until the process ends, never torn down
  return *l;
}

std::string folderOf(std::string const& path) {
  std::string::size_type const slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Beside the program or plug-in this layer is linked into, then where the build put it.
std::vector<std::string> candidates() {
  std::vector<std::string> paths;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&pdfAccess), &info) != 0 && info.dli_fname != nullptr &&
      info.dli_fname[0] == '/')
    paths.push_back(folderOf(info.dli_fname) + "/" + kModuleName);
#ifdef ZK_PDF_ACCESS_DIR
  paths.push_back(std::string(ZK_PDF_ACCESS_DIR) + "/" + kModuleName);
#endif
  return paths;
}

PdfAccess const* tryOpen(std::string const& path, std::string& error) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    char const* why = dlerror();
    error = why != nullptr ? why : path + ": cannot be opened";
    return nullptr;
  }
  auto entry = reinterpret_cast<PdfAccessEntry>(dlsym(handle, ZK_PDF_ACCESS_ENTRY));
  PdfAccess const* access = entry != nullptr ? entry() : nullptr;
  if (access == nullptr || access->version != kPdfAccessVersion) {
    error = path + ": not the PDF module of this version";
    dlclose(handle);
    return nullptr;
  }
  return access;  // stays loaded: documents and pages hold its code
}

}  // namespace

PdfAccess const* pdfAccess() {
  Loader& l = loader();
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.tried) return l.access;
  l.tried = true;
  std::vector<std::string> const paths = l.chosenPath.empty() ? candidates() : std::vector<std::string>{l.chosenPath};
  std::string why;
  for (std::string const& path : paths) {
    std::string error;
    l.access = tryOpen(path, error);
    if (l.access != nullptr) return l.access;
    if (!why.empty()) why += "; ";
    why += error;
  }
  if (paths.empty()) why = std::string(kModuleName) + " not found";
  l.error = "PDF files cannot be read or protected: " + why;
  std::fprintf(stderr, "zkGRAPH: %s\n", l.error.c_str());
  return nullptr;
}

std::string pdfAccessError() {
  Loader& l = loader();
  std::lock_guard<std::mutex> guard(l.lock);
  return l.error;
}

bool setPdfAccessModulePath(std::string const& path) {
  Loader& l = loader();
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.tried) return false;
  l.chosenPath = path;
  return true;
}

}  // namespace zkplatform
