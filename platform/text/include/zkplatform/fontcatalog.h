#pragma once
// Which families are installed and which faces they have. Lookups ask fontconfig for a
// plain family string and accept only a font whose family equals that string, so
// fontconfig's best-match fallback never makes an unknown name available.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <zkplatform/font.h>

namespace zkplatform {

// One face of an installed family (a file and the face's index inside it).
struct FaceInfo {
  std::string family;  // the installed family name, as the font spells it
  std::string style;   // the font's style name ("Bold Oblique", ...)
  std::string file;
  int index = 0;
  int weight = 80;     // fontconfig scale: 80 regular, 200 bold
  int slant = 0;       // 0 roman, 100 italic, 110 oblique
  int width = 100;     // 100 normal, below condensed, above expanded
};

// A face's own traits: bold from the bold weight on, italic for any slant but roman (an oblique
// face counts as italic).
bool isBoldFace(const FaceInfo& face);
bool isItalicFace(const FaceInfo& face);

// The font of a face at a size in points: its family, file and index, and its own traits; nothing
// synthesised, no extra advance.
Font fontOfFace(const FaceInfo& face, double points);

// The installed family whose name equals the given one ignoring case, if any.
std::optional<std::string> installedFamily(std::string_view name);

// The installed family used for a name: the name itself when installed, else the first
// installed stand-in of the family table, else fontconfig's choice for a generic name.
std::optional<std::string> resolveFamily(std::string_view name);

// resolveFamily found something, or the name equals the system family's name ignoring
// case and diacritics.
bool isFamilyAvailable(std::string_view name);

// The faces of an installed family (outline fonts only); empty when it has none.
std::vector<FaceInfo> facesOfFamily(std::string_view installedFamilyName);

// The face of a family with the given traits: weight at least bold when bold, an italic
// or oblique slant when italic, the plain counterparts otherwise; normal width preferred.
std::optional<FaceInfo> faceWithTraits(std::string_view installedFamilyName, bool bold,
                                       bool italic);

// The face nearest to the traits (slant before weight); none only for a family without
// faces.
std::optional<FaceInfo> closestFace(std::string_view installedFamilyName, bool bold,
                                    bool italic);

// The first installed outline face that has the character, in fontconfig's order of fallbacks
// for the family with the traits (its substitution rules applied, as for any text that asks for
// the family); none when no installed face has it. Looked up once per character and kept.
std::optional<FaceInfo> fallbackFace(std::string_view installedFamilyName, bool bold, bool italic,
                                     char32_t character);

// The first installed outline face in the same order of fallbacks that the test accepts; none
// when it accepts none. Not kept: the caller keeps what it needs.
std::optional<FaceInfo> firstFallbackFace(std::string_view installedFamilyName, bool bold, bool italic,
                                          const std::function<bool(const FaceInfo&)>& accept);

// The installed families behind the Font Manager's system font (family 0) and
// application font (family 1); empty when their stand-ins are missing.
std::string systemFamilyName();
std::string applicationFamilyName();

// Starts reading the system's font configuration (a few milliseconds of parsing) on a thread
// of its own, once per process, so that the first look-up finds it read or waits for the rest
// of it. A program that loads the layer long before its first text calls this at start-up.
void prepareFontCatalog();
// Waits until a reading started by prepareFontCatalog has ended; before the code that runs it
// is unloaded.
void awaitFontCatalog();

}  // namespace zkplatform
