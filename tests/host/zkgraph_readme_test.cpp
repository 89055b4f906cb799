// The README's commands as a reader types them: every ```sh block, in order, in one fresh
// folder that holds the build's programs as build/ and the examples as examples/. A block that
// the README shows but no test can run (the set-up commands, installing) is a ```text block.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FunctionGroups.h"
#include "zkFunction.h"
#include "zkHostFolder.h"

namespace fs = std::filesystem;

namespace {

std::string readText(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
}

// The bodies of the fenced blocks whose info string is `language`.
std::vector<std::string> fencedBlocks(std::string const& markdown, std::string const& language)
{
    std::vector<std::string> blocks;
    std::istringstream lines(markdown);
    std::string line, body;
    bool inside = false, wanted = false;
    while (std::getline(lines, line)) {
        if (line.rfind("```", 0) == 0) {
            if (inside && wanted)
                blocks.push_back(body);
            wanted = !inside && line.substr(3) == language;
            inside = !inside;
            body.clear();
        } else if (inside) {
            body += line + "\n";
        }
    }
    return blocks;
}

// The long options the README's option table documents (a row may name a short one first).
std::set<std::string> documentedOptions(std::string const& markdown)
{
    std::set<std::string> options;
    std::regex const row(R"(^\| (?:`-[a-z]`, )?`(--[a-z-]+))");
    std::istringstream lines(markdown);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_search(line, match, row))
            options.insert(match[1]);
    return options;
}

std::string const& readme()
{
    static std::string const text = readText(fs::path(ZK_SOURCE_DIR) / "README.md");
    return text;
}

class ReadmeCommands : public zkHostFolder {
protected:
    void SetUp() override
    {
        zkHostFolder::SetUp();
        // The host's folder is build/bin of whichever tree built this test.
        fs::path const build = fs::path(ZK_HOST_EXECUTABLE).parent_path().parent_path();
        fs::create_directory_symlink(build, mFolder / "build");
        fs::create_directory_symlink(fs::path(ZK_SOURCE_DIR) / "examples", mFolder / "examples");
    }

    // Runs a block with bash -e from the folder; its output goes to a log beside it.
    int runBlock(std::string const& block, int index)
    {
        std::string const script = "block-" + std::to_string(index) + ".sh";
        std::ofstream(mFolder / script) << "set -euo pipefail\n" << block;
        std::string const command = "cd '" + mFolder.string() + "' && ZKGRAPH_PASTEBOARD='" +
                                    path("pasteboard") + "' bash " + script + " > '" + script +
                                    ".log' 2>&1";
        return std::system(command.c_str());
    }

    // The words of the page that a script of the blocks draws, one blank between them and one
    // at either end, as poppler reads them from the PDF that the drawing call returns.
    std::string drawnWords(std::string const& script)
    {
        std::string const command = "cd '" + mFolder.string() + "' && mkdir -p drawn && build/bin/zkgraph --out drawn " +
                                    script + ".zkg > /dev/null && pdftotext -enc UTF-8 drawn/" + script + ".pdf -";
        std::string words = " ";
        if (FILE* const pipe = ::popen(command.c_str(), "r")) {
            char word[256];
            while (std::fscanf(pipe, "%255s", word) == 1)
                words += std::string(word) + " ";
            ::pclose(pipe);
        }
        return words;
    }
};

// How often a run of words stands among the words of a page.
int occurrences(std::string const& words, std::string const& run)
{
    int count = 0;
    for (std::size_t at = words.find(" " + run + " "); at != std::string::npos; at = words.find(" " + run + " ", at + 1))
        ++count;
    return count;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The part of the page from the heading to the next heading of any level.
std::string section(std::string const& markdown, std::string const& heading)
{
    std::size_t const start = markdown.find("\n" + heading + "\n");
    if (start == std::string::npos)
        return {};
    std::size_t const end = markdown.find("\n#", start + heading.size() + 2);
    return markdown.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The anchors of the page's headings, as a Markdown renderer makes them.
std::set<std::string> headingAnchors(std::string const& markdown)
{
    std::set<std::string> anchors;
    std::istringstream lines(markdown);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("#", 0) != 0)
            continue;
        std::string anchor;
        for (char c : line.substr(line.find(' ') + 1))
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
                anchor += char(std::tolower(static_cast<unsigned char>(c)));
            else if (c == ' ')
                anchor += '-';
        anchors.insert(anchor);
    }
    return anchors;
}

// The statements of the engine's command table that the browser's catalogue has no entry for,
// in the table's order, lower-case as the table holds them.
std::vector<std::string> statementsTheBrowserLeavesOut()
{
    std::set<std::string> catalogued;
    for (char const* members : catalogue::englishFunctionGroups.memberLists) {
        std::istringstream list(members);
        std::string member;
        while (std::getline(list, member, ','))
            catalogued.insert(lowered(std::string(catalogue::functionKeyOf(member))));
    }
    std::vector<std::string> left;
    for (wchar_t const* name : zkFunction::kFunctionNames) {
        std::string const narrow(name, name + std::wcslen(name));
        if (catalogued.count(narrow) == 0)
            left.push_back(narrow);
    }
    return left;
}

// What sets one list of names apart from the one it should be, every name named: those missing,
// those extra, and where the order first differs when both hold the same names. Empty when the
// lists are equal.
std::string listDifference(std::vector<std::string> const& actual, std::vector<std::string> const& expected)
{
    std::multiset<std::string> const have(actual.begin(), actual.end()), want(expected.begin(), expected.end());
    std::vector<std::string> missing, extra;
    std::set_difference(want.begin(), want.end(), have.begin(), have.end(), std::back_inserter(missing));
    std::set_difference(have.begin(), have.end(), want.begin(), want.end(), std::back_inserter(extra));
    std::ostringstream said;
    auto name = [&](char const* what, std::vector<std::string> const& names) {
        if (names.empty())
            return;
        said << what << " (" << names.size() << "):";
        for (std::string const& n : names)
            said << " " << n;
        said << "\n";
    };
    name("missing", missing);
    name("extra", extra);
    if (missing.empty() && extra.empty()) {
        auto const differ = std::mismatch(actual.begin(), actual.end(), expected.begin());
        if (differ.first != actual.end())
            said << "out of order at " << (differ.first - actual.begin()) << ": " << *differ.first << " where "
                 << *differ.second << " belongs\n";
    }
    return said.str();
}

} // namespace

TEST_F(ReadmeCommands, EveryShellBlockRunsAndMakesWhatItSays)
{
    std::vector<std::string> const blocks = fencedBlocks(readme(), "sh");
    ASSERT_FALSE(blocks.empty());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ASSERT_EQ(runBlock(blocks[i], int(i)), 0)
            << "README block " << i << ":\n" << blocks[i] << "printed:\n"
            << text("block-" + std::to_string(i) + ".sh.log");

    struct Made {
        char const* name;
        int width, height;
    };
    for (Made const made : {Made{"first.png", 400, 300}, Made{"returned/first.jpg", 400, 300},
                            Made{"opaque.png", 400, 300}, Made{"decades.png", 400, 300},
                            Made{"weeks.png", 500, 300}, Made{"mondays.png", 500, 300},
                            Made{"months.png", 400, 300}, Made{"quarters.png", 400, 300},
                            Made{"quarterly.png", 400, 300}, Made{"twoaxes.png", 500, 320},
                            Made{"stores.png", 400, 300}, Made{"paired.png", 400, 300},
                            Made{"errors.png", 400, 300}, Made{"sideways.png", 400, 300}}) {
        zkplatform::RgbaImage const image = decoded(made.name);
        EXPECT_EQ(image.width, made.width) << made.name;
        EXPECT_EQ(image.height, made.height) << made.name;
    }
    // The second store's line is drawn only where its dates are repeated.
    EXPECT_NE(text("stores.png"), text("paired.png"));
    // The first chart's page is transparent around the chart; "Background" fills it.
    EXPECT_EQ(channelAt(decoded("first.png"), 2, 2, 3), 0);
    EXPECT_EQ(channelAt(decoded("opaque.png"), 2, 2, 3), 255);
    EXPECT_EQ(channelAt(decoded("opaque.png"), 2, 2, 0), 255);
    EXPECT_EQ(text("returned/first.pdf").rfind("%PDF-", 0), 0u);
    // --call completes a script's names in the working folder, --db beside the script named.
    EXPECT_TRUE(fs::exists(mFolder / "where.png"));
    EXPECT_TRUE(fs::exists(mFolder / "reports" / "where.png"));
    EXPECT_TRUE(fs::exists(mFolder / "german" / "dates.jpg"));
    // Without --out the host wrote nothing beside the script but the script's own save.
    EXPECT_FALSE(fs::exists(mFolder / "first.pdf"));
    EXPECT_FALSE(fs::exists(mFolder / "first.jpg"));
    EXPECT_FALSE(fs::is_empty(mFolder / "catalogue"));
    // The later of a chart's two data files is the one written.
    EXPECT_EQ(text("sales.txt"), "12\t56\t-34\t20\n30\t18\t25\t40\n");
    // A data file's bytes: Latin-1 characters as their byte, others as "?", a date's blank as "&".
    EXPECT_EQ(text("prices.txt"), "? 1234.57\t? 0.10\n\xA3 99.50\t\xA3 12.00\n");
    EXPECT_EQ(text("visits.txt"), "Mar&7\tMar&8\n5\t6\n");
    EXPECT_FALSE(fs::exists(mFolder / "draft.txt"));
    // The export read as the README says: lines, and Mac OS Roman's bullet as UTF-8.
    EXPECT_EQ(text("functions.txt").rfind("id\tfunction_id\tgroup_id\tfunction_name\t", 0), 0u);
    EXPECT_NE(text("functions.txt").find("\n2\t2\t"), std::string::npos);
    EXPECT_NE(text("functions.txt").find("\xE2\x80\xA2"), std::string::npos);
    // What the README says a command prints.
    struct Printed {
        char const* command;
        char const* text;
    };
    for (Printed const printed : {Printed{"zkGR_GetVersion", "zkGRAPH "}, Printed{"zkGR_SetLanguage 1", "Zeile 1"},
                                  Printed{"first.zkg", "PDF  "}, Printed{"first.zkg", "JPEG "},
                                  Printed{"first.zkg", "SIZE 400 300"},
                                  Printed{"wrong.zkg", "Line 3: Function \"BarChart\": Argument #1: Value error."},
                                  Printed{"headed.zkg", "ChartData(): Invalid value."},
                                  Printed{"headed.zkg", "Series 1, Element 1: Vienna"},
                                  Printed{"--view 2", "zkReference: there is no view 2"},
                                  Printed{"prices.zkg", "? 1234.57\t? 0.10\n\xC2\xA3 99.50\t\xC2\xA3 12.00"},
                                  Printed{"barred.zkg", "Invalid number format.\n\nexit status 1"},
                                  Printed{"dates.zkg", "March 1"},
                                  Printed{"pictured.svg", "file:///"},
                                  Printed{"pictured.svg", "/logo.png\n"},
                                  Printed{"zkGR_GetCFValue", "SIZE 640 480\n0.995428283\n0.057\n0\nInvalid Type.\n"}}) {
        std::size_t i = 0;
        while (i < blocks.size() && blocks[i].find(printed.command) == std::string::npos)
            ++i;
        ASSERT_LT(i, blocks.size()) << printed.command;
        EXPECT_NE(text("block-" + std::to_string(i) + ".sh.log").find(printed.text), std::string::npos)
            << printed.command;
    }
    // The labels the README says its axis recipes draw.
    struct Drawn {
        char const* script;
        char const* words;
        int count;
    };
    std::map<std::string, std::string> pages;
    for (Drawn const drawn : {Drawn{"decades", "0.1", 1}, Drawn{"decades", "100000", 1}, Drawn{"decades", "100000.0", 0},
                              Drawn{"weeks", "Feb 28 Mar 7", 1}, Drawn{"mondays", "Mar 1 Mar 8", 1},
                              Drawn{"mondays", "Feb 28", 0}, Drawn{"months", "Jan", 4}, Drawn{"months", "Feb", 4},
                              Drawn{"months", "Dec", 4}, Drawn{"quarters", "Jan Apr Jul Oct", 4},
                              Drawn{"quarters", "Feb", 0}, Drawn{"quarterly", "Q1 2024 Q2 2024", 1},
                              Drawn{"quarterly", "Q4 2025", 1}, Drawn{"twoaxes", "200", 1},
                              Drawn{"twoaxes", "3.0%", 1}, Drawn{"twoaxes", "7.0%", 1}, Drawn{"twoaxes", "Jan", 1},
                              // "margin" is in the title and the right axis' title.
                              Drawn{"twoaxes", "revenue (k)", 1}, Drawn{"twoaxes", "margin", 2},
                              // Two series of the repeated dates, their legend under them.
                              Drawn{"stores", "north", 1}, Drawn{"stores", "south", 0},
                              Drawn{"paired", "north", 1}, Drawn{"paired", "south", 1},
                              Drawn{"paired", "3/1/2026", 1}, Drawn{"errors", "14", 1}, Drawn{"errors", "12", 1},
                              Drawn{"sideways", "100", 1}, Drawn{"sideways", "West South North", 1}}) {
        auto page = pages.find(drawn.script);
        if (page == pages.end())
            page = pages.emplace(drawn.script, drawnWords(drawn.script)).first;
        EXPECT_EQ(occurrences(page->second, drawn.words), drawn.count)
            << drawn.script << ": " << drawn.words << " in" << page->second;
    }
    // The two-axes recipe: the line's first point stands over the middle of the first bar (the
    // plot area runs from 90 to 420, a category is 55 points wide; 4.1 on 3 to 7 lies at 209.5 of
    // 50 to 270), and no grid line of the line's chart crosses the bar (at 160, the left axis'
    // 100).
    zkplatform::RgbaImage const twoAxes = decoded("twoaxes.png");
    auto near = [&](int x, int y, int r, int g, int b) {
        return std::abs(channelAt(twoAxes, x, y, 0) - r) < 40 && std::abs(channelAt(twoAxes, x, y, 1) - g) < 40 &&
               std::abs(channelAt(twoAxes, x, y, 2) - b) < 40;
    };
    EXPECT_TRUE(near(117, 209, 214, 96, 20)) << "the first point";
    EXPECT_TRUE(near(115, 209, 214, 96, 20)) << "the first point's left half";
    EXPECT_TRUE(near(119, 209, 214, 96, 20)) << "the first point's right half";
    for (int y = 158; y <= 162; ++y)
        EXPECT_TRUE(near(107, y, 31, 119, 180)) << "the first bar at " << y;
}

// "PieChartAddOn" changes no drawing, as the README says: whatever arguments it takes, the pie is
// the plain pie, its small slices too.
TEST_F(ReadmeCommands, APieChartAddOnChangesNoDrawing)
{
    char const* const addOns[] = {"", "PieChartAddOn(absolute;5)", "PieChartAddOn(relative;20;2;1)",
                                  "PieChartAddOn(0;100;4;2;1;2;3)", "PieChartAddOn(1;-1;1;1)",
                                  "PieChartAddOn(;5)\nPieChartAddOn(absolute;50;3;2;2)"};
    for (std::size_t i = 0; i < std::size(addOns); ++i) {
        std::string const name = "pie" + std::to_string(i);
        std::ofstream(mFolder / (name + ".zkg"))
            << "OpenDrawing(300;200)\nChartData(3 5 12 40 1 2)\nPieChart()\n" << addOns[i] << "\nSaveAsPNGFile(\""
            << name << ".png\")\nCloseDrawing()\n";
        std::ostringstream out, err;
        ASSERT_EQ(zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, path(name + ".zkg")}, ZK_HOST_EXECUTABLE, out, err),
                  kExitOk)
            << addOns[i] << ": " << err.str();
        if (i > 0) {
            EXPECT_EQ(text(name + ".png"), text("pie0.png")) << addOns[i];
        }
    }
    std::string const& page = readme();
    std::size_t const said = page.find("\"PieChartAddOn\"");
    ASSERT_NE(said, std::string::npos);
    std::string const claim = page.substr(said, page.find(';', said) - said);
    EXPECT_NE(claim.find("changes no drawing"), std::string::npos) << claim;
}

// A family that is not installed draws in DejaVu Sans, as the README says.
TEST_F(ReadmeCommands, AFamilyThatIsNotInstalledDrawsInDejaVuSans)
{
    for (char const* family : {"DejaVu Sans", "No Such Family"}) {
        std::ofstream(mFolder / (std::string(family) + ".zkg"))
            << "OpenDrawing(300;100)\nAddText(20;50;\"Quarterly\";\"" << family
            << "\";40;plain;black)\nSaveAsPNGFile(\"" << family << ".png\")\nCloseDrawing()\n";
        std::ostringstream out, err;
        ASSERT_EQ(zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, path(std::string(family) + ".zkg")}, ZK_HOST_EXECUTABLE,
                              out, err),
                  kExitOk)
            << err.str();
    }
    EXPECT_EQ(text("No Such Family.png"), text("DejaVu Sans.png"));
}

TEST_F(ReadmeCommands, TheHelpNamesEveryOptionTheReadmeDocuments)
{
    std::set<std::string> const options = documentedOptions(readme());
    ASSERT_EQ(options.count("--out"), 1u);
    ASSERT_EQ(options.count("--help"), 1u);
    std::ostringstream out, err;
    ASSERT_EQ(zkgraphMain({"--help"}, ZK_HOST_EXECUTABLE, out, err), kExitOk) << err.str();
    for (std::string const& option : options)
        EXPECT_NE(out.str().find(option), std::string::npos) << option << " is not in --help";
}

// The README's list of the statements the browser leaves out is the difference of the engine's
// command table and the browser's catalogue, in the table's order, and each row names where the
// statement is described: a heading of the page, a heading of docs/STATEMENTS.md, or an example
// that uses it.
TEST_F(ReadmeCommands, TheStatementsTheBrowserLeavesOutAreListed)
{
    std::vector<std::string> const expected = statementsTheBrowserLeavesOut();
    ASSERT_FALSE(expected.empty());
    std::string const list = section(readme(), "### Statements the browser leaves out");
    ASSERT_FALSE(list.empty());
    std::set<std::string> const anchors = headingAnchors(readme());
    std::string const statements = readText(fs::path(ZK_SOURCE_DIR) / "docs" / "STATEMENTS.md");
    std::set<std::string> const entries = headingAnchors(statements);
    std::regex const row(R"(^\| `([A-Za-z0-9]+)` \| (.+) \|$)");
    std::regex const link(R"(\]\(#([a-z0-9_-]+)\))");
    std::regex const entry(R"(\]\(docs/STATEMENTS\.md#([a-z0-9_-]+)\))");
    std::regex const example(R"(`examples/([a-z0-9]+\.zkg)`)");
    std::vector<std::string> listed;
    std::vector<std::string> described;
    std::istringstream lines(list);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (!std::regex_match(line, match, row))
            continue;
        std::string const name = match[1];
        std::string const where = match[2];
        listed.push_back(lowered(name));
        for (auto at = std::sregex_iterator(where.begin(), where.end(), link); at != std::sregex_iterator(); ++at)
            EXPECT_EQ(anchors.count((*at)[1]), 1u) << name << ": " << (*at)[1];
        for (auto at = std::sregex_iterator(where.begin(), where.end(), entry); at != std::sregex_iterator(); ++at) {
            EXPECT_EQ(entries.count((*at)[1]), 1u) << name << ": docs/STATEMENTS.md#" << (*at)[1];
            // The entry is the statement's own: its heading is the statement's name.
            EXPECT_EQ((*at)[1], lowered(name)) << name;
            described.push_back((*at)[1]);
        }
        for (auto at = std::sregex_iterator(where.begin(), where.end(), example); at != std::sregex_iterator(); ++at) {
            std::ifstream in(fs::path(ZK_SOURCE_DIR) / "examples" / std::string((*at)[1]));
            std::ostringstream script;
            script << in.rdbuf();
            EXPECT_NE(lowered(script.str()).find(lowered(name) + "("), std::string::npos) << name << ": " << (*at)[1];
        }
        // Described where the README says, or marked as described nowhere yet.
        EXPECT_TRUE(where == "—" || std::regex_search(where, link) || std::regex_search(where, entry) ||
                    std::regex_search(where, example))
            << name << ": " << where;
        // A statement that the page names in its own text is pointed to where it does so.
        if (where == "—") {
            std::size_t const said = lowered(readme()).find("\"" + lowered(name) + "\"");
            EXPECT_EQ(said, std::string::npos) << name << " is described on the page";
        }
    }
    std::string const unlike = listDifference(listed, expected);
    EXPECT_TRUE(unlike.empty()) << "the README's list against the command table less the catalogue:\n" << unlike;
    // docs/STATEMENTS.md holds an entry for each statement pointed to it, in the table's order.
    std::vector<std::string> headed;
    std::istringstream entryLines(statements);
    while (std::getline(entryLines, line))
        if (line.rfind("## ", 0) == 0)
            headed.push_back(lowered(line.substr(3)));
    std::string const unpointed = listDifference(headed, described);
    EXPECT_TRUE(unpointed.empty()) << "docs/STATEMENTS.md's entries against the README's pointers:\n" << unpointed;
}

// Each entry of docs/STATEMENTS.md opens with the statement's signature, which names as many
// arguments as the engine's command table defines for it ("…" after the last one that repeats).
TEST(StatementsDocument, EachSignatureNamesTheArgumentsTheCommandTableDefines)
{
    std::string const statements = readText(fs::path(ZK_SOURCE_DIR) / "docs" / "STATEMENTS.md");
    std::regex const signature(R"(^`([A-Za-z0-9]+)\(([^)]*)\)`)");
    std::istringstream lines(statements);
    std::string line, heading;
    int entries = 0, headings = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("## ", 0) == 0) {
            heading = line.substr(3);
            ++headings;
            continue;
        }
        std::smatch match;
        if (heading.empty() || !std::regex_search(line, match, signature))
            continue;
        std::string const name = match[1];
        EXPECT_EQ(name, heading);
        std::wstring const wide(name.begin(), name.end());
        long const index = zkFunction::getFunctionIndex(wide);
        ASSERT_NE(index, zkFunction::kUnknown) << name;
        zkFunction const definition(zkFunction::getGroupIndex(index), index);
        std::vector<std::string> named;
        bool repeats = false;
        std::istringstream items(match[2].str());
        std::string item;
        while (std::getline(items, item, ';')) {
            item.erase(0, item.find_first_not_of(' '));
            if (item == "…")
                repeats = true;
            else if (!item.empty())
                named.push_back(item);
        }
        EXPECT_EQ(long(named.size()), definition.getNumOfArguments()) << name;
        if (repeats) {
            EXPECT_GT(definition.getArgMaxRepeat(definition.getNumOfArguments() - 1), 1) << name;
        }
        ++entries;
        heading.clear();
    }
    // Every entry has its signature.
    EXPECT_EQ(entries, headings);
    EXPECT_GT(entries, 0);
}

// "AddRect", "AddOval" and "AddFrame" cover width - 1 and height - 1, as the README says: each
// is drawn at four pixels a point and its covered pixels measured (a frame's line of one point
// is centred on the edges, half a point outside them).
TEST_F(ReadmeCommands, ARectangleIsOnePointSmallerThanItsNumbers)
{
    struct Case {
        char const* statement;
        double left, top, width, height;  // points
    } const cases[] = {
        {"AddRect(10;10;40;40;black)", 10, 10, 39, 39},
        {"AddOval(10;10;40;40;black)", 10, 10, 39, 39},
        {"AddFrame(10;10;40;40;1;black)", 9.5, 9.5, 40, 40},
        {"AddRect(10;10;4;31;black)", 10, 10, 3, 30},
    };
    constexpr int kScale = 4;
    for (Case const& c : cases) {
        run(std::string("OpenDrawing(100;100;") + std::to_string(kScale) + ")\n" + c.statement +
            "\nSaveAsPNGFile(\"measured.png\";replace)\nCloseDrawing()\n");
        zkplatform::RgbaImage const image = decoded("measured.png");
        ASSERT_EQ(image.width, 100 * kScale) << c.statement;
        int left = image.width, top = image.height, right = -1, bottom = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (channelAt(image, x, y, 3) >= 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << c.statement << " drew nothing";
        // Within two pixels, half a point: a point more or less is four pixels.
        EXPECT_NEAR(left, c.left * kScale, 2) << c.statement;
        EXPECT_NEAR(top, c.top * kScale, 2) << c.statement;
        EXPECT_NEAR(right + 1 - left, c.width * kScale, 2) << c.statement;
        EXPECT_NEAR(bottom + 1 - top, c.height * kScale, 2) << c.statement;
    }
    std::string said = section(readme(), "## More answers for new users");
    std::replace(said.begin(), said.end(), '\n', ' ');
    EXPECT_NE(said.find("`AddRect`, `AddOval` and `AddFrame` cover width − 1 and height − 1: `AddRect(10;10;40;40)` is 39 × 39 points"),
              std::string::npos);
    EXPECT_NE(said.find("`AddRect(10;10;4;31)` is a bar of 3 × 30 points"), std::string::npos);
}

// The browser's catalogue gives as "ChartDataWrite"'s default separators those the engine writes
// with, in both editions: in the argument table and in the description, as the export carries
// them (Mac OS Roman lines ending in carriage returns).
TEST_F(ReadmeCommands, TheCatalogueGivesTheSeparatorsChartDataWriteWrites)
{
    run("OpenDrawing(100;100)\nChartData(1 2;3 4)\nChartDataWrite(\"written.txt\")\nBarChart()\nCloseDrawing()\n");
    std::string const written = text("written.txt");
    ASSERT_EQ(written.size(), 8u) << written;
    char const element = written[1], series = written[3];
    ASSERT_EQ(written, std::string("1") + element + "2" + series + "3" + element + "4" + series);
    // A separator as the catalogue writes it: its escape in quotes.
    auto const quoted = [](char separator) {
        std::map<char, std::string> const escapes = {{'\r', "\\r"}, {'\n', "\\n"}, {'\t', "\\t"}};
        auto const escape = escapes.find(separator);
        return "\"" + (escape == escapes.end() ? std::string(1, separator) : escape->second) + "\"";
    };
    auto const fieldsOf = [](std::string const& line) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        return fields;
    };
    for (auto const& [program, language] : {std::pair{ZK_REFERENCE_EXECUTABLE, "en"}, {ZK_REFERENZ_EXECUTABLE, "de"}}) {
        fs::path const folder = mFolder / language;
        fs::create_directory(folder);
        ASSERT_EQ(std::system(("QT_QPA_PLATFORM=offscreen '" + std::string(program) + "' --export '" + folder.string() +
                               "' > /dev/null 2>&1")
                                  .c_str()),
                  0)
            << program;
        std::vector<std::string> function;
        std::istringstream functions(readText(folder / ("t_functions_" + std::string(language) + ".txt")));
        for (std::string line; std::getline(functions, line, '\r');)
            if (std::vector<std::string> const fields = fieldsOf(line); fields.size() > 6 && fields[3] == "ChartDataWrite")
                function = fields;
        ASSERT_FALSE(function.empty()) << language;
        std::map<std::string, std::string> defaults;
        std::istringstream arguments(readText(folder / ("t_arguments_" + std::string(language) + ".txt")));
        for (std::string line; std::getline(arguments, line, '\r');)
            if (std::vector<std::string> const fields = fieldsOf(line); fields.size() > 7 && fields[1] == function[1])
                defaults[fields[2]] = fields[7];
        EXPECT_EQ(defaults["5"], quoted(series)) << language << ": seriesSeparator";
        EXPECT_EQ(defaults["6"], quoted(element)) << language << ": elementSeparator";
        // The description names the two the engine writes with, and no other as a default.
        std::string const& description = function[6];
        for (char const separator : {'\r', '\n', '\t'})
            EXPECT_EQ(description.find(quoted(separator)) != std::string::npos,
                      separator == series || separator == element)
                << language << ": " << quoted(separator) << " in " << description;
    }
}
