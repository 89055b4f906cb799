// The German topic texts: laid out for the fixed-width topic area at the German edition's line
// width, with the German edition's own line and block counts; the prose between the exact
// lines is free.
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../DescriptionShape.h"
#include "Descriptions.h"

namespace {

// Compares whole lines, so an indent that is one blank off or a trailing blank makes it return
// false. It tells neither where the line stands nor how often it occurs.
bool holdsLine(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = linesOf(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Turns an indent into a zero-based column number, the same count find() gives: after blanks(16)
// the next character stands at column 16.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// One row per translated topic. A change to the length, the paragraphs or the outer lines of a
// topic text has to be entered here too, or the count test fails.
const struct Topic {
  const char* name;
  // A pointer to the builder rather than the built text, so the text is made while a test runs and
  // can be requested twice for comparison.
  std::string (*text)();
  // The line count includes the empty lines between blocks. For "Funktionen", 5 blocks are parted
  // by 4 empty lines, which leaves 26 of the 30 lines with text.
  std::size_t blocks, lines;
  std::string first, last;
} kTopics[] = {
    {"Funktionen", Descriptions::getDescSyntaxFunctions, 5, 30, "Funktionen:", blanks(16) + "CloseDrawing()"},
    {"Argumente", Descriptions::getDescSyntaxArguments, 21, 142, "Argumente:",
     "    BorderStyle(all;;2 9 4 2 4) // strichpunktierte Linie"},
    {"Diverses", Descriptions::getDescSyntaxMiscellaneous, 10, 55, "Diverses:",
     R"~(    zkGR_GetMouse("(x=%1; y=%2)")// liefert z.B.:(x=419; y=253))~"},
    {"Zahlenformate", Descriptions::getDescNumberFormatDefinition, 9, 27, "Allgemeine Struktur:",
     "-      Potenz: -9..9 Zahl mit der 10er-Potenz multiplizieren. (optional)"},
    {"Datums- und Uhrzeitformate", Descriptions::getDescDateTimeFormatDefinition, 9, 56, "Allgemeine Struktur:",
     "AMPM AM oder PM (in Verbindung mit h12 oder hh12)"},
    {"Fehlermeldungen", Descriptions::getDescErrorGeneral, 5, 31,
     "zkGRAPH unterscheidet intern zwei Fehlergruppen. Parserfehler wie Tippfehler,",
     "     Deutsch:  zkGR_SetLanguage(1)"},
};

// Checks are EXPECTs, so a topic that has changed reports its differences together and the topics
// after it are still tested.
TEST(GermanTopicTexts, FirstAndLastLinesLineAndBlockCounts) {
  for (const Topic& t : kTopics) {
    SCOPED_TRACE(t.name);
    const std::string text = t.text();
    // A second call must give the same text: a builder that kept appending to a static buffer
    // would fail here.
    EXPECT_EQ(text, t.text());
    const std::vector<std::string> lines = linesOf(text);
    EXPECT_EQ(lines.size(), t.lines);
    EXPECT_EQ(lines.front(), t.first);
    EXPECT_EQ(lines.back(), t.last);
    const Shape shape = shapeOf(text);
    EXPECT_TRUE(shape.wellFormed);  // no empty line at either end, never two in a row
    EXPECT_EQ(shape.paragraphs, t.blocks);
  }
  // The general error text alone opens without a heading.
  EXPECT_NE(linesOf(Descriptions::getDescErrorGeneral())[1], "");
}

// Composed German letters, as the other German texts write them, beside the characters the
// English syntax texts hold.
const std::u32string kBeyondAscii = U"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df\u2014\u201d\u201c\u2026\u03b1\u00a9";

TEST(GermanTopicTexts, LinesFitTheGermanWidthWithoutTabsOrTrailingBlanks) {
  for (const Topic& t : kTopics) {
    SCOPED_TRACE(t.name);
    for (const std::string& line : linesOf(t.text())) {
      SCOPED_TRACE(line);
      // size() would count bytes, and a letter such as ü takes two of them in UTF-8, so a line
      // with umlauts could seem too wide while it still fits the 78 characters.
      EXPECT_LE(zkplatform::CharCount(line), 78u);
      EXPECT_EQ(line.find('\t'), std::string::npos);
      // back() is undefined on an empty string, and empty lines between blocks are allowed.
      if (!line.empty()) {
        EXPECT_NE(line.back(), ' ');
      }
    }
    const std::u32string text = codePoints(t.text());
    for (const char32_t c : text) {
      // ASCII passes unchecked; other characters must be in the list. An ü written as u plus the
      // combining mark U+0308 fails, because that mark is not listed. A new special character in a
      // text needs an entry there first.
      if (c >= 0x80) {
        // The cast makes the stream print the code as a number, in hex after std::hex, so the
        // message names the character as U+308, for instance.
        EXPECT_NE(kBeyondAscii.find(c), std::u32string::npos) << "U+" << std::hex << unsigned(c);
      }
    }
  }
  // The loop alone would also accept a text spelled in plain ASCII, with "ue" for ü; this asks for
  // at least one composed ü.
  EXPECT_NE(codePoints(Descriptions::getDescSyntaxArguments()).find(U'\u00fc'), std::u32string::npos);
}

// The example labels, statements, notations and table rows at their indents; the syntax
// items' further lines at two blanks.
TEST(GermanTopicTexts, ExampleNotationAndTableLinesStandAtTheirIndents) {
  // Each line is given in full, indent included. Further examples line up under the first: "  Zum
  // Beispiel: " is 16 characters long, hence blanks(16) before Borderstyle, and "
  // zkGR_GetVersion(type) mit " is 28, hence blanks(28) before "type = 2".
  const struct { std::string (*text)(); std::string line; } cases[] = {
      {Descriptions::getDescSyntaxFunctions, "  Zum Beispiel: BORDERSTYLE(all;POLY;2;darkblue) // erlaubt"},
      {Descriptions::getDescSyntaxFunctions, blanks(16) + "Borderstyle(All;Poly;3;DARKBLUE) // kein Fehler"},
      {Descriptions::getDescSyntaxFunctions, "  Zum Beispiel: OpenDrawing(400;300)"},
      {Descriptions::getDescSyntaxFunctions, blanks(18) + "ChartData(12 45 23 -10 34)  // wird ignoriert"},
      {Descriptions::getDescSyntaxFunctions, blanks(18) + "FillStyle(1;red)            // wird ignoriert"},
      {Descriptions::getDescSyntaxFunctions, blanks(18) + R"~(AddText(200;280;"Copyright"))~"},
      {Descriptions::getDescSyntaxArguments, "  getrennt, z.B.: OpenDrawing(400;300)"},
      {Descriptions::getDescSyntaxArguments, "- Funktion ChartData():"},
      {Descriptions::getDescSyntaxArguments, "  Beispiele:"},
      {Descriptions::getDescSyntaxArguments, "    LegendBackground(white;;2;;;3)"},
      {Descriptions::getDescSyntaxArguments, "    ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)"},
      {Descriptions::getDescSyntaxArguments, R"~(    TitleText("""A""BC""") ergibt "A"BC".)~"},
      {Descriptions::getDescSyntaxArguments, R"~(    TitleText("\"A\"BC\"") ergibt "A"BC".)~"},
      {Descriptions::getDescSyntaxArguments, R"~(    TitleText("Chart 1\nOverview") // "\n"...neue Zeile)~"},
      {Descriptions::getDescSyntaxArguments, "    FillStyle(1;darkRed,200) // Fehler, nicht erlaubt!"},
      {Descriptions::getDescSyntaxArguments, "  #RRGGBB,#rrggbb,#RRGGBBAA,#rrggbbaa."},
      {Descriptions::getDescSyntaxArguments, "  [ 1 angle isScalableFlag offset1 r1 g1 b1 a1 offset2 r2 g2 b2 a2... ]"},
      {Descriptions::getDescSyntaxArguments, "  [ 2 cx cy offset1 r1 g1 b1 a1 offset2 r2 g2 b2 a2... ]"},
      {Descriptions::getDescSyntaxArguments, "    Background(1 45 1 0 255 0 0 255 .5 255 255 0 255 1 0 0 255 255;;0)"},
      {Descriptions::getDescSyntaxArguments, "    FillStyle(1;2 .5 .5 .4 0 155 99 255 .8 0 255 255 255 1 0 155 155 255)"},
      {Descriptions::getDescSyntaxArguments, R"~(    BackgroundPict(file;"Macintosh HD/Picts/Pict_01.pdf"))~"},
      {Descriptions::getDescSyntaxArguments, "    LineStyle(1;poly;1)         // durchgezogene Linie (Voreinstellung)"},
      {Descriptions::getDescSyntaxMiscellaneous, "- Kommentare:"},
      {Descriptions::getDescSyntaxMiscellaneous, "      MajorGridLineWidths(y;x;0) /* vertikale Gitterlinien ausblenden */"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \t.......Tabulator)~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \r.......Wagenrücklauf (\r ist gleichbedeutend mit \n))~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \".......Anführungszeichen (\" ist gleichbedeutend mit ""))~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \uXXXX...Unicode-Zeichen (hexadezimal))~"},
      {Descriptions::getDescSyntaxMiscellaneous, "    TitleText(\"Group \\u03b1\")            // \\u03b1 = \"\u03b1\""},
      {Descriptions::getDescSyntaxMiscellaneous, "  zkGR_GetVersion(type) mit type = 1: lange Versionsbezeichnung"},
      {Descriptions::getDescSyntaxMiscellaneous, blanks(28) + "type = 2: kurze Versionsbezeichnung"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(    zkGR_GetMouse("")            // liefert x y, z.B.: 419 253)~"},
      {Descriptions::getDescNumberFormatDefinition, R"~("[Text] | [+][Potenz]Formatangabe Genauigkeit | [Text]")~"},
      {Descriptions::getDescNumberFormatDefinition, "- Formatangaben: (erforderlich)"},
      {Descriptions::getDescNumberFormatDefinition, blanks(10) + "u  Standardformat. (max. 6 Stellen)"},
      {Descriptions::getDescNumberFormatDefinition, blanks(13) + "oder größer oder gleich der Genauigkeit ist, sonst f-Format."},
      {Descriptions::getDescDateTimeFormatDefinition, R"~("[Text] | Formatangaben | [Text]")~"},
      {Descriptions::getDescDateTimeFormatDefinition, "W" + blanks(7) + "Index des Wochentags (Sonntag=1, Montag=2,..., Samstag=7)"},
      {Descriptions::getDescDateTimeFormatDefinition, "WY      Woche des Jahres (1..53), Wochenbeginn laut DateTimeOptions()"},
      {Descriptions::getDescErrorGeneral, blanks(32) + "Bereich  Voreinstellung"},
      {Descriptions::getDescErrorGeneral, "flags[4..]: messagePrefix" + blanks(18) + R"("")"},
      {Descriptions::getDescErrorGeneral, blanks(17) + R"~("3"...Basisinfo + Ort + fehlerhafter Skriptteil)~"},
      {Descriptions::getDescErrorGeneral, R"~(zkGR_GetErrorMessage("110$$") // Ton, Fehlercode mit Präfix, z.B. $$1180)~"},
      {Descriptions::getDescErrorGeneral, "     Englisch: zkGR_SetLanguage(0)"},
  };
  for (const auto& c : cases) EXPECT_TRUE(holdsLine(c.text(), c.line)) << c.line;
  // The format and error texts are left out because their lines may begin at column 0, as the
  // "AMPM" row does.
  for (auto text : {Descriptions::getDescSyntaxFunctions, Descriptions::getDescSyntaxArguments,
                    Descriptions::getDescSyntaxMiscellaneous}) {
    const std::vector<std::string> lines = linesOf(text());
    // Starts at 1 to pass over the heading, which stands at column 0 without a dash.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (!lines[i].empty()) {
        // rfind with position 0 is a plain prefix test. Deeper indents pass as well, since four
        // blanks also begin with two.
        EXPECT_TRUE(lines[i].rfind("- ", 0) == 0 || lines[i].rfind("  ", 0) == 0) << lines[i];
      }
    }
  }
}

// The number format's specifiers share one meaning column, as in English; the three parts
// after them stand in blocks of their own, their colons in one column.
TEST(GermanTopicTexts, NumberFormatSpecifiersShareTheirColumnAndThePartsStandApart) {
  const auto blocks = paragraphsOf(Descriptions::getDescNumberFormatDefinition());
  // ASSERT rather than EXPECT, because the fixed block indexes below would run past the end of a
  // shorter list.
  ASSERT_EQ(blocks.size(), 9u);
  const std::vector<std::string>& specifiers = blocks[5];
  // Eight lines are the heading, the six specifiers and one continuation line, "oder größer oder
  // gleich ...", which is indented to the meaning column.
  ASSERT_EQ(specifiers.size(), 8u);
  for (std::size_t i = 1; i < specifiers.size(); ++i) {
    SCOPED_TRACE(specifiers[i]);
    // The search begins at 12, past the specifier itself. In the "u" row the specifier is at
    // column 10, blanks fill 11 and 12, and the meaning starts at 13.
    EXPECT_EQ(specifiers[i].find_first_not_of(' ', 12), 13u);
    EXPECT_EQ(specifiers[i][12], ' ');
  }
  for (std::size_t b = 6; b < 9; ++b) {
    ASSERT_EQ(blocks[b].size(), 1u);
    // find() takes the first colon, so later ones in the line don't matter. In "-      Potenz:"
    // the dash, six blanks and six letters fill columns 0 to 12.
    EXPECT_EQ(blocks[b][0].find(':'), 13u) << blocks[b][0];
  }
}

// Every date and time group's meanings begin one column after its longest specifier, and no
// meaning takes a second line.
TEST(GermanTopicTexts, DateFormatGroupsKeepTheirMeaningColumns) {
  const auto blocks = paragraphsOf(Descriptions::getDescDateTimeFormatDefinition());
  ASSERT_EQ(blocks.size(), 9u);
  // Rows follow the order of the blocks in the text. The specifiers add up to 38, the number the
  // edition comparison expects from the English definition. The column is the longest specifier's
  // length plus one: AMPM has 4 letters, so the time meanings start at 5.
  const struct { const char* heading; std::size_t specifiers, column; } groups[] = {
      {"Jahresangaben:", 2, 5}, {"Quartalsangabe:", 3, 3}, {"Monatsangaben:", 7, 6},
      {"Wochenangaben:", 10, 8}, {"Tagesangaben:", 6, 4},  {"Zeitangaben:", 10, 5}};
  for (std::size_t g = 0; g < 6; ++g) {
    // The first three blocks come before the groups, so group 0 is block 3 and group 5 is block 8,
    // the last.
    const std::vector<std::string>& block = blocks[g + 3];
    SCOPED_TRACE(groups[g].heading);
    // The extra line is the heading. With the count fixed and text required at column 0 below, a
    // meaning wrapped onto a second line fails.
    ASSERT_EQ(block.size(), groups[g].specifiers + 1);
    EXPECT_EQ(block[0], groups[g].heading);
    for (std::size_t i = 1; i < block.size(); ++i) {
      EXPECT_NE(block[i][0], ' ') << block[i];
      // A specifier longer than the column allows would fill this blank and fail; a short one such
      // as W is padded with 7 blanks up to column 8.
      EXPECT_EQ(block[i][groups[g].column - 1], ' ') << block[i];
      EXPECT_NE(block[i][groups[g].column], ' ') << block[i];
    }
  }
}

// The option text's table keeps the English columns under German column headings.
TEST(GermanTopicTexts, TheErrorTextsTableKeepsItsColumns) {
  const std::vector<std::string> lines = linesOf(Descriptions::getDescErrorGeneral());
  const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("flags[1]:", 0) == 0; });
  // Stops the test when the row is missing, since row is dereferenced next.
  ASSERT_NE(row, lines.end());
  // Column 12 leaves one blank after the longest label, "flags[4..]:", which has 11 characters.
  EXPECT_EQ(row->find("doPlayAlertSound"), 12u);
  EXPECT_EQ(row->find("0..1"), 33u);
  EXPECT_EQ(row->find('"'), 43u);
  // The column headings stand on the line directly above the flags[1] row, so no line may be put
  // between them.
  EXPECT_EQ((row - 1)->find("Bereich"), 32u);
  for (const std::string& line : lines) {
    // The opening quote in the prefix limits this to statements with a quoted argument. With
    // "110$$" the statement is 29 characters long and one blank follows, which puts the comment at
    // column 30; shorter arguments need more blanks.
    if (line.rfind("zkGR_GetErrorMessage(\"", 0) == 0) {
      EXPECT_EQ(line.find("//"), 30u) << line;
    }
  }
}

}  // namespace
