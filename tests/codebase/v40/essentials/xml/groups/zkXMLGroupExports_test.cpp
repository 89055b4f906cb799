/*
 * Checks the export elements, one per output format, and the kExports container around them.
 * Names, keyword values and child lists are tested with the shared tables, while text and boolean
 * options are evaluated by hand and read back with getString or getBoolValue. The checks work on
 * values in memory, so running them writes no export.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupExports, AttributeNames)
{
    // Options follow the format: "compress" is known for PDF and SVG but not for JS, "minify" for
    // SVG but not for PDF. Settings of a single export, such as "file_name", are unknown on the
    // container.
    expectNames({
        {E::kExports, "file_name", C::kAttributeNameUnknown},
        {E::kExportJPG, "Quality", C::kAttributeNameCaseMismatch},
        {E::kExportPNG, "quality", C::kAttributeNameUnknown},
        {E::kExportPDF, "compress", C::kAttrConstExportCompress},
        {E::kExportSVG, "compress", C::kAttrConstExportCompress},
        {E::kExportJS, "compress", C::kAttributeNameUnknown},
        {E::kExportSVG, "minify", C::kAttrConstExportMinify},
        {E::kExportPDF, "minify", C::kAttributeNameUnknown},
        {E::kExportPDF, "embed_fonts", C::kAttrConstExportEmbedFonts},
        {E::kExportJS, "element_id", C::kAttrConstExportElementID},
        {E::kExportTIF, "file_name", C::kAttrConstExportFileName},
        // The mode its reader reads stands on every export.
        {E::kExportBMP, "file_exists", C::kAttrConstExportFileExists},
        {E::kExportJS, "file_exists", C::kAttrConstExportFileExists},
        {E::kExports, "file_exists", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroupExports, AttributeValues)
{
    // The two attributes share Kind::Keyword but are read differently. Quality is a word, so
    // "best" raises kNoKeyword. The file mode is a number with a range, so "0" raises kOutOfRange,
    // and "7" with the fallback on comes down to 4, the same result as a plain "4".
    expectValues({
        {E::kExportJPG, C::kAttrConstExportQuality, "normal", false, Kind::Keyword, 2, 0, 0},
        {E::kExportJPG, C::kAttrConstExportQuality, "", true, Kind::Keyword, 3, 0, 0},
        {E::kExportJPG, C::kAttrConstExportQuality, "best", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kExportPNG, C::kAttrConstExportFileExists, "", true, Kind::Keyword, 2, 0, 0},
        {E::kExportPNG, C::kAttrConstExportFileExists, "4", false, Kind::Keyword, 4, 0, 0},
        {E::kExportPNG, C::kAttrConstExportFileExists, "7", true, Kind::Keyword, 4, 0, 0},
        {E::kExportPNG, C::kAttrConstExportFileExists, "0", false, Kind::Keyword, 0, 0,
         kOutOfRange},
    });

    zkXMLValue elementID = valueOf("", false);
    zkXMLElement(E::kExportJS).evaluateValue(C::kAttrConstExportElementID, elementID);
    EXPECT_EQ(elementID.getString().getStringSTL(), "auto");

    // A file name is typed as written; nothing here opens or checks it.
    zkXMLValue file = valueOf("../out/chart.pdf", false);
    // The relative path must come back unchanged, with its leading dots and slashes, so whoever
    // uses the name has to resolve it.
    zkXMLElement(E::kExportPDF).evaluateValue(C::kAttrConstExportFileName, file);
    EXPECT_EQ(file.getString().getStringSTL(), "../out/chart.pdf");

    // A new boolean option that starts as off can be covered by adding its element and attribute
    // here.
    struct Case {
        long element;
        long attribute;
    } const offByDefault[] = {
        {E::kExportPDF, C::kAttrConstExportEmbedFonts}, {E::kExportPDF, C::kAttrConstExportCompress},
        {E::kExportSVG, C::kAttrConstExportMinify},     {E::kExportSVG, C::kAttrConstExportCompress},
        {E::kExportJS, C::kAttrConstExportMinify},
    };
    for (Case const& c : offByDefault) {
        zkXMLValue value = valueOf("", true);
        zkXMLElement(c.element).evaluateValue(c.attribute, value);
        EXPECT_FALSE(value.getBoolValue()) << nameOf(c.element);
        // Turning the option on shows that the evaluator reads the text; one that always answered
        // false would pass the first check.
        zkXMLValue on = valueOf("true", false);
        zkXMLElement(c.element).evaluateValue(c.attribute, on);
        EXPECT_TRUE(on.getBoolValue()) << nameOf(c.element);
    }
}

TEST(zkXMLGroupExports, ChildRules)
{
    // A format may be exported more than once, so two kExportPDF pass. Metadata depends on the
    // format: kExportSVG takes it, even twice, while kExportPNG and the container refuse it.
    expectChildren({
        {E::kExports, {E::kExportPDF, E::kExportPDF, E::kExportJS}, kOk},
        {E::kExports, {E::kMetadata}, kInvalid},
        {E::kExportPDF, {E::kExportPDF}, kInvalid},
        {E::kExportSVG, {E::kMetadata, E::kMetadata}, kOk},
        {E::kExportPNG, {E::kMetadata}, kInvalid},
    });
}
