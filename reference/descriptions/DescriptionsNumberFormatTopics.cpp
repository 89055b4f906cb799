// The topic texts on number format texts, laid out in columns for the fixed-width topic area.
#include <iterator>

#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

// The German examples stand under German headings in the English columns.

namespace {

// One row stands for one output line, not for one specifier: a long meaning is split by hand over
// consecutive rows, and a continuation has to follow its named row directly because the rows are
// printed in table order.
struct Specifier {
  // It must not be null, since getDescNumberFormatDefinition() builds a std::string from it.
  const char* name;  // empty on a meaning's further lines
  const char* meaning;
};

#ifndef ZK_EDITION_GERMAN

// The lines above the specifiers, an empty one between blocks.
constexpr const char* kIntroduction[] = {
    "General structure:",
    "",
    R"~("[text] | [+][power]specifier precision | [text]")~",
    "",
    R"~(The number format specifiers stand between vertical bars "|")~",
    "(the pipe character). A leading text before the first bar and a",
    "trailing text after the second bar may be attached.",
    "",
    R"~(The script function "SetDecimalPoint()" changes the decimal point)~",
    R"~(character: after "SetDecimalPoint(",")" the number 0.00123 is)~",
    R"~(formatted as "0,00123".)~",
    "",
    R"~(The script function "SetThousandsSep()" inserts a thousands)~",
    R"~(separator: after "SetThousandsSep(",")" the number 1234567 is)~",
    R"~(formatted as "1,234,567".)~",
    "",
    "- Specifiers: (required)",
};

constexpr Specifier kSpecifiers[] = {
    {"u", "Default format. (max. 6 digits)"},
    {"i", "Integer format."},
    {"f", "Floating point format."},
    {"e/E", "Scientific notation."},
    {"g/G", "Scientific notation is used if the exponent is"},
    {"", "less than -4 or greater than or equal to the precision;"},
    {"", "otherwise f-format is used."},
    {"h/H", "Engineering notation. (Engineering notation shows all"},
    {"", "exponents in multiples of three)."},
};

// The parts after the specifiers, their colons in one column; the English list keeps them in
// the specifiers' block.
constexpr const char* kParts[] = {
    "- Precision: 0..9 (required, except for u-format)",
    "-         +: Number always displayed with a sign. (optional)",
    "-     Power: -9..9 Multiply number by 10th power. (optional)",
};
constexpr bool kPartsInBlocksOfTheirOwn = false;

#else

// The raw strings need their ~ delimiter: a text such as SetDecimalPoint(",")" holds a closing
// bracket followed by a quote, which would end a raw string written without a delimiter.
constexpr const char* kIntroduction[] = {
    "Allgemeine Struktur:",
    "",
    R"~("[Text] | [+][Potenz]Formatangabe Genauigkeit | [Text]")~",
    "",
    R"~(Zahlenformatangaben stehen zwischen senkrechten Strichen "|" (Pipe-Zeichen).)~",
    "Vor dem ersten und nach dem zweiten Strich kann ein Text angefügt werden.",
    "",
    R"~(Die Skriptfunktion "SetDecimalPoint()" ändert das Dezimalzeichen: nach)~",
    R"~("SetDecimalPoint(",")" wird die Zahl 0.00123 als "0,00123" formatiert.)~",
    "",
    R"~(Die Skriptfunktion "SetThousandsSep()" fügt ein Tausendertrennzeichen ein:)~",
    R"~(nach "SetThousandsSep(",")" wird die Zahl 1234567 als "1,234,567" formatiert.)~",
    "",
    "- Formatangaben: (erforderlich)",
};

// One specifier a line but "g/G", whose meaning takes two.
constexpr Specifier kSpecifiers[] = {
    {"u", "Standardformat. (max. 6 Stellen)"},
    {"i", "Ganzzahlformat."},
    {"f", "Gleitkommaformat."},
    {"e/E", "Wissenschaftliche Notation."},
    {"g/G", "Wissenschaftliche Notation, wenn der Exponent kleiner als -4"},
    {"", "oder größer oder gleich der Genauigkeit ist, sonst f-Format."},
    {"h/H", "Technische Notation. (Alle Exponenten sind Vielfache von drei.)"},
};

// The blanks are set by hand because these lines do not pass through padTo(). The longer word
// Genauigkeit puts the colons at offset 13; in the English list they stand at offset 11.
constexpr const char* kParts[] = {
    "- Genauigkeit: 0..9 (erforderlich, außer beim u-Format)",
    "-           +: Zahl wird immer mit Vorzeichen angezeigt. (optional)",
    "-      Potenz: -9..9 Zahl mit der 10er-Potenz multiplizieren. (optional)",
};
// With an empty line before each part the German text comes to 14 + 7 + 6 = 27 lines; the English
// one has 17 + 9 + 3 = 29.
constexpr bool kPartsInBlocksOfTheirOwn = true;

#endif

// A row without a number formats the number above it; a row without a format separates groups.
struct Example {
  // A separator row does not end the reach of a number: "|2f1|" after the first gap still formats
  // 1234.5678.
  const char* number;
  // Null is the separator mark and is tested before the other two fields are used.
  const char* format;
  // Its first character is read to place it, so it may be empty but not null.
  const char* result;
};

// The figure before the letter is the power and the one after it the precision: "|-2f3|" takes
// 1234.5678 to 12.345678 and rounds it to 12.346. With "i" the precision counts the places rounded
// away before the decimal point, so "|i2|" gives 1200.
constexpr Example kExamples[] = {
    {"1234.5678", "|u|", "1234.57"},
    {"", "|f5|", "1234.56780"},
    {"", "|f4|", "1234.5678"},
    {"", "|f3|", "1234.568"},
    {"", "|f2|", "1234.57"},
    {"", "|f1|", "1234.6"},
    {"", "|f0|", "1235."},
    {"", "|i0|", "1235"},
    {"", "|i1|", "1230"},
    {"", "|i2|", "1200"},
    {"", "|i3|", "1000"},
    {"", "|i4|", "0"},
    {"", nullptr, ""},
    {"", "|2f1|", "123456.8"},
    {"", "|-2f3|", "12.346"},
    {"", "|+f1|", "+1234.6"},
    {"", "|+-2f1|", "+12.3"},
    {"", nullptr, ""},
    {"", "|e3|", "1.235e+03"},
    {"", "|+1E3|", "+1.235E+04"},
    {"12345.678", "|+H1|", "+12.3E+03"},
    {"0.00000012345678", "|g4|", "0.1235e-06"},
    {"0.00012345678", "|g6|", "0.000123"},
    {"", nullptr, ""},
    {"0.12345", "|2f1|%", "12.3%"},
    {"1234567.89", "|-6f2| Mill $", "1.23 Mill $"},
    {"12.3456", "(|+f2|)", "(+12.35)"},
};

// Meanings begin in column 13; results' digits begin in column 44, a sign one column before.
constexpr std::size_t kMeaningColumn = 13;
// The longest number, 0.00000012345678, has 16 characters and so leaves six blanks before the
// opening quote.
constexpr std::size_t kFormatColumn = 22;
// The result headings in both languages start at this offset too; they are typed by hand and have
// to be moved along with it.
constexpr std::size_t kResultColumn = 44;

}  // namespace

std::string getDescNumberFormatDefinition() {
  std::vector<std::string> lines(std::begin(kIntroduction), std::end(kIntroduction));
  for (const Specifier& s : kSpecifiers) {
    const std::string name = s.name;
    // A single letter lands at offset 10, under the slash of a three-character name such as "e/E",
    // which starts at offset 9. A continuation line has no name and consists of padding up to its
    // meaning.
    const std::size_t indent = name.empty() ? 0 : name.size() == 1 ? 10 : 9;
    lines.push_back(padTo(std::string(indent, ' ') + name, kMeaningColumn) + s.meaning);
  }
  for (const char* part : kParts) {
    if (kPartsInBlocksOfTheirOwn) lines.emplace_back();
    lines.push_back(part);
  }
  return joinLines(lines);
}

std::string getDescNumberFormatExamples() {
#ifdef ZK_EDITION_GERMAN
  std::vector<std::string> lines = {"Beispiele:", "", "  Zahl            Formatangabe              Ergebnis"};
#else
  std::vector<std::string> lines = {"Examples:", "", "  number          format specifier          result"};
#endif
  for (const Example& e : kExamples) {
    if (!e.format) {
      lines.emplace_back();
      continue;
    }
    // The chain has to start with the string from padTo(): '"' + e.format on its own would be
    // pointer arithmetic.
    const std::string format = padTo(e.number, kFormatColumn) + '"' + e.format + '"';
    // "+1234.6" starts at offset 43 so that its 1 stands under the other results' first digits;
    // "(+12.35)" begins with a bracket and is not shifted.
    lines.push_back(padTo(format, kResultColumn - (e.result[0] == '+' ? 1 : 0)) + e.result);
  }
  return joinLines(lines);
}

}  // namespace Descriptions
