// The catalogue export: the functions, arguments, constant categories and constants files, tab-separated
// Mac OS Roman text with a header line, for import into a database. The lists come from the
// catalogue data that fills the window's lists, not from the lists themselves, whose rows
// shift while a folder is open; so the files are the same whatever the user has expanded.
#include <zkplatform/dialogs.h>
#include <zkplatform/textfunctions.h>

#include <string_view>
#include <vector>

#include "DescriptionTable.h"
#include "Edition.h"
#include "ExportFile.h"
#include "ExportTables.h"
#include "catalogue/ConstantCatalogue.h"
#include "catalogue/FunctionGroups.h"
#include "catalogue/Text.h"
#include "wnReference.h"

namespace {

using exporttables::ExportFile;

constexpr char kTab = '\t';

bool german() { return currentEdition() == Edition::German; }

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: that would match at every step and the
// loop would never end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::vector<std::string> fieldsOf(const std::string& text) {
  std::vector<std::string> result;
  const int count = zkplatform::CountFields(text, ",");
  for (int n = 1; n <= count; ++n) result.push_back(zkplatform::NthField(text, ",", n));
  return result;
}

struct ExportFunction {
  std::string name;
  int group;
};

// The documented functions group after group. Only a literal "()" is taken off a member, and
// an empty member (a stray comma) is no function.
std::vector<ExportFunction> functionList() {
  // The position in this list is the function's id in both the functions and the arguments file,
  // so the two agree only while both take their order from here.
  const catalogue::FunctionGroups& groups = german() ? catalogue::germanFunctionGroups : catalogue::englishFunctionGroups;
  std::vector<ExportFunction> functions;
  for (int g = 0; g < catalogue::kNumOfGroups; ++g)
    for (std::string member : fieldsOf(groups.memberLists[g])) {
      // The size test keeps the subtraction from wrapping round for a member shorter than two
      // characters. "AddArc()" has 8 characters and is cut to the first 6; a bare "()" is cut to
      // nothing and dropped by the next test.
      if (member.size() >= 2 && member.compare(member.size() - 2, 2, "()") == 0) member.resize(member.size() - 2);
      if (!member.empty()) functions.push_back({member, g + 1});
    }
  return functions;
}

const catalogue::ConstantCatalogue& constantCatalogue() {
  return german() ? catalogue::germanConstantCatalogue : catalogue::englishConstantCatalogue;
}

// Each field is followed by a tab and the last tab is taken off again, so ("1", "", "x") keeps its
// empty middle column. At least one field is needed, as pop_back on an empty text is undefined. A
// field that is itself a joined row brings its own tabs and fills several columns.
template <typename... Fields>
std::string joinedFields(const Fields&... fields) {
  std::string line;
  ((line += std::string_view(fields), line += kTab), ...);
  line.pop_back();
  return line;
}

// Adds the line, or names the file and the line that has a character without a Mac OS Roman
// code; such a file is not written.
bool addLine(ExportFile& file, const std::string& line, const std::string& path, std::string& message) {
  if (file.addLine(line)) return true;
  message = exporttables::notWrittenMessage(path);
  return false;
}

using Writer = bool (*)(const std::string&, std::string&);

void exportWithDialog(const char* english, const char* germanName, Writer writer) {
  // An empty path ends the export without a word; otherwise only a failure is reported, with the
  // message the writer has filled in.
  const std::string path = zkplatform::GetSaveFolderItem(editionText(english, germanName));
  if (path.empty()) return;
  std::string message;
  if (!writer(path, message)) zkplatform::MsgBox(message);
}

}  // namespace

std::string wnReference::export_getDescription(const std::string& name) {
  const Descriptions::DescriptionEntry* entry = Descriptions::findDescription(name);
  return entry ? entry->text() : std::string();
}

// Turns a description into one line of text: "a + endOfLine + b" becomes "a @ b", the outer blanks
// staying. An endOfLine in none of the listed forms only sounds a beep and goes into the file as
// it is. Line feeds and carriage returns must go too, because each could split the record over two
// lines.
std::string wnReference::export_prepareDescription(const std::string& text) {
  std::string prepared = text;
  // The forms of a line-end concatenation, those with two plus signs first so that none of
  // their signs is left behind.
  for (const char* words : {"+endOfLine+", "+endOfLine +", "+ endOfLine+", "+ endOfLine +", "+ endOfLine",
                            "+endOfLine", "endOfLine+", "endOfLine +"})
    replaceAll(prepared, words, "@");
  if (prepared.find("endOfLine") != std::string::npos) zkplatform::Beep();
  replaceAll(prepared, "\n", "@");
  replaceAll(prepared, "\r", "@");
  return prepared;
}

std::string wnReference::export_getExamples(const std::string& name) { return exporttables::exampleLines(name, german()); }

// Fills twelve columns per function, in the header's order; the record's id and the function_id
// are the same number, counted from 1. The first line that cannot be added ends the export before
// save, so no partly filled file is written.
bool wnReference::export_writeFunctionsFile(const std::string& path, std::string& message) {
  ExportFile file(joinedFields("id", "function_id", "group_id", "function_name", "status_flag", "status_text",
                               "description", "comment", "platform_flag", "version_introduced",
                               "version_last_updated", "examples"));
  const std::vector<ExportFunction> functions = functionList();
  for (std::size_t k = 0; k < functions.size(); ++k) {
    const ExportFunction& f = functions[k];
    const std::string id = std::to_string(k + 1);
    const std::string line =
        joinedFields(id, id, std::to_string(f.group), f.name, "2", "",
                     export_prepareDescription(export_getDescription(f.name)), "", "3", "2.0", "2.0",
                     export_getExamples(f.name));
    if (!addLine(file, line, path, message)) return false;
  }
  return file.save(path, message);
}

// Gives the row's ten fields when index is the requested one and the empty text otherwise, which
// lets export_getArgument call it for every row and append the results. The two leading ids are
// put in front by export_writeArgumentsFile. The attribute name stays empty in the German edition.
std::string wnReference::export_prepareArgument(int32_t index, const std::string& name, const std::string& required,
                                                const std::string& type, const std::string& range,
                                                const std::string& defaultValue, const std::string& note,
                                                int32_t requestedIndex) {
  if (index != requestedIndex) return {};
  // An array type is the negative of its element type.
  static const char* const kTypes[] = {"int", "num", "str", "rgba", "int[]", "num[]", "str[]", "rgba[]"};
  int typeId = 0;
  // The first four entries give 1 to 4, the next four -1 to -4: "str" at 2 gives 3 and "str[]" at
  // 6 gives -(6 - 3) = -3. A type not in the table leaves 0.
  for (int t = 0; t < 8 && typeId == 0; ++t)
    if (catalogue::equalsIgnoringCase(kTypes[t], type)) typeId = t < 4 ? t + 1 : -(t - 3);
  // The bounds: the text before the first "..", and the text after it up to any further "@".
  std::string bounds = range;
  // "0..1000" becomes "0@1000", whose fields are the minimum 0 and the maximum 1000. A range of
  // ".." alone gives two empty bounds.
  if (const std::size_t dots = bounds.find(".."); dots != std::string::npos) bounds.replace(dots, 2, "@");
  // The index counts from 0 and the file from 1; the sum is made in 64 bits so that the largest
  // int32_t cannot overflow.
  return joinedFields(std::to_string(int64_t{requestedIndex} + 1), name, german() ? std::string() : name,
                      std::to_string(typeId), required.empty() ? "0" : "1", defaultValue, "",
                      trimmed(zkplatform::NthField(bounds, "@", 1)), trimmed(zkplatform::NthField(bounds, "@", 2)),
                      note);
}

int32_t wnReference::export_getNumOfArguments(const std::string& functionName) {
  return exporttables::numOfArguments(functionName);
}

// At most one row matches the index, so the joined text is that row alone, or empty for an index
// outside the table. export_writeArgumentsFile can read the empty text as a failure because a real
// row holds at least its number and tabs.
std::string wnReference::export_getArgument(const std::string& functionName, int32_t requestedIndex) {
  std::string row;
  const std::vector<exporttables::ExportArgument> rows = exporttables::argumentRows(functionName, german());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const exporttables::ExportArgument& a = rows[i];
    row += export_prepareArgument(static_cast<int32_t>(i), a.name, a.required, a.type, a.lowerBound + ".." + a.upperBound,
                                  a.defaultValue, a.note, requestedIndex);
  }
  return row;
}

bool wnReference::export_writeArgumentsFile(const std::string& path, std::string& message) {
  ExportFile file(joinedFields("id", "function_id", "argument_index", "argument_name", "attribute_name", "type_id",
                               "is_required", "default", "constant_category", "min_value", "max_value", "notes"));
  const std::vector<ExportFunction> functions = functionList();
  // Runs on over all functions, while argument_index starts anew with each. A function without
  // arguments uses up no id but still counts for function_id, which is i + 1.
  int id = 1;
  for (std::size_t i = 0; i < functions.size(); ++i) {
    const int32_t count = export_getNumOfArguments(functions[i].name);
    for (int32_t j = 0; j < count; ++j, ++id) {
      const std::string row = export_getArgument(functions[i].name, j);
      // A counter that says more rows than the table holds would give a line of two fields.
      if (row.empty()) {
        message = exporttables::notWrittenMessage(path);
        return false;
      }
      if (!addLine(file, joinedFields(std::to_string(id), std::to_string(i + 1), row), path, message)) return false;
    }
  }
  return file.save(path, message);
}

bool wnReference::export_writeConstantCategoriesFile(const std::string& path, std::string& message) {
  ExportFile file(joinedFields("id", "category_id", "category_name"));
  const std::vector<std::string> names = fieldsOf(constantCatalogue().categoryNames);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string id = std::to_string(i + 1);
    if (!addLine(file, joinedFields(id, id, names[i]), path, message)) return false;
  }
  return file.save(path, message);
}

bool wnReference::export_writeConstantsFile(const std::string& path, std::string& message) {
  ExportFile file(joinedFields("id", "category_id", "constant_index", "name", "value"));
  const catalogue::ConstantCatalogue& constants = constantCatalogue();
  int id = 1;
  for (int i = 0; i < catalogue::kNumOfConstantCategories; ++i) {
    const std::vector<std::string> entries = fieldsOf(constants.entryLists[i]);
    for (std::size_t j = 0; j < entries.size(); ++j, ++id) {
      // value "..." name; an entry without "..." is all value.
      const std::string& entry = entries[j];
      const std::size_t dots = entry.find("...");
      // With no dots found, substr(0, npos) takes the whole entry. For "2...Dashed" the dots are
      // at 1, so the value is "2" and the name starts at 1 + 3 = 4. The file has the name before
      // the value, the entry the other way round.
      const std::string value = trimmed(std::string_view(entry).substr(0, dots));
      const std::string name = dots == std::string::npos ? std::string() : trimmed(entry.substr(dots + 3));
      const std::string line =
          joinedFields(std::to_string(id), std::to_string(i + 1), std::to_string(j + 1), name, value);
      if (!addLine(file, line, path, message)) return false;
    }
  }
  return file.save(path, message);
}

// Writes the files in the order of the table and stops at the first that fails, with the message
// from its writer; the files saved before it stay in the folder.
bool wnReference::export_ToFolder(const std::string& folder, std::string& message) {
  struct Export {
    const char* english;
    const char* german;
    Writer writer;
  };
  // The German edition exports no constants.
  const Export exports[] = {
      {"t_functions_en.txt", "t_functions_de.txt", export_writeFunctionsFile},
      {"t_arguments_en.txt", "t_arguments_de.txt", export_writeArgumentsFile},
      {"t_constants_categories_en.txt", "t_constants_categories_de.txt", export_writeConstantCategoriesFile},
      {"t_constants_en.txt", nullptr, export_writeConstantsFile},
  };
  for (const Export& e : exports) {
    // This test has to come before editionText is asked for a name, as the last entry has no
    // German one.
    if (german() && !e.german) continue;
    if (!e.writer(folder + "/" + editionText(e.english, e.german), message)) return false;
  }
  return true;
}

void wnReference::export_Functions() {
  exportWithDialog("t_functions_en.txt", "t_functions_de.txt", export_writeFunctionsFile);
}

void wnReference::export_Arguments() {
  exportWithDialog("t_arguments_en.txt", "t_arguments_de.txt", export_writeArgumentsFile);
}

void wnReference::export_ConstantCategories() {
  exportWithDialog("t_constants_categories_en.txt", "t_constants_categories_de.txt", export_writeConstantCategoriesFile);
}

void wnReference::export_Constants() {
  // Leaves before the dialog opens, so the second name below is never chosen.
  if (german()) return;
  exportWithDialog("t_constants_en.txt", "t_constants_en.txt", export_writeConstantsFile);
}
