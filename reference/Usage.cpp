#include "Usage.h"

#include <algorithm>
#include <vector>

#include "Edition.h"
#include "wnReference.h"

namespace {

// The options in the order the help lists them: in each language the value's name and the help;
// the views follow --view's.
struct OptionRow {
  const char* option;
  const char* english[2];
  const char* german[2];
};

const OptionRow kOptionRows[] = {
    {"--export", {"FOLDER", "write the catalogue's export files into FOLDER and quit, without a window"},
     {"ORDNER", "die Exportdateien des Katalogs in ORDNER schreiben und enden, ohne Fenster"}},
    {"--screenshot", {"SHOT", "save a PNG picture of the window as SHOT and quit"},
     {"BILD", "das Fenster als PNG-Bild BILD sichern und enden"}},
    {"--view", {"N", "with --screenshot: first choose view N of the popup:"},
     {"N", "mit --screenshot: vorher die Ansicht N des Einblendmen\u00fcs w\u00e4hlen:"}},
    {"--select",
     {"TEXT", "with --screenshot: first select the row TEXT in the view's list (opening the folder that holds it)"},
     {"TEXT", "mit --screenshot: vorher die Zeile TEXT in der Liste der Ansicht w\u00e4hlen (ihr Ordner wird "
              "ge\u00f6ffnet)"}},
    {"-h, --help", {"", "print this help"}, {"", "diese Hilfe zeigen"}},
};

constexpr std::size_t kHelpColumn = 23;
constexpr std::size_t kHelpWidth = 80;

// The columns a text takes in a terminal: one for each character, whatever its UTF-8 bytes.
std::size_t columns(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The words after the line begun, each kept whole, with lines broken between them so that none
// is wider than the help; each further line starts in the help's column.
std::string wrapped(std::string line, const std::vector<std::string>& words) {
  std::string lines;
  for (const std::string& word : words) {
    if (columns(line) + 1 + columns(word) > kHelpWidth && columns(line) > kHelpColumn) {
      lines += line + "\n";
      line = std::string(kHelpColumn, ' ');
    }
    line += (line.back() == ' ' ? "" : " ") + word;
  }
  return lines + line + "\n";
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The values --view takes, on lines of their own: each view's index with the popup's name of it.
std::string viewValues() {
  std::vector<std::string> views;
  for (const wnReference::View view : wnReference::kViews)
    views.push_back(std::to_string(int(view)) + " " + wnReference::viewName(view) + ",");
  views.back().pop_back();
  return wrapped(std::string(kHelpColumn, ' '), views);
}

std::string optionLines(const OptionRow& row) {
  const char* const* texts = currentEdition() == Edition::German ? row.german : row.english;
  std::string line = std::string("  ") + row.option + (*texts[0] ? " " : "") + texts[0];
  line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
  return wrapped(line, wordsOf(texts[1])) + (std::string(row.option) == "--view" ? viewValues() : "");
}

}  // namespace

std::string commandLineSynopsis() {
  const std::string program = editionText("zkReference", "zkReferenz");
  const std::string usage = editionText("usage: ", "Aufruf: ");
  return usage + program + " [--screenshot " + editionText("SHOT", "BILD") + ".png [--view N] [--select TEXT]]\n" +
         std::string(usage.size(), ' ') + program + " --export " + editionText("FOLDER", "ORDNER") + "\n";
}

std::string commandLineUsage() {
  std::string text = commandLineSynopsis() +
                     editionText("Without options the browser opens its window. A value may also follow its option\n"
                                 "after an equals sign (--view=1).\n",
                                 "Ohne Optionen \u00f6ffnet sich das Fenster des Browsers. Ein Wert kann seiner\n"
                                 "Option auch nach einem Gleichheitszeichen folgen (--view=1).\n");
  for (const OptionRow& row : kOptionRows) text += optionLines(row);
  return text;
}
