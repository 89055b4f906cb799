#include "ExportFile.h"

#include <zkplatform/excerpt.h>
#include <zkplatform/files.h>
#include <zkplatform/textfunctions.h>

#include "Edition.h"
#include "SystemReason.h"

namespace exporttables {

ExportFile::ExportFile(const std::string& header) : mBytes(header + zkplatform::EndOfLine()) {}

bool ExportFile::addLine(const std::string& line) {
  std::string bytes;
  if (!zkplatform::ConvertToMacRoman(line + zkplatform::EndOfLine(), bytes)) return false;
  mBytes += bytes;
  return true;
}

// The path is the system's own, relative to the working folder or not; the files layer writes
// the new file beside it and puts it in place once whole. A failure names the reason of the
// system call that failed, or that what has the name is no regular file (a pipe, a device).
bool ExportFile::save(const std::string& path, std::string& message) const {
  int error = 0;
  const int status =
      zkplatform::replaceFileSafely(zkplatform::FileSpec{path}, mBytes.data(), mBytes.size(), nullptr, &error);
  if (status == zkplatform::kFileNoError) return true;
  const std::string reason = refusedSaveReason(status, error);
  message = notWrittenMessage(path) + (reason.empty() ? std::string() : " (" + reason + ")");
  return false;
}

std::string notWrittenMessage(const std::string& path) {
  return editionText("The export file could not be written: ", "Die Exportdatei konnte nicht geschrieben werden: ") +
         zkplatform::excerptEnds(path);
}

}  // namespace exporttables
