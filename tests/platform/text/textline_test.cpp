#include <zkplatform/font.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zkplatform {
namespace {

// Liberation Sans keeps Arial's advance widths, in units of a 2048-unit em.
constexpr double kEm = 2048;
constexpr double kAdvanceH = 1479, kAdvanceE = 1139, kAdvanceL = 455, kAdvanceO = 1139;
constexpr double kAdvanceSpace = 569, kAdvanceA = 1366, kAdvanceV = 1366;
constexpr double kAscender = 1854, kDescender = 434, kLineGap = 67;

class TextLineTest : public ::testing::Test {
 protected:
  FontHandle arial(double size) {
    auto font = findFamily("Arial", size);
    EXPECT_TRUE(font.has_value());
    return font ? *font : systemFont(size);
  }
  double width(const FontHandle& font, std::string_view text) {
    auto measure = measureLine(*font, text);
    EXPECT_TRUE(measure.has_value()) << text;
    return measure ? measure->width : -1;
  }
};

TEST_F(TextLineTest, WidthIsTheSumOfTheFontsAdvances) {
  struct Case {
    const char* text;
    double units;
  };
  const Case cases[] = {
      {"Hello", kAdvanceH + kAdvanceE + 2 * kAdvanceL + kAdvanceO},
      {"Hello ", kAdvanceH + kAdvanceE + 2 * kAdvanceL + kAdvanceO + kAdvanceSpace},
      {"  ", 2 * kAdvanceSpace},
      {"", 0},
  };
  for (double size : {9.0, 12.0, 37.5}) {
    auto font = arial(size);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(size));
      EXPECT_NEAR(width(font, c.text), c.units * size / kEm, 1e-9);
    }
  }
}

TEST_F(TextLineTest, KerningNarrowsPairs) {
  auto font = arial(12);
  double pair = width(font, "AV");
  EXPECT_NEAR(width(font, "A") + width(font, "V"), (kAdvanceA + kAdvanceV) * 12 / kEm, 1e-9);
  EXPECT_LT(pair, width(font, "A") + width(font, "V") - 0.1);
  EXPECT_GT(pair, 0.5 * (width(font, "A") + width(font, "V")));
}

TEST_F(TextLineTest, MetricsAreTheFontsAndScaleWithSize) {
  for (double size : {6.0, 12.0, 100.0}) {
    SCOPED_TRACE(size);
    auto measure = measureLine(*arial(size), std::string_view("Hg"));
    ASSERT_TRUE(measure.has_value());
    EXPECT_NEAR(measure->ascent, kAscender * size / kEm, 1e-9);
    EXPECT_NEAR(measure->descent, kDescender * size / kEm, 1e-9);
    EXPECT_NEAR(measure->leading, kLineGap * size / kEm, 1e-9);
  }
  // Every family of the table: plausible proportions of the em.
  for (const char* name : {"Geneva", "Times", "Courier", "Monaco", "serif"}) {
    SCOPED_TRACE(name);
    auto font = findFamily(name, 10);
    ASSERT_TRUE(font.has_value());
    auto metrics = fontMetrics(**font);
    ASSERT_TRUE(metrics.has_value());
    EXPECT_GT(metrics->ascent, 6.0);
    EXPECT_LT(metrics->ascent, 10.0);
    EXPECT_GT(metrics->descent, 1.0);
    EXPECT_LT(metrics->descent, 4.0);
    EXPECT_GE(metrics->leading, 0.0);
    EXPECT_LT(metrics->leading, 2.0);
  }
}

TEST_F(TextLineTest, InvalidUtf8Fails) {
  const std::string invalid[] = {
      "\xC3",              // truncated
      "A\xC0\xAF",         // overlong slash
      "\xE0\x80\xAF",      // overlong, three bytes
      "\xED\xA0\x80",      // encoded surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",              // never a lead byte
      "ab\x80",            // stray continuation
  };
  auto font = arial(12);
  for (const auto& text : invalid) {
    SCOPED_TRACE(testing::PrintToString(text));
    int status = 0;
    EXPECT_FALSE(measureLine(*font, text, &status).has_value());
    EXPECT_EQ(status, kTextInvalidEncoding);
    GlyphRun run;
    EXPECT_EQ(shapeLine(*font, text, run), kTextInvalidEncoding);
  }
  EXPECT_TRUE(measureLine(*font, std::string_view("\xC3\xA9\xF0\x9D\x90\x80")).has_value());
}

TEST_F(TextLineTest, Utf16SurrogatePairIsOneCharacterAndLoneHalvesAreReplaced) {
  auto font = findFamily("DejaVu Sans", 12);
  ASSERT_TRUE(font.has_value());
  GlyphRun pair;
  ASSERT_EQ(shapeLine(**font, u"\U0001D400", 0, 2, 2, pair), kTextOK);
  ASSERT_EQ(pair.glyphs.size(), 1u);
  GlyphRun replacement;
  ASSERT_EQ(shapeLine(**font, u"\uFFFD", 0, 1, 1, replacement), kTextOK);
  ASSERT_EQ(replacement.glyphs.size(), 1u);
  ASSERT_GT(replacement.advance, 0);

  const std::u16string lone[] = {u"\xD835", u"\xDC00", std::u16string{0xDC00, 0xD835}};
  for (const auto& text : lone) {
    SCOPED_TRACE(text.size());
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, text.data(), 0, text.size(), text.size(), run), kTextOK);
    ASSERT_EQ(run.glyphs.size(), text.size());
    for (const auto& glyph : run.glyphs) EXPECT_EQ(glyph.glyph, replacement.glyphs[0].glyph);
    EXPECT_NEAR(run.advance, text.size() * replacement.advance, 1e-9);
  }
}

TEST_F(TextLineTest, ShapingARangeUsesTheRestAsContextOnly) {
  auto font = arial(12);
  GlyphRun whole, tail, single;
  ASSERT_EQ(shapeLine(*font, u"AV", 0, 2, 2, whole), kTextOK);
  ASSERT_EQ(shapeLine(*font, u"AV", 1, 1, 2, tail), kTextOK);
  ASSERT_EQ(shapeLine(*font, u"V", 0, 1, 1, single), kTextOK);
  ASSERT_EQ(tail.glyphs.size(), 1u);
  EXPECT_EQ(tail.glyphs[0].glyph, whole.glyphs[1].glyph);
  EXPECT_EQ(tail.glyphs[0].cluster, 1u);
  EXPECT_NEAR(tail.advance, single.advance, 1e-9);
  EXPECT_NEAR(whole.glyphs[1].x, whole.glyphs[0].advance, 1e-9);
}

TEST_F(TextLineTest, ClustersCountCodeUnits) {
  auto font = arial(12);
  GlyphRun utf8, utf16;
  ASSERT_EQ(shapeLine(*font, std::string_view("\xC3\xA9" "A"), utf8), kTextOK);
  ASSERT_EQ(shapeLine(*font, u"\U0001D400A", 0, 3, 3, utf16), kTextOK);
  ASSERT_EQ(utf8.glyphs.size(), 2u);
  ASSERT_EQ(utf16.glyphs.size(), 2u);
  EXPECT_EQ(utf8.glyphs[1].cluster, 2u);
  EXPECT_EQ(utf16.glyphs[1].cluster, 2u);
}

TEST_F(TextLineTest, RangeOutsideTheTextIsAParameterError) {
  auto font = arial(12);
  struct Case {
    const char16_t* text;
    std::size_t offset, length, total;
  };
  const Case cases[] = {{nullptr, 0, 0, 0}, {u"abc", 4, 0, 3}, {u"abc", 1, 3, 3},
                        {u"abc", 2, static_cast<std::size_t>(-1), 3}};
  for (const auto& c : cases) {
    GlyphRun run;
    EXPECT_EQ(shapeLine(*font, c.text, c.offset, c.length, c.total, run), kTextParameterError);
    EXPECT_TRUE(run.glyphs.empty());
  }
}

TEST_F(TextLineTest, RunCarriesWhatADeviceNeedsToDraw) {
  auto font = arial(20);
  GlyphRun run;
  ASSERT_EQ(shapeLine(*font, std::string_view("Hi there"), run), kTextOK);
  EXPECT_EQ(run.font.file, font->file);
  EXPECT_NE(run.font.file.find("LiberationSans"), std::string::npos);
  ASSERT_EQ(run.glyphs.size(), 8u);
  double pen = 0;
  for (const auto& glyph : run.glyphs) {
    EXPECT_NEAR(glyph.x, pen, 1e-9);
    EXPECT_EQ(glyph.y, 0);
    pen += glyph.advance;
  }
  EXPECT_NEAR(run.advance, pen, 1e-9);
  EXPECT_LT(run.underlinePosition, 0);
  EXPECT_GT(run.underlineThickness, 0.5);
  EXPECT_LT(run.underlineThickness, 3);

  InkBox ink = inkBox(run);
  ASSERT_FALSE(ink.empty);
  EXPECT_GE(ink.left, -0.5);
  EXPECT_LE(ink.right, run.advance + 0.5);
  EXPECT_GT(ink.top, 10);       // cap height of 20 pt text
  EXPECT_NEAR(ink.bottom, 0, 0.5);
}

// A glyph alone for several characters (DejaVu Sans joins f with i, l and ffi) carries them, in
// UTF-8 and UTF-16 texts alike and through the shape cache, and so does a glyph the shaper put in
// the place of its character's own (a joined letter's form), control characters after it or not; a
// ligature's own character, one glyph a character, and a cluster a box shows carry none.
TEST_F(TextLineTest, LigaturesCarryTheCharactersTheyJoin) {
  auto font = findFamily("DejaVu Sans", 20);
  ASSERT_TRUE(font && *font);
  struct Joined {
    std::size_t glyph;
    const char* utf8;
  };
  struct Case {
    const char* text;
    std::u16string units;  // the same text
    std::vector<Joined> joined;
  };
  const Case cases[] = {
      {"flags office fifty", u"flags office fifty", {{0, "fl"}, {6, "ffi"}, {10, "fi"}}},
      {"\uFB01x", u"\uFB01x", {}},  // the ligature's own character
      {"Hi there", u"Hi there", {}},
      {"f\uFFFFi", u"f\uFFFFi", {}},  // a noncharacter between: no ligature, and no text for its box
      // Joined Arabic letters, in the visual order of their glyphs: each form with its letter. The
      // letters alone between brackets are their own glyphs, and the mirrored brackets show the
      // brackets they read as. A letter joined to a zero-width joiner after it (whose glyph is a
      // blank) reads as typed.
      {"\u0628\u062A", u"\u0628\u062A", {{0, "\u062A"}, {1, "\u0628"}}},
      {"\u0628(\u062A)", u"\u0628(\u062A)", {}},
      {"\u0628\u200D", u"\u0628\u200D", {{1, "\u0628"}}},
      {"\u0644\u0627\u200D", u"\u0644\u0627\u200D", {{1, "\u0644\u0627"}}},  // lam with alef, joined
      // Control characters after a joined letter draw nothing and leave it reading as typed.
      {"\u0628\u062A\x1B", u"\u0628\u062A\x1B", {{0, "\u062A"}, {1, "\u0628"}}},
      {"\u0628\u062A\x01\x1B", u"\u0628\u062A\x01\x1B", {{0, "\u062A"}, {1, "\u0628"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GlyphRun utf8, again, utf16;
    ASSERT_EQ(shapeLine(**font, std::string_view(c.text), utf8), kTextOK);
    ASSERT_EQ(shapeLine(**font, std::string_view(c.text), again), kTextOK);
    ASSERT_EQ(shapeLine(**font, c.units.data(), 0, c.units.size(), c.units.size(), utf16), kTextOK);
    for (const GlyphRun* run : {&utf8, &again, &utf16}) {
      ASSERT_EQ(run->joinedTexts.size(), c.joined.size());
      for (std::size_t i = 0; i < c.joined.size(); ++i) {
        EXPECT_EQ(run->joinedTexts[i].glyph, c.joined[i].glyph);
        EXPECT_EQ(run->joinedTexts[i].utf8, c.joined[i].utf8);
      }
    }
  }
}

// The characters of a run's glyphs from the left, a cluster's once.
std::u16string visualCharacters(const GlyphRun& run, const std::u16string& text) {
  std::u16string shown;
  for (std::size_t i = 0; i < run.glyphs.size(); ++i)
    if (i == 0 || run.glyphs[i].cluster != run.glyphs[i - 1].cluster) shown += text[run.glyphs[i].cluster];
  return shown;
}

// A line of both directions: its stretches ordered by the bidirectional algorithm, its paragraph's
// direction that of its first strong character, each stretch shaped in its own direction (numbers
// keep their order in a right-to-left line, brackets of a right-to-left stretch show their mirror
// images), the glyphs placed from the left. Lines of one direction are shaped as before.
TEST_F(TextLineTest, LinesOfBothDirectionsAreOrderedByTheBidirectionalAlgorithm) {
  auto font = findFamily("DejaVu Sans", 20);
  ASSERT_TRUE(font && *font);
  struct Case {
    std::u16string text;
    std::u16string visual;  // the characters from the left
  };
  const Case cases[] = {
      {u"abc", u"abc"},
      {u"\u05e9\u05dc\u05d5\u05dd", u"\u05dd\u05d5\u05dc\u05e9"},
      {u"abc \u05e9\u05dc\u05d5\u05dd def", u"abc \u05dd\u05d5\u05dc\u05e9 def"},
      {u"\u05e9\u05dc\u05d5\u05dd abc", u"abc \u05dd\u05d5\u05dc\u05e9"},
      {u"\u05e9\u05dc\u05d5\u05dd 123", u"123 \u05dd\u05d5\u05dc\u05e9"},
      {u"\u0645\u0631\u062d\u0628\u0627 2020", u"2020 \u0627\u0628\u062d\u0631\u0645"},
      {u"\u05d0\u05d1 (\u05d2\u05d3) 12", u"12 )\u05d3\u05d2( \u05d1\u05d0"},
      {u"x (\u05d0\u05d1) y", u"x (\u05d1\u05d0) y"},
      // Tabs stand at the paragraph's level: the pieces between them in its direction.
      {u"a\t\u05d0\u05d1", u"a\t\u05d1\u05d0"},
      {u"\u05d0\u05d1\t123", u"123\t\u05d1\u05d0"},
      // Arabic-Indic digits alone run left to right.
      {u"\u0661\u0662\u0663", u"\u0661\u0662\u0663"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, c.text.data(), 0, c.text.size(), c.text.size(), run), kTextOK);
    EXPECT_EQ(visualCharacters(run, c.text), c.visual);
    for (std::size_t i = 1; i < run.glyphs.size(); ++i) EXPECT_GE(run.glyphs[i].x, run.glyphs[i - 1].x) << i;
    // Each glyph's level says its stretch's direction: its clusters run the same way.
    for (std::size_t i = 1; i < run.glyphs.size(); ++i) {
      const PlacedGlyph &before = run.glyphs[i - 1], &glyph = run.glyphs[i];
      if (glyph.level != before.level || glyph.cluster == before.cluster) continue;
      EXPECT_EQ(glyph.level % 2 != 0, glyph.cluster < before.cluster) << i;
    }
  }
  // A bracket of a right-to-left stretch shows the other bracket's glyph; of a left-to-right one its own.
  auto const glyphOf = [&](const std::u16string& text, char16_t c) {
    GlyphRun run;
    EXPECT_EQ(shapeLine(**font, text.data(), 0, text.size(), text.size(), run), kTextOK);
    for (const PlacedGlyph& glyph : run.glyphs)
      if (text[glyph.cluster] == c) return glyph.glyph;
    return 0u;
  };
  std::u16string const mirrored = u"\u05d0\u05d1 (\u05d2\u05d3) 12", plain = u"x (\u05d0\u05d1) y";
  EXPECT_EQ(glyphOf(mirrored, u'('), glyphOf(plain, u')'));
  EXPECT_EQ(glyphOf(mirrored, u')'), glyphOf(plain, u'('));
}

// A mark typed right after a tab is drawn at the stop, where the text after the tab goes on, and
// is a cluster of its own, which a device reads as the mark.
TEST_F(TextLineTest, AMarkAfterATabIsDrawnAtTheStop) {
  auto font = findFamily("DejaVu Sans", 20);
  ASSERT_TRUE(font && *font);
  std::u16string const text = u"a\t\u0301b";
  GlyphRun run, alone;
  ASSERT_EQ(shapeLine(**font, text.data(), 0, text.size(), text.size(), run), kTextOK);
  ASSERT_EQ(shapeLine(**font, std::string_view("\u0301"), alone), kTextOK);
  ASSERT_EQ(alone.glyphs.size(), 1u);
  ASSERT_EQ(run.glyphs.size(), 4u);
  EXPECT_EQ(run.glyphs[2].cluster, 2u);
  EXPECT_EQ(run.glyphs[2].glyph, alone.glyphs[0].glyph);
  EXPECT_DOUBLE_EQ(run.glyphs[2].x, kTabInterval);
  EXPECT_EQ(run.glyphs[3].cluster, 3u);
  EXPECT_DOUBLE_EQ(run.glyphs[3].x, kTabInterval);
  EXPECT_TRUE(run.joinedTexts.empty());
}

// A line's characters are all its font's own exactly where shaping it takes no fallback face and
// shows no box.
TEST_F(TextLineTest, AFontHasEveryCharacterOfALineOrNot) {
  auto font = findFamily("Liberation Serif", 20);
  ASSERT_TRUE(font && *font);
  const std::u16string cases[] = {
      u"",
      u"Quarterly \u00e9\u20ac",
      u"a\tb\u0001c",  // control characters draw nothing in any face
      u"a\u2603b",      // a snowman, which the family lacks
      u"a\uFFFFb",      // a noncharacter, which no face has
      u"a\xD800" u"b",  // an unpaired surrogate, which shows as U+FFFD
  };
  std::size_t own = 0;
  for (const std::u16string& text : cases) {
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, text.data(), 0, text.size(), text.size(), run), kTextOK);
    bool const alone = run.fallbackFonts.empty() && run.missingTexts.empty();
    EXPECT_EQ(fontHasEveryCharacter(**font, text), alone);
    own += alone ? 1 : 0;
  }
  EXPECT_GE(own, 3u);  // the first three at least
  EXPECT_FALSE(fontHasEveryCharacter(Font{}, u"a"));
}

TEST_F(TextLineTest, FontWithoutFileCannotMeasure) {
  Font nothing;
  nothing.size = 12;
  int status = 0;
  EXPECT_FALSE(measureLine(nothing, std::string_view("A"), &status).has_value());
  EXPECT_EQ(status, kTextNoFont);
  EXPECT_TRUE(inkBox(GlyphRun{}).empty);
}

}  // namespace
}  // namespace zkplatform
