#pragma once
// One export file, collected whole before anything is written: the header line as given, every
// data line in Mac OS Roman, each line followed by the text areas' line end. Saving puts the
// complete file in place in one step, so a failure leaves whatever was there before.
#include <string>

namespace exporttables {

class ExportFile {
public:
  explicit ExportFile(const std::string& header);
  // False, and nothing added, when a character of the line has no Mac OS Roman code.
  bool addLine(const std::string& line);
  const std::string& bytes() const { return mBytes; }
  // False with a message that names the file when it cannot be written.
  bool save(const std::string& path, std::string& message) const;

private:
  std::string mBytes;
};

// The message of a file that could not be written, in the edition's language.
std::string notWrittenMessage(const std::string& path);

}  // namespace exporttables
