// The topic texts on date and time format texts, laid out in columns for the fixed-width topic
// area.
#include <algorithm>
#include <iterator>

#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

// The German examples stand under German headings in the English columns, the leading text
// worded in German.

namespace {

// A group's heading has no name; a meaning's further line has an empty one.
struct Specifier {
  const char* name;
  const char* meaning;
};

// A value row without its date or time formats the value above it; a row without a format
// separates groups.
struct Example {
  const char* value;
  const char* format;
  const char* result;
};

constexpr Example kExamples[] = {
    {"7/31/2012", "|M/D/YY|", "7/31/12"},
    {"", "|D.M.YYYY|", "31.7.2012"},
    {"", "|YYYYMMDD|", "20120731"},
    {"", nullptr, ""},
    {"1:58:04", "|h:mm:ss|", "1:58:04"},
    {"", "|hh:mm|", "01:58"},
#ifdef ZK_EDITION_GERMAN
    {"", "Zeit:|h:mm:ss|", "Zeit: 1:58:04"},
#else
    {"", "Time:|h:mm:ss|", "Time: 1:58:04"},
#endif
    {"", nullptr, ""},
    {"14:05:32", "|h12:mm ampm|", "2:05 pm"},
};

#ifndef ZK_EDITION_GERMAN

// The lines above the groups, an empty one between blocks.
constexpr const char* kIntroduction[] = {
    "General structure:",
    "",
    R"~("[text] | specifiers | [text]")~",
    "",
    R"~(DateTime format specifiers stand between vertical bars "|")~",
    "(the pipe character). A leading text before the first bar and",
    "a trailing text after the second bar may be attached.",
};

constexpr Specifier kSpecifiers[] = {
    {nullptr, "Year specifiers:"},
    {"YY", "year without century"}, {"YYYY", "year with 4 digits"},
    {nullptr, "Quarter specifier:"},
    {"Q", "quarter of year (1..4)"},
    {"Qx", "quarter + English ordinal suffix, not localized"},
    {"QX", "quarter + English ordinal suffix, not localized, uppercase"},
    {nullptr, "Month specifiers:"},
    {"M", "month of year (1..12)"},
    {"MM", "month of year with leading 0 (01..12)"},
    {"Mo", "1st letter of localized month name, uppercase"},
    {"Mon", "abbr. month name, localized"},
    {"MON", "abbr. month name, localized, uppercase"},
    {"Month", "month name, localized"},
    {"MONTH", "month name, localized, uppercase"},
    {nullptr, "Week specifiers:"},
    {"W", "weekday index (Sunday=1, Monday=2,..., Saturday=7)"},
    {"WY", "week of year (1..53), The starting day is defined"},
    {"", "by DateTimeOptions()"},
    {"WWY", "week of year with leading 0 (01..53)"},
    {"WD1", "1st letter of localized weekday name, uppercase"},
    {"Wd2", "2-letter abbr. of localized weekday name"},
    {"WD2", "2-letter abbr. of localized weekday name, uppercase"},
    {"Wd3", "abbr. weekday name, localized"},
    {"WD3", "abbr. weekday name, localized, uppercase"},
    {"Weekday", "weekday name, localized"},
    {"WEEKDAY", "weekday name, localized, uppercase"},
    {nullptr, "Day specifiers:"},
    {"D", "day of month (1..31)"},
    {"DD", "day of month with leading 0 (01..31)"},
    {"DY", "day of year (1..366)"},
    {"DDY", "day of year with leading 0 (001..366)"},
    {"Dx", "English ordinal suffix, not localized (1st..31st)"},
    {"DX", "English ordinal suffix, not localized, uppercase"},
    {nullptr, "Time specifiers:"},
    {"h", "hour in 24-hour format (0..23)"},
    {"hh", "hour in 24-hour format with leading 0 (00..23)"},
    {"h12", "hour in 12-hour format (1..12)"},
    {"hh12", "hour in 12-hour format with leading 0 (01..12)"},
    {"m", "minute (0..59)"},
    {"mm", "minute with leading 0 (00..59)"},
    {"s", "second (0..59)"},
    {"ss", "second with leading 0 (00..59)"},
    {"ampm", "am or pm (in combination with h12 or hh12)"},
    {"AMPM", "AM or PM (in combination with h12 or hh12)"},
};

#else

constexpr const char* kIntroduction[] = {
    "Allgemeine Struktur:",
    "",
    R"~("[Text] | Formatangaben | [Text]")~",
    "",
    R"~(DateTime-Formatangaben stehen zwischen senkrechten Strichen "|" (Pipes).)~",
    "Vor dem ersten und nach dem zweiten Strich kann ein Text angefügt werden.",
};

// One line a specifier, the week of the year with its first day too.
constexpr Specifier kSpecifiers[] = {
    {nullptr, "Jahresangaben:"},
    {"YY", "Jahr ohne Jahrhundert"},
    {"YYYY", "Jahr mit 4 Ziffern"},
    {nullptr, "Quartalsangabe:"},
    {"Q", "Quartal des Jahres (1..4)"},
    {"Qx", "Quartal + englische Ordinalendung, nicht lokalisiert"},
    {"QX", "Quartal + englische Ordinalendung, nicht lokalisiert, Großbuchstaben"},
    {nullptr, "Monatsangaben:"},
    {"M", "Monat des Jahres (1..12)"},
    {"MM", "Monat des Jahres mit führender 0 (01..12)"},
    {"Mo", "1. Buchstabe des lokalisierten Monatsnamens, Großbuchstabe"},
    {"Mon", "abgekürzter Monatsname, lokalisiert"},
    {"MON", "abgekürzter Monatsname, lokalisiert, Großbuchstaben"},
    {"Month", "Monatsname, lokalisiert"},
    {"MONTH", "Monatsname, lokalisiert, Großbuchstaben"},
    {nullptr, "Wochenangaben:"},
    {"W", "Index des Wochentags (Sonntag=1, Montag=2,..., Samstag=7)"},
    {"WY", "Woche des Jahres (1..53), Wochenbeginn laut DateTimeOptions()"},
    {"WWY", "Woche des Jahres mit führender 0 (01..53)"},
    {"WD1", "1. Buchstabe des lokalisierten Wochentagsnamens, Großbuchstabe"},
    {"Wd2", "Wochentagsname auf 2 Buchstaben gekürzt, lokalisiert"},
    {"WD2", "Wochentagsname auf 2 Buchstaben gekürzt, lokalisiert, Großbuchstaben"},
    {"Wd3", "abgekürzter Wochentagsname, lokalisiert"},
    {"WD3", "abgekürzter Wochentagsname, lokalisiert, Großbuchstaben"},
    {"Weekday", "Wochentagsname, lokalisiert"},
    {"WEEKDAY", "Wochentagsname, lokalisiert, Großbuchstaben"},
    {nullptr, "Tagesangaben:"},
    {"D", "Tag des Monats (1..31)"},
    {"DD", "Tag des Monats mit führender 0 (01..31)"},
    {"DY", "Tag des Jahres (1..366)"},
    {"DDY", "Tag des Jahres mit führender 0 (001..366)"},
    {"Dx", "englische Ordinalendung, nicht lokalisiert (1st..31st)"},
    {"DX", "englische Ordinalendung, nicht lokalisiert, Großbuchstaben"},
    {nullptr, "Zeitangaben:"},
    {"h", "Stunde im 24-Stunden-Format (0..23)"},
    {"hh", "Stunde im 24-Stunden-Format mit führender 0 (00..23)"},
    {"h12", "Stunde im 12-Stunden-Format (1..12)"},
    {"hh12", "Stunde im 12-Stunden-Format mit führender 0 (01..12)"},
    {"m", "Minute (0..59)"},
    {"mm", "Minute mit führender 0 (00..59)"},
    {"s", "Sekunde (0..59)"},
    {"ss", "Sekunde mit führender 0 (00..59)"},
    {"ampm", "am oder pm (in Verbindung mit h12 oder hh12)"},
    {"AMPM", "AM oder PM (in Verbindung mit h12 oder hh12)"},
};

#endif

constexpr std::size_t kFormatColumn = 19;
constexpr std::size_t kResultColumn = 43;

}  // namespace

std::string getDescDateTimeFormatDefinition() {
  std::vector<std::string> lines(std::begin(kIntroduction), std::end(kIntroduction));
  // A group's meanings begin one column after its longest specifier.
  std::size_t column = 0;
  for (std::size_t i = 0; i < std::size(kSpecifiers); ++i) {
    const Specifier& s = kSpecifiers[i];
    if (s.name) {
      lines.push_back(padTo(s.name, column) + s.meaning);
      continue;
    }
    column = 0;
    for (std::size_t k = i + 1; k < std::size(kSpecifiers) && kSpecifiers[k].name; ++k)
      column = std::max(column, std::string(kSpecifiers[k].name).size() + 1);
    lines.emplace_back();
    lines.push_back(s.meaning);
  }
  return joinLines(lines);
}

std::string getDescDateTimeFormatExamples() {
#ifdef ZK_EDITION_GERMAN
  std::vector<std::string> lines = {"Beispiele:", "", "Datum/Zeit         Formatangabe            Ergebnis"};
#else
  std::vector<std::string> lines = {"Examples:", "", "date/time          format specifier        result"};
#endif
  for (const Example& e : kExamples) {
    if (!e.format) {
      lines.emplace_back();
      continue;
    }
    lines.push_back(padTo(padTo(e.value, kFormatColumn) + '"' + e.format + '"', kResultColumn) + e.result);
  }
  return joinLines(lines);
}

}  // namespace Descriptions
