#include "ExportFile.h"

#include <zkplatform/files.h>
#include <zkplatform/textfunctions.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Edition.h"

namespace exporttables {

namespace {

// Why the file could not be written, in the system's words: what the system says of the folder
// that was to hold it, else what the files layer's answer stands for.
std::string systemReason(const std::string& absolute, int status) {
  struct stat folder {};
  const std::string parent = std::filesystem::path(absolute).parent_path().string();
  if (::stat(parent.c_str(), &folder) != 0) return std::strerror(errno);
  if (!S_ISDIR(folder.st_mode)) return std::strerror(ENOTDIR);
  const int error = status == zkplatform::kFilePermission ? EACCES
                    : status == zkplatform::kFileNotAFile ? EISDIR
                    : status == zkplatform::kFileBadName  ? EINVAL
                    : status == zkplatform::kFileMemoryFull ? ENOMEM
                                                           : EIO;
  return std::strerror(error);
}

}  // namespace

ExportFile::ExportFile(const std::string& header) : mBytes(header + zkplatform::EndOfLine()) {}

bool ExportFile::addLine(const std::string& line) {
  std::string bytes;
  if (!zkplatform::ConvertToMacRoman(line + zkplatform::EndOfLine(), bytes)) return false;
  mBytes += bytes;
  return true;
}

bool ExportFile::save(const std::string& path, std::string& message) const {
  std::error_code error;
  // The files layer reads a relative path as one on a volume; here it is the working folder's.
  const std::string absolute = path.empty() ? path : std::filesystem::absolute(path, error).string();
  zkplatform::FileSpec spec;
  const int found = error ? zkplatform::kFileBadName : zkplatform::makeFileSpec(absolute, spec);
  const bool spotted = found == zkplatform::kFileNoError || found == zkplatform::kFileNotFound;
  const int status = spotted ? zkplatform::replaceFileSafely(spec, mBytes.data(), mBytes.size()) : found;
  if (status == zkplatform::kFileNoError) return true;
  message = notWrittenMessage(path) + " (" + systemReason(error ? path : absolute, status) + ")";
  return false;
}

std::string notWrittenMessage(const std::string& path) {
  return editionText("The export file could not be written: ", "Die Exportdatei konnte nicht geschrieben werden: ") +
         path;
}

}  // namespace exporttables
