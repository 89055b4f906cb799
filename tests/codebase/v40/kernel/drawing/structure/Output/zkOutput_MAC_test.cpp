/*
 * Runs drawing scripts and hand-built outputs through zkOutput_MAC, then checks the devices,
 * targets and streams it holds and the files left on disk. Script tests go through ScriptRun,
 * which runs a whole script on construction and deletes its folder on destruction. Tests that
 * write without a script keep one order: add a device, give it a target with a name and format,
 * call setUp() with the specs, then write() with a layer manager. Two small layer managers stand
 * in for real layers there, one failing and one recording the devices it meets. The bar chart test
 * reads the laid-out geometry from the finished drawing and samples the decoded PNG, JPEG and PDF
 * pictures at those places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <unistd.h>

#include "zkAxisManager.h"
#include "zkBarChart1D.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkDeviceQuartz_OLD.h"
#include "zkDevice_ABC.h"
#include "zkDevice_CONVERT.h"
#include "zkDrawingOLD.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkLayerManager.h"
#include "zkLocalization.h"
#include "zkOutput_MAC.h"
#include "zkUserSettings.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"
#include "zkView.h"
#include "zkplatform/imageio.h"

namespace {

namespace fs = std::filesystem;
using zkGRAPH::zkDevice_ABC;
using zkGRAPH::zkImageProperties;

// A drawing run in a folder of its own, with the streams the host asks for.
struct ScriptRun {
    fs::path folder;
    zkUserSettings settings;
    // Declared after settings because the drawing is built on a pointer to them: members are
    // destroyed in reverse order, so the drawing goes before the settings it was given.
    std::unique_ptr<zkDrawingOLD> drawing;

    explicit ScriptRun(std::wstring const& script)
    {
        // The process ID keeps test processes running at the same time apart, and the counter
        // keeps runs within one process apart: the second run of process 4711 gets
        // zkoutput-4711-2.
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("zkoutput-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(folder);
        // Must be set before run(): the scripts name bare files such as a.png, and the tests look
        // for them in this folder.
        settings.setFilePath(folder.wstring());
        settings.setOutputStreamsInfo(
            {{zkImageProperties::kImageFormatPDF, 1}, {zkImageProperties::kImageFormatJPG, 1}});
        drawing = std::make_unique<zkDrawingOLD>(&settings);
        // The outcome is not checked here. Each test asks isError() itself, since some scripts are
        // meant to fail.
        drawing->run(script);
    }
    // The files live no longer than the run, so a test has to read them while its ScriptRun is
    // still in scope.
    ~ScriptRun() { fs::remove_all(folder); }

    // The cast is unchecked and holds as long as the drawing's output really is a zkOutput_MAC.
    // The reference points into the drawing and ends with it.
    zkOutput_MAC& output() const { return *static_cast<zkOutput_MAC*>(drawing->getOutput()); }
    std::wstring message() const
    {
        return drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03");
    }
};

TEST(zkOutput_MAC, WithoutStatementsOneDeviceYieldsThePdfAndJpegStreams)
{
    ScriptRun const run(L"OpenDrawing(120;80)");
    ASSERT_FALSE(run.drawing->isError());
    // The counts are asserted rather than expected, because the lines after them dereference what
    // the index lookups return, and those give null past the end.
    ASSERT_EQ(run.output().getNumOfDevices(), 1);
    EXPECT_EQ(run.output().getNthDevice(0)->getID(), zkDevice_OLD::kQuartz);
    ASSERT_EQ(run.output().getNumOfStreams(), 2);
    EXPECT_EQ(run.output().getNthStream(0)->getFormatID(), zkImage_OLD::kPDF);
    EXPECT_EQ(run.output().getNthStream(1)->getFormatID(), zkImage_OLD::kJPG);
    // Looking a stream up by format finds the same object as looking it up by position; a format
    // the host did not ask for gives null.
    EXPECT_EQ(run.output().getStream(zkImage_OLD::kJPG), run.output().getNthStream(1));
    EXPECT_EQ(run.output().getStream(zkImage_OLD::kPNG), nullptr);
    // Both ends of the range: with two streams the valid positions are 0 and 1, so -1 and 2 give
    // null.
    EXPECT_EQ(run.output().getNthStream(-1), nullptr);
    EXPECT_EQ(run.output().getNthStream(2), nullptr);
}

TEST(zkOutput_MAC, StatementsShareOneDeviceAndWriteTheirFiles)
{
    ScriptRun const run(L"OpenDrawing(120;80)\nSaveAsPNGFile(\"a.png\")\nSaveAsPNGFile(\"b.png\")\n"
                  L"SaveAsEMFFile(\"c.emf\")\nSaveAsGIFFile(\"d.gif\")\n"
                  L"SaveAsJPGFile(\"e.jpg\";replace;\"ABCD\";max)\nSaveAsJPGFile(\"f.jpg\")");
    ASSERT_FALSE(run.drawing->isError()) << run.message();
    ASSERT_EQ(run.output().getNumOfDevices(), 1);
    zkDevice_OLD* device = run.output().getNthDevice(0);
    // Six save statements, five targets: a.png, b.png, d.gif, e.jpg and f.jpg. The GIF target
    // counts although no d.gif appears on disk.
    EXPECT_EQ(device->getNumOfTargets(), 5);  // EMF adds nothing, GIF a target
    EXPECT_TRUE(fs::exists(run.folder / "a.png"));
    EXPECT_TRUE(fs::exists(run.folder / "b.png"));
    EXPECT_FALSE(fs::exists(run.folder / "c.emf"));
    EXPECT_FALSE(fs::exists(run.folder / "d.gif"));
    // The last target belongs to f.jpg, whose statement names no quality. It must show the default
    // and not the "max" given for e.jpg just before it, although both sit on one device.
    auto* jpeg = static_cast<zkWriteFile_MAC*>(device->getLastTarget());
    EXPECT_EQ(jpeg->getCompressionQuality(), zkWriteExternal::kDefaultCompressionQuality);
    EXPECT_EQ(jpeg->compressionQualityToCodecQ(jpeg->getCompressionQuality()), 512);
    EXPECT_TRUE(fs::exists(run.folder / "e.jpg"));
}

TEST(zkOutput_MAC, QualityAndCreatorOfTheJpegStatement)
{
    // Here the statement with the options is the last one, so getLastTarget() reaches the target
    // that carries them.
    ScriptRun const run(L"OpenDrawing(20;20)\nSaveAsJPGFile(\"e.jpg\";replace;\"ABCD\";max)");
    ASSERT_FALSE(run.drawing->isError()) << run.message();
    auto* target = static_cast<zkWriteFile_MAC*>(run.output().getNthDevice(0)->getLastTarget());
    EXPECT_EQ(target->getCompressionQuality(), 100);
    // The quality of 0 to 100 is turned into the codec's own scale: "max" becomes 100 and then
    // 1023, while the default quality in the test above becomes 512.
    EXPECT_EQ(target->compressionQualityToCodecQ(100), 1023);
    EXPECT_EQ(target->getFileCreator(), target->stringToOSType(L"ABCD"));
}

TEST(zkOutput_MAC, LaterPdfStatementsReplaceOnlyTheEntriesTheyGive)
{
    ScriptRun const run(L"OpenDrawing(20;20)\nSaveAsPDFFile(\"a.pdf\";1;\"????\";\"First\";\"S\";\"Ann\")\n"
                  L"SaveAsPDFFile(\"b.pdf\";1;\"????\";\"Second\";\"\";\"\")");
    ASSERT_FALSE(run.drawing->isError()) << run.message();
    auto* device = static_cast<zkDeviceQuartz_OLD*>(run.output().getNthDevice(0));
    // The metadata belongs to the device and not to one target, so both PDF statements write into
    // the same map. After the second one the title is "Second", while "S" and "Ann" remain from
    // the first.
    auto const& info = device->getPDFMetadata();
    EXPECT_EQ(info.at(zkDeviceQuartz_OLD::kPDFTitle).getWStringSTL(), L"Second");
    EXPECT_EQ(info.at(zkDeviceQuartz_OLD::kPDFSubject).getWStringSTL(), L"S");
    EXPECT_EQ(info.at(zkDeviceQuartz_OLD::kPDFAuthor).getWStringSTL(), L"Ann");
    EXPECT_TRUE(fs::exists(run.folder / "a.pdf"));
    EXPECT_TRUE(fs::exists(run.folder / "b.pdf"));
}

TEST(zkOutput_MAC, AHundredTargetsAtMost)
{
    // Both sides of the limit: the hundredth target is still accepted, the hundred and first turns
    // the run into an error.
    for (int count : {100, 101}) {
        std::wstring script = L"OpenDrawing(20;20)";
        // GIF statements suit this loop because each adds a target but leaves no file behind, as
        // d.gif shows in the test above.
        for (int i = 0; i < count; ++i)
            script += L"\nSaveAsGIFFile(\"g" + std::to_wstring(i) + L".gif\")";
        ScriptRun const run(script);
        if (count == 100) {
            EXPECT_FALSE(run.drawing->isError()) << run.message();
            EXPECT_EQ(run.output().getNthDevice(0)->getNumOfTargets(), 100);
        } else {
            ASSERT_TRUE(run.drawing->isError());
            EXPECT_EQ(run.drawing->getError()->getErrorCode(), zkError::kTooManyTargets);
            EXPECT_NE(run.message().find(L"Too many output files defined."), std::wstring::npos);
        }
    }
}

std::string readFile(fs::path const& path)
{
    // A file that cannot be opened yields empty text and no error, so a caller that cares about
    // the difference has to test for existence as well.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(zkOutput_MAC, SvgSwfXamlAndHtmlStatementsEachGetADeviceOfTheirOwn)
{
    ScriptRun const run(L"OpenDrawing(120;80)\nSaveAsPNGFile(\"a.png\")\n"
                        L"SaveAsSVGFile(\"a.svg\";1;\"ABCD\";\"Sales\";\"All\";\"Note\")\n"
                        L"SaveAsSWFFile(\"a.swf\")\nSaveAsXAMLFile(\"a.xaml\")\n"
                        L"SaveAsXAMLFile(\"b.xaml\")\nSaveAsHTMLFile(\"a.html\")\n"
                        L"SaveAsPDFFile(\"a.pdf\")");
    ASSERT_FALSE(run.drawing->isError()) << run.message();
    zkOutput_MAC& output = run.output();
    // Six devices for seven statements: the PNG and the PDF share the first, while SVG, SWF, the
    // two XAML files and HTML take one each. The two XAML statements do not share.
    ASSERT_EQ(output.getNumOfDevices(), 6);
    short const ids[] = {zkDevice_OLD::kQuartz, zkDevice_OLD::kSVG,         zkDevice_OLD::kSWF,
                         zkDevice_OLD::kConvertToV4, zkDevice_OLD::kConvertToV4,
                         zkDevice_OLD::kConvertToV4};
    for (long n = 0; n < 6; ++n)
        EXPECT_EQ(output.getNthDevice(n)->getID(), ids[n]) << n;
    long const v40[] = {zkDevice_ABC::kDeviceXAML, zkDevice_ABC::kDeviceXAML, zkDevice_ABC::kDeviceJS};
    // The three converting devices have the same getID(); what tells them apart is the v40 device
    // behind them, read through getDeviceID(). Devices 3, 4 and 5 match entries 0, 1 and 2 of v40.
    for (long n = 3; n < 6; ++n)
        EXPECT_EQ(static_cast<zkDevice_CONVERT*>(output.getNthDevice(n))->getDeviceID(), v40[n - 3]);
    // The PDF statement after them still goes to the shared device.
    EXPECT_EQ(output.getDefaultDevice(), output.getNthDevice(0));
    // These two are a.png, from the first save statement, and a.pdf, from the last. The devices
    // added in between did not take over as default.
    EXPECT_EQ(output.getNthDevice(0)->getNumOfTargets(), 2);
    // Only the shared device gives streams.
    EXPECT_EQ(output.getNumOfStreams(), 2);

    for (char const* name : {"a.png", "a.pdf", "a.svg", "a.xaml", "b.xaml", "a.html"})
        EXPECT_TRUE(fs::exists(run.folder / name)) << name;
    EXPECT_FALSE(fs::exists(run.folder / "a.swf"));  // the SWF device writes no file
    std::string const svg = readFile(run.folder / "a.svg");
    EXPECT_NE(svg.find("viewBox=\"0 0 120 80\""), std::string::npos);
    // The texts of the statement arrive as one hexadecimal character reference per character:
    // x0053, x0061, x006c, x0065, x0073 spell "Sales". The title and description become elements
    // and the note becomes a comment, in this order and each on its own line.
    EXPECT_NE(svg.find("<title>&#x0053;&#x0061;&#x006c;&#x0065;&#x0073;</title>\n"
                       "<desc>&#x0041;&#x006c;&#x006c;</desc>\n"
                       "<!-- &#x004e;&#x006f;&#x0074;&#x0065; -->\n"),
              std::string::npos);
    auto* svgTarget = static_cast<zkWriteFile_MAC*>(output.getNthDevice(1)->getLastTarget());
    EXPECT_EQ(svgTarget->getFormatID(), zkImage_OLD::kSVG);
    EXPECT_EQ(svgTarget->getFileCreator(), svgTarget->stringToOSType(L"ABCD"));
    EXPECT_NE(readFile(run.folder / "a.xaml").find("<Canvas Width=\"120\" Height=\"80\">"),
              std::string::npos);
    // The far corner of the drawing, 120 by 80, has to show up unscaled in the script's path.
    EXPECT_NE(readFile(run.folder / "a.html").find("c.lineTo(120,80);"), std::string::npos);
}

TEST(zkOutput_MAC, AnSvgTargetThatCannotBeWrittenStopsTheOutput)
{
    // The run creates its own folder but not no/such/folder inside it, so opening the SVG file
    // fails.
    ScriptRun const run(L"OpenDrawing(20;20)\nSaveAsSVGFile(\"no/such/folder/a.svg\")\n"
                        L"SaveAsXAMLFile(\"a.xaml\")");
    ASSERT_TRUE(run.drawing->isError());
    // The XAML device comes after the failing SVG device and its own path is fine, so a missing
    // a.xaml shows that the error ended the whole output and not just one device.
    EXPECT_FALSE(fs::exists(run.folder / "a.xaml"));
}

TEST(zkOutput_MAC, AConvertingDeviceServesAsDefaultByItsV40Id)
{
    zkUserSettings settings;
    zkOutput_MAC output(&settings);
    output.addDevice(zkImage_OLD::kXAML);
    // A converting device does not count as default merely by being there; at this point its v40
    // ID is the XAML one.
    EXPECT_FALSE(output.hasDefaultDevice());
    auto* converting = static_cast<zkDevice_CONVERT*>(output.getLastDevice());
    converting->setDeviceID(zkDevice_ABC::kDeviceQuartz);
    EXPECT_EQ(output.getDefaultDevice(), converting);
    // With a default already present this adds nothing. Were the converting device not recognised,
    // a second device would appear and the count would be 2.
    output.addDefaultDevice();
    EXPECT_EQ(output.getNumOfDevices(), 1);
}

// Fails while it draws, as a layer that cannot finish would.
class zkFailingLayers : public zkLayerManager {
public:
    zkFailingLayers() : zkLayerManager(static_cast<const zkUserSettings*>(nullptr)) {}
    // The error is set on the layer manager and not on the device or the output, so write() has to
    // look at the layers after drawing to notice it.
    void draw(zkDevice_OLD*) override { setError(zkError::kOutOfMemory, std::wstring(L"test/draw/1")); }
};

TEST(zkOutput_MAC, AFailedDrawingWritesNoFile)
{
    fs::path const folder = fs::temp_directory_path() / ("zkoutput-fail-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    zkUserSettings settings;
    zkOutput_MAC output(&settings);
    // The script parser is left out: the device, its target and the target's format are set by
    // hand, as a save statement would otherwise bring them about.
    output.addDefaultDevice();
    zkDevice_OLD* device = output.getDefaultDevice();
    device->addTarget(zkExternal::kFile);
    auto* target = static_cast<zkWriteFile_MAC*>(device->getLastTarget());
    target->setFileName((folder / "half.png").wstring());
    target->setFormatID(zkImage_OLD::kPNG);
    target->setFileType(zkImage_OLD::kPNG);
    zkDrawingSpecs const specs(20, 20, 0);
    output.setUp(&specs);
    zkFailingLayers layers;
    output.write(&layers);
    ASSERT_TRUE(output.isError());
    // The code raised inside the layers must come out of the output unchanged, not replaced by a
    // general writing error.
    EXPECT_EQ(output.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_FALSE(fs::exists(folder / "half.png"));
    fs::remove_all(folder);
}

// Remembers the devices it is drawn on, in order.
class zkCountingLayers : public zkLayerManager {
public:
    zkCountingLayers() : zkLayerManager(static_cast<const zkUserSettings*>(nullptr)) {}
    void draw(zkDevice_OLD* device) override { drawnOn.push_back(device->getID()); }
    std::vector<short> drawnOn;
};

TEST(zkOutput_MAC, TheDefaultDeviceDrawsOnlyForATargetOrAStreamOfItsOwn)
{
    struct Case {
        const char* name;
        bool streams;        // the host asks for the PDF and JPEG streams
        bool defaultTarget;  // a PNG file goes to the default device
        // The expected device IDs in drawing order. A device that is present but has nothing to
        // produce must not appear here.
        std::vector<short> drawnOn;
    };
    Case const cases[] = {
        {"svg alone", false, false, {zkDevice_OLD::kSVG}},
        {"svg and the host's streams", true, false, {zkDevice_OLD::kQuartz, zkDevice_OLD::kSVG}},
        {"svg and a png file", false, true, {zkDevice_OLD::kQuartz, zkDevice_OLD::kSVG}},
    };
    for (Case const& c : cases) {
        fs::path const folder = fs::temp_directory_path() / ("zkoutput-default-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        zkUserSettings settings;
        if (c.streams)
            settings.setOutputStreamsInfo(
                {{zkImageProperties::kImageFormatPDF, 1}, {zkImageProperties::kImageFormatJPG, 1}});
        zkOutput_MAC output(&settings);
        // The default device is added in every case, also for "svg alone". There it exists but has
        // neither a target nor a stream, and so must be passed over.
        output.addDefaultDevice();
        if (c.defaultTarget) {
            zkDevice_OLD* device = output.getDefaultDevice();
            device->addTarget(zkExternal::kFile);
            auto* png = static_cast<zkWriteFile_MAC*>(device->getLastTarget());
            png->setFileName((folder / "a.png").wstring());
            png->setFormatID(zkImage_OLD::kPNG);
            png->setFileType(zkImage_OLD::kPNG);
        }
        // Added after the default device, so the SVG comes second wherever both are drawn.
        output.addDevice(zkImage_OLD::kSVG);
        zkDevice_OLD* svg = output.getLastDevice();
        svg->addTarget(zkExternal::kFile);
        auto* file = static_cast<zkWriteFile_MAC*>(svg->getLastTarget());
        file->setFileName((folder / "a.svg").wstring());
        file->setFormatID(zkImage_OLD::kSVG);
        zkDrawingSpecs const specs(20, 20, 0);
        output.setUp(&specs);
        zkCountingLayers layers;
        output.write(&layers);
        EXPECT_FALSE(output.isError()) << c.name;
        // Compares the whole sequence, which catches a device drawn twice or in the wrong order as
        // well as one left out.
        EXPECT_EQ(layers.drawnOn, c.drawnOn) << c.name;
        EXPECT_TRUE(fs::exists(folder / "a.svg")) << c.name;
        // The PNG file exists exactly when a target asked for it: with the streams alone the
        // default device is drawn, but no a.png may appear.
        EXPECT_EQ(fs::exists(folder / "a.png"), c.defaultTarget) << c.name;
        fs::remove_all(folder);
    }
}

// A last device drawing on its page's pixels is drawn before the devices ahead of it (its bands
// drawing the pixels meanwhile) and closed after them: its file is still written last, so a
// numbered name goes to the other device's file first, and a failure ahead of it still leaves
// it unwritten. A page kept as a recording, or one ahead of the others, keeps the devices'
// order.
TEST(zkOutput_MAC, APageDrawnOnItsPixelsLastIsDrawnFirstAndWrittenLast)
{
    struct Case {
        const char* name;
        bool svgFirst;         // the SVG device ahead of the page's
        bool svgFails;         // its folder is missing
        bool layersFail;
        short pageFormat;      // of the page's file
        std::vector<short> drawnOn;
        const char* first;     // the start of chart.out, of chart-1.out; "" when missing
        const char* second;
    };
    // In the first case the page is drawn ahead of the SVG, yet the SVG takes the plain name
    // chart.out and the page gets chart-1.out, so drawing order and writing order differ. The
    // second case has the same drawing order with the names swapped, because there the page also
    // comes first among the devices. The PDF case draws and writes in device order.
    Case const cases[] = {
        {"svg, then a page on pixels", true, false, false, zkImage_OLD::kPNG,
         {zkDevice_OLD::kQuartz, zkDevice_OLD::kSVG}, "<?xml", "\x89PNG"},
        {"a page on pixels, then svg", false, false, false, zkImage_OLD::kPNG,
         {zkDevice_OLD::kQuartz, zkDevice_OLD::kSVG}, "\x89PNG", "<?xml"},
        {"svg, then a recorded page", true, false, false, zkImage_OLD::kPDF,
         {zkDevice_OLD::kSVG, zkDevice_OLD::kQuartz}, "<?xml", "%PDF"},
        {"svg that cannot be written, then a page on pixels", true, true, false, zkImage_OLD::kPNG,
         {zkDevice_OLD::kQuartz, zkDevice_OLD::kSVG}, "", ""},
        {"svg, then a page on pixels, the layers failing", true, false, true, zkImage_OLD::kPNG, {}, "", ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path const folder = fs::temp_directory_path() / ("zkoutput-page-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        zkUserSettings settings;
        zkOutput_MAC output(&settings);
        // Both devices are given the same file name on purpose. Which content ends up under which
        // name then tells who wrote first.
        auto addFile = [&](zkDevice_OLD* device, short format, fs::path const& path) {
            device->addTarget(zkExternal::kFile);
            auto* file = static_cast<zkWriteFile_MAC*>(device->getLastTarget());
            file->setFileName(path.wstring());
            // With this flag a taken name gets a number instead of being overwritten: the second
            // writer of chart.out produces chart-1.out.
            file->setFileFlag(zkWriteFile::kAddCounter);
            file->setFormatID(format);
            file->setFileType(format);
        };
        auto addSvg = [&] {
            output.addDevice(zkImage_OLD::kSVG);
            addFile(output.getLastDevice(), zkImage_OLD::kSVG,
                    c.svgFails ? folder / "missing" / "chart.out" : folder / "chart.out");
        };
        // The order of the devices in the output is the order in which they are added, so the SVG
        // goes in either before or after the default device.
        if (c.svgFirst)
            addSvg();
        output.addDefaultDevice();
        addFile(output.getDefaultDevice(), c.pageFormat, folder / "chart.out");
        if (!c.svgFirst)
            addSvg();
        zkDrawingSpecs const specs(20, 20, 0);
        output.setUp(&specs);
        zkCountingLayers counting;
        zkFailingLayers failing;
        // The two managers have different types, and a conditional needs a common one. Casting one
        // branch to the base class lets the other convert to it.
        output.write(c.layersFail ? static_cast<zkLayerManager*>(&failing) : &counting);
        // A case expects either both files or none, so the start expected for the first file also
        // decides whether an error is due.
        bool const written = *c.first != '\0';
        EXPECT_EQ(output.isError(), !written);
        // The failing manager records nothing and the counting one was never drawn, so the list of
        // devices is compared just in the other cases. When only the SVG file fails, both devices
        // are still drawn, and the list is checked there too.
        if (c.layersFail) {
            ASSERT_TRUE(output.isError());
            EXPECT_EQ(output.getError()->getErrorCode(), zkError::kOutOfMemory);
        } else {
            EXPECT_EQ(counting.drawnOn, c.drawnOn);
        }
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the file begins with the given bytes. A missing file reads as empty text, which is why
        // existence is checked separately below.
        EXPECT_EQ(readFile(folder / "chart.out").rfind(c.first, 0), 0u);
        EXPECT_EQ(readFile(folder / "chart-1.out").rfind(c.second, 0), 0u);
        EXPECT_EQ(fs::exists(folder / "chart.out"), written);
        // Counting the folder's entries also reveals temporary files left behind: two files after
        // success, an empty folder after failure.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), written ? 2 : 0)
            << "nothing beside the files";
        fs::remove_all(folder);
    }
}

// The page drawn on its pixels before the SVG device (for the host's streams or a PNG file)
// leaves the SVG as it is without the page: markers whose lines the page draws flat keep the
// stroke the SVG device is handed, whichever draws first.
TEST(zkOutput_MAC, AnSvgFileIsTheSameWhateverPageIsDrawnWithIt)
{
    struct Case {
        const char* name;
        bool streams;
        const wchar_t* also;  // another statement after the SVG's
    };
    // The case without any page has to stay first, because its SVG becomes the reference for the
    // ones after it.
    Case const cases[] = {
        {"alone", false, L""},
        {"with the host's streams", true, L""},
        {"with a PNG file", false, L"SaveAsPNGFile(\"b.png\")\n"},
        {"with the streams and a PDF file", true, L"SaveAsPDFFile(\"b.pdf\")\n"},
    };
    // Ends in a line break so that the extra statement of a case, or CloseDrawing(), can be
    // appended directly. The SVG statement comes before the extra one in each case.
    std::wstring const chart = L"OpenDrawing(300;200)\nChartData(10 20 30;4 0 -2;30 null 50;1 1 null)\n"
                               L"BubbleChart(shadow+symbol+label+horizontal;on)\n"
                               L"BubbleChartOptions(40;diameterprop)\nSaveAsSVGFile(\"a.svg\")\n";
    std::string alone;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path const folder = fs::temp_directory_path() / ("zkoutput-same-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        zkUserSettings settings;
        settings.setFilePath(folder.wstring());
        if (c.streams)
            settings.setOutputStreamsInfo(
                {{zkImageProperties::kImageFormatPDF, 1}, {zkImageProperties::kImageFormatJPG, 1}});
        zkDrawingOLD drawing(&settings);
        drawing.run(chart + c.also + L"CloseDrawing()");
        ASSERT_FALSE(drawing.isError());
        std::string const svg = readFile(folder / "a.svg");
        // Makes sure the chart really contains the stroke in question. Without this, four files
        // all lacking it would still compare equal.
        EXPECT_NE(svg.find("stroke-linecap: square"), std::string::npos);
        // Filled on the first pass and then left alone, so each later SVG is compared with the
        // first one and not with its predecessor.
        if (alone.empty())
            alone = svg;
        // A plain comparison of truth values keeps a failure message short; comparing the strings
        // directly would print both files in full.
        EXPECT_TRUE(svg == alone) << "the same SVG";
        fs::remove_all(folder);
    }
}

// The chart of examples/bar.zkg, saved as PNG, JPEG and PDF.
std::wstring barChartScript(std::wstring const& open)
{
    // The caller supplies the opening statement and with it the size and kind of drawing. The
    // three rows of twelve values make three series over twelve categories, the counts the test
    // asserts before it uses fixed bar positions.
    return open +
           L"\nChartData(50 62 72 75 72 62 50 38 28 25 28 37;"
           L" 60 57 50 40 30 23 20 23 30 40 50 57;"
           L" 30 33 36 39 42 45 48 51 54 57 60 63)\n"
           L"BarChart()\n"
           L"SaveAsPNGFile(\"bar.png\")\n"
           L"SaveAsJPGFile(\"bar.jpg\";replace;\"????\";high)\n"
           L"SaveAsPDFFile(\"bar.pdf\")\n"
           L"CloseDrawing()";
}

using Rgb = std::array<int, 3>;

const uint8_t* rgbaAt(zkplatform::RgbaImage const& image, float x, float y)
{
    int const px = static_cast<int>(x);
    int const py = static_cast<int>(y);
    // A position outside the picture gives null instead of reading past the pixels; callers have
    // to test for it.
    if (px < 0 || py < 0 || px >= image.width || py >= image.height)
        return nullptr;
    // Four bytes per pixel, rows rowBytes() apart. The point (12.7, 3.2) is cut to column 12 of
    // row 3 and lies at 3 * rowBytes() + 48. The factors are widened before multiplying so the
    // offset is not computed in int.
    return &image.pixels[std::size_t(py) * image.rowBytes() + std::size_t(px) * 4];
}

// The colour seen when the picture lies on white paper (the pixels are premultiplied).
Rgb pixelAt(zkplatform::RgbaImage const& image, float x, float y)
{
    const uint8_t* p = rgbaAt(image, x, y);
    if (!p)
        return {-1, -1, -1};
    // Premultiplied colours already hold their share, so only the paper showing through is added.
    // Half-transparent red (128, 0, 0) with alpha 128 becomes (255, 127, 127), an empty pixel
    // becomes white, and an opaque one stays as it is.
    int const paper = 255 - p[3];
    return {p[0] + paper, p[1] + paper, p[2] + paper};
}

// Each channel is judged on its own and the tolerance is inclusive: with 2, a difference of 2
// passes and one of 3 in a single channel fails.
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

// The first page drawn by poppler's own command at 72 dpi: one pixel per point.
zkplatform::RgbaImage rasterizedPdf(fs::path const& pdf)
{
    // For bar.pdf the picture is bar-page.png beside it; pdftoppm appends the ending itself, so
    // the name is passed without one. Lying in the run's folder, it is deleted together with the
    // other files.
    fs::path const page = pdf.parent_path() / (pdf.stem().string() + "-page");
    // Needs pdftoppm on the search path. -singlefile stops after one page and keeps a page number
    // out of the file name, which would otherwise not match the name decoded below.
    std::string const command =
        "pdftoppm -png -r 72 -singlefile '" + pdf.string() + "' '" + page.string() + "' 2>&1";
    zkplatform::RgbaImage image;
    // If the command fails, the image is returned as constructed, with no error reported here.
    // Callers learn of it through the size check at the start of expectBarChart().
    if (std::system(command.c_str()) == 0)
        zkplatform::decodeImageFile(page.string() + ".png", image);
    return image;
}

// What the bar chart laid out: each bar's rectangle and its series' colour, the plot bounds.
struct BarLayout {
    struct Bar {
        float left, top, right, bottom;
        Rgb colour;
    };
    // Stored series by series: bar i of series s is at s * items + i. With twelve items, bars[1]
    // is the second category of the first series and bars[12] the first category of the second.
    std::vector<Bar> bars;
    long series = 0;
    long items = 0;
    // Left, top, right, bottom in device coordinates, with y growing downwards: plot[3] is the
    // edge that carries the category axis.
    std::array<float, 4> plot{};
    // A height near the plot's middle halfway between two grid lines.
    float offGridY = 0;
};

// The grid draws a line at every major and minor tick of the value axis.
float offGridY(zkChart const& chart, float middle)
{
    zkAxisManager const* axes = chart.getAxisManager();
    std::vector<float> ys;
    // Without an axis manager neither loop runs, and the function falls back to the height it was
    // given.
    for (long i = 0; axes && i < axes->getNumOfMajorTickMarks(1); ++i) {
        float p[2];
        axes->getMajorTickMarkDC(1, i, p);
        ys.push_back(p[1]);
    }
    for (long i = 0; axes && i < axes->getNumOfMinorTickMarks(1); ++i) {
        float p[2];
        axes->getMinorTickMarkDC(1, i, p);
        ys.push_back(p[1]);
    }
    // Major and minor ticks were collected in two separate passes, so neighbouring lines are next
    // to each other only after sorting.
    std::sort(ys.begin(), ys.end());
    // Starting at middle doubles as the sign that no candidate has been taken yet.
    float best = middle;
    // Written as k + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        float const y = (ys[k] + ys[k + 1]) / 2;
        // For ticks at 100, 140, 180 and 220 and a middle of 150, the candidates are 120, 160 and
        // 200. The first is taken because best still equals middle, 160 then wins with a distance
        // of 10 against 30, and 200 is too far away.
        if (std::fabs(y - middle) < std::fabs(best - middle) || best == middle)
            best = y;
    }
    return best;
}

BarLayout barLayout(zkDrawingOLD const& drawing)
{
    BarLayout layout;
    zkChart const* chart = drawing.getView()->getActiveChart();
    // A drawing without an active chart, or with one of another type, gives an empty layout. The
    // test asserts the series and item counts first, so it stops before indexing into bars.
    auto const* bars = chart ? dynamic_cast<zkBarChart1D const*>(chart->getChart()) : nullptr;
    if (!bars)
        return layout;
    // The bounds and bar edges are copied by value, so the layout does not depend on the chart
    // after this function returns.
    std::copy_n(chart->getPlotBounds(), 4, layout.plot.begin());
    layout.offGridY = offGridY(*chart, (layout.plot[1] + layout.plot[3]) / 2);
    layout.series = bars->getNumOfChartSeries();
    layout.items = bars->getMaxNumOfItems();
    for (long s = 0; s < layout.series; ++s) {
        auto const* paint = dynamic_cast<zkBasicPaint const*>(bars->getFillPaint(s));
        // Turns a factor of 0 to 1 into a byte value, rounding to the nearest: 0.5 gives 127.5,
        // plus 0.5 is 128. A fill that is no basic paint gets -1 in each channel, which marks its
        // colour as unknown.
        Rgb const colour = paint ? Rgb{int(paint->getRedFactor() * 255.0f + 0.5f),
                                       int(paint->getGreenFactor() * 255.0f + 0.5f),
                                       int(paint->getBlueFactor() * 255.0f + 0.5f)}
                                 : Rgb{-1, -1, -1};
        for (long i = 0; i < layout.items; ++i) {
            // The chart keeps each edge in one flat array over all series. Pushing in the same
            // order makes the position in layout.bars equal to k.
            std::size_t const k = std::size_t(s * layout.items + i);
            layout.bars.push_back({bars->getBarLeftDC()[k], bars->getBarTopDC()[k], bars->getBarRightDC()[k],
                                   bars->getBarBottomDC()[k], colour});
        }
    }
    return layout;
}

// Inside every bar its series' colour; between the categories the white ground; along the
// plot's left and bottom edges the dark axis lines.
void expectBarChart(zkplatform::RgbaImage const& image, BarLayout const& layout, int tolerance,
                    std::string const& name)
{
    // A wrong size ends this function only, and the caller goes on to the next format. The checks
    // below depend on it, as they use the layout's coordinates directly as pixel positions.
    ASSERT_EQ(image.width, 640) << name;
    ASSERT_EQ(image.height, 480) << name;
    for (std::size_t k = 0; k < layout.bars.size(); ++k) {
        BarLayout::Bar const& bar = layout.bars[k];
        float const x = (bar.left + bar.right) / 2;
        // Three heights well inside the bar, away from its smoothed edges: a bar from 100 to 300
        // is sampled at 150, 200 and 250.
        for (float const f : {0.25f, 0.5f, 0.75f}) {
            float const y = bar.top + f * (bar.bottom - bar.top);
            Rgb const seen = pixelAt(image, x, y);
            EXPECT_TRUE(near(seen, bar.colour, tolerance))
                << name << " bar " << k << " at " << x << "," << y << ": " << text(seen) << " not "
                << text(bar.colour);
        }
    }
    // The ground between the categories, off the grid lines: those run through the middle of
    // each gap and at the value ticks.
    float const middle = layout.offGridY;
    // A gap runs from the last series' bar in one category to the first series' bar in the next.
    // With three series of twelve, the first gap lies between bars[24].right and bars[1].left. The
    // last category has no gap after it, hence i + 1.
    for (long i = 0; i + 1 < layout.items; ++i) {
        float const gapLeft = layout.bars[std::size_t((layout.series - 1) * layout.items + i)].right;
        float const gapRight = layout.bars[std::size_t(i + 1)].left;
        // A quarter of the way in, since the middle of the gap holds a grid line.
        Rgb const seen = pixelAt(image, gapLeft + (gapRight - gapLeft) / 4, middle);
        EXPECT_TRUE(near(seen, {255, 255, 255}, tolerance))
            << name << " gap after category " << i << ": " << text(seen);
    }
    // A black line one unit wide on the edge: drawn crisp or spread over two pixels, the
    // pixels across it hold about one pixel's worth of black.
    auto inkAcross = [&](float x, float y, bool vertical) {
        // Sums how far three neighbouring pixels fall short of white. A crisp black line gives 255
        // from one pixel, and a line split evenly over two gives about 127 from each, so both pass
        // the limit of 200 below.
        int ink = 0;
        for (int d = -1; d <= 1; ++d) {
            Rgb const seen = vertical ? pixelAt(image, x + float(d), y) : pixelAt(image, x, y + float(d));
            ink += 255 - (seen[0] + seen[1] + seen[2]) / 3;
        }
        return ink;
    };
    // The value axis is a vertical line, so the samples step sideways across it; for the category
    // axis below they step up and down.
    EXPECT_GT(inkAcross(layout.plot[0], middle, true), 200) << name << " value axis";
    // The centre of the first gap, so the samples on the category axis do not pick up the colour
    // of a bar.
    float const between =
        (layout.bars[std::size_t((layout.series - 1) * layout.items)].right + layout.bars[1].left) / 2;
    EXPECT_GT(inkAcross(between, layout.plot[3], false), 200) << name << " category axis";
}

TEST(zkOutput_MAC, ABarChartShowsItsBarsInTheSeriesColoursInEveryFormat)
{
    // A vector drawing and a bitmap drawing of factor 1 show the same chart.
    for (std::wstring const open : {L"OpenDrawing(640;480)", L"OpenDrawing(640;480;1)"}) {
        SCOPED_TRACE(std::string(open.begin(), open.end()));
        // Created anew for each opening statement, so the second pass cannot read pictures left by
        // the first.
        ScriptRun const run(barChartScript(open));
        ASSERT_FALSE(run.drawing->isError()) << std::string(run.message().begin(), run.message().end());
        BarLayout const layout = barLayout(*run.drawing);
        ASSERT_EQ(layout.series, 3);
        ASSERT_EQ(layout.items, 12);
        // Three series in three different colours.
        EXPECT_NE(layout.bars[0].colour, layout.bars[12].colour);
        EXPECT_NE(layout.bars[12].colour, layout.bars[24].colour);
        EXPECT_NE(layout.bars[0].colour, layout.bars[24].colour);
        zkplatform::RgbaImage png;
        ASSERT_EQ(zkplatform::decodeImageFile((run.folder / "bar.png").string(), png), zkplatform::kImageOk);
        expectBarChart(png, layout, 2, "PNG");
        // PNG keeps the ground transparent where nothing is drawn: above the bars of the
        // sixth category, between two grid lines.
        const uint8_t* ground = rgbaAt(png, (layout.bars[5].left + layout.bars[5].right) / 2, layout.plot[1] + 2);
        ASSERT_NE(ground, nullptr);
        // Reads the raw alpha, because pixelAt() would show white for a transparent pixel and for
        // an opaque white one alike.
        EXPECT_EQ(ground[3], 0);
        zkplatform::RgbaImage jpeg;
        ASSERT_EQ(zkplatform::decodeImageFile((run.folder / "bar.jpg").string(), jpeg), zkplatform::kImageOk);
        // JPEG compression shifts colours, above all near sharp edges, so it gets a tolerance of
        // 24 per channel where the PNG and the rasterized PDF have to match within 2.
        expectBarChart(jpeg, layout, 24, "JPEG");
        expectBarChart(rasterizedPdf(run.folder / "bar.pdf"), layout, 2, "PDF");
    }
}

} // namespace
