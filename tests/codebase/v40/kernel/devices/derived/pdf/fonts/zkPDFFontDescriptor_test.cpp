/*
 * Checks the font descriptor dictionary: which rows are written, in what order and how numbers and
 * names are formatted. The attributes are filled by hand through the descriptor's own record, and
 * the text is then compared. A font name is what makes a descriptor count as having data; without
 * one nothing is written. Further tests fix what takes part in equality and that copies do not
 * share their attributes.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkPDFFontABC.h"
#include "zkPDFFontDescriptor.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {

// A Type 1 descriptor reads no font file: its attributes are what the test sets.
zkPDFFontDescriptor makeDescriptor(long fontType = zkPDFFontABC::kType1)
{
    return zkPDFFontDescriptor(fontType, zkPDFFontName(zkString_v3("Nosuchfont"), false, false),
                               zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding), false);
}

std::string dictionary(zkPDFFontDescriptor const& descriptor)
{
    zkStreamStringOut out;
    descriptor.getData(out);
    return out.getString().getStringSTL();
}

} // namespace

TEST(zkPDFFontDescriptor, WithoutAFontNameHasNoDataAndWritesNothing)
{
    zkPDFFontDescriptor const descriptor = makeDescriptor();
    EXPECT_FALSE(descriptor.hasData());
    EXPECT_EQ(dictionary(descriptor), "");
    // -1 marks a descriptor that has not been given an object ID.
    EXPECT_EQ(descriptor.getObjectID(), -1);
}

TEST(zkPDFFontDescriptor, NameAndBoxAloneWriteTheReadDefaults)
{
    zkPDFFontDescriptor descriptor = makeDescriptor();
    descriptor.getFontAttributes().setFontName(zkString_v3("Sample"));
    descriptor.getFontAttributes().setFontBBox(zkString_v3("[0 -200 1000 900]"));
    EXPECT_TRUE(descriptor.hasData());
    // The ascent reads as 1000 by default, but the cap height falls back on the stored ascent,
    // which is still 0. Optional rows such as /Leading are absent because their values are zero.
    EXPECT_EQ(dictionary(descriptor),
              "<< /Type /FontDescriptor /FontName /Sample /Flags 32 /FontBBox [0 -200 1000 900]"
              " /ItalicAngle 0 /Ascent 1000 /Descent 0 /CapHeight 0 /StemV 70 >>");
}

TEST(zkPDFFontDescriptor, WritesEveryRowInOrder)
{
    zkPDFFontDescriptor descriptor = makeDescriptor();
    // A reference into the descriptor, so each setter below changes what getData will write.
    zkPDFFontAttributes& a = descriptor.getFontAttributes();
    a.setFontName(zkString_v3("Sample"));
    a.setFontBBox(zkString_v3("[1 2 3 4]"));
    a.setItalicAngle(-12.5);
    // PDF numbers have no exponent form, so a value this large is expected in fixed notation with
    // six decimals, while 905.273 stays short.
    a.setAscent(1234567);
    a.setDescent(-212);
    a.setCapHeight(905.273);
    a.setStemV(88);
    a.setLeading(33);
    a.setXHeight(500);
    a.setStemH(44);
    a.setAvgCharWidth(480);
    a.setMaxCharWidth(1200);
    a.setMissingCharWidth(750);
    a.setCharSet(zkString_v3("(/a/b)"));
    a.setStyle(zkString_v3("<< >>"));
    a.setLanguage(zkString_v3("/en"));
    a.setFD(zkString_v3("<< /X 1 >>"));
    a.setCIDSet(zkString_v3("7 0 R"));
    // This comes after the angle because setting an angle recomputes the flags; here both ways
    // lead to 96.
    a.setFontFlags(96);
    EXPECT_EQ(dictionary(descriptor),
              "<< /Type /FontDescriptor /FontName /Sample /Flags 96 /FontBBox [1 2 3 4]"
              " /ItalicAngle -12.5 /Ascent 1234567.000000 /Descent -212 /CapHeight 905.273"
              " /StemV 88 /Leading 33 /XHeight 500 /StemH 44 /AvgWidth 480 /MaxWidth 1200"
              " /MissingWidth 750 /CharSet (/a/b) /Style << >> /Lang /en /FD << /X 1 >>"
              " /CIDSet 7 0 R >>");
}

TEST(zkPDFFontDescriptor, ZeroValuedOptionalRowsAndTinyAnglesStayOut)
{
    zkPDFFontDescriptor descriptor = makeDescriptor();
    zkPDFFontAttributes& a = descriptor.getFontAttributes();
    a.setFontName(zkString_v3("Sample"));
    // An angle this small has to come out as a plain 0, not as 4e-07. The row itself remains,
    // since the angle is not optional.
    a.setItalicAngle(0.0000004);
    // Setting a missing width of 0 explicitly is the same as leaving it unset: the row is omitted.
    a.setMissingCharWidth(0);
    std::string const text = dictionary(descriptor);
    EXPECT_NE(text.find(" /ItalicAngle 0 "), std::string::npos) << text;
    for (char const* key : {"/Leading", "/XHeight", "/StemH", "/AvgWidth", "/MaxWidth",
                            "/MissingWidth", "/CharSet", "/FontFile"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
}

TEST(zkPDFFontDescriptor, FontNamesFromFilesAreEscaped)
{
    zkPDFFontDescriptor descriptor = makeDescriptor();
    // Characters that cannot stand in a PDF name become # and two hex digits: the space is #20,
    // the parentheses are #28 and #29. The # itself turns into #23, so "#1" reads "#231".
    descriptor.getFontAttributes().setFontName(zkString_v3("My Font#1(x)"));
    EXPECT_NE(dictionary(descriptor).find(" /FontName /My#20Font#231#28x#29 /Flags"),
              std::string::npos);
}

TEST(zkPDFFontDescriptor, EqualityIsFontTypeAndAttributes)
{
    zkPDFFontDescriptor a = makeDescriptor();
    zkPDFFontDescriptor b = makeDescriptor();
    a.getFontAttributes().setFontName(zkString_v3("Sample"));
    b.getFontAttributes().setFontName(zkString_v3("Sample"));
    // One descriptor now has ID 12 and the other still -1, yet they must compare equal.
    b.setObjectID(12);
    EXPECT_TRUE(a == b);
    // Built from another name, another weight and another last argument. Once its attributes hold
    // the same font name it equals the first descriptor, so what it was built from does not count.
    zkPDFFontDescriptor const other(zkPDFFontABC::kType1,
                                    zkPDFFontName(zkString_v3("Other"), true, false),
                                    zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding), true);
    zkPDFFontDescriptor withOtherFile = other;
    withOtherFile.getFontAttributes().setFontName(zkString_v3("Sample"));
    EXPECT_TRUE(a == withOtherFile) << "the font file takes no part";
    EXPECT_TRUE(makeDescriptor() != makeDescriptor(zkPDFFontABC::kTrueType));
    b.getFontAttributes().setAscent(700);
    EXPECT_TRUE(a != b);
}

TEST(zkPDFFontDescriptor, CopiesOwnTheirAttributes)
{
    zkPDFFontDescriptor a = makeDescriptor();
    a.getFontAttributes().setFontName(zkString_v3("Sample"));
    zkPDFFontDescriptor b = a;
    // A change made through the copy must not reach the original, which still reads "Sample"
    // below.
    b.getFontAttributes().setFontName(zkString_v3("Changed"));
    EXPECT_EQ(a.getFontAttributes().getFontName().getStringSTL(), "Sample");
    a = b;
    EXPECT_TRUE(a == b);
    EXPECT_NE(a.serialize(2, 3, 2, 0, zkString_v3("d")).getStringSTL().find("mFontType"),
              std::string::npos);
}
