#pragma once
// The explicit family table: which family names the engine may ask for beyond the
// installed families, and which installed families stand in for them.
#include <string>
#include <string_view>
#include <vector>

namespace zkplatform {

// Font Manager families 0 and 1 of the engine's old fonts.
inline constexpr std::string_view kSystemFontName = "systemfont";
inline constexpr std::string_view kApplicationFontName = "applfont";

// The name as the catalogue compares it: surrounding white space dropped, inner runs of
// white space reduced to one blank, ASCII and Latin-1 letters lower-cased. Invalid UTF-8
// folds to the empty text (it names nothing).
std::string foldFamilyName(std::string_view utf8);

// foldFamilyName, and also Latin-1 letters stripped of their diacritics, for the
// comparison with the system family's name.
std::string foldFamilyNameIgnoringMarks(std::string_view utf8);

// Installed families that stand in for a name of the table, in order of preference;
// empty when the table does not list the name. Takes a folded name.
std::vector<std::string> standInFamilies(std::string_view foldedName);

// "sans-serif", "serif" or "monospace": resolved by fontconfig's own choice when none of
// their stand-ins is installed.
bool isGenericFamilyName(std::string_view foldedName);

// The generic family of an installed family's kind ("sans-serif", "serif", "monospace" or
// "cursive"): what a viewer that lacks the family draws instead (an SVG names it last). The
// families of the table and the others the system's font packages install are known; any other
// is "sans-serif", as fontconfig takes a family that no rule of its own names.
std::string_view genericFamilyOf(std::string_view installedFamily);

}  // namespace zkplatform
