/*
 * Covers three settings parts by setting values, copying the object and reading back both the
 * getters and the serialized text. The rendering test puts the seven fields into one array, so a
 * preset is compared as a whole. The font test shows which getters share a field, and the style
 * test shows that the palette travels with a copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "zkSerialize.h"
#include "zkSettingsFont_OLD.h"
#include "zkSettingsRendering_OLD.h"
#include "zkSettingsStyle_OLD.h"

using namespace zkGRAPH;

namespace {

using Fields = std::array<long, 7>;

// Fixes the field order that the expected arrays below must follow; antialiasing is the fourth
// value.
Fields fieldsOf(zkSettingsRendering_OLD const& r)
{
    return {r.getCompositingMode(), r.getPixelInterpolation(), r.getAlphaInterpolation(),
            r.getAntialiasing(),    r.getColorSpaceType(),     r.getDithering(),
            r.getFractionalMetrics()};
}

TEST(zkSettingsRendering_OLD, PresetsAndNormalisingSetters)
{
    Fields const standard = {1, 2, 2, -1, 2, 1, 1};
    EXPECT_EQ(standard, fieldsOf(zkSettingsRendering_OLD(0)));
    // Unknown presets such as 7 and -3 fall back to the default one.
    EXPECT_EQ(standard, fieldsOf(zkSettingsRendering_OLD(7)));
    EXPECT_EQ(standard, fieldsOf(zkSettingsRendering_OLD(-3)));
    Fields const speed = {1, 1, 1, 2, 2, 0, 0};
    EXPECT_EQ(speed, fieldsOf(zkSettingsRendering_OLD(zkSettingsRendering_OLD::kPrioritizeSpeed)));
    zkSettingsRendering_OLD r(zkSettingsRendering_OLD::kPrioritizeSpeed);
    // Calling set on a speed object must replace its speed values; quality then differs from the
    // default preset in pixel interpolation alone, 3 instead of 2.
    r.set(zkSettingsRendering_OLD::kPrioritizeQuality);
    Fields const quality = {1, 3, 2, -1, 2, 1, 1};
    EXPECT_EQ(quality, fieldsOf(r));

    // Setters replace a value they do not accept by the field's default: 4 becomes -1 here, and a
    // dithering of 5 becomes 1.
    r.setAntialiasing(4);
    EXPECT_EQ(-1, r.getAntialiasing());
    r.setColorSpaceType(0);
    EXPECT_EQ(2, r.getColorSpaceType());
    r.setDithering(5);
    EXPECT_EQ(1, r.getDithering());
    r.setCompositingMode(0);
    EXPECT_EQ(1, r.getCompositingMode());
    r.setPixelInterpolation(1);
    EXPECT_EQ(1, r.getPixelInterpolation());

    // The constructor with seven values stores them as given, so 9 survives here and in copies,
    // although setAntialiasing turns 4 into -1.
    zkSettingsRendering_OLD const kept(1, 2, 2, 9, 2, 1, 1);
    EXPECT_EQ(9, kept.getAntialiasing());
    zkSettingsRendering_OLD copy(0);
    copy = kept;
    EXPECT_EQ(9, copy.getAntialiasing());

    std::string const text =
        kept.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("kPrioritizeDefault:  0")) << text;
    EXPECT_NE(std::string::npos, text.find("mAntialiasing:       9")) << text;
}

TEST(zkSettingsFont_OLD, PlatformsKeepTheirOwnFields)
{
    zkSettingsFont_OLD font;
    EXPECT_EQ(L"arial", font.getNameWinOS());
    EXPECT_EQ(10.0, font.getSizeWinOS());
    EXPECT_EQ(0, font.getStyleWinOS());
    EXPECT_EQ(L"geneva", font.getNameMacOSX());
    EXPECT_EQ(L"geneva", font.getNameMacOSClassic());
    EXPECT_EQ(9.0, font.getSizeMacOSClassic());
    EXPECT_EQ(L"geneva", font.getName());
    EXPECT_EQ(9.0, font.getSize());
    EXPECT_EQ(0, font.getStyle());
    EXPECT_EQ(0, font.getMissingFontHandling());
    EXPECT_EQ(2, font.getEmbedPDFFontHandling());

    // The classic size is a field of its own, while getSize and getSizeMacOSX read one shared
    // field: 12 stays on the classic side, and setSize(14.0) shows up in getSizeMacOSX.
    font.setSizeMacOSClassic(12.0);
    EXPECT_EQ(12.0, font.getSizeMacOSClassic());
    EXPECT_EQ(9.0, font.getSize());
    EXPECT_EQ(9.0, font.getSizeMacOSX());
    font.setSize(14.0);
    EXPECT_EQ(14.0, font.getSizeMacOSX());
    font.setStyleWinOS(4);
    font.setNameMacOSX(L"optima");
    font.setMissingFontHandling(1);
    font.setEmbedPDFFontHandling(0);
    zkSettingsFont_OLD const copy(font);
    EXPECT_EQ(4, copy.getStyleWinOS());
    EXPECT_EQ(L"optima", copy.getName());
    EXPECT_EQ(1, copy.getMissingFontHandling());
    EXPECT_EQ(0, copy.getEmbedPDFFontHandling());

    std::string const text =
        copy.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("kDefaultFontNameMacOSClassic[]")) << text;
    EXPECT_NE(std::string::npos, text.find("optima")) << text;
    EXPECT_NE(std::string::npos, text.find("mEmbedPDFFontHandling: 0")) << text;
}

TEST(zkSettingsStyle_OLD, HoldsAPaletteThatCopiesCarry)
{
    zkSettingsStyle_OLD style;
    EXPECT_EQ(zkColorPalette::kClassic, style.getColorPalette().getPaletteID());
    style.setColorPalette(zkColorPalette(zkColorPalette::kWeb));
    zkSettingsStyle_OLD const copy(style);
    EXPECT_EQ(zkColorPalette::kWeb, copy.getColorPalette().getPaletteID());
    // Level 0 writes nothing; -1 also goes down into the palette, which is where mPaletteID comes
    // from.
    EXPECT_TRUE(copy.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const all =
        copy.serialize(zkSerialize::kTargetDebug, 3, -1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, all.find("zkSettingsStyle_OLD")) << all;
    EXPECT_NE(std::string::npos, all.find("mPaletteID")) << all;
}

} // namespace
