// The content-stream texts that the old-interface PDF device writes for strokes, paints,
// pictures, lines and fills, texts and markers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkDevicePDF_OLD.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkFont_OLD.h"
#include "zkGObject2D.h"
#include "zkImageMapping_OLD.h"
#include "zkImage_OLD.h"
#include "zkLinearGradient.h"
#include "zkLocalization.h"
#include "zkPDFFormat.h"
#include "zkPDFStream.h"
#include "zkPath2D_OLD.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkRect2D.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkStreamStringOut.h"
#include "zkText_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkUserSettings.h"
#include "zkWaveStroke.h"

using zkGRAPH::zkRect2D;

namespace {

// Turns the library's own string into a std::string, so that gtest can compare and print it.
std::string text(zkGRAPH::zkString_v3 const& s) { return s.getStringSTL(); }

// Counts occurrences of needle, overlapping ones included, because each search resumes one
// character after the last hit. The tests use it to show that a resource was written once and then
// shared.
std::size_t count(std::string const& haystack, std::string const& needle)
{
    std::size_t n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

// A device of 200 by 100 points, opened: what a test draws follows the flip of open().
class PdfOldDrawing : public ::testing::Test {
protected:
    // Width and height are set before open(), whose flip depends on the page size. Whatever open()
    // itself wrote is skipped by taking the content's length afterwards as the first mark.
    PdfOldDrawing() : mDevice(&mSettings)
    {
        mDevice.setWidth(200);
        mDevice.setHeight(100);
        mDevice.open();
        mStart = content().size();
    }
    // Copies the current page's content stream into a string. Patterns, shadings and fonts are
    // defined outside this stream, which just names them, so tests that check their definitions
    // read file() instead.
    std::string content() const
    {
        zkGRAPH::zkStreamStringOut out;
        mDevice.getPage().getBuffer(out);
        return out.getBuffer()->str();
    }
    // What was drawn since the last call.
    std::string drawn()
    {
        // The content may only grow between two calls: substr() throws when mStart lies beyond the
        // end. Since the mark moves on with every call, an expectation also covers all drawing
        // since the previous drawn(), not just the last statement.
        std::string const all = content();
        std::string const added = all.substr(mStart);
        mStart = all.size();
        return added;
    }
    // The file's text once the device is closed.
    std::string file()
    {
        // Closing comes first because the resource objects are looked for in the finished data.
        // Tests call this last, after all their drawing.
        mDevice.close();
        return std::string(mDevice.getData().begin(), mDevice.getData().end());
    }
    // A gradient from opaque red to blue. alpha2 selects the route through the device: 255 matches
    // the first stop's alpha and lets a fill be a shading, while another value, such as 128,
    // forces a picture pattern. The caller keeps ownership and hands the device a bare pointer.
    static std::unique_ptr<zkLinearGradient> twoStops(short alpha2, float first = 0, float last = 1)
    {
        auto g = std::make_unique<zkLinearGradient>(0.5, false);
        g->addColor(255, 0, 0, 255, first);
        g->addColor(0, 0, 255, alpha2, last);
        return g;
    }

    // Declared before the device, so that it is built first and destroyed last: the device's
    // constructor is given its address.
    zkUserSettings mSettings;
    zkDevicePDF_OLD mDevice;
    // Length of the page content already consumed by drawn().
    std::size_t mStart = 0;
    zkBasicPaint mRed{short(255), short(0), short(0)};
    zkBasicPaint mBlue{short(0), short(0), short(255)};
};

// A PDF graphics state starts with width 1, flat cap, miter join, miter limit 10 and no dashes.
// The device writes an operator just for what differs, with a tolerance of about 0.001 on the
// numbers. A default zkBasicStroke therefore gives "2 J", its square cap, and nothing else.
TEST_F(PdfOldDrawing, StrokeStateIsWhatDiffersFromTheInitialState)
{
    // The dashed strokes are built from these arrays, which stay in scope for the whole loop. A
    // dashed stroke is written with "0 J" even when it asks for a round cap, as the "dashed" case
    // does.
    float const dashes[] = {3, 2};
    float const zeros[] = {0, 0};
    struct Case {
        char const* name;
        zkBasicStroke stroke;
        // Kept beside the stroke because the constructors used here take no miter limit; the loop
        // applies it.
        float miter;
        char const* expected;
    } cases[] = {
        {"default", zkBasicStroke(), 10, "2 J "},
        {"flat miter", zkBasicStroke(1, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter), 10, ""},
        {"round bevel", zkBasicStroke(2, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinBevel), 10,
         "2 w 1 J 2 j "},
        {"round join", zkBasicStroke(1, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinRound), 10, "1 j "},
        {"dashed", zkBasicStroke(1, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinMiter, 2, dashes, 0), 10,
         "0 J [3 2] 0 d "},
        // A pattern that strokes nothing is drawn solid, not as an array readers refuse.
        {"dashes of nothing", zkBasicStroke(1, 2, zeros, 0), 10, "0 J [] 0 d "},
        {"width within 0.001", zkBasicStroke(1.0005f, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter),
         10, ""},
        {"width below", zkBasicStroke(0.9995f, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter), 10, ""},
        {"width beyond", zkBasicStroke(1.002f, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter), 10,
         "1.002 w "},
        {"miter within", zkBasicStroke(1, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter), 10.0005f, ""},
        {"miter", zkBasicStroke(1, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinBevel), 4, "2 j 4 M "},
    };
    // The cases are not const, since the miter limit is set on each stroke in place. All cases
    // share one device and still expect full operator texts, so setting up a stroke must not
    // depend on the stroke before it.
    for (Case& c : cases) {
        c.stroke.setMiterLimit(c.miter);
        mDevice.setUpBasicStroke(&c.stroke);
        EXPECT_EQ(drawn(), c.expected) << c.name;
    }
    // A wave stroke adds no state operators, even through the general setUpStroke().
    zkWaveStroke wave;
    mDevice.setUpStroke(&wave);
    EXPECT_EQ(drawn(), "");
}

TEST_F(PdfOldDrawing, LinesPathsAndFillsAreOneBlockEach)
{
    zkBasicStroke stroke;
    using P = zkPath2D_OLD;
    // The verbs use two of the five points: move and line take one each, close takes none. The
    // remaining points must be ignored, which is why the path below ends after "5 6 l h".
    std::vector<short> const verbs = {P::kVerbMoveTo, P::kVerbLineTo, P::kVerbClose};
    std::vector<float> const xs = {1, 5, 9, 13, 17}, ys = {2, 6, 10, 14, 18};
    float const bounds[4] = {0, 0, 10, 10};

    mDevice.drawLine2D(&stroke, &mRed, 10, 20, 30, 40, nullptr);
    EXPECT_EQ(drawn(), "q 2 J 10 20 m 30 40 l 1 0 0 RG S Q\r\n");
    // The two ends are 0.0005 apart in x and y. Such a line counts as having no length, and not
    // even an empty block is written.
    mDevice.drawLine2D(&stroke, &mRed, 10, 20, 10.0005f, 20.0005f, nullptr);
    EXPECT_EQ(drawn(), "");
    // Five points: two segments, the last point alone.
    mDevice.drawLineArray2D(&stroke, &mRed, xs, ys, bounds);
    // Points are taken in pairs, (1,2)-(5,6) and (9,10)-(13,14), so the fifth point, (17,18), has
    // no partner and is left out.
    EXPECT_EQ(drawn(), "q 2 J 1 2 m 5 6 l 9 10 m 13 14 l 1 0 0 RG S Q\r\n");
    // Both points are (4,4). The segment is dropped as it is for a single line, but here the block
    // with its stroke state and colour is still written.
    std::vector<float> const same = {4, 4};
    mDevice.drawLineArray2D(&stroke, &mRed, same, same, bounds);
    EXPECT_EQ(drawn(), "q 2 J 1 0 0 RG S Q\r\n");
    // A closed polygon ends with "s", which closes and strokes in one operator; the open one below
    // ends with "S".
    mDevice.drawPolygon2D(&stroke, &mBlue, {0, 10, 10}, {0, 0, 10}, bounds, true);
    EXPECT_EQ(drawn(), "q 2 J 0 0 m 10 0 l 10 10 l 0 0 1 RG s Q\r\n");
    mDevice.drawPolygon2D(&stroke, &mBlue, {0, 10}, {0, 0}, bounds, false);
    EXPECT_EQ(drawn(), "q 2 J 0 0 m 10 0 l 0 0 1 RG S Q\r\n");
    // An outline of one point and a fill of no points write nothing. fillPath2D() further down
    // differs: without any verbs it still writes its block, with colour and operator but no path.
    mDevice.drawPolygon2D(&stroke, &mBlue, {0}, {0}, bounds, false);
    mDevice.fillPolygon2D(&mBlue, {}, {}, bounds, 1);
    EXPECT_EQ(drawn(), "");
    mDevice.drawPath2D(&stroke, &mRed, verbs, xs, ys, nullptr);
    EXPECT_EQ(drawn(), "q 2 J 1 2 m 5 6 l h 1 0 0 RG S Q\r\n");
    // Even-odd winding ends with "f*", non-zero with "f". Other tests pass the bare numbers: 1
    // gives "f*" and 2 gives "f".
    mDevice.fillPolygon2D(&mRed, {0, 10, 10}, {0, 0, 10}, bounds, zkGObject2D::kWindingEvenOdd);
    EXPECT_EQ(drawn(), "q 0 0 m 10 0 l 10 10 l 1 0 0 rg f* Q\r\n");
    mDevice.fillPath2D(&mRed, verbs, xs, ys, bounds, zkGObject2D::kWindingNonZero);
    EXPECT_EQ(drawn(), "q 1 2 m 5 6 l h 1 0 0 rg f Q\r\n");
    mDevice.fillPath2D(&mRed, {}, {}, {}, nullptr, zkGObject2D::kWindingNonZero);
    EXPECT_EQ(drawn(), "q 1 0 0 rg f Q\r\n");

    // The clip goes into every block; invisible strokes, transparent paints and the two
    // operations this device leaves alone write nothing.
    mDevice.setClipRect(0, 0, 50, 50, 0);
    mDevice.fillPolygon2D(&mRed, {0, 10}, {0, 10}, nullptr, 2);
    EXPECT_EQ(drawn(), "q 0 50 m 50 50 l 50 0 l 0 0 l h W* n 0 0 m 10 10 l 1 0 0 rg f Q\r\n");
    // Without this reset the clip path would also open the wave stroke's block at the end of this
    // test.
    mDevice.resetClipRegion();
    // A width of 0 makes the stroke invisible, and an alpha of 0 does the same for the paint.
    // Either is enough to suppress the whole block.
    zkBasicStroke none(0.0f);
    zkBasicPaint clear(0, 0, 0, 0);
    mDevice.drawLine2D(&none, &mRed, 0, 0, 5, 5, nullptr);
    mDevice.drawPath2D(&stroke, &clear, verbs, xs, ys, nullptr);
    mDevice.fillPath2D(&clear, verbs, xs, ys, nullptr, 1);
    mDevice.drawImage(nullptr);
    mDevice.drawSelectionKnobs(nullptr);
    EXPECT_EQ(drawn(), "");

    // A wave stroke keeps the initial stroke state.
    zkWaveStroke wave;
    // The block is expected only if a default wave stroke is visible at all. Its text has no "2
    // J", unlike the blocks of a default basic stroke.
    if (wave.isVisible()) {
        mDevice.drawLine2D(&wave, &mRed, 0, 0, 5, 5, nullptr);
        EXPECT_EQ(drawn(), "q 0 0 m 5 5 l 1 0 0 RG S Q\r\n");
    }
}

// A shadow is passed in place of a paint: the device draws the same shape in the shadow's inner
// paint, moved by its offset. With an offset of (3, 3) the line from (0,0) to (10,10) becomes
// (3,3) to (13,13), in blue.
TEST_F(PdfOldDrawing, ShadowsMoveThePointsButNotThePaintRectangle)
{
    zkBasicStroke stroke;
    zkShadow_OLD shadow(&mBlue, 3, 3);
    zkShadow_OLD invisible(&mBlue, 3, 3);
    zkBasicPaint clear(0, 0, 0, 0);
    // The shadow's visibility follows its inner paint, so a fully transparent one makes fills and
    // strokes write nothing.
    invisible.setPaint(&clear);
    std::vector<short> const verbs = {zkPath2D_OLD::kVerbMoveTo, zkPath2D_OLD::kVerbLineTo};
    std::vector<float> const xs = {0, 10}, ys = {0, 10};

    mDevice.drawLine2D(&stroke, &shadow, 0, 0, 10, 10, nullptr);
    EXPECT_EQ(drawn(), "q 2 J 3 3 m 13 13 l 0 0 1 RG S Q\r\n");
    mDevice.drawLineArray2D(&stroke, &shadow, xs, ys, nullptr);
    EXPECT_EQ(drawn(), "q 2 J 3 3 m 13 13 l 0 0 1 RG S Q\r\n");
    mDevice.drawPolygon2D(&stroke, &shadow, xs, ys, nullptr, true);
    EXPECT_EQ(drawn(), "q 2 J 3 3 m 13 13 l 0 0 1 RG s Q\r\n");
    mDevice.fillPolygon2D(&shadow, xs, ys, nullptr, 1);
    EXPECT_EQ(drawn(), "q 3 3 m 13 13 l 0 0 1 rg f* Q\r\n");
    mDevice.drawPath2D(&stroke, &shadow, verbs, xs, ys, nullptr);
    EXPECT_EQ(drawn(), "q 2 J 3 3 m 13 13 l 0 0 1 RG S Q\r\n");
    mDevice.fillPath2D(&shadow, verbs, xs, ys, nullptr, 2);
    EXPECT_EQ(drawn(), "q 3 3 m 13 13 l 0 0 1 rg f Q\r\n");
    mDevice.fillPath2D(&invisible, verbs, xs, ys, nullptr, 2);
    mDevice.drawLine2D(&stroke, &invisible, 0, 0, 10, 10, nullptr);
    EXPECT_EQ(drawn(), "");

    // A gradient shadow of a stroked path would fill an outline that is never made: nothing,
    // where a clip to an empty path would let its shading flood the page.
    auto gradient = twoStops(255);
    zkShadow_OLD gradientShadow(gradient.get(), 3, 3);
    float const bounds[4] = {0, 0, 10, 10};
    // The bounds are given, so missing bounds are not the reason that nothing is drawn.
    mDevice.drawPath2D(&stroke, &gradientShadow, verbs, xs, ys, bounds);
    EXPECT_EQ(drawn(), "");
}

// A pattern of this kind is a mask that paints just its set pixels. The device therefore draws the
// shape twice, first in white and then with the pattern, so that the gaps show white and not what
// lies beneath.
TEST_F(PdfOldDrawing, BlackAndWhitePatternsLieOnWhite)
{
    zkBasicStroke stroke;
    short const red[] = {255, 0, 0};
    // Three colour components mean an opaque paint; the four-component array further down adds
    // alpha. The pattern is uncoloured, so its colour is passed at use: "1 0 0 /Pa1 scn".
    zkBasicPaint pattern(3, red, 5);
    mDevice.fillPolygon2D(&pattern, {0, 10, 10}, {0, 0, 10}, nullptr, 2);
    EXPECT_EQ(drawn(), "q 0 0 m 10 0 l 10 10 l 1 g f Q\r\n"
                       "q 0 0 m 10 0 l 10 10 l /Cs1 cs 1 0 0 /Pa1 scn f Q\r\n");
    // The same pattern again is the same resources; with alpha the white takes it too.
    short const translucent[] = {255, 0, 0, 128};
    zkBasicPaint half(4, translucent, 5);
    mDevice.drawLine2D(&stroke, &half, 0, 0, 10, 0, nullptr);
    // Both blocks use the same /Gs1. If the white block lacked it, an opaque white line would lie
    // under a half transparent pattern.
    EXPECT_EQ(drawn(), "q 2 J 0 0 m 10 0 l 1 G /Gs1 gs S Q\r\n"
                       "q 2 J 0 0 m 10 0 l /Cs1 CS 1 0 0 /Pa1 SCN /Gs1 gs S Q\r\n");
    // One fill and one stroke, with different alpha, share a single pattern object, because colour
    // and alpha are given where the pattern is used. PaintType 2 marks it as uncoloured, and the
    // matrix enlarges its unit cell to the 8 by 8 pixels of the mask.
    std::string const pdf = file();
    EXPECT_EQ(count(pdf, "/Type /Pattern"), 1u);
    EXPECT_NE(pdf.find("/PaintType 2 /TilingType 1"), std::string::npos);
    EXPECT_NE(pdf.find("/Matrix [8 0 0 8 0 0]"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/ImageMask true"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/Width 8 /Height 8"), std::string::npos) << pdf;
    // 128 / 255 = 0.501961. "/CA" is the alpha for strokes; fills use the lower-case "/ca".
    EXPECT_NE(pdf.find("/CA 0.501961"), std::string::npos) << pdf;
}

// The setup methods write the colour state and return what remains to be done. kPaintWithOperator
// means that the caller still has to add the fill or stroke operator, so none appears in these
// texts.
TEST_F(PdfOldDrawing, SolidPaintsGiveTheirColourAndAlpha)
{
    zkRect2D const rect(0, 0, 10, 10);
    EXPECT_EQ(mDevice.setUpFillPaint(&mBlue, rect), zkDevicePDF_OLD::kPaintWithOperator);
    EXPECT_EQ(drawn(), "0 0 1 rg ");
    // An alpha below 255 adds a graphics state after the colour. The opaque paint before it writes
    // no "gs".
    zkBasicPaint half(0, 0, 255, 128);
    EXPECT_EQ(mDevice.setUpBorderPaint(&half, rect), zkDevicePDF_OLD::kPaintWithOperator);
    EXPECT_EQ(drawn(), "0 0 1 RG /Gs1 gs ");
    // A colour pattern is the predefined texture tiled at its own size.
    short const blue[] = {0, 0, 255};
    // This pattern carries its own colours, so no components stand before /Pa1, unlike the black
    // and white patterns.
    zkBasicPaint textured(3, blue, 65);
    EXPECT_EQ(mDevice.setUpFillPaint(&textured, rect), zkDevicePDF_OLD::kPaintWithOperator);
    EXPECT_EQ(drawn(), "/Cs1 cs /Pa1 scn ");
    std::string const pdf = file();
    EXPECT_NE(pdf.find("/Matrix [64 0 0 64 0 0]"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/Width 64 /Height 64"), std::string::npos) << pdf;
}

// Resource names are numbered per device in order of first use, and a repeated resource keeps its
// name. The expected numbers thus depend on the calls before them, so inserting or reordering
// drawings here changes the later texts.
TEST_F(PdfOldDrawing, GradientsWithOneAlphaAreShadingsClippedToThePath)
{
    zkBasicStroke stroke;
    auto linear = twoStops(255);
    // Left, top, right, bottom: an area 100 wide and 50 high. zkRect2D takes x, y, width and
    // height instead, so the same four numbers mean different areas in the two forms.
    float const bounds[4] = {10, 20, 110, 70};
    // The shading paints the clipped path: no fill operator follows it.
    mDevice.fillPolygon2D(linear.get(), {10, 110, 110}, {20, 20, 70}, bounds, 2);
    // Winding 2 clips with "W". The "n" ends the path without painting it, and "sh" then fills the
    // clip.
    EXPECT_EQ(drawn(), "q 10 20 m 110 20 l 110 70 l h W n /Sh1 sh Q\r\n");
    zkRadialGradient radial;
    radial.addColor(255, 0, 0, 128, 0.0f);
    radial.addColor(0, 0, 255, 128, 1.0f);
    mDevice.fillPolygon2D(&radial, {10, 110, 110}, {20, 20, 70}, bounds, 2);
    // A radial shading is defined on a unit square, and "100 0 0 50 10 20 cm" stretches it to the
    // bounds. The "cm" comes after the clip path, whose points would otherwise be scaled too. As
    // both stops have alpha 128, one graphics state covers the whole shading.
    EXPECT_EQ(drawn(), "q 10 20 m 110 20 l 110 70 l h W n 100 0 0 50 10 20 cm /Gs1 gs /Sh2 sh Q\r\n");
    // Stops of different alpha and every gradient stroke become a picture pattern.
    auto fading = twoStops(128);
    mDevice.fillPolygon2D(fading.get(), {10, 110, 110}, {20, 20, 70}, bounds, 1);
    EXPECT_EQ(drawn(), "q 10 20 m 110 20 l 110 70 l /Cs2 cs /Pa1 scn f* Q\r\n");
    // The gradient is the opaque one that was a shading when filled. A shading operator paints a
    // clip area, not a stroke, so the line takes a pattern through "SCN".
    mDevice.drawLine2D(&stroke, linear.get(), 10, 20, 110, 70, bounds);
    std::string const line = drawn();
    EXPECT_EQ(line.find("q 2 J 10 20 m 110 70 l /Cs2 CS /Pa2 SCN S Q"), 0u) << line;
    EXPECT_EQ(line.find(" sh "), std::string::npos);
    std::string const pdf = file();
    // Type 2 is the axial shading and type 3 the radial one. The uneven alpha of the fading
    // gradient is held by the picture's soft mask, since a single "/ca" cannot express it.
    EXPECT_NE(pdf.find("/ShadingType 2"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/ShadingType 3"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/ca 0.501961"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/SMask"), std::string::npos) << pdf;
}

TEST_F(PdfOldDrawing, ShadingStopsArePaddedSortedAndKeptWithinTheAxis)
{
    struct Case {
        char const* name;
        bool radial;
        std::vector<float> offsets;
        char const* bounds;
    } const cases[] = {
        {"ends", false, {0, 1}, "/Bounds []"},
        // Leading and trailing copies: three pieces between 0.2 and 0.8.
        {"padded", false, {0.2f, 0.8f}, "/Bounds [0.2 0.8] /Functions [<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0]"},
        {"unsorted", false, {0.8f, 0.2f}, "/Bounds [0.2 0.8] /Functions [<< /FunctionType 2 /Domain [0 1] /C0 [0 0 1]"},
        {"beyond the axis", false, {-0.5f, 1.5f}, "/Bounds []"},
        {"linear threshold", false, {0.005f, 1}, "/Bounds [0.005]"},
        {"radial threshold", true, {0.005f, 1}, "/Bounds []"},
    };
    for (Case const& c : cases) {
        // A new device for each case makes the name /Sh1 every time, and the file holds no other
        // case's shading that could match the searched text.
        zkUserSettings settings;
        zkDevicePDF_OLD device(&settings);
        device.setWidth(50);
        device.setHeight(50);
        device.open();
        zkLinearGradient linear(0.3, false);
        zkRadialGradient radial;
        // The cast gives both branches a common base type; without it the two unrelated gradient
        // classes cannot stand in one conditional expression.
        zkGradientPaint& g = c.radial ? static_cast<zkGradientPaint&>(radial) : linear;
        g.addColor(255, 0, 0, 255, c.offsets[0]);
        g.addColor(0, 0, 255, 255, c.offsets[1]);
        zkRect2D const rect(0, 0, 40, 40);
        zkGRAPH::zkString_v3 const name = c.radial ? device.setUpRadialGradient(&radial, rect)
                                                   : device.setUpLinearGradient(&linear, rect);
        EXPECT_EQ(text(name), "/Sh1") << c.name;
        device.close();
        std::string const pdf(device.getData().begin(), device.getData().end());
        EXPECT_NE(pdf.find(c.bounds), std::string::npos) << c.name << "\n" << pdf;
    }
}

// The gradient has radius 0 and its two points half a unit apart. The radius becomes 0.01, and the
// end circle's centre lies at 0.509804, which is 0.009804 from the start point at 0.5 and so just
// less than the radius. With the start point outside the circle, a PDF radial shading would spread
// as a cone.
TEST_F(PdfOldDrawing, RadialShadingsKeepTheFocalPointInsideTheirCircle)
{
    zkRadialGradient radial(zkGRAPH::zkPoint2D(0.5, 0.5), zkGRAPH::zkPoint2D(1.0, 0.5), 0.0, false);
    radial.addColor(255, 0, 0, 255, 0);
    radial.addColor(0, 0, 255, 255, 1);
    EXPECT_EQ(text(mDevice.setUpRadialGradient(&radial, zkRect2D(0, 0, 10, 10))), "/Sh1");
    // An empty rectangle has no shading at all.
    EXPECT_EQ(text(mDevice.setUpRadialGradient(&radial, zkRect2D())), "");
    // A gradient that was given no colours also yields an empty name, even over a usable
    // rectangle.
    zkLinearGradient none;
    EXPECT_EQ(text(mDevice.setUpLinearGradient(&none, zkRect2D(0, 0, 10, 10))), "");
    std::string const pdf = file();
    EXPECT_NE(pdf.find("/Coords [0.5 0.5 0 0.509804 0.5 0.01]"), std::string::npos) << pdf;
}

// When a paint cannot be set up, the path is already in the stream. It is ended with "n", which
// paints nothing, and the block is still closed by its "Q".
TEST_F(PdfOldDrawing, PaintsThatCannotBeBuiltEndThePathUnpainted)
{
    zkTexturePaint_OLD texture;
    float const bounds[4] = {0, 0, 10, 10};
    mDevice.fillPolygon2D(&texture, {0, 10, 10}, {0, 0, 10}, bounds, 2);
    EXPECT_EQ(drawn(), "q 0 0 m 10 0 l 10 10 l n Q\r\n");
    auto linear = twoStops(255);
    zkBasicPaint basic(1, 2, 3);
    // setUpTextGradient() accepts gradients and answers any other paint tried here with an empty
    // text. Its result is the clip and shading operators as a string, for the caller to place.
    EXPECT_EQ(text(mDevice.setUpTextGradient(&texture, zkRect2D(0, 0, 10, 10))), "");
    EXPECT_EQ(text(mDevice.setUpTextGradient(&basic, zkRect2D(0, 0, 10, 10))), "");
    EXPECT_EQ(text(mDevice.setUpTextGradient(linear.get(), zkRect2D(0, 0, 10, 10))), "W n /Sh1 sh ");
    EXPECT_EQ(mDevice.setUpFillPaint(nullptr, zkRect2D()), zkDevicePDF_OLD::kPaintNothing);
}

// Offsets 0.25 and 0.75 do not reach the ends of the axis and have to be fitted for drawing. If
// that changed the caller's gradient, its offsets would differ after the first fill, and the later
// fills could ask for a different picture.
TEST_F(PdfOldDrawing, GradientOffsetsAreFittedOnACopy)
{
    auto linear = twoStops(128, 0.25f, 0.75f);
    float const bounds[4] = {0, 0, 100, 100};
    for (int i = 0; i < 3; ++i)
        mDevice.fillPolygon2D(linear.get(), {0, 50, 50}, {0, 0, 50}, bounds, 2);
    EXPECT_FLOAT_EQ(linear->getFirstOffset(), 0.25f);
    EXPECT_FLOAT_EQ(linear->getLastOffset(), 0.75f);
    // Drawn three times the same: one picture and one pattern.
    EXPECT_EQ(count(drawn(), "/Pa1 scn"), 3u);
}

// --- Pictures -------------------------------------------------------------------------

TEST_F(PdfOldDrawing, GradientPicturesAreOfTheRoundedUpSize)
{
    auto linear = twoStops(255);
    std::vector<unsigned char> data;
    // 10.2 is rounded up to 11 pixels: 11 * 5 * 4 bytes = 220.
    mDevice.setUpGradientImageData(linear.get(), data, zkRect2D(0, 0, 10.2, 5));
    EXPECT_EQ(data.size(), 220u);
    data.clear();
    // A width of 0 gives no data, and it is not reported as an error.
    mDevice.setUpGradientImageData(linear.get(), data, zkRect2D(0, 0, 0, 5));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(mDevice.isError());
}

// Byte 20 is the red of pixel 5, in the second row and second column of the 4 by 4 picture, away
// from the edges. Premultiplied, red would be about 128 there instead of 255; alpha stays in its
// own byte at 23.
TEST_F(PdfOldDrawing, TranslucentPicturesHoldTheirColourUnpremultiplied)
{
    zkLinearGradient red(0, false);
    red.addColor(255, 0, 0, 128, 0);
    red.addColor(255, 0, 0, 128, 1);
    std::vector<unsigned char> data;
    mDevice.setUpGradientImageData(&red, data, zkRect2D(0, 0, 4, 4));
    ASSERT_EQ(data.size(), 64u);
    EXPECT_NEAR(data[20], 255, 2);
    EXPECT_EQ(data[21], 0);
    EXPECT_NEAR(data[23], 128, 1);
}

TEST_F(PdfOldDrawing, RadialPicturesAreSqueezedSquares)
{
    zkRadialGradient radial;
    radial.addColor(255, 0, 0, 255, 0);
    radial.addColor(0, 0, 255, 255, 1);
    // One wide and one tall rectangle, so that squeezing is tested along either axis.
    for (auto const& size : {std::pair{40, 20}, std::pair{20, 40}}) {
        int const w = size.first, h = size.second;
        std::vector<unsigned char> data;
        mDevice.setUpGradientImageData(&radial, data, zkRect2D(0, 0, w, h));
        ASSERT_EQ(data.size(), std::size_t(w * h * 4));
        // Pixels lie row by row, four bytes each with red first. For a width of 40, pixel (0, 10)
        // starts at byte 1600.
        auto red = [&](int x, int y) { return int(data[std::size_t((y * w + x) * 4)]); };
        // The first stop is red, so the centre must be nearly pure red. It fades towards the
        // sides, which are compared with each other and not with a fixed value.
        EXPECT_GT(red(w / 2, h / 2), 230) << w;
        // The circle is squeezed onto the rectangle: the middles of all four sides match.
        EXPECT_NEAR(red(0, h / 2), red(w / 2, 0), 24) << w;
        EXPECT_NEAR(red(w - 1, h / 2), red(w / 2, h - 1), 24) << w;
    }
}

TEST_F(PdfOldDrawing, HugePicturesAreRefused)
{
    auto linear = twoStops(128);
    std::vector<unsigned char> data;
    // 100000 x 100000 pixels would be 40 GB; 2^32 x 2^32 would wrap a 32-bit product.
    for (zkRect2D const& rect : {zkRect2D(0, 0, 1e5, 1e5), zkRect2D(0, 0, 4294967296.0, 4294967296.0)}) {
        // Clears the error of the previous rectangle, so that the checks below see the one raised
        // by this call.
        mDevice.resetError();
        EXPECT_EQ(text(mDevice.setUpPattern(linear.get(), rect)), "");
        ASSERT_TRUE(mDevice.isError());
        EXPECT_EQ(mDevice.getError()->getErrorCode(), zkError::kOutOfMemory);
        std::wstring const message =
            mDevice.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"05");
        EXPECT_NE(message.find(L"zkDevicePDF_OLD/setUpGradientImageData/1"), std::wstring::npos)
            << std::string(message.begin(), message.end());
    }
    // Called directly, the method leaves the caller's buffer empty, so no partly filled picture
    // can be taken for a whole one.
    mDevice.setUpGradientImageData(linear.get(), data, zkRect2D(0, 0, 1e5, 1e5));
    EXPECT_TRUE(data.empty());
}

// The same gradient and rectangle give the same pattern. Moving the rectangle by 5 needs a new
// pattern, because its position is part of the matrix, but the picture has the same size and is
// shared: two patterns, one picture with its mask.
TEST_F(PdfOldDrawing, PicturePatternsCoverTheirRectangle)
{
    auto linear = twoStops(128);
    EXPECT_EQ(text(mDevice.setUpPattern(linear.get(), zkRect2D(10, 20, 30, 40))), "/Pa1");
    EXPECT_EQ(text(mDevice.setUpPattern(linear.get(), zkRect2D(10, 20, 30, 40))), "/Pa1");
    EXPECT_EQ(text(mDevice.setUpPattern(linear.get(), zkRect2D(15, 20, 30, 40))), "/Pa2");
    zkTexturePaint_OLD texture;
    EXPECT_EQ(text(mDevice.setUpPattern(&texture, zkRect2D(10, 20, 30, 40))), "");
    std::string const pdf = file();
    EXPECT_EQ(count(pdf, "/Subtype /Image"), 2u) << pdf; // the picture and its soft mask
    EXPECT_EQ(count(pdf, "/Type /Pattern"), 2u);
    EXPECT_NE(pdf.find("/PaintType 1 /TilingType 3 /BBox [0 0 1 1] /XStep 1 /YStep 1"),
              std::string::npos) << pdf;
    // The unit cell is scaled to 30 by 40 and placed at (10, 80), where 80 is the page height 100
    // less the top 20. A pattern matrix refers to the page's own upward axis, not to the flipped
    // one. The cell repeats in steps of its own size, so the copy below y = 80 covers the
    // rectangle.
    EXPECT_NE(pdf.find("/Matrix [30 0 0 40 10 80]"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/Matrix [30 0 0 40 15 80]"), std::string::npos) << pdf;
}

TEST_F(PdfOldDrawing, BuiltInGradientPicturesFillTheirDestination)
{
    zkImage_OLD image(&mSettings);
    image.set(zkExternal::kResource, L"1");
    ASSERT_FALSE(image.isError());
    zkTexturePaint_OLD texture(&image);
    ASSERT_TRUE(texture.useResource());
    zkRect2D const rect(0, 0, 20, 10);
    float const frame[4] = {0, 0, 20, 10};
    // The frame is set on the image obtained from the paint, and equals the rectangle asked for
    // below. The picture then has to fill all 20 * 10 * 4 = 800 bytes.
    texture.getImage()->getMapping()->setUpDestinationRect(frame);
    std::vector<unsigned char> data;
    mDevice.setUpResourceImageData(&texture, data, rect);
    ASSERT_EQ(data.size(), 800u);
    // Steps through the alpha bytes; a value below 255 would reveal a pixel that the gradient did
    // not cover.
    for (std::size_t i = 3; i < data.size(); i += 4)
        ASSERT_EQ(data[i], 255) << i;
    EXPECT_EQ(mDevice.setUpFillPaint(&texture, rect), zkDevicePDF_OLD::kPaintWithOperator);
    EXPECT_EQ(drawn(), "/Cs1 cs /Pa1 scn ");
}

// --- Text -----------------------------------------------------------------------------

class PdfOldText : public PdfOldDrawing {
protected:
    PdfOldText() : mFont(L"Helvetica", 12, 0) {}
    // The first baseline of a text hanging from top.
    std::string base(float top) { return text(zkGRAPH::zkPDFFormat::toString(
                                      double(top) + mFont.getLineHeight() - mFont.getDescent())); }
    // Expected numbers go through zkPDFFormat, as fixed literals could differ in rounding where
    // they depend on font metrics.
    static std::string n(double v) { return text(zkGRAPH::zkPDFFormat::toString(v)); }
    zkFont_OLD mFont;
};

// Lines split at U+000D. The empty third line writes nothing but keeps its height, so the last "B"
// stands 3 line heights below the first, and the final separator adds no output. Unknown
// alignments, 0 and 4, are centred.
TEST_F(PdfOldText, LinesHangFromTheTopWithTheirAlignment)
{
    float const bounds[4] = {10, 20, 110, 60};
    double const lh = mFont.getLineHeight();
    double const w = mFont.getWidth(L"B");
    struct Case {
        short alignment;
        double x;
    } const cases[] = {{zkText_OLD::kHLeft, 10}, {zkText_OLD::kHRight, 110 - w},
                       {zkText_OLD::kHCenter, 60 - 0.5 * w}, {0, 60 - 0.5 * w}, {4, 60 - 0.5 * w}};
    for (Case const& c : cases) {
        // The text still starts from the top of the bounds although kVBottom is passed, and an
        // angle of 0.0001 counts as no rotation.
        mDevice.drawText2D(L"B\rB\r\rB\r", &mFont, &mRed, bounds, c.alignment, zkText_OLD::kVBottom,
                           0.0001f, 5, 5);
        // The matrix turns the y axis back up so that glyphs stand upright on the flipped page.
        // Moving down a line is therefore a negative "Td".
        std::string const tm = "BT 1 0 0 -1 0 " + base(20) + " Tm /F1 12 Tf ";
        EXPECT_EQ(drawn(), "q 1 0 0 rg 1 0 0 RG " + tm + n(c.x) + " 0 Td <42> Tj ET " + tm + n(c.x) +
                               " " + n(-lh) + " Td <42> Tj ET " + tm + n(c.x) + " " + n(-3 * lh) +
                               " Td <42> Tj ET Q\r\n")
            << c.alignment;
    }
    // An empty text still writes its colours; U+000A stays in its line.
    zkBasicPaint clear(0, 0, 0, 0);
    mDevice.drawText2D(L"", &mFont, &clear, bounds, 1, 1, 0, 0, 0);
    EXPECT_EQ(drawn(), "q 0 g /Gs1 gs 0 G /Gs2 gs Q\r\n");
    // Without bounds the text starts at 0. The line feed is sent as the byte 0a within the string
    // and does not start a line.
    mDevice.drawText2D(L"a\nb", &mFont, &mRed, nullptr, 1, 1, 0, 0, 0);
    EXPECT_NE(drawn().find("0 0 Td <610a62> Tj ET"), std::string::npos);
    // No shadows, and the device clip is kept.
    zkShadow_OLD shadow(&mBlue, 2, 2);
    mDevice.drawText2D(L"B", &mFont, &shadow, bounds, 1, 1, 0, 0, 0);
    EXPECT_EQ(drawn(), "");
    mDevice.setClipRect(0, 0, 5, 5, 0);
    mDevice.drawText2D(L"", &mFont, &mRed, bounds, 1, 1, 0, 0, 0);
    EXPECT_EQ(drawn(), "q 0 5 m 5 5 l 5 0 l 0 0 l h W* n 1 0 0 rg 1 0 0 RG Q\r\n");
}

TEST_F(PdfOldText, RotatedTextTurnsAboutTheCentreOfItsBounds)
{
    float const bounds[4] = {0, 0, 100, 40};
    double const b = 0 + mFont.getLineHeight() - mFont.getDescent();
    double const a = 0.5;
    double const c = std::cos(a), s = std::sin(a);
    // e and f are where the text origin (0, b) lands when turned about the centre (50, 20): x = 50
    // - 50c + s(20 - b), y = 20 - 50s - c(20 - b). At angle 0 this gives (0, b), the matrix of
    // unrotated text.
    double const e = (1 - c) * 50 + s * (20 - b), f = 20 - s * 50 - c * (20 - b);
    mDevice.drawText2D(L"A", &mFont, &mRed, bounds, zkText_OLD::kHLeft, 1, float(a), 0, 0);
    std::string const tm = n(c) + " " + n(s) + " " + n(s) + " " + n(-c) + " " + n(e) + " " + n(f) + " Tm ";
    EXPECT_NE(drawn().find("BT " + tm + "/F1 12 Tf 0 0 Td <41> Tj ET"), std::string::npos);
}

// Widths are counted in thousandths of the font size: 667 + 222 = 889, which at size 10 makes
// 8.89.
TEST_F(PdfOldText, WidthsAndUnderlinesComeFromThePDFFont)
{
    zkGRAPH::zkString_v3 const name = mDevice.setUpFont(&mFont);
    EXPECT_EQ(text(name), "/F1");
    EXPECT_EQ(text(mDevice.setUpFont(&mFont)), "/F1");
    EXPECT_FLOAT_EQ(mDevice.getPDFStringWidth(L"", name, 12), 0.0f);
    // Helvetica: "A" 667, "i" 222 thousandths.
    EXPECT_NEAR(mDevice.getPDFStringWidth(L"Ai", name, 10), 8.89f, 1e-4);
    // At size 12 one thousandth is 0.012. The bar starts 100 thousandths below the given y, at -2
    // - 1.2 = -3.2, is 10.668 wide and has the height -0.6, so it extends downwards. The text is
    // returned even for a font without the underline style.
    EXPECT_EQ(text(mDevice.underlineText(L"Ai", &mFont, 5, -2, name)),
              "5 " + n(-2 + 0.012 * -100) + " " + n(12 * 0.889) + " " + n(-(50 * 0.012)) + " re f ");
    zkFont_OLD underlined(L"Helvetica", 12, zkFont_OLD::kUnderline);
    mDevice.drawText2D(L"Ai", &underlined, &mRed, nullptr, 1, 1, 0, 0, 0);
    std::string const tm = "1 0 0 -1 0 " + base(0);
    // The bar is given in text coordinates, so its block repeats the text matrix with "cm". That
    // block is nested, and its "Q" brings back the page's coordinates.
    EXPECT_NE(drawn().find("<4169> Tj ET q " + tm + " cm " + text(mDevice.underlineText(L"Ai", &underlined, 0, 0, name)) + "Q "),
              std::string::npos);
}

// The texture has no image, and no texture pattern is tried: the glyphs are filled in black.
TEST_F(PdfOldText, TexturedTextIsBlack)
{
    zkTexturePaint_OLD texture;
    mDevice.drawText2D(L"T", &mFont, &texture, nullptr, 1, 1, 0, 0, 0);
    EXPECT_EQ(drawn().find("q 0 g BT "), 0u);
}

TEST_F(PdfOldText, GradientTextFillsItsGlyphOutlines)
{
    float const bounds[4] = {10, 20, 110, 60};
    // The painted area begins this far above the top of the bounds and still ends at their bottom.
    double const rise = mFont.getLeading() + mFont.getDescent();
    auto linear = twoStops(255);
    mDevice.drawText2D(L"Ab\r", &mFont, linear.get(), bounds, zkText_OLD::kHLeft, 1, 0, 0, 0);
    std::string const area = "10 60 m 10 " + n(20 - rise) + " l 110 " + n(20 - rise) + " l 110 60 l h ";
    // "7 Tr" adds the glyphs to the clip instead of painting them. The area is then intersected
    // with that clip and shaded, so colour appears only inside the letters. The glyphs are written
    // one "Tj" at a time.
    EXPECT_EQ(drawn(), "q BT 1 0 0 -1 0 " + base(20) + " Tm 7 Tr /F1 12 Tf 10 0 Td <41> Tj <62> Tj ET " +
                           area + "W n /Sh1 sh Q\r\n");
    // Stops of different alpha: a picture pattern fills the area.
    auto fading = twoStops(100);
    mDevice.drawText2D(L"A", &mFont, fading.get(), bounds, zkText_OLD::kHLeft, 1, 0, 0, 0);
    std::string const picture = drawn();
    EXPECT_NE(picture.find(area + "/Cs2 cs /Pa1 scn f* Q"), std::string::npos) << picture;
    // An underline takes the gradient too, in a block of its own clipped to the bar.
    zkFont_OLD underlined(L"Helvetica", 12, zkFont_OLD::kUnderline);
    mDevice.drawText2D(L"A", &underlined, linear.get(), bounds, zkText_OLD::kHLeft, 1, 0, 0, 0);
    std::string const blocks = drawn();
    // Asks the device for the bar, then reads its x, y, width and height back from the text. "/F1"
    // is the name that the font received earlier in this test.
    std::string const bar = text(mDevice.underlineText(L"A", &underlined, 10, 0, zkGRAPH::zkString_v3("/F1")));
    // The baseline in page coordinates. The bar's y counts upwards from it, so page positions are
    // y - y0 and y - y0 - h; with a negative height the second lies lower on the page.
    double const y = 20 + mFont.getLineHeight() - mFont.getDescent();
    std::istringstream numbers(bar);
    double x0, y0, w, h;
    numbers >> x0 >> y0 >> w >> h;
    std::string const corners = n(x0) + " " + n(y - y0) + " m " + n(x0 + w) + " " + n(y - y0) + " l " +
                                n(x0 + w) + " " + n(y - y0 - h) + " l " + n(x0) + " " + n(y - y0 - h) + " l ";
    EXPECT_NE(blocks.find("Q\r\nq " + corners + "h W n " + area + "W n /Sh1 sh Q\r\n"), std::string::npos)
        << blocks << "\n" << corners;
    // An empty text writes nothing but still registers its font and gradient.
    mDevice.drawText2D(L"", &mFont, linear.get(), bounds, 1, 1, 0, 0, 0);
    EXPECT_EQ(drawn(), "");
    // Turned: the area's corners and a linear gradient turn too, a radial one does not.
    zkRadialGradient radial;
    radial.addColor(255, 0, 0, 255, 0);
    radial.addColor(0, 0, 255, 255, 1);
    mDevice.drawText2D(L"A", &mFont, &radial, bounds, zkText_OLD::kHLeft, 1, 1.0f, 0, 0);
    // The matrix is the unturned bounds, 100 by 40 at (10, 20), although the text is turned by
    // 1.0.
    EXPECT_NE(drawn().find("W n 100 0 0 40 10 20 cm"), std::string::npos);
}

// --- Markers --------------------------------------------------------------------------

TEST_F(PdfOldDrawing, MarkersOfEveryKind)
{
    using S = zkBasicSymbol;
    // Filled kinds write two blocks, the fill first so that the outline lies on top. Closed
    // outlines keep the square cap ("2 J"), while crosses and bars are drawn with a flat one. The
    // horizontal and vertical bars are centred, from -5 to 5 at size 10; the four side bars extend
    // the full size from the position. Kinds 0 and 19 draw nothing.
    struct Case {
        short kind;
        float size;
        char const* expected;
    } const cases[] = {
        {S::kCross, 4, "q -2 -2 m 2 2 l 2 -2 m -2 2 l 2 w 1 0 0 RG S Q\r\n"},
        {S::kSquare, 6, "q -3 -3 6 6 re 0 0 1 rg f Q\r\nq -3 -3 6 6 re 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kDiamond, 4, "q 0 -2 m 2 0 l 0 2 l -2 0 l h 0 0 1 rg f Q\r\n"
                         "q 0 -2 m 2 0 l 0 2 l -2 0 l h 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kDownTriangle, 10, "q -5 -5 m 5 -5 l 0 5 l h 0 0 1 rg f Q\r\n"
                               "q -5 -5 m 5 -5 l 0 5 l h 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kUpTriangle, 10, "q 0 -5 m 5 5 l -5 5 l h 0 0 1 rg f Q\r\n"
                             "q 0 -5 m 5 5 l -5 5 l h 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kPlus, 4, "q 0 -2 m 0 2 l -2 0 m 2 0 l 2 w 1 0 0 RG S Q\r\n"},
        {S::kHollowSquare, 6, "q -3 -3 6 6 re 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kHollowDiamond, 4, "q 0 -2 m 2 0 l 0 2 l -2 0 l h 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kHollowDownTriangle, 10, "q -5 -5 m 5 -5 l 0 5 l h 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kHollowUpTriangle, 10, "q 0 -5 m 5 5 l -5 5 l h 2 w 2 J 1 0 0 RG S Q\r\n"},
        {S::kHBar, 10, "q -5 0 m 5 0 l 2 w 1 0 0 RG S Q\r\n"},
        {S::kVBar, 10, "q 0 -5 m 0 5 l 2 w 1 0 0 RG S Q\r\n"},
        {S::kLeftBar, 10, "q -10 0 m 0 0 l 2 w 1 0 0 RG S Q\r\n"},
        {S::kRightBar, 10, "q 0 0 m 10 0 l 2 w 1 0 0 RG S Q\r\n"},
        {S::kTopBar, 10, "q 0 -10 m 0 0 l 2 w 1 0 0 RG S Q\r\n"},
        {S::kBottomBar, 10, "q 0 0 m 0 10 l 2 w 1 0 0 RG S Q\r\n"},
        {0, 10, ""},
        {19, 10, ""},
    };
    for (Case const& c : cases) {
        // Built anew for each kind, so that no change to the stroke during one marker can reach
        // the next case.
        zkBasicStroke stroke(2, zkStroke_OLD::kCapSquare, zkStroke_OLD::kJoinMiter);
        mDevice.drawSymbol(&stroke, &mRed, &mBlue, c.kind, c.size, 0, 0);
        EXPECT_EQ(drawn(), c.expected) << c.kind;
    }
    // The ovals: four curves from the right middle, controls 0.55228 of the half axes out.
    zkBasicStroke stroke(1.0f);
    // At size 4 the half axes are 2, and 2 * 0.55228 gives the controls at 1.10457. kCircle is
    // outlined only: the blue fill paint passed here is not used.
    mDevice.drawSymbol(&stroke, &mRed, &mBlue, S::kCircle, 4, 0, 0);
    EXPECT_EQ(drawn(), "q 2 0 m 2 -1.10457 1.10457 -2 0 -2 c -1.10457 -2 -2 -1.10457 -2 0 c "
                       "-2 1.10457 -1.10457 2 0 2 c 1.10457 2 2 1.10457 2 0 c 1 0 0 RG S Q\r\n");
    // Read after the call: this is the cap that the caller finds on its own stroke once the marker
    // is drawn.
    EXPECT_EQ(stroke.getLineCap(), zkStroke_OLD::kCapFlat);
    mDevice.drawSymbol(&stroke, &mRed, &mBlue, S::kCircle, 0, 0, 0);
    EXPECT_EQ(drawn(), "");
    // A bullet of size 0 is still drawn, unlike the circle. Its curve starts at (11, 10.5), the
    // right middle of a 1 by 1 box at (10, 10).
    mDevice.drawSymbol(&stroke, nullptr, &mBlue, S::kBullet, 0, 10, 10);
    EXPECT_NE(drawn().find("q 11 10.5 m "), std::string::npos);
}

TEST_F(PdfOldDrawing, MarkerPaintsStrokesAndShadows)
{
    using S = zkBasicSymbol;
    zkBasicStroke stroke;
    zkBasicPaint clear(0, 0, 0, 0);
    // The square of size 6 at (10, 20): filled over its box, outlined with the square cap.
    mDevice.drawSymbol(&stroke, &mRed, &mBlue, S::kSquare, 6, 10, 20);
    EXPECT_EQ(drawn(), "q 7 17 6 6 re 0 0 1 rg f Q\r\nq 7 17 6 6 re 2 J 1 0 0 RG S Q\r\n");
    mDevice.drawSymbol(&stroke, &clear, &mBlue, S::kSquare, 6, 10, 20);
    EXPECT_EQ(drawn(), "q 7 17 6 6 re 0 0 1 rg f Q\r\n");
    // A null fill paint skips the fill block, just as a transparent outline paint skips the
    // outline above.
    mDevice.drawSymbol(&stroke, &mRed, nullptr, S::kSquare, 6, 10, 20);
    EXPECT_EQ(drawn(), "q 7 17 6 6 re 2 J 1 0 0 RG S Q\r\n");
    mDevice.drawSymbol(&stroke, &clear, &mBlue, S::kHollowSquare, 6, 10, 20);
    zkBasicStroke invisible(0.0f);
    // An invisible stroke suppresses the whole marker, including its visible fill. The transparent
    // outline paint before it left the fill of the same kind in place.
    mDevice.drawSymbol(&invisible, &mRed, &mBlue, S::kSquare, 6, 10, 20);
    EXPECT_EQ(drawn(), "");
    // Negative sizes: the box is empty but placed by the formulas.
    mDevice.drawSymbol(&stroke, &mRed, nullptr, S::kSquare, -4, 0, 0);
    // The corner is 0 - (-4) / 2 = 2 on both axes, while width and height are held at 0.
    EXPECT_EQ(drawn(), "q 2 2 0 0 re 2 J 1 0 0 RG S Q\r\n");
    // The shadow is the whole marker in its paint, moved.
    zkShadow_OLD shadow(&mBlue, 3, 3);
    // This overload takes the shadow for both fill and outline, so both blocks are blue. The
    // corner moves from (7, 17) to (10, 20) and the size stays 6.
    mDevice.drawSymbol(&stroke, &shadow, S::kSquare, 6, 10, 20);
    EXPECT_EQ(drawn(), "q 10 20 6 6 re 0 0 1 rg f Q\r\nq 10 20 6 6 re 2 J 0 0 1 RG S Q\r\n");
    shadow.setPaint(&clear);
    mDevice.drawSymbol(&stroke, &shadow, S::kSquare, 6, 10, 20);
    EXPECT_EQ(drawn(), "");
    // Markers keep to the device clip; a gradient fill ends with its shading.
    auto linear = twoStops(255);
    mDevice.setClipRect(0, 0, 50, 50, 0);
    mDevice.drawSymbol(&stroke, nullptr, linear.get(), S::kDiamond, 10, 20, 20);
    // The second "h" comes from the clipping step, which closes the path again before "W n".
    // Closing an already closed path changes nothing.
    EXPECT_EQ(drawn(), "q 0 50 m 50 50 l 50 0 l 0 0 l h W* n 20 15 m 25 20 l 20 25 l 15 20 l h "
                       "h W n /Sh1 sh Q\r\n");
    // The marker's gradient keeps its offset, as it does when polygons are filled.
    EXPECT_FLOAT_EQ(linear->getFirstOffset(), 0.0f);
}

} // namespace
