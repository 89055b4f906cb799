/*
 * Drives zkDevice_CONVERT, which takes device IDs, file targets, images, symbols and paths of the
 * older classes and produces output or objects of the zkGRAPH ones. The file tests configure a
 * device through setUp, call open and close, and then read the written file back from a temporary
 * working folder. SWF output is parsed by a small independent reader, while the other formats are
 * checked by searching their text. The remaining tests call the conversion functions directly and
 * look at the points, verbs or paths they return.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zkBasicSymbol.h"
#include "zkDevice_ABC.h"
#include "zkDevice_CONVERT.h"
#include "zkExternal.h"
#include "zkFilePath.h"
#include "zkImage.h"
#include "zkImage_OLD.h"
#include "zkLatin1.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkWriteFile.h"
#include "zkUserSettings.h"
#include "zkWriteFile_MAC.h"

namespace fs = std::filesystem;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;

namespace {

// Runs in a fresh working folder, where plain target names land.
class ConvertingDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // has chosen.
        char pattern[] = "/tmp/zkconvert-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        // Must be saved before the change below, since TearDown returns to it.
        mOld = fs::current_path();
        fs::current_path(mRoot);
    }
    void TearDown() override
    {
        // Leave the folder before deleting it; otherwise the process would stay in a removed
        // directory and the next test could not ask for its current path.
        fs::current_path(mOld);
        fs::remove_all(mRoot);
    }
    static std::string read(std::string const& name)
    {
        // Binary mode keeps every byte, on which the size and line-end checks depend. A file that
        // cannot be opened reads as an empty string.
        std::ifstream in(name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The device as the output manager sets it up for one save statement.
    static void setUp(zkDevice_CONVERT& device, long id, std::wstring const& name, short format)
    {
        device.setDeviceID(id);
        device.addTarget(zkExternal::kFile);
        // The cast is unchecked and relies on a kFile target being a zkWriteFile_MAC. The target
        // has to be added first, because getLastTarget returns the one just made.
        auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
        target->setFileName(name);
        target->setFileFlag(zkWriteFile::kReplace);
        target->setFormatID(format);
        device.setMetadata(zkGRAPH::zkDictionary());
        device.setWidth(300);
        device.setHeight(200);
    }
    std::string mRoot;
    fs::path mOld;
};

TEST_F(ConvertingDevice, XamlAndHtmlFilesHoldTheirDevicesFrames)
{
    zkDevice_CONVERT xaml(nullptr);
    setUp(xaml, zkGRAPH::zkDevice_ABC::kDeviceXAML, L"chart.xaml", zkImage_OLD::kXAML);
    zkDevice_CONVERT html(nullptr);
    setUp(html, zkGRAPH::zkDevice_ABC::kDeviceJS, L"chart.html", zkImage_OLD::kHTML);
    for (zkDevice_CONVERT* device : {&xaml, &html}) {
        device->open();
        device->close();
        EXPECT_FALSE(device->isError());
        // A device that writes through a zkGRAPH device offers no streams of its own, unlike the
        // Quartz case further down.
        EXPECT_EQ(device->getNumOfStreams(), 0);
        EXPECT_EQ(device->getID(), zkDevice_OLD::kConvertToV4);
    }
    std::string const document = read("chart.xaml");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix
    // without scanning the file.
    EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Page\n", 0), 0u);
    EXPECT_NE(document.find("<Canvas Width=\"300\" Height=\"200\">\n</Canvas>\n</Page>\n"),
              std::string::npos);
    std::string const script = read("chart.html");
    EXPECT_NE(script.find("c.lineTo(300,200);"), std::string::npos);
    EXPECT_EQ(script.substr(script.size() - 2), "}\n");
}

TEST_F(ConvertingDevice, PdfFileHoldsTheLibrarysPageFrame)
{
    // No save statement selects this device; the bridge makes it for its id alone.
    zkDevice_CONVERT pdf(nullptr);
    setUp(pdf, zkGRAPH::zkDevice_ABC::kDevicePDF, L"chart.pdf", zkImage_OLD::kPDF);
    pdf.open();
    pdf.close();
    EXPECT_FALSE(pdf.isError());
    std::string const document = read("chart.pdf");
    EXPECT_EQ(document.rfind("%PDF-1.4\r\n", 0), 0u);
    EXPECT_NE(document.find("/MediaBox [0 0 300 200]"), std::string::npos);
    // The matrix flips the vertical axis: y becomes 200 - y, so the drawing's top left corner (0,
    // 0) lands at (0, 200) on the page, whose origin is at the bottom. The rectangle that follows
    // covers the whole drawing and, with W n, becomes the clip without being painted.
    EXPECT_NE(document.find("1 0 0 -1 0 200 cm\r\n0 200 m 300 200 l 300 0 l 0 0 l h W n "),
              std::string::npos);
}

// Reads a movie file as the format defines it, independently of the engine's writers: bit
// fields most significant bit first, integers little-endian, tags until End.
struct MovieFile {
    std::string signature;
    unsigned version = 0;
    unsigned long fileLength = 0;
    long frame[4] = {};  // Xmin, Xmax, Ymin, Ymax in twips
    double frameRate = 0;
    unsigned frameCount = 0;
    std::vector<unsigned> tagCodes;
    // Turns false when a tag claims more bytes than are left.
    bool tagsFitTheFile = true;
    // True only if an End tag was found and the file stops right behind it; it stays false when no
    // End tag is met.
    bool endIsLast = false;

    explicit MovieFile(std::string const& bytes)
    {
        // Bytes past the end read as 0, so a short file gives wrong values instead of an invalid
        // access. The cast keeps bytes above 127 from turning negative.
        auto byte = [&](std::size_t i) { return i < bytes.size() ? (unsigned char)bytes[i] : 0u; };
        auto u16 = [&](std::size_t i) { return byte(i) | byte(i + 1) << 8; };
        signature = bytes.substr(0, 3);
        version = byte(3);
        fileLength = u16(4) | (unsigned long)u16(6) << 16;
        // Counted in bits: the frame rectangle begins after the eight bytes of signature, version
        // and length.
        std::size_t bit = 8 * 8;
        auto bits = [&](unsigned n) {
            unsigned long v = 0;
            for (unsigned k = 0; k < n; ++k, ++bit)
                v = v << 1 | ((byte(bit / 8) >> (7 - bit % 8)) & 1u);
            return v;
        };
        // The first five bits tell how wide each of the four fields is.
        unsigned const nbits = unsigned(bits(5));
        for (long& field : frame) {
            unsigned long const v = bits(nbits);
            // The fields are signed with the top bit as sign. In five bits 11111 reads as 31, and
            // 31 - 32 gives -1. The test for nbits avoids a shift by a negative amount when the
            // width is zero.
            field = (nbits && v >> (nbits - 1)) ? long(v) - (1L << nbits) : long(v);
        }
        // The rectangle is padded to a whole byte. With fields of 14 bits it takes 5 + 4 * 14 = 61
        // bits, so bit is 125 and reading goes on at byte 16.
        std::size_t at = (bit + 7) / 8;
        // Fixed point with the fraction byte first: the bytes 0 and 12 give 12.0.
        frameRate = byte(at + 1) + byte(at) / 256.0;
        frameCount = u16(at + 2);
        at += 4;
        while (at + 2 <= bytes.size()) {
            // The lower six bits hold the length and the rest the code, so 0x0040 is code 1 with
            // length 0. A length of 0x3F means that the real one follows in four bytes.
            unsigned const header = u16(at);
            unsigned long length = header & 0x3F;
            at += 2;
            if (length == 0x3F) {
                length = u16(at) | (unsigned long)u16(at + 2) << 16;
                at += 4;
            }
            // Recorded before the length is checked, so a tag that runs past the end still appears
            // in the list.
            tagCodes.push_back(header >> 6);
            if (at + length > bytes.size()) {
                tagsFitTheFile = false;
                return;
            }
            at += length;
            if (header >> 6 == 0) {
                endIsLast = at == bytes.size();
                return;
            }
        }
    }
};

TEST_F(ConvertingDevice, TheSWFIdWritesAMovieFileOfOneEmptyFrame)
{
    struct Case {
        float width, height;
    } const cases[] = {{300, 200}, {640, 480}, {1, 1}};
    for (auto const& c : cases) {
        zkDevice_CONVERT device(nullptr);
        setUp(device, zkGRAPH::zkDevice_ABC::kDeviceSWF, L"chart.swf", zkImage_OLD::kSWF);
        // Overrides the 300 by 200 of setUp. Every round writes the same file name, which works
        // because the target is set to replace.
        device.setWidth(c.width);
        device.setHeight(c.height);
        device.open();
        device.close();
        EXPECT_FALSE(device.isError());
        std::string const bytes = read("chart.swf");
        MovieFile const movie(bytes);
        EXPECT_EQ(movie.signature, "FWS");
        EXPECT_EQ(movie.version, 8u);
        EXPECT_EQ(movie.fileLength, bytes.size());
        EXPECT_EQ(movie.frame[0], 0);
        // Twenty twips make a point, so 300 by 200 gives 6000 by 4000.
        EXPECT_EQ(movie.frame[1], long(c.width * 20));
        EXPECT_EQ(movie.frame[2], 0);
        EXPECT_EQ(movie.frame[3], long(c.height * 20));
        EXPECT_EQ(movie.frameRate, 12.0);
        EXPECT_EQ(movie.frameCount, 1u);
        EXPECT_TRUE(movie.tagsFitTheFile);
        EXPECT_TRUE(movie.endIsLast);
        // Comparing the whole list also proves that no drawing tag slipped in between.
        EXPECT_EQ(movie.tagCodes, (std::vector<unsigned>{69, 1, 0}));
    }
}

TEST_F(ConvertingDevice, TargetErrorsReachTheDeviceAndNoTargetIsNoCrash)
{
    // A folder that does not exist: the target fails and the device reports it.
    zkDevice_CONVERT device(nullptr);
    setUp(device, zkGRAPH::zkDevice_ABC::kDeviceXAML, L"/no/such/folder/chart.xaml",
          zkImage_OLD::kXAML);
    device.open();
    device.close();
    // The failure is kept as a state of the device; open and close do not throw it.
    EXPECT_TRUE(device.isError());

    zkDevice_CONVERT bare(nullptr);
    bare.setDeviceID(zkGRAPH::zkDevice_ABC::kDeviceJS);
    bare.open();
    bare.close();
    // With no target there is nowhere to write, and that does not count as an error.
    EXPECT_FALSE(bare.isError());

    zkDevice_CONVERT quartz(nullptr);
    quartz.setDeviceID(zkGRAPH::zkDevice_ABC::kDeviceQuartz);
    quartz.open();
    quartz.close();
    // Two streams are announced although the first is null, so a caller has to test the pointer
    // and not rely on the count.
    EXPECT_EQ(quartz.getNumOfStreams(), 2);
    EXPECT_EQ(quartz.getNthStream(0), nullptr);
}

TEST(zkDevice_CONVERT, SymbolOutlines)
{
    zkDevice_CONVERT device(nullptr);
    // The size is the full width around the centre, so 10 at the origin gives corners at 5 to each
    // side. Closing adds a verb but no fifth point.
    zkPath2D const square = device.convertSymbol(zkBasicSymbol::kHollowSquare, 10, 0, 0);
    ASSERT_EQ(square.getPoints().size(), 4u);
    EXPECT_EQ(square.getPoints()[0], zkPoint2D(-5, -5));
    EXPECT_EQ(square.getPoints()[1], zkPoint2D(5, -5));
    EXPECT_EQ(square.getPoints()[2], zkPoint2D(5, 5));
    EXPECT_EQ(square.getPoints()[3], zkPoint2D(-5, 5));
    EXPECT_EQ(square.getVerbs().back(), zkPath2D::kVerbClose);

    zkPath2D const up = device.convertSymbol(zkBasicSymbol::kUpTriangle, 10, 50, 50);
    ASSERT_EQ(up.getPoints().size(), 3u);
    // The base lies at y 55 and the tip at 45: y grows downwards, so up means a smaller y.
    EXPECT_EQ(up.getPoints()[0], zkPoint2D(45, 55));
    EXPECT_EQ(up.getPoints()[2], zkPoint2D(50, 45));

    zkPath2D const bar = device.convertSymbol(zkBasicSymbol::kLeftBar, 8, 20, 20);
    ASSERT_EQ(bar.getPoints().size(), 2u);
    // The bar is not centred; it runs its full size to the left of the position, from 20 - 8 = 12
    // to 20.
    EXPECT_EQ(bar.getPoints()[0], zkPoint2D(12, 20));
    EXPECT_EQ(bar.getPoints()[1], zkPoint2D(20, 20));

    // An ID without an outline yields an empty path, not an error.
    EXPECT_TRUE(device.convertSymbol(19, 10, 0, 0).getVerbs().empty());
    EXPECT_FALSE(device.convertSymbol(zkBasicSymbol::kCircle, 10, 0, 0).getVerbs().empty());
}

TEST(zkDevice_CONVERT, PathsSkipUnknownVerbsAndStopWhenPointsRunOut)
{
    using P = zkPath2D_OLD;
    zkDevice_CONVERT device(nullptr);
    // The x and y lists pair up to (1, 3) and (2, 4), and the 5 has no partner. The move and the
    // line use up both points; the arc and kVerbDone are skipped without taking a point or ending
    // the path, as the close after them still counts. The cubic finds no points left, so the close
    // remains the last verb.
    zkPath2D const path = device.convertPath(
        {P::kVerbMoveTo, P::kVerbArcTo, P::kVerbLineTo, P::kVerbDone, P::kVerbClose, P::kVerbCubicTo},
        {1, 2}, {3, 4, 5}, zkPath2D::kFillRuleEvenOdd);
    ASSERT_EQ(path.getPoints().size(), 2u);
    EXPECT_EQ(path.getPoints()[1], zkPoint2D(2, 4));
    EXPECT_EQ(path.getVerbs().back(), zkPath2D::kVerbClose);
}

} // namespace

namespace {

TEST_F(ConvertingDevice, PicturesAsV40Images)
{
    zkUserSettings settings;
    zkDevice_CONVERT const device(nullptr);
    std::string const posix = mRoot + "/pic.png";
    // The content is no picture, which does not matter because the conversion passes on the path
    // and leaves the data empty.
    std::ofstream(posix) << "not measured here";

    zkImage_OLD file(&settings);
    file.set(zkExternal::kFile, zkLatin1::widen(posix));
    ASSERT_TRUE(file.hasSource());
    zkGRAPH::zkImage const fromFile = device.convertImage(&file);
    EXPECT_EQ(fromFile.getSourcePath().getPath().getWStringSTL(), zkLatin1::widen(posix));
    EXPECT_TRUE(fromFile.getData().empty());

    zkImage_OLD clipboard(&settings);
    clipboard.set(zkExternal::kClipboard, L"");
    zkImage_OLD resource(&settings);
    resource.set(zkExternal::kResource, L"3");
    zkImage_OLD none(&settings);
    // Sources other than a file, an image without a source and a null pointer all convert to an
    // empty image. The cast gives the null pointer the type of its neighbours, which the braced
    // list needs.
    for (zkImage_OLD const* image : {&clipboard, &resource, &none, static_cast<zkImage_OLD*>(nullptr)}) {
        zkGRAPH::zkImage const converted = device.convertImage(image);
        EXPECT_TRUE(converted.getData().empty());
        EXPECT_TRUE(converted.getSourcePath().getPath().getWStringSTL().empty());
    }
}

} // namespace
