/*
 * Checks that lines served by the shape cache equal lines shaped on the spot, and that the cache
 * stays within its limits on lines and bytes. Some tests work through shapeLine, measureLine and
 * measureLineInk, which fill and consult the process-wide ShapeCache::shared(). Others build a
 * cache of their own and drive makeKey, store and find directly. Because the shared cache outlives
 * a test, the fixture empties it on both sides, and tests clear it again wherever they need a
 * first call to miss.
 */
#include <zkplatform/font.h>
#include <zkplatform/shapecache.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zkplatform {
namespace {

// Equal to the last bit: a line from the cache must be the line shaping gives.
void expectSameRun(const GlyphRun& cached, const GlyphRun& fresh) {
  EXPECT_EQ(cached.font.file, fresh.font.file);
  EXPECT_EQ(cached.font.size, fresh.font.size);
  EXPECT_EQ(cached.advance, fresh.advance);
  EXPECT_EQ(cached.underlinePosition, fresh.underlinePosition);
  EXPECT_EQ(cached.underlineThickness, fresh.underlineThickness);
  // A failed assertion leaves only this helper, not the calling test; it keeps the indexing below
  // in range.
  ASSERT_EQ(cached.glyphs.size(), fresh.glyphs.size());
  for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cached.glyphs[i].glyph, fresh.glyphs[i].glyph);
    EXPECT_EQ(cached.glyphs[i].x, fresh.glyphs[i].x);
    EXPECT_EQ(cached.glyphs[i].y, fresh.glyphs[i].y);
    EXPECT_EQ(cached.glyphs[i].advance, fresh.glyphs[i].advance);
    EXPECT_EQ(cached.glyphs[i].cluster, fresh.glyphs[i].cluster);
    EXPECT_EQ(cached.glyphs[i].font, fresh.glyphs[i].font);
  }
  ASSERT_EQ(cached.fallbackFonts.size(), fresh.fallbackFonts.size());
  for (std::size_t i = 0; i < fresh.fallbackFonts.size(); ++i) {
    EXPECT_EQ(cached.fallbackFonts[i].file, fresh.fallbackFonts[i].file);
    EXPECT_EQ(cached.fallbackFonts[i].size, fresh.fallbackFonts[i].size);
  }
}

class ShapeCacheTest : public ::testing::Test {
 protected:
  // Tests compare the shared cache's size with exact numbers, so entries left by an earlier test
  // would break them.
  void SetUp() override { ShapeCache::shared().clear(); }
  void TearDown() override { ShapeCache::shared().clear(); }

  // Faces that differ in file, traits and extra advance, each at several sizes.
  std::vector<Font> fonts() {
    // Each distinct face yields four fonts: three sizes and one with extra advance. A family that
    // is not found is skipped, so callers must not assume a fixed count.
    std::vector<Font> result;
    std::vector<FontHandle> faces;
    if (auto arial = findFamily("Arial", 12)) {
      faces.push_back(*arial);
      if (auto bold = withTraits(**arial, true, false)) faces.push_back(*bold);
    }
    if (auto serif = findFamily("Times New Roman", 12)) faces.push_back(*serif);
    faces.push_back(systemFont(12));
    std::set<std::pair<std::string, int>> seen;
    for (const auto& face : faces) {
      // Two lookups can end at the same face. A duplicate would share cache entries with its twin
      // and upset the tests that count one entry for each font and text.
      if (!seen.insert({face->file, face->faceIndex}).second) continue;
      for (double size : {9.0, 12.0, 37.5}) {
        // Works on a copy, so the font behind the handle keeps its size.
        Font font = *face;
        font.size = size;
        result.push_back(font);
      }
      // Keeps the face's own size, so the extra advance is what sets it apart from a copy at that
      // size.
      Font spaced = *face;
      spaced.extraAdvance = 1.5;
      result.push_back(spaced);
    }
    return result;
  }
};

// The snowman and the check mark come from fallback faces; a tab reaches a tab stop.
const char* const kTexts[] = {"Hello", "AV", "AVA", "12.5", "Total sales", "\xC3\xA9t\xC3\xA9", "",
                              "x ", ("a\xE2\x98\x83\xE2\x9C\x93" "b"), "a\tb"};

TEST_F(ShapeCacheTest, ALineFromTheCacheIsTheLineShapedAfresh) {
  for (const Font& font : fonts()) {
    for (const char* text : kTexts) {
      SCOPED_TRACE(std::string(text) + " in " + font.file + " at " + std::to_string(font.size));
      ShapeCache::shared().clear();
      GlyphRun fresh;
      ASSERT_EQ(shapeLine(font, text, fresh), kTextOK);
      auto freshMeasure = measureLine(font, std::string_view(text));
      // One entry after shaping and measuring means both use the same key. This holds for the
      // empty text too, so an empty line is also kept.
      EXPECT_EQ(ShapeCache::shared().size(), 1u);

      GlyphRun cached;
      ASSERT_EQ(shapeLine(font, text, cached), kTextOK);
      expectSameRun(cached, fresh);
      auto cachedMeasure = measureLine(font, std::string_view(text));
      ASSERT_TRUE(freshMeasure && cachedMeasure);
      EXPECT_EQ(cachedMeasure->width, freshMeasure->width);
      EXPECT_EQ(cachedMeasure->ascent, freshMeasure->ascent);
      EXPECT_EQ(cachedMeasure->descent, freshMeasure->descent);
      EXPECT_EQ(cachedMeasure->leading, freshMeasure->leading);
      // Answers from the cache add no entries.
      EXPECT_EQ(ShapeCache::shared().size(), 1u);
    }
  }
}

TEST_F(ShapeCacheTest, ARangeOfUtf16FromTheCacheIsTheRangeShapedAfresh) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  const std::u16string text = u"AVA and AV";
  struct Range {
    std::size_t offset, length;
  };
  // The ranges are "AVA", the "VA" inside it, the whole text, the last "AV" and an empty range.
  // Each call passes the full text as context, so a range may not be confused with the same
  // letters elsewhere.
  for (Range range : {Range{0, 3}, Range{1, 2}, Range{0, text.size()}, Range{8, 2}, Range{4, 0}}) {
    SCOPED_TRACE(std::to_string(range.offset) + "+" + std::to_string(range.length));
    ShapeCache::shared().clear();
    GlyphRun fresh, cached;
    ASSERT_EQ(shapeLine(**font, text.data(), range.offset, range.length, text.size(), fresh), kTextOK);
    ASSERT_EQ(shapeLine(**font, text.data(), range.offset, range.length, text.size(), cached), kTextOK);
    expectSameRun(cached, fresh);
  }
}

// Whether the line was never shaped, shaped but never measured, or measured before, its
// advance and ink box are those of the line shaped afresh.
TEST_F(ShapeCacheTest, AMeasuredLineKeepsTheAdvanceAndInkOfTheLineShapedAfresh) {
  const std::u16string text = u"AVA and Wg, 12.5 \u00e9t\u00e9";
  struct Range {
    std::size_t offset, length;
  };
  // 8+2 is "Wg", 4+0 is empty and 3+1 is a lone space, so lines without ink are compared along
  // with inked ones.
  const Range ranges[] = {{0, text.size()}, {0, 3}, {1, 2}, {8, 2}, {4, 0}, {3, 1}};
  for (const Font& font : fonts()) {
    for (Range range : ranges) {
      SCOPED_TRACE(std::to_string(range.offset) + "+" + std::to_string(range.length) + " in " +
                   font.file + " at " + std::to_string(font.size));
      ShapeCache::shared().clear();
      GlyphRun fresh;
      ASSERT_EQ(shapeLine(font, text.data(), range.offset, range.length, text.size(), fresh), kTextOK);
      // The reference box is worked out from the run itself, independently of measureLineInk.
      const InkBox freshInk = inkBox(fresh);
      for (bool emptyFirst : {true, false}) {
        if (emptyFirst) ShapeCache::shared().clear();
        // The second round asks again for a line that has just been measured.
        for (int round = 0; round < 2; ++round) {
          // No expected advance is set in advance: -1 is a marker that shows up if the call leaves
          // the output unwritten.
          double advance = -1;
          InkBox ink;
          ASSERT_EQ(measureLineInk(font, text.data(), range.offset, range.length, text.size(), advance, ink),
                    kTextOK);
          EXPECT_EQ(advance, fresh.advance);
          EXPECT_EQ(ink.empty, freshInk.empty);
          EXPECT_EQ(ink.left, freshInk.left);
          EXPECT_EQ(ink.bottom, freshInk.bottom);
          EXPECT_EQ(ink.right, freshInk.right);
          EXPECT_EQ(ink.top, freshInk.top);
        }
      }
      // The glyphs kept with the ink are still the line's.
      GlyphRun again;
      ASSERT_EQ(shapeLine(font, text.data(), range.offset, range.length, text.size(), again), kTextOK);
      expectSameRun(again, fresh);
    }
  }
}

// A run kept by its caller for line after line holds only the last line, whether it came
// from the cache, was shaped afresh or failed.
TEST_F(ShapeCacheTest, ARunUsedAgainHoldsOnlyTheLastLine) {
  const std::vector<Font> all = fonts();
  // With a single font, the neighbour chosen below would be the font itself and the run would
  // never change font.
  ASSERT_GE(all.size(), 2u);
  const std::u16string longText = u"Total sales by region, 2026";
  const std::u16string shortText = u"AV";
  GlyphRun kept;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Font& font = all[i];
      // The next font, wrapping round: with 16 fonts, index 15 is paired with index 0.
      const Font& other = all[(i + 1) % all.size()];
      SCOPED_TRACE(font.file + " at " + std::to_string(font.size) + " round " + std::to_string(round));
      // The long line leaves many more glyphs in the run than "AV" needs, so any that survive the
      // next call make the sizes differ.
      ASSERT_EQ(shapeLine(other, longText.data(), 0, longText.size(), longText.size(), kept), kTextOK);
      ASSERT_EQ(shapeLine(font, shortText.data(), 0, shortText.size(), shortText.size(), kept), kTextOK);
      GlyphRun fresh;
      ASSERT_EQ(shapeLine(font, shortText.data(), 0, shortText.size(), shortText.size(), fresh), kTextOK);
      expectSameRun(kept, fresh);
      // expectSameRun compares only the file and size of the font, so its other fields are checked
      // here.
      EXPECT_EQ(kept.font.faceIndex, font.faceIndex);
      EXPECT_EQ(kept.font.extraAdvance, font.extraAdvance);
      EXPECT_EQ(kept.font.family, font.family);
      // 1 + 5 = 6 runs past the 2 units of the text. The failed call must empty the run of glyphs
      // and measures, while the run still names the font asked for.
      EXPECT_EQ(shapeLine(font, shortText.data(), 1, 5, shortText.size(), kept), kTextParameterError);
      EXPECT_TRUE(kept.glyphs.empty());
      EXPECT_EQ(kept.advance, 0.0);
      EXPECT_EQ(kept.underlineThickness, 0.0);
      EXPECT_EQ(kept.font.file, font.file);
    }
    ShapeCache::shared().clear();
  }
}

TEST_F(ShapeCacheTest, MeasuringARangeOutsideTheTextOrWithoutAFaceFails) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  const std::u16string text = u"abc";
  double advance = 0;
  InkBox ink;
  // Null text is refused even for an empty range.
  EXPECT_EQ(measureLineInk(**font, nullptr, 0, 0, 0, advance, ink), kTextParameterError);
  // 2 + 2 = 4 exceeds the 3 units. In the next call the length is 0, but offset 4 is itself past
  // the end.
  EXPECT_EQ(measureLineInk(**font, text.data(), 2, 2, 3, advance, ink), kTextParameterError);
  EXPECT_EQ(measureLineInk(**font, text.data(), 4, 0, 3, advance, ink), kTextParameterError);
  Font noFile;
  noFile.size = 12;
  EXPECT_EQ(measureLineInk(noFile, text.data(), 0, 3, 3, advance, ink), kTextNoFont);
  // Asked twice, so that both a first and a repeated request give the same error; the size below
  // shows that failures are not stored.
  EXPECT_EQ(measureLineInk(noFile, text.data(), 0, 3, 3, advance, ink), kTextNoFont);
  EXPECT_EQ(ShapeCache::shared().size(), 0u);
}

TEST_F(ShapeCacheTest, DifferentFacesSizesAndTextsNeverShareAnEntry) {
  auto all = fonts();
  std::vector<GlyphRun> first;
  for (const Font& font : all) {
    for (const char* text : kTexts) {
      first.emplace_back();
      ASSERT_EQ(shapeLine(font, text, first.back()), kTextOK);
    }
  }
  // The same text in UTF-16 and UTF-8 are separate lines (clusters count different units).
  auto utf16 = measureLine(all.front(), std::u16string_view(u"Hello"));
  ASSERT_TRUE(utf16);
  // With 16 fonts and the 10 texts this is 16 * 10 + 1 = 161, the last being the UTF-16 line. The
  // count needs all of them to fit the shared bound, since a full cache starts afresh.
  EXPECT_EQ(ShapeCache::shared().size(), all.size() * std::size(kTexts) + 1);

  std::size_t index = 0;
  for (const Font& font : all) {
    for (const char* text : kTexts) {
      SCOPED_TRACE(std::string(text) + " in " + font.file + " at " + std::to_string(font.size));
      GlyphRun again;
      ASSERT_EQ(shapeLine(font, text, again), kTextOK);
      // The index follows the same nesting of fonts and texts as the loop that filled the list;
      // the two must stay in step.
      expectSameRun(again, first[index++]);
    }
  }
}

TEST_F(ShapeCacheTest, EveryPartOfTheKeyTellsLinesApart) {
  Font base;
  base.file = "/fonts/a.ttf";
  base.size = 12;
  const std::u16string context = u"AVA";
  auto key = [](const Font& font, char encoding, std::size_t offset, std::size_t length,
                std::string_view bytes) {
    std::string result;
    ShapeCache::makeKey(font, encoding, offset, length, bytes, result);
    return result;
  };
  Font otherFile = base, otherIndex = base, otherSize = base, otherAdvance = base, prefix = base;
  otherFile.file = "/fonts/b.ttf";
  otherIndex.faceIndex = 1;
  // The next double above 12, so the key has to carry the size at full precision, not as rounded
  // text.
  otherSize.size = 12.000000000000002;
  otherAdvance.extraAdvance = 0.5;
  // The base name followed by the character that also marks the encoding. A key that merely ran
  // its parts together could blur where the name ends.
  prefix.file = "/fonts/a.ttf8";
  // Three UTF-16 units seen as 6 raw bytes.
  std::string_view bytes(reinterpret_cast<const char*>(context.data()), 6);
  std::string_view otherContext(reinterpret_cast<const char*>(u"AVV"), 6);
  // The last two keys select the same single "V" at offset 1, once within "AVA" and once within
  // "AVV". They must differ, so the whole context belongs in the key and not just the selected
  // range.
  const std::string keys[] = {
      key(base, '8', 0, 3, "AVA"),        key(otherFile, '8', 0, 3, "AVA"),
      key(otherIndex, '8', 0, 3, "AVA"),  key(otherSize, '8', 0, 3, "AVA"),
      key(otherAdvance, '8', 0, 3, "AVA"), key(base, '8', 0, 3, "AVV"),
      key(prefix, '8', 0, 3, "AVA"),      key(base, '8', 0, 3, "AVA "),
      key(base, '6', 0, 3, bytes),        key(base, '6', 1, 2, bytes),
      key(base, '6', 1, 1, bytes),        key(base, '6', 1, 1, otherContext),
  };
  std::set<std::string> distinct(std::begin(keys), std::end(keys));
  EXPECT_EQ(distinct.size(), std::size(keys));
  // Equal input must give an equal key, or no line would ever be found again.
  EXPECT_EQ(key(base, '8', 0, 3, "AVA"), keys[0]);
}

TEST_F(ShapeCacheTest, TheCacheNeverHoldsMoreThanItsCapacity) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  // Three lines with the usual byte limit, so the line count is what runs out first.
  ShapeCache small(ShapeCacheBound{3, kShapeCacheBound.bytes});
  std::string key;
  for (int i = 0; i < 10; ++i) {
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, std::to_string(i), run), kTextOK);
    ShapeCache::makeKey(**font, '8', 0, 1, std::to_string(i), key);
    small.store(key, run);
    EXPECT_LE(small.size(), 3u);
    GlyphRun found;
    // The line just stored must be found even when the cache was already full: room is made for
    // it, it is not turned away.
    ASSERT_TRUE(small.find(key, found));
    // The font is supplied from the stored run, so the comparison covers the glyphs, advance and
    // underline that find returned. It also relies on plain digits needing no fallback face.
    expectSameRun(GlyphRun{run.font, found.glyphs, found.advance, found.underlinePosition,
                           found.underlineThickness, {}, {}, {}},
                  run);
  }

  // The process's own cache starts afresh when full and keeps answering rightly.
  GlyphRun fresh;
  ASSERT_EQ(shapeLine(**font, "AV", fresh), kTextOK);
  // Ten more distinct texts than the cache has lines, so it must overflow at least once after "AV"
  // went in.
  for (std::size_t i = 0; i < kShapeCacheBound.lines + 10; ++i) {
    auto measure = measureLine(**font, std::string_view(std::to_string(i)));
    ASSERT_TRUE(measure);
    ASSERT_LE(ShapeCache::shared().size(), kShapeCacheBound.lines);
  }
  GlyphRun again;
  ASSERT_EQ(shapeLine(**font, "AV", again), kTextOK);
  expectSameRun(again, fresh);
}

// Long lines count by their bytes: keys that hold a whole long text and runs of many glyphs never
// take the cache past its bytes, a line too large to keep is not kept (it is shaped afresh when
// asked for again), and short lines are kept beside long ones.
TEST_F(ShapeCacheTest, TheCacheNeverHoldsMoreThanItsBytes) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  // The usual line count with only 64 KiB, so that bytes are the limit under test.
  ShapeCacheBound const bound{kShapeCacheBound.lines, 64 * 1024};
  ShapeCache small(bound);
  std::string key, text;
  GlyphRun shortRun;
  ASSERT_EQ(shapeLine(**font, "AV", shortRun), kTextOK);
  std::size_t kept = 0, refused = 0;
  // The text grows by 8 to 10 bytes a turn ("Total", a tab, the number, a space), about 311 turns
  // in all, going from lines that are easily kept to lines that are refused.
  for (int i = 0; text.size() < 3000; ++i) {
    text += "Total\t" + std::to_string(i) + " ";
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, text, run), kTextOK);
    ShapeCache::makeKey(**font, '8', 0, text.size(), text, key);
    small.store(key, run);
    ASSERT_LE(small.bytes(), bound.bytes);
    GlyphRun found;
    bool const held = small.find(key, found);
    // A lower bound on the entry's weight: the key and the glyphs alone, without any bookkeeping.
    std::size_t const least = key.size() + run.glyphs.size() * sizeof(PlacedGlyph);
    // 1024 bytes are allowed for that bookkeeping. Between the two limits either answer is
    // accepted, so the exact overhead is not fixed by the test.
    if (least + 1024 < bound.lineBytes()) { EXPECT_TRUE(held) << text.size(); }
    if (least > bound.lineBytes()) { EXPECT_FALSE(held) << text.size(); }
    if (held) { EXPECT_GE(small.bytes(), least); }
    ++(held ? kept : refused);
    // Reuses the key string, which is why the long line's lookup has to come first. The short line
    // must be found whether or not the long one was kept.
    ShapeCache::makeKey(**font, '8', 0, 2, "AV", key);
    small.store(key, shortRun);
    EXPECT_TRUE(small.find(key, found));
  }
  EXPECT_GT(kept, 5u);
  EXPECT_GT(refused, 100u);
  // Lines each within a line's share, more of them than the bytes hold together.
  for (int i = 0; i < 100; ++i) {
    GlyphRun run;
    // 61 or 62 characters, each line made distinct by its number.
    std::string const line = std::to_string(i) + std::string(60, 'x');
    ASSERT_EQ(shapeLine(**font, line, run), kTextOK);
    ShapeCache::makeKey(**font, '8', 0, line.size(), line, key);
    small.store(key, run);
    ASSERT_LE(small.bytes(), bound.bytes);
    EXPECT_TRUE(small.find(key, run));
  }
  // Fewer than 100 left shows that earlier lines were dropped to stay within the bytes.
  EXPECT_LT(small.size(), 100u);
  small.clear();
  EXPECT_EQ(small.bytes(), 0u);

  // The process's own cache, through the ranges of a long text shaped up to each of its tabs:
  // within its bound all the while.
  std::u16string units;
  while (units.size() < 4000) units += u"a\t";
  std::size_t most = 0;
  // Lengths 4, 8 and so on up to 4000 over one unchanged text: 1000 distinct ranges, each with the
  // whole text as context.
  for (std::size_t end = 4; end <= units.size(); end += 4) {
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, units.data(), 0, end, units.size(), run), kTextOK);
    most = std::max(most, ShapeCache::shared().bytes());
    ASSERT_LE(ShapeCache::shared().bytes(), kShapeCacheBound.bytes);
    ASSERT_LE(ShapeCache::shared().size(), kShapeCacheBound.lines);
  }
  // The peak must pass half the limit; otherwise the checks in the loop would hold merely because
  // little was stored.
  EXPECT_GT(most, kShapeCacheBound.bytes / 2);
}

// What a line keeps beside its glyphs weighs in its bytes: the texts of its boxes and of its
// ligatures, each with its characters.
TEST_F(ShapeCacheTest, ALinesTextsWeighInItsBytes) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  GlyphRun plain;
  ASSERT_EQ(shapeLine(**font, "AV", plain), kTextOK);
  // 24 characters are more than common std::string implementations hold inside the object, so they
  // take memory beyond sizeof.
  std::string const characters(24, 'f');
  std::size_t const texts = 4000;
  // Both start as copies of the plain run, so any added weight comes from the texts alone.
  GlyphRun joined = plain, missing = plain;
  joined.joinedTexts.assign(texts, JoinedText{0, characters});
  missing.missingTexts.assign(texts, MissingText{0, 1, characters});
  struct Case {
    char const* name;
    GlyphRun const& run;
    std::size_t each;
  } const cases[] = {{"ligatures", joined, sizeof(JoinedText)}, {"boxes", missing, sizeof(MissingText)}};
  std::string key;
  ShapeCache::makeKey(**font, '8', 0, 2, "AV", key);
  ShapeCache alone;
  alone.store(key, plain);
  // Weight of the same key and glyphs without texts, the baseline for both cases.
  std::size_t const bare = alone.bytes();
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeCache cache;
    cache.store(key, c.run);
    // A run refused as too large would weigh nothing, so the entry must be there before its bytes
    // are compared.
    ASSERT_EQ(cache.size(), 1u);
    // The characters alone add 4000 * 24 = 96000 bytes, on top of the 4000 structures that hold
    // them.
    EXPECT_GE(cache.bytes(), bare + texts * (c.each + characters.size()));
  }
}

TEST_F(ShapeCacheTest, ThreadsMeasuringTheSameLinesAgree) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font);
  std::vector<double> expected;
  // Widths are taken on one thread first; the clear that follows makes the threads start from an
  // empty cache and fill it together.
  for (const char* text : kTexts) expected.push_back(measureLine(**font, std::string_view(text))->width);
  ShapeCache::shared().clear();

  // One counter for each thread. A thread touches only its own element, so the counters need no
  // lock.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it. Everything else is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 200; ++round) {
        for (std::size_t i = 0; i < std::size(kTexts); ++i) {
          auto measure = measureLine(**font, std::string_view(kTexts[i]));
          if (!measure || measure->width != expected[i]) ++mismatches[t];
        }
        // Thread 0 empties the cache in rounds 0, 50, 100 and 150, so the others' lookups can meet
        // a cache being cleared and refilled.
        if (t == 0 && round % 50 == 0) ShapeCache::shared().clear();
      }
    });
  }
  // The counters are read only after every thread has ended.
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace zkplatform
