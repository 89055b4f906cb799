// The worker's drawing of a picture, in the suite's own process: a page that passed the checks of
// the picture but drew more than the host takes of a drawn page (each drawing of an image comes
// back as an image of its own, at the image's own size however small it is drawn) is refused by
// the worker itself, before anything is handed over; the pages the host takes are answered
// drawn, and the host's test of a drawn page passes them.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <qpdf/QPDF.hh>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <zkplatform/pdf_picture_answer.h>

#include <zkplatform/pdf_drawn_page.h>
#include <zkplatform/pdf_of_objects.h>
#include <zkplatform/poppler_reading.h>
#include "pdf_page_document.h"
#include "pdf_picture_draw.h"
#include "zkPdfPictureFixtures.h"

namespace {

using zkPdfPictureFixtures::blackImage;

// How many image objects of each size ("width x height") a drawn page holds.
std::map<std::string, int> imagesBySize(std::vector<std::uint8_t> const& drawn)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("drawn", reinterpret_cast<char const*>(drawn.data()), drawn.size());
    std::map<std::string, int> sizes;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!object.isStream() || !object.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
            continue;
        QPDFObjectHandle dict = object.getDict();
        ++sizes[std::to_string(dict.getKey("/Width").getIntValue()) + " x " +
                std::to_string(dict.getKey("/Height").getIntValue())];
    }
    return sizes;
}

TEST(PdfPictureDraw, APageDrawnPastWhatTheHostTakesIsRefusedByTheWorker)
{
    struct Case {
        char const* what;
        std::string pdf;
        bool drawn;
        std::map<std::string, int> images;  // of a page drawn
    };
    Case const cases[] = {
        {"a 2,048 x 2,048 image drawn 100 times over the whole page",
         zkPdfPictureFixtures::imageDrawnTimes(blackImage(2048, 2048, 4), 100), false, {}},
        // Thumbnails of 72 x 32 units: the image is not shrunk to them.
        {"a 2,048 x 2,048 image drawn as 100 thumbnails",
         zkPdfPictureFixtures::imageAsThumbnails(blackImage(2048, 2048, 4), 100), false, {}},
        {"a 512 x 512 image drawn as 100 thumbnails", zkPdfPictureFixtures::imageAsThumbnails(blackImage(512, 512, 1), 100),
         true, {{"512 x 512", 100}}},
        {"a 16 x 16 image tiled over the page", zkPdfPictureFixtures::imageTiledOverThePage(blackImage(16, 16, 1)), true,
         {{"16 x 16", 1}}},
    };
    for (Case const& c : cases) {
        std::vector<std::uint8_t> answer =
            zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(c.pdf.data()), c.pdf.size(), 1);
        std::size_t const answered = answer.size();
        zkplatform::PdfAnswer read;
        ASSERT_TRUE(zkplatform::readPdfAnswer(std::move(answer), 1, read)) << c.what;
        // The document is read as it was: only the page is refused.
        EXPECT_EQ(read.header.document, zkplatform::kPdfDocumentOpened) << c.what;
        EXPECT_EQ(read.header.pageCount, 1u) << c.what;
        if (c.drawn) {
            EXPECT_EQ(read.header.page, zkplatform::kPdfPageDrawn) << c.what;
            EXPECT_TRUE(zkplatform::drawnPageSound(read.drawn.data(), read.drawn.size())) << c.what;
            EXPECT_EQ(imagesBySize(read.drawn), c.images) << c.what;
        } else {
            EXPECT_EQ(read.header.page, zkplatform::kPdfPageDamaged) << c.what;
            EXPECT_EQ(read.header.drawnBytes, 0u) << c.what;
            EXPECT_EQ(answered, sizeof(zkplatform::PdfAnswerHeader)) << c.what;
        }
    }
}

// The text poppler reads on a drawn page.
std::string drawnText(std::vector<std::uint8_t> const& drawn)
{
    bool locked = false;
    PopplerDocument* doc = zkplatform::popplerDocumentOf(drawn.data(), drawn.size(), false, locked);
    if (doc == nullptr)
        return "";
    PopplerPage* page = poppler_document_get_page(doc, 0);
    char* text = page != nullptr ? poppler_page_get_text(page) : nullptr;
    std::string const read = text != nullptr ? text : "";
    g_free(text);
    if (page != nullptr)
        g_object_unref(page);
    g_object_unref(doc);
    return read.substr(0, read.find_last_not_of(" \n") + 1);
}

// The colour poppler draws at (x, y) points from the top left of a drawn page, as 0xRRGGBB.
std::uint32_t drawnColourAt(std::vector<std::uint8_t> const& drawn, double x, double y)
{
    bool locked = false;
    PopplerDocument* doc = zkplatform::popplerDocumentOf(drawn.data(), drawn.size(), false, locked);
    if (doc == nullptr)
        return 0xffffffffu;
    PopplerPage* page = poppler_document_get_page(doc, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The drawn page is kPdfPageScale units a point.
    cairo_translate(cr, -x * zkplatform::kPdfPageScale, -y * zkplatform::kPdfPageScale);
    if (page != nullptr)
        poppler_page_render(page, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::uint32_t const colour = *reinterpret_cast<std::uint32_t const*>(cairo_image_surface_get_data(surface)) & 0xffffffu;
    cairo_surface_destroy(surface);
    if (page != nullptr)
        g_object_unref(page);
    g_object_unref(doc);
    return colour;
}

// What a page's drawing reads beyond the page itself comes with it into the document of the page
// alone: the optional content's configuration of the catalogue (a layer hidden stays hidden), a
// form's widget with its field, what the page inherits from its page tree (its box, its turn);
// and it is drawn as poppler draws the whole document.
TEST(PdfPictureDraw, WhatAPageDrawsBeyondItselfIsDrawnAsInTheWholeDocument)
{
    using zkPdfPictureFixtures::pdfOf;
    using zkPdfPictureFixtures::streamObject;
    std::string const red = "1 0 0 rg 0 0 100 100 re f";
    struct Case {
        char const* what;
        std::string pdf;
        double x, y;  // from the shown page's top left, in points
        std::uint32_t colour;
    };
    Case const cases[] = {
        {"a red layer that the catalogue hides",
         pdfOf({"<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R] /D << /OFF [5 0 R] >> >> >>",
                "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Properties << /L 5 0 R >> >> "
                "/Contents 4 0 R >>",
                streamObject("", "/OC /L BDC " + red + " EMC"), "<< /Type /OCG /Name (Layer) >>"}),
         50, 50, 0xffffff},
        {"a widget whose field is in the form, drawn by its appearance",
         pdfOf({"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] >> >>",
                "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Annots [6 0 R] /Contents 4 0 R >>",
                streamObject("", ""), "<< /FT /Btn /T (Box) /Kids [6 0 R] >>",
                "<< /Type /Annot /Subtype /Widget /Parent 5 0 R /P 3 0 R /Rect [0 0 100 100] /F 4 /AP << /N 7 0 R >> >>",
                streamObject("/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "0 0 1 rg 0 0 100 100 re f")}),
         50, 50, 0x0000ff},
        {"a page that inherits its box and a quarter turn",
         pdfOf({"<< /Type /Catalog /Pages 2 0 R >>",
                "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 200 100] /Rotate 90 >>",
                "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", streamObject("", red)}),
         // Turned clockwise, the red left half of the page is its top half shown.
         50, 50, 0xff0000},
    };
    for (Case const& c : cases) {
        std::vector<std::uint8_t> answer =
            zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(c.pdf.data()), c.pdf.size(), 1);
        zkplatform::PdfAnswer read;
        ASSERT_TRUE(zkplatform::readPdfAnswer(std::move(answer), 1, read)) << c.what;
        ASSERT_EQ(read.header.page, zkplatform::kPdfPageDrawn) << c.what;
        EXPECT_EQ(drawnColourAt(read.drawn, c.x, c.y), c.colour) << c.what;
    }
}

// A page of a document of thousands, each of its pages linked to the others, is checked and
// drawn from what the page uses: its links are copied, never the pages they lead to.
TEST(PdfPictureDraw, APageOfALinkedDocumentCostsWhatThePageHolds)
{
    int const links = 60;
    std::string const pdf = zkPdfPictureFixtures::linkedDocument(40, 100, links);
    for (int const pageNumber : {1, 2, 2500, 4000}) {
        QPDF from;
        from.setSuppressWarnings(true);
        from.processMemoryFile("linked", pdf.data(), pdf.size());
        ASSERT_EQ(zkplatform::documentPages(from), 4000);
        QPDF alone;
        // The page, its content, its links, its inherited font and no other.
        EXPECT_EQ(zkplatform::copyPageAlone(from, pageNumber, alone), std::size_t(3 + links)) << pageNumber;
        ASSERT_EQ(alone.getAllPages().size(), 1u);
        QPDFObjectHandle page = alone.getAllPages()[0];
        EXPECT_EQ(page.getKey("/MediaBox").unparse(), "[ 0 0 200 100 ]") << pageNumber;
        EXPECT_EQ(page.getKey("/Annots").getArrayNItems(), links) << pageNumber;
        EXPECT_TRUE(page.getKey("/Annots").getArrayItem(0).getKey("/Dest").getArrayItem(0).isNull()) << pageNumber;

        std::vector<std::uint8_t> answer =
            zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(pdf.data()), pdf.size(), pageNumber);
        zkplatform::PdfAnswer read;
        ASSERT_TRUE(zkplatform::readPdfAnswer(std::move(answer), pageNumber, read)) << pageNumber;
        EXPECT_EQ(read.header.document, zkplatform::kPdfDocumentOpened) << pageNumber;
        EXPECT_EQ(read.header.pageCount, 4000u) << pageNumber;
        EXPECT_EQ(read.header.page, zkplatform::kPdfPageDrawn) << pageNumber;
        EXPECT_EQ(drawnText(read.drawn), "Page " + std::to_string(pageNumber)) << pageNumber;
    }
}

// A picture as cairo writes one: text in a face of the system, accented letters among it (which
// faces draw as composites of their base letter and accent) at several sizes, a shape shown
// through a soft mask of a gradient, and one painted half transparent.
std::string cairosPicture()
{
    struct Written {
        static cairo_status_t add(void* to, unsigned char const* data, unsigned length)
        {
            static_cast<std::string*>(to)->append(reinterpret_cast<char const*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        }
    };
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Written::add, &pdf, 300, 200);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (int size = 8; size <= 40; size += 8) {
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, 10, 10 + 4.5 * size);
        cairo_show_text(cr, "Zo\u00eb's caf\u00e9, \u00c5ngstr\u00f6m \u00f1\u00e7\u0151");
    }
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 300, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source_rgb(cr, 0, 0.6, 0);
    cairo_rectangle(cr, 0, 150, 300, 50);
    cairo_clip(cr);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_reset_clip(cr);
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 200, 20, 80, 80);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return pdf;
}

// Whether the PDF holds the key anywhere in its dictionaries.
bool holdsKey(std::string const& pdf, std::string const& key)
{
    QPDF read;
    read.setSuppressWarnings(true);
    read.processMemoryFile("pdf", pdf.data(), pdf.size());
    for (QPDFObjectHandle object : read.getAllObjects()) {
        QPDFObjectHandle dictionary = object.isStream() ? object.getDict() : object;
        if (dictionary.isDictionary() && dictionary.hasKey(key))
            return true;
        if (dictionary.isDictionary())
            for (auto item : dictionary.ditems())
                if (item.second.isDictionary() && item.second.hasKey(key))
                    return true;
    }
    return false;
}

// Page k of a tree of the pages given, objects from 3 on in order ("P<k>" a page k, whose media
// box is 100 + k wide, or a node of the tree), under a root node (object 2) of the kids and the
// count given.
std::string pageTreeOf(std::string const& rootKids, std::string const& rootCount, std::vector<std::string> const& nodes)
{
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [" + rootKids};
    for (std::string const& node : nodes)
        objects.push_back(node.rfind("P", 0) == 0 ? "<< /Type /Page /MediaBox [0 0 " +
                                                        std::to_string(100 + std::stoi(node.substr(1))) +
                                                        " 100] /Resources << >> >>"
                                                  : node);
    objects[1] += "] /Count " + rootCount + " >>";
    return zkplatform::pdfOfObjects(objects);
}

// A page is the page of its number in the order the tree's kids list them, whatever the counts
// of the nodes on the way say: a node that counts fewer or more pages than it holds showed the
// page of another number. A tree that lists a node twice (a loop, or a node under two), or that
// nests deeper than any document (100,000 nodes, which ended the worker on its stack), is
// refused, as is a page that is not there.
TEST(PdfPictureDraw, APageIsThePageOfItsNumberInTheTree)
{
    std::vector<std::string> chain;
    for (int i = 0; i < 100000; ++i)
        chain.push_back("<< /Type /Pages /Kids [" + std::to_string(i + 4) + " 0 R] /Count 1 >>");
    chain.push_back("P1");
    struct Case {
        char const* what;
        std::string pdf;
        int pageNumber;
        int shown;  // the page drawn, 0 where the document is refused, -1 where it has no such page
    } const cases[] = {
        // 2: root, 3: a node of pages 1 and 2 counting 1 of them, 4 to 6: pages 1 to 3.
        {"a node counting fewer pages than it holds", pageTreeOf("3 0 R 6 0 R", "3", {"<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 1 >>", "P1", "P2", "P3"}), 2, 2},
        {"the page after it", pageTreeOf("3 0 R 6 0 R", "3", {"<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 1 >>", "P1", "P2", "P3"}), 3, 3},
        {"a node counting more pages than it holds", pageTreeOf("3 0 R 5 0 R 6 0 R", "3", {"<< /Type /Pages /Kids [4 0 R] /Count 2 >>", "P1", "P2", "P3"}), 2, 2},
        {"a node of a negative count", pageTreeOf("3 0 R 6 0 R", "3", {"<< /Type /Pages /Kids [4 0 R 5 0 R] /Count -5 >>", "P1", "P2", "P3"}), 3, 3},
        {"a root counting more pages than there are", pageTreeOf("3 0 R", "3", {"<< /Type /Pages /Kids [4 0 R] /Count 2 >>", "P1"}), 2, 0},
        {"past the root's count", pageTreeOf("3 0 R", "1", {"<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 2 >>", "P1", "P2"}), 2, -1},
        {"a node that is its own kid", pageTreeOf("3 0 R", "2", {"<< /Type /Pages /Kids [4 0 R 3 0 R] /Count 2 >>", "P1"}), 2, 0},
        {"a page before the loop", pageTreeOf("3 0 R", "2", {"<< /Type /Pages /Kids [4 0 R 3 0 R] /Count 2 >>", "P1"}), 1, 1},
        {"a node listed twice", pageTreeOf("3 0 R 3 0 R", "2", {"<< /Type /Pages /Kids [4 0 R] /Count 1 >>", "P1"}), 2, 0},
        {"100,000 nodes deep", pageTreeOf("3 0 R", "1", chain), 1, 0},
    };
    for (Case const& c : cases) {
        std::vector<std::uint8_t> answer =
            zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(c.pdf.data()), c.pdf.size(), c.pageNumber);
        zkplatform::PdfAnswer read;
        ASSERT_TRUE(zkplatform::readPdfAnswer(std::move(answer), c.pageNumber, read)) << c.what;
        if (c.shown == 0) {
            EXPECT_NE(read.header.page, zkplatform::kPdfPageDrawn) << c.what;
            continue;
        }
        EXPECT_EQ(read.header.document, zkplatform::kPdfDocumentOpened) << c.what;
        if (c.shown < 0) {
            EXPECT_EQ(read.header.page, zkplatform::kPdfPageAnswerNone) << c.what;
            continue;
        }
        EXPECT_EQ(read.header.page, zkplatform::kPdfPageDrawn) << c.what;
        EXPECT_EQ(read.header.cropBox[2], 100.0 + c.shown) << c.what;
    }
}

}  // namespace

// What the host's test of a drawn page holds a page's fonts, soft masks and maps of codes to
// text to (their glyphs as they expand, the pixels of every use of a mask, the codes each map
// maps) passes a page of them as cairo writes it, and the worker's drawing of it.
TEST(PdfPictureDraw, CairosFontsSoftMasksAndMapsOfTextPass)
{
    std::string const picture = cairosPicture();
    for (char const* key : {"/SMask", "/ToUnicode", "/FontFile2", "/Group"})
        ASSERT_TRUE(holdsKey(picture, key)) << "cairo's picture holds no " << key;
    EXPECT_TRUE(zkplatform::drawnPageSound(reinterpret_cast<std::uint8_t const*>(picture.data()), picture.size()))
        << "cairo's own page";
    zkplatform::PdfAnswer read;
    ASSERT_TRUE(zkplatform::readPdfAnswer(
        zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(picture.data()), picture.size(), 1), 1, read));
    ASSERT_EQ(read.header.page, zkplatform::kPdfPageDrawn);
    std::string const drawn(read.drawn.begin(), read.drawn.end());
    for (char const* key : {"/SMask", "/ToUnicode"})
        EXPECT_TRUE(holdsKey(drawn, key)) << "the worker's drawing holds no " << key;
    EXPECT_TRUE(zkplatform::drawnPageSound(read.drawn.data(), read.drawn.size())) << "the worker's drawing";
}
