#pragma once
// The system's font configuration as the catalogue reads it. Listing fonts needs only the part
// of the configuration that says which fonts there are (font and cache folders, accepted and
// rejected fonts, the rules applied when fonts are scanned); the substitution rules, most of
// the configuration's text, serve only fontconfig's own choice for a generic name.
#include <fontconfig/fontconfig.h>

#include <ctime>
#include <string>
#include <vector>

namespace zkplatform::detail {

// A configuration file or folder read, and when it was last changed.
struct ReadConfigurationFile {
  std::string path;
  std::timespec changed{};
};

// The font folders, cache folders, font selection and scan rules of the system's configuration
// with its fonts built, the files and folders read listed; null (and nothing said) when the
// configuration is out of the ordinary in any way, and then only fontconfig's own reading of it
// gives the same fonts and the same warnings.
// The system's main configuration file unless another is named.
FcConfig* loadFontListConfiguration(std::vector<ReadConfigurationFile>& read, const char* mainFile = nullptr);

// The whole configuration with its fonts built, as fontconfig's own start loads it less the
// pass over the installed templates (read only to describe them); for the system's, fontconfig's
// own start in the unusual cases. Null when that fails too.
FcConfig* loadWholeConfiguration(const char* mainFile = nullptr);

// Whether any of the files or folders read has changed or gone since.
bool configurationChanged(const std::vector<ReadConfigurationFile>& read);

}  // namespace zkplatform::detail
