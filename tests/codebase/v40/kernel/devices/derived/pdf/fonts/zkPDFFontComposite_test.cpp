/*
 * Checks the PDF text that the composite, Type 0, Type 1 and Type 3 fonts write, along with the
 * CID system information embedded in the composite one. Each font is built from a name that yields
 * no metrics, so the expected dictionaries show the fixed keys, their order and what stands in for
 * absent data. Object IDs have to be set before a dictionary is written, because the reference is
 * printed from the ID held at that moment. Clones are compared with their source through equality,
 * and for some fonts through the written text too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkPDFFontCIDSystemInfo.h"
#include "zkPDFFontComposite.h"
#include "zkPDFFontType0.h"
#include "zkPDFFontType1.h"
#include "zkPDFFontType3.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {

// Fonts made with this name have no widths and an empty base font name, which appears as a lone
// slash after /BaseFont.
zkPDFFontName const kName(zkString_v3("Nosuchfont"), false, false);

// Takes the base class, so the same helper also serves clones held through a base pointer.
std::string dictionary(zkPDFFontABC const& font)
{
    zkStreamStringOut out;
    font.getData(out);
    return out.getString().getStringSTL();
}

std::string descriptor(zkPDFFontABC const& font)
{
    zkStreamStringOut out;
    font.getFontDescriptorData(out);
    return out.getString().getStringSTL();
}

} // namespace

TEST(zkPDFFontCIDSystemInfo, WritesLiteralStringsAndTheSupplement)
{
    // Parentheses and backslashes have a meaning inside PDF literal strings, so each gets a
    // backslash in front: a(b) becomes a\(b\), and the single backslash in c\d is doubled. A
    // negative supplement is written as it stands.
    struct {
        zkPDFFontCIDSystemInfo info;
        char const* text;
    } const cases[] = {
        {zkPDFFontCIDSystemInfo(), "<< /Registry () /Ordering () /Supplement 0 >>"},
        {zkPDFFontCIDSystemInfo(zkString_v3("Adobe"), zkString_v3("Identity"), 0),
         "<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"},
        {zkPDFFontCIDSystemInfo(zkString_v3("a(b)"), zkString_v3("c\\d"), -3),
         "<< /Registry (a\\(b\\)) /Ordering (c\\\\d) /Supplement -3 >>"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.info.getData().getStringSTL(), c.text);
    zkPDFFontCIDSystemInfo const a(zkString_v3("Adobe"), zkString_v3("Japan1"), 6);
    EXPECT_TRUE(a == zkPDFFontCIDSystemInfo(zkString_v3("Adobe"), zkString_v3("Japan1"), 6));
    EXPECT_TRUE(a != zkPDFFontCIDSystemInfo(zkString_v3("Adobe"), zkString_v3("Japan1"), 7));
}

TEST(zkPDFFontComposite, WritesTheCIDFontWithItsDescriptorReference)
{
    zkPDFFontComposite font(kName, zkPDFFontEncoding(), false);
    EXPECT_EQ(font.getClassID(), zkPDFFontABC::kPDFFontComposite);
    EXPECT_EQ(font.getSubtype(), zkPDFFontABC::kCIDFontType0);
    EXPECT_EQ(font.getCharacterWidth(65), 0);
    // Wanting a descriptor and having data for one are separate answers. This font says yes to the
    // first and no to the second, so the reference is in the dictionary while the descriptor
    // itself is empty.
    EXPECT_TRUE(font.doAttachFontDescriptor());
    EXPECT_FALSE(font.hasFontDescriptorData());
    EXPECT_EQ(descriptor(font), "");
    EXPECT_EQ(dictionary(font),
              "<< /Type /Font /Subtype /CIDFontType0 /BaseFont / /CIDSystemInfo << /Registry ()"
              " /Ordering () /Supplement 0 >> /FontDescriptor -1 0 R >>");
    // Until this call the reference shows -1, the value of an ID not yet set.
    font.setFontDescriptorObjectID(9);
    EXPECT_NE(dictionary(font).find(" /FontDescriptor 9 0 R >>"), std::string::npos);

    // The clone is made after the ID was set, so equal dictionaries show that it carries the 9
    // along.
    std::unique_ptr<zkPDFFontABC> const copy(font.clone());
    EXPECT_TRUE(font == static_cast<zkPDFFontComposite const&>(*copy));
    EXPECT_EQ(dictionary(*copy), dictionary(font));
    // The second reference makes this a self-assignment, which must leave the font equal to the
    // clone taken before.
    zkPDFFontComposite const& same = font;
    font = same;
    EXPECT_TRUE(font == static_cast<zkPDFFontComposite const&>(*copy));
    EXPECT_NE(font.serialize(2, 3, 3, 0, zkString_v3("c")).getStringSTL().find("mCIDToGIDMap"),
              std::string::npos);
}

TEST(zkPDFFontType0, WritesTheIdentityEncodingAndTheDescendants)
{
    // The base encoding, code page and difference given here do not reach the output, which names
    // Identity-H regardless. They still count in the comparison with a default encoding at the
    // end.
    std::map<long, zkString_v3> const differences{{65, zkString_v3("a20")}};
    zkPDFFontType0 const font(kName, zkPDFFontEncoding(zkPDFFontEncoding::kMacRomanEncoding,
                                                       zkPDFFontEncoding::kEncoding_CP1252,
                                                       differences));
    EXPECT_EQ(font.getClassID(), zkPDFFontABC::kPDFFontType0);
    EXPECT_EQ(font.getSubtype(), zkPDFFontABC::kType0);
    EXPECT_EQ(font.getCharacterWidth(0), 0);
    EXPECT_FALSE(font.doAttachFontDescriptor());
    EXPECT_EQ(dictionary(font), "<< /Type /Font /Subtype /Type0 /BaseFont / /Encoding /Identity-H"
                                " /DescendantFonts  >>");
    std::unique_ptr<zkPDFFontABC> const copy(font.clone());
    EXPECT_TRUE(font == static_cast<zkPDFFontType0 const&>(*copy));
    EXPECT_TRUE(font != zkPDFFontType0(kName, zkPDFFontEncoding()));
}

TEST(zkPDFFontType1, WritesWidthsAndTheDescriptorReference)
{
    // An implicit base encoding leaves the /Encoding key out, whereas the WinAnsi font below
    // writes it after the descriptor reference.
    zkPDFFontType1 font(kName, zkPDFFontEncoding(zkPDFFontEncoding::kImplicitBaseEncoding), true);
    EXPECT_EQ(font.getClassID(), zkPDFFontABC::kPDFFontType1);
    EXPECT_EQ(font.getCharacterWidth(65), 0);
    EXPECT_TRUE(font.doAttachFontDescriptor());
    EXPECT_FALSE(font.hasFontDescriptorData());
    EXPECT_DOUBLE_EQ(font.getUnderlinePosition(), -100);
    EXPECT_EQ(dictionary(font), "<< /Type /Font /Subtype /Type1 /BaseFont / /FirstChar 32"
                                " /LastChar 255 /Widths [] /FontDescriptor -1 0 R >>");
    // Only this font receives an ID, so the other one still prints -1 and the clone must print 4.
    font.setFontDescriptorObjectID(4);
    zkPDFFontType1 const winAnsi(kName, zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding),
                                 false);
    EXPECT_EQ(dictionary(winAnsi), "<< /Type /Font /Subtype /Type1 /BaseFont / /FirstChar 32"
                                   " /LastChar 255 /Widths [] /FontDescriptor -1 0 R"
                                   " /Encoding /WinAnsiEncoding >>");
    std::unique_ptr<zkPDFFontABC> const copy(font.clone());
    EXPECT_TRUE(font == static_cast<zkPDFFontType1 const&>(*copy));
    EXPECT_NE(dictionary(*copy).find("/FontDescriptor 4 0 R"), std::string::npos);
    EXPECT_TRUE(font != winAnsi);
}

TEST(zkPDFFontType3, WritesItsProceduresEncodingAndWidths)
{
    // Unlike Type 1, this font starts its code range at 0 rather than 32 and writes no descriptor
    // reference.
    zkPDFFontType3 const font(kName, zkPDFFontEncoding(zkPDFFontEncoding::kImplicitBaseEncoding));
    EXPECT_EQ(font.getClassID(), zkPDFFontABC::kPDFFontType3);
    EXPECT_EQ(font.getSubtype(), zkPDFFontABC::kType3);
    EXPECT_EQ(font.getCharacterWidth(65), 0);
    EXPECT_FALSE(font.doAttachFontDescriptor());
    // The encoding is written also when empty: it names the glyph procedures.
    EXPECT_EQ(dictionary(font),
              "<< /Type /Font /Subtype /Type3 /FontBBox  /FontMatrix [] /CharProcs "
              " /Encoding /StandardEncoding /FirstChar 0 /LastChar 255 /Widths [] >>");
    std::unique_ptr<zkPDFFontABC> const copy(font.clone());
    EXPECT_TRUE(font == static_cast<zkPDFFontType3 const&>(*copy));
    // The name is the same on both sides, so the encoding alone makes the two fonts differ.
    EXPECT_TRUE(font != zkPDFFontType3(kName, zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding)));
    EXPECT_NE(font.serialize(2, 3, 3, 0, zkString_v3("t")).getStringSTL().find("mFontMatrix"),
              std::string::npos);
}
