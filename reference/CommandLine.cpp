#include "CommandLine.h"

#include <algorithm>

#include "Edition.h"
#include "wnReference.h"

namespace {

// The options, each with what its value is in the edition's words ("--export needs a folder").
struct OptionRow {
  const char* name;
  std::string CommandLine::*value;
  const char* english;
  const char* german;
};

const OptionRow kOptionRows[] = {
    {"--export", &CommandLine::exportFolder, "a folder", "einen Ordner"},
    {"--screenshot", &CommandLine::screenshot, "a file name", "einen Dateinamen"},
    {"--view", nullptr, "a view number", "eine Ansichtsnummer"},
    {"--select", &CommandLine::select, "the text of a row", "den Text einer Zeile"},
};

bool digitsOnly(const std::string& text, std::size_t from = 0) {
  return text.size() > from && std::all_of(text.begin() + from, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A word after an option is its value unless it looks like an option itself; a negative number
// is a value, for --view to name as the view that does not exist.
bool isValueWord(const std::string& word) { return word.empty() || word[0] != '-' || digitsOnly(word, 1); }

bool isHelp(const std::string& word) { return word == "-h" || word == "--help"; }

const OptionRow* findOption(const std::string& name) {
  for (const OptionRow& row : kOptionRows)
    if (name == row.name) return &row;
  return nullptr;
}

// The view of that number: digits alone, naming an item of the popup that is a view.
int viewNumber(const std::string& text) {
  const int number = text.size() < 4 && digitsOnly(text) ? std::stoi(text) : -1;
  for (const wnReference::View view : wnReference::kViews)
    if (number == int(view)) return number;
  throw CommandLineError(editionText("there is no view ", "es gibt keine Ansicht ") + text);
}

class Reader {
public:
  explicit Reader(const std::vector<std::string>& words) : mWords(words) {}

  CommandLine read() {
    for (mAt = 0; mAt < mWords.size(); ++mAt) readWord(mWords[mAt]);
    if (!mLine.exportFolder.empty() && !mLine.screenshot.empty())
      throw CommandLineError(editionText("--export and --screenshot cannot be given together",
                                         "--export und --screenshot schlie\u00dfen einander aus"));
    for (const char* option : {"--view", "--select"})
      if (given(option) && mLine.screenshot.empty())
        throw CommandLineError(option + std::string(editionText(" goes only with --screenshot", " gilt nur mit --screenshot")));
    return mLine;
  }

private:
  bool given(const std::string& name) const { return std::find(mGiven.begin(), mGiven.end(), name) != mGiven.end(); }

  void readWord(const std::string& word) {
    const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    const OptionRow& row = optionNamed(name, word);
    const std::string value = equals != std::string::npos ? word.substr(equals + 1) : nextValue();
    if (value.empty())
      throw CommandLineError(name + editionText(" needs ", " braucht ") + editionText(row.english, row.german));
    if (given(name)) throw CommandLineError(name + editionText(" is given twice", " ist doppelt angegeben"));
    mGiven.push_back(name);
    if (row.value)
      mLine.*row.value = value;
    else
      mLine.view = viewNumber(value);
  }

  static const OptionRow& optionNamed(const std::string& name, const std::string& word) {
    if (word.empty() || word[0] != '-')
      throw CommandLineError(editionText("unexpected argument ", "unerwartetes Argument ") + word);
    if (const OptionRow* row = findOption(name)) return *row;
    if (isHelp(name)) throw CommandLineError(name + editionText(" takes no value", " nimmt keinen Wert"));
    throw CommandLineError(editionText("unknown option ", "unbekannte Option ") + word);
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
  return editionText("no row \"", "keine Zeile \"") + text + editionText("\" in the view ", "\" in der Ansicht ") +
         viewName;
}
