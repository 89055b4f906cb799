/*
 * Checks how an exports element becomes a list of request objects, one for each request child and
 * in document order. A helper struct parses a small document, builds the exports part from it with
 * a fresh counter and hands out requests cast to their concrete class. The tests then read IDs,
 * file names, modes, format options and metadata through those requests. One test builds the part
 * directly, to see an error from deep inside a request leave the outer constructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkExportJPG.h"
#include "zkExportJS.h"
#include "zkExportPDF.h"
#include "zkExportPNG.h"
#include "zkExportSVG.h"
#include "zkExports.h"
#include "zkMetadata.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkXMLElement.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::Document;
using zkKernelTest::failureOf;

namespace {

// The exports part of a document, with a counter of its own.
struct Exports {
    explicit Exports(std::wstring const& content)
        : document(L"<zkgraph><exports>" + content + L"</exports></zkgraph>"),
          exports(document.settings(), counter, document.element(zkXMLElement::kExports))
    {
    }

    // A wrong index throws from at, and a request of another class throws std::bad_cast from the
    // reference cast, so a mismatch between markup and test ends the test instead of reading the
    // wrong type.
    template <class Request>
    Request const& request(unsigned long index) const
    {
        return dynamic_cast<Request const&>(*exports.getExports().at(index));
    }

    // The order of these members matters: they are initialised as declared, and exports is built
    // from the settings and element of document and from counter, so both must stand before it.
    Document document;
    zkObjectCounter counter;
    zkExports exports;
};

// Needs metadata that holds a dictionary with the ID info and a title in it; a caller that may
// have no metadata must ask hasMetadata first.
std::string titleOf(zkMetadata const& metadata)
{
    return metadata.getDictionaries()
        .at(zkString_v3("info"))
        .getProperty(zkString_v3("title"))
        .getStringSTL();
}

TEST(zkExports, AnEmptyElementAsksForNothing)
{
    Exports const e(L"");
    EXPECT_FALSE(e.exports.hasExports());
    // The exports part takes the first number of the fresh counter for itself, so its requests
    // start at 2.
    EXPECT_EQ(e.exports.getRefID(), 1);
    EXPECT_EQ(e.exports.getID().getStringSTL(), "_exports-1");
}

TEST(zkExports, EachRequestElementMakesItsRequestInDocumentOrder)
{
    Exports const e(L"<export_png file_name='a.png'/><export_pdf/><export_png id='again'/>"
                    L"<!-- no request --><export_bmp/><export_emf/><export_gif/><export_jpg/>"
                    L"<export_js/><export_svg/><export_tif/>");
    std::vector<long> ids;
    for (auto const& request : e.exports.getExports())
        ids.push_back(request->getClassID());
    // Ten requests come from ten elements and the markup comment adds none. The leading 7, 6, 7
    // are PNG, PDF and PNG: a repeated element makes a second request and does not replace the
    // first.
    EXPECT_EQ(ids, (std::vector<long>{7, 6, 7, 1, 3, 4, 5, 2, 8, 9}));
    zkExport_ABC const& first = *e.exports.getExports()[0];
    EXPECT_EQ(first.getFileName().getStringSTL(), "a.png");
    // Reference ID and generated ID are counted apart: the exports part already took 1, so this
    // request gets 2, yet it is the first PNG request and its ID ends in 1.
    EXPECT_EQ(first.getRefID(), 2);
    EXPECT_EQ(first.getID().getStringSTL(), "_export_png-1");
    // A written id is used as it stands, in place of a generated one.
    EXPECT_EQ(e.exports.getExports()[2]->getID().getStringSTL(), "again");
    // None of the elements writes file_exists, so this shows the default mode.
    for (auto const& request : e.exports.getExports())
        EXPECT_EQ(request->getFileExists(), zkExport_ABC::kFileReplace);
    EXPECT_TRUE(e.exports.getExports()[1]->getFileName().isEmpty());
}

// The file name is kept as written: nothing here reads or writes a file.
TEST(zkExports, FileNamesAndModesAreRecordedAsWritten)
{
    Exports const e(L"<export_png file_name='../up/out.png' file_exists='3'/>"
                    L"<export_tif file_name='http://example.org/x.tif'/>");
    EXPECT_EQ(e.exports.getExports()[0]->getFileName().getStringSTL(), "../up/out.png");
    // The attribute holds a number, and the 3 comes back as kFileThrowError.
    EXPECT_EQ(e.exports.getExports()[0]->getFileExists(), zkExport_ABC::kFileThrowError);
    EXPECT_EQ(e.exports.getExports()[1]->getFileName().getStringSTL(),
              "http://example.org/x.tif");
}

// The quality is the index of its name whether written or not.
TEST(zkExports, AJPEGQualityIsTheIndexOfItsName)
{
    // The attribute is a piece of markup, not just a value, so that a case can also leave it out.
    struct Case {
        wchar_t const* attribute;
        long quality;
    };
    Case const cases[] = {
        {L"", zkExportJPG::kQualityHigh},
        {L"quality='min'", zkExportJPG::kQualityMin},
        {L"quality='low'", zkExportJPG::kQualityLow},
        {L"quality='normal'", zkExportJPG::kQualityNormal},
        {L"quality='high'", zkExportJPG::kQualityHigh},
        {L"quality='max'", zkExportJPG::kQualityMax},
    };
    for (Case const& c : cases) {
        // The piece is spliced into the tag. The empty first case gives a tag without a quality,
        // which must yield kQualityHigh, the same index as the written name high.
        Exports const e(std::wstring(L"<export_jpg ") + c.attribute + L"/>");
        EXPECT_EQ(e.request<zkExportJPG>(0).getQuality(), c.quality);
    }
}

TEST(zkExports, FormatOptionsDefaultAndAreRead)
{
    // Requests come in pairs by format: the even index has no options and shows the defaults, the
    // odd one after it has them written.
    Exports const e(L"<export_js/><export_js minify='true' element_id='chart'/>"
                    L"<export_pdf/><export_pdf compress='true' embed_fonts='true'/>"
                    L"<export_svg/><export_svg minify='true' compress='true'/>");
    EXPECT_FALSE(e.request<zkExportJS>(0).getDoMinify());
    // Without an element_id the request reports the text auto, not an empty string.
    EXPECT_EQ(e.request<zkExportJS>(0).getElementID().getStringSTL(), "auto");
    EXPECT_TRUE(e.request<zkExportJS>(1).getDoMinify());
    EXPECT_EQ(e.request<zkExportJS>(1).getElementID().getStringSTL(), "chart");
    EXPECT_FALSE(e.request<zkExportPDF>(2).getDoCompress());
    EXPECT_FALSE(e.request<zkExportPDF>(2).getDoEmbedFonts());
    EXPECT_TRUE(e.request<zkExportPDF>(3).getDoCompress());
    EXPECT_TRUE(e.request<zkExportPDF>(3).getDoEmbedFonts());
    EXPECT_FALSE(e.request<zkExportSVG>(4).getDoMinify());
    EXPECT_FALSE(e.request<zkExportSVG>(4).getDoCompress());
    EXPECT_TRUE(e.request<zkExportSVG>(5).getDoMinify());
    EXPECT_TRUE(e.request<zkExportSVG>(5).getDoCompress());
}

TEST(zkExports, PDFAndSVGRequestsKeepTheirLastMetadataAndCopiesOwnTheirs)
{
    // Index 0 is a PDF request with two metadata elements, 1 an SVG request with one, 2 a JS
    // request, and 3 a PDF request with none, which serves below as the empty counterpart.
    Exports const e(L"<export_pdf>"
                    L"<metadata><dictionary id='info'><property id='title'>One</property>"
                    L"</dictionary></metadata>"
                    L"<metadata><dictionary id='info'><property id='title'>Two</property>"
                    L"</dictionary></metadata></export_pdf>"
                    L"<export_svg><metadata><dictionary id='info'><property id='title'>S"
                    L"</property></dictionary></metadata></export_svg>"
                    L"<export_js><metadata/></export_js><export_pdf/>");
    zkExportPDF const& pdf = e.request<zkExportPDF>(0);
    ASSERT_TRUE(pdf.hasMetadata());
    // The second metadata element takes the place of the first, so the title One is gone.
    EXPECT_EQ(titleOf(pdf.getMetadata()), "Two");
    EXPECT_EQ(titleOf(e.request<zkExportSVG>(1).getMetadata()), "S");

    // The caller owns what clone returns, hence the unique_ptr.
    std::unique_ptr<zkExport_ABC> copy(pdf.clone());
    zkExportPDF const& copied = dynamic_cast<zkExportPDF const&>(*copy);
    // Different addresses with equal content show that the clone has metadata of its own, while
    // the reference ID is carried over and not drawn anew.
    EXPECT_NE(&copied.getMetadata(), &pdf.getMetadata());
    EXPECT_EQ(titleOf(copied.getMetadata()), "Two");
    EXPECT_EQ(copied.getRefID(), pdf.getRefID());

    // The target starts without metadata, so the assignment has to give it some and not just
    // overwrite what is there.
    zkExportPDF assigned(e.request<zkExportPDF>(3));
    EXPECT_FALSE(assigned.hasMetadata());
    assigned = pdf;
    EXPECT_EQ(titleOf(assigned.getMetadata()), "Two");

    // Asking for metadata that is absent throws and returns no empty object.
    auto const failure = failureOf([&] { e.request<zkExportPDF>(3).getMetadata(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getMetadata");
    EXPECT_EQ(failure.info, "");
}

TEST(zkExports, AFailingRequestLeavesTheConstructor)
{
    // The PNG request is fine; the SVG request holds a dictionary without an id. The error raised
    // for that dictionary must pass through the metadata and the request unchanged.
    Document const document(L"<zkgraph><exports><export_png/><export_svg><metadata>"
                            L"<dictionary><property id='t'>x</property></dictionary>"
                            L"</metadata></export_svg></exports></zkgraph>");
    zkObjectCounter counter;
    auto const failure = failureOf([&] {
        zkExports(document.settings(), counter, document.element(zkXMLElement::kExports));
    });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kDictionaryKeyInvalid);
    EXPECT_EQ(failure.function, "addDictionary");
}

TEST(zkExports, TheDumpListsEachRequest)
{
    Exports const e(L"<export_jpg file_name='a.jpg'/><export_svg/>");
    std::string const dump = e.exports
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    // The constant kFileAppend shows up because constants are asked for as well as variables. The
    // SVG request is second in the list but still numbered 1, as each format has its own count.
    for (char const* item : {"mFileName", "a.jpg", "kFileAppend", "_export_svg-1"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    std::string const jpg = e.request<zkExportJPG>(0)
                                .serialize(zkSerialize::kTargetDebug,
                                           zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                .getStringSTL();
    // The base class file name in the text shows that the dump of a JPG request includes the part
    // it inherits, where the file name is kept.
    for (char const* item : {"kQualityNames", "mQuality", "zkExport_ABC.cpp", "a.jpg"})
        EXPECT_NE(jpg.find(item), std::string::npos) << item;
}

} // namespace
