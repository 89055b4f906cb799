/*
 * Checks the registry that names a document's resources, writes them as numbered objects and lists
 * them in dictionaries. Adding returns a name, and an equal resource gets the name it already has.
 * The get...Data calls then append objects to one byte vector and record their offsets; since a
 * reference needs the number of an object already written, colour spaces and images go before the
 * patterns and shadings that use them. The dictionaries are read last, because they cite the
 * numbers given during writing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>
#include <zkplatform/files.h>

#include "zkImageProperties.h"
#include "zkPDFColorSpace.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkPDFConstants.h"
#include "zkPDFExtGState.h"
#include "zkPDFFont.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkPDFResources.h"
#include "zkPDFShadingPattern.h"
#include "zkPDFStream.h"
#include "zkPDFTilingPattern.h"
#include "zkPDFXObjectForm.h"
#include "zkPDFXObjectImage.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {
std::string s(zkString_v3 const& t) { return t.getStringSTL(); }
// Builds an image of a single pixel whose alpha byte sets it apart from other images. The alpha
// also calls for a separate mask object when the image is written.
zkPDFXObjectImage rgbaImage(unsigned char alpha)
{
    return zkPDFXObjectImage(1, 1, 8, 3, 1, 0, 3, zkImageProperties::kColorTypeRGBWithAlpha, 0,
                             zkPDFStream::kFilterNone, {1, 2, 3, alpha}, {});
}
} // namespace

TEST(zkPDFResources, NamesPerKindAndShared)
{
    zkPDFResources resources;
    EXPECT_EQ(s(resources.add(zkPDFColorSpace())), "/Cs1");
    // An equal colour space returns the existing name and uses up no number, so the next different
    // one is /Cs2. Each kind counts from 1 on its own.
    EXPECT_EQ(s(resources.add(zkPDFColorSpace())), "/Cs1");
    EXPECT_EQ(s(resources.add(zkPDFColorSpace(zkPDFColorSpaceDeviceGray(false)))), "/Cs2");
    EXPECT_EQ(s(resources.add(zkPDFExtGState(zkString_v3("/ca"), zkString_v3("0.5")))), "/Gs1");
    EXPECT_EQ(s(resources.add(zkPDFExtGState(zkString_v3("/ca"), zkString_v3("0.5")))), "/Gs1");
    EXPECT_EQ(s(resources.add(rgbaImage(9))), "/Im1");
    EXPECT_EQ(s(resources.add(zkPDFXObjectForm())), "/Fm1");
    // Two empty forms are equal, so they share a name too.
    EXPECT_EQ(s(resources.add(zkPDFXObjectForm())), "/Fm1");
}

TEST(zkPDFResources, ProcSets)
{
    zkPDFResources resources;
    resources.setProcSets(0);
    EXPECT_EQ(s(resources.getProcSetArray()), "");
    // The number is a set of bits, one per name in the order of the full list below: 5 = 1 + 4
    // selects the first and third, and 31 selects all five. With no bit set, even the key is left
    // out.
    resources.setProcSets(5);
    EXPECT_EQ(s(resources.getProcSetArray()), "/ProcSet [/PDF /ImageB]\r\n");
    resources.setProcSets(31);
    EXPECT_EQ(s(resources.getProcSetArray()), "/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\r\n");
}

TEST(zkPDFResources, ObjectsNumberedInWritingOrder)
{
    zkPDFResources resources;
    // The palettes differ in their single byte, so none of the ten spaces is shared and the names
    // reach /Cs10.
    for (int i = 0; i < 10; ++i)
        resources.add(zkPDFColorSpace(zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceGray(false),
                                                             {static_cast<unsigned char>(i)})));
    resources.add(zkPDFExtGState(zkString_v3("/CA"), zkString_v3("0.25")));
    zkString_v3 const image = resources.add(rgbaImage(7));
    // The pattern refers to its image by the name that add returned, so the image has to be
    // registered first.
    resources.add(zkPDFTilingPattern(image, 1, 3, zkRect2D(0, 0, 1, 1), 1, 1));
    // No image has the name /Im9, so this pattern is accepted by add but skipped when written. The
    // same goes for the shading with /Cs99 below.
    resources.add(zkPDFTilingPattern(zkString_v3("/Im9"), 1, 3, zkRect2D(0, 0, 1, 1), 1, 1));
    resources.add(zkPDFShadingPattern(2, {0, 0, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, zkString_v3("/Cs2")));
    resources.add(zkPDFShadingPattern(2, {0, 0, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, zkString_v3("/Cs99")));
    resources.add(zkPDFXObjectForm());

    std::vector<unsigned char> bytes(100, ' ');
    // Object n starts at offsets[n - 1], and the last entry is where the next object will start.
    // Five entries therefore mean that the next object is number 5, which starts behind the 100
    // filler bytes.
    std::vector<unsigned long> offsets = {0, 0, 0, 0, 100};
    resources.getColorSpaceData(bytes, offsets);
    resources.getExtGStateData(bytes, offsets);
    resources.getFontData(bytes, offsets);
    resources.getXObjectImageData(bytes, offsets);
    resources.getXObjectFormData(bytes, offsets);
    resources.getXObjectPostScriptData(bytes, offsets);
    resources.getTilingPatternData(bytes, offsets);
    resources.getShadingPatternData(bytes, offsets);
    // Ten spaces 5 to 14, the state 15, the mask 16, the image 17, one pattern 18, one shading 19.
    ASSERT_EQ(offsets.size(), 20UL);
    EXPECT_EQ(offsets.back(), bytes.size());
    std::string const file(bytes.begin(), bytes.end());
    // The six extra characters are the length of " 0 obj" after the digits of the number.
    for (unsigned long n = 5; n < 20; ++n)
        EXPECT_EQ(file.substr(offsets[n - 1], std::to_string(n).size() + 6), std::to_string(n) + " 0 obj")
            << n;
    // /Cs10 sorts between /Cs1 and /Cs2.
    EXPECT_EQ(s(resources.getColorSpaceDictionary()),
              "/ColorSpace << /Cs1 5 0 R /Cs10 6 0 R /Cs2 7 0 R /Cs3 8 0 R /Cs4 9 0 R /Cs5 10 0 R"
              " /Cs6 11 0 R /Cs7 12 0 R /Cs8 13 0 R /Cs9 14 0 R >>\r\n");
    EXPECT_EQ(s(resources.getExtGStateDictionary()), "/ExtGState << /Gs1 15 0 R >>\r\n");
    // The alpha is written as a gray image of its own, ahead of the colour image, so that /SMask
    // can cite a known number.
    EXPECT_NE(file.find("16 0 obj\r\n<< /Type /XObject /Subtype /Image /Width 1 /Height 1"
                        " /BitsPerComponent 8 /ColorSpace /DeviceGray"),
              std::string::npos);
    EXPECT_NE(file.find("17 0 obj\r\n<< /Type /XObject /Subtype /Image /Width 1 /Height 1"
                        " /BitsPerComponent 8 /ColorSpace /DeviceRGB /SMask 16 0 R"),
              std::string::npos);
    // Forms have no content and are not written; skipped patterns are not listed.
    EXPECT_EQ(s(resources.getXObjectDictionary()), "/XObject << /Im1 17 0 R >>\r\n");
    EXPECT_EQ(s(resources.getPatternDictionary()), "/Pattern << /Pa1 18 0 R >>\r\n");
    EXPECT_NE(file.find("18 0 obj\r\n<< /Type /Pattern"), std::string::npos);
    // This text comes from the pattern object, which carries its own resource dictionary for the
    // image it paints.
    EXPECT_NE(file.find("/XObject << /Im1 17 0 R >>"), std::string::npos);
    EXPECT_EQ(s(resources.getShadingDictionary()), "/Shading << /Sh1 19 0 R >>\r\n");
    // /Cs2 is third in the sorted order, after /Cs1 and /Cs10, hence object 7.
    EXPECT_NE(file.find("19 0 obj\r\n<< /ShadingType 2 /ColorSpace 7 0 R"), std::string::npos);
    EXPECT_EQ(s(resources.getFontDictionary()), "");
}

TEST(zkPDFResources, EmptyRegistryWritesNothing)
{
    zkPDFResources resources;
    std::vector<unsigned char> bytes;
    std::vector<unsigned long> offsets = {0, 0, 0, 0, 17};
    resources.getColorSpaceData(bytes, offsets);
    resources.getXObjectImageData(bytes, offsets);
    resources.getShadingPatternData(bytes, offsets);
    EXPECT_TRUE(bytes.empty());
    // No object was written, so the offsets stay as they were and the next number is still 5.
    EXPECT_EQ(offsets.size(), 5UL);
    // A kind without written objects gives no line at all, not an empty dictionary.
    for (auto const& line : {resources.getColorSpaceDictionary(), resources.getExtGStateDictionary(),
                             resources.getXObjectDictionary(), resources.getPatternDictionary(),
                             resources.getShadingDictionary()})
        EXPECT_EQ(s(line), "");
    // Without offsets nothing is written either.
    resources.add(zkPDFColorSpace());
    // An empty offset list gives no starting point for numbers or positions, so even a registered
    // colour space is not written.
    std::vector<unsigned long> none;
    resources.getColorSpaceData(bytes, none);
    EXPECT_TRUE(bytes.empty());
}

// Embedded font programs come first, then every descriptor (citing its program), then every
// font dictionary (citing its descriptor); fonts without a program or a descriptor skip those
// passes, and the numbers continue the objects written before.
TEST(zkPDFResources, FontProgramsBeforeDescriptorsBeforeFonts)
{
    // The process number in the path keeps test runs that overlap from sharing a directory.
    fs::path const dir = fs::temp_directory_path() / ("zkpdfresources-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf",
                  dir / "dejavu sans.ttf", fs::copy_options::overwrite_existing);
    // The font folders are a global setting and are reset below, so that later tests do not look
    // in a deleted directory.
    zkplatform::setFontFolders({dir.string() + "/"});
    // The size is taken now because the directory is gone by the time it is compared.
    auto const fileSize = fs::file_size(dir / "dejavu sans.ttf");
    zkPDFFontEncoding const encoding(zkPDFFontEncoding::kEncoding_CP1252);
    // The three fonts cover the three cases: program and descriptor, neither of them, and a
    // descriptor alone. Helvetica gets neither even with embedding switched on.
    zkPDFFont const embedded(zkPDFFontName(zkString_v3("DejaVu Sans"), false, false), encoding,
                             zkPDFConstants::kFontEmbedAll);
    zkPDFFont const standard(zkPDFFontName(zkString_v3("Helvetica"), false, false), encoding,
                             zkPDFConstants::kFontEmbedAll);
    zkPDFFont const bold(zkPDFFontName(zkString_v3("DejaVu Sans"), true, false), encoding,
                         zkPDFConstants::kFontEmbedNone);
    // The object numbers expected below rest on these answers; one program more or less would
    // shift all that follow.
    ASSERT_TRUE(embedded.doAttachFontFile());
    ASSERT_FALSE(bold.doAttachFontFile());
    ASSERT_TRUE(bold.doAttachFontDescriptor());

    zkPDFResources resources;
    // The colour space takes number 5, which shows that the fonts continue the numbering at 6.
    resources.add(zkPDFColorSpace());
    EXPECT_EQ(s(resources.add(embedded)), "/F1");
    EXPECT_EQ(s(resources.add(standard)), "/F2");
    EXPECT_EQ(s(resources.add(bold)), "/F3");
    std::vector<unsigned char> bytes(100, ' ');
    std::vector<unsigned long> offsets = {0, 0, 0, 0, 100};
    resources.getColorSpaceData(bytes, offsets);
    resources.getFontData(bytes, offsets);
    // The folders are reset and the directory is removed only after the font data has been
    // written.
    zkplatform::setFontFolders({});
    fs::remove_all(dir);

    // The space 5; the program 6; the descriptors 7 and 8; the fonts 9, 10 and 11.
    ASSERT_EQ(offsets.size(), 12UL);
    EXPECT_EQ(offsets.back(), bytes.size());
    std::string const file(bytes.begin(), bytes.end());
    // Cuts out object n, from its own offset to that of the next one: object 7 spans offsets[6] to
    // offsets[7]. The last object, 11, runs to the end of the bytes.
    auto object = [&](unsigned long n) {
        unsigned long const end = n < 11 ? offsets[n] : bytes.size();
        return file.substr(offsets[n - 1], end - offsets[n - 1]);
    };
    for (unsigned long n = 5; n < 12; ++n) {
        std::string const head = std::to_string(n) + " 0 obj\r\n";
        EXPECT_EQ(object(n).substr(0, head.size()), head) << n;
        // The closing text with its line end is eight characters long, so each object must end
        // exactly where the next begins.
        EXPECT_EQ(object(n).substr(object(n).size() - 8), "endobj\r\n") << n;
    }
    // The program: the whole file's length, compressed.
    std::string const program = "6 0 obj\r\n<< /Length1 " + std::to_string(fileSize) + " /Filter /FlateDecode /Length ";
    EXPECT_EQ(object(6).substr(0, program.size()), program);
    EXPECT_NE(object(6).find("\r\nstream\r\n"), std::string::npos);
    EXPECT_NE(object(6).find("endstream\r\nendobj\r\n"), std::string::npos);
    EXPECT_NE(object(7).find("/Type /FontDescriptor"), std::string::npos) << object(7);
    EXPECT_NE(object(7).find(" /FontFile2 6 0 R"), std::string::npos) << object(7);
    // Descriptor 8 belongs to the bold font, since Helvetica has none; without embedding it must
    // not cite a program.
    EXPECT_NE(object(8).find("/Type /FontDescriptor"), std::string::npos) << object(8);
    EXPECT_EQ(object(8).find("/FontFile"), std::string::npos) << object(8);
    EXPECT_NE(object(9).find("/Subtype /TrueType"), std::string::npos) << object(9);
    EXPECT_NE(object(9).find(" /FontDescriptor 7 0 R"), std::string::npos) << object(9);
    EXPECT_NE(object(10).find("/BaseFont /Helvetica"), std::string::npos) << object(10);
    // Helvetica still gets its font dictionary, only without a descriptor reference.
    EXPECT_EQ(object(10).find("/FontDescriptor"), std::string::npos) << object(10);
    EXPECT_NE(object(11).find(" /FontDescriptor 8 0 R"), std::string::npos) << object(11);
    EXPECT_EQ(s(resources.getFontDictionary()), "/Font << /F1 9 0 R /F2 10 0 R /F3 11 0 R >>\r\n");
}
