/*
 * Checks the English and German signature tables and the two functions that work on them:
 * findSignature, which looks a name up, and breakSignature, which wraps a signature to a width.
 * Each test takes signatures from a table or from literals, wraps them with kCarriageReturn as the
 * line end, and splits the result at the same mark to compare line by line. The English table is
 * wrapped at 73 characters and the German one at 78. Several expectations are totals over a whole
 * table, so a change to one signature can move them.
 */
#include "Fields.h"
#include "Signatures.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace catalogue;

namespace {

// A line end that no signature holds, so that the lines can be told apart.
constexpr std::string_view kCarriageReturn = "\r";

// Undoes the joining that breakSignature does, since both are given the same mark. An empty text
// counts as one empty line, not as none.
std::vector<std::string> lines(const std::string& text) { return fields(text, kCarriageReturn); }

// The expected indentation of a continued line is the length of the name plus one for the "(", so
// PieChartInnerLabelStyle, with 23 letters, takes blanks(24).
std::string blanks(std::size_t count) { return std::string(count, ' '); }

}  // namespace

TEST(Signatures, LookUpIgnoresLetterCaseAndFindsOnlyWholeNames) {
  const struct {
    const char* name;
    const char* signature;
  } cases[] = {
      {"OpenDrawing", "OpenDrawing(width;height;type;antialiasing;targetName)"},
      {"opendrawing", "OpenDrawing(width;height;type;antialiasing;targetName)"},
      {"OPENDRAWING", "OpenDrawing(width;height;type;antialiasing;targetName)"},
      {"SendToClipboard", "SendToClipboard()"},
      {"AddClipReset", "AddClipReset()"},
      {"AxisLabelBackground",
       "AxisLabelBackground(axisIndex;fillColor;fillPattern;borderStroke;borderColor;borderPattern;"
       "shadowOffset;shadowColor;shadowPattern)"},
      {"TitleText", "TitleText(title;subTitle)"},
      {"CurveFittingOptions",
       "CurveFittingOptions(seriesIndex;type;doSwitchAxes;doExtrapolate;doForceThruZero;numOfpSplineIntervals)"},
      // Names that are no key: with the "()" still attached, a group row less two characters,
      // a prefix of a key, and nothing.
      {"OpenDrawing()", ""},
      {"Ax", ""},
      {"Tit", ""},
      {"ChartDat", ""},
      {"", ""},
  };
  // The trace names the row, since the rows share one expectation.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A name that is not found gives an empty signature, so a caller can test for emptiness.
    EXPECT_EQ(findSignature(englishSignatures, c.name), c.signature);
  }
}

TEST(Signatures, TableHoldsOneLineSignaturesWithUniqueKeys) {
  // Counts how often each lower-case name occurs. Look-up ignores letter case, so two names that
  // differ only in case would compete for the same key.
  std::map<std::string, int> keys;
  std::size_t repeated = 0;
  for (std::string_view signature : englishSignatures) {
    SCOPED_TRACE(std::string(signature));
    EXPECT_GE(signature.size(), 11u);
    EXPECT_LE(signature.size(), 203u);
    EXPECT_EQ(signature.back(), ')');
    EXPECT_EQ(signature.find('\n'), std::string_view::npos);
    std::string key(signature.substr(0, signature.find('(')));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A new key starts at 0 and becomes 1 here; a second signature with the same name would give
    // 2.
    EXPECT_EQ(++keys[key], 1);
    // Counts signatures with an open argument list, such as
    // "MajorGridLinePatterns(...;pattern1;pattern2...)".
    if (signature.find("...") != std::string_view::npos) ++repeated;
  }
  EXPECT_EQ(repeated, 23u);
}

// A break comes after the last ";" that still fits, and the ";" stays on the upper line.
// MajorGridLinePatterns has 74 characters: up to "pattern1;" it takes 62, and "pattern2...)" needs
// 12 more, so that part moves down.
TEST(Signatures, WrapAtTheLineWidthAfterTheLastSemicolonThatFits) {
  const struct {
    const char* name;
    std::vector<std::string> shown;
  } cases[] = {
      // Exactly the width: one line.
      {"PieChartLabelOptions", {"PieChartLabelOptions(useRelativeLimits;outerLabelOffset;innerLabelOffset)"}},
      {"CloseDrawing", {"CloseDrawing()"}},
      // One character over: the last argument moves under the first.
      {"MajorGridLinePatterns",
       {"MajorGridLinePatterns(directionAxis;distributionAxis;pattern1;", blanks(22) + "pattern2..."  ")"}},
      // A first line as long as the width, ending in its ";".
      {"ChartDataWrite",
       {"ChartDataWrite(fileName;fileFlag;creatorType;doTranspose;seriesSeparator;",
        blanks(15) + "elementSeparator;formatSpecifier1;formatSpecifier2...)"}},
      {"HighLowChart",
       {"HighLowChart(appearanceConstants;doShiftIntervals;highLowChartType;",
        blanks(13) + "highTickMarkLen;highTickMarkAlign;lowTickMarkLen;",
        blanks(13) + "lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;",
        blanks(13) + "openTickMarkLen;openTickMarkAlign)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines(breakSignature(findSignature(englishSignatures, c.name), 73, kCarriageReturn)), c.shown);
  }
}

TEST(Signatures, EnglishLineCountsAtTheEnglishWidth) {
  std::map<std::size_t, int> signaturesByLines;
  for (std::string_view signature : englishSignatures) {
    const auto shown = lines(breakSignature(signature, 73, kCarriageReturn));
    // size() counts bytes, which are never fewer than the characters, so the bound holds for
    // characters too. It also shows that no name in the table is so long that its indentation
    // leaves no room.
    for (const std::string& line : shown) EXPECT_LE(line.size(), 73u) << line;
    ++signaturesByLines[shown.size()];
  }
  // The counts add up to the size of the table: 100 + 45 + 13 + 2 = 160.
  EXPECT_EQ(signaturesByLines, (std::map<std::size_t, int>{{1, 100}, {2, 45}, {3, 13}, {4, 2}}));
}

TEST(Signatures, WrappingCountsCharactersNotBytes) {
  // 78 characters but more bytes: stays one line at the German width.
  const std::string exact = "BarChart2D(darstellung;kategorienabstand;serienabstand;balkentiefe;balkenform)";
  EXPECT_EQ(breakSignature(exact, 78, kCarriageReturn), exact);
  // A first line of 76 characters, 80 bytes; a ";" after the ")" stays where it is.
  const std::string umlauts =
      "PieChartInnerLabelStyle(schrift;gr\u00f6\u00dfe;stil;farbe;ausrichtung;neigungswinkel;"
      "maxBreite;maxH\u00f6he;auslassungsPosition);";
  // The first line ends at 76 characters because "maxBreite;" would bring it to 86, past the 78
  // allowed.
  EXPECT_EQ(lines(breakSignature(umlauts, 78, kCarriageReturn)),
            (std::vector<std::string>{
                "PieChartInnerLabelStyle(schrift;gr\u00f6\u00dfe;stil;farbe;ausrichtung;neigungswinkel;",
                blanks(24) + "maxBreite;maxH\u00f6he;auslassungsPosition);"}));
  // Five characters but seven bytes in UTF-8, where the two letters outside ASCII take two bytes
  // each.
  EXPECT_EQ(characterCount("gr\u00f6\u00dfe"), 5u);
}

// Without a usable ";" the text is cut hard, and each continued line holds the width less the
// indentation: at width 10 with "Name(" that is 5 characters. Where the indentation reaches the
// width, as 10 blanks do at width 4, nothing would be left to fill, so the remainder is put out
// whole and the wrapping ends.
TEST(Signatures, LinesWithoutASemicolonAreCutAtTheWidthAndEveryWrapEnds) {
  const struct {
    const char* text;
    int width;
    std::vector<std::string> shown;
  } cases[] = {
      {"", 73, {""}},
      // No ";" within the width: cut at the width, continued under the first argument.
      {"Name(averyveryverylongargument;b)", 10,
       {"Name(avery", blanks(5) + "veryv", blanks(5) + "erylo", blanks(5) + "ngarg", blanks(5) + "ument", blanks(5) + ";b)"}},
      // Broken once, then the remainder has no ";" within the width.
      {"F(a;bbbbbbbbbbbb)", 5, {"F(a;", "  bbb", "  bbb", "  bbb", "  bbb", "  )"}},
      // A ";" before the "(" allows one break; then the indentation alone fills the width.
      {"a;bcdefgh(x;y)", 4, {"a;", blanks(10) + "bcdefgh(x;y)"}},
      // The indentation leaves room: every remainder breaks again.
      {"LongName(a;b;c)", 11, {"LongName(a;", blanks(9) + "b;", blanks(9) + "c)"}},
      // No width at all.
      {"F(a;b)", 0, {"F(a;b)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(lines(breakSignature(c.text, c.width, kCarriageReturn)), c.shown);
  }
}

TEST(GermanSignatures, HoldTheSameFunctionsWithGermanArgumentNames) {
  const struct { const char* name; const char* signature; } cases[] = {
      {"opendrawing", "OpenDrawing(breite;h\u00f6he;typ;gl\u00e4ttung;dateiname)"},
      {"ChartData", "ChartData(serie1;serie2...)"},
      {"ErrorBars", "ErrorBars(serienindex;achsenindex;fehlerrichtung;typ;wert1;wert2;wert3;wert4)"},
      {"PieChart", "PieChart(darstellung;3DH\u00f6he;innenradius;startwinkel;\u00f6ffnungswinkel)"},
      {"SaveAsPDFFile", "SaveAsPDFFile(dateiname;dateiflag;dateityp;titel;subject;author;creator;keywords)"},
      {"ChartDataWrite",
       "ChartDataWrite(dateiname;dateiflag;dateityp;istTransponiert;serientrennzeichen;elementtrennzeichen;format1;format2...)"},
      {"PieChartInnerLabelStyle",
       "PieChartInnerLabelStyle(schrift;gr\u00f6\u00dfe;stil;farbe;ausrichtung;neigungswinkel;maxBreite;maxH\u00f6he;auslassungsPosition);"},
      {"SendToClipboard", "SendToClipboard()"},
      {"Ax", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(findSignature(germanSignatures, c.name), c.signature) << c.name;
  // Walks both tables by one index, so they must list the functions in the same order. The part
  // before the "(" is the same in both; only the argument names are translated.
  for (std::size_t i = 0; i < englishSignatures.size(); ++i) {
    const std::string_view english = englishSignatures[i], german = germanSignatures[i];
    EXPECT_EQ(english.substr(0, english.find('(')), german.substr(0, german.find('(')));
    // Compares the number of arguments through the pieces between semicolons. A German signature
    // that ends in ";" yields one more, empty piece, which is taken off: "F(a;b);" gives 3 - 1 =
    // 2, like "F(a;b)".
    EXPECT_EQ(fields(std::string(english), ";").size(), fields(std::string(german), ";").size() - (german.back() == ';'));
  }
}

TEST(GermanSignatures, WrapAtSeventyEightCharactersIntoTheirNumbersOfLines) {
  std::map<std::size_t, int> byLines;
  // The start values lie outside the range of lengths, so the first signature replaces both.
  std::size_t shortest = 1000, longest = 0;
  for (std::string_view signature : germanSignatures) {
    ++byLines[lines(breakSignature(signature, 78, kCarriageReturn)).size()];
    shortest = std::min(shortest, characterCount(signature));
    longest = std::max(longest, characterCount(signature));
  }
  // Again 160 in all, as in the English table.
  EXPECT_EQ(byLines, (std::map<std::size_t, int>{{1, 100}, {2, 49}, {3, 9}, {4, 2}}));
  EXPECT_EQ(shortest, 11u);
  EXPECT_EQ(longest, 221u);

  const std::string bar(findSignature(germanSignatures, "BarChart2D"));
  // Exactly the width, so the next check shows that the limit itself still fits on one line.
  EXPECT_EQ(characterCount(bar), 78u);
  EXPECT_EQ(breakSignature(bar, 78, kCarriageReturn), bar);
  EXPECT_EQ(lines(breakSignature(findSignature(germanSignatures, "PieChartInnerLabelStyle"), 78, kCarriageReturn)).back(),
            blanks(24) + "maxBreite;maxH\u00f6he;auslassungsPosition);");
  const auto write = lines(breakSignature(findSignature(germanSignatures, "ChartDataWrite"), 78, kCarriageReturn));
  // Stops the test here on another count, since both lines are indexed below.
  ASSERT_EQ(write.size(), 2u);
  // Up to "istTransponiert;" the line has 60 characters; "serientrennzeichen;" adds 19 and would
  // make 79, one too many.
  EXPECT_TRUE(write[0].ends_with("istTransponiert;"));
  EXPECT_EQ(write[1], blanks(15) + "serientrennzeichen;elementtrennzeichen;format1;format2...)");
}
