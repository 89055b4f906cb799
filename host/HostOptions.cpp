/*
 * Turns the host's command-line words into one HostOptions record. One table describes each
 * option, and both the parser and the help text are built from it, so a new row serves the two
 * together. The parser walks the words once, lets the matching row store its value in the record,
 * and treats words that are no option as the script and then its containers. Numbers pass a shared
 * range check before they reach a field, and whether the options fit together is judged only after
 * the last word. Each refusal leaves as a UsageError.
 */
#include "HostOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <zkplatform/excerpt.h>

namespace {

constexpr long long kInt32Low = std::numeric_limits<int32_t>::min();
constexpr long long kInt32High = std::numeric_limits<int32_t>::max();
constexpr long long kShortLow = std::numeric_limits<int16_t>::min();
constexpr long long kShortHigh = std::numeric_limits<int16_t>::max();

// The text must be digits with at most a leading minus: from_chars takes no leading space or plus
// sign, and a rest such as the "x" of "12x" leaves `end` short of `last`. Both bounds are
// inclusive.
long long numberIn(std::string const& text, std::string const& what, long long low, long long high)
{
    long long value = 0;
    char const* const last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value);
    // An empty text also ends with `end` equal to `last`, so emptiness is tested separately.
    bool const whole = end == last && !text.empty();
    if (whole && ec == std::errc() && value >= low && value <= high)
        return value;
    // Digits too many for long long are still consumed to the end, with result_out_of_range, so
    // 99999999999999999999 gets the range message below and not this one.
    if (!whole || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw UsageError(what + " needs a whole number, not \"" + zkplatform::excerptEnds(text) + "\"");
    throw UsageError(what + " " + zkplatform::excerptEnds(text) + " is out of range (" + std::to_string(low) + " to " +
                     std::to_string(high) + ")");
}

std::vector<std::string> splitAtCommas(std::string const& text)
{
    // Starting with one part gives one more part than there are commas: "1,,2" yields "1", "" and
    // "2", and an empty text yields one empty part. Empty parts are kept, so numberIn refuses
    // them.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

HostCalculator::Window parseWindow(std::string const& text)
{
    std::vector<std::string> const parts = splitAtCommas(text);
    if (parts.size() != 5)
        throw UsageError("--window needs LEFT,TOP,ZOOM,HEIGHT,CONTENTHEIGHT or none");
    double values[5];
    // A double holds each 32-bit integer exactly, so the conversion loses nothing.
    for (std::size_t i = 0; i < 5; ++i)
        values[i] = double(numberIn(parts[i], "--window", kInt32Low, kInt32High));
    return HostCalculator::Window{values[0], values[1], values[2], values[3], values[4]};
}

HostCalculator::Mouse parseMouse(std::string const& text)
{
    std::vector<std::string> const parts = splitAtCommas(text);
    if (parts.size() != 2)
        throw UsageError("--mouse needs X,Y");
    return HostCalculator::Mouse{double(numberIn(parts[0], "--mouse", kInt32Low, kInt32High)),
                                 double(numberIn(parts[1], "--mouse", kInt32Low, kInt32High))};
}

// Every option of the host, in the order the help lists them. `value` names the option's value
// (null: it takes none); `apply` stores it. --call, which takes the arguments up to the next
// --call, is read by the loop itself.
struct OptionRow {
    char const* name;
    char const* value;
    char const* help;
    void (*apply)(HostOptions& options, std::string const& value);
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in `apply`. A
// null `apply` marks --call for the parser.
OptionRow const kOptionRows[] = {
    {"--out", "DIR", "write the pictures into DIR (<SCRIPT or @FILE name>.pdf, .jpg ...)",
     [](HostOptions& o, std::string const& v) { o.outDir = v; }},
    {"--call", "NAME [ARG ...]", "call a function; ARG: a text, @FILE (its text), bin:FILE or bin:",
     nullptr},
    {"--info", nullptr, "print the plug-in's strings", [](HostOptions& o, std::string const&) { o.info = true; }},
    {"--prefs", "OUT.png", "show the preferences window, saved into OUT.png (\"\": until a click)",
     [](HostOptions& o, std::string const& v) {
         // A flag of its own is needed because an empty picture path is a valid value.
         o.prefs = true;
         o.prefsPicture = v;
     }},
    {"--db", "FILE", "the database file the plug-in is told of (default: SCRIPT)",
     [](HostOptions& o, std::string const& v) { o.database = v; }},
    {"--window", "L,T,ZOOM,H,CH", "the front window in screen pixels and zoom percent; none: no window",
     [](HostOptions& o, std::string const& v) {
         // Set on each use, so a later --window with numbers cancels an earlier "none".
         o.noWindow = v == "none";
         if (!o.noWindow)
             o.window = parseWindow(v);
     }},
    {"--mouse", "X,Y", "the mouse's position on the screen in pixels",
     [](HostOptions& o, std::string const& v) { o.mouse = parseMouse(v); }},
    {"--fm-version", "TEXT", "the host's version text (default \"Pro 12.0\")",
     [](HostOptions& o, std::string const& v) { o.fmVersion = v; }},
    {"--ext-version", "N", "the host's interface version, -32768 to 32767 (default 80)",
     [](HostOptions& o, std::string const& v) {
         // The check runs before the narrowing cast: 40000 is refused where the cast alone would
         // give -25536.
         o.settings.extensionVersion = int16_t(numberIn(v, "--ext-version", kShortLow, kShortHigh));
     }},
    {"--app-type", "N", "the application type, 0 to 255 (default 1)",
     [](HostOptions& o, std::string const& v) { o.settings.applicationType = uint8_t(numberIn(v, "--app-type", 0, 255)); }},
    {"--buffer", "N", "the units for each string of --info, 1 to 16777216 (default 1024)",
     [](HostOptions& o, std::string const& v) {
         o.bufferSize = uint32_t(numberIn(v, "--buffer", 1, HostOptions::kMaxBufferSize));
     }},
    {"--refuse-register", "ID", "refuse the registration of function ID, -32768 to 32767 (repeatable)",
     [](HostOptions& o, std::string const& v) {
         o.settings.refusedIds.insert(short(numberIn(v, "--refuse-register", kShortLow, kShortHigh)));
     }},
    {"--plugin", "MODULE", "load this plug-in module instead of zkGRAPH.so",
     [](HostOptions& o, std::string const& v) { o.plugin = v; }},
    {"--help", nullptr, "print this help (also -h)", [](HostOptions& o, std::string const&) { o.help = true; }},
    {"--version", nullptr, "print the plug-in's version",
     [](HostOptions& o, std::string const&) { o.version = true; }},
};

// Matches whole words only, so "--out=DIR" finds no row. Null means the word is no option.
OptionRow const* findOption(std::string const& name)
{
    // The one short name: the one a user tries first, which would otherwise name a script.
    if (name == "-h")
        return findOption("--help");
    for (OptionRow const& row : kOptionRows)
        if (name == row.name)
            return &row;
    return nullptr;
}

void checkWhatToDo(HostOptions const& options)
{
    // Help and version need no work named and skip both checks below.
    if (options.help || options.version)
        return;
    if (!options.calls.empty() && !options.script.empty())
        throw UsageError("give either a script or --call, not both");
    if (options.calls.empty() && options.script.empty() && !options.info && !options.prefs)
        throw UsageError("nothing to do: give a script, --call, --info or --prefs");
}

} // namespace

char const kHostUsageLine[] = "usage: zkgraph [OPTION ...] [SCRIPT [bin:FILE ...] | --call NAME [ARG ...] ...]";

HostOptions parseHostOptions(std::vector<std::string> const& args)
{
    HostOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string const& a = args[i];
        OptionRow const* const row = findOption(a);
        // Tested before either branch below reads args[++i], which would otherwise run past the
        // end.
        if (row && row->value && i + 1 >= args.size())
            throw UsageError(a + " needs " + (row->apply ? "a value" : "a function name"));
        if (row && !row->apply) {
            HostCall call{args[++i], {}};
            // Only another --call ends the list, so "--call f --out d" hands "--out" and "d" to f;
            // host options must come before the first --call.
            while (i + 1 < args.size() && args[i + 1] != "--call")
                call.tokens.push_back(args[++i]);
            options.calls.push_back(call);
        } else if (row) {
            // The next word is taken whatever it looks like, so "--mouse -5,10" works.
            row->apply(options, row->value ? args[++i] : std::string());
        } else if (a.size() > 1 && a[0] == '-') {
            // A one-dash word is an option too ("-v"), never a script of that name.
            throw UsageError("unknown option " + zkplatform::excerptEnds(a));
        } else if (options.script.empty()) {
            options.script = a;
        } else {
            options.containers.push_back(a);
        }
    }
    // Waits for the whole line, since a script and --call may come in either order.
    checkWhatToDo(options);
    return options;
}

std::string hostHelpText()
{
    std::string text = std::string(kHostUsageLine) + "\n"
                       "Runs zkGR_DrawChart on the script file SCRIPT (each bin:FILE a container argument after it)\n"
                       "or the external functions that --call names.\n"
                       "Options:\n";
    for (OptionRow const& row : kOptionRows) {
        std::string name = std::string("  ") + row.name + (row.value ? std::string(" ") + row.value : "");
        // Pads the help column to 30 characters, while a name of 30 or more still gets one space
        // before its help.
        name.resize(std::max<std::size_t>(name.size() + 1, 30), ' ');
        text += name + row.help + "\n";
    }
    return text;
}
