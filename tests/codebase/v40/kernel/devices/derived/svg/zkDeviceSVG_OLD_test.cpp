#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkColor_OLD.h"
#include "zkDeviceSVG_OLD.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkGObject2D.h"
#include "zkImage_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"

namespace fs = std::filesystem;

namespace {

// Runs in a fresh working folder (where plain target names land) with a clipboard of its own.
class SvgDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zksvg-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        mOld = fs::current_path();
        fs::current_path(mRoot);
        fs::create_directories(mRoot / "clipboard");
        setenv("ZKGRAPH_PASTEBOARD", (mRoot / "clipboard").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZKGRAPH_PASTEBOARD");
        fs::current_path(mOld);
        fs::remove_all(mRoot);
    }
    static std::string read(fs::path const& name)
    {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // A file target as the output manager sets one up for an SVG statement.
    static zkWriteFile_MAC* addFile(zkDeviceSVG_OLD& device, std::wstring const& name, short flag)
    {
        device.addTarget(zkExternal::kFile);
        auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
        target->setFileName(name);
        target->setFileFlag(flag);
        target->setFormatID(zkImage_OLD::kSVG);
        target->setFileType(zkImage_OLD::kSVG);
        return target;
    }
    // A 300 x 200 drawing with nothing drawn, written to `name`.
    static void writeEmptyDrawing(zkDeviceSVG_OLD& device, std::wstring const& name)
    {
        addFile(device, name, zkWriteFile::kReplace);
        device.setWidth(300);
        device.setHeight(200);
        device.open();
        device.close();
    }
    fs::path mRoot;
    fs::path mOld;
};

// The document of a 300 x 200 drawing with nothing drawn.
const std::string kEmptyDocument =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
    "\t\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    "\n"
    "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 300 200\" "
    "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
    "</svg>\n"
    "\n";

TEST_F(SvgDevice, AnEmptyDrawingIsTheHeadAndTheEnd)
{
    zkDeviceSVG_OLD device(nullptr);
    writeEmptyDrawing(device, L"chart.svg");
    ASSERT_FALSE(device.isError());
    EXPECT_EQ(read("chart.svg"), kEmptyDocument);
    EXPECT_EQ(device.getNumOfStreams(), 0);
    EXPECT_EQ(device.getID(), zkDevice_OLD::kSVG);
}

// A thread keeps the bytes of its last document for its next one: what follows a larger
// document, or one too large to be kept, holds its own bytes alone.
TEST_F(SvgDevice, ADocumentAfterALargerOneIsItsOwn)
{
    for (std::size_t const titleLength : {std::size_t(5000), std::size_t(150000)}) {
        SCOPED_TRACE(titleLength);
        {
            zkDeviceSVG_OLD large(nullptr);
            addFile(large, L"large.svg", zkWriteFile::kReplace);
            large.setTitle(std::wstring(titleLength, L'x'));
            large.open();
            large.close();
            ASSERT_FALSE(large.isError());
            EXPECT_GT(read("large.svg").size(), 8 * titleLength);
        }
        zkDeviceSVG_OLD device(nullptr);
        writeEmptyDrawing(device, L"chart.svg");
        ASSERT_FALSE(device.isError());
        EXPECT_EQ(read("chart.svg"), kEmptyDocument);
    }
}

TEST_F(SvgDevice, HeadTextsAreEscapedAndTheFileIsWellFormed)
{
    zkDeviceSVG_OLD device(nullptr);
    addFile(device, L"texts.svg", zkWriteFile::kReplace);
    device.setWidth(1234567);
    device.setHeight(20.5f);
    device.setTitle(L"Sales <2026> & \u00e9t\u00e9 \u4e2d");
    device.setComment(L"-->");
    device.open();
    device.close();
    ASSERT_FALSE(device.isError());
    std::string const document = read("texts.svg");
    // The stream's default form, exponent included, as the viewBox is written.
    EXPECT_NE(document.find("viewBox=\"0 0 1.23457e+06 20.5\""), std::string::npos);
    EXPECT_NE(document.find("<title>&#x0053;&#x0061;&#x006c;&#x0065;&#x0073;&#x0020;&#x003c;"),
              std::string::npos);
    EXPECT_NE(document.find("&#x00e9;&#x0074;&#x00e9;&#x0020;&#x4e2d;</title>\n"),
              std::string::npos);
    EXPECT_EQ(document.find("<desc>"), std::string::npos);
    EXPECT_NE(document.find("</title>\n<!-- &#x002d;&#x002d;&#x003e; -->\n</svg>\n"),
              std::string::npos);
    for (unsigned char c : document)
        ASSERT_LT(c, 0x80);
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(std::system("xmllint --nonet --noout texts.svg"), 0);
}

TEST_F(SvgDevice, TitleDescriptionAndCommentEachTakeOneLineInThatOrder)
{
    zkDeviceSVG_OLD device(nullptr);
    device.setComment(L"c");
    device.setDescription(L"d");
    device.setTitle(L"t");
    device.open();
    std::wstring const& document = device.getDocument();
    std::size_t const title = document.find(L"<title>&#x0074;</title>\n");
    std::size_t const desc = document.find(L"<desc>&#x0064;</desc>\n");
    std::size_t const comment = document.find(L"<!-- &#x0063; -->\n");
    ASSERT_NE(title, std::wstring::npos);
    ASSERT_NE(desc, std::wstring::npos);
    ASSERT_NE(comment, std::wstring::npos);
    EXPECT_LT(title, desc);
    EXPECT_LT(desc, comment);
}

TEST(zkDeviceSVG_OLD, EveryCharacterBecomesAReference)
{
    struct Case {
        std::wstring text;
        std::wstring expected;
    } const cases[] = {
        {L"", L""},
        {L"Az", L"&#x0041;&#x007a;"},
        {L"<&>", L"&#x003c;&#x0026;&#x003e;"},
        {L" ", L"&#x0020;"},
        {L"\u00e9", L"&#x00e9;"},
        {L"\t\n", L"&#x0009;&#x000a;"},
        {std::wstring(1, wchar_t(0x1F600)), L"&#x01f600;"},
        // Characters an XML document cannot hold in any form.
        {std::wstring(1, wchar_t(0x01)), L"&#xfffd;"},
        {std::wstring(1, wchar_t(0xFFFF)), L"&#xfffd;"},
        {std::wstring(1, wchar_t(0xD800)), L"&#xfffd;"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkDeviceSVG_OLD::convertString(c.text), c.expected);
}

TEST(zkDeviceSVG_OLD, NumberTexts)
{
    struct Case {
        double value;
        std::wstring expected;
    } const cases[] = {
        {0.0000005, L"0"},       {-0.0000005, L"0"},           {-0.0, L"0"},
        {0.000001, L"0.000001"}, {0.00005, L"0.000050"},       {2.5, L"2.5"},
        {12.5, L"12.5"},         {100, L"100"},                {0.30000001, L"0.3"},
        {123.4567, L"123.457"},  {10000000, L"10000000.000000"}, {1234567, L"1234567.000000"},
        {-7.25, L"-7.25"},       {999999, L"999999"},          {1000000, L"1000000.000000"},
        {-1, L"-1"},
        // No SVG number stands for these.
        {std::nan(""), L"0"},    {HUGE_VAL, L"0"},             {-HUGE_VAL, L"0"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkDeviceSVG_OLD::toString(c.value), c.expected) << c.value;
}

// The six significant digits are rounded from the exact binary value, halves to even, and a
// rounding that carries into the next power of ten drops a decimal, as the library writes them.
TEST(zkDeviceSVG_OLD, NumberTextsRoundAsTheLibraryDoes)
{
    struct Case {
        double value;
        std::wstring expected;
    } const cases[] = {
        {100000.5, L"100000"},  {100001.5, L"100002"},   {12345.25, L"12345.2"},
        {12345.75, L"12345.8"}, {-0.0001220703125, L"-0.00012207"}, {9.9999951, L"10"},
        {99999.96, L"100000"},  {999999.4, L"999999"},   {999999.5, L"999999.500000"},
        {0.0001, L"0.0001"},    {0.00009999995, L"0.0001"}, {0.0000999994, L"0.000100"},
        {424.7333, L"424.733"}, {0.1, L"0.1"},           {1.0 / 3.0, L"0.333333"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkDeviceSVG_OLD::toString(c.value), c.expected) << c.value;
    // Floats spread over every decade the short form covers, and whole numbers, against the
    // library's text.
    for (double v = 0.00011; v < 2000000.0; v *= 1.0137) {
        for (double const value : {double(float(v)), -double(float(v)), v, std::floor(v), -std::ceil(v)}) {
            char buffer[400];
            char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
            if (std::find(buffer, end, 'e') != end)
                end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
            ASSERT_EQ(zkDeviceSVG_OLD::toString(value), std::wstring(buffer, end)) << value;
        }
    }
}

// Coordinates come as floats and take a road of their own: each is written as the same float
// widened to a double is, ties, carries into the next power of ten and values outside the
// road's range included.
TEST(zkDeviceSVG_OLD, FloatCoordinatesAreWrittenAsTheirDoubles)
{
    struct Case {
        float value;
        std::wstring expected;
    } const cases[] = {
        {12345.25f, L"12345.2"}, {12345.75f, L"12345.8"},    {100000.5f, L"100000"},
        {100001.5f, L"100002"},  {-424.7333f, L"-424.733"},  {9.9999995f, L"10"},
        {99999.96f, L"100000"},  {999999.5f, L"999999.500000"}, {1.0f, L"1"},
        {0.5f, L"0.5"},          {1e-7f, L"0"},              {2000000.0f, L"2000000.000000"},
    };
    auto lineOf = [](float value) {
        return L"x1=\"" + zkDeviceSVG_OLD::toString(value) + L"\" y1=\"0\" x2=\"0\" y2=\"0\" ";
    };
    for (auto const& c : cases) {
        EXPECT_EQ(zkDeviceSVG_OLD::toString(c.value), c.expected) << c.value;
        EXPECT_EQ(zkDeviceSVG_OLD::getLineCoords(c.value, 0, 0, 0), lineOf(c.value)) << c.value;
    }
    for (double v = 0.7; v < 2000000.0; v *= 1.00731)
        for (float const value : {float(v), -float(v), std::nextafter(float(v), 0.0f)})
            ASSERT_EQ(zkDeviceSVG_OLD::getLineCoords(value, 0, 0, 0), lineOf(value)) << value;
}

TEST(zkDeviceSVG_OLD, ColoursWindingRulesAndTheClipReference)
{
    zkColor_OLD const color(short(255), short(0), short(16));
    EXPECT_EQ(zkDeviceSVG_OLD::getRGBColor(&color), L"#ff0010; ");
    EXPECT_EQ(zkDeviceSVG_OLD::getWindingRule(zkGObject2D::kWindingEvenOdd), L"fill-rule: evenodd; ");
    EXPECT_EQ(zkDeviceSVG_OLD::getWindingRule(zkGObject2D::kWindingNonZero), L"fill-rule: nonzero; ");
    zkDeviceSVG_OLD device(nullptr);
    EXPECT_EQ(device.getClipPath(), L"");
    device.resetClipRegion();
    EXPECT_EQ(device.getClipPath(), L"");
}

TEST_F(SvgDevice, TargetsOfOtherKindsAreNotAdded)
{
    zkDeviceSVG_OLD device(nullptr);
    for (short kind : {zkExternal::kUnknown, zkExternal::kResource, zkExternal::kStream, short(9)})
        device.addTarget(kind);
    EXPECT_EQ(device.getNumOfTargets(), 0);
    EXPECT_FALSE(device.isError());
    device.addTarget(zkExternal::kFile);
    EXPECT_EQ(device.getNumOfTargets(), 1);
    EXPECT_EQ(device.getLastTarget()->getFormatID(), zkImage_OLD::kTXT);
}

TEST_F(SvgDevice, FileAndClipboardGetTheSameTextAndAFailedTargetStopsTheRest)
{
    zkDeviceSVG_OLD device(nullptr);
    addFile(device, L"both.svg", zkWriteFile::kReplace);
    device.addTarget(zkExternal::kClipboard);
    device.setWidth(40);
    device.setHeight(30);
    device.open();
    device.close();
    ASSERT_FALSE(device.isError());
    std::string const document = read("both.svg");
    bool onClipboard = false;
    for (auto const& entry : fs::recursive_directory_iterator(mRoot / "clipboard"))
        if (entry.is_regular_file() && read(entry.path()) == document)
            onClipboard = true;
    EXPECT_TRUE(onClipboard);

    // The first target refuses to replace an existing file: the second is not written.
    std::ofstream("taken.svg") << "kept";
    zkDeviceSVG_OLD failing(nullptr);
    addFile(failing, L"taken.svg", zkWriteFile::kThrowError);
    addFile(failing, L"second.svg", zkWriteFile::kReplace);
    failing.open();
    failing.close();
    EXPECT_TRUE(failing.isError());
    EXPECT_EQ(read("taken.svg"), "kept");
    EXPECT_FALSE(fs::exists("second.svg"));
}

// One path of many points filled and outlined (the outline takes the fill's path text),
// longer than a piece of a device writing as it grows, then bars, each filled and outlined
// the same way: a document of several pieces.
void drawManyBars(zkDeviceSVG_OLD& device)
{
    zkBasicPaint fill(short(30), short(90), short(200));
    zkBasicPaint black(short(0), short(0), short(0));
    zkBasicStroke stroke;
    auto draw = [&](std::vector<short> const& verbs, std::vector<float> const& xs, std::vector<float> const& ys,
                    const float* bounds) {
        device.fillPath2D(&fill, verbs, xs, ys, bounds, zkGObject2D::kWindingNonZero);
        device.drawPath2D(&stroke, &black, verbs, xs, ys, bounds);
    };
    std::vector<short> lineVerbs(30000, zkPath2D_OLD::kVerbLineTo);
    lineVerbs.front() = zkPath2D_OLD::kVerbMoveTo;
    std::vector<float> xs, ys;
    for (std::size_t i = 0; i < lineVerbs.size(); ++i) {
        xs.push_back(float(i % 1000) + 0.5f);
        ys.push_back(float(i % 77) + 0.25f);
    }
    float const lineBounds[] = {0, 0, 1000, 77};
    draw(lineVerbs, xs, ys, lineBounds);
    std::vector<short> const verbs = {zkPath2D_OLD::kVerbMoveTo, zkPath2D_OLD::kVerbLineTo, zkPath2D_OLD::kVerbLineTo,
                                      zkPath2D_OLD::kVerbLineTo, zkPath2D_OLD::kVerbClose};
    for (int i = 0; i < 8000; ++i) {
        float const x = 0.125f * float(i), top = float(i % 97);
        float const bounds[] = {x, top, x + 0.1f, 100.0f};
        draw(verbs, {x, x + 0.1f, x + 0.1f, x}, {100.0f, 100.0f, top, top}, bounds);
    }
}

std::string narrowed(std::wstring const& text) { return std::string(text.begin(), text.end()); }

// One bar filled and outlined, then many markers, then the same bar again: a box plot's
// boxes and its outliers after them.
void drawBarThenMarkers(zkDeviceSVG_OLD& device)
{
    zkBasicPaint fill(short(30), short(90), short(200));
    zkBasicPaint black(short(0), short(0), short(0));
    zkBasicStroke stroke;
    std::vector<short> const verbs = {zkPath2D_OLD::kVerbMoveTo, zkPath2D_OLD::kVerbLineTo, zkPath2D_OLD::kVerbLineTo,
                                      zkPath2D_OLD::kVerbLineTo, zkPath2D_OLD::kVerbClose};
    std::vector<float> const xs = {10.5f, 20.25f, 20.25f, 10.5f}, ys = {90.0f, 90.0f, 30.75f, 30.75f};
    float const bounds[] = {10.5f, 30.75f, 20.25f, 90.0f};
    auto bar = [&] {
        device.fillPath2D(&fill, verbs, xs, ys, bounds, zkGObject2D::kWindingNonZero);
        device.drawPath2D(&stroke, &black, verbs, xs, ys, bounds);
    };
    bar();
    for (int i = 0; i < 40000; ++i)
        device.drawSymbol(&stroke, &black, &fill, i % 2 ? zkBasicSymbol::kBullet : zkBasicSymbol::kSquare, 5.0f,
                          0.125f * float(i % 8000), float(i % 97) + 0.5f);
    bar();
}

// One long outline filled and outlined, then many lines: an area chart's outline and its
// axes and grid after it.
void drawOutlineThenLines(zkDeviceSVG_OLD& device)
{
    zkBasicPaint fill(short(30), short(90), short(200));
    zkBasicPaint black(short(0), short(0), short(0));
    zkBasicStroke stroke;
    std::vector<short> verbs(30000, zkPath2D_OLD::kVerbLineTo);
    verbs.front() = zkPath2D_OLD::kVerbMoveTo;
    verbs.back() = zkPath2D_OLD::kVerbClose;
    std::vector<float> xs, ys;
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        xs.push_back(float(i) / 30.0f + 0.5f);
        ys.push_back(float(i % 77) + 0.25f);
    }
    float const bounds[] = {0, 0, 1000, 77};
    device.fillPath2D(&fill, verbs, xs, ys, bounds, zkGObject2D::kWindingNonZero);
    device.drawPath2D(&stroke, &black, verbs, xs, ys, bounds);
    for (int i = 0; i < 40000; ++i) {
        float const x = 0.025f * float(i);
        float const lineBounds[] = {x, 0, x, 100};
        device.drawLine2D(&stroke, &black, x, 0.0f, x, 100.0f - float(i % 50), lineBounds);
    }
}

// A device writing its document into its one file target as it grows holds only an end of
// it while it draws, whatever its elements are, and its file is the document a device
// holding it whole writes. With a second target (the clipboard), or unasked, the device
// holds and writes the whole document.
TEST_F(SvgDevice, ADocumentWrittenAsItGrowsIsTheWholeDocument)
{
    struct Drawing {
        char const* name;
        void (*draw)(zkDeviceSVG_OLD&);
    } const drawings[] = {
        {"bars", drawManyBars},
        {"a bar, markers, the bar again", drawBarThenMarkers},
        {"a long outline, then lines", drawOutlineThenLines},
    };
    struct Case {
        char const* name;
        bool asked;
        bool clipboard;
        bool held;  // the whole document is held at the end
    } const cases[] = {
        {"asked, one file", true, false, false},
        {"asked, a file and the clipboard", true, true, true},
        {"not asked", false, false, true},
    };
    for (Drawing const& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        zkDeviceSVG_OLD whole(nullptr);
        whole.setWidth(1000);
        whole.setHeight(100);
        whole.open();
        drawing.draw(whole);
        whole.close();
        std::string const expected = narrowed(whole.getDocument());
        ASSERT_GT(expected.size(), std::size_t(2) << 20);

        for (Case const& c : cases) {
            SCOPED_TRACE(c.name);
            fs::remove("drawing.svg");
            zkDeviceSVG_OLD device(nullptr);
            device.setWritesAsItGrows(c.asked);
            addFile(device, L"drawing.svg", zkWriteFile::kReplace);
            if (c.clipboard)
                device.addTarget(zkExternal::kClipboard);
            device.setWidth(1000);
            device.setHeight(100);
            device.open();
            drawing.draw(device);
            EXPECT_EQ(device.getDocument().size() < expected.size() / 4, !c.held);
            EXPECT_FALSE(fs::exists("drawing.svg"));
            device.close();
            ASSERT_FALSE(device.isError());
            EXPECT_EQ(read("drawing.svg"), expected);
            EXPECT_EQ(device.getDocument().size() == expected.size(), c.held);
        }
    }
}

// A device writing as it grows leaves the former file whole and no part of its own when it
// goes without closing (a drawing that failed half-way) or its file cannot be written, and
// reports a failure as the device writing the whole document at close does.
TEST_F(SvgDevice, ADocumentWrittenAsItGrowsLeavesNoPartialFile)
{
    enum class End { NotClosed, Closed };
    struct Case {
        char const* name;
        std::wstring file;
        short flag;
        End end;
    } const cases[] = {
        {"not closed", L"old.svg", zkWriteFile::kReplace, End::NotClosed},
        {"an existing file refused", L"old.svg", zkWriteFile::kThrowError, End::Closed},
        {"no folder", L"missing/chart.svg", zkWriteFile::kReplace, End::Closed},
        {"a folder in the file's place", L"folder.svg", zkWriteFile::kReplace, End::Closed},
    };
    fs::create_directories("folder.svg");
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream("old.svg") << "kept";
        short errors[2] = {0, 0};
        for (bool const asked : {false, true}) {
            zkDeviceSVG_OLD device(nullptr);
            device.setWritesAsItGrows(asked);
            addFile(device, c.file, c.flag);
            device.open();
            drawManyBars(device);
            if (c.end == End::Closed) {
                device.close();
                ASSERT_TRUE(device.isError());
                errors[asked] = device.getError()->getErrorCode();
            }
        }
        EXPECT_EQ(errors[0], errors[1]);
        EXPECT_EQ(read("old.svg"), "kept");
        EXPECT_FALSE(fs::exists("missing"));
        EXPECT_TRUE(fs::is_directory("folder.svg"));
        for (auto const& entry : fs::directory_iterator(mRoot))
            EXPECT_EQ(entry.path().filename().string().rfind(".zkgraph", 0), std::string::npos) << entry.path();
    }
}

TEST(zkDeviceSVG_OLD, AStreamOnlyWhenAsked)
{
    zkDeviceSVG_OLD device(nullptr);
    device.setWidth(10);
    device.setHeight(20);
    device.open();
    device.close();
    EXPECT_EQ(device.getNumOfStreams(), 0);
    EXPECT_EQ(device.getNthStream(0), nullptr);
    device.writeToStream();
    ASSERT_EQ(device.getNumOfStreams(), 1);
    zkWriteStream_MAC* stream = device.getNthStream(5);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->getFormatID(), zkImage_OLD::kSVG);
    EXPECT_EQ(stream->getWidth(), 10.0f);
    EXPECT_EQ(stream->getHeight(), 20.0f);
    std::wstring const document = device.getDocument();
    ASSERT_EQ(stream->getNumOfBytes(), long(document.size()));
    auto const* bytes = reinterpret_cast<char const*>(stream->getBytePointer());
    EXPECT_EQ(std::string(bytes, bytes + document.size()), std::string(document.begin(), document.end()));
}

} // namespace
