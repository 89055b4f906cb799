/*
 * Draws small pages through zkDeviceQuartz_OLD and checks the streams, files, PDF document and
 * error records that come out, mostly by decoding them back to pixels or comparing bytes. Most
 * tests build a Fixture from a page size, a rendering number and a map of wanted streams, add file
 * targets, and then run open, draw and close. Results are read after close, because the canvas
 * exists between open and close and the outputs are made from what was drawn on it. Files go to
 * one scratch folder shared by the process, so tests clear what they leave there. Some checks run
 * pdfinfo or pdftoppm, which have to be on the path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <memory>
#include <string>
#include <vector>

#include "../../../../../../zkPdfDocumentOfFile.h"
#include "zkDeviceQuartz_OLD.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkLocalization.h"
#include "zkRenderingSettings.h"
#include "zkUserSettings.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"
#include "zkplatform/imageio.h"
#include "zkplatform/quartz_canvas.h"
#include "zkplatform/quartz_gradient.h"
#include "zkplatform/quartz_pdfdoc.h"
#include "zkplatform/quartz_recording.h"
#include "zkplatform/quartz_status.h"

namespace {

using zkGRAPH::zkImageProperties;
namespace fs = std::filesystem;

// Stream numbers follow the order of the keys in the map, not the order written here. The tests
// rely on the PDF being stream 0 and the JPEG being stream 1.
std::map<long, long> hostStreams()
{
    return {{zkImageProperties::kImageFormatPDF, 1}, {zkImageProperties::kImageFormatJPG, 1}};
}

// Holds one device together with the settings it was built on. The rendering number picks the kind
// of result: with 0 the PDF stream is filled, with 1 its place stays null, and 2 and 3 give
// bitmaps at two and three times the page size.
struct Fixture {
    // Declared before the device, which is given a pointer to it. Members are destroyed in reverse
    // order, so the device goes first and the settings outlive it.
    zkUserSettings settings;
    std::unique_ptr<zkDeviceQuartz_OLD> device;

    // The stream map is put into the settings before the device is built on them, and the page
    // size and rendering are set before a test can call open.
    Fixture(float width, float height, short rendering, std::map<long, long> const& streams)
    {
        settings.setOutputStreamsInfo(streams);
        device = std::make_unique<zkDeviceQuartz_OLD>(&settings);
        zkDrawingSpecs const specs(width, height, rendering);
        device->setDrawingSpecs(&specs);
    }

    // A file target replacing `path` in `format`.
    zkWriteFile_MAC* addFile(fs::path const& path, short format)
    {
        // The new target is fetched back as the last one, so nothing may be added between these
        // two lines. The cast is unchecked and relies on kFile making a zkWriteFile_MAC. The
        // returned pointer lets a caller set more on the target before the drawing is closed.
        device->addTarget(zkExternal::kFile);
        auto* target = static_cast<zkWriteFile_MAC*>(device->getLastTarget());
        target->setFileName(path.wstring());
        target->setFileFlag(zkWriteFile::kReplace);
        target->setFormatID(format);
        target->setFileType(format);
        return target;
    }

    // A red square at (10, 10) to (30, 30) from the top left, drawn through the canvas.
    void drawAndClose()
    {
        // File targets have to be added before this call. A failed ASSERT leaves this method
        // alone, not the test that called it, which is why the tests look at isError again
        // afterwards.
        device->open();
        ASSERT_FALSE(device->isError());
        ASSERT_NE(device->getContext(), nullptr);
        device->getContext()->setFillRGBA(1, 0, 0, 1);
        device->getContext()->fillRect({10, 10, 20, 20});
        device->close();
    }
};

// Tells whether the error record names exactly this location. A device without an error record
// gives false.
bool hasLocation(zkDevice_OLD const& device, std::wstring const& location)
{
    if (!device.getError())
        return false;
    std::wstring const message =
        device.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"05");
    // The location has to be followed by a line end, so that a shorter number does not match a
    // longer one: a search for "writePDF/1" would otherwise be satisfied by "writePDF/12".
    return message.find(location + L"\n") != std::wstring::npos ||
           message.find(location + L"\r") != std::wstring::npos;
}

// Gives the error message for use in failure output. Each wide character is narrowed to one char,
// so text beyond ASCII does not survive; the messages compared in these tests are plain ASCII.
std::string errorText(zkDevice_OLD const& device)
{
    if (!device.getError())
        return "no record";
    std::wstring const m = device.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"05");
    return std::string(m.begin(), m.end());
}

// Returns red, green, blue and alpha of one pixel, with y counted from the top row. The point has
// to lie inside the image, as no bounds are checked. In an image 100 wide, (20, 20) starts at byte
// (20 * 100 + 20) * 4 = 8080.
std::array<int, 4> pixel(zkplatform::RgbaImage const& image, int x, int y)
{
    uint8_t const* p = image.pixels.data() + (std::size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Uses EXPECT because an ASSERT cannot be used in a function that returns a value. After a null
// stream or a failed decoding the test is marked as failed, but the image is still returned and
// the caller goes on with it.
zkplatform::RgbaImage decoded(zkWriteStream_MAC const* stream)
{
    zkplatform::RgbaImage image;
    EXPECT_NE(stream, nullptr);
    if (stream) {
        EXPECT_EQ(zkplatform::decodeImage(*stream->getDataRef(), image), zkplatform::kImageOk);
    }
    return image;
}

// One folder a test process, removed with what is in it when the process ends.
fs::path scratchDir()
{
    // The process number in the name keeps test processes that run at the same time out of each
    // other's files.
    struct Folder {
        fs::path const path = fs::temp_directory_path() / ("zkquartzdevice-" + std::to_string(::getpid()));
        ~Folder()
        {
            // With an error code given, remove_all reports trouble through it instead of throwing,
            // which would end the process if it happened in a destructor.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    // Made on the first call and destroyed at normal process exit. The folder itself is created
    // again on each call, because several tests remove it when they finish.
    static Folder const folder;
    fs::create_directories(folder.path);
    return folder.path;
}

// Returns what the command writes to its standard output. Error output is included if the command
// redirects it with 2>&1, and the exit status is dropped. A command that cannot be started gives
// an empty string, so the caller's search in the text fails.
std::string run(std::string const& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[256];
        // Lines longer than the buffer arrive in pieces, which appending joins again.
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        ::pclose(p);
    }
    return out;
}

TEST(zkDeviceQuartz_OLD, VectorDrawingYieldsPdfAndJpegStreams)
{
    Fixture f(100, 50, 0, hostStreams());
    f.drawAndClose();
    ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
    ASSERT_EQ(f.device->getNumOfStreams(), 2);
    zkWriteStream_MAC* pdf = f.device->getNthStream(0);
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->getFormatID(), zkImage_OLD::kPDF);
    EXPECT_FLOAT_EQ(pdf->getWidth(), 100);
    auto document = zkplatform::PdfDocument::createFromData(pdf->getBytePointer(), pdf->getNumOfBytes());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->pageCount(), 1);
    EXPECT_DOUBLE_EQ(document->mediaBox(1).width, 100);
    // The stream holds the device's own document, not a copy of it.
    ASSERT_NE(f.device->getPDFData(), nullptr);
    // Compares the pointers, not the bytes: two equal documents at different addresses would fail
    // here.
    EXPECT_EQ(pdf->getDataRef(), f.device->getPDFData());

    zkWriteStream_MAC* jpeg = f.device->getNthStream(1);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->getFormatID(), zkImage_OLD::kJPG);
    zkplatform::RgbaImage image = decoded(jpeg);
    EXPECT_EQ(image.width, 100);
    EXPECT_EQ(image.height, 50);
    // JPEG is lossy, so colours are checked against limits instead of exact values. The point (20,
    // 20) is the middle of the red square, far from its edges where the coding blurs.
    auto const red = pixel(image, 20, 20);
    EXPECT_GT(red[0], 240);
    EXPECT_LT(red[1], 20);
    auto const ground = pixel(image, 60, 40);  // no alpha: white ground
    EXPECT_GT(ground[1], 245);
    // An index past the last stream gives null.
    EXPECT_EQ(f.device->getNthStream(2), nullptr);
}

TEST(zkDeviceQuartz_OLD, LeavesItsPdfDocumentToItsStream)
{
    Fixture f(100, 50, 0, hostStreams());
    f.drawAndClose();
    ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
    zkWriteStream_MAC* pdf = f.device->getNthStream(0);
    ASSERT_NE(pdf, nullptr);
    // A copy made while the device still holds the document. After leaveStreamsTheirBytes the
    // device returns null, and there would be nothing left to compare with.
    std::vector<uint8_t> const document = *f.device->getPDFData();
    uint8_t const* const bytes = pdf->getBytePointer();
    f.device->leaveStreamsTheirBytes();
    EXPECT_EQ(f.device->getPDFData(), nullptr) << "the device holds the document no more";
    ASSERT_NE(pdf->getDataRef(), nullptr);
    EXPECT_EQ(*pdf->getDataRef(), document);
    std::vector<uint8_t> const taken = pdf->takeData();
    // Moving a vector hands over its buffer, so an unchanged address shows that the bytes went
    // from the device through the stream to the caller without being copied.
    EXPECT_EQ(taken.data(), bytes) << "the document itself, not a copy";
    EXPECT_EQ(taken, document);
    ASSERT_NE(f.device->getNthStream(1), nullptr);
    EXPECT_GT(f.device->getNthStream(1)->getNumOfBytes(), 0) << "the JPEG stays with its stream";

    // Without a PDF stream the device's document is for its files: it stays.
    Fixture bitmap(100, 50, 1, hostStreams());
    bitmap.drawAndClose();
    ASSERT_FALSE(bitmap.device->isError());
    bitmap.device->leaveStreamsTheirBytes();
    EXPECT_NE(bitmap.device->getPDFData(), nullptr);
}

TEST(zkDeviceQuartz_OLD, BitmapDrawingHasNoPdfStream)
{
    Fixture f(100, 50, 1, hostStreams());
    f.drawAndClose();
    ASSERT_FALSE(f.device->isError());
    // The count covers the asked-for streams, including one that was not made. A loop up to
    // getNumOfStreams therefore has to check each stream for null.
    EXPECT_EQ(f.device->getNumOfStreams(), 2);
    EXPECT_EQ(f.device->getNthStream(0), nullptr);
    ASSERT_NE(f.device->getNthStream(1), nullptr);
    // The drawing is still kept as a one-page PDF for the file targets.
    ASSERT_NE(f.device->getPDFData(), nullptr);
    EXPECT_NE(zkplatform::PdfDocument::createFromData(f.device->getPDFData()->data(),
                                                       f.device->getPDFData()->size()),
              nullptr);
}

TEST(zkDeviceQuartz_OLD, VectorDrawingWritesItsPdfWhenAReaderAsks)
{
    Fixture f(20, 20, 0, {{zkImageProperties::kImageFormatPNG, 1}});
    f.drawAndClose();
    ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
    EXPECT_EQ(f.device->getNumOfStreams(), 1);
    zkplatform::RgbaImage image = decoded(f.device->getNthStream(0));
    // The point (2, 2) lies outside the square that starts at 10, so its alpha shows the untouched
    // ground. The point (15, 15) lies inside it.
    EXPECT_EQ(pixel(image, 2, 2)[3], 0);  // PNG keeps transparency
    EXPECT_GT(pixel(image, 15, 15)[0], 240);
    // No PDF was asked for at close; the document is written for the first reader.
    const std::vector<uint8_t>* pdf = f.device->getPDFData();
    ASSERT_NE(pdf, nullptr);
    auto document = zkplatform::PdfDocument::createFromData(pdf->data(), pdf->size());
    ASSERT_NE(document, nullptr);
    EXPECT_DOUBLE_EQ(document->mediaBox(1).width, 20);
    // Checked again after the read, because the document is written during getPDFData and an error
    // could be recorded at that time, after the first check.
    EXPECT_FALSE(f.device->isError());
}

// Eight bytes are just enough for a header such as "%PDF-1.4". Shorter input gives what there is,
// and empty input gives an empty string, which then fails the comparison.
std::string headerOf(std::vector<uint8_t> const& bytes)
{
    return std::string(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 8));
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> fileBytes(fs::path const& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        // Has to be an int: in a char, the byte 0xFF could not be told from EOF and would end the
        // reading too early.
        int c;
        while ((c = std::fgetc(in)) != EOF)
            bytes.push_back(uint8_t(c));
        std::fclose(in);
    }
    return bytes;
}

TEST(zkDeviceQuartz_OLD, DocumentsKnownToBeReadAtOpenAreTheLayersOwn)
{
    // The layer's own writer (version 1.4) writes the page when a reader is known at open:
    // the host's PDF stream or a PDF file. A drawing for bitmaps only keeps no page for it.
    fs::path const dir = scratchDir();
    struct Case {
        char const* name;
        std::map<long, long> streams;
        bool pdfFile;
    } const cases[] = {{"PDF stream", hostStreams(), false},
                       {"PDF file", {}, true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(40, 40, 0, c.streams);
        fs::path const path = dir / "read-at-open.pdf";
        // Removes what an earlier case may have left, so that the bytes read below can come from
        // this drawing alone.
        fs::remove(path);
        // The file target is the reader in this case, so it has to be known before drawAndClose
        // opens the device.
        if (c.pdfFile)
            f.addFile(path, zkImage_OLD::kPDF);
        f.drawAndClose();
        ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
        std::vector<uint8_t> const bytes = c.pdfFile ? fileBytes(path) : *f.device->getPDFData();
        EXPECT_EQ(headerOf(bytes), "%PDF-1.4");
        EXPECT_NE(zkplatform::PdfDocument::createFromData(bytes.data(), bytes.size()), nullptr);
    }
}

// One rendering and stream format, with the bitmap expected for a page of 100 by 50. opaqueGround
// says whether an unpainted pixel comes back with alpha 255, as for the BMP and PCT cases, or with
// 0.
struct ResultCase {
    short rendering;
    long key;
    int expectedWidth, expectedHeight;
    bool opaqueGround;
};

TEST(zkDeviceQuartz_OLD, BitmapResultsAtTheResolutionFactor)
{
    ResultCase const cases[] = {
        {3, zkImageProperties::kImageFormatPNG, 300, 150, false},
        {1, zkImageProperties::kImageFormatBMP, 100, 50, true},
        {0, zkImageProperties::kImageFormatTIF, 100, 50, false},
        {2, zkImageProperties::kImageFormatPCT, 200, 100, true},
    };
    for (ResultCase const& c : cases) {
        SCOPED_TRACE(c.key);
        Fixture f(100, 50, c.rendering, {{c.key, 1}});
        f.drawAndClose();
        ASSERT_FALSE(f.device->isError());
        zkplatform::RgbaImage image = decoded(f.device->getNthStream(0));
        EXPECT_EQ(image.width, c.expectedWidth);
        EXPECT_EQ(image.height, c.expectedHeight);
        // The factor moves the sample points along with the bitmap. For rendering 3 it is 300 /
        // 100 = 3, so the square is sampled at (60, 60) and the ground at (240, 120). For the page
        // itself these are (20, 20) and (80, 40).
        int const scale = c.expectedWidth / 100;
        EXPECT_GT(pixel(image, 20 * scale, 20 * scale)[0], 240);
        EXPECT_EQ(pixel(image, 80 * scale, 40 * scale)[3], c.opaqueGround ? 255 : 0);
    }
}

TEST(zkDeviceQuartz_OLD, RawStreamHoldsThePixels)
{
    Fixture f(10, 10, 1, {{zkImageProperties::kImageFormatRaw, 1}});
    f.device->open();
    f.device->getContext()->setFillRGBA(0, 0, 1, 1);
    f.device->getContext()->fillRect({0, 0, 5, 10});
    f.device->close();
    zkWriteStream_MAC* raw = f.device->getNthStream(0);
    ASSERT_NE(raw, nullptr);
    // 10 * 10 pixels of 4 bytes each: the stream has no header and no padding at the ends of its
    // rows.
    ASSERT_EQ(raw->getNumOfBytes(), 400);
    uint8_t const* p = raw->getBytePointer();
    EXPECT_EQ(p[2], 255);   // first pixel blue and opaque: drawn 1:1, unchanged
    EXPECT_EQ(p[3], 255);
    // The alpha of the tenth pixel in the first row, at byte 39. The blue rectangle ends at x = 5,
    // so this pixel keeps alpha 0.
    EXPECT_EQ(p[4 * 9 + 3], 0);  // the right half is untouched
}

TEST(zkDeviceQuartz_OLD, UnknownGifExporterStopsTheResults)
{
    fs::path const dir = scratchDir();
    Fixture f(20, 20, 0, {{zkImageProperties::kImageFormatGIF, 1}});
    f.device->addTarget(zkExternal::kFile);
    auto* target = static_cast<zkWriteFile_MAC*>(f.device->getLastTarget());
    target->setFileName((dir / "gifstop.png").wstring());
    target->setFormatID(zkImage_OLD::kPNG);
    target->setFileType(zkImage_OLD::kPNG);
    f.drawAndClose();
    ASSERT_TRUE(f.device->isError());
    // The streams are converted before the file targets are written. The failed GIF stream
    // therefore leaves its error on the device, and the PNG target, which could have been written,
    // is not made.
    EXPECT_EQ(f.device->getError()->getErrorCode(), zkError::kQuickTimeError);
    EXPECT_TRUE(hasLocation(*f.device, L"zkDeviceQuartz_OLD/convertCGImage/3"));
    EXPECT_FALSE(fs::exists(dir / "gifstop.png"));
    fs::remove_all(dir);
}

TEST(zkDeviceQuartz_OLD, TargetsAreWrittenInOrderAndKeepTheirErrors)
{
    fs::path const dir = scratchDir();
    Fixture f(40, 40, 0, {});
    // addTarget takes this call without adding anything, so the count stays 0 and the files below
    // are the first targets.
    f.device->addTarget(zkExternal::kStream);  // not a device target
    EXPECT_EQ(f.device->getNumOfTargets(), 0);
    // The order matters: the target that fails comes first, so the two files after it show that
    // writing goes on past an error. The error is still on the device at the end.
    struct {
        fs::path path;
        short format;
    } const files[] = {{dir / "missing" / "a.png", zkImage_OLD::kPNG},
                       {dir / "b.png", zkImage_OLD::kPNG},
                       {dir / "c.pdf", zkImage_OLD::kPDF}};
    for (auto const& file : files)
        f.addFile(file.path, file.format);
    EXPECT_EQ(f.device->getNumOfTargets(), 3);
    f.drawAndClose();
    EXPECT_TRUE(f.device->isError());  // the first target's folder is missing
    zkplatform::RgbaImage image;
    ASSERT_EQ(zkplatform::decodeImageFile((dir / "b.png").string(), image), zkplatform::kImageOk);
    EXPECT_EQ(image.width, 40);
    EXPECT_GT(pixel(image, 20, 20)[0], 240);
    // The line end in the pattern keeps a count such as 10 or 12 from passing as 1.
    EXPECT_TRUE(std::regex_search(run("pdfinfo '" + (dir / "c.pdf").string() + "' 2>&1"),
                                  std::regex("Pages:\\s+1\\n")));
    fs::remove_all(dir);
}

TEST(zkDeviceQuartz_OLD, FilesBesideTheHostsStreamsKeepTheStreamsAndReportTheirErrors)
{
    // The host's PDF and JPEG streams are made whatever becomes of the files, and a file that
    // cannot be written reports its error once the streams are there.
    fs::path const dir = scratchDir();
    // The start of the message that is expected, up to and including the location. Where both PDF
    // files fail the same text is expected, as both errors come from the same place.
    char const* const kPdfWriteError = "File write error. (-43)\nzkWriteFile_MAC/writePDF/12";
    struct Case {
        char const* name;
        std::vector<std::pair<char const*, short>> files;  // missing/... cannot be made
        char const* error;                                 // the error's text, or null
    } const cases[] = {
        {"one PDF file", {{"a.pdf", zkImage_OLD::kPDF}}, nullptr},
        {"PDF files, the first failing", {{"missing/b.pdf", zkImage_OLD::kPDF}, {"c.pdf", zkImage_OLD::kPDF}}, kPdfWriteError},
        {"PDF files, both failing",
         {{"missing/d.pdf", zkImage_OLD::kPDF}, {"missing/e.pdf", zkImage_OLD::kPDF}},
         kPdfWriteError},
        {"a PDF and a PNG file", {{"f.pdf", zkImage_OLD::kPDF}, {"g.png", zkImage_OLD::kPNG}}, nullptr},
        {"a PNG file failing after a PDF file",
         {{"h.pdf", zkImage_OLD::kPDF}, {"missing/i.png", zkImage_OLD::kPNG}},
         "QuickTime error  (-43)\nzkWriteFile_MAC/writeCGImage/9"},
    };
    // The cases share one folder and use different file names, so a file found for one case cannot
    // have been left by another. The folder "missing" is not created, which is what makes a target
    // inside it fail.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(100, 50, 0, hostStreams());
        for (auto const& [name, format] : c.files)
            f.addFile(dir / name, format);
        f.drawAndClose();
        if (c.error) {
            ASSERT_TRUE(f.device->isError());
            // rfind with position 0 looks at the start of the text alone, so this asks whether the
            // message begins with the expected error.
            EXPECT_EQ(errorText(*f.device).rfind(c.error, 0), 0u) << errorText(*f.device);
        } else {
            EXPECT_FALSE(f.device->isError()) << errorText(*f.device);
        }
        // Checked for failing and succeeding cases alike: a file error must not cost the host
        // either of its streams.
        ASSERT_EQ(f.device->getNumOfStreams(), 2);
        auto document = zkplatform::PdfDocument::createFromData(f.device->getNthStream(0)->getBytePointer(),
                                                                f.device->getNthStream(0)->getNumOfBytes());
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->pageCount(), 1);
        zkplatform::RgbaImage jpeg = decoded(f.device->getNthStream(1));
        ASSERT_EQ(jpeg.width, 100);
        EXPECT_GT(pixel(jpeg, 20, 20)[0], 240);
        EXPECT_LT(pixel(jpeg, 20, 20)[1], 20);
        for (auto const& [name, format] : c.files) {
            fs::path const path = dir / name;
            if (fs::path(name).parent_path() == "missing") {
                EXPECT_FALSE(fs::exists(path)) << name;
            } else if (format == zkImage_OLD::kPDF) {
                EXPECT_TRUE(std::regex_search(run("pdfinfo '" + path.string() + "' 2>&1"),
                                              std::regex("Pages:\\s+1\\n")))
                    << name;
            } else {
                zkplatform::RgbaImage image;
                ASSERT_EQ(zkplatform::decodeImageFile(path.string(), image), zkplatform::kImageOk) << name;
                EXPECT_GT(pixel(image, 20, 20)[0], 240);
            }
        }
    }
    fs::remove_all(dir);
}

TEST(zkDeviceQuartz_OLD, FilesAndStreamsShowTheGroundOfTheirFormat)
{
    // The host's map makes a JPEG stream (over white); the JPEG file has the same pixels, the
    // PNG file keeps its clear ground, and a BMP file (over white) matches the stream too.
    fs::path const dir = scratchDir();
    Fixture f(60, 40, 0, hostStreams());
    struct {
        fs::path path;
        short format;
    } const files[] = {{dir / "same.jpg", zkImage_OLD::kJPG},
                       {dir / "clear.png", zkImage_OLD::kPNG},
                       {dir / "white.bmp", zkImage_OLD::kBMP}};
    for (auto const& file : files)
        f.addFile(file.path, file.format)->setCompressionQuality(100);  // JPEG only reads it
    f.drawAndClose();
    ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
    zkplatform::RgbaImage stream = decoded(f.device->getNthStream(1));
    zkplatform::RgbaImage jpeg, png, bmp;
    ASSERT_EQ(zkplatform::decodeImageFile((dir / "same.jpg").string(), jpeg), zkplatform::kImageOk);
    ASSERT_EQ(zkplatform::decodeImageFile((dir / "clear.png").string(), png), zkplatform::kImageOk);
    ASSERT_EQ(zkplatform::decodeImageFile((dir / "white.bmp").string(), bmp), zkplatform::kImageOk);
    // All four images go through the same size and square checks; they differ in the ground alone,
    // which is sampled at (50, 30), outside the square that ends at 30.
    for (zkplatform::RgbaImage* image : {&stream, &jpeg, &png, &bmp}) {
        EXPECT_EQ(image->width, 60);
        EXPECT_EQ(image->height, 40);
        EXPECT_GT(pixel(*image, 20, 20)[0], 240);  // the red square
        EXPECT_LT(pixel(*image, 20, 20)[1], 20);
    }
    EXPECT_EQ(pixel(png, 50, 30)[3], 0);  // clear ground
    for (zkplatform::RgbaImage* image : {&stream, &jpeg, &bmp}) {
        EXPECT_GT(pixel(*image, 50, 30)[1], 245);  // white ground
        EXPECT_EQ(pixel(*image, 50, 30)[3], 255);
    }
    fs::remove_all(dir);
}

// A page with partly covered pixels: a half-transparent disc over a red square and a thick
// diagonal, so that laying the page over white is more than filling empty pixels.
void drawEdges(zkplatform::DrawCanvas& canvas)
{
    zkplatform::DrawCanvas* c = &canvas;
    c->setFillRGBA(1, 0, 0, 1);
    // The fractional corners make the edges of the rectangle fall inside pixels, so those pixels
    // are covered in part. On whole coordinates they would be either full or empty.
    c->fillRect({10.5, 10.25, 20, 17});
    c->setFillRGBA(0, 0.2f, 1, 0.5f);
    c->beginPath();
    // The end angle is slightly more than two pi, so the arc goes all the way round and leaves no
    // gap.
    c->addArc(30, 22, 14.3, 0, 6.2832, false);
    c->fillPath(zkplatform::FillRule::NonZero);
    c->setStrokeRGBA(0, 0.6f, 0.1f, 0.8f);
    c->setLineWidth(3.3);
    c->beginPath();
    c->moveTo(2, 40);
    c->lineTo(58, 3);
    c->strokePath();
}

// Open, draw and close for a device the caller has already given its targets. As the ASSERT
// returns from here alone, callers check isError themselves.
void drawEdgesAndClose(zkDeviceQuartz_OLD& device)
{
    device.open();
    ASSERT_FALSE(device.isError());
    drawEdges(*device.getContext());
    device.close();
}

TEST(zkDeviceQuartz_OLD, EveryBitmapIsEncodedFromOnePageWithTheBytesOfItsOwnRendering)
{
    // The bitmap streams and files of a drawing are encoded from one rendering of the page
    // over transparency; the formats without alpha lay it over white as they encode it. Each
    // must have the bytes it had when it rendered the page for itself, over its own ground.
    struct Result {
        long key;
        short format;
        zkplatform::ImageTypeCode type;
        bool overWhite;
    };
    Result const results[] = {
        {zkImageProperties::kImageFormatTIF, zkImage_OLD::kTIF, zkplatform::kTypeTIFF, false},
        {zkImageProperties::kImageFormatJPG, zkImage_OLD::kJPG, zkplatform::kTypeJPEG, true},
        {zkImageProperties::kImageFormatPNG, zkImage_OLD::kPNG, zkplatform::kTypePNG, false},
        {zkImageProperties::kImageFormatBMP, zkImage_OLD::kBMP, zkplatform::kTypeBMP, true},
    };
    std::map<long, long> streams{{zkImageProperties::kImageFormatPDF, 1}};
    for (Result const& r : results)
        streams[r.key] = 1;
    struct Case {
        char const* name;
        short rendering;
        int scale;
    } const cases[] = {{"vector", 0, 1}, {"bitmap", 1, 1}, {"bitmap at factor 2", 2, 2}};
    fs::path const dir = scratchDir();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(61, 43, c.rendering, streams);
        f.addFile(dir / "page.png", zkImage_OLD::kPNG);
        f.addFile(dir / "page.bmp", zkImage_OLD::kBMP);
        drawEdgesAndClose(*f.device);
        ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
        // The recording is looked up through the device's document, so the device still has to
        // hold that document here. It lets the test render the page again, apart from the device's
        // own encoding.
        auto const recording = zkplatform::DrawRecording::find(f.device->getPDFData());
        ASSERT_NE(recording, nullptr);
        std::map<short, std::vector<uint8_t>> expected;
        for (Result const& r : results) {
            // The page at the size of the result: at factor 2 it is 122 by 86 pixels, with rows of
            // 488 bytes and 41968 bytes in all. The buffer has to be sized before render, which
            // writes into it through a plain pointer.
            zkplatform::RgbaImage page{61 * c.scale, 43 * c.scale, {}};
            page.pixels.resize(std::size_t(page.width) * page.height * 4);
            ASSERT_EQ(recording->render(page.pixels.data(), std::size_t(page.width), std::size_t(page.height),
                                        std::size_t(page.width) * 4, r.overWhite),
                      zkplatform::kDrawOK);
            zkplatform::ExportOptions options;
            // JPEG bytes depend on the quality used, so the expected bytes match the device's
            // stream only at the same setting. The other formats are encoded with the default
            // options.
            if (r.format == zkImage_OLD::kJPG)
                options.codecQuality = zkplatform::kCodecMaxQuality;
            ASSERT_EQ(zkplatform::encodeImage(page, r.type, expected[r.format], options), zkplatform::kImageOk);
        }
        // Starts at 1 because stream 0 is the PDF, which has no bitmap to compare and is null for
        // the two bitmap renderings.
        for (long n = 1; n < f.device->getNumOfStreams(); ++n) {
            zkWriteStream_MAC const* stream = f.device->getNthStream(n);
            ASSERT_NE(stream, nullptr);
            EXPECT_EQ(*stream->getDataRef(), expected[stream->getFormatID()]) << "format " << stream->getFormatID();
        }
        // The files have to match the same expected bytes as the streams of their format, so
        // stream and file are also equal to each other.
        for (auto const& [file, format] : {std::pair{"page.png", zkImage_OLD::kPNG}, {"page.bmp", zkImage_OLD::kBMP}}) {
            std::ifstream in(dir / file, std::ios::binary);
            std::vector<uint8_t> const bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(bytes, expected[format]) << file;
        }
    }
    fs::remove_all(dir);
}

// The PDF bytes without the moments they were written at.
std::string withoutDates(std::vector<uint8_t> const* pdf)
{
    if (pdf == nullptr)
        return {};
    static std::regex const dates("/(CreationDate|ModDate) \\([^)]*\\)");
    return std::regex_replace(std::string(pdf->begin(), pdf->end()), dates, "");
}

// A ramp the page's PDF operators cannot say: a document of it is the library's.
std::unique_ptr<zkplatform::DrawGradient> redToBlue()
{
    float const ramp[] = {1, 0, 0, 1, 0, 0, 1, 1};
    float const locations[] = {0, 1};
    auto const space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    return zkplatform::DrawGradient::create(&*space, ramp, locations, 2);
}

// Opens, draws and closes the device as often as it asks, three times at most: the number of
// drawings. onPixels: whether the first goes straight into the page's pixels.
int drawAsAsked(zkDeviceQuartz_OLD& device, std::function<void(zkplatform::DrawCanvas&)> const& draw, bool onPixels)
{
    int drawings = 0;
    do {
        device.open();
        if (device.isError()) {
            // Records the failure without ASSERT, which a function returning int cannot use. The
            // count returned then leaves out the drawing that was not made.
            ADD_FAILURE() << errorText(device);
            return drawings;
        }
        // A second drawing is expected on a recording, even if the first went onto the pixels.
        EXPECT_EQ(device.drawsOnPagePixels(), onPixels && drawings == 0);
        draw(*device.getContext());
        device.close();
        ++drawings;
    } while (device.needsDrawingAgain() && drawings < 3);
    return drawings;
}

void drawEdgesAndRamp(zkplatform::DrawCanvas& canvas, zkplatform::DrawGradient const& gradient)
{
    drawEdges(canvas);
    canvas.drawLinearGradient(gradient, {0, 0}, {61, 0}, {true, true});
}

TEST(zkDeviceQuartz_OLD, ADrawingOnThePagesPixelsHasTheBytesOfARecordedOne)
{
    // A caller that may draw twice lets the device draw straight into the page's pixels; the
    // streams, files and document must be those of the drawing recorded and replayed, also
    // when the drawing turns out to need the recording and is drawn a second time.
    auto const gradient = redToBlue();
    ASSERT_NE(gradient, nullptr);
    struct Case {
        char const* name;
        short rendering;
        bool onPixels;  // drawn on pixels at the first open
        bool again;     // then asks for a recording
        // The same function serves both passes of a case, so any difference in the results comes
        // from how the device kept the drawing.
        std::function<void(zkplatform::DrawCanvas&)> draw;
    } const cases[] = {
        {"plain", 0, true, false, [](zkplatform::DrawCanvas& c) { drawEdges(c); }},
        {"a gradient", 0, true, true,
         [&](zkplatform::DrawCanvas& c) { drawEdgesAndRamp(c, *gradient); }},
        {"bitmaps at twice the size", 2, false, false, [](zkplatform::DrawCanvas& c) { drawEdges(c); }},
    };
    std::map<long, long> const withPng{{zkImageProperties::kImageFormatPDF, 1},
                                       {zkImageProperties::kImageFormatJPG, 1},
                                       {zkImageProperties::kImageFormatPNG, 1}};
    fs::path const dir = scratchDir();
    // With the container's streams alone, the JPEG is the page's only reader: it reads the
    // pixels in the order they were drawn in, which no one reorders.
    for (bool const containerAlone : {false, true})
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (containerAlone ? ", the container alone" : ", with a PNG"));
        // hostStreams returns a temporary. Binding the result of this choice to a const reference
        // keeps it alive to the end of the loop body.
        std::map<long, long> const& streams = containerAlone ? hostStreams() : withPng;
        std::vector<uint8_t> files[2];
        std::string documents[2];
        // The PDF stream carries the moment it was written, which two drawings may not share.
        std::vector<std::string> results[2];
        // Pass 0 forbids a second drawing and gives the reference results; pass 1 allows it. Each
        // pass has a new Fixture, so nothing is carried over from one device to the next.
        for (int may = 0; may < 2; ++may) {
            Fixture f(61, 43, c.rendering, streams);
            if (!containerAlone)
                f.addFile(dir / "page.png", zkImage_OLD::kPNG);
            f.device->setMayDrawAgain(may == 1);
            int const drawings = drawAsAsked(*f.device, c.draw, may == 1 && c.onPixels);
            ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
            EXPECT_EQ(drawings, may == 1 && c.again ? 2 : 1);
            for (long n = 0; n < f.device->getNumOfStreams(); ++n)
                if (zkWriteStream_MAC const* stream = f.device->getNthStream(n))
                    results[may].push_back(withoutDates(stream->getDataRef()));
            documents[may] = withoutDates(f.device->getPDFData());
            std::ifstream in(dir / "page.png", std::ios::binary);
            // Without a PNG target the file does not exist, the stream reads nothing and the entry
            // stays empty. The check for containerAlone further down relies on this.
            files[may].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // Taken away so that pass 1 cannot read the file of pass 0 and pass by mistake.
            fs::remove(dir / "page.png");
        }
        // Rendering 0 gives the PDF, JPEG and PNG streams, so 3, and the bitmap rendering gives 2
        // because it has no PDF. Without the PNG each count is one lower: 2 and 1. This also keeps
        // two empty results from passing as equal.
        EXPECT_EQ(results[1].size(), (c.rendering == 0 ? 3u : 2u) - (containerAlone ? 1u : 0u));
        EXPECT_TRUE(results[0] == results[1]);
        EXPECT_EQ(documents[0], documents[1]);
        EXPECT_EQ(files[1].empty(), containerAlone);
        EXPECT_TRUE(files[0] == files[1]);
    }
    fs::remove_all(dir);
}

TEST(zkDeviceQuartz_OLD, ADrawingReadByPdfFilesAloneHasTheFilesOfARecordedOne)
{
    // Read by PDF files alone, a drawing that may be drawn twice is kept for its document
    // only, and drawn a second time, on a recording, where the document needs the library.
    auto const gradient = redToBlue();
    ASSERT_NE(gradient, nullptr);
    // The last case has the same gradient as the one before it but also a PDF stream. With that
    // stream the page is drawn once even if it may be drawn twice, and the document still has the
    // library's header.
    struct Case {
        char const* name;
        std::map<long, long> streams;
        bool again;      // drawn twice when it may be
        char const* version;  // the document's header: the layer's writer or the library's
        std::function<void(zkplatform::DrawCanvas&)> draw;
    } const cases[] = {
        {"plain", {}, false, "%PDF-1.4", [](zkplatform::DrawCanvas& c) { drawEdges(c); }},
        {"a gradient", {}, true, "%PDF-1.5",
         [&](zkplatform::DrawCanvas& c) { drawEdgesAndRamp(c, *gradient); }},
        {"a gradient beside the PDF stream", {{zkImageProperties::kImageFormatPDF, 1}}, false, "%PDF-1.5",
         [&](zkplatform::DrawCanvas& c) { drawEdgesAndRamp(c, *gradient); }},
    };
    fs::path const dir = scratchDir();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::string files[2];
        for (int may = 0; may < 2; ++may) {
            Fixture f(61, 43, 0, c.streams);
            f.addFile(dir / "first.pdf", zkImage_OLD::kPDF);
            f.addFile(dir / "second.pdf", zkImage_OLD::kPDF);
            f.device->setMayDrawAgain(may == 1);
            // The last argument is false for both passes: with PDF files or a PDF stream as the
            // readers, no drawing is expected to go onto the page's pixels.
            int const drawings = drawAsAsked(*f.device, c.draw, false);
            ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
            EXPECT_EQ(drawings, may == 1 && c.again ? 2 : 1);
            std::vector<uint8_t> const first = fileBytes(dir / "first.pdf");
            EXPECT_EQ(headerOf(first), c.version);
            // Compared with the dates left in, so both targets have to hold the same written
            // document. The comparison between the two passes needs the dates removed, as those
            // documents are written separately.
            EXPECT_TRUE(first == fileBytes(dir / "second.pdf"));
            files[may] = withoutDates(&first);
            fs::remove(dir / "first.pdf");
            fs::remove(dir / "second.pdf");
        }
        // Two missing files would be equal as well, so the comparison that follows means something
        // only if there is content.
        EXPECT_FALSE(files[0].empty());
        EXPECT_EQ(files[0], files[1]);
    }
}

TEST(zkDeviceQuartz_OLD, BitmapDrawingWritesItsPdfFileOnlyWhenAsked)
{
    fs::path const dir = scratchDir();
    Fixture f(30, 20, 1, {{zkImageProperties::kImageFormatPNG, 1}});
    f.addFile(dir / "bitmap.pdf", zkImage_OLD::kPDF);
    f.drawAndClose();
    ASSERT_FALSE(f.device->isError()) << errorText(*f.device);
    auto document = zkPdfDocumentOfFile((dir / "bitmap.pdf").string());
    ASSERT_NE(document, nullptr);
    EXPECT_DOUBLE_EQ(document->mediaBox(1).width, 30);
    // The picture drawn back from the file shows the red square at its place.
    std::string const png = (dir / "page").string();
    // At 72 dots per inch one pixel stands for one PDF point, so the page's coordinates can be
    // used unchanged in the picture. With -singlefile the output is named after the prefix plus
    // ".png", without a page number.
    run("pdftoppm -png -r 72 -singlefile '" + (dir / "bitmap.pdf").string() + "' '" + png + "'");
    zkplatform::RgbaImage image;
    ASSERT_EQ(zkplatform::decodeImageFile(png + ".png", image), zkplatform::kImageOk);
    // The page is 20 high, so the square is cut off at its lower edge and covers y from 10 to 20
    // here. The point (15, 15) is inside the part that is left.
    EXPECT_GT(pixel(image, 15, 15)[0], 240);
    EXPECT_LT(pixel(image, 15, 15)[1], 20);
    fs::remove_all(dir);
}

TEST(zkDeviceQuartz_OLD, DocumentInformation)
{
    // Preparing and storing the document information works without settings and without open.
    zkDeviceQuartz_OLD device(nullptr);
    std::wstring const longTitle = L"  " + std::wstring(150, L'T') + L"  ";
    // The spaces at both ends are removed before the length is measured. Of the 150 letters 100
    // stay, followed by an ellipsis, so the result is 101 characters long.
    EXPECT_EQ(device.preparePDFMetadata(longTitle).getWStringSTL(), std::wstring(100, L'T') + L"\u2026");
    // 102 characters with the spaces, exactly 100 without them: the limit itself is still allowed,
    // and no ellipsis is added.
    EXPECT_EQ(device.preparePDFMetadata(L" " + std::wstring(100, L'x') + L" ").getWStringSTL(),
              std::wstring(100, L'x'));
    device.setAuthor(L"A");
    device.setAuthor(L"");
    EXPECT_EQ(device.getPDFMetadata().at(zkDeviceQuartz_OLD::kPDFAuthor).getWStringSTL(), L"A");
}

TEST(zkDeviceQuartz_OLD, DocumentInformationReachesEveryPdf)
{
    fs::path const dir = scratchDir();
    // Covers both ways to a document, the vector drawing and the bitmap one. There is no stream
    // and no file target, so the document is the one getPDFData gives to its reader.
    for (short rendering : {short(0), short(1)}) {
        Fixture f(30, 30, rendering, {});
        f.device->setTitle(L"Sales \u00e9t\u00e9 \u4e2d");
        f.device->setKeywords(L"bars");
        f.drawAndClose();
        ASSERT_NE(f.device->getPDFData(), nullptr);
        fs::path const file = dir / "info.pdf";
        FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(f.device->getPDFData()->data(), 1, f.device->getPDFData()->size(), out);
        std::fclose(out);
        std::string const info = run("pdfinfo -enc UTF-8 '" + file.string() + "' 2>&1");
        // The title's accented and Chinese characters as UTF-8 bytes. They match because pdfinfo
        // is told to print in that encoding, whatever the locale is.
        EXPECT_NE(info.find("Sales \xC3\xA9t\xC3\xA9 \xE4\xB8\xAD"), std::string::npos) << info;
        EXPECT_NE(info.find("bars"), std::string::npos) << info;
    }
    fs::remove_all(dir);
}

TEST(zkDeviceQuartz_OLD, ColorSpaceWithoutBitmapContext)
{
    zkUserSettings settings;
    // Set before the device is built and opened. Rendering 1 needs a bitmap context, and with this
    // colour space none is created, so open itself records the error and there is no canvas to
    // draw on.
    settings.getRenderingSettings()->setColorSpaceType(6);
    zkDeviceQuartz_OLD device(&settings);
    zkDrawingSpecs const specs(10, 10, 1);
    device.setDrawingSpecs(&specs);
    device.open();
    ASSERT_TRUE(device.isError());
    EXPECT_EQ(device.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_TRUE(hasLocation(device, L"zkDeviceQuartz_OLD/createBitmapContext/2"));
}

TEST(zkDeviceQuartz_OLD, CloseRestoresNestedClipStates)
{
    Fixture f(20, 20, 1, {{zkImageProperties::kImageFormatRaw, 1}});
    f.device->open();
    zkplatform::DrawCanvas* canvas = f.device->getContext();
    // Left without a matching restore on purpose: close has to undo the states still open and end
    // without an error.
    canvas->saveState();
    canvas->setFillRGBA(0, 1, 0, 1);
    f.device->close();
    EXPECT_FALSE(f.device->isError());
    // The canvas pointer taken above must not be used after close, as the device has no context
    // any more.
    EXPECT_EQ(f.device->getContext(), nullptr);
}

} // namespace
