/*
 * Checks the PDF dictionary written for axial and radial shadings. The colour stops arrive as flat
 * records of five numbers, and each pair of neighbours becomes one interpolation function inside a
 * stitching function, with the inner positions as bounds. Optional entries such as /Extend,
 * /Domain and /BBox appear only when they carry usable values. Writing needs at least two whole
 * records, and the object number is kept apart from equality.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "zkPDFShadingPattern.h"
#include "zkRect2D.h"
#include "zkStreamStringOut.h"

using zkGRAPH::zkPDFShadingPattern;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkStreamStringOut;
using zkGRAPH::zkString_v3;

namespace {
// The second argument is the object number of the colour space, which the dictionary cites in
// place of the resource name.
std::string text(zkPDFShadingPattern const& shading, long colorSpace = 5)
{
    zkStreamStringOut out;
    shading.getData(out, colorSpace);
    return out.getString().getStringSTL();
}
// Red to blue, two records.
std::vector<double> const kRedToBlue = {0, 1, 0, 0, 1, 1, 0, 0, 1, 1};
} // namespace

TEST(zkPDFShadingPattern, TwoStopsAxial)
{
    zkPDFShadingPattern const shading(zkPDFShadingPattern::kTypeAxialShading, {0, 0, 100, 0},
                                      kRedToBlue, zkString_v3("/Cs1"));
    // Two records make one function, so there is one encode pair and no inner bound. In general n
    // records give n - 1 functions and n - 2 bounds.
    EXPECT_EQ(shading.getEncodeAsArray().getStringSTL(), "[0 1]");
    EXPECT_EQ(shading.getBoundsAsArray().getStringSTL(), "[]");
    EXPECT_EQ(text(shading),
              "<< /ShadingType 2 /ColorSpace 5 0 R /Function << /FunctionType 3 /Domain [0 1]"
              " /Encode [0 1] /Bounds [] /Functions [<< /FunctionType 2 /Domain [0 1]"
              " /C0 [1 0 0] /C1 [0 0 1] /N 1 >>] >> /Coords [0 0 100 0] /AntiAlias true >>");
    EXPECT_EQ(shading.getObjectID(), -1);
}

TEST(zkPDFShadingPattern, FourStopsRadialWithOptions)
{
    // Positions 0.25 and 0.75 are the inner ones and become the bounds. The tiny blue of the last
    // record is written as 0, since PDF numbers have no exponent form.
    std::vector<double> const stops = {0,    0, 0, 0, 1, 0.25, 1, 0, 0, 1,
                                       0.75, 0, 1, 0, 1, 1,    0, 0, 0.0000001, 1};
    zkPDFShadingPattern shading(zkPDFShadingPattern::kTypeRadialShading, {50, 50, 0, 50, 50, 40},
                                stops, zkString_v3("/Cs2"));
    EXPECT_EQ(shading.getBoundsAsArray().getStringSTL(), "[0.25 0.75]");
    EXPECT_EQ(shading.getEncodeAsArray().getStringSTL(), "[0 1 0 1 0 1]");
    EXPECT_EQ(shading.getSubFunctionsAsArray().getStringSTL(),
              "[<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0] /C1 [1 0 0] /N 1 >>"
              " << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >>"
              " << /FunctionType 2 /Domain [0 1] /C0 [0 1 0] /C1 [0 0 0] /N 1 >>]");
    // One flag is enough for /Extend to appear, and the other is then written as false.
    shading.setDoExtendStartColor(true);
    // A domain needs two values and a box needs a size, so neither this domain nor the zero box
    // below is written.
    shading.setDomain({0});
    shading.setBackground({1, 1, 1});
    shading.setBoundingBox(zkRect2D(0, 0, 0, 0));
    shading.setDoAntialiase(false);
    std::string const written = text(shading, 7);
    // The first 47 characters end just inside the function dictionary, which was compared in
    // detail above.
    EXPECT_EQ(written.substr(0, 47), "<< /ShadingType 3 /ColorSpace 7 0 R /Function <");
    EXPECT_NE(written.find("/Coords [50 50 0 50 50 40] /Extend [true false] /Background [1 1 1] >>"),
              std::string::npos) << written;
    EXPECT_EQ(written.find("/Domain [0]"), std::string::npos);
    EXPECT_EQ(written.find("/BBox"), std::string::npos);
    EXPECT_EQ(written.find("AntiAlias"), std::string::npos);
    EXPECT_EQ(written.find('\n'), std::string::npos);
    // With both values present the domain is written. The box is given as origin and size but
    // written as corners: 1 + 3 = 4 and 2 + 4 = 6.
    shading.setDomain({0, 1});
    shading.setBoundingBox(zkRect2D(1, 2, 3, 4));
    shading.setDoExtendStartColor(false);
    std::string const more = text(shading, 7);
    EXPECT_NE(more.find(" /Domain [0 1] /Background [1 1 1] /BBox [1 2 4 6] >>"), std::string::npos)
        << more;
    // With both flags false the entry is dropped, although getExtendData itself would still give
    // an array.
    EXPECT_EQ(more.find("/Extend"), std::string::npos);
}

TEST(zkPDFShadingPattern, TypesExtendsAndTooFewStops)
{
    // Types other than axial and radial, here 0 and 5, fall back to axial, which is 2.
    for (long type : {0L, 2L, 5L})
        EXPECT_EQ(zkPDFShadingPattern(type, {}, kRedToBlue, zkString_v3()).getShadingType(), 2);
    zkPDFShadingPattern both;
    both.setDoExtendStartColor(true);
    both.setDoExtendEndColor(true);
    EXPECT_EQ(both.getExtendData().getStringSTL(), "[true true]");
    EXPECT_EQ(zkPDFShadingPattern().getExtendData().getStringSTL(), "[false false]");
    // No record at all, and one record with a stray sixth number: both are short of the two
    // records that a function needs.
    for (auto const& stops : {std::vector<double>{}, std::vector<double>{0, 1, 1, 1, 1, 0.5}}) {
        zkPDFShadingPattern const shading(2, {0, 0, 1, 1}, stops, zkString_v3("/Cs1"));
        zkStreamStringOut out;
        EXPECT_THROW(shading.getData(out, 5), std::out_of_range);
        // The error must come before the first byte is written, so that no half-finished
        // dictionary is left in the stream.
        EXPECT_EQ(out.getSize(), 0UL);
    }
}

TEST(zkPDFShadingPattern, EqualityIgnoresOnlyTheObjectNumber)
{
    zkPDFShadingPattern const a(2, {0, 0, 1, 0}, kRedToBlue, zkString_v3("/Cs1"));
    zkPDFShadingPattern b(a);
    b.setObjectID(9);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b.getObjectID(), 9);
    std::vector<double> alpha = kRedToBlue;
    // Index 9 is the alpha of the second record. The written functions hold only red, green and
    // blue, yet a different alpha still makes the shadings unequal.
    alpha[9] = 0.5;
    EXPECT_NE(a, zkPDFShadingPattern(2, {0, 0, 1, 0}, alpha, zkString_v3("/Cs1")));
    EXPECT_NE(a, zkPDFShadingPattern(2, {0, 0, 1, 0}, kRedToBlue, zkString_v3("/Cs2")));
    EXPECT_NE(a, zkPDFShadingPattern(3, {0, 0, 1, 0}, kRedToBlue, zkString_v3("/Cs1")));
    zkPDFShadingPattern c(a);
    c.setDoExtendEndColor(true);
    EXPECT_NE(a, c);
    zkPDFShadingPattern d(a);
    d.setBoundingBox(zkRect2D(0, 0, 1, 1));
    EXPECT_NE(a, d);
    zkPDFShadingPattern& self = b;
    // The reference leads back to the same object, and self-assignment must keep its object
    // number.
    b = self;
    EXPECT_EQ(b.getObjectID(), 9);
}
