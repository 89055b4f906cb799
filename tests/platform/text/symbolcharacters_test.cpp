// The characters the symbol fonts' codes show, for outputs that write characters: the letters of
// Symbol as Greek, its signs as the signs, the dingbats as the dingbats; other fonts' codes as
// themselves.
#include <zkplatform/font.h>
#include <zkplatform/fontcatalog.h>
#include <zkplatform/symbolcharacters.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <gtest/gtest.h>

#include <string>

namespace zkplatform {
namespace {

TEST(SymbolCharacters, TheSymbolFontsCodesShowTheirGlyphsCharacters) {
  const SymbolEncoding* symbol = symbolEncodingOf(resolveFamily("Symbol").value_or(""));
  const SymbolEncoding* dingbats = symbolEncodingOf(resolveFamily("Zapf Dingbats").value_or(""));
  ASSERT_NE(symbol, nullptr);
  ASSERT_NE(dingbats, nullptr);
  EXPECT_NE(symbol, dingbats);
  struct Case {
    const SymbolEncoding* encoding;
    char32_t code;
    char32_t shown;
  };
  const Case cases[] = {
      {symbol, U'a', U'\u03B1'},    {symbol, U'b', U'\u03B2'},    {symbol, U'g', U'\u03B3'},
      {symbol, U'm', U'\u03BC'},    {symbol, U'D', U'\u0394'},    {symbol, U'W', U'\u03A9'},
      {symbol, U'"', U'\u2200'},    {symbol, U'-', U'\u2212'},    {symbol, U'4', U'4'},
      {symbol, U'=', U'='},         {symbol, U' ', U' '},         {symbol, 0xA3, U'\u2264'},
      {symbol, 0xB3, U'\u2265'},    {symbol, 0xA5, U'\u221E'},    {symbol, 0xE5, U'\u2211'},
      {symbol, 0xD2, U'\u00AE'},    {symbol, 0xE6, U'\u239B'},    {symbol, 0xF0, 0xF0},
      {symbol, U'\t', U'\t'},       {symbol, 0x85, 0x85},         {symbol, U'\u03B1', U'\u03B1'},
      {dingbats, U'!', U'\u2701'},  {dingbats, U'3', U'\u2713'},  {dingbats, U'H', U'\u2605'},
      {dingbats, U'l', U'\u25CF'},  {dingbats, 0xAC, U'\u2460'},  {dingbats, 0xFE, U'\u27BE'},
      {dingbats, U' ', U' '},       {dingbats, 0xA0, 0xA0},       {dingbats, 0xFF, 0xFF},
      {nullptr, U'a', U'a'},        {nullptr, 0xE5, 0xE5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code));
    EXPECT_EQ(shownCharacter(c.encoding, c.code), c.shown);
  }
  for (const char* family : {"DejaVu Sans", "Liberation Serif", "Nimbus Roman", "No Such Family", ""})
    EXPECT_EQ(symbolEncodingOf(family), nullptr) << family;
  EXPECT_EQ(symbolEncodingOf(" standard  SYMBOLS ps"), symbol);
}

// A PDF's text says, for each glyph drawn, the character it shows.
TEST(SymbolCharacters, AGlyphOfASymbolFontShowsItsCharacter) {
  for (const char* family : {"Symbol", "Zapf Dingbats", "Helvetica"}) {
    SCOPED_TRACE(family);
    auto font = findFamily(family, 12);
    ASSERT_TRUE(font);
    const SymbolEncoding* encoding = symbolEncodingOf((*font)->family);
    std::u16string const text = u"abg 4.2!";
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, text.data(), 0, text.size(), text.size(), run), kTextOK);
    ASSERT_EQ(run.glyphs.size(), text.size());
    for (const PlacedGlyph& glyph : run.glyphs) {
      char32_t const expected = encoding != nullptr ? shownCharacter(encoding, text[glyph.cluster]) : 0;
      EXPECT_EQ(shownCharacterOfGlyph(**font, glyph.glyph), expected) << glyph.cluster;
      // A glyph shown without its text reads as that character, or as its own in any other face.
      EXPECT_EQ(characterOfGlyph(**font, glyph.glyph), expected != 0 ? expected : char32_t(text[glyph.cluster]))
          << glyph.cluster;
    }
    EXPECT_EQ(characterOfGlyph(**font, 0), 0u);  // the missing glyph, which no code draws
  }
  auto symbol = findFamily("Symbol", 12);
  ASSERT_TRUE(symbol);
  std::u16string const mu = u"m=";
  GlyphRun run;
  ASSERT_EQ(shapeLine(**symbol, mu.data(), 0, mu.size(), mu.size(), run), kTextOK);
  std::string text = "x";
  for (const PlacedGlyph& glyph : run.glyphs) EXPECT_TRUE(appendShownCharacterOfGlyph(**symbol, glyph.glyph, text));
  EXPECT_EQ(text, "x\xCE\xBC=");
  auto helvetica = findFamily("Helvetica", 12);
  ASSERT_TRUE(helvetica);
  EXPECT_FALSE(appendShownCharacterOfGlyph(**helvetica, run.glyphs[0].glyph, text));
  EXPECT_EQ(text, "x\xCE\xBC=");
}

}  // namespace
}  // namespace zkplatform
