// Whole documents of the v40 SVG device read by real consumers: xmllint checks each file and
// librsvg draws it, and the drawing shows the colours its definitions promise at chosen
// pixels. The bar chart's layers go through the converting device with the SVG id, and a
// document is assembled from the element writers as a drawing's caller would.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "../../../drawing/zkMarkupTestSupport.h"
#include "zkAnimation.h"
#include "zkColor.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkDeviceSVG.h"
#include "zkDevice_CONVERT.h"
#include "zkDictionary.h"
#include "zkDrawingOLD.h"
#include "zkEffects.h"
#include "zkExternal.h"
#include "zkFill_v3.h"
#include "zkFilterDropShadow_OLD.h"
#include "zkImageProperties.h"
#include "zkSVGTestSupport.h"
#include "zkImage_OLD.h"
#include "zkLayerManager.h"
#include "zkMetadata_v3.h"
#include "zkObjTooltips.h"
#include "zkObjectCounter.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSVGAnimation.h"
#include "zkSVGEffects.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkStreamBinary.h"
#include "zkTexturePattern_v3.h"
#include "zkTransform2D.h"
#include "zkUserSettings.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;
using namespace zkGRAPH;

namespace {

using Rgb = std::array<int, 3>;

// The shell returns 0 only when both lookups succeed, so one missing tool is enough to skip a
// test. The output of the lookups is thrown away to keep the test log quiet.
bool haveTools()
{
    return std::system("command -v xmllint >/dev/null 2>&1 && command -v rsvg-convert >/dev/null 2>&1") == 0;
}

// A folder of its own for the files of one test.
struct Folder {
    Folder()
    {
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for folders within one process. It is raised before use, so the first folder's name
        // ends in "-1".
        path = fs::temp_directory_path() /
               ("zksvg40-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(path);
    }
    // The whole tree goes with the object, including the PNG that rendered() puts beside its SVG.
    // Files must therefore be read while the Folder is still in scope.
    ~Folder() { fs::remove_all(path); }
    std::string file(std::string const& name) const { return (path / name).string(); }
    fs::path path;
    static inline int counter = 0;
};

// Reads in binary so that line ends reach the exact comparisons unchanged. A file that cannot be
// opened gives an empty string, which then fails the caller's comparison or search.
std::string read(std::string const& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The verdict is xmllint's exit status. --nonet stops it from fetching anything over the network,
// and the single quotes keep spaces in the path from splitting the argument.
bool wellFormed(std::string const& file)
{
    return std::system(("xmllint --nonet --noout '" + file + "'").c_str()) == 0;
}

// librsvg's drawing of the file on white, one pixel per unit.
zkplatform::RgbaImage rendered(std::string const& svg)
{
    // The picture's name is the SVG's name plus ".png", so it lands in the same test folder. If
    // the conversion fails, the image stays as constructed, which is why callers assert the width
    // and height before they look at pixels.
    std::string const png = svg + ".png";
    zkplatform::RgbaImage image;
    if (std::system(("rsvg-convert -b white -o '" + png + "' '" + svg + "'").c_str()) == 0)
        zkplatform::decodeImageFile(png, image);
    return image;
}

Rgb pixelAt(zkplatform::RgbaImage const& image, int x, int y)
{
    // A point outside the picture gives -1 in each channel, a value no real pixel has, instead of
    // reading past the buffer.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {-1, -1, -1};
    // Rows are rowBytes() apart and a pixel takes four bytes, so x = 11 starts 44 bytes into its
    // row. The casts make the multiplication run in size_t rather than int. The fourth byte,
    // alpha, is left out of the result.
    uint8_t const* p = &image.pixels[std::size_t(y) * image.rowBytes() + std::size_t(x) * 4];
    return {p[0], p[1], p[2]};
}

// Compares channel by channel, with the tolerance itself still accepted. At tolerance 12, 243
// passes for 255 and 242 does not; tolerance 0 asks for equality.
bool near(Rgb const& seen, Rgb const& expected, int tolerance)
{
    for (int c = 0; c < 3; ++c)
        if (std::abs(seen[c] - expected[c]) > tolerance)
            return false;
    return true;
}

std::string text(Rgb const& c)
{
    return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + ")";
}

zkString_v3 t(std::string const& ascii) { return zkString_v3(ascii, zkString_v3::kEncodingUndefined); }

TEST(zkDeviceSVGDocuments, TheBarChartsLayersThroughTheConvertingDevice)
{
    if (!haveTools())
        GTEST_SKIP() << "xmllint or rsvg-convert is not installed (scripts/install-deps test installs them)";
    // Declared before the drawing and the device, so it is destroyed after them and the folder
    // outlives whatever they still hold open.
    Folder const folder;
    zkUserSettings settings;
    settings.setFilePath(folder.path.wstring());
    zkDrawingOLD drawing(&settings);
    // The data are three series of twelve values, separated by semicolons. The script only has to
    // give the drawing layers to replay; the expected file below holds none of these numbers.
    drawing.run(L"OpenDrawing(640;480)\n"
                L"ChartData(50 62 72 75 72 62 50 38 28 25 28 37;"
                L" 60 57 50 40 30 23 20 23 30 40 50 57;"
                L" 30 33 36 39 42 45 48 51 54 57 60 63)\n"
                L"BarChart()\nCloseDrawing()");
    ASSERT_FALSE(drawing.isError());
    ASSERT_NE(drawing.getLayerManager(), nullptr);

    zkDevice_CONVERT device(&settings);
    device.setDeviceID(zkDevice_ABC::kDeviceSVG);
    device.addTarget(zkExternal::kFile);
    // The cast is not checked at run time. It relies on the target just added for kFile being a
    // zkWriteFile_MAC, so a change of the target kind above must be matched here.
    auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
    std::string const file = folder.file("bar.svg");
    // Each byte becomes one wide character, which gives the right name for an ASCII path.
    target->setFileName(std::wstring(file.begin(), file.end()));
    target->setFileFlag(zkWriteFile::kReplace);
    target->setFormatID(zkImage_OLD::kSVG);
    device.setMetadata(zkDictionary());
    device.setWidth(640);
    device.setHeight(480);
    // Target, format, metadata and size are all set before open. The inner device is looked up
    // after it, and the class check shows that the id set above led to an SVG device.
    device.open();
    ASSERT_NE(device.getDevice(), nullptr);
    EXPECT_EQ(device.getDevice()->getClassID(), zkDevice_ABC::kDeviceSVG);
    drawing.getLayerManager()->draw(&device);
    device.close();
    ASSERT_FALSE(device.isError());

    // The drawing operations write nothing, so the file is the frame of the drawing's size.
    EXPECT_EQ(read(file),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg width=\"640px\" height=\"480px\" version=\"1.1\" baseProfile=\"full\" "
              "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
              "xmlns:ev=\"http://www.w3.org/2001/xml-events\">\n</svg>\n");
    EXPECT_TRUE(wellFormed(file));
    zkplatform::RgbaImage const image = rendered(file);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    // Two points near opposite corners and one in the centre must be exactly white, the background
    // given to rsvg-convert. A stray shape over one of them would show even though the tolerance
    // is 0.
    for (auto const& [x, y] : {std::pair{5, 5}, std::pair{320, 240}, std::pair{634, 474}})
        EXPECT_TRUE(near(pixelAt(image, x, y), {255, 255, 255}, 0)) << x << "," << y;
}

// The channels are unsigned long and run from 0 to 255, while alpha is a double with 1.0 as
// opaque. The shadow colour further down is built from doubles instead, where 1.0 is a full
// channel, so the argument types matter when a colour is edited.
zkColorGradientStop_v3 stop(unsigned long r, unsigned long g, unsigned long b, double offset)
{
    return zkColorGradientStop_v3(zkColor(r, g, b, 1.0), offset);
}

using zkSVGTest::pngOf;

// A drawing's caller as it would use the device: definitions into the defs section,
// elements with their ids and references into the objects section, tooltips after them.
struct Composer {
    // Members are built in the order of declaration, and the device's constructor takes the
    // settings, so they have to stay above it. The empty dictionary "none" carries no element id,
    // which makes getElementID fall back to generated ones.
    zkSettings settings;
    zkDictionary metadata;
    zkDeviceSVG device;
    zkDictionary none;

    Composer() : device(settings, zkSize2D(300, 200), titled()) { device.open(); }
    // Static, because it runs while the device member is still being constructed. The ampersand in
    // the title is deliberate input: the document must show it as "&amp;amp;" to stay well formed.
    static zkDictionary titled()
    {
        zkDictionary m;
        m.addProperty(zkDictionary::kKeySVGTitle, "Paints & effects");
        m.addProperty(zkDictionary::kKeySVGComment, "written by the writers");
        m.addProperty(zkDictionary::kKeyProductName, "zkGRAPH");
        return m;
    }
    // An element with its generated id, the attributes and an optional child text.
    void element(char const* name, std::string const& attributes, zkString_v3 const& children = {})
    {
        device.addObjectBufferOptionalIndent();
        // getElementID returns a whole attribute with its leading space, and the attributes passed
        // in start with a space too, so nothing is put between the pieces. Each call takes the
        // next number: the first element gets "_1", the id the tooltip refers to later.
        device.addObjectBufferString(t(std::string("<") + name) + device.getElementID(none, 0) +
                                     t(attributes));
        // Without children the element closes itself. Otherwise the children go in as they are, on
        // a new line, so they must already be valid markup.
        if (children.isEmpty()) {
            device.addObjectBufferString(t("/>"));
        } else {
            device.addObjectBufferString(t(">"));
            device.addObjectBufferOptionalLineBreak();
            device.addObjectBufferString(children);
            device.addObjectBufferString(t(std::string("</") + name + ">"));
        }
        device.addObjectBufferOptionalLineBreak();
    }
    // The writers' getDefinitionID names the definition made last. An element therefore has to be
    // added before the same writer makes its next definition, or it would refer to the wrong one.
    std::string url(zkString_v3 const& id) { return "url(#" + id.getStringSTL() + ")"; }
};

TEST(zkDeviceSVGDocuments, PaintsEffectsClipsMasksAnimationsAndTooltips)
{
    if (!haveTools())
        GTEST_SKIP() << "xmllint or rsvg-convert is not installed (scripts/install-deps test installs them)";
    Composer c;
    zkDeviceSVG& device = c.device;

    // A gradient from red at the left edge to blue at the right edge of its box.
    zkColorGradientLinear_v3 const across({stop(255, 0, 0, 0), stop(0, 0, 255, 1)}, 0.0, true,
                                          zkFill_v3(), zkMetadata_v3());
    device.addDefsBufferString(device.getGradientWriter().getDefinition(&across, zkRect2D(10, 10, 100, 40)));
    c.element("rect", " x=\"10\" y=\"10\" width=\"100\" height=\"40\" fill=\"" +
                          c.url(device.getGradientWriter().getDefinitionID()) + "\"");
    zkColorGradientRadial_v3 const round({stop(255, 255, 0, 0), stop(0, 128, 0, 1)}, zkPoint2D(0.5, 0.5),
                                         zkPoint2D(0.5, 0.5), 1.0, true, zkFill_v3(), zkMetadata_v3());
    device.addDefsBufferString(device.getGradientWriter().getDefinition(&round));
    c.element("circle", " cx=\"270\" cy=\"150\" r=\"20\" fill=\"" +
                            c.url(device.getGradientWriter().getDefinitionID()) + "\"");

    // A drop shadow: blue, one unit of blur, ten units right and down, under a green square.
    zkObjectCounter counter;
    zkXMLTree const effectsTree = zkMarkupTest::treeOf("<drawing><rect><effects><effect_shadow/>"
                                                       "</effects></rect></drawing>");
    zkEffects const effects(c.settings, counter, zkMarkupTest::elementFrom(effectsTree, "drawing/rect/effects"));
    zkSVGEffects& filters = device.getEffectsWriter();
    // The returned text is dropped. The call is there to give the writer its current id,
    // "_effect_1", which the hand-built filter and the square below both use.
    filters.getDefinition(effects);
    zkFilterDropShadow_OLD const shadow(zkColor(0.0, 0.0, 1.0, 1.0), zkPoint2D(10, 10), 1);
    // The filter region is the whole 300 by 200 drawing. SVG's default region reaches only 10%
    // past the shape, here from x = 146 to 194, and would cut the shadow off before the probe at x
    // = 196.
    device.addDefsBufferString(t("<filter id=\"") + filters.getDefinitionID() +
                               t("\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"300\" "
                                 "height=\"200\">\n") +
                               filters.getDefinitionDropShadow(&shadow, 0) + filters.getMerge(3) +
                               t("</filter>\n"));
    // The square covers x 150 to 190 and y 10 to 50, so its shadow covers 160 to 200 and 20 to 60.
    // (196,55) lies in the shadow alone, (155,55) is left of it and (195,15) above it.
    c.element("rect", " x=\"150\" y=\"10\" width=\"40\" height=\"40\" fill=\"#00ff00\" filter=\"" +
                          c.url(filters.getDefinitionID()) + "\"");

    // A red rectangle clipped to its left half.
    device.addDefsBufferString(device.getClipPathWriter().getDefinition(zkPath2D(zkRect2D(10, 70, 50, 40))));
    // getClipPath returns the complete attribute, leading space included. The clip ends at x = 60
    // while the rectangle runs to 110, so the probe at 30 is red and the one at 90 white.
    c.element("rect", " x=\"10\" y=\"70\" width=\"100\" height=\"40\" fill=\"#ff0000\"" +
                          device.getClipPath().getStringSTL());
    // A clip of another shape: a triangle, even-odd.
    zkPath2D triangle(zkPath2D::kFillRuleEvenOdd);
    // The slanted side joins (240,130) and (200,170), the line where x + y is 370. The probe
    // (205,135) adds up to 340 and is inside; (235,165) adds up to 400 and is outside, though
    // still within the black rectangle.
    triangle.moveTo(zkPoint2D(200, 130));
    triangle.lineTo(zkPoint2D(240, 130));
    triangle.lineTo(zkPoint2D(200, 170));
    triangle.close();
    device.addDefsBufferString(device.getClipPathWriter().getDefinition(triangle));
    c.element("rect", " x=\"200\" y=\"130\" width=\"40\" height=\"40\" fill=\"#000000\"" +
                          device.getClipPath().getStringSTL());

    // A dark green rectangle masked to its left half by a white cover.
    device.addDefsBufferString(device.getClipMaskWriter().getDefinition(zkRect2D(150, 70, 50, 40), t("#ffffff")));
    // A mask lets its element through where it is white and hides it where nothing is painted. The
    // cover ends at x = 200, so the probe at 170 shows the green and the one at 230 the
    // background.
    c.element("rect", " x=\"150\" y=\"70\" width=\"100\" height=\"40\" fill=\"#006400\"" +
                          device.getClipMask().getStringSTL());

    // Magenta stripes five units wide every ten units, and a texture of two pixels.
    device.addDefsBufferString(device.getPatternWriter().getDefinition(
        t("<rect width=\"5\" height=\"10\" fill=\"#ff00ff\"/>\n"), zkSize2D(10, 10), zkTransform2D()));
    // The tile is 10 wide and its left 5 units are painted. From x = 10 the stripe runs to 15 and
    // the gap to 20, which puts the probes at 12 and 17 in the middle of each.
    c.element("rect", " x=\"10\" y=\"130\" width=\"100\" height=\"40\" fill=\"" +
                          c.url(device.getPatternWriter().getDefinitionID()) + "\"");
    zkTexturePattern_v3 const texture(pngOf(2, 1, {255, 128, 0, 0, 128, 255}), 0.5, 5, zkFill_v3(),
                                      zkTransform2D(), zkMetadata_v3());
    zkTransform2D moved;
    // Moves the pattern's origin to the corner of the rectangle that uses it. No probe looks at
    // this texture; the search for "_pattern_2" in the document stands for it.
    moved.translate(120, 130);
    device.addDefsBufferString(device.getPatternWriter().getDefinition(zkString_v3(), &texture, moved));
    c.element("rect", " x=\"120\" y=\"130\" width=\"20\" height=\"20\" fill=\"" +
                          c.url(device.getPatternWriter().getDefinitionID()) + "\"");

    // A circle with a fade-in and an extended animation of every kind, timed and keyed.
    auto animationOf = [&](std::string const& content) {
        // The nesting has to match the path "drawing/circle/animation" by which elementFrom finds
        // the element below.
        return zkMarkupTest::treeOf("<drawing><circle><animation>" + content +
                                    "</animation></circle></drawing>");
    };
    zkXMLTree const basicTree = animationOf("<animation_basic duration=\"2s\"/>");
    zkAnimation const basic(c.settings, counter, zkMarkupTest::elementFrom(basicTree, "drawing/circle/animation"));
    zkXMLTree const extendedTree = animationOf(
        "<animation_extended><animation_attribute attribute_name=\"r\" additive=\"true\"/>"
        "<animation_color attribute_name=\"fill\"/><animation_transform type=\"shear\"/>"
        "<animation_motion data=\"M 0 0 L 10 10\" rotate=\"auto\"/></animation_extended>");
    zkAnimation const extended(c.settings, counter,
                               zkMarkupTest::elementFrom(extendedTree, "drawing/circle/animation"));
    zkSVGAnimation const& animations = device.getAnimationWriter();
    // The animations are passed as children, so the circle gets an opening and a closing tag. Its
    // colour and radius are animated, and no probe is placed on it.
    c.element("circle", " cx=\"280\" cy=\"30\" r=\"5\" fill=\"#000000\"",
              animations.get(&basic) + animations.get(&extended));
    // Tooltips for the gradient rectangle, after the objects.
    device.addTooltipBufferString(std::vector<zkObjTooltips>(), t("_1"));
    // Close puts the collected sections together into the document, so the output has to be
    // fetched after it. Until then definitions and elements could be added in turn, since each
    // kind goes to its own section.
    device.close();

    Folder const folder;
    std::string const file = folder.file("paints.svg");
    zkStreamBinary stream;
    device.getOutput(stream);
    {
        // The inner block ends the stream's life, which flushes and closes the file before read()
        // and the tools open it.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<char const*>(stream.getData().data()),
                  std::streamsize(stream.getData().size()));
    }
    std::string const document = read(file);
    // Ids ending in 2 also show the counting: linear and radial gradients share one sequence, and
    // the second clip path and pattern got numbers of their own. "skewX" is what the shear
    // animation turns into.
    for (char const* part : {"<defs>", "<linearGradient id=\"_gradient_1\"", "<radialGradient id=\"_gradient_2\"",
                             "<filter id=\"_effect_1\"", "<feMerge>", "<clipPath id=\"_clip_path_2\"",
                             "<mask id=\"_clip_mask_1\"", "<pattern id=\"_pattern_2\"", "<animateMotion",
                             "type=\"skewX\"", "<g id=\"tt__1\" visibility=\"hidden\"", "<title>\nPaints &amp; effects"})
        EXPECT_NE(document.find(part), std::string::npos) << part;
    ASSERT_TRUE(wellFormed(file)) << document;

    zkplatform::RgbaImage const image = rendered(file);
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 200);
    Rgb const white{255, 255, 255};
    struct Probe {
        int x, y;
        Rgb colour;
        char const* what;
    } const probes[] = {
        {11, 30, {252, 0, 2}, "gradient start"},
        {108, 30, {5, 0, 250}, "gradient end"},
        {60, 30, {128, 0, 127}, "gradient middle"},
        {170, 30, {0, 255, 0}, "shadowed square"},
        {196, 55, {0, 0, 255}, "shadow beyond the square, moved by its offset"},
        {155, 55, white, "below the square, left of the shadow"},
        {195, 15, white, "right of the square, above the shadow"},
        {30, 90, {255, 0, 0}, "inside the clip"},
        {90, 90, white, "outside the clip"},
        {205, 135, {0, 0, 0}, "inside the triangle"},
        {235, 165, white, "outside the triangle"},
        {170, 90, {0, 100, 0}, "inside the mask"},
        {230, 90, white, "outside the mask"},
        {12, 150, {255, 0, 255}, "a stripe of the pattern"},
        {17, 150, white, "between the stripes"},
        {270, 150, {255, 255, 0}, "the radial gradient's centre"},
        // The radius reaches the corners of the box: half of it lies 14 units out.
        {284, 150, {128, 191, 0}, "the radial gradient halfway out"},
    };
    // The gradient colours follow from the position in the box: x = 11 is 1% of the way from 10 to
    // 110, giving red 252 and blue 2. Sampling at the pixel's centre, 11.5, shifts that by a unit
    // or two, well within the tolerance of 12.
    for (Probe const& p : probes) {
        Rgb const seen = pixelAt(image, p.x, p.y);
        EXPECT_TRUE(near(seen, p.colour, 12)) << p.what << " at " << p.x << "," << p.y << ": " << text(seen)
                                              << " not " << text(p.colour);
    }
}

} // namespace
