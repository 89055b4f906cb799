#include "CommandLine.h"

#include <algorithm>

#include <zkplatform/excerpt.h>
#include <zkplatform/window.h>

#include "Edition.h"
#include "wnReference.h"

namespace {

// A text in each edition's language.
struct EditionText {
  const char* english;
  const char* german;
  const char* text() const { return editionText(english, german); }
};

void storeView(CommandLine& line, const std::string& value);
void storeScreenshot(CommandLine& line, const std::string& value);

// The options in the order the help lists them; the reader, the help and the synopsis all walk
// these rows. An option without a value's name takes none. `missing` says what a value is where
// it is missing ("--export needs a folder"); `store` keeps the value read. An option that goes
// only with another names it in `goesWith`; the views follow --view's help.
struct OptionRow {
  const char* name;
  const char* shortName;
  EditionText value;
  EditionText missing;
  EditionText help;
  void (*store)(CommandLine& line, const std::string& value);
  const char* goesWith;
  bool opensWindow;  // false: the option works without a window, and with no option that opens one
  const char* synopsisExtension;  // after the value's name in the synopsis
};

const OptionRow kOptionRows[] = {
    {"--export", nullptr, {"FOLDER", "ORDNER"}, {"a folder", "einen Ordner"},
     {"write the catalogue's export files into FOLDER and quit, without a window",
      "die Exportdateien des Katalogs in ORDNER schreiben und enden, ohne Fenster"},
     [](CommandLine& line, const std::string& value) { line.exportFolder = value; }, nullptr, false, ""},
    {"--screenshot", nullptr, {"SHOT", "BILD"}, {"a file name", "einen Dateinamen"},
     {"save a picture of the window as SHOT, in the type that its extension names (.png, .jpg, ...), and quit",
      "das Fenster als Bild BILD sichern, im Format, das seine Endung nennt (.png, .jpg, ...), und enden"},
     storeScreenshot, nullptr, true, ".png"},
    {"--view", nullptr, {"N", "N"}, {"a view number", "eine Ansichtsnummer"},
     {"with --screenshot: first choose view N of the popup:",
      "mit --screenshot: vorher die Ansicht N des Einblendmen\u00fcs w\u00e4hlen:"},
     storeView, "--screenshot", true, ""},
    {"--select", nullptr, {"TEXT", "TEXT"}, {"the text of a row", "den Text einer Zeile"},
     {"with --screenshot: first select the row TEXT in the view's list (opening the folder that holds it)",
      "mit --screenshot: vorher die Zeile TEXT in der Liste der Ansicht w\u00e4hlen (ihr Ordner wird ge\u00f6ffnet)"},
     [](CommandLine& line, const std::string& value) { line.select = value; }, "--screenshot", true, ""},
    {"--help", "-h", {"", ""}, {"", ""}, {"print this help", "diese Hilfe zeigen"}, nullptr, nullptr, false, ""},
};

// The exit statuses, as the help lists them after the options.
struct ExitStatusRow {
  int status;
  EditionText meaning;
};

const ExitStatusRow kExitStatusRows[] = {
    {0,
     {"done: the window was closed, the picture saved, every export file written or this help printed",
      "erledigt: das Fenster geschlossen, das Bild gesichert, jede Exportdatei geschrieben oder diese Hilfe "
      "gezeigt"}},
    {1,
     {"the picture or an export file could not be written, or there is no display to open the window on",
      "das Bild oder eine Exportdatei konnte nicht geschrieben werden, oder es gibt keinen Bildschirm, auf dem sich "
      "das Fenster \u00f6ffnen kann"}},
    {2,
     {"the command line cannot be run: the reason and the usage are said, and no window opens",
      "die Befehlszeile kann nicht ausgef\u00fchrt werden: der Grund und der Aufruf werden gezeigt, kein Fenster "
      "\u00f6ffnet sich"}},
};

bool takesValue(const OptionRow& row) { return *row.value.english != '\0'; }

const OptionRow* findOption(const std::string& name) {
  for (const OptionRow& row : kOptionRows)
    if (name == row.name || (row.shortName && name == row.shortName)) return &row;
  return nullptr;
}

bool isHelp(const std::string& word) {
  const OptionRow* row = findOption(word);
  return row && !takesValue(*row);
}

bool digitsOnly(const std::string& text, std::size_t from = 0) {
  return text.size() > from && std::all_of(text.begin() + from, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A word after an option is its value unless it looks like an option itself; a negative number
// is a value, for --view to name as the view that does not exist.
bool isValueWord(const std::string& word) { return word.empty() || word[0] != '-' || digitsOnly(word, 1); }

// The view of that number: digits alone, naming an item of the popup that is a view.
void storeView(CommandLine& line, const std::string& value) {
  const int number = value.size() < 4 && digitsOnly(value) ? std::stoi(value) : -1;
  for (const wnReference::View view : wnReference::kViews)
    if (number == int(view)) {
      line.view = number;
      return;
    }
  throw CommandLineError(editionText("there is no view ", "es gibt keine Ansicht ") + zkplatform::excerptEnds(value));
}

// A picture name whose extension names a type that the window can be saved in.
void storeScreenshot(CommandLine& line, const std::string& value) {
  if (!zkplatform::Window::canSaveScreenshotAs(value)) {
    const std::string names = zkplatform::Window::screenshotExtensionsNamed(editionText(" or ", " oder "));
    throw CommandLineError(editionText("--screenshot cannot save a picture as ", "--screenshot kann kein Bild als ") +
                           zkplatform::excerptEnds(value) + editionText(": the name must end in ", " sichern: der Name muss auf ") + names +
                           editionText("", " enden"));
  }
  line.screenshot = value;
}

class Reader {
public:
  explicit Reader(const std::vector<std::string>& words) : mWords(words) {}

  CommandLine read() {
    for (mAt = 0; mAt < mWords.size(); ++mAt) readWord(mWords[mAt]);
    checkCompanions();
    return mLine;
  }

private:
  bool given(const std::string& name) const { return std::find(mGiven.begin(), mGiven.end(), name) != mGiven.end(); }

  // An option that works without a window goes with none that opens one, and an option that
  // goes with another only with it.
  void checkCompanions() const {
    for (const OptionRow& without : kOptionRows)
      for (const OptionRow& with : kOptionRows)
        if (!without.opensWindow && with.opensWindow && !with.goesWith && given(without.name) && given(with.name))
          throw CommandLineError(std::string(without.name) + editionText(" and ", " und ") + with.name +
                                 editionText(" cannot be given together", " schlie\u00dfen einander aus"));
    for (const OptionRow& row : kOptionRows)
      if (row.goesWith && given(row.name) && !given(row.goesWith))
        throw CommandLineError(row.name + std::string(editionText(" goes only with ", " gilt nur mit ")) + row.goesWith);
  }

  void readWord(const std::string& word) {
    const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    const OptionRow& row = optionNamed(name, word);
    const std::string value = equals != std::string::npos ? word.substr(equals + 1) : nextValue();
    if (value.empty()) throw CommandLineError(zkplatform::excerptEnds(name) + editionText(" needs ", " braucht ") + row.missing.text());
    if (given(name)) throw CommandLineError(zkplatform::excerptEnds(name) + editionText(" is given twice", " ist doppelt angegeben"));
    mGiven.push_back(name);
    row.store(mLine, value);
  }

  static const OptionRow& optionNamed(const std::string& name, const std::string& word) {
    if (word.empty() || word[0] != '-')
      throw CommandLineError(editionText("unexpected argument ", "unerwartetes Argument ") + zkplatform::excerptEnds(word));
    const OptionRow* row = findOption(name);
    if (row && takesValue(*row)) return *row;
    if (row) throw CommandLineError(zkplatform::excerptEnds(name) + editionText(" takes no value", " nimmt keinen Wert"));
    throw CommandLineError(editionText("unknown option ", "unbekannte Option ") + zkplatform::excerptEnds(word));
  }

  // The next word as the value of the option before it; empty when it is none.
  std::string nextValue() {
    return mAt + 1 < mWords.size() && isValueWord(mWords[mAt + 1]) ? mWords[++mAt] : std::string();
  }

  const std::vector<std::string>& mWords;
  std::size_t mAt = 0;
  std::vector<std::string> mGiven;
  CommandLine mLine;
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
  const std::string names = row.shortName ? std::string(row.shortName) + ", " + row.name : row.name;
  std::string line = "  " + names + (takesValue(row) ? " " : "") + row.value.text();
  line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
  return wrapped(line, wordsOf(row.help.text())) + (row.store == storeView ? viewValues() : "");
}

// An option of the synopsis with its value, and the options that go only with it in brackets.
std::string synopsisOption(const OptionRow& row) {
  std::string text = std::string(row.name) + " " + row.value.text() + row.synopsisExtension;
  for (const OptionRow& companion : kOptionRows)
    if (companion.goesWith && companion.goesWith == std::string(row.name))
      text += " [" + std::string(companion.name) + " " + companion.value.text() + "]";
  return text;
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& words) {
  if (std::any_of(words.begin(), words.end(), isHelp)) {
    CommandLine help;
    help.help = true;
    return help;
  }
  return Reader(words).read();
}

std::string noRowMessage(const std::string& text, const char* viewName) {
  return editionText("no row \"", "keine Zeile \"") + zkplatform::excerptEnds(text) + editionText("\" in the view ", "\" in der Ansicht ") +
         viewName;
}

// One line for the window, whose options may all be left out, then one for each option that
// works without it.
std::string commandLineSynopsis() {
  const std::string program = editionText("zkReference", "zkReferenz");
  const std::string usage = editionText("usage: ", "Aufruf: ");
  std::string window = usage + program;
  std::string windowless;
  for (const OptionRow& row : kOptionRows) {
    if (!takesValue(row) || row.goesWith) continue;
    if (row.opensWindow)
      window += " [" + synopsisOption(row) + "]";
    else
      windowless += std::string(usage.size(), ' ') + program + " " + synopsisOption(row) + "\n";
  }
  return window + "\n" + windowless;
}

std::string commandLineUsage() {
  std::string text = commandLineSynopsis() +
                     editionText("Without options the browser opens its window. A value may also follow its option\n"
                                 "after an equals sign (--view=1).\n",
                                 "Ohne Optionen \u00f6ffnet sich das Fenster des Browsers. Ein Wert kann seiner\n"
                                 "Option auch nach einem Gleichheitszeichen folgen (--view=1).\n");
  for (const OptionRow& row : kOptionRows) text += optionLines(row);
  text += editionText("Exit statuses:\n", "Exit-Status:\n");
  for (const ExitStatusRow& row : kExitStatusRows) {
    std::string line = "  " + std::to_string(row.status);
    line.resize(kHelpColumn, ' ');
    text += wrapped(line, wordsOf(row.meaning.text()));
  }
  return text;
}
