// What a PDF picture costs the host: the worker draws every bitmap's pixels of a picture, at the
// size the bitmap places it, under its own limits, and the host only places them. Pictures that
// cost the worker much to draw (a mesh of thousands of patches folded over the page, hundreds of
// thousands of fills, a transparency group drawn ten thousand times) end drawn, or refused as a
// picture the worker gave up on, in every output, within the worker's time for the page, which all
// the requests of it in a drawing share (its PDF, each size of its pixels); a worker taken over
// that answers a page of 65,000 images or 1,000 soft masks, or pixels of another size or length
// than asked, costs the host no more. The pixels come out as the renderer's own tools draw the page
// at that size: 1-bit stripes shrunk with filtering, a bar's edges where they draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "../../zkProcessNames.h"
#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkPdfPictureFixtures.h"
#include "zkplatform/imageio.h"
#include "zkplatform/pdf_picture_limits.h"

namespace fs = std::filesystem;

namespace zkPdfPictureCostCases {

using zkPdfPictureFixtures::deflated;
using zkPdfPictureFixtures::deflatedPage;
using zkPdfPictureFixtures::fillsOfThePage;
using zkPdfPictureFixtures::repeated;
using zkPdfPictureFixtures::flateStream;
using zkPdfPictureFixtures::hasForeignOutput;
using zkPdfPictureFixtures::onePage;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// What a host may hold for a picture placed at 800 x 600 whose pixels it only places: the
// pixels twice over (its own and the worker's answer) and the libraries, far below what the
// host's own drawing of these pictures took (1.2 GB and more).
constexpr long kPlacingPeakKilobytes = (kAddressSanitizer ? 1024L : 300L) << 10;
// A worker taken over answers the page's PDF too, which the drawing's document (the container's
// PDF, read by the host) records as it is: an image drawn 65,000 times is recorded decoded for
// each drawing, within the answers' bounds.
constexpr long kRecordedPeakKilobytes = (kAddressSanitizer ? 4096L : 2048L) << 10;

class HostilePdfPictureCost : public zkHostCase {
protected:
    HostilePdfPictureCost() : zkHostCase("zkgraph_pdfpicture_cost") {}

    // The picture placed over a drawing of width x height, saved in each of `saves` (the
    // statements, each naming its file), by the real worker or its stand-in.
    HostRun placed(std::string const& picture, std::string const& saves, bool standIn = false, int width = 800,
                   int height = 600) const
    {
        std::ofstream(folder() / "p.pdf", std::ios::binary) << picture;
        std::ofstream(folder() / "script.zkg", std::ios::binary)
            << "OpenDrawing(" + std::to_string(width) + ";" + std::to_string(height) + ")\nAddPicture(0;0;" +
                   std::to_string(width) + ";" + std::to_string(height) + ";file;\"p.pdf\")\n" + saves + "CloseDrawing()\n";
        std::vector<std::string> args{(folder() / "script.zkg").string()};
        return runHost(standIn ? withStandInWorker(args) : args, folder(), mRoot);
    }
    // Drawn, or refused as a picture the worker gave up on, within the host's bound of memory.
    void expectEnded(HostRun const& r, std::string const& what, long peakKilobytes = kPlacingPeakKilobytes) const
    {
        ASSERT_TRUE(r.finished) << what;
        ASSERT_TRUE(WIFEXITED(r.status)) << what << ": status " << r.status;
        if (WEXITSTATUS(r.status) != 0)
            EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        else
            EXPECT_TRUE(fs::exists(folder() / "out.png")) << what;
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_LT(r.peakKilobytes, peakKilobytes) << what;
    }
    zkplatform::RgbaImage png(std::string const& name) const
    {
        zkplatform::RgbaImage image;
        EXPECT_EQ(zkplatform::decodeImageFile((folder() / name).string(), image), zkplatform::kImageOk) << name;
        return image;
    }
};

std::uint8_t const* pixelAt(zkplatform::RgbaImage const& image, int x, int y)
{
    return image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
}

// The first and the last column on row y whose red falls below half.
std::pair<int, int> darkColumns(zkplatform::RgbaImage const& image, int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x)
        if (pixelAt(image, x, y)[0] < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}


// The processor time the system counted for a process so far, in clock ticks (0 once it is gone).
long long processorTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string const text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t const fields = text.rfind(')');
    if (fields == std::string::npos)
        return 0;
    std::istringstream rest(text.substr(fields + 1));
    std::string skipped;
    for (int i = 0; i < 11; ++i)
        rest >> skipped;  // state to cmajflt
    long long user = 0, system = 0;
    rest >> user >> system;
    return user + system;
}

// What the stand-in was asked, in turn (its log "asked"): the page and the pixels' size ("1 0 0"
// for the page's PDF), and the processor time the child was given.
struct Ask {
    std::string what;
    int milliseconds = 0;
};

std::vector<Ask> asksLogged(fs::path const& log)
{
    std::vector<Ask> asks;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        std::size_t const last = line.rfind(' ');
        asks.push_back({line.substr(0, last), std::atoi(line.c_str() + last + 1)});
    }
    return asks;
}

// The pictures that took the host 10 to more than 100 s when it drew them itself: each ends
// drawn (or refused) with the bitmaps, the document and the markup saved.
TEST_F(HostilePdfPictureCost, PicturesCostlyToDrawEndWithinTheWorkersBounds)
{
    for (zkPdfPictureFixtures::CostlyPicture const& c : zkPdfPictureFixtures::costlyPictures()) {
        if (c.takenOver)
            continue;
        for (char const* file : {"out.png", "out.jpg", "out.pdf", "out.svg"})
            fs::remove(folder() / file);
        HostRun const r = placed(c.pdf, "SaveAsPNGFile(\"out.png\";replace)\nSaveAsJPGFile(\"out.jpg\";replace)\n"
                                        "SaveAsPDFFile(\"out.pdf\";replace)\nSaveAsSVGFile(\"out.svg\";replace)\n");
        expectEnded(r, c.name);
        if (fs::exists(folder() / "out.png")) {
            for (char const* file : {"out.jpg", "out.pdf", "out.svg"})
                EXPECT_TRUE(fs::exists(folder() / file)) << c.name << ": " << file;
        }
    }
}

// A worker taken over answers pages the host's drawing of them cost 44 s and 1.2 GB (an image
// drawn 65,000 times) and 16 s and 1.26 GB (1,000 uses of a soft mask): placed in bitmaps they
// are the pixels it answers, which the host places as they are.
TEST_F(HostilePdfPictureCost, ATakenOverWorkersCostlyPageIsItsPixels)
{
    for (zkPdfPictureFixtures::CostlyPicture const& c : zkPdfPictureFixtures::costlyPictures()) {
        if (!c.takenOver)
            continue;
        char const* const what = c.name;
        std::string const& page = c.pdf;
        fs::remove(folder() / "out.png");
        HostRun const r = placed(zkPdfPictureFixtures::answering(page), "SaveAsPNGFile(\"out.png\";replace)\n", true);
        expectEnded(r, what, kRecordedPeakKilobytes);
        if (!fs::exists(folder() / "out.png"))
            continue;  // refused by the host's check of the page, as its document would be
        zkplatform::RgbaImage const image = png("out.png");
        ASSERT_EQ(image.width, 800) << what;
        std::uint8_t const* p = pixelAt(image, 400, 300);
        EXPECT_TRUE(p[0] < 30 && p[1] > 150 && p[2] < 30) << what << ": the stand-in's green pixels";
    }
}

// A page the worker gives up on (its limits end it at its first ask, or at its pixels' after it
// answered the page's PDF) is asked of it no more in that process, however many drawings place
// it, at whatever sizes and in whatever outputs: each says the picture's error at once. A sound
// page is still drawn once at each size, its PDF once.
TEST_F(HostilePdfPictureCost, APageTheWorkerGaveUpOnIsNotAskedAgain)
{
    std::string const page = pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f")));
    std::string const open = "OpenDrawing(800;600)\nAddPicture(0;0;400;300;file;\"p.pdf\")\n";
    std::ofstream(folder() / "bitmaps.zkg") << open + "AddPicture(400;300;200;150;file;\"p.pdf\")\n"
                                                     "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
    std::ofstream(folder() / "document.zkg") << open + "SaveAsPDFFile(\"out.pdf\";replace)\nCloseDrawing()\n";
    struct Case {
        char const* what;
        std::string picture;
        std::vector<std::string> asks;  // page, pixels' width and height (0 0: its PDF), sorted
    } const cases[] = {
        {"given up at once", "%PDF-1.7\n%segv\n", {"1 0 0"}},
        {"given up at its pixels", "%pixels segv\n" + zkPdfPictureFixtures::answering(page), {"1 0 0", "1 400 300"}},
        {"drawn", zkPdfPictureFixtures::answering(page), {"1 0 0", "1 200 150", "1 400 300"}},
    };
    fs::path const asked = mRoot / "plugin" / "asked";
    fs::create_directories(asked.parent_path());
    for (Case const& c : cases) {
        for (char const* file : {"out.png", "out.pdf"})
            fs::remove(folder() / file);
        std::ofstream(folder() / "p.pdf", std::ios::binary) << c.picture;
        std::ofstream{asked};
        std::vector<std::string> args;
        for (char const* script : {"bitmaps.zkg", "document.zkg", "bitmaps.zkg"})
            args.insert(args.end(), {"--call", "zkGR_DrawChart", "@" + (folder() / script).string()});
        HostRun const r = runHost(withStandInWorker(args), folder(), mRoot);
        ASSERT_TRUE(r.finished) << c.what;
        std::vector<std::string> asks;
        for (Ask const& a : asksLogged(asked))
            asks.push_back(a.what);
        std::sort(asks.begin(), asks.end());
        EXPECT_EQ(asks, c.asks) << c.what;
        // Each call answers its error as its result.
        std::size_t refusals = 0;
        for (std::size_t at = r.out.find("Unknown file format."); at != std::string::npos;
             at = r.out.find("Unknown file format.", at + 1))
            ++refusals;
        bool const drawn = c.asks.size() == 3;
        EXPECT_EQ(refusals, drawn ? 0u : 3u) << c.what << "\n" << r.out.substr(0, 2000) << r.err.substr(0, 2000);
        EXPECT_EQ(fs::exists(folder() / "out.png"), drawn) << c.what;
        EXPECT_EQ(fs::exists(folder() / "out.pdf"), drawn) << c.what;
    }
}

// What the host's reading of the stand-in's small PDF of a page may take of the page's time.
constexpr int kHostReadingMilliseconds = 200;
// What a child that sleeps (the stand-in's "%slow") takes in time, not in processor time.
constexpr int kSlowPdfMilliseconds = 300;

// The worker's processor time for a page is shared by every request the host makes of it in a
// drawing (its PDF, each size of its pixels): each child is given what is left of it after what
// the worker's server reported the others took (and the host's reading of the page's PDF), and a
// page whose time is spent is refused at once at its next size. A report past what a child's
// limits let it take, or below nothing, spends the whole time; one that leaves the time out counts
// what the child ran for. A cheap page is drawn at every size.
TEST_F(HostilePdfPictureCost, APagesRequestsShareTheWorkersTime)
{
    std::string const page = pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f")));
    // The stand-in takes 0.3 s to answer the page's PDF, sleeping.
    std::string picture = zkPdfPictureFixtures::answering(page);
    picture.insert(picture.find('\n') + 1, "%slow\n");
    std::ofstream(folder() / "p.pdf", std::ios::binary) << picture;
    std::ofstream(folder() / "script.zkg")
        << "OpenDrawing(800;600)\nAddPicture(0;0;400;300;file;\"p.pdf\")\nAddPicture(400;300;200;150;file;\"p.pdf\")\n"
           "AddPicture(0;300;300;200;file;\"p.pdf\")\nAddPicture(600;0;100;50;file;\"p.pdf\")\n"
           "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
    std::vector<std::string> const everySize = {"1 0 0", "1 400 300", "1 200 150", "1 300 200", "1 100 50"};
    struct Case {
        char const* reported;            // what the server says each child took ("": its own time)
        std::vector<std::string> asks;   // in turn
        std::vector<int> given;          // the processor time of each ask; none: what is left of a cheap page
        char const* fails = "";          // how the server fails ("server-fails")
    } const cases[] = {
        {"", everySize, {}},
        {"none", everySize, {}},
        // A report longer than a report is tells nothing: the child counts the 0.3 s it ran for
        // its page's PDF.
        {"", everySize, {}, "nonsense"},
        {"6000", {"1 0 0", "1 400 300"}, {10000, 4000}},
        {"12101", {"1 0 0"}, {10000}},
        {"-1", {"1 0 0"}, {10000}},
        {"2147483647", {"1 0 0"}, {10000}},
    };
    fs::path const plugin = mRoot / "plugin";
    std::vector<std::string> const args = withStandInWorker({(folder() / "script.zkg").string()});
    for (Case const& c : cases) {
        fs::remove(folder() / "out.png");
        std::ofstream{plugin / "asked"};
        fs::remove(plugin / "reported-time");
        fs::remove(plugin / "server-fails");
        if (*c.reported != '\0')
            std::ofstream(plugin / "reported-time") << c.reported;
        if (*c.fails != '\0')
            std::ofstream(plugin / "server-fails") << c.fails;
        HostRun const r = runHost(args, folder(), mRoot);
        ASSERT_TRUE(r.finished) << c.reported;
        std::vector<Ask> const asks = asksLogged(plugin / "asked");
        std::vector<std::string> what;
        for (Ask const& a : asks)
            what.push_back(a.what);
        EXPECT_EQ(what, c.asks) << c.reported;
        bool const drawn = c.given.empty();
        for (std::size_t i = 0; i < asks.size(); ++i) {
            if (!drawn) {
                int const given = i < c.given.size() ? c.given[i] : -1;
                EXPECT_LE(asks[i].milliseconds, given) << c.reported << ", ask " << i;
                EXPECT_GE(asks[i].milliseconds, given - kHostReadingMilliseconds) << c.reported << ", ask " << i;
                continue;
            }
            // What is left: the whole at first, then less by what each child took, never nothing.
            EXPECT_GT(asks[i].milliseconds, 0) << c.reported;
            if (i == 0) {
                EXPECT_EQ(asks[i].milliseconds, 10000) << c.reported;
            } else {
                EXPECT_LE(asks[i].milliseconds, asks[i - 1].milliseconds) << c.reported;
            }
            // The PDF's child slept: the system's count leaves that out, the time it ran for not.
            bool const ranFor = *c.fails != '\0' || std::string(c.reported) == "none";
            if (i == 1) {
                if (ranFor)
                    EXPECT_LE(asks[i].milliseconds, 10000 - kSlowPdfMilliseconds) << c.reported << c.fails;
                else
                    EXPECT_GT(asks[i].milliseconds, 10000 - kSlowPdfMilliseconds) << c.reported << c.fails;
            }
        }
        EXPECT_EQ(fs::exists(folder() / "out.png"), drawn) << c.reported << "\n" << r.err.substr(0, 2000);
        EXPECT_EQ(r.err.find("Unknown file format.") != std::string::npos, !drawn) << c.reported << "\n" << r.err.substr(0, 2000);
    }
    fs::remove(plugin / "reported-time");
    fs::remove(plugin / "server-fails");
}

// What the host may let a child run past its processor time before it ends it: it looks at the
// child's time every quarter of a second.
constexpr int kPastTheTimeMilliseconds = 500;

// A child that runs on past the processor time it was given (one taken over that blocks the
// signal its timer ends it with; the stand-in's, which has no timer, spins) is ended by the host
// soon after, not a second or two later by the system's limit: the page's pixels, given what its
// PDF left, are refused, their child having taken little more than that.
TEST_F(HostilePdfPictureCost, AChildPastItsTimeIsEnded)
{
    std::string const page = pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f")));
    fs::path const plugin = mRoot / "plugin";
    fs::create_directories(plugin);
    std::ofstream{plugin / "asked"};
    std::ofstream{plugin / "spun"};
    std::ofstream(plugin / "reported-time") << "9000";
    fs::remove(folder() / "out.png");
    HostRun const r = placed("%pixels spin\n" + zkPdfPictureFixtures::answering(page), "SaveAsPNGFile(\"out.png\";replace)\n", true);
    fs::remove(plugin / "reported-time");
    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(fs::exists(folder() / "out.png"));
    EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << r.err.substr(0, 2000);
    std::vector<Ask> const asks = asksLogged(plugin / "asked");
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[1].what, "1 800 600");
    EXPECT_LE(asks[1].milliseconds, 1000);
    long long spun = -1;
    std::ifstream(plugin / "spun") >> spun;
    EXPECT_GT(spun, 0);
    EXPECT_LE(spun, asks[1].milliseconds + kPastTheTimeMilliseconds);
    fs::remove(plugin / "spun");
}

// Each drawing has the worker's whole time for its pages: a page placed at another size in each
// of three drawings of one process, each of its children said to take 4 s, is drawn in every one,
// its pixels given the whole time in each drawing after the first (whose PDF took 4 s of it).
TEST_F(HostilePdfPictureCost, EachDrawingHasTheWorkersWholeTimeForItsPages)
{
    std::string const page = pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f")));
    std::ofstream(folder() / "p.pdf", std::ios::binary) << zkPdfPictureFixtures::answering(page);
    std::vector<std::string> args;
    for (char const* size : {"400;300", "300;200", "200;150"}) {
        std::string const script = "d" + std::string(size, 3) + ".zkg";
        std::ofstream(folder() / script) << "OpenDrawing(800;600)\nAddPicture(0;0;" + std::string(size) +
                                                ";file;\"p.pdf\")\nSaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
        args.insert(args.end(), {"--call", "zkGR_DrawChart", "@" + (folder() / script).string()});
    }
    args = withStandInWorker(args);
    fs::path const plugin = mRoot / "plugin";
    std::ofstream{plugin / "asked"};
    std::ofstream(plugin / "reported-time") << "4000";
    HostRun const r = runHost(args, folder(), mRoot);
    fs::remove(plugin / "reported-time");
    ASSERT_TRUE(r.finished && WIFEXITED(r.status)) << r.err.substr(0, 2000);
    EXPECT_EQ(r.out.find("Unknown file format."), std::string::npos) << r.out.substr(0, 2000) << r.err.substr(0, 2000);
    std::vector<Ask> const asks = asksLogged(plugin / "asked");
    std::vector<std::pair<std::string, int>> const expected = {
        {"1 0 0", 10000}, {"1 400 300", 6000}, {"1 300 200", 10000}, {"1 200 150", 10000}};
    ASSERT_EQ(asks.size(), expected.size());
    for (std::size_t i = 0; i < asks.size(); ++i) {
        EXPECT_EQ(asks[i].what, expected[i].first);
        EXPECT_LE(asks[i].milliseconds, expected[i].second) << asks[i].what;
        EXPECT_GE(asks[i].milliseconds, expected[i].second - kHostReadingMilliseconds) << asks[i].what;
    }
}

// What the system's processor timers may end two children late by, together.
constexpr long long kTimerTicksMilliseconds = 100;

// The page of a 64 x 64 image drawn 65,000 times, placed at two sizes and saved as PNG, by the
// real worker: its PDF takes most of the worker's time, its first pixels the rest, and the picture
// is refused without the worker being asked again for the second size.
TEST_F(HostilePdfPictureCost, TheImageDrawn65000TimesEndsWithinTheWorkersTime)
{
    std::ofstream(folder() / "p.pdf", std::ios::binary) << zkPdfPictureFixtures::smallImageDrawn(65000);
    std::ofstream(folder() / "script.zkg", std::ios::binary)
        << "OpenDrawing(800;600)\nAddPicture(0;0;800;600;file;\"p.pdf\")\nAddPicture(0;0;400;300;file;\"p.pdf\")\n"
           "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
    fs::remove(folder() / "out.png");
    HostChild const child = startHost({(folder() / "script.zkg").string()}, folder(), mRoot);
    ASSERT_GT(child.pid, 0);
    // The worker's children (each request's) seen while the host runs, and the processor time
    // each was last seen to have taken.
    std::atomic<bool> ended{false};
    std::map<pid_t, long long> children;
    std::thread watch([&] {
        while (!ended) {
            for (pid_t server : zkProcessNames::childrenNamed(child.pid, "zkpdfpicture"))
                for (pid_t drawing : zkProcessNames::childrenNamed(server, "zkpdfpicture")) {
                    long long const ticks = processorTicks(drawing);
                    children[drawing] = std::max(children[drawing], ticks);
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    HostRun const r = finishHost(child);
    ended = true;
    watch.join();
    long long ticks = 0;
    for (auto const& [pid, taken] : children)
        ticks += taken;
    long long const milliseconds = ticks * 1000 / ::sysconf(_SC_CLK_TCK);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.status;
    // Under the address checker, whose own memory takes much of the worker's cap, the worker's
    // memory may run out first.
    bool const outOfMemory = kAddressSanitizer && r.err.find("Out of memory.") != std::string::npos;
    EXPECT_NE(r.err.find(outOfMemory ? "Out of memory." : "Unknown file format."), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_FALSE(fs::exists(folder() / "out.png"));
    EXPECT_LT(r.peakKilobytes, kRecordedPeakKilobytes);
    EXPECT_GE(children.size(), 1u);
    EXPECT_LE(children.size(), 2u) << "asked for its PDF and at most one size of its pixels";
    // Each child ends at what is left to it, a tick of the system's timers late at most.
    EXPECT_LE(milliseconds, std::int64_t(zkplatform::kPdfWorkerCpuSeconds) * 1000 + kTimerTicksMilliseconds)
        << "the worker's processor time for the page, all its children together";
}

// Pixels that are not those asked for are nonsense however the worker shapes them: a byte
// fewer or more, a column more, a header of 40,000 x 40,000 with bytes without end, a header
// and then nothing. Each is refused, as a picture the worker gave up on, without the host
// holding more than the pixels it asked for.
TEST_F(HostilePdfPictureCost, PixelsOtherThanAskedAreRefused)
{
    std::string const page = pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f")));
    for (char const* word : {"short", "long", "wide", "huge", "silent"}) {
        fs::remove(folder() / "out.png");
        HostRun const r = placed("%pixels " + std::string(word) + "\n" + zkPdfPictureFixtures::answering(page),
                                 "SaveAsPNGFile(\"out.png\";replace)\n", true, 300, 200);
        ASSERT_TRUE(r.finished) << word;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << word << ": status " << r.status;
        EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << word << "\n" << r.err.substr(0, 2000);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << word;
        EXPECT_LT(r.peakKilobytes, kPlacingPeakKilobytes) << word;
    }
    fs::remove(folder() / "out.png");
    HostRun const sound = placed(zkPdfPictureFixtures::answering(page), "SaveAsPNGFile(\"out.png\";replace)\n", true, 300, 200);
    ASSERT_TRUE(sound.finished);
    EXPECT_TRUE(WIFEXITED(sound.status) && WEXITSTATUS(sound.status) == 0) << sound.err.substr(0, 2000);
    EXPECT_TRUE(fs::exists(folder() / "out.png")) << "the pixels asked for are placed";
}

// Stripes of one black and one white pixel column at 72 pixels an inch, shrunk to a third: grey,
// as the renderer's tools shrink them, not white (or black).
TEST_F(HostilePdfPictureCost, StripesShrunkComeOutGrey)
{
    std::string row;
    for (int x = 0; x < 200; x += 8)
        row += char(0x55);
    std::string const image = flateStream(deflated(repeated(row, 100)), "/Type /XObject /Subtype /Image /Width 200 /Height 100 "
                                                                     "/ColorSpace /DeviceGray /BitsPerComponent 1");
    std::string const picture = deflatedPage("<< /XObject << /Im0 5 0 R >> >>", "q 200 0 0 100 0 0 cm /Im0 Do Q\n", {image});
    for (char const* save : {"SaveAsPNGFile(\"out.png\";replace)\n", "SaveAsPDFFile(\"out.pdf\";replace)\nSaveAsPNGFile(\"out.png\";replace)\n"}) {
        fs::remove(folder() / "out.png");
        HostRun const r = placed(picture, save, false, 66, 33);
        ASSERT_TRUE(r.finished && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << save << r.err.substr(0, 2000);
        zkplatform::RgbaImage const shrunk = png("out.png");
        int grey = 0;
        for (int y = 5; y < 28; ++y)
            for (int x = 5; x < 60; ++x) {
                std::uint8_t const* p = pixelAt(shrunk, x, y);
                grey += p[3] > 200 && p[0] > 70 && p[0] < 185;
            }
        EXPECT_GT(grey, 23 * 55 * 9 / 10) << save << ": the stripes filtered to grey";
    }
}

// A page placed at other sizes than its own: a bar's edges in the PNG within a pixel of where
// the renderer's own tool draws them at that size.
TEST_F(HostilePdfPictureCost, APagePlacedAtAnotherSizeIsDrawnAsTheRenderersToolDrawsIt)
{
    std::string const picture = pdfOf(onePage("<< >>", streamObject("", "0 0 0 rg 50 0 80 100 re f 0 0 0 RG 4 w 150 10 m 190 90 l S")));
    std::ofstream(folder() / "alone.pdf", std::ios::binary) << picture;
    for (auto const& [width, height] : {std::pair{283, 150}, std::pair{800, 400}, std::pair{97, 61}}) {
        fs::remove(folder() / "out.png");
        HostRun const r = placed(picture, "SaveAsPNGFile(\"out.png\";replace)\n", false, width, height);
        ASSERT_TRUE(r.finished && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << width << r.err.substr(0, 2000);
        zkplatform::RgbaImage placedPng = png("out.png");
        std::string const command = "pdftoppm -png -singlefile -scale-to-x " + std::to_string(width) + " -scale-to-y " +
                                    std::to_string(height) + " '" + (folder() / "alone.pdf").string() + "' '" +
                                    (folder() / "poppler").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        zkplatform::RgbaImage const poppler = png("poppler.png");
        ASSERT_EQ(poppler.width, width);
        // Over white, as the tool draws the page.
        for (std::size_t i = 0; i < placedPng.pixels.size(); i += 4)
            for (int k = 0; k < 3; ++k)
                placedPng.pixels[i + std::size_t(k)] =
                    std::uint8_t(placedPng.pixels[i + std::size_t(k)] + (255 - placedPng.pixels[i + 3]));
        for (int y : {height / 4, height / 2, height * 3 / 4}) {
            auto const ours = darkColumns(placedPng, y), theirs = darkColumns(poppler, y);
            ASSERT_GE(theirs.first, 0) << width;
            EXPECT_LE(std::abs(ours.first - theirs.first), 1) << width << " x " << height << ", row " << y;
            EXPECT_LE(std::abs(ours.second - theirs.second), 1) << width << " x " << height << ", row " << y;
        }
    }
}

// A host that ends well: its worker's fork server, and the child that drew for it, are gone with
// it, reaped, not left for the system to reap (which took it a second and more here).
TEST_F(HostilePdfPictureCost, TheWorkerIsGoneWhenTheHostEnds)
{
    std::ofstream(folder() / "p.pdf", std::ios::binary) << fillsOfThePage(200000);
    std::ofstream(folder() / "script.zkg", std::ios::binary)
        << "OpenDrawing(300;200)\nAddPicture(0;0;300;200;file;\"p.pdf\")\nSaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
    HostChild const child = startHost({(folder() / "script.zkg").string()}, folder(), mRoot);
    ASSERT_GT(child.pid, 0);
    std::vector<pid_t> seen;
    auto const note = [&seen](pid_t pid) {
        if (std::find(seen.begin(), seen.end(), pid) == seen.end())
            seen.push_back(pid);
    };
    for (int i = 0; i < 20000 && seen.size() < 2; ++i) {
        for (pid_t server : zkProcessNames::childrenNamed(child.pid, "zkpdfpicture")) {
            note(server);
            for (pid_t drawing : zkProcessNames::childrenNamed(server, "zkpdfpicture"))
                note(drawing);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    HostRun const r = finishHost(child);
    ASSERT_TRUE(r.finished && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.err.substr(0, 2000);
    ASSERT_FALSE(seen.empty()) << "no worker was seen";
    for (pid_t pid : seen) {
        bool gone = false;
        for (int i = 0; i < 30 && !gone; ++i) {
            gone = !fs::exists("/proc/" + std::to_string(pid));
            if (!gone)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(gone) << "process " << pid << " outlives the host";
    }
}

}  // namespace zkPdfPictureCostCases
