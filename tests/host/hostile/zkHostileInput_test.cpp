// Hostile input through the host: scripts with extreme numbers and sizes, lexical traps and
// calls out of order, targets of every kind (files, folders, pipes, sockets, device nodes,
// links) and endless or lying data files and pictures. Each case runs `zkgraph` with the
// plug-in module, as the database host runs the drawing call, in a child process inside a
// private folder, bounded in time and memory; it must end with its expected error code (or
// success), and nothing that existed in the folder may change but the case's own targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../zkOnTwoProcessors.h"
#include "../../zkSpecialNodes.h"
#include "zkAnsweredCode.h"
#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkgraph.h"

namespace fs = std::filesystem;

namespace {

// An entry of the folder as it stands: kind, size, permissions, device numbers, where a link
// leads, and a file's content.
struct Entry {
    mode_t mode = 0;
    off_t size = 0;
    dev_t device = 0;
    std::string link;
    std::string content;
    bool operator==(Entry const&) const = default;
};

std::map<std::string, Entry> snapshot(fs::path const& root, std::set<std::string> const& skipped)
{
    std::map<std::string, Entry> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string const name = fs::relative(it->path(), root).string();
        if (skipped.count(name)) {
            it.disable_recursion_pending();
            continue;
        }
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0)
            continue;
        Entry entry;
        entry.mode = info.st_mode;
        entry.device = S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? info.st_rdev : 0;
        if (S_ISLNK(info.st_mode)) {
            entry.link = fs::read_symlink(it->path()).string();
        } else if (S_ISREG(info.st_mode)) {
            entry.size = info.st_size;
            std::ifstream in(it->path(), std::ios::binary);
            entry.content.assign(std::istreambuf_iterator<char>(in), {});
        }
        entries[name] = entry;
    }
    return entries;
}

// The fixtures every case finds beside its script in case/, and a folder outside/ beside it.
// Device nodes need the right to make them: without it they are missing, and the cases that
// name them are left out.
class Hostile : public zkHostCase {
protected:
    Hostile() : zkHostCase("zkgraph_hostile") {}
    void SetUp() override
    {
        zkHostCase::SetUp();
        fs::create_directories(mRoot / "outside");
    }

    void put(std::string const& name, std::string const& bytes) const
    {
        std::ofstream(mRoot / name, std::ios::binary) << bytes;
    }
    static std::string picture(uint32_t width, uint32_t height);
    bool makeFixtures();
    // The drawing call on the script, the message asked for with its code first.
    HostRun draw(std::string const& script, std::optional<rlim_t> addressSpace = std::nullopt,
                 std::vector<std::pair<std::string, std::string>> const& environment = {}) const
    {
        std::ofstream(folder() / "script.zkg", std::ios::binary) << script;
        return runHost({"--db", (folder() / "db.fmp12").string(), "--call", "zkGR_GetErrorMessage", "013",
                        "--call", "zkGR_DrawChart", "@" + (folder() / "script.zkg").string()},
                       folder(), mRoot, addressSpace, environment);
    }

    bool mHaveDevices = false;
};

// A PNG header that claims a size its data cannot fill.
std::string Hostile::picture(uint32_t width, uint32_t height)
{
    auto big = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += big(13) + "IHDR" + big(width) + big(height) + std::string("\x08\x06\x00\x00\x00", 5) + big(0);
    png += big(0) + "IEND" + big(0);
    return png;
}

bool Hostile::makeFixtures()
{
    std::string longLine;
    for (int i = 0; i < 2000; ++i)
        longLine += std::to_string(5 + i % 90) + "\t";
    std::string garbage;
    for (int i = 0; i < 1024; ++i)
        garbage += char(i * 37);
    put("case/victim.txt", "kept as it is");
    put("case/data.txt", "3\t1\t4\n1\t5\t9\n");
    put("case/long-line.txt", longLine);
    std::string manyLines;
    for (int i = 0; i < 10001; ++i)
        manyLines += std::to_string(5 + i % 90) + "\n";
    put("case/many-lines.txt", manyLines);
    put("case/garbage.txt", garbage);
    put("case/nul.txt", std::string("1\t2\0003\n4\t5\n", 11));
    put("case/forged.png", picture(100000, 100000));
    put("case/starved.png", picture(30000, 30000));
    put("case/fake.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(10, '\0'));
    put("case/truncated.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
                                          "\xFF\xDB\x00\x43\x00",
                                          25));
    put("outside/victim.txt", "outside the case folder");
    fs::create_directories(folder() / "folder.svg" / "inside");
    fs::create_symlink(mRoot / "outside" / "victim.txt", folder() / "outside.png");
    fs::create_symlink("pipe.txt", folder() / "pipe-link.txt");
    fs::create_symlink("pipe.png", folder() / "pipe-link.png");
    if (!zkMakeNode((folder() / "pipe.txt").string(), zkNodeKind::Pipe) ||
        !zkMakeNode((folder() / "pipe.png").string(), zkNodeKind::Pipe) ||
        !zkMakeNode((folder() / "socket.png").string(), zkNodeKind::Socket))
        return false;
    mHaveDevices = zkMakeNode((folder() / "null.png").string(), zkNodeKind::Device) &&
                   ::mknod((folder() / "zero.txt").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    return true;
}

struct Case {
    char const* name;
    std::string script;
    int code;                             // 0: success
    std::vector<std::string> targets;     // names in case/ the script may create or change
    bool needsDevices = false;
};

std::string manyTimes(std::string const& text, int count, std::string const& separator)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += (i ? separator : "") + text;
    return all;
}

std::vector<Case> const& cases()
{
    static std::vector<Case> const all = {
        // Targets of every kind: only files are ever replaced.
        {"a save over a named pipe", "OpenDrawing(30;20)\nSaveAsPNGFile(\"pipe.png\";replace)\nCloseDrawing()", 4005, {}},
        {"a save over a socket", "OpenDrawing(30;20)\nSaveAsPNGFile(\"socket.png\";replace)\nCloseDrawing()", 4005, {}},
        {"a save over a device node", "OpenDrawing(30;20)\nSaveAsPNGFile(\"null.png\";replace)\nCloseDrawing()", 4005, {}, true},
        {"a save over a folder", "OpenDrawing(30;20)\nSaveAsSVGFile(\"folder.svg\";replace)\nCloseDrawing()", 4005, {}},
        {"a save over a link to a pipe", "OpenDrawing(30;20)\nSaveAsPDFFile(\"pipe-link.png\";replace)\nCloseDrawing()", 4005, {}},
        {"a picture save over a pipe", "OpenDrawing(30;20)\nSaveAsPICTFile(\"pipe.png\";replace)\nCloseDrawing()", 4005, {}},
        {"a data file written over a device node",
         "OpenDrawing(300;200)\nChartData(1 2)\nChartDataWrite(\"zero.txt\";replace)\nBarChart()\nCloseDrawing()", 4005, {}, true},
        {"a numbered save beside a pipe", "OpenDrawing(30;20)\nSaveAsPNGFile(\"pipe.png\")\nCloseDrawing()", 0, {"pipe-1.png"}},
        {"a save that may not replace", "OpenDrawing(30;20)\nSaveAsPNGFile(\"victim.txt\";throwerror)\nCloseDrawing()", 4001, {}},
        {"a save over a link replaces the link, not what it leads to",
         "OpenDrawing(30;20)\nSaveAsPNGFile(\"outside.png\";replace)\nCloseDrawing()", 0, {"outside.png"}},
        {"a save out of its folder", "OpenDrawing(30;20)\nSaveAsPNGFile(\"../outside/x.png\";replace)\nCloseDrawing()", 4014, {}},
        {"many targets", "OpenDrawing(30;20)\n" + manyTimes("SaveAsBMPFile(\"many.bmp\")", 40, "\n") + "\nCloseDrawing()",
         0, {"many.bmp", "many-1.bmp", "many-2.bmp", "many-3.bmp", "many-4.bmp", "many-5.bmp", "many-6.bmp", "many-7.bmp",
             "many-8.bmp", "many-9.bmp", "many-10.bmp", "many-11.bmp", "many-12.bmp", "many-13.bmp", "many-14.bmp",
             "many-15.bmp", "many-16.bmp", "many-17.bmp", "many-18.bmp", "many-19.bmp", "many-20.bmp", "many-21.bmp",
             "many-22.bmp", "many-23.bmp", "many-24.bmp", "many-25.bmp", "many-26.bmp", "many-27.bmp", "many-28.bmp",
             "many-29.bmp", "many-30.bmp", "many-31.bmp", "many-32.bmp", "many-33.bmp", "many-34.bmp", "many-35.bmp",
             "many-36.bmp", "many-37.bmp", "many-38.bmp", "many-39.bmp"}},
        // Endless and lying data files.
        {"data from a named pipe", "OpenDrawing(300;200)\nChartDataRead(\"pipe.txt\")\nBarChart()\nCloseDrawing()", 4003, {}},
        {"data from a link to a pipe", "OpenDrawing(300;200)\nChartDataRead(\"pipe-link.txt\")\nBarChart()\nCloseDrawing()", 4003, {}},
        {"data from an endless device", "OpenDrawing(300;200)\nChartDataRead(\"zero.txt\")\nBarChart()\nCloseDrawing()", 4003, {}, true},
        {"data from a folder", "OpenDrawing(300;200)\nChartDataRead(\"folder.svg\")\nBarChart()\nCloseDrawing()", 4003, {}},
        {"data of arbitrary bytes", "OpenDrawing(300;200)\nChartDataRead(\"garbage.txt\")\nBarChart()\nCloseDrawing()", 2010, {}},
        {"data with a NUL byte", "OpenDrawing(300;200)\nChartDataRead(\"nul.txt\")\nBarChart()\nCloseDrawing()", 2010, {}},
        {"a line of 2,000 values", "OpenDrawing(300;200)\nChartDataRead(\"long-line.txt\")\nBarChart()\nCloseDrawing()", 0, {}},
        {"data of 10,001 series", "OpenDrawing(300;200)\nChartDataRead(\"many-lines.txt\")\nBarChart()\nCloseDrawing()", 1101, {}},
        {"a column of 10,001 values", "OpenDrawing(300;200)\nChartDataRead(\"many-lines.txt\";on)\nBarChart()\nCloseDrawing()", 0, {}},
        {"a missing data file", "OpenDrawing(300;200)\nChartDataRead(\"missing.txt\")\nBarChart()\nCloseDrawing()", 4000, {}},
        // Endless and lying pictures.
        {"a picture from a named pipe", "OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"pipe.png\")\nCloseDrawing()", 4000, {}},
        {"a picture from a device node", "OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"null.png\")\nCloseDrawing()", 4000, {}, true},
        {"a background from a named pipe", "OpenDrawing(300;200)\nBackgroundPict(file;\"pipe.png\")\nCloseDrawing()", 4000, {}},
        {"a picture that claims 10^10 pixels", "OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"forged.png\")\nCloseDrawing()", 4013, {}},
        {"a picture whose data cannot fill its size", "OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"starved.png\")\nCloseDrawing()", 4013, {}},
        {"a picture of a signature alone", "OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"fake.png\")\nCloseDrawing()", 4013, {}},
        {"a picture cut short", "OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"truncated.jpg\")\nCloseDrawing()", 4013, {}},
        // Extreme numbers and sizes.
        {"values at the ends of the range", "OpenDrawing(300;200)\nChartData(9e99 -9e99 0)\nBarChart()\nCloseDrawing()", 0, {}},
        {"values too small to tell apart", "OpenDrawing(300;200)\nChartData(1e-300 2e-300 0)\nLineChart()\nCloseDrawing()", 0, {}},
        {"values that are no numbers", "OpenDrawing(300;200)\nChartData(nan inf)\nBarChart()\nCloseDrawing()", 1000, {}},
        {"a drawing too large", "OpenDrawing(10001;10)\nCloseDrawing()", 1120, {}},
        {"a drawing of one point", "OpenDrawing(1;1)\nChartData(1 2 3)\nBarChart()\nCloseDrawing()", 2200, {}},
        {"series 0 and below", "OpenDrawing(300;200)\nFillStyle(0 3;red)\nSymbolStyle(0 3;bullet)\nChartData(1 2;3 4)\nLineChart()\nCloseDrawing()", 0, {}},
        {"a text too long", "OpenDrawing(300;200)\nAddText(10;10;\"" + std::string(10001, 'x') + "\")\nCloseDrawing()", 1132, {}},
        // One major interval per power of the base: as many as a script may ask of any axis.
        {"a logarithmic axis of 2.3 million powers of 1.0001",
         "OpenDrawing(300;200)\nChartData(1 1e50 9e99)\nLineChart()\nScaling(y;log;;;;;1.0001;on)\nCloseDrawing()", 2100, {}},
        {"a logarithmic axis of 230,000 powers of 1.001",
         "OpenDrawing(300;200)\nChartData(1 1e50 9e99)\nLineChart()\nScaling(y;log;;;;;1.001;on)\nCloseDrawing()", 2100, {}},
        {"a logarithmic axis of 954 powers of 1.0001",
         "OpenDrawing(300;200)\nChartData(1 1.05 1.1)\nLineChart()\nScaling(y;log;;;;;1.0001;on)\nCloseDrawing()", 0, {}},
        {"a logarithmic axis of 333 powers of 2",
         "OpenDrawing(300;200)\nChartData(1 1e50 9e99)\nLineChart()\nScaling(y;log;;;;;2;on)\nCloseDrawing()", 0, {}},
        {"a logarithmic axis of 100 powers of 10, 9 minor intervals each",
         "OpenDrawing(300;200)\nChartData(1 1e50 9e99)\nLineChart()\nScaling(y;log;;;;9;10;on)\nCloseDrawing()", 0, {}},
        {"a minor tick label for each of 89,700 ticks",
         "OpenDrawing(800;600) ChartData(1 2 3) BarChart() Scaling(y;;;;300;300) CloseDrawing()", 0, {}},
        {"too many series", "OpenDrawing(300;200)\nChartData(" + manyTimes("1", 10001, ";") + ")\nBarChart()\nCloseDrawing()", 1101, {}},
        // Lexical traps.
        {"a text never closed", "OpenDrawing(300;200)\nSaveAsPNGFile(\"x.png", 1130, {}},
        {"a comment never closed", "OpenDrawing(300;200)\n/* never closed", 1001, {}},
        {"a NUL byte in the script", std::string("OpenDrawing(300;200)\n\0CloseDrawing()", 36), 1000, {}},
        // In UTF-8: the host refuses a script in any other encoding before it runs.
        {"bytes above 127", "OpenDrawing(300;200)\nAddText(10;10;\"\xC3\xA9\xEF\xBF\xBF\xC2\xA0\")\nCloseDrawing()", 0, {}},
        // Calls out of order.
        {"a close without an open", "CloseDrawing()", 1200, {}},
        {"two opens", "OpenDrawing(300;200)\nOpenDrawing(300;200)\nCloseDrawing()", 1201, {}},
        {"a chart after the close", "OpenDrawing(300;200)\nCloseDrawing()\nBarChart()", 1200, {}},
        {"a chart closed that was never opened", "OpenDrawing(300;200)\nCloseChart()\nCloseDrawing()", 1241, {}},
    };
    return all;
}

TEST_F(Hostile, EveryCaseEndsAsExpectedAndChangesOnlyItsTargets)
{
    ASSERT_TRUE(makeFixtures()) << std::strerror(errno);
    if (!mHaveDevices)
        std::cout << "[  NOTE    ] this user may not make device nodes: the cases that need them are left out\n";
    std::set<std::string> const skipped{"pasteboard", "home", "run", "case/script.zkg"};
    for (Case const& c : cases()) {
        SCOPED_TRACE(c.name);
        if (c.needsDevices && !mHaveDevices)
            continue;
        std::map<std::string, Entry> const before = snapshot(mRoot, skipped);
        HostRun const run = draw(c.script);
        ASSERT_TRUE(run.finished) << "still running after " << kSecondsPerRun << " s";
        // A drawing that answers a message ends the run as a script error.
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == (c.code == 0 ? kExitOk : kExitMessage))
            << "status " << run.status << "\n" << run.err.substr(0, 4000);
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(c.code)) << run.out.substr(0, 2000);

        std::map<std::string, Entry> const after = snapshot(mRoot, skipped);
        std::set<std::string> targets;
        for (std::string const& t : c.targets)
            targets.insert("case/" + t);
        for (auto const& [name, entry] : before) {
            auto const now = after.find(name);
            EXPECT_TRUE(targets.count(name) || (now != after.end() && now->second == entry)) << name << " changed";
        }
        for (auto const& [name, entry] : after)
            EXPECT_TRUE(before.count(name) || targets.count(name)) << name << " appeared";
        for (std::string const& t : targets)
            fs::remove(mRoot / t);
        // A replaced link is now a file of its own: lay the fixture again for the next case.
        if (!fs::is_symlink(fs::symlink_status(folder() / "outside.png")))
            fs::create_symlink(mRoot / "outside" / "victim.txt", folder() / "outside.png");
    }
}

// A message quotes only the ends of an argument of 60 MB, not all of it: the host's standard
// error stays a few hundred bytes.
TEST_F(Hostile, AMessageAboutATextOf60MBQuotesOnlyItsEnds)
{
    std::string const text(60u << 20, 'x');
    std::ofstream(folder() / "title.zkg", std::ios::binary)
        << "OpenDrawing(300;200)\nTitleText(\"" << text << "\")\nCloseDrawing()\n";
    HostRun const run = runHost({(folder() / "title.zkg").string()}, folder(), mRoot);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == kExitMessage) << run.status;
    EXPECT_NE(run.err.find("String too long."), std::string::npos) << run.err.substr(0, 1000);
    EXPECT_NE(run.err.find("TitleText(--->\"xxx"), std::string::npos) << run.err.substr(0, 1000);
    EXPECT_NE(run.err.find(" ... "), std::string::npos) << run.err.substr(0, 1000);
    EXPECT_LT(run.err.size(), 400u) << run.err.substr(0, 1000);
}

}  // namespace

namespace {

// The width and height a picture file's header gives; PNG, BMP and PICT here, the others
// through ImageMagick, which reads only their headers.
std::pair<long, long> pictureSize(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string head(1024, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    auto byte = [&](std::size_t at) { return long(static_cast<unsigned char>(head[at])); };
    auto big32 = [&](std::size_t at) { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
    auto little32 = [&](std::size_t at) { return byte(at + 3) << 24 | byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at); };
    auto big16 = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    std::string const extension = file.extension().string();
    if (extension == ".png")
        return {big32(16), big32(20)};
    if (extension == ".bmp")
        return {little32(18), little32(22)};
    if (extension == ".pct")  // the frame after the file header and the size: top, left, bottom, right
        return {big16(512 + 8) - big16(512 + 4), big16(512 + 6) - big16(512 + 2)};
    std::string const command = "identify -ping -format '%w %h' '" + file.string() + "' 2>/dev/null";
    long width = -1, height = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        if (std::fscanf(pipe, "%ld %ld", &width, &height) != 2)
            width = height = -1;
        ::pclose(pipe);
    }
    return {width, height};
}

}  // namespace

// The largest drawing the language allows, 10,000 points square (400 MB of pixels), is drawn
// into PDF and every bitmap format, besides the host's PDF and JPEG of it: a cap on pictures
// read from files does not hold for drawings.
TEST_F(Hostile, TheLargestDrawingIsMadeInEveryFormat)
{
    HostRun const run = draw("OpenDrawing(10000;10000)\nChartData(12 56 34)\nBarChart()\n"
                             "SaveAsPNGFile(\"big.png\")\nSaveAsJPGFile(\"big.jpg\")\nSaveAsTIFFile(\"big.tif\")\n"
                             "SaveAsBMPFile(\"big.bmp\")\nSaveAsPICTFile(\"big.pct\")\nSaveAsPDFFile(\"big.pdf\")\n"
                             "CloseDrawing()");
    ASSERT_TRUE(run.finished) << "still running after " << kSecondsPerRun << " s";
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.err.substr(0, 4000);
    ASSERT_EQ(answeredCode(run.out), std::optional<int>(0)) << run.out;
    EXPECT_NE(run.out.find("SIZE 10000 10000"), std::string::npos) << run.out;
    for (char const* name : {"big.png", "big.jpg", "big.tif", "big.bmp", "big.pct"})
        EXPECT_EQ(pictureSize(folder() / name), std::make_pair(10000L, 10000L)) << name;
    std::ifstream pdf(folder() / "big.pdf", std::ios::binary);
    std::string const text((std::istreambuf_iterator<char>(pdf)), {});
    EXPECT_TRUE(std::regex_search(text, std::regex("/MediaBox *\\[ *0 +0 +10000 +10000 *\\]"))) << text.substr(0, 400);
}

namespace {

// The PNG checksum (CRC-32 of the chunk's type and data), bit by bit.
uint32_t pngCrc(std::string const& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG header of a sound checksum that claims width x height, with an IEND behind it.
std::string claimedPicture(uint32_t width, uint32_t height)
{
    auto big = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    std::string const header = "IHDR" + big(width) + big(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + header + big(pngCrc(header)) + big(0) + "IEND" +
           big(pngCrc("IEND"));
}

}  // namespace

// A picture file over the size limit (a gigabyte) is too large, "File size error.", not missing;
// a picture over the pixel limit is "Invalid image dimension.", not an unknown format. Neither
// is read further than its size.
TEST_F(Hostile, PicturesBeyondTheLimitsAreTooLarge)
{
    put("case/huge.png", claimedPicture(10, 10));
    ASSERT_EQ(::truncate((folder() / "huge.png").c_str(), (off_t(1) << 30) + 1), 0);  // sparse
    put("case/wide.png", claimedPicture(100000, 10));
    put("case/many.png", claimedPicture(30000, 30000));
    struct {
        char const* script;
        int code;
        char const* message;
    } const cases[] = {
        {"OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"huge.png\")\nCloseDrawing()", 4012, "File size error."},
        {"OpenDrawing(300;200)\nBackgroundPict(file;\"huge.png\")\nCloseDrawing()", 4012, "File size error."},
        {"OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"wide.png\")\nCloseDrawing()", 2020,
         "Invalid image dimension."},
        {"OpenDrawing(300;200)\nAddPicture(10;10;100;100;file;\"many.png\")\nCloseDrawing()", 2020,
         "Invalid image dimension."},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.script);
        HostRun const run = draw(c.script);
        ASSERT_TRUE(run.finished) << "still running after " << kSecondsPerRun << " s";
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(c.code)) << run.out.substr(0, 2000);
        EXPECT_TRUE(endedAsAnswered(run.status, c.code)) << run.err.substr(0, 4000);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out.substr(0, 2000);
    }
}

// Memory that runs out is answered "Out of memory." (5000), never a crash: a bar chart of
// 3,000,000 values under an address space of 256 MB, where a small chart still draws (even at
// the hundred or two bytes a bar that a chart now takes, the bars alone would need more; a
// million bars come close to fitting). The limit
// applies to the host's own process only. AddressSanitizer reserves terabytes of address space
// up front, so under it no such limit can be set: the test is left out there.
TEST_F(Hostile, MemoryThatRunsOutIsOutOfMemory)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: an address-space limit "
                        "cannot be set under it (the test runs in builds without the sanitizer)";
    std::ofstream data(folder() / "values.txt", std::ios::binary);
    for (int i = 0; i < 3000000; ++i)
        data << 5 + i % 90 << '\n';
    data.close();
    constexpr rlim_t kLimit = rlim_t(256) << 20;
    // The limit is the chart's: the module starts a kept thread for every usable processor but
    // one when it is loaded, and each thread's stack and heap take address space of their own
    // (some 70 MB a thread on a machine of many processors), so the host runs on two of this
    // thread's processors, which its child inherits, whatever the machine has.
    OnTwoProcessors const two;
    struct Case {
        char const* script;
        int code;
    };
    Case const cases[] = {
        {"OpenDrawing(640;480)\nChartData(3 1 4)\nBarChart()\nCloseDrawing()", 0},
        {"OpenDrawing(640;480)\nChartDataRead(\"values.txt\";1)\nBarChart()\nCloseDrawing()", 5000},
        {"OpenDrawing(10000;10000)\nChartData(3 1 4)\nBarChart()\nSaveAsPNGFile(\"big.png\")\nCloseDrawing()", 5000},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.script);
        HostRun const run = draw(c.script, kLimit);
        ASSERT_TRUE(run.finished);
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == (c.code == 0 ? kExitOk : kExitMessage))
            << run.err.substr(0, 4000);
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(c.code)) << run.out;
        if (c.code == 5000) {
            EXPECT_NE(run.out.find("5000: Out of memory."), std::string::npos) << run.out;
        }
    }
    EXPECT_FALSE(fs::exists(folder() / "big.png"));
}

// Memory that has run out for every thread started once the drawing call reads its data
// (memory_runs_out.c, preloaded; the process is told it has eight processors, so that its
// pages' bands and pictures ask for kept threads on any machine). A thread's first use of the
// module's or the drawing library's thread-local data takes memory, which the C library cannot
// do without ending the process; the threads the drawing runs on have theirs by then, and the
// chart is drawn.
TEST_F(Hostile, ThreadsStartedWhenMemoryHasRunOut)
{
#ifndef ZK_MEMORY_RUNS_OUT
    GTEST_SKIP() << "the allocator's stand-in is preloaded in builds without the sanitizer only";
#else
    std::ofstream(folder() / "values.txt", std::ios::binary) << "3\n1\n4\n1\n5\n9\n2\n6\n";
    std::vector<std::pair<std::string, std::string>> const environment{
        {"LD_PRELOAD", ZK_MEMORY_RUNS_OUT}, {"ZK_MEMORY_OUT_AFTER_OPENING", "/values.txt"}, {"ZK_PROCESSORS", "8"}};
    struct Case {
        char const* script;
        char const* file;
    };
    Case const cases[] = {
        {"OpenDrawing(1600;1200)\nChartDataRead(\"values.txt\";1)\nBarChart()\nSaveAsPNGFile(\"bars.png\")\n"
         "CloseDrawing()",
         "bars.png"},
        {"OpenDrawing(2400;1800)\nChartDataRead(\"values.txt\";1)\nPieChart()\nSaveAsJPGFile(\"pie.jpg\")\n"
         "CloseDrawing()",
         "pie.jpg"},
        {"OpenDrawing(640;480)\nChartDataRead(\"values.txt\";1)\nLineChart()\nSaveAsPDFFile(\"lines.pdf\")\n"
         "CloseDrawing()",
         "lines.pdf"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.script);
        HostRun const run = draw(c.script, std::nullopt, environment);
        ASSERT_TRUE(run.finished);
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
            << run.status << "\n" << run.err.substr(0, 4000);
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(0)) << run.out;
        EXPECT_TRUE(fs::exists(folder() / c.file));
    }
#endif
}

// Memory that runs out for every thread from a chosen allocation after the drawing call opens
// its data file (memory_runs_out.c, counting over all threads; from there the process has only
// what it gives back). A first drawing call, of another kind, has the fonts read by then, so
// that the allocations counted are the second call's. Among the points chosen are the first
// use of each of the script's commands, whose definition is made then: the answer is "Out of
// memory.", never the process ending.
TEST_F(Hostile, MemoryRunningOutForEveryThread)
{
#ifndef ZK_MEMORY_RUNS_OUT
    GTEST_SKIP() << "the allocator's stand-in is preloaded in builds without the sanitizer only";
#else
    std::ofstream(folder() / "values.txt", std::ios::binary) << "3\n1\n4\n1\n5\n9\n2\n6\n";
    std::ofstream(folder() / "first.zkg", std::ios::binary)
        << "OpenDrawing(64;48)\nChartData(3 1 4)\nScatterChart()\nCloseDrawing()";
    char const* const scripts[] = {
        "OpenDrawing(1600;1200)\nChartDataRead(\"values.txt\";1)\nBarChart()\nSaveAsPNGFile(\"bars.png\")\n"
        "CloseDrawing()",
        "OpenDrawing(2400;1800)\nChartDataRead(\"values.txt\";1)\nPieChart()\nSaveAsJPGFile(\"pie.jpg\")\n"
        "CloseDrawing()",
        "OpenDrawing(640;480)\nChartDataRead(\"values.txt\";1)\nLineChart()\nSaveAsPDFFile(\"lines.pdf\")\n"
        "CloseDrawing()",
    };
    for (char const* script : scripts) {
        for (char const* from : {"30", "40", "50"}) {
            SCOPED_TRACE(std::string(script) + "\nfrom allocation " + from);
            std::ofstream(folder() / "script.zkg", std::ios::binary) << script;
            HostRun const run = runHost({"--db", (folder() / "db.fmp12").string(), "--call", "zkGR_GetErrorMessage",
                                         "013", "--call", "zkGR_DrawChart", "@" + (folder() / "first.zkg").string(),
                                         "--call", "zkGR_DrawChart", "@" + (folder() / "script.zkg").string()},
                                        folder(), mRoot, std::nullopt,
                                        {{"LD_PRELOAD", ZK_MEMORY_RUNS_OUT},
                                         {"ZK_MEMORY_OUT_AFTER_OPENING", "/values.txt"},
                                         {"ZK_MEMORY_OUT_FROM", from},
                                         {"ZK_PROCESSORS", "8"}});
            ASSERT_TRUE(run.finished);
            ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == kExitMessage)
                << run.status << "\n" << run.err.substr(0, 4000);
            EXPECT_NE(run.out.find("\n5000: Out of memory."), std::string::npos) << run.out;
        }
    }
#endif
}
