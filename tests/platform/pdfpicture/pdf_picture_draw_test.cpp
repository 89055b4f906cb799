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
