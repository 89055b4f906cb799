#include "zkplatform/system_reason.h"

#include <fcntl.h>
#include <langinfo.h>
#include <libintl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "zkplatform/excerpt.h"
#include "zkplatform/files.h"

namespace zkplatform {
namespace {

bool namesGerman(const char* name) { return std::strncmp(name, "de_", 3) == 0 || std::strcmp(name, "de") == 0; }

// The messages of a German locale, looked for once: the user's own where it is German (de_AT,
// de_CH, ...), then those of the German-speaking countries. Only one that writes UTF-8 will
// do, as the messages are UTF-8. Null where none is installed.
locale_t germanMessages() {
  static const locale_t found = [] {
    std::vector<std::string> names;
    // The variables in the order of their precedence; the first one set decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(variable);
      if (!value || !*value) continue;
      if (namesGerman(value)) names.push_back(value);
      break;
    }
    for (const char* country : {"DE", "AT", "CH", "LU", "LI", "BE", "IT"})
      names.push_back(std::string("de_") + country + ".UTF-8");
    for (const std::string& name : names) {
      const locale_t locale = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name.c_str(), locale_t(nullptr));
      if (!locale) continue;
      if (std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0) return locale;
      freelocale(locale);
    }
    return locale_t(nullptr);
  }();
  return found;
}

// The system's own English, whatever the user's locale.
std::string englishReason(int error) {
  static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return plain ? strerror_l(error, plain) : std::strerror(error);
}

// The C library's German catalogue is some 150 KB; one many times that large is no catalogue of
// its messages, and reading it whole to word one reason would take the memory of the program.
constexpr off_t kLargestCatalogue = off_t(16) << 20;

// The bytes of a regular file of at most kLargestCatalogue bytes, as the C library reads its
// catalogues: no other kind of file (a device that never ends, a pipe that no one writes) is
// read. Empty where it cannot be read or is larger; `there` says whether anything is in the
// file's place at all.
std::string regularFileBytes(const std::string& path, bool& there) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  there = fd >= 0 || (errno != ENOENT && errno != ENOTDIR);
  if (fd < 0) return {};
  std::string bytes;
  struct stat status;
  const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (regular && status.st_size <= kLargestCatalogue) {
    bytes.resize(std::size_t(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += std::size_t(got);
    }
    bytes.resize(done);
  }
  close(fd);
  return bytes;
}

// The C library's German words as its message catalogue holds them, looked up by the English
// message. The C library's own translation needs a German locale and takes the languages of
// LANGUAGE before it (an English system names English there). Empty where the catalogue is not
// there or not one of UTF-8.
class GermanCatalogue {
public:
  GermanCatalogue() {
    const char* folder = bindtextdomain("libc", nullptr);
    mBytes = regularFileBytes(std::string(folder ? folder : "/usr/share/locale") + "/de/LC_MESSAGES/libc.mo", mThere);
    const uint32_t magic = word(0);
    mSwapped = magic == 0xde120495u;
    if (!mSwapped && magic != 0x950412deu) mBytes.clear();
    if (lookUp("").find("charset=UTF-8") == std::string::npos) mBytes.clear();
  }

  // Whether anything is in the catalogue's place, taken or not. A German locale's messages
  // come from that same file, which the C library reads without these bounds: it opens a pipe
  // and waits for a writer that may never come, and maps a file of any size. So where anything
  // is there, the German words come from this reader alone, and what it did not take (a pipe,
  // a device, a folder, a file past any catalogue's size, a damaged one) gives the English.
  bool isThere() const { return mThere; }

  // The translation of the English message, empty for none.
  std::string lookUp(std::string_view english) const {
    const uint32_t count = word(8), originals = word(12), translations = word(16);
    if (mBytes.size() < 28 || count > mBytes.size() / 16) return {};  // each string takes 8 bytes of both tables
    for (uint32_t i = 0; i < count; ++i)
      if (entry(originals, i) == english) return std::string(entry(translations, i));
    return {};
  }

private:
  uint32_t word(std::size_t at) const {
    if (at > mBytes.size() || mBytes.size() - at < 4) return 0;
    uint32_t value;
    std::memcpy(&value, mBytes.data() + at, 4);
    return mSwapped ? __builtin_bswap32(value) : value;
  }
  // The table's i-th string: its length, then where it starts. A view, not a copy: every
  // entry of a damaged catalogue may name the whole file.
  std::string_view entry(uint32_t table, uint32_t i) const {
    const std::size_t at = std::size_t(table) + std::size_t(i) * 8;
    const uint32_t length = word(at), start = word(at + 4);
    if (at + 8 > mBytes.size() || start > mBytes.size() || mBytes.size() - start < length) return {};
    return std::string_view(mBytes).substr(start, length);
  }

  std::string mBytes;
  bool mSwapped = false;
  bool mThere = false;
};

std::string germanReason(int error) {
  static const GermanCatalogue catalogue;
  const std::string english = englishReason(error);
  std::string german = catalogue.lookUp(english);
  if (german.empty() && !catalogue.isThere() && germanMessages()) german = strerror_l(error, germanMessages());
  // An entry of a damaged catalogue is cut as every message cuts outside text.
  return german.empty() ? english : excerptEnds(german);
}

}  // namespace

std::string systemReason(int error, ReasonLanguage language) {
  return language == ReasonLanguage::German ? germanReason(error) : englishReason(error);
}

std::string refusedSaveReason(int status, int systemError, ReasonLanguage language) {
  if (systemError != 0) return systemReason(systemError, language);
  if (status == kFileNotAFile)
    return language == ReasonLanguage::German ? "keine regul\u00e4re Datei" : "not a regular file";
  return {};
}

}  // namespace zkplatform
