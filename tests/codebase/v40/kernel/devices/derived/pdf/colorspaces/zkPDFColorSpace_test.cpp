/*
 * Checks the PDF colour space classes mostly by what they write: a space is serialised through
 * getData into a string and compared with the PDF syntax expected of it. A zkPDFColorSpace holds
 * one kind, or none after deletion, together with an object number, while the Indexed and Pattern
 * kinds hold a further colour space beneath them. The tests go from the settings' constants to
 * nested texts, then to palettes that must throw on writing, to equality by content and to copies
 * that share nothing with their source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkException.h"
#include "zkErrorConstants.h"
#include "zkPDFColorSpace.h"
#include "zkPDFColorSpaceDeviceCMYK.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkPDFColorSpacePattern.h"
#include "zkSettingsGraphics.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {
std::string text(zkPDFColorSpace const& space)
{
    zkStreamStringOut out;
    space.getData(out);
    return out.getString().getStringSTL();
}
// Exceptions from getData pass through here, which the test of refused palettes relies on.
std::string text(zkPDFColorSpaceABC const& kind)
{
    zkStreamStringOut out;
    kind.getData(out);
    return out.getString().getStringSTL();
}
} // namespace

TEST(zkPDFColorSpace, KindsOfTheSettings)
{
    struct {
        long type;
        long id;
        char const* text;
    } const cases[] = {
        {zkSettingsGraphics::kColorSpaceGrayGeneric, zkPDFColorSpaceABC::kDeviceGray, "/DeviceGray"},
        {zkSettingsGraphics::kColorSpaceRGBGeneric, zkPDFColorSpaceABC::kDeviceRGB, "/DeviceRGB"},
        {zkSettingsGraphics::kColorSpaceRGBStandard, zkPDFColorSpaceABC::kDeviceRGB, "/DeviceRGB"},
        {zkSettingsGraphics::kColorSpaceRGBLinear, zkPDFColorSpaceABC::kDeviceRGB, "/DeviceRGB"},
        // The colour space alone: a decode array is no part of one.
        {zkSettingsGraphics::kColorSpaceCMYKGeneric, zkPDFColorSpaceABC::kDeviceCMYK, "/DeviceCMYK"},
        {99, zkPDFColorSpaceABC::kDeviceRGB, "/DeviceRGB"},
    };
    // The last row, type 99, pins the fallback: the constructor must yield device RGB there
    // instead of throwing or staying empty.
    for (auto const& c : cases) {
        zkPDFColorSpace const space(c.type);
        EXPECT_EQ(space.getClassID(), c.id);
        EXPECT_EQ(text(space), c.text);
        EXPECT_FALSE(space.getHasAlpha());
        // -1 is the object number of a space that has been given none.
        EXPECT_EQ(space.getObjectID(), -1);
    }
    // A default space is RGB. The true flag below marks alpha, and alpha is not counted as a
    // component: CMYK stays at 4, not 5.
    EXPECT_EQ(zkPDFColorSpace().getNumOfComponents(), 3UL);
    EXPECT_EQ(zkPDFColorSpace(zkPDFColorSpaceDeviceCMYK(true)).getNumOfComponents(), 4UL);
    EXPECT_TRUE(zkPDFColorSpace(zkPDFColorSpaceDeviceCMYK(true)).getHasAlpha());
}

TEST(zkPDFColorSpace, IndexedAndPatternTexts)
{
    std::vector<unsigned char> rgb(768);
    // The cast wraps every 256 bytes, so bytes 766 and 767 are fe and ff, the digits looked for at
    // the end of the text.
    for (unsigned i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<unsigned char>(i);
    zkPDFColorSpaceIndexed const indexed(zkPDFColorSpaceDeviceRGB(false), rgb);
    std::string const written = text(indexed);
    // 768 bytes at three per entry are 256 entries, and PDF writes the highest index, 255, not the
    // count.
    EXPECT_EQ(written.substr(0, 24), "[/Indexed /DeviceRGB 255");
    EXPECT_EQ(written.substr(24, 8), " <000102");
    // The header of 24, " <" for 2, two hex digits for each of the 768 bytes, then ">]" for 2:
    // 1564 characters.
    EXPECT_EQ(written.size(), 24 + 2 + 2 * 768 + 2);
    EXPECT_EQ(written.substr(written.size() - 6), "feff>]");
    EXPECT_EQ(indexed.getNumOfComponents(), 3UL);

    std::vector<unsigned char> const eight = {1, 2, 3, 4, 5, 6, 7, 8};
    zkPDFColorSpaceIndexed const cmyk(zkPDFColorSpaceDeviceCMYK(false), eight);
    // The base decides how the same eight bytes are cut up: 8 / 4 gives two CMYK entries and
    // highest index 1, 8 / 1 gives eight gray ones and highest index 7.
    EXPECT_EQ(cmyk.getNumOfPaletteEntries(), 2UL);
    EXPECT_EQ(text(cmyk), "[/Indexed /DeviceCMYK 1 <0102030405060708>]");
    zkPDFColorSpaceIndexed const gray(zkPDFColorSpaceDeviceGray(false), eight);
    EXPECT_EQ(gray.getNumOfPaletteEntries(), 8UL);
    EXPECT_EQ(text(gray), "[/Indexed /DeviceGray 7 <0102030405060708>]");
    // A partial last entry is no entry.
    zkPDFColorSpaceIndexed const partial(zkPDFColorSpaceDeviceRGB(false), {9, 9, 9, 7});
    // Four bytes at three per entry give one entry, so the index is 0 and the trailing 7 is not
    // written.
    EXPECT_EQ(text(partial), "[/Indexed /DeviceRGB 0 <090909>]");

    EXPECT_EQ(text(zkPDFColorSpacePattern()), "[/Pattern/DeviceRGB]");
    EXPECT_EQ(text(zkPDFColorSpacePattern(cmyk, true)),
              "[/Pattern[/Indexed /DeviceCMYK 1 <0102030405060708>]]");
    // Without a base the array holds the name alone, and the component count is 0.
    zkPDFColorSpacePattern bare;
    bare.deleteColorSpace();
    EXPECT_EQ(text(bare), "[/Pattern]");
    EXPECT_EQ(bare.getNumOfComponents(), 0UL);
}

TEST(zkPDFColorSpace, PalettesWithoutAPDFFormAreRefused)
{
    std::vector<unsigned char> const tooMany(257 * 3, 0);
    zkPDFColorSpaceIndexed const cases[] = {
        zkPDFColorSpaceIndexed(),                                           // empty palette
        zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB(false), tooMany),  // 257 entries
    };
    // Building such a palette succeeds; the refusal comes when it is written, so the throw is
    // expected from text and not from the constructors above.
    for (auto const& indexed : cases) {
        try {
            text(indexed);
            ADD_FAILURE() << "an Indexed space of " << indexed.getNumOfPaletteEntries()
                          << " entries was written";
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
        }
    }
    // One whole RGB entry is a valid palette, so the lack of a base is what has to cause this
    // throw.
    zkPDFColorSpaceIndexed noBase(zkPDFColorSpaceDeviceRGB(false), {1, 2, 3});
    noBase.copyColorSpace(nullptr);
    EXPECT_THROW(text(noBase), zkException);
}

TEST(zkPDFColorSpace, EqualityByContent)
{
    zkPDFColorSpace a(zkPDFColorSpaceDeviceGray(false)), b(zkPDFColorSpaceDeviceGray(true));
    EXPECT_NE(a, b);
    zkPDFColorSpace rgb1, rgb2;
    // The object number is no part of the content: 5 against none still compares equal.
    rgb1.setObjectID(5);
    EXPECT_EQ(rgb1, rgb2);
    EXPECT_NE(rgb1, zkPDFColorSpace(zkPDFColorSpaceDeviceRGB(true)));
    EXPECT_NE(rgb1, a);

    std::vector<unsigned char> const p = {1, 2, 3};
    zkPDFColorSpace const i1(zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB(false), p));
    zkPDFColorSpace const i2(zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB(false), p));
    // i3 differs from i1 in the alpha flag of its base alone, i4 in the last palette byte alone,
    // so equality has to look into both.
    zkPDFColorSpace const i3(zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB(true), p));
    zkPDFColorSpace const i4(zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB(false), {1, 2, 4}));
    EXPECT_EQ(i1, i2);
    EXPECT_NE(i1, i3);
    EXPECT_NE(i1, i4);
    zkPDFColorSpaceIndexed const gray(zkPDFColorSpaceDeviceGray(false), p);
    zkPDFColorSpace const p1(zkPDFColorSpacePattern(gray, false));
    zkPDFColorSpace const p2(zkPDFColorSpacePattern(gray, false));
    // p3 differs from p1 in the flag, p4 in the kind of its base.
    zkPDFColorSpace const p3(zkPDFColorSpacePattern(gray, true));
    zkPDFColorSpace const p4(zkPDFColorSpacePattern(zkPDFColorSpaceDeviceGray(false), false));
    EXPECT_EQ(p1, p2);
    EXPECT_NE(p1, p3);
    EXPECT_NE(p1, p4);

    // Emptied holders write nothing, yet compare equal to each other and unequal to a filled one.
    zkPDFColorSpace e1, e2;
    e1.deleteColorSpace();
    e2.deleteColorSpace();
    EXPECT_EQ(e1.getClassID(), 0);
    EXPECT_EQ(text(e1), "");
    EXPECT_EQ(e1, e2);
    EXPECT_NE(e1, rgb1);
}

TEST(zkPDFColorSpace, CopiesCloneTheKinds)
{
    zkPDFColorSpaceIndexed indexed(zkPDFColorSpaceDeviceCMYK(false), {1, 2, 3, 4});
    EXPECT_EQ(indexed.getNumOfComponents(), 4UL);
    // The temporary pattern is gone after this statement, so the count of 3 on the next line needs
    // a copy of its base.
    indexed.copyColorSpace(zkPDFColorSpacePattern().getBaseColorSpace());
    EXPECT_EQ(indexed.getNumOfComponents(), 3UL);
    zkPDFColorSpacePattern const pattern;
    // PDF allows no Pattern space under an Indexed one. The result has no components, and the
    // entry count must then be 0 and not a division by zero.
    indexed.copyColorSpace(&pattern);
    EXPECT_EQ(indexed.getNumOfComponents(), 0UL);
    EXPECT_EQ(indexed.getNumOfPaletteEntries(), 0UL);

    zkPDFColorSpacePattern overIndexed;
    zkPDFColorSpaceIndexed const base(zkPDFColorSpaceDeviceGray(false), {7});
    overIndexed.copyColorSpace(&base);
    EXPECT_EQ(text(overIndexed), "[/Pattern[/Indexed /DeviceGray 0 <07>]]");

    zkPDFColorSpace holder(base);
    holder.setObjectID(9);
    zkPDFColorSpace copy(holder);
    EXPECT_EQ(copy.getObjectID(), 9);
    EXPECT_EQ(text(copy), text(holder));
    // Equal texts from different objects: the copy owns a kind of its own.
    EXPECT_NE(copy.getColorSpace(), holder.getColorSpace());
    zkPDFColorSpace& self = holder;
    // Self-assignment must keep kind and number; freeing the held kind before cloning it would
    // lose both source and target.
    holder = self;
    EXPECT_EQ(text(holder), "[/Indexed /DeviceGray 0 <07>]");
    EXPECT_EQ(holder.getObjectID(), 9);
    // Replacing the kind leaves the object number alone, while a null pointer below empties the
    // holder.
    holder.setColorSpace(zkPDFColorSpaceDeviceCMYK(false));
    EXPECT_EQ(holder.getObjectID(), 9);
    EXPECT_EQ(text(holder), "/DeviceCMYK");
    holder.copyColorSpace(nullptr);
    EXPECT_EQ(holder.getClassID(), zkPDFColorSpaceABC::kUndefined);
}
