#include "SystemReason.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Edition.h"

namespace {

bool namesGerman(const char* name) { return std::strncmp(name, "de_", 3) == 0 || std::strcmp(name, "de") == 0; }

// The messages of a German locale, looked for once: the user's own where it is German (de_AT,
// de_CH, ...), then those of the German-speaking countries. Only one that writes UTF-8 will
// do, as the browser's messages are UTF-8. Null where none is installed.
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
locale_t englishMessages() {
  static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return plain;
}

}  // namespace

std::string systemReason(int error) {
  locale_t messages = currentEdition() == Edition::German ? germanMessages() : locale_t(nullptr);
  if (!messages) messages = englishMessages();
  return messages ? strerror_l(error, messages) : std::strerror(error);
}
