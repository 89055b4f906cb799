/*
 * Reads the benchmark's formats and chart kinds from a folder, writes the files a case needs and
 * works out what the case has to reach. A kind's script is both a template and a settings file:
 * its "// columns:", "// rows:" and "// target:" lines are parsed here, and the text is kept whole
 * for filling in later. For one kind, row and format, writeScript fills the template and calls
 * writeData for the values, so that both sides plot the same file. Apart from the constant rows,
 * the files on disk are all that is kept between calls.
 */
#include "host_cases.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The small and page rows are short measurements on both sides: three passes each, so that a
// moment of load elsewhere moves one pass and not the row.
constexpr Row kRows[] = {
    {"small", "10 items, 640 x 480, running process", 10, 640, 480, false, 100, 3, true, true, 0, 0},
    {"page", "10 items, 1920 x 1080 page, running process", 10, 1920, 1080, false, 20, 3, false, true, 0, 0},
    {"large", "10,000 items, 640 x 480, running process", 10000, 640, 480, false, 4, 1, true, true, 0, 0},
    {"huge", "100,000 items, 640 x 480, fresh process", 100000, 640, 480, true, 1, 1, true, true, 1.0, 2.0},
    {"cold", "one chart (10 items) in a fresh process", 10, 640, 480, true, 1, 1, true, true, 1.5, 0},
};

// The other comparisons' targets: the same work at least twice as fast on every row; the save
// alone the format's speed-up on every row, and on the huge rows at most this peak memory.
constexpr double kSameWorkTarget = 2.0;
constexpr double kSaveHugeMemoryTarget = 1.5;

// A file that cannot be opened gives an empty text and no error, so readFormats then returns an
// empty list.
std::string readText(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The search goes on behind the inserted value, so a value that holds the key itself is not
// expanded again and the loop ends. The key must not be empty.
std::string replaced(std::string text, std::string const& key, std::string const& value)
{
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

bool matches(std::string const& pattern, std::string const& name)
{
    return pattern == "*" || pattern == name;
}

std::vector<TargetRule> readTargetRules(std::string const& script)
{
    std::vector<TargetRule> rules;
    constexpr std::string_view kKey = "// target:";
    for (std::size_t at = script.find(kKey); at != std::string::npos; at = script.find(kKey, at + 1)) {
        // With the key at 20 and the line's end at 50 this takes the 20 characters from 30 on. On
        // a last line without a line break find gives npos; the length is then larger than what is
        // left and substr stops at the end of the text.
        std::stringstream fields(script.substr(at + kKey.size(), script.find('\n', at) - at - kKey.size()));
        TargetRule rule;
        std::string value;
        if (!(fields >> rule.comparison >> rule.row >> rule.format >> value))
            continue;
        // A "-" becomes 0, which stands for no target, so a rule can also take away the target a
        // case would otherwise have.
        rule.value = value == "-" ? 0.0 : std::atof(value.c_str());
        rules.push_back(rule);
    }
    return rules;
}

} // namespace

std::span<Row const> benchRows()
{
    return kRows;
}

// The comparison sets the base target, then the kind's rules replace the speed alone; the memory
// limit stays as the row gave it. On the cold row the host needs 1.5 instead of the format's
// figure, while the save still needs the format's.
Target targetOf(Comparison comparison, Kind const& kind, Row const& row, Format const& format)
{
    Target target;
    switch (comparison) {
    case kHost:
        target = {row.speedTarget > 0 ? row.speedTarget : format.target, row.memoryTarget};
        break;
    case kSame:
        target = {kSameWorkTarget, 0};
        break;
    case kSave:
        // The row's memory target only switches the limit on here: the huge row's 2.0 counts for
        // the host, and the save gets 1.5.
        target = {format.target, row.memoryTarget > 0 ? kSaveHugeMemoryTarget : 0};
        break;
    }
    // The kind's lines, the last that matches deciding.
    for (TargetRule const& rule : kind.targets)
        if (matches(rule.comparison, kComparisonNames[comparison]) && matches(rule.row, row.name) &&
            matches(rule.format, format.name))
            target.speed = rule.value;
    return target;
}

// Empty parts are dropped, so "a,,b" gives a and b, and an empty text gives an empty list, which
// the callers' filters take as no restriction. Spaces are kept.
std::vector<std::string> splitList(std::string const& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::vector<Format> readFormats(fs::path const& file)
{
    std::vector<Format> formats;
    std::stringstream in(readText(file));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::stringstream fields(line);
        Format f;
        std::string kind;
        // The fields are split at white space, so the save text must be a single word. A line with
        // fewer than four fields, or without a number as the fourth, is passed over.
        if (fields >> f.name >> kind >> f.save >> f.target) {
            f.bitmap = kind == "bitmap";
            formats.push_back(f);
        }
    }
    return formats;
}

std::vector<Kind> readKinds(fs::path const& folder)
{
    std::vector<Kind> kinds;
    for (fs::directory_entry const& entry : fs::directory_iterator(folder)) {
        fs::path const script = entry.path();
        if (script.extension() != ".zkg")
            continue;
        Kind kind;
        kind.name = script.stem().string();
        kind.script = readText(script);
        kind.gnuplot = fs::absolute(fs::path(script).replace_extension(".gp"));
        std::size_t const at = kind.script.find("// columns:");
        // 11 is the length of "// columns:". The count is held at 1 or more, since each line of
        // data needs a value.
        if (at != std::string::npos)
            kind.columns = std::max(1, std::atoi(kind.script.c_str() + at + 11));
        if (std::size_t const r = kind.script.find("// rows:"); r != std::string::npos) {
            // 8 is the length of "// rows:". Spaces are removed before splitting, so "small, page"
            // names the same rows as "small,page".
            std::string list = kind.script.substr(r + 8, kind.script.find('\n', r) - r - 8);
            list.erase(std::remove(list.begin(), list.end(), ' '), list.end());
            kind.rows = splitList(list);
        }
        kind.targets = readTargetRules(kind.script);
        if (fs::exists(kind.gnuplot))
            kinds.push_back(kind);
        else
            std::printf("kind %s has no gnuplot side %s: left out\n", kind.name.c_str(), kind.gnuplot.c_str());
    }
    // A directory is listed in no fixed order; sorting makes the order of cases the same from run
    // to run.
    std::sort(kinds.begin(), kinds.end(), [](Kind const& a, Kind const& b) { return a.name < b.name; });
    return kinds;
}

// Integers 5..94, one line per item and `columns` per line, from the same 31-bit generator as
// the shared scaling benchmark's data (column c starts from 12345 + 7c).
fs::path writeData(fs::path const& folder, int columns, int items)
{
    // The name holds both numbers the content depends on, so a file already there can be used
    // again as it is.
    fs::path const file = folder / ("data-c" + std::to_string(columns) + "-n" + std::to_string(items) + ".tsv");
    if (fs::exists(file))
        return file;
    std::vector<uint32_t> state;
    for (int c = 0; c < columns; ++c)
        state.push_back(uint32_t(12345 + 7 * c));
    std::string text;
    for (int i = 0; i < items; ++i)
        for (int c = 0; c < columns; ++c) {
            // The 32-bit product may wrap: the mask keeps the low 31 bits, which wrapping leaves
            // unchanged.
            state[c] = (1103515245u * state[c] + 12345u) & 0x7FFFFFFFu;
            // From 12345 the first state is 1406932606; without its low 8 bits it is 5495830,
            // which leaves 70 when divided by 90, so the first value is 75.
            text += std::to_string(5 + (state[c] >> 8) % 90);
            text += c + 1 < columns ? '\t' : '\n';
        }
    // The temporary stream is closed at the end of this statement, so the data is written out
    // before a process is started on it.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

fs::path writeScript(Kind const& kind, Row const& row, Format const& format, fs::path const& folder,
                     std::string const& stem)
{
    fs::path const data = writeData(folder, kind.columns, row.items);
    std::string script = kind.script;
    script = replaced(script, "{WIDTH}", std::to_string(row.width));
    script = replaced(script, "{HEIGHT}", std::to_string(row.height));
    script = replaced(script, "{DATA}", data.filename().string());
    // This has to come before {FILE} is replaced, so that a save text holding {FILE} gets the name
    // filled in too.
    script = replaced(script, "{SAVE}", format.save);
    script = replaced(script, "{FILE}", stem + "-saved." + format.name);
    fs::path const file = folder / (stem + ".zkg");
    std::ofstream(file, std::ios::binary) << script;
    return file;
}
