// Texts in every kind of face draw: OpenType faces before their Type 1 twins, Type 1 faces
// through FreeType's own maps (the symbol fonts by their own codes), characters a face lacks from
// fallback faces, and tabs and other control characters as white space or nothing.
#include <zkplatform/fontcatalog.h>
#include <zkplatform/font.h>
#include <zkplatform/shapecache.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../../zkCharactersNoFaceHas.h"

namespace zkplatform {
namespace {

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The family's face of the given traits whose file ends so (".otf", ".t1" beside its metrics).
std::optional<Font> faceFile(const char* family, const char* ending, double size, bool bold = false,
                             bool italic = false) {
  std::optional<FaceInfo> plain = closestFace(family, bold, italic);
  for (const FaceInfo& face : facesOfFamily(family)) {
    if (!endsWith(face.file, ending) || !plain || face.weight != plain->weight || face.slant != plain->slant) continue;
    Font font;
    font.family = face.family;
    font.file = face.file;
    font.faceIndex = face.index;
    font.size = size;
    return font;
  }
  ADD_FAILURE() << "no " << ending << " face of " << family;
  return std::nullopt;
}

GlyphRun shaped(const Font& font, std::u16string_view text) {
  GlyphRun run;
  EXPECT_EQ(shapeLine(font, text.data(), 0, text.size(), text.size(), run), kTextOK);
  return run;
}

void expectNoMissingGlyph(const GlyphRun& run) {
  for (const PlacedGlyph& glyph : run.glyphs) EXPECT_NE(glyph.glyph, 0u) << "at unit " << glyph.cluster;
}

void expectSameInk(const InkBox& a, const InkBox& b, double tolerance) {
  ASSERT_FALSE(a.empty);
  ASSERT_FALSE(b.empty);
  EXPECT_NEAR(a.left, b.left, tolerance);
  EXPECT_NEAR(a.right, b.right, tolerance);
  EXPECT_NEAR(a.bottom, b.bottom, tolerance);
  EXPECT_NEAR(a.top, b.top, tolerance);
}

const char* const kUrwFamilies[] = {"Nimbus Sans", "Nimbus Roman", "URW Bookman", "Z003",
                                    "Standard Symbols PS", "D050000L"};

TEST(FontTypes, AFamilyWithOpenTypeAndType1FacesTakesTheOpenTypeFace) {
  for (const char* family : kUrwFamilies) {
    for (int traits = 0; traits < 4; ++traits) {
      SCOPED_TRACE(std::string(family) + " traits " + std::to_string(traits));
      auto face = closestFace(family, traits & 1, traits & 2);
      ASSERT_TRUE(face.has_value());
      EXPECT_TRUE(endsWith(face->file, ".otf")) << face->file;
    }
  }
  for (const char* name : {"Symbol", "Zapf Dingbats", "Nimbus Sans"}) {
    auto font = findFamily(name, 12);
    ASSERT_TRUE(font.has_value()) << name;
    EXPECT_TRUE(endsWith((*font)->file, ".otf")) << name << ": " << (*font)->file;
  }
}

// A Type 1 face measures and inks a text as its OpenType twin does: the same design, the same
// kerning (from its metrics file), and an ascent of its own where that file says 0.
TEST(FontTypes, AType1FaceMeasuresAndInksAsItsOpenTypeTwin) {
  const char* const texts[] = {"Quarterly", "AVAWAY To", ("Gr\xC3\xBC\xC3\x9F" "e 12.5")};
  struct Face {
    const char* family;
    bool bold, italic;
  };
  for (Face face : {Face{"Nimbus Sans", false, false}, Face{"Nimbus Sans", true, true},
                    Face{"Nimbus Roman", false, false}, Face{"URW Bookman", false, false},
                    Face{"Z003", false, true}}) {
    auto type1 = faceFile(face.family, ".t1", 24, face.bold, face.italic);
    auto open = faceFile(face.family, ".otf", 24, face.bold, face.italic);
    ASSERT_TRUE(type1 && open);
    auto metrics = fontMetrics(*type1);
    ASSERT_TRUE(metrics.has_value());
    EXPECT_GT(metrics->ascent, 12.0) << face.family;
    EXPECT_GT(metrics->descent, 2.0) << face.family;
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(face.family) + ": " + text);
      GlyphRun fromType1, fromOpenType;
      ASSERT_EQ(shapeLine(*type1, text, fromType1), kTextOK);
      ASSERT_EQ(shapeLine(*open, text, fromOpenType), kTextOK);
      expectNoMissingGlyph(fromType1);
      EXPECT_NEAR(fromType1.advance, fromOpenType.advance, 0.05);
      expectSameInk(inkBox(fromType1), inkBox(fromOpenType), 0.1);
      auto measure = measureLine(*type1, std::string_view(text));
      ASSERT_TRUE(measure.has_value());
      EXPECT_EQ(measure->width, fromType1.advance);
    }
  }
}

// Codes 32 to 255 in a symbol font are its own glyphs, in both its forms: the letter a is alpha,
// which the Type 1 face's glyph names also give U+03B1.
TEST(FontTypes, TheSymbolFontsDrawTheirOwnGlyphsForTheCodes32To255) {
  for (const char* family : {"Standard Symbols PS", "D050000L"}) {
    auto type1 = faceFile(family, ".t1", 20);
    auto open = faceFile(family, ".otf", 20);
    ASSERT_TRUE(type1 && open);
    int compared = 0;
    for (char16_t code = 0x21; code <= 0xFE; ++code) {
      if (code == 0x7F) code = 0xA1;  // control characters draw nothing in any font
      if (code == 0xAD) continue;     // the soft hyphen, which shapers hide
      const std::u16string text(1, code);
      GlyphRun fromOpenType = shaped(*open, text);
      ASSERT_EQ(fromOpenType.glyphs.size(), 1u);
      if (fromOpenType.glyphs[0].glyph == 0) continue;  // a code the font leaves empty
      SCOPED_TRACE(std::string(family) + " code " + std::to_string(code));
      GlyphRun fromType1 = shaped(*type1, text);
      expectNoMissingGlyph(fromType1);
      EXPECT_NEAR(fromType1.advance, fromOpenType.advance, 0.02);
      expectSameInk(inkBox(fromType1), inkBox(fromOpenType), 0.1);
      ++compared;
    }
    EXPECT_GT(compared, 180) << family;
  }
  auto symbol = faceFile("Standard Symbols PS", ".t1", 20);
  ASSERT_TRUE(symbol);
  EXPECT_EQ(shaped(*symbol, u"a").glyphs.at(0).glyph, shaped(*symbol, u"\u03B1").glyphs.at(0).glyph);
}

// Whether the face shapes the text without a missing glyph.
bool hasCharacter(const FaceInfo& face, std::u16string_view text) {
  Font font;
  font.family = face.family;
  font.file = face.file;
  font.faceIndex = face.index;
  font.size = 24;
  GlyphRun run;
  if (shapeLine(font, text.data(), 0, text.size(), text.size(), run) != kTextOK || !run.fallbackFonts.empty())
    return false;
  return std::none_of(run.glyphs.begin(), run.glyphs.end(), [](const PlacedGlyph& g) { return g.glyph == 0; });
}

// Whether the font's missing glyph draws a box of its own: many faces leave it empty, and which do
// differs between releases of one family.
bool drawsOwnBox(const Font& font) {
  GlyphRun box;
  box.font = font;
  PlacedGlyph missing;
  missing.glyph = 0;
  box.glyphs = {missing};
  return !inkBox(box).empty;
}

TEST(FontTypes, ACharacterTheFaceLacksComesFromTheFirstInstalledFaceThatHasIt) {
  // Which faces have the snowman depends on the fonts installed: the face found has it, and a
  // character the family has comes from a face of the family (of several releases of one family
  // installed, fontconfig's first), in the traits asked.
  auto snowman = fallbackFace("Liberation Serif", false, false, U'\u2603');
  ASSERT_TRUE(snowman.has_value());
  EXPECT_NE(snowman->family, "Liberation Serif");
  EXPECT_TRUE(hasCharacter(*snowman, u"\u2603"));
  EXPECT_TRUE(fallbackFace("Liberation Serif", false, false, U'\u2713').has_value());
  auto const own = fallbackFace("Liberation Serif", false, false, U'Q');
  auto const plain = closestFace("Liberation Serif", false, false);
  ASSERT_TRUE(own && plain);
  EXPECT_EQ(own->family, plain->family);
  EXPECT_EQ(own->weight, plain->weight);
  EXPECT_EQ(own->slant, plain->slant);
  // Characters that fontconfig says no face has: a private-use one and an unassigned one.
  std::u32string const none = privateUseCharactersNoFaceHas(1) + unassignedCharacterNoFaceHas();
  ASSERT_EQ(none.size(), 2u);
  ASSERT_NE(none[1], 0u);
  for (char32_t c : none) EXPECT_FALSE(fallbackFace("Liberation Serif", false, false, c).has_value()) << unsigned(c);

  auto serif = findFamily("Liberation Serif", 24);
  ASSERT_TRUE(serif);
  for (std::u16string text : {std::u16string(u"a\u2603\u2713b"), std::u16string(u"\u2603")}) {
    SCOPED_TRACE(std::string(text.size(), '.'));
    GlyphRun run = shaped(**serif, text);
    ASSERT_EQ(run.glyphs.size(), text.size());
    expectNoMissingGlyph(run);
    double pen = 0;
    for (const PlacedGlyph& glyph : run.glyphs) {
      char16_t const c = text[glyph.cluster];
      EXPECT_EQ(glyph.font != 0, c > 0x7F);
      EXPECT_EQ(fontOf(run, glyph).file == (*serif)->file, c <= 0x7F);
      EXPECT_NEAR(glyph.x, pen, 1e-9);
      EXPECT_GT(glyph.advance, 5.0);
      pen += glyph.advance;
    }
    EXPECT_NEAR(run.advance, pen, 1e-9);
    EXPECT_EQ(measureLine(**serif, text)->width, run.advance);
    InkBox const ink = inkBox(run);
    EXPECT_GT(ink.top - ink.bottom, 12.0);
  }
  GlyphRun snow = shaped(**serif, u"\u2603");
  ASSERT_EQ(snow.fallbackFonts.size(), 1u);
  EXPECT_EQ(snow.fallbackFonts[0].file, snowman->file);
  EXPECT_EQ(snow.fallbackFonts[0].size, 24);

  // Ordinary texts take no fallback.
  EXPECT_TRUE(shaped(**serif, u"Quarterly").fallbackFonts.empty());
  EXPECT_TRUE(shaped(**serif, u"Quarterly").missingTexts.empty());
}

// Faces whose missing glyph draws a box and faces whose missing glyph is empty, as the faces
// installed here are (OpenType, TrueType and Type 1, a symbol font among them): each face is asked
// which it is.
const char* const kMissingCases[] = {"DejaVu Sans", "Liberation Mono", "Liberation Serif", "Nimbus Roman",
                                     "C059",        "Inconsolata",     "URW Bookman",      "Standard Symbols PS"};

// A character no installed face has (private-use and unassigned ones, as fontconfig finds them)
// never vanishes: it shows a box of ink, the face's own where its missing glyph draws, else the box
// of the first fallback face that draws one; the run says which characters its boxes stand for.
TEST(FontTypes, ACharacterNoFaceHasShowsAMissingGlyphBoxInEveryFace) {
  std::u32string const none = privateUseCharactersNoFaceHas(2);
  char32_t const unassigned = unassignedCharacterNoFaceHas();
  ASSERT_EQ(none.size(), 2u);
  ASSERT_NE(unassigned, 0u);
  std::string const first = utf8Of(none[0]);
  for (const char* family : kMissingCases) {
    SCOPED_TRACE(family);
    auto font = findFamily(family, 24);
    ASSERT_TRUE(font);
    bool const ownBox = drawsOwnBox(**font);
    for (char32_t const other : {none[1], unassigned}) {
      std::u16string const text = u"a" + utf16Of(none[0]) + utf16Of(other) + u"b";
      std::string const second = utf8Of(other);
      GlyphRun const run = shaped(**font, text);
      ASSERT_EQ(run.glyphs.size(), 4u);
      double pen = 0;
      for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        const PlacedGlyph& glyph = run.glyphs[i];
        EXPECT_NEAR(glyph.x, pen, 1e-9);
        pen += glyph.advance;
        if (i == 0 || i == 3) continue;
        EXPECT_EQ(glyph.glyph, 0u);
        EXPECT_EQ(glyph.font == 0, ownBox);
        EXPECT_GT(glyph.advance, 24 * 0.3);
        GlyphRun alone = run;
        alone.glyphs = {glyph};
        InkBox const box = inkBox(alone);
        ASSERT_FALSE(box.empty) << "glyph " << i;
        EXPECT_GT(box.right - box.left, 24 * 0.2);
        EXPECT_GT(box.top - box.bottom, 24 * 0.3);
        EXPECT_LE(box.right, glyph.x + glyph.advance + 0.01);
      }
      EXPECT_EQ(run.glyphs[1].font, run.glyphs[2].font);
      EXPECT_EQ(ownBox, run.fallbackFonts.empty());
      ASSERT_EQ(run.missingTexts.size(), 2u);
      EXPECT_EQ(run.missingTexts[0].first, 1u);
      EXPECT_EQ(run.missingTexts[0].count, 1u);
      EXPECT_EQ(run.missingTexts[0].utf8, first);
      EXPECT_EQ(run.missingTexts[1].first, 2u);
      EXPECT_EQ(run.missingTexts[1].utf8, second);
      // The same from the cache, and from UTF-8.
      GlyphRun const again = shaped(**font, text);
      ASSERT_EQ(again.missingTexts.size(), 2u);
      EXPECT_EQ(again.missingTexts[1].utf8, second);
      GlyphRun fromUtf8;
      ASSERT_EQ(shapeLine(**font, "a" + first + second + "b", fromUtf8), kTextOK);
      ASSERT_EQ(fromUtf8.missingTexts.size(), 2u);
      EXPECT_EQ(fromUtf8.missingTexts[0].utf8, first);
      EXPECT_EQ(fromUtf8.missingTexts[1].first, 2u);
      EXPECT_NEAR(fromUtf8.advance, run.advance, 1e-9);
    }
  }
  // A control character after a box draws nothing and is no part of its text; a noncharacter is
  // a box that stands for no text.
  auto serif = findFamily("Liberation Serif", 24);
  ASSERT_TRUE(serif);
  GlyphRun const controlled = shaped(**serif, utf16Of(none[0]) + u"\u0001b\uFFFF\uFDD0");
  ASSERT_EQ(controlled.glyphs.size(), 4u);
  ASSERT_EQ(controlled.missingTexts.size(), 3u);
  EXPECT_EQ(controlled.missingTexts[0].utf8, first);
  EXPECT_EQ(controlled.missingTexts[1].first, 2u);
  EXPECT_EQ(controlled.missingTexts[1].utf8, "");
  EXPECT_EQ(controlled.missingTexts[2].utf8, "");
  EXPECT_EQ(controlled.glyphs[2].font, controlled.glyphs[0].font);
}

TEST(FontTypes, ABoldTextTakesItsFallbackInBold) {
  auto bold = findFamily("Liberation Serif", 24);
  ASSERT_TRUE(bold);
  auto face = withTraits(**bold, true, false);
  ASSERT_TRUE(face);
  GlyphRun run = shaped(**face, u"\u2603");
  ASSERT_EQ(run.fallbackFonts.size(), 1u);
  EXPECT_TRUE(run.fallbackFonts[0].bold || run.fallbackFonts[0].syntheticBold);
}

// A tab is white space up to the next stop, every 28 points from the line's start; no other
// control character takes room or shows a glyph.
TEST(FontTypes, ATabReachesTheNextTabStopAndOtherControlsDrawNothing) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  double const a = measureLine(**font, std::string_view("a"))->width;
  double const ab = measureLine(**font, std::string_view("ab"))->width;
  std::uint32_t const blank = shaped(**font, u" ").glyphs.at(0).glyph;
  struct Case {
    std::u16string text;
    std::size_t glyphs;
    double lastX;  // where the last glyph (a b) starts
  };
  const Case cases[] = {
      {u"a\tb", 3, kTabInterval},
      {u"\tb", 2, kTabInterval},
      {u"a\t\tb", 4, 2 * kTabInterval},
      {u"abcdefghij\tb", 12, 2 * kTabInterval},
      {u"a\u0001b", 2, a},
      {u"a\nb", 2, a},
      {u"a\u007F\u0085b", 2, a},
      {u"a\u001Fb\u0000", 2, a},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.text.size()) + " units ending " + std::to_string(c.lastX));
    GlyphRun run = shaped(**font, c.text);
    ASSERT_EQ(run.glyphs.size(), c.glyphs);
    expectNoMissingGlyph(run);
    std::size_t last = run.glyphs.size() - 1;
    EXPECT_NEAR(run.glyphs[last].x, c.lastX, 1e-9);
    EXPECT_NEAR(run.advance, c.lastX + ab - a, 1e-9);
    for (const PlacedGlyph& glyph : run.glyphs)
      if (c.text[glyph.cluster] == u'\t') { EXPECT_EQ(glyph.glyph, blank); }
    EXPECT_EQ(measureLine(**font, c.text)->width, run.advance);
  }
  // The same in UTF-8, a C1 control taking two bytes there.
  EXPECT_NEAR(measureLine(**font, std::string_view("a\tb"))->width, kTabInterval + ab - a, 1e-9);
  EXPECT_NEAR(measureLine(**font, std::string_view("a\xC2\x85" "b"))->width, ab, 1e-9);
  EXPECT_TRUE(inkBox(shaped(**font, u"\t\u0001")).empty);
}

// An output that places the pieces between tabs itself finds each piece where the whole line's
// run has it: at the glyph after the tab, at the stop the tab reaches.
TEST(FontTypes, PiecesAfterTabsStartWhereTheLineDrawsThem) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  const std::u16string cases[] = {u"a\tb", u"\tb", u"a\t\tb", u"WWWWWW\tB", u"abcdefghij\tb\tc", u"ab", u""};
  for (const std::u16string& text : cases) {
    SCOPED_TRACE(std::to_string(text.size()) + " units");
    GlyphRun const run = shaped(**font, text);
    std::vector<double> expected;
    for (std::size_t i = 1; i < run.glyphs.size(); ++i)
      if (text[run.glyphs[i - 1].cluster] == u'\t') expected.push_back(run.glyphs[i].x);
    if (!text.empty() && text.back() == u'\t') expected.push_back(run.advance);
    std::vector<double> starts = {-1.0};
    ASSERT_EQ(tabbedPieceStarts(**font, text.data(), 0, text.size(), text.size(), starts), kTextOK);
    ASSERT_EQ(starts.size(), expected.size());
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 1e-9);
  }
  // A line of a longer text: its stops count from the line's own start.
  std::u16string const lines = u"first\tx\rab\tc";
  std::vector<double> starts;
  ASSERT_EQ(tabbedPieceStarts(**font, lines.data(), 8, 4, lines.size(), starts), kTextOK);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0], kTabInterval, 1e-9);
  EXPECT_EQ(tabbedPieceStarts(**font, lines.data(), 8, 5, lines.size(), starts), kTextParameterError);
  EXPECT_EQ(tabbedPieceStarts(**font, nullptr, 0, 0, 0, starts), kTextParameterError);
}

// A line that the shaper runs right to left is drawn from its end: right of each tab's cluster (a
// mark on the tab with it) stands the piece before the tab, at the stop the tab reaches. Hebrew in
// the line's face, Arabic from a fallback face, a tab before the first letter, figures before it,
// and a mark on a tab; a line of Latin letters beside them runs left to right.
TEST(FontTypes, RightToLeftLinesHaveThePieceBeforeEachTabRightOfIt) {
  auto font = findFamily("Liberation Sans", 12);
  ASSERT_TRUE(font);
  struct Case {
    std::u16string text;
    bool rightToLeft;
  };
  const Case cases[] = {{u"\u05d0\u05d1\t\u05d2\t\u05d3\u05d3\u05d3\tx", true},
                        {u"\u0628\u062a\t\u062b\t1", true},
                        {u"\t\u05d0\u05d1\t\u05d2", true},
                        {u"12\t\u05d0\u05d1", true},
                        {u"\u05d0\u05d1\t\u0301\u05d2\t\u05d3", true},
                        {u"\u05d0\u05d1\t", true},
                        {u"x\t\u05d0\u05d1\ty", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.text.size()) + " units");
    GlyphRun const run = shaped(**font, c.text);
    std::vector<double> starts;
    bool rightToLeft = !c.rightToLeft;
    ASSERT_EQ(tabbedPieceStarts(**font, c.text.data(), 0, c.text.size(), c.text.size(), starts, &rightToLeft),
              kTextOK);
    EXPECT_EQ(rightToLeft, c.rightToLeft);
    if (!c.rightToLeft) continue;
    std::size_t tab = 0;
    for (std::size_t unit = 0; unit < c.text.size(); ++unit) {
      if (c.text[unit] != u'\t') continue;
      SCOPED_TRACE("tab at " + std::to_string(unit));
      std::size_t last = run.glyphs.size();
      for (std::size_t i = 0; i < run.glyphs.size(); ++i)
        if (run.glyphs[i].cluster == unit) last = i;
      ASSERT_LT(last, run.glyphs.size());
      double const expected = last + 1 < run.glyphs.size() ? run.glyphs[last + 1].x : run.advance;
      if (last + 1 < run.glyphs.size()) { EXPECT_LT(run.glyphs[last + 1].cluster, unit); }
      ASSERT_LT(tab, starts.size());
      EXPECT_NEAR(starts[tab++], expected, 1e-9);
    }
    EXPECT_EQ(tab, starts.size());
  }
}

// The stops of a long line, taken from one shaping of it, are to the last bit those of the line
// shaped up to and with each tab: kerned pairs and ligatures before tabs, characters from fallback
// faces, a mark on a tab, runs of tabs, a line that begins with figures before its first letter
// and lines of a longer text.
TEST(FontTypes, TheStopsOfALongTabbedLineAreThoseOfItsLinesUpToEachTab) {
  std::u16string const words[] = {u"AV", u"To", u"office", u"12.5", u"\u2603", u"\t\u0301x", u"\t\t", u"W", u"ffi"};
  std::u16string line = u"1,250\t";
  for (int i = 0; line.size() < 2000; ++i) line += words[(i * 7) % std::size(words)] + (i % 3 ? u"\t" : u" ");
  std::u16string const text = u"first\tline\r" + line + u"\rlast\t";
  std::size_t const offset = text.find(u'\r') + 1, length = line.size();
  for (const char* family : {"Liberation Sans", "DejaVu Serif", "Nimbus Roman"}) {
    SCOPED_TRACE(family);
    auto font = findFamily(family, 11);
    ASSERT_TRUE(font);
    std::vector<double> expected;
    GlyphRun upToTab;
    for (std::size_t i = offset; i < offset + length; ++i) {
      if (text[i] != u'\t') continue;
      ASSERT_EQ(shapeLine(**font, text.data(), offset, i + 1 - offset, text.size(), upToTab), kTextOK);
      expected.push_back(upToTab.advance);
    }
    ShapeCache::shared().clear();
    std::vector<double> starts;
    ASSERT_EQ(tabbedPieceStarts(**font, text.data(), offset, length, text.size(), starts), kTextOK);
    ASSERT_EQ(starts.size(), expected.size());
    EXPECT_GT(starts.size(), 500u);
    for (std::size_t i = 0; i < starts.size(); ++i) ASSERT_EQ(starts[i], expected[i]) << "tab " << i;
    // Nothing of the line is kept to find the stops.
    EXPECT_EQ(ShapeCache::shared().size(), 0u);
  }
}

}  // namespace
}  // namespace zkplatform
