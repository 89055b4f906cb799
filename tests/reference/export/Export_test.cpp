// The catalogue export files as other programs read them: exact lines, separators, line ends
// and counts, a reader of their own (Python's csv module), the command-line export, and what a
// failed write leaves.
#include <gtest/gtest.h>

#include <zkplatform/dialogs.h>
#include <zkplatform/excerpt.h>
#include <zkplatform/textfunctions.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../FileBytes.h"
#include "../catalogue/Fields.h"
#include "catalogue/FunctionGroups.h"
#include "export/ExportFile.h"
#include "wnReference.h"

namespace {

namespace fs = std::filesystem;
using zkplatform::EndOfLine;

// A fresh folder per test, removed afterwards.
class ExportFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zk-export-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The file written by one of the writers, as its lines (each checked to end with the line end).
  std::vector<std::string> write(bool (*writer)(const std::string&, std::string&), const char* name) {
    const fs::path path = folder / name;
    std::string message;
    EXPECT_TRUE(writer(path.string(), message)) << message;
    const std::string bytes = readBytes(path);
    EXPECT_TRUE(bytes.ends_with(EndOfLine())) << name << " must end with a line end";
    std::vector<std::string> lines = fields(bytes, EndOfLine());
    lines.pop_back();  // after the last line end
    return lines;
  }

  fs::path folder;
};

// Python's reading of a file: record count, records with another field count, and the fields
// of one record.
struct PythonReading {
  int records = -1, misfits = -1;
  std::vector<std::string> fields;
};

PythonReading readWithPython(const fs::path& path, int fieldCount, int record) {
  const std::string command = "python3 " + std::string(ZK_TEST_DATA) + "/read_export.py '" + path.string() + "' " +
                              std::to_string(fieldCount) + " " + std::to_string(record);
  PythonReading reading;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return reading;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  if (pclose(out) != 0) return reading;
  std::istringstream lines(text);
  lines >> reading.records >> reading.misfits;
  lines.ignore(1);
  for (std::string line; std::getline(lines, line);) reading.fields.push_back(line);
  return reading;
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
  return text;
}

TEST_F(ExportFiles, FunctionsFileHasAHeaderAndOneLineOfTwelveFieldsPerFunction) {
  const std::vector<std::string> lines = write(wnReference::export_writeFunctionsFile, "t_functions_en.txt");
  ASSERT_EQ(lines.size(), 161u);
  EXPECT_EQ(lines[0],
            "id\tfunction_id\tgroup_id\tfunction_name\tstatus_flag\tstatus_text\tdescription\tcomment\t"
            "platform_flag\tversion_introduced\tversion_last_updated\texamples");
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = fields(lines[k], "\t");
    ASSERT_EQ(f.size(), 12u) << lines[k];
    EXPECT_EQ(f[0], std::to_string(k));
    EXPECT_EQ(f[1], f[0]);
    EXPECT_EQ(f[4], "2");
    EXPECT_EQ(f[5], "");
    EXPECT_EQ(f[7], "");
    EXPECT_EQ(f[8] + f[9] + f[10], "32.02.0");
    EXPECT_EQ(lines[k].find_first_of("\r\n"), std::string::npos);
  }
  // The first and last lines, and lines inside.
  EXPECT_EQ(join(fields(lines[1], "\t"), "|").substr(0, 26), "1|1|1|AxisLabelBackground|");
  EXPECT_EQ(fields(lines[1], "\t")[6], wnReference::export_prepareDescription(
                                           wnReference::export_getDescription("AxisLabelBackground")));
  EXPECT_EQ(fields(lines[1], "\t")[11], "AxisLabelBackground(all;;transparent)@AxisLabelBackground(x;yellow;;0;;;2)");
  struct Line {
    int id, group;
    const char* name;
    const char* examples;
  };
  for (const Line& line : {Line{117, 10, "CloseView", "CloseView()"}, Line{140, 14, "SendToClipboard", "SendToClipboard()"},
                           Line{144, 15, "FillColorScheme", "FillColorScheme()@FillColorScheme(2)"},
                           Line{160, 16, "TitleText",
                                "TitleText(\"Turnover\")@TitleText(\"Turnover\";\"Department A\")@"
                                "TitleText(\"Turnover\\nDepartment A\")"}}) {
    const std::vector<std::string> f = fields(lines[line.id], "\t");
    EXPECT_EQ(f[2], std::to_string(line.group)) << line.name;
    EXPECT_EQ(f[3], line.name);
    EXPECT_EQ(f[11], line.examples) << line.name;
  }
  // Paragraphs of a description are joined by "@@"; list lines keep their indentation.
  const std::string openDrawing = fields(lines[119], "\t")[6];
  EXPECT_EQ(fields(lines[119], "\t")[3], "OpenDrawing");
  EXPECT_NE(openDrawing.find("@@"), std::string::npos);
  EXPECT_NE(openDrawing.find("@@Comments:"), std::string::npos);
  // The antialiasing list: its first line after the paragraph break, the other three after one
  // line end each, all with their five blanks.
  const std::size_t list = openDrawing.find("@@     ");
  ASSERT_NE(list, std::string::npos);
  std::size_t at = list + 2;
  for (int line = 1; line < 4; ++line) {
    at = openDrawing.find('@', at);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(openDrawing.substr(at, 6), "@     ") << line;
    EXPECT_NE(openDrawing[at + 1 + 5], ' ');
    ++at;
  }
  // Every function but the four colour schemes has a description; "é" and "≤" as single bytes.
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = fields(lines[k], "\t");
    EXPECT_EQ(f[6].empty(), f[3].ends_with("ColorScheme")) << f[3];
  }
  const std::string addPath = fields(lines[91], "\t")[6];
  EXPECT_EQ(fields(lines[91], "\t")[3], "AddPath");
  EXPECT_NE(addPath.find('\x8E'), std::string::npos);
  EXPECT_NE(addPath.find('\xB2'), std::string::npos);
  EXPECT_EQ(addPath.find("\xC3"), std::string::npos);  // no UTF-8 lead byte
  // Header and examples are ASCII.
  for (unsigned char c : lines[0]) EXPECT_LT(c, 0x80);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string examples = fields(lines[k], "\t")[11];
    for (unsigned char c : examples) ASSERT_LT(c, 0x80) << lines[k];
  }
}

TEST_F(ExportFiles, FunctionsFileCarriesTheDescriptionsInMacRoman) {
  const std::vector<std::string> lines = write(wnReference::export_writeFunctionsFile, "t_functions_en.txt");
  ASSERT_EQ(lines.size(), 161u);
  std::string expected;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string name = fields(lines[k], "\t")[3];
    std::string bytes;
    ASSERT_TRUE(zkplatform::ConvertToMacRoman(
        wnReference::export_prepareDescription(wnReference::export_getDescription(name)), bytes));
    EXPECT_EQ(fields(lines[k], "\t")[6], bytes) << name;
  }
  // "é" and "—" as their one-byte codes, never as UTF-8.
  std::string converted;
  ASSERT_TRUE(zkplatform::ConvertToMacRoman("\u00e9\u2264\u2014\u2022", converted));
  EXPECT_EQ(converted, "\x8E\xB2\xD1\xA5");
  // A decomposed umlaut has the code of the composed letter; a character without a code is
  // refused, never written as a substitute.
  ASSERT_TRUE(zkplatform::ConvertToMacRoman("a\u0308", converted));
  EXPECT_EQ(converted, "\x8A");
  EXPECT_FALSE(zkplatform::ConvertToMacRoman("x\u4e00", converted));
  exporttables::ExportFile file("id");
  EXPECT_FALSE(file.addLine("1\t\u4e00"));
  EXPECT_TRUE(file.addLine("2\t\u00e9"));
  EXPECT_EQ(file.bytes(), "id" + EndOfLine() + "2\t\x8E" + EndOfLine());
}

TEST_F(ExportFiles, ConstantCategoriesFileNumbersTheSixtyOneCategories) {
  const std::vector<std::string> lines =
      write(wnReference::export_writeConstantCategoriesFile, "t_constants_categories_en.txt");
  ASSERT_EQ(lines.size(), 62u);
  EXPECT_EQ(lines[0], "id\tcategory_id\tcategory_name");
  EXPECT_EQ(lines[1], "1\t1\tAreaChart appearance");
  EXPECT_EQ(lines[5], "5\t5\tAxis/Grid locations");
  EXPECT_EQ(lines[16], "16\t16\tColor constants");
  EXPECT_EQ(lines[61], "61\t61\tVertical alignments");
  for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(fields(lines[k], "\t").size(), 3u) << lines[k];
}

TEST_F(ExportFiles, ConstantsFileHoldsEveryEntryTrimmedWithItsCategory) {
  const std::vector<std::string> lines = write(wnReference::export_writeConstantsFile, "t_constants_en.txt");
  ASSERT_EQ(lines.size(), 448u);
  EXPECT_EQ(lines[0], "id\tcategory_id\tconstant_index\tname\tvalue");
  for (const char* line : {"1\t1\t1\tdefault\t0", "447\t61\t4\tbaseline\t4", "69\t16\t1\taliceblue\t240 248 255",
                           "76\t16\t8\tblack\t0     0     0", "234\t18\t1\tpSpline\t-5",
                           "359\t42\t1\te\t2.7182818284590452", "412\t56\t1\tstacked\t-1", "243\t20\t1\tyear\t-1",
                           "260\t20\t18\tsecond\t-18", "212\t16\t144\t"}) {
    const int id = std::atoi(line);
    EXPECT_EQ(lines[id].substr(0, std::string(line).size()), line);
  }
  std::map<int, int> perCategory;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = fields(lines[k], "\t");
    ASSERT_EQ(f.size(), 5u) << lines[k];
    EXPECT_EQ(f[0], std::to_string(k));
    EXPECT_EQ(std::stoi(f[2]), ++perCategory[std::stoi(f[1])]) << lines[k];
    EXPECT_FALSE(f[3].empty() || f[4].empty() || f[3].front() == ' ' || f[4].back() == ' ') << lines[k];
  }
  EXPECT_EQ(perCategory.size(), 61u);
  EXPECT_EQ(perCategory[1], 7);
  EXPECT_EQ(perCategory[16], 144);
  EXPECT_EQ(perCategory[17], 21);
  EXPECT_EQ(perCategory[61], 4);
}

// Python's csv module reads every record with the field count of its file.
TEST_F(ExportFiles, PythonsCsvReaderReadsEveryRecordWithItsFieldCount) {
  if (std::system("python3 -c 'import csv' > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  std::string message;
  ASSERT_TRUE(wnReference::export_ToFolder(folder.string(), message)) << message;
  struct Expected {
    const char* name;
    int fields, records, record;
    std::vector<std::string> values;
  };
  const Expected files[] = {
      {"t_functions_en.txt", 12, 161, 140,
       {"140", "140", "14", "SendToClipboard", "2", "",
        wnReference::export_prepareDescription(wnReference::export_getDescription("SendToClipboard")), "", "3", "2.0",
        "2.0", "SendToClipboard()"}},
      {"t_arguments_en.txt", 12, 775, 587,
       {"587", "119", "3", "type", "type", "1", "0", "0", "", "-1", "1", "see description"}},
      {"t_constants_categories_en.txt", 3, 62, 6, {"6", "6", "BarChart appearance"}},
      {"t_constants_en.txt", 5, 448, 76, {"76", "16", "8", "black", "0     0     0"}},
  };
  for (const Expected& e : files) {
    const PythonReading reading = readWithPython(folder / e.name, e.fields, e.record);
    EXPECT_EQ(reading.records, e.records) << e.name;
    EXPECT_EQ(reading.misfits, 0) << e.name;
    EXPECT_EQ(reading.fields, e.values) << e.name;
  }
  // A description with characters beyond ASCII comes back as the text it was.
  const std::vector<std::string> groups = fields(catalogue::englishFunctionGroups.memberLists[14]);  // Styles
  int id = 141;
  for (const std::string& member : groups) {
    const std::string name = member.substr(0, member.size() - 2);
    const std::string text = wnReference::export_prepareDescription(wnReference::export_getDescription(name));
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      const PythonReading reading = readWithPython(folder / "t_functions_en.txt", 12, id);
      ASSERT_EQ(reading.fields.size(), 12u);
      EXPECT_EQ(reading.fields[3], name);
      EXPECT_EQ(reading.fields[6], text);
      return;
    }
    ++id;
  }
  ADD_FAILURE() << "no style description beyond ASCII";
}

TEST_F(ExportFiles, CommandLineWritesEveryFileWithoutAWindowAndNamesAFailure) {
  const std::string browser = ZK_REFERENCE_EXECUTABLE;
  // No display at all: the export must not need one.
  ASSERT_EQ(std::system(("env -u DISPLAY QT_QPA_PLATFORM=none '" + browser + "' --export '" + folder.string() + "'").c_str()),
            0);
  std::string message;
  const fs::path again = folder / "again";
  fs::create_directory(again);
  ASSERT_TRUE(wnReference::export_ToFolder(again.string(), message)) << message;
  for (const char* name : {"t_functions_en.txt", "t_arguments_en.txt", "t_constants_categories_en.txt", "t_constants_en.txt"})
    EXPECT_EQ(readBytes(folder / name), readBytes(again / name)) << name;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);

  const std::string missing = (folder / "missing").string();
  const std::string command = "'" + browser + "' --export '" + missing + "' 2>&1";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  char buffer[512] = {};
  const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, out);
  EXPECT_NE(pclose(out), 0);
  // A name of more than 100 characters is said by its ends, as every message repeats a name.
  EXPECT_NE(std::string(buffer, n).find(zkplatform::excerptEnds(missing + "/t_functions_en.txt")), std::string::npos)
      << buffer;
  EXPECT_FALSE(fs::exists(missing));
}

// A file that cannot be written is reported with its name and the system's reason, and what
// stood there stays whole.
TEST_F(ExportFiles, AFailedWriteIsReportedAndLeavesTheTargetAsItWas) {
  std::string message;
  const fs::path inMissingFolder = folder / "no" / "t_constants_en.txt";
  EXPECT_FALSE(wnReference::export_writeConstantsFile(inMissingFolder.string(), message));
  EXPECT_NE(message.find(inMissingFolder.string() + " (No such file or directory)"), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(inMissingFolder));

  const fs::path aFolder = folder / "t_functions_en.txt";
  fs::create_directory(aFolder);
  fs::create_directory(aFolder / "kept");
  message.clear();
  EXPECT_FALSE(wnReference::export_writeFunctionsFile(aFolder.string(), message));
  EXPECT_NE(message.find(aFolder.string() + " (Is a directory)"), std::string::npos) << message;
  EXPECT_TRUE(fs::is_directory(aFolder / "kept"));

  // An older, longer file in its place is replaced whole.
  const fs::path old = folder / "t_constants_categories_en.txt";
  std::ofstream(old) << std::string(20000, '~');
  EXPECT_TRUE(wnReference::export_writeConstantCategoriesFile(old.string(), message));
  EXPECT_EQ(readBytes(old).find('~'), std::string::npos);
  // No temporary file is left beside the targets.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder)) entries += entry.path().filename().string()[0] == '.';
  EXPECT_EQ(entries, 0);
}

}  // namespace
