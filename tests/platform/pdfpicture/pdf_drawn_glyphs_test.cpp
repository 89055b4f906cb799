// The host's check of the Type 3 glyphs of a page the worker drew: each glyph procedure read by
// the walk's scanner as the renderer reads it, refused where it shows text, draws a form or a
// pattern, sets a font or a soft mask, or holds a word cairo never writes; cairo's own glyphs,
// of paths and of image masks, pass.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>

#include <zkplatform/capped_sink.h>
#include <zkplatform/pdf_drawn_page.h>

#include "pdf_drawn_shape.h"
#include "zkPdfPictureFixtures.h"

namespace {

using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// The resources of the glyphs (object 2): a form, an image and a form named with a "#" cairo
// never writes; graphics states plain, setting a font and setting a soft mask; a pattern.
std::string const kResources =
    "<< /XObject << /Fm 3 0 R /Im 4 0 R /F#m 3 0 R >> /ExtGState << /Plain 5 0 R /SetsFont 6 0 R /Masks 7 0 R >> "
    "/Pattern << /P 8 0 R >> >>";

// Holds one small document whose objects 2 to 9 stand for what a glyph procedure may name, so a
// test needs only the glyph's own text. GoogleTest makes a new fixture for each test, but the rows
// of one test share the same parsed document.
class GlyphCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An object's number is its place in this list, from 1: the catalogue is 1, kResources 2,
        // the form 3, the image 4, the three graphics states 5 to 7, the pattern 8 and the font 9.
        // The references in kResources and in the objects themselves rely on that, so an entry put
        // in the middle shifts the ones after it.
        mBytes = pdfOf({"<< /Type /Catalog >>", kResources,
                        streamObject("/Type /XObject /Subtype /Form /BBox [0 0 1000 1000]", "0 0 1000 1000 re f"),
                        streamObject("/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 "
                                     "/ColorSpace /DeviceGray",
                                     "x"),
                        "<< /Type /ExtGState /CA 0.5 >>", "<< /Type /ExtGState /Font [9 0 R 10] >>",
                        "<< /Type /ExtGState /SMask << /S /Alpha /G 3 0 R >> >>",
                        streamObject("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1", "0 0 1 1 re f"),
                        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
        // Set before parsing, so that warnings from reading the file are kept off the test's
        // output too.
        mPdf.setSuppressWarnings(true);
        // QPDF reads from this buffer without owning it and resolves objects later, when they are
        // asked for, so mBytes must not change once it has been handed over.
        mPdf.processMemoryFile("glyphs", mBytes.data(), mBytes.size());
    }
    // Passes the text as a glyph's already decoded bytes, with no stream or filter around it, and
    // object 2 as the resources its names are looked up in. Building the vector from the iterators
    // keeps zero bytes, and turns a char such as \x80 into 128 whether char is signed or not.
    bool accepted(std::string const& glyph)
    {
        return zkplatform::glyphDrawsOnlyPaths(std::vector<std::uint8_t>(glyph.begin(), glyph.end()),
                                               mPdf.getObjectByID(2, 0));
    }

    // Declared before mPdf so that it is destroyed after it: the document points into these bytes
    // for as long as it lives.
    std::string mBytes;
    QPDF mPdf;
};

// An 8 x 8 image mask as cairo writes one in a glyph: inline, its data bytes of every kind.
std::string const kCairosImageMask = std::string("q 1 0 0 -1 0 1 cm\nBI\n/IM true\n/W 8\n/H 8\n/BPC 1\n/D [1 0]\nID ") +
                                     std::string("\x80)\xff>\x0b%EI", 8) + "\nEI\nQ\n";

// The PDF cairo writes of "AB" in a user font whose glyphs fill a square, or (`masks`) whose "B"
// paints an 8 x 8 image mask.
std::string cairosTypeThree(bool masks)
{
    // Static members of a local struct convert to the plain function pointers cairo's C interface
    // takes; lambdas here could not call one another by name as mask calls square.
    struct Written {
        static cairo_status_t add(void* to, unsigned char const* data, unsigned length)
        {
            // Cairo hands the file over in pieces, in order, so each is appended by its length;
            // the data is binary and may hold zero bytes.
            static_cast<std::string*>(to)->append(reinterpret_cast<char const*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        }
        static cairo_status_t square(cairo_scaled_font_t*, unsigned long, cairo_t* cr, cairo_text_extents_t* extents)
        {
            // Glyph space has the font size as its unit and y pointing down. At size 40 this is a
            // box of 20 by 28 points hanging below the baseline: from y 60 to 88 on a page 100
            // high.
            cairo_rectangle(cr, 0, 0, 0.5, 0.7);
            cairo_fill(cr);
            // An advance of 0.8 is 32 points at size 40, so "B" starts at x 42, clear of the "A"
            // that covers 10 to 30.
            extents->x_advance = 0.8;
            return CAIRO_STATUS_SUCCESS;
        }
        static cairo_status_t mask(cairo_scaled_font_t* font, unsigned long glyph, cairo_t* cr, cairo_text_extents_t* extents)
        {
            // With no mapping callback set, a user font's glyph index is the character's Unicode
            // value, so the comparison with 'A' works. The masked document thus holds one glyph of
            // each kind.
            if (glyph == 'A')
                return square(font, glyph, cr, extents);
            cairo_surface_t* bits = cairo_image_surface_create(CAIRO_FORMAT_A1, 8, 8);
            // Cairo requires a flush before its pixels are touched directly and
            // cairo_surface_mark_dirty after; without the pair it may use contents it cached
            // earlier.
            cairo_surface_flush(bits);
            // One bit a pixel, so the eight pixels of a row fill its first byte, and the
            // alternating 0x55 and 0xaa make a checkerboard. Rows are a stride apart, not one
            // byte: cairo pads them to 32 bits, so row 3 begins at byte 12.
            for (int y = 0; y < 8; ++y)
                cairo_image_surface_get_data(bits)[y * cairo_image_surface_get_stride(bits)] = (y & 1) ? 0xaa : 0x55;
            cairo_surface_mark_dirty(bits);
            // Shrinks the 8 by 8 pixels to one unit of glyph space, 40 points square at this font
            // size.
            cairo_scale(cr, 1 / 8.0, 1 / 8.0);
            cairo_mask_surface(cr, bits, 0, 0);
            cairo_surface_destroy(bits);
            extents->x_advance = 0.8;
            return CAIRO_STATUS_SUCCESS;
        }
    };
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Written::add, &pdf, 200, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_font_face_t* face = cairo_user_font_face_create();
    // Must come before the face is first used for text, since cairo then makes a user font face
    // immutable and refuses the change.
    cairo_user_font_face_set_render_glyph_func(face, masks ? Written::mask : Written::square);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 40);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_move_to(cr, 10, 60);
    cairo_show_text(cr, "AB");
    // The context holds a reference to the surface, so it goes first. Destroying the surface below
    // then drops the last reference, which finishes the document and writes its end through
    // Written::add; the string is complete only after that.
    cairo_destroy(cr);
    cairo_font_face_destroy(face);
    cairo_surface_destroy(surface);
    return pdf;
}

}  // namespace

// Every refused row begins with `square`, which rows of the second table show to be accepted, so a
// refusal comes from what follows it. The second table also keeps a check that refuses everything
// from passing.
TEST_F(GlyphCheck, RefusesWhatCanReachAFontAndWordsCairoNeverWrites)
{
    std::string const square = "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f ";
    // Makes padding operands. With names(32), /Fm is the 33rd operand and /Im the 34th, so a
    // reader that keeps 33 ends on the form while one that looks at the last name sees an image.
    // With names(31) the array takes the 32nd place and /Fm is again the 33rd.
    auto const names = [](int count) {
        std::string operands;
        for (int i = 0; i < count; ++i) operands += " /X";
        return operands;
    };
    struct Row {
        char const* what;
        std::string glyph;
    } const refused[] = {
        {"Tf", square + "BT /F 10 Tf ET"},
        {"Tj", square + "(A) Tj"},
        {"TJ", square + "[(A) 10 (B)] TJ"},
        {"'", square + "(A) '"},
        {"\"", square + "0 0 (A) \""},
        {"a form drawn", square + "/Fm Do"},
        {"a name the resources lack drawn", square + "/None Do"},
        {"Do without a name", square + "Do"},
        {"a form drawn, its name carried across true", square + "/Fm true Do"},
        {"a form drawn, its name carried across null", square + "/Fm null Do"},
        {"a state that sets a font", square + "/SetsFont gs"},
        {"a state that sets a soft mask", square + "/Masks gs"},
        {"a state the resources lack", square + "/None gs"},
        {"a pattern by scn", square + "/Pattern cs /P scn"},
        {"a pattern by SCN", square + "/Pattern CS /P SCN"},
        {"a pattern by scn after its components", square + "/Pattern cs 0.5 0.5 0.5 /P scn"},
        // Read apart by the PDF library and the renderer: the form is drawn inside the glyph.
        {"a form after a bare ID", square + "ID /Fm Do EI"},
        {"a form after a bare ID and EI, behind a stray )", square + "ID x EI /Fm Do ) EI"},
        {"a form after an inline image, behind a stray )", square + "BI /W 1 /H 1 /BPC 8 /CS /G ID x EI /Fm Do ) EI"},
        {"a form named with a # the renderer keeps", square + "/F#m Do"},
        {"a Do the renderer reads after the number -", square + "/Fm -Do"},
        // The renderer keeps 33 operands and drops those past them: it draws the form.
        {"a form named as the 33rd operand of a Do that names an image last",
         square + names(32) + " /Fm /Im Do"},
        {"a form named past the operands kept, behind an operator the renderer keeps in an array",
         square + names(31) + " [q] /Fm /Im Do"},
        {"an array the end leaves open", square + "[1 2"},
        // The renderer reads on after an inline image's data otherwise than the scanner.
        {"a form after a filtered inline image's data, behind an EI with no white space before it",
         square + "BI /W 1 /H 1 /BPC 8 /CS /G /F /AHx ID 78>xEI /Fm Do EI\n"},
        {"a byte between an inline image's data and EI", square + "BI /IM true /W 8 /H 1 /BPC 1 ID xy\nEI\n"},
        {"an operator right after an inline image's EI", square + "BI /IM true /W 8 /H 1 /BPC 1 ID x\nEIq Q"},
        {"the end inside an inline image's data", square + "BI /IM true /W 8 /H 8 /BPC 1 ID xx"},
        {"the end before an inline image's EI", square + "BI /IM true /W 8 /H 1 /BPC 1 ID x\n"},
        {"a stray ]", square + "] 0 g"},
        {"a stray >>", square + ">> 0 g"},
        {"braces", square + "{ 0 g }"},
        {"an operator inside an array", square + "[0 g] pop"},
        // Words cairo never writes.
        {"a stray )", square + ")"},
        {"a > alone", square + "> 0 g"},
        {"a > at the end", square + ">"},
        {"a byte no hexadecimal digit in a hexadecimal string", square + "<4x> pop"},
        {"#00 in a name", square + "/a#00 BMC EMC"},
        {"a # without two digits", square + "/a#4 BMC EMC"},
        {"a # at a name's end", square + "/a# BMC EMC"},
        {"the end inside a string", square + "(open"},
        {"the end inside a hexadecimal string", square + "<41"},
        {"the end after a <", square + "<"},
        {"the end inside an escape", square + "(a\\"},
        {"the end inside a comment", square + "% no line end"},
        {"a number of two points", square + "1.2.3 w"},
        {"a + alone", square + "+ w"},
        {"a . alone", square + ". w"},
        {"a number with a sign after it", square + "5- w"},
        {"a vertical tab between operands and their operator", square + "0 0 1 1 re\vf"},
        {"a vertical tab between a name and Do", square + "/Im\vDo"},
        {"a byte past ASCII in an operator", square + "0 0 1 1 re f\x80"},
        {"a name longer than the scanner keeps", square + "/" + std::string(5000, 'a') + " BMC EMC"},
        {"an operator longer than the scanner keeps", square + std::string(5000, 'a')},
        {"an inline image the renderer begins past an operator of 127 bytes and the byte it drops",
         square + std::string(127, 'a') + "ZBI /W 1 /H 1 /BPC 8 /CS /G ID x\nEI\n"},
    };
    // EXPECT rather than ASSERT, so one failing row is named and the rest still run.
    for (Row const& row : refused)
        EXPECT_FALSE(accepted(row.glyph)) << row.what;

    // Several rows are the near neighbours of refused ones and fix where the line lies: /Im Do
    // beside /Fm Do, a comment with its line end beside one without, an operator of 127 bytes
    // alone beside the same one with more bytes run on to it.
    Row const drawn[] = {
        {"paths", square + "0 0 m 1000 1000 l h S"},
        {"an image of its resources", square + "q 1000 0 0 1000 0 0 cm /Im Do Q"},
        {"an image, its name carried across false", square + "/Im false Do"},
        {"a plain state", square + "/Plain gs"},
        {"a dash of an array", square + "[3 2] 0 d 0 0 m 1000 1000 l S"},
        {"colours by scn without a pattern", square + "/DeviceRGB cs 0.5 0.5 0.5 scn 0 g"},
        {"marked content with a dictionary", square + "/Span << /MCID 0 /Alt <FEFF 0041> /T (a\\)b) >> BDC EMC"},
        {"numbers as cairo writes them", "0.8 0 -0.0507812 -.5 1.074219 +1. d1 0 0 .5 0.7 re f"},
        {"a comment that ends its line", square + "% a note\n0 g"},
        {"an operator of 127 bytes", square + std::string(127, 'a')},
        {"an image mask as cairo writes it", kCairosImageMask},
        {"nothing", ""},
    };
    for (Row const& row : drawn)
        EXPECT_TRUE(accepted(row.glyph)) << row.what;
}

// Cairo's own Type 3 glyphs, of paths and of an image mask, each pass the check with its font's
// resources, and each page passes the host's whole check.
TEST(GlyphCheckOfCairo, CairosOwnTypeThreeGlyphsPass)
{
    for (bool const masks : {false, true}) {
        std::string const bytes = cairosTypeThree(masks);
        // The whole file is checked first; the loop below then takes the glyphs one by one, so
        // that a failure names the glyph and prints its text.
        EXPECT_TRUE(zkplatform::drawnPageSound(reinterpret_cast<std::uint8_t const*>(bytes.data()), bytes.size())) << masks;
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("cairo", bytes.data(), bytes.size());
        int glyphs = 0;
        bool inlined = false;
        for (QPDFObjectHandle object : pdf.getAllObjects()) {
            // Streams and other objects are passed over before getKey, which is meant for
            // dictionaries. A dictionary without /Subtype gives a null object, which equals no
            // name.
            if (!object.isDictionary() || !object.getKey("/Subtype").isNameAndEquals("/Type3"))
                continue;
            for (auto& [name, procedure] : object.getKey("/CharProcs").ditems()) {
                // A new sink for each glyph, since count, bytes and overflow last as long as the
                // sink. It keeps the bytes, up to 1,048,576 of them, because the check below reads
                // them.
                zkplatform::CappedSink sink(std::uint64_t{1} << 20, true);
                // Ends the test on failure, as a glyph decoded in part would say nothing about the
                // check.
                ASSERT_TRUE(zkplatform::pipeBounded(procedure, sink, qpdf_dl_generalized));
                std::string const text(sink.bytes().begin(), sink.bytes().end());
                inlined = inlined || text.find("BI") != std::string::npos;
                EXPECT_TRUE(zkplatform::glyphDrawsOnlyPaths(sink.bytes(), object.getKey("/Resources")))
                    << name << (masks ? " (image masks)" : "") << ":\n" << text;
                ++glyphs;
            }
        }
        // One glyph each for "A" and "B". Without this count a document in which no Type 3 font
        // was found would pass with nothing checked.
        EXPECT_GE(glyphs, 2) << masks;
        // Shows that the two runs really differ: BI must turn up in some glyph of the masked
        // document and in none of the one made of paths.
        EXPECT_EQ(inlined, masks);
    }
}
