#include "ExportFile.h"

#include <zkplatform/files.h>
#include <zkplatform/textfunctions.h>

#include <filesystem>
#include <system_error>

#include "Edition.h"

namespace exporttables {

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
  const bool written = (found == zkplatform::kFileNoError || found == zkplatform::kFileNotFound) &&
                       zkplatform::replaceFileSafely(spec, mBytes.data(), mBytes.size()) == zkplatform::kFileNoError;
  if (!written) message = notWrittenMessage(path);
  return written;
}

std::string notWrittenMessage(const std::string& path) {
  return editionText("The export file could not be written: ", "Die Exportdatei konnte nicht geschrieben werden: ") +
         path;
}

}  // namespace exporttables
