#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkImageProperties.h"
#include "zkPDFColorSpace.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkPDFExtGState.h"
#include "zkPDFResources.h"
#include "zkPDFShadingPattern.h"
#include "zkPDFStream.h"
#include "zkPDFTilingPattern.h"
#include "zkPDFXObjectForm.h"
#include "zkPDFXObjectImage.h"

using namespace zkGRAPH;

namespace {
std::string s(zkString_v3 const& t) { return t.getStringSTL(); }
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
    EXPECT_EQ(s(resources.add(zkPDFColorSpace())), "/Cs1");
    EXPECT_EQ(s(resources.add(zkPDFColorSpace(zkPDFColorSpaceDeviceGray(false)))), "/Cs2");
    EXPECT_EQ(s(resources.add(zkPDFExtGState(zkString_v3("/ca"), zkString_v3("0.5")))), "/Gs1");
    EXPECT_EQ(s(resources.add(zkPDFExtGState(zkString_v3("/ca"), zkString_v3("0.5")))), "/Gs1");
    EXPECT_EQ(s(resources.add(rgbaImage(9))), "/Im1");
    EXPECT_EQ(s(resources.add(zkPDFXObjectForm())), "/Fm1");
    EXPECT_EQ(s(resources.add(zkPDFXObjectForm())), "/Fm1");
}

TEST(zkPDFResources, ProcSets)
{
    zkPDFResources resources;
    resources.setProcSets(0);
    EXPECT_EQ(s(resources.getProcSetArray()), "");
    resources.setProcSets(5);
    EXPECT_EQ(s(resources.getProcSetArray()), "/ProcSet [/PDF /ImageB]\r\n");
    resources.setProcSets(31);
    EXPECT_EQ(s(resources.getProcSetArray()), "/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\r\n");
}

TEST(zkPDFResources, ObjectsNumberedInWritingOrder)
{
    zkPDFResources resources;
    for (int i = 0; i < 10; ++i)
        resources.add(zkPDFColorSpace(zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceGray(false),
                                                             {static_cast<unsigned char>(i)})));
    resources.add(zkPDFExtGState(zkString_v3("/CA"), zkString_v3("0.25")));
    zkString_v3 const image = resources.add(rgbaImage(7));
    resources.add(zkPDFTilingPattern(image, 1, 3, zkRect2D(0, 0, 1, 1), 1, 1));
    resources.add(zkPDFTilingPattern(zkString_v3("/Im9"), 1, 3, zkRect2D(0, 0, 1, 1), 1, 1));
    resources.add(zkPDFShadingPattern(2, {0, 0, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, zkString_v3("/Cs2")));
    resources.add(zkPDFShadingPattern(2, {0, 0, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, zkString_v3("/Cs99")));
    resources.add(zkPDFXObjectForm());

    std::vector<unsigned char> bytes(100, ' ');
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
    for (unsigned long n = 5; n < 20; ++n)
        EXPECT_EQ(file.substr(offsets[n - 1], std::to_string(n).size() + 6), std::to_string(n) + " 0 obj")
            << n;
    // /Cs10 sorts between /Cs1 and /Cs2.
    EXPECT_EQ(s(resources.getColorSpaceDictionary()),
              "/ColorSpace << /Cs1 5 0 R /Cs10 6 0 R /Cs2 7 0 R /Cs3 8 0 R /Cs4 9 0 R /Cs5 10 0 R"
              " /Cs6 11 0 R /Cs7 12 0 R /Cs8 13 0 R /Cs9 14 0 R >>\r\n");
    EXPECT_EQ(s(resources.getExtGStateDictionary()), "/ExtGState << /Gs1 15 0 R >>\r\n");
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
    EXPECT_NE(file.find("/XObject << /Im1 17 0 R >>"), std::string::npos);
    EXPECT_EQ(s(resources.getShadingDictionary()), "/Shading << /Sh1 19 0 R >>\r\n");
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
    EXPECT_EQ(offsets.size(), 5UL);
    for (auto const& line : {resources.getColorSpaceDictionary(), resources.getExtGStateDictionary(),
                             resources.getXObjectDictionary(), resources.getPatternDictionary(),
                             resources.getShadingDictionary()})
        EXPECT_EQ(s(line), "");
    // Without offsets nothing is written either.
    resources.add(zkPDFColorSpace());
    std::vector<unsigned long> none;
    resources.getColorSpaceData(bytes, none);
    EXPECT_TRUE(bytes.empty());
}
