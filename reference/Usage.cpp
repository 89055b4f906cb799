#include "Usage.h"

#include <algorithm>

#include "Edition.h"
#include "wnReference.h"

namespace {

// The options in the order the help lists them: in each language the value's name, the help and
// a second line of it; --view lists the views in its second line.
struct OptionRow {
  const char* option;
  const char* english[3];
  const char* german[3];
};

const OptionRow kOptionRows[] = {
    {"--export", {"FOLDER", "write the catalogue's export files into FOLDER and quit, without a window", ""},
     {"ORDNER", "die Exportdateien des Katalogs in ORDNER schreiben und enden, ohne Fenster", ""}},
    {"--screenshot", {"SHOT", "save a PNG picture of the window as SHOT and quit", ""},
     {"BILD", "das Fenster als PNG-Bild BILD sichern und enden", ""}},
    {"--view", {"N", "with --screenshot: first choose view N of the popup:", ""},
     {"N", "mit --screenshot: vorher die Ansicht N des Einblendmen\u00fcs w\u00e4hlen:", ""}},
    {"--select",
     {"TEXT", "with --screenshot: first select the row TEXT in the view's list", "(opening the folder that holds it)"},
     {"TEXT", "mit --screenshot: vorher die Zeile TEXT in der Liste der Ansicht w\u00e4hlen", "(ihr Ordner wird ge\u00f6ffnet)"}},
    {"-h, --help", {"", "print this help", ""}, {"", "diese Hilfe zeigen", ""}},
};

constexpr std::size_t kHelpColumn = 23;

// The values --view takes: each view's index with the popup's name of it.
std::string viewValues() {
  std::string text;
  for (const wnReference::View view : {wnReference::kViewByGroup, wnReference::kViewByName,
                                       wnReference::kViewConstants, wnReference::kViewMiscellaneous})
    text += std::string(text.empty() ? "" : ", ") + std::to_string(int(view)) + " " + wnReference::viewName(view);
  return text;
}

std::string optionLines(const OptionRow& row) {
  const char* const* texts = currentEdition() == Edition::German ? row.german : row.english;
  std::string line = std::string("  ") + row.option + (*texts[0] ? " " : "") + texts[0];
  line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
  line += std::string(texts[1]) + "\n";
  const std::string more = std::string(row.option) == "--view" ? viewValues() : texts[2];
  if (!more.empty()) line += std::string(kHelpColumn, ' ') + more + "\n";
  return line;
}

}  // namespace

std::string commandLineUsage() {
  const std::string program = editionText("zkReference", "zkReferenz");
  const std::string usage = editionText("usage: ", "Aufruf: ");
  std::string text = usage + program + " [--screenshot " + editionText("SHOT", "BILD") +
                     ".png [--view N] [--select TEXT]]\n" + std::string(usage.size(), ' ') + program +
                     " --export " + editionText("FOLDER", "ORDNER") + "\n" +
                     editionText("Without options the browser opens its window.\n",
                                 "Ohne Optionen \u00f6ffnet sich das Fenster des Browsers.\n");
  for (const OptionRow& row : kOptionRows) text += optionLines(row);
  return text;
}
