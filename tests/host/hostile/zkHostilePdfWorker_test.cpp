// PDF pictures are opened, checked and drawn by a worker process (zkpdfpicture) under hard
// limits; the host draws only what the worker hands back. A worker that crashes, is killed,
// never answers, answers nonsense or runs out of memory gives the picture's error and exit 1,
// never a host crash, a hang or a blank picture. A picture placed many times, and pictures that
// draw one image many times, are drawn within the limits. Under the sanitizers in the checked
// build.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../zkProcessEnds.h"
#include "../../zkProcessNames.h"
#include "zkHostCase.h"
#include "zkHostRun.h"
#include "../zkPictureChecks.h"
#include "zkPdfPictureFixtures.h"
#include <zkplatform/pdf_picture_limits.h>
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace zkPdfWorkerCases {

using namespace zkPdfPictureFixtures;

// A page that saves, moves and restores the graphics state `times` times: work for the worker
// in proportion, in a few megabytes of memory whatever the count.
std::string pageOfStateChanges(int times)
{
    std::string content;
    content.reserve(std::size_t(times) * 19);
    for (int i = 0; i < times; ++i)
        content += "q 1 0 0 1 1 1 cm Q\n";
    return pageOfContent(deflated(content));
}

// A legitimate page of about two seconds of the worker's processor time (a tenth of it under
// the address checker, which is slower): slow enough to be caught drawing.
std::string slowPage()
{
    return pageOfStateChanges(kAddressSanitizer ? 250000 : 3500000);
}

// A 200 x 100 page filled with one colour.
std::string pageOfColour(double r, double g, double b)
{
    std::ostringstream content;
    content << r << " " << g << " " << b << " rg 0 0 200 100 re f";
    return pdfOf(onePage("<< >>", streamObject("", content.str())));
}

// The pixels of `file` near the colour, within 40 on each channel.
std::size_t pixelsNear(fs::path const& file, int r, int g, int b)
{
    zkplatform::RgbaImage image;
    EXPECT_EQ(zkplatform::decodeImageFile(file.string(), image), zkplatform::kImageOk) << file;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        count += std::abs(image.pixels[i] - r) < 40 && std::abs(image.pixels[i + 1] - g) < 40 &&
                 std::abs(image.pixels[i + 2] - b) < 40;
    return count;
}

// The colour of `file`'s pixel (x, y) as r, g, b.
std::vector<int> pixelAt(fs::path const& file, std::size_t x, std::size_t y)
{
    zkplatform::RgbaImage image;
    if (zkplatform::decodeImageFile(file.string(), image) != zkplatform::kImageOk || x >= std::size_t(image.width) || y >= std::size_t(image.height))
        return {};
    std::size_t const at = (y * std::size_t(image.width) + x) * 4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

}  // namespace zkPdfWorkerCases

using namespace zkPdfWorkerCases;
using zkProcessEnds::endsWithin;
using zkProcessEnds::hasEnded;
using zkProcessNames::childrenNamed;

class HostilePdfWorker : public zkHostCase {
protected:
    HostilePdfWorker() : zkHostCase("zkgraph_pdfworker") {}

    std::vector<std::string> script(std::string const& statements, std::string const& save = "out.png") const
    {
        std::string const saving = save.empty() ? "" : "SaveAs" + std::string(save.ends_with(".pdf") ? "PDF" : "PNG") +
                                                         "File(\"" + save + "\";replace)\n";
        std::ofstream(folder() / "script.zkg", std::ios::binary) << statements + saving + "CloseDrawing()\n";
        return {(folder() / "script.zkg").string()};
    }
    void put(std::string const& name, std::string const& bytes) const
    {
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    // A picture placed whose process the stand-in worker plays, answering `answer`.
    HostRun placedFromStandIn(std::string const& answer) const
    {
        put("p.pdf", answer);
        fs::remove(folder() / "out.png");
        return runHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n")),
                       folder(), mRoot);
    }
    void expectDrawn(HostRun const& r) const
    {
        ASSERT_TRUE(r.finished);
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_TRUE(fs::exists(folder() / "out.png"));
    }
    static void expectFailed(HostRun const& r, std::string const& message, std::string const& what)
    {
        ASSERT_TRUE(r.finished) << what;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find(message), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        // (Only a damaged picture's run may not speak of memory.)
        if (message != "Out of memory.") {
            EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        }
    }
    void expectDrawnOrRefused(HostRun const& r, std::string const& what) const
    {
        ASSERT_TRUE(r.finished) << what;
        ASSERT_TRUE(WIFEXITED(r.status)) << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        if (r.err.find("Out of memory.") == std::string::npos) {
            EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        }
        if (WEXITSTATUS(r.status) == 0)
            EXPECT_TRUE(fs::exists(folder() / "out.png")) << what;
        else
            EXPECT_TRUE(WEXITSTATUS(r.status) == 1 && (r.err.find("Unknown file format.") != std::string::npos ||
                                                        r.err.find("Out of memory.") != std::string::npos))
                << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
    }
};

// Each way a worker can fail, by the stand-in that fails so: a damaged picture's error, or
// memory's for a worker whose memory ran out, and never a saved drawing.
TEST_F(HostilePdfWorker, AWorkerThatFailsGivesThePicturesError)
{
    struct Case {
        char const* word;
        char const* message;
    } const cases[] = {
        {"%hang", "Unknown file format."},    {"%linger", "Unknown file format."},  {"%garbage", "Unknown file format."},
        {"%flood", "Unknown file format."},
        {"%segv", "Unknown file format."},    {"%unread", "Unknown file format."}, {"%memory", "Out of memory."},
    };
    for (Case const& c : cases) {
        // Past the pipe's buffer, so that the host is still writing when a worker stops reading.
        put("p.pdf", "%PDF-1.7\n" + std::string(c.word) + "\n" + std::string(std::size_t(2) << 20, ' '));
        fs::remove(folder() / "out.png");
        HostRun const r = runHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n")),
                                  folder(), mRoot);
        expectFailed(r, c.message, c.word);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << c.word;
    }
    // The clipboard and the picture style go through the same door.
    put("p.pdf", "%PDF-1.7\n%segv\n");
    expectFailed(runHost(withStandInWorker(script("OpenDrawing(300;200)\nChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\n"
                                                  "BarChart()\n")),
                         folder(), mRoot),
                 "Unknown file format.", "picture style");
}

namespace zkPdfWorkerCases {

// The worker's fork server that host `pid` started, and the child it forked to draw, once one
// is drawing (-1 for each until then, within about 30 s).
std::pair<pid_t, pid_t> workerDrawing(pid_t host)
{
    for (int i = 0; i < 3000; ++i) {
        for (pid_t server : childrenNamed(host, "zkpdfpicture"))
            for (pid_t drawing : childrenNamed(server, "zkpdfpicture"))
                return {server, drawing};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {-1, -1};
}

}  // namespace zkPdfWorkerCases

// The real worker killed while it draws a slow but legitimate picture: the child drawing it by
// SIGSEGV and by SIGKILL, and the fork server it was forked by (the child ends with it): the
// picture is refused as damaged, and the host ends well.
TEST_F(HostilePdfWorker, AWorkerKilledMidDrawingGivesADamagedPicture)
{
    put("p.pdf", slowPage());
    struct Case {
        bool server;
        int signal;
    } const cases[] = {{false, SIGSEGV}, {false, SIGKILL}, {true, SIGKILL}};
    for (Case const& c : cases) {
        std::string const what = std::string(c.server ? "the server" : "the child") + ", signal " + std::to_string(c.signal);
        fs::remove(folder() / "out.png");
        HostChild const child =
            startHost(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n"), folder(), mRoot);
        ASSERT_GT(child.pid, 0);
        auto const [server, drawing] = workerDrawing(child.pid);
        bool const killed = drawing > 0 && ::kill(c.server ? server : drawing, c.signal) == 0;
        HostRun const r = finishHost(child);
        ASSERT_TRUE(killed) << "no worker was seen drawing (" << what << ")";
        expectFailed(r, "Unknown file format.", what);
        EXPECT_FALSE(fs::exists(folder() / "out.png"));
        EXPECT_TRUE(endsWithin(drawing, std::chrono::seconds(5))) << what;
    }
}

// A host killed, or ended by SIGTERM or SIGHUP, while its worker draws a slow picture: the fork
// server and the child drawing end at once with it, and nothing of the worker runs on.
TEST_F(HostilePdfWorker, AHostEndedMidDrawingLeavesNoWorkerRunning)
{
    put("p.pdf", slowPage());
    for (int const signal : {SIGKILL, SIGTERM, SIGHUP}) {
        HostChild const child =
            startHost(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n"), folder(), mRoot);
        ASSERT_GT(child.pid, 0);
        auto const [server, drawing] = workerDrawing(child.pid);
        ASSERT_GT(drawing, 0) << "no worker was seen drawing (signal " << signal << ")";
        ::kill(child.pid, signal);
        HostRun const r = finishHost(child);
        EXPECT_TRUE(r.finished) << signal;
        EXPECT_TRUE(endsWithin(server, std::chrono::seconds(2))) << "the server, signal " << signal;
        EXPECT_TRUE(endsWithin(drawing, std::chrono::seconds(2))) << "the child drawing, signal " << signal;
    }
}

namespace zkPdfWorkerCases {

void ignoreChildren() { ::signal(SIGCHLD, SIG_IGN); }

}  // namespace zkPdfWorkerCases

// A host started with SIGCHLD ignored, as servers start the programs they run (it is handed on
// across exec, and a plug-in cannot choose): its pictures are drawn all the same, the first and
// one after a worker that failed.
TEST_F(HostilePdfWorker, AHostThatIgnoresChildrenStillDrawsItsPictures)
{
    put("p.pdf", pageOfColour(0.0, 0.0, 1.0));
    put("q.pdf", pageOfColour(0.0, 1.0, 0.0));
    HostRun const r = finishHost(startHost(script("OpenDrawing(200;100)\nAddPicture(0;0;100;100;file;\"p.pdf\")\n"
                                                  "AddPicture(100;0;100;100;file;\"q.pdf\")\n"),
                                           folder(), mRoot, std::nullopt, {}, kFileSize, ignoreChildren));
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 255), 8000u);
    EXPECT_GT(pixelsNear(folder() / "out.png", 0, 255, 0), 8000u);
}

// Fifty hosts at once on four processors, each placing a picture of about two seconds of the
// worker's processor time: the machine's load slows each, and the worker's limits, which bound
// its work, refuse none.
TEST_F(HostilePdfWorker, FiftyHostsOnFourProcessorsAllDrawTheirPictures)
{
    cpu_set_t all, four;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    CPU_ZERO(&four);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 4; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &four);
            ++kept;
        }
    // Its hosts too share the four processors.
    put("p.pdf", slowPage());
    std::vector<fs::path> folders;
    std::vector<HostChild> hosts;
    ::sched_setaffinity(0, sizeof four, &four);
    for (int i = 0; i < 50; ++i) {
        folders.push_back(folder() / ("host" + std::to_string(i)));
        fs::create_directories(folders.back());
        fs::copy_file(folder() / "p.pdf", folders.back() / "p.pdf");
        std::ofstream(folders.back() / "script.zkg") << "OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n"
                                                        "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
        hosts.push_back(startHost({(folders.back() / "script.zkg").string()}, folders.back(), mRoot));
    }
    ::sched_setaffinity(0, sizeof all, &all);
    for (int i = 0; i < 50; ++i) {
        HostRun const r = finishHost(hosts[std::size_t(i)]);
        ASSERT_TRUE(r.finished) << "host " << i;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
            << "host " << i << " after " << r.seconds << " s: " << r.status << "\n" << r.err.substr(0, 2000);
        EXPECT_TRUE(fs::exists(folders[std::size_t(i)] / "out.png")) << "host " << i;
    }
}

// A child that never answers and keeps its processor time from standing still, a little of it
// every few seconds (one that a picture took over): the stall bound never sees it stand still,
// and the wall bound ends it, the picture refused as damaged, nothing of it left running.
TEST_F(HostilePdfWorker, AWorkerThatTricklesProcessorTimeIsEndedAtTheWallBound)
{
    put("p.pdf", "%PDF-1.7\n%trickle\n");
    HostChild const child = startHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n")),
                                      folder(), mRoot);
    ASSERT_GT(child.pid, 0);
    auto const [server, drawing] = workerDrawing(child.pid);
    HostRun const r = finishHost(child);
    ASSERT_GT(drawing, 0) << "no worker was seen drawing";
    expectFailed(r, "Unknown file format.", "%trickle");
    EXPECT_GT(r.seconds, 2.0 * zkplatform::kPdfWorkerStallSeconds) << "ended as if it stood still";
    EXPECT_LT(r.seconds, zkplatform::kPdfWorkerWallSeconds + 30.0);
    EXPECT_TRUE(endsWithin(drawing, std::chrono::seconds(2)));
    EXPECT_TRUE(endsWithin(server, std::chrono::seconds(2)));
}

// A plug-in given by a relative path (`--plugin ../plugin/zkGRAPH.so`): the worker beside it is
// the one started, not the build's (the stand-in says that memory ran out, which the build's
// worker never says of this picture).
TEST_F(HostilePdfWorker, TheWorkerBesideAPluginGivenByARelativePathIsStarted)
{
    put("p.pdf", "%PDF-1.7\n%memory\n");
    std::vector<std::string> args = withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n"));
    args[1] = fs::path(args[1]).lexically_relative(folder()).string();
    ASSERT_EQ(args[1].front(), '.') << args[1];
    expectFailed(runHost(args, folder(), mRoot), "Out of memory.", args[1]);
}

// A fork server that fails in each way a taken-over one could: one that ends or stops at the
// first request, takes requests and never answers, names another process (the host itself) as
// its child, or reports past what a report holds. The picture is refused where no answer came
// and drawn where its child answered one that checks; the host is never signalled nor held past
// the stall bound, and no stand-in runs on.
TEST_F(HostilePdfWorker, AForkServerThatFailsNeverHoldsOrReachesTheHost)
{
    struct Case {
        char const* word;
        bool drawn;
    } const cases[] = {{"exit", false}, {"stop", false}, {"silent", false}, {"others", true}, {"nonsense", true}};
    std::string const green = "%PDF-1.7\n%answer 0 0 1 0 0 200 100 65536\n%drawn\n" + pageOfColour(0, 1, 0);
    for (Case const& c : cases) {
        std::vector<std::string> const args =
            withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(0;0;300;200;file;\"p.pdf\")\n"));
        std::ofstream(mRoot / "plugin" / "server-fails") << c.word;
        put("p.pdf", green);
        fs::remove(folder() / "out.png");
        HostRun const r = runHost(args, folder(), mRoot);
        ASSERT_TRUE(r.finished) << c.word;
        EXPECT_LT(r.seconds, 3.0 * zkplatform::kPdfWorkerStallSeconds) << c.word;
        if (c.drawn) {
            EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << c.word << ": " << r.status << "\n" << r.err;
            EXPECT_GT(pixelsNear(folder() / "out.png", 0, 255, 0), 3000u) << c.word;
        } else {
            expectFailed(r, "Unknown file format.", c.word);
        }
    }
    fs::remove(mRoot / "plugin" / "server-fails");
}

// Pictures that one image makes costly by its drawings: an 8,192 x 8,192 image drawn 30 times on
// one page, and a Type 3 glyph drawing a 2,048 x 2,048 image, shown at 300 sizes, each decoded
// and kept anew for every drawing, in the host. Drawn or refused within the worker's limits now
// (the renderer still decodes the image for each drawing: the first passes the limits).
TEST_F(HostilePdfWorker, AnImageDrawnManyTimesIsDrawnWithinTheLimits)
{
    put("p.pdf", imageDrawnTimes(blackImage(8192, 8192, 64), 30));
    expectDrawnOrRefused(runHost(script("OpenDrawing(200;120)\nAddPicture(0;10;200;100;file;\"p.pdf\")\n"), folder(), mRoot),
                         "an 8,192 x 8,192 image drawn 30 times");
    // Drawn a few times, the same image is drawn.
    put("p.pdf", imageDrawnTimes(blackImage(8192, 8192, 64), 3));
    HostRun const r = runHost(script("OpenDrawing(200;120)\nAddPicture(0;10;200;100;file;\"p.pdf\")\n"), folder(), mRoot);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_FALSE(hasForeignOutput(r.err)) << r.err.substr(0, 3000);
    EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 0), 15000u);  // of the 20,000 the picture covers

    std::string const image = blackImage(2048, 2048, 4);
    put("p.pdf", type3AtSizes(streamObject("", "1000 0 0 0 1000 1000 d1 q 1000 0 0 1000 0 0 cm /Im Do Q"),
                              "<< /XObject << /Im 6 0 R >> >>", {image}, 300));
    fs::remove(folder() / "out.png");
    expectDrawnOrRefused(runHost(script("OpenDrawing(200;120)\nAddPicture(0;10;200;100;file;\"p.pdf\")\n"), folder(), mRoot),
                         "a 2,048 x 2,048 image in a Type 3 glyph at 300 sizes");
}

// A Type 3 font of paths shown at 3,000 sizes, as the picture style of 30 bars: each bar draws
// the picture, which the worker draws once.
TEST_F(HostilePdfWorker, AType3FontAtThousandsOfSizesAsAPictureStyleIsDrawnOnce)
{
    put("p.pdf", type3AtSizes(streamObject("", "1000 0 0 0 1000 1000 d1 0 0 m 1000 0 l 1000 1000 l 0 1000 l h f"), "<< >>",
                              {}, 3000));
    std::string data;
    for (int i = 1; i <= 30; ++i)
        data += std::to_string(i) + " ";
    HostRun const r = runHost(script("OpenDrawing(600;300)\nChartData(" + data + ")\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n"),
                              folder(), mRoot);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_FALSE(hasForeignOutput(r.err)) << r.err.substr(0, 3000);
    EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 0), 1000u);
}

// A picture of 50,000 short strokes scattered over the dark squares of a chessboard (a map, a
// scatter plot from another program; the page's writing used to grow with the square of its
// strokes, past the worker's limits for this one) is drawn, into a PNG and a PDF: ink on every
// dark square, none on a light one nor along the picture's edges.
TEST_F(HostilePdfWorker, APictureOfFiftyThousandStrokesIsDrawnWhereItsStrokesAre)
{
    int const width = 800, height = 500, cell = 100;
    put("p.pdf", scatteredStrokes(50000, width, height, cell));
    std::string const size = std::to_string(width) + ";" + std::to_string(height);
    HostRun const r = runHost(script("OpenDrawing(" + size + ")\nAddPicture(0;0;" + size + ";file;\"p.pdf\")\n"
                                     "SaveAsPDFFile(\"out.pdf\";replace)\n"),
                              folder(), mRoot);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_FALSE(hasForeignOutput(r.err)) << r.err.substr(0, 3000);
    for (zkplatform::RgbaImage const& image : {decoded(folder() / "out.png"), renderedPdfPage(folder() / "out.pdf")}) {
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        // Anything drawn at (x, y), y down, over white paper.
        auto const marked = [&](int x, int y) {
            int const grey = (channelAt(image, x, y, 0) + channelAt(image, x, y, 1) + channelAt(image, x, y, 2)) / 3;
            return grey + 255 - channelAt(image, x, y, 3) < 245;
        };
        for (int row = 0; row < height / cell; ++row)
            for (int column = 0; column < width / cell; ++column) {
                int const left = column * cell, top = height - (row + 1) * cell;  // row 0 is the page's bottom
                int drawn = 0;
                for (int y = top; y < top + cell; ++y)
                    for (int x = left; x < left + cell; ++x)
                        drawn += marked(x, y);
                if (column % 2 == row % 2)
                    EXPECT_GT(drawn, cell * cell / 3) << "dark square " << column << ", " << row;
                else
                    EXPECT_EQ(drawn, 0) << "light square " << column << ", " << row;
            }
        int edges = 0;
        for (int x = 0; x < width; ++x)
            edges += marked(x, 0) + marked(x, height - 1);
        for (int y = 0; y < height; ++y)
            edges += marked(0, y) + marked(width - 1, y);
        EXPECT_EQ(edges, 0) << "along the picture's edges";
    }
}

// Nine distinct pictures placed in turn, three times each: each
// placement shows its own picture, whatever the host kept of the others (the kept answers are
// told apart by the bytes' digest and the page).
TEST_F(HostilePdfWorker, EachPlacementShowsItsOwnPictureWhateverIsKept)
{
    std::string statements = "OpenDrawing(900;300)\n";
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 9; ++i) {
            put("p" + std::to_string(i) + ".pdf", pageOfColour(i / 8.0, 1.0 - i / 8.0, (i % 3) / 2.0));
            statements += "AddPicture(" + std::to_string(i * 100) + ";" + std::to_string(round * 100) + ";100;100;file;\"p" +
                          std::to_string(i) + ".pdf\")\n";
        }
    HostRun const r = runHost(script(statements), folder(), mRoot);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 9; ++i) {
            std::vector<int> const got = pixelAt(folder() / "out.png", std::size_t(i * 100 + 50), std::size_t(round * 100 + 50));
            std::vector<int> const expected{int(255 * i / 8.0), int(255 * (1.0 - i / 8.0)), int(255 * ((i % 3) / 2.0))};
            ASSERT_EQ(got.size(), 3u);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(got[std::size_t(c)], expected[std::size_t(c)], 3) << "picture " << i << ", round " << round;
        }
}

namespace zkPdfWorkerCases {

// A logo: an image of 64 x 64 pixels of noise and the word "Logo" in a standard font.
std::string logoWithAnImage()
{
    std::string pixels(64 * 64 * 3, '\0');
    std::uint32_t noise = 1;
    for (char& p : pixels)
        p = char((noise = noise * 1103515245u + 12345u) >> 24);
    std::vector<std::string> objects = onePage(
        "<< /XObject << /Im0 5 0 R >> /Font << /F1 6 0 R >> >>",
        streamObject("", "q 100 0 0 50 0 0 cm /Im0 Do Q BT /F1 20 Tf 10 60 Td (Logo) Tj ET"));
    objects.push_back(flateStream(deflated(pixels), "/Type /XObject /Subtype /Image /Width 64 /Height 64 "
                                                    "/ColorSpace /DeviceRGB /BitsPerComponent 8"));
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return pdfOf(objects);
}

}  // namespace zkPdfWorkerCases

// A logo placed ten times on a page saved as PDF: its text stays text at each place, and its
// image is written once, however often it is drawn.
TEST_F(HostilePdfWorker, ALogoPlacedManyTimesKeepsItsTextAndWritesItsImageOnce)
{
    put("p.pdf", logoWithAnImage());
    std::string statements = "OpenDrawing(600;300)\n";
    for (int i = 0; i < 10; ++i)
        statements += "AddPicture(" + std::to_string(i * 50) + ";" + std::to_string(i * 20) + ";100;50;file;\"p.pdf\")\n";
    HostRun const r = runHost(script(statements, "out.pdf"), folder(), mRoot);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    std::string const pdf = (folder() / "out.pdf").string();
    std::string const text = outputOf("pdftotext '" + pdf + "' -");
    std::size_t words = 0;
    for (std::size_t at = text.find("Logo"); at != std::string::npos; at = text.find("Logo", at + 4))
        ++words;
    EXPECT_EQ(words, 10u) << text;
    // pdfimages lists each drawing of an image with the number of the object it draws.
    std::istringstream images(outputOf("pdfimages -list '" + pdf + "'"));
    std::set<std::string> objects;
    std::size_t drawings = 0;
    for (std::string line; std::getline(images, line);) {
        std::istringstream fields(line);
        std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
        if (f.size() >= 12 && f[2] == "image") {
            ++drawings;
            objects.insert(f[10]);
        }
    }
    EXPECT_EQ(drawings, 10u);
    EXPECT_EQ(objects.size(), 1u);
}

// A host that runs under a lower address-space limit than the worker's own hands it on: the
// worker keeps the lower limit (it cannot raise it) and draws within it.
TEST_F(HostilePdfWorker, AWorkerStartedUnderALowerLimitKeepsItAndDraws)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: an address-space limit cannot be set "
                        "under it (the test runs in builds without the sanitizer)";
    put("p.pdf", pageOfColour(0.0, 0.0, 1.0));
    HostRun const r = runHost(script("OpenDrawing(200;120)\nAddPicture(0;10;200;100;file;\"p.pdf\")\n"), folder(), mRoot,
                              rlim_t(1536) << 20);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 255), 15000u);
}

namespace zkPdfWorkerCases {

// A 200 x 100 page that shows "A" in green in the Type 3 font of object 5 (its glyph object 6,
// further objects from 7 on).
std::string showingType3(std::string const& glyph, std::string const& resources, std::vector<std::string> const& more = {})
{
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                     "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /T 5 0 R "
                                     ">> >> /Contents 4 0 R >>",
                                     streamObject("", "0 1 0 rg BT /T 60 Tf 20 20 Td (A) Tj ET"),
                                     type3Font("6 0 R", resources), streamObject("", "1000 0 0 0 1000 1000 d1 " + glyph)};
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOf(objects);
}

}  // namespace zkPdfWorkerCases

// A worker that answers a page that cairo never writes (one that a picture took over): the host
// reads it with the renderer in its own process, so a Type 3 glyph there that reaches its own
// font again is refused as a damaged picture, not followed until the host's stack runs out, and
// so is a drawn page of an empty box (which the worker never answers). A glyph of paths is drawn,
// however the answer arrives.
TEST_F(HostilePdfWorker, AnAnswerThatCairoNeverWritesIsRefusedNotFollowed)
{
    std::string const square = "0 0 1000 1000 re f";
    struct Case {
        char const* what;
        std::string answer;
    } const refused[] = {
        {"a glyph that shows its own font", answering(showingType3(square + " BT /N 1000 Tf 0 0 Td (A) Tj ET",
                                                                   "<< /Font << /N 5 0 R >> >>"))},
        {"a glyph that sets its own font by a graphics state",
         answering(showingType3(square + " BT /G0 gs 0 0 Td (A) Tj ET", "<< /ExtGState << /G0 7 0 R >> >>",
                                {"<< /Type /ExtGState /Font [5 0 R 1000] >>"}))},
        {"a glyph that draws a form that shows its font",
         answering(showingType3(square + " /Fm Do", "<< /XObject << /Fm 7 0 R >> >>",
                                {streamObject("/Type /XObject /Subtype /Form /BBox [0 0 1000 1000] /Resources << /Font "
                                              "<< /N 5 0 R >> >>",
                                              "BT /N 1000 Tf 0 0 Td (A) Tj ET")}))},
        {"a drawn page of an empty box", answering(pageOfColour(0, 1, 0), "0 0 1 0 0 0 0")},
    };
    for (Case const& c : refused) {
        put("p.pdf", c.answer);
        fs::remove(folder() / "out.png");
        HostRun const r = runHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n")),
                                  folder(), mRoot);
        expectFailed(r, "Unknown file format.", c.what);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << c.what;
    }
    for (int const chunk : {65536, 1}) {
        put("p.pdf", answering(showingType3(square, "<< >>"), "0 0 1 0 0 200 100", chunk));
        fs::remove(folder() / "out.png");
        HostRun const r = runHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(0;0;300;200;file;\"p.pdf\")\n")),
                                  folder(), mRoot);
        ASSERT_TRUE(r.finished);
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << chunk << ": " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_GT(pixelsNear(folder() / "out.png", 0, 255, 0), 300u) << "in writes of " << chunk;
    }
}

// A worker that answers a page past the bounds the worker holds a picture's page to (one that a
// picture took over): the host walks the answer as the worker walks a picture's page before the
// renderer reads it, and refuses each as a damaged picture within the run's time and memory,
// where the renderer in the host decoded such images and content whole.
TEST_F(HostilePdfWorker, AnAnswerPastThePageBoundsIsRefused)
{
    std::vector<std::string> thirtyImages;
    for (int i = 0; i < 30; ++i)
        thirtyImages.push_back(blackImage(8192, 8192, 64));
    std::vector<std::string> masked =
        onePage("<< /ExtGState << /G0 << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>", streamObject("", "/G0 gs 0 0 200 100 re f"));
    masked.push_back(flateStream(deflatedRun(' ', 1024), "/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency /CS /DeviceGray >>"));
    std::vector<std::string> largePage = onePage("<< >>", flateStream(deflatedRun(' ', 500)));
    struct Case {
        char const* what;
        std::string page;
    } const cases[] = {
        {"an image of 30,000 x 30,000 pixels", pageOfImages({blackImage(30000, 30000, 859)})},
        {"an inline image of 30,000 x 30,000 pixels",
         pdfOf(onePage("<< >>", streamObject("", "q 200 0 0 100 0 0 cm BI /W 30000 /H 30000 /CS /G /BPC 8 /F [/Fl /Fl] ID\n" +
                                                     deflated(deflatedRun('\0', 859)) + "\nEI Q")))},
        {"30 images of 8,192 x 8,192 pixels", pageOfImages(thirtyImages)},
        {"1 GiB of content in a soft mask's group", pdfOf(masked)},
        {"a page of 500 MiB of content", pdfOf(largePage)},
    };
    for (Case const& c : cases) {
        HostRun const r = placedFromStandIn(answering(c.page));
        expectFailed(r, "Unknown file format.", c.what);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << c.what;
    }
    // Within the bounds, the same answers are drawn: three of the images, and a soft mask of a
    // megabyte, deflated once as cairo writes it.
    masked.back() = flateStream(deflatedRun(' ', 1), "/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency /CS /DeviceRGB >>");
    for (std::string const& page : {pageOfImages({thirtyImages.begin(), thirtyImages.begin() + 3}), pdfOf(masked)}) {
        HostRun const r = placedFromStandIn(answering(page));
        expectDrawn(r);
    }
}

namespace zkPdfWorkerCases {

// A 200 x 100 page that draws a form (object 5) once, which draws a form (object 6) `outer`
// times, which draws `image` (object 7) over the whole page `inner` times.
std::string imageInNestedForms(std::string const& image, int outer, int inner)
{
    auto const drawn = [](std::string const& name, int times) {
        std::string content;
        for (int i = 0; i < times; ++i)
            content += "q /" + name + " Do Q\n";
        return content;
    };
    std::vector<std::string> objects = onePage("<< /XObject << /Outer 5 0 R >> >>", streamObject("", "/Outer Do"));
    objects.push_back(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /XObject << /Inner 6 0 R >> >>",
                                   drawn("Inner", outer)));
    objects.push_back(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /XObject << /Im 7 0 R >> >>",
                                   "200 0 0 100 0 0 cm " + drawn("Im", inner)));
    objects.push_back(image);
    return pdfOf(objects);
}

// A 200 x 100 page that draws `image` (object 5) `times` times, each in a cell of its own.
std::string imageInCells(std::string const& image, int times)
{
    std::string content;
    for (int i = 0; i < times; ++i)
        content += "q 18 0 0 8 " + std::to_string(i % 10 * 20 + 1) + " " + std::to_string(i / 10 % 10 * 10 + 1) + " cm /Im0 Do Q\n";
    std::vector<std::string> objects = onePage("<< /XObject << /Im0 5 0 R >> >>", streamObject("", content));
    objects.push_back(image);
    return pdfOf(objects);
}

}  // namespace zkPdfWorkerCases

// A worker that answers a page drawing one image many times (one that a picture took over):
// the renderer decodes the image for every drawing, so the host counts its pixels for every
// drawing, through forms that draw forms, and refuses a page past the page's bound as a damaged
// picture within the run's time and memory. Within it, the same answers are drawn.
TEST_F(HostilePdfWorker, AnAnswerDrawingAnImageManyTimesIsRefused)
{
    std::string const largest = blackImage(8192, 8192, 64);
    std::string const small = blackImage(1024, 1024, 1);
    struct Case {
        char const* what;
        std::string page;
        bool drawn;
    } const cases[] = {
        {"an 8,192 x 8,192 image drawn 30 times", imageDrawnTimes(largest, 30), false},
        {"a 1,024 x 1,024 image drawn 30 times in a form drawn 30 times", imageInNestedForms(small, 30, 30), false},
        {"the same image drawn 3 times in a form drawn 30 times", imageInNestedForms(small, 30, 3), true},
    };
    for (Case const& c : cases) {
        HostRun const r = placedFromStandIn(answering(c.page));
        if (!c.drawn) {
            expectFailed(r, "Unknown file format.", c.what);
            EXPECT_FALSE(fs::exists(folder() / "out.png")) << c.what;
            continue;
        }
        ASSERT_TRUE(r.finished) << c.what;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << c.what << ": " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 0), 6000u) << c.what;  // of the 8,000 the picture covers
    }
}

// A picture that draws one small image many times: the worker writes every drawing as an image
// of its own, so the host, counting each drawing, counts what the worker's answer holds, and
// draws it.
TEST_F(HostilePdfWorker, APictureDrawingOneImageManyTimesIsDrawn)
{
    struct Case {
        char const* what;
        std::string picture;
    } const cases[] = {
        {"a 64 x 64 image drawn 100 times", imageInCells(blackImage(64, 64, 1), 100)},
    };
    for (Case const& c : cases) {
        put("p.pdf", c.picture);
        fs::remove(folder() / "out.png");
        HostRun const r = runHost(script("OpenDrawing(200;100)\nAddPicture(0;0;200;100;file;\"p.pdf\")\n"), folder(), mRoot);
        ASSERT_TRUE(r.finished) << c.what;
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << c.what << ": " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << r.err.substr(0, 3000);
        // 100 cells of 18 x 8 of the 20,000 pixels.
        EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 0), 12000u) << c.what;
    }
}

// Pages as large as PDF allows (14,400 points a side), drawn by the worker at four units a
// point: recorded so, such a page ended the host in the drawing library's PDF writer (which
// every drawing goes through) once a side reached 40,960 units. Each is drawn whole, in its
// colour, at every size up to the largest.
TEST_F(HostilePdfWorker, APageAsLargeAsPdfAllowsIsDrawn)
{
    for (int const side : {10000, 10240, 14400}) {
        std::string const s = std::to_string(side);
        put("p.pdf", pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + s + " " + s + "] /Resources << >> /Contents 4 0 R >>",
                            streamObject("", "0 0 1 rg 0 0 " + s + " " + s + " re f")}));
        fs::remove(folder() / "out.png");
        HostRun const r = runHost(script("OpenDrawing(200;120)\nAddPicture(0;10;200;100;file;\"p.pdf\")\n"), folder(), mRoot);
        ASSERT_TRUE(r.finished) << side;
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << side << ": " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << side << "\n" << r.err.substr(0, 3000);
        EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 255), 5000u) << side;  // of the 10,000 of its square
    }
}

// A picture placed far smaller than its page (a 200-point page in a box of a point or less, a
// page of 14,400 points in one of three): drawn from its recording at less than about 1/400 of
// the recording's size, it ended the host in the drawing library's PDF writer, which every
// drawing goes through. Drawn now, in its colour where it is large enough to show one.
TEST_F(HostilePdfWorker, APicturePlacedFarSmallerThanItsPageIsDrawn)
{
    std::string const large = pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                     "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 14400 14400] /Resources << >> /Contents 4 0 R >>",
                                     streamObject("", "0 0 1 rg 0 0 14400 14400 re f")});
    struct Case {
        std::string picture;
        char const* box;
    } const cases[] = {
        {pageOfColour(0, 0, 1), "1;1"}, {pageOfColour(0, 0, 1), "0.5;0.5"}, {pageOfColour(0, 0, 1), "0.001;0.001"},
        {large, "3;3"},                 {large, "1;1"},
    };
    for (Case const& c : cases) {
        put("p.pdf", c.picture);
        fs::remove(folder() / "out.png");
        HostRun const r = runHost(script("OpenDrawing(200;120)\nAddPicture(0;0;200;120;file;\"p.pdf\")\n"
                                         "AddPicture(10;10;" + std::string(c.box) + ";file;\"p.pdf\")\n"),
                                  folder(), mRoot);
        ASSERT_TRUE(r.finished) << c.box;
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << c.box << ": " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << c.box << "\n" << r.err.substr(0, 3000);
        EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 255), 10000u) << c.box;  // the large placing
    }
}

// Distinct pictures of a few kilobytes, each a page of 1,024 points drawing a 4,096 x 4,096
// image of its own grey: each page the host records holds 64 MiB of image, so the host keeps
// only a few of them within its bound, and each drawing still shows its own picture, the first
// again once it was given up. The host's peak memory over them stays within the bound of what it
// drew for the first alone (with the address checker holding no freed memory back).
TEST_F(HostilePdfWorker, ManyPicturesOfLargeImagesAreEachDrawnWithinTheKeptBound)
{
    auto const greyPage = [](int level) {
        std::string const image = streamObject("/Type /XObject /Subtype /Image /Width 4096 /Height 4096 /ColorSpace "
                                               "/DeviceGray /BitsPerComponent 8 /Filter [/FlateDecode /FlateDecode]",
                                               deflated(deflatedRun(char(level), 16)));
        return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1024 1024] /Resources << /XObject << /Im 5 0 R >> >> "
                      "/Contents 4 0 R >>",
                      streamObject("", "q 1024 0 0 1024 0 0 cm /Im Do Q"), image});
    };
    int const pictures = 7;
    std::vector<int> shown;
    for (int i = 0; i < pictures; ++i)
        shown.push_back(i);
    shown.push_back(0);
    // One call for each drawing, in one process.
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> const unheld{
        {"ASAN_OPTIONS", std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                             ":quarantine_size_mb=0:hard_rss_limit_mb=" + std::to_string(kSanitizedMegabytes)}};
    for (std::size_t k = 0; k < shown.size(); ++k) {
        std::string const picture = "g" + std::to_string(shown[k]) + ".pdf";
        put(picture, greyPage(30 + 30 * shown[k]));
        std::string const name = "draw" + std::to_string(k) + ".zkg";
        put(name, "OpenDrawing(100;100)\nAddPicture(0;0;100;100;file;\"" + picture + "\")\nSaveAsPNGFile(\"out" +
                      std::to_string(k) + ".png\";replace)\nCloseDrawing()\n");
        calls.insert(calls.end(), {"--call", "zkGR_DrawChart", "@" + (folder() / name).string()});
    }
    HostRun const first = runHost({calls.begin(), calls.begin() + 3}, folder(), mRoot, std::nullopt, unheld);
    ASSERT_TRUE(first.finished && WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.err.substr(0, 3000);
    HostRun const r = runHost(calls, folder(), mRoot, std::nullopt, unheld);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_FALSE(hasForeignOutput(r.err)) << r.err.substr(0, 3000);
    EXPECT_LT(r.peakKilobytes - first.peakKilobytes, long(zkplatform::kPdfAnswersKeptBytes >> 10))
        << "peak " << r.peakKilobytes << " KB against " << first.peakKilobytes << " KB for the first picture";
    for (std::size_t k = 0; k < shown.size(); ++k) {
        int const level = 30 + 30 * shown[k];
        for (std::size_t at : {5u, 50u, 94u}) {
            std::vector<int> const got = pixelAt(folder() / ("out" + std::to_string(k) + ".png"), at, at);
            ASSERT_EQ(got.size(), 3u) << "drawing " << k;
            for (int c : got)
                EXPECT_NEAR(c, level, 3) << "drawing " << k << " of picture " << shown[k] << " at " << at;
        }
    }
}

// The worker as a picture's process is started on its own (its page the one argument), waiting
// for the picture's bytes: its status shows the system-call filter and no new privileges before
// it has read any.
TEST(PdfWorkerConfinement, AWorkerWaitingForItsPictureIsConfinedAlready)
{
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    pid_t const pid = ::fork();
    if (pid == 0) {
        ::dup2(input[0], 0);
        ::close(input[0]);
        ::close(input[1]);
        int const nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, 1);
        ::dup2(nothing, 2);
        ::execl(ZK_PDF_WORKER, ZK_PDF_WORKER, "1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    ::close(input[0]);
    std::string status;
    auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto const waiting = [&] {
        return status.find("Seccomp:\t2") != std::string::npos && status.find("State:\tS") != std::string::npos;
    };
    while (!waiting() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        status.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ::close(input[1]);
    int ended = 0;
    ::waitpid(pid, &ended, 0);
    EXPECT_NE(status.find("Seccomp:\t2"), std::string::npos) << status;
    EXPECT_NE(status.find("NoNewPrivs:\t1"), std::string::npos) << status;
    EXPECT_NE(status.find("State:\tS"), std::string::npos) << "waiting for its input: " << status;
}

namespace zkPdfWorkerCases {

// A page drawing one 8 x 8 grey image of the filter and the data given.
std::string pageOfEncodedImage(char const* filter, std::string const& data)
{
    return pageOfImages({streamObject(std::string("/Type /XObject /Subtype /Image /Width 8 /Height 8 /ColorSpace /DeviceGray "
                                                  "/BitsPerComponent 8 /Filter ") + filter,
                                      data)});
}

}  // namespace zkPdfWorkerCases

// A worker that answers an image whose dictionary gives a few pixels where its data hold a
// JPEG, or a JPEG 2000 image past the bounds of a page's: the renderer takes the size the
// data give for what it decodes, where it took more than 6 GB for each. Cairo writes the
// images of a page the worker drew deflated, never as JPEG or JPEG 2000 data, so the host
// refuses such an answer as a damaged picture whatever size it gives, in bounded time and
// memory; the same image of a few pixels, deflated, is drawn.
TEST_F(HostilePdfWorker, AnImageLargerThanItsDictionarySaysIsRefused)
{
    struct Case {
        char const* what;
        std::string page;
    } const cases[] = {
        {"a progressive JPEG of 65,000 x 65,000 pixels", pageOfEncodedImage("/DCTDecode", progressiveJpeg(65000, 65000))},
        {"a JPEG 2000 image of 60,000 x 60,000 pixels", pageOfEncodedImage("/JPXDecode", jpeg2000(60000, 60000))},
        {"a deflated progressive JPEG of 65,000 x 65,000 pixels",
         pageOfEncodedImage("[/FlateDecode /DCTDecode]", deflated(progressiveJpeg(65000, 65000)))},
        {"a JPEG 2000 image of 60,000 x 60,000 pixels in a JP2 file",
         pageOfEncodedImage("/JPXDecode", big32Bytes(12) + "jP  \x0d\x0a\x87\x0a" + big32Bytes(0) + "jp2c" + jpeg2000(60000, 60000))},
        {"an inline progressive JPEG of 65,000 x 65,000 pixels",
         pdfOf(onePage("<< >>", streamObject("", "q 200 0 0 100 0 0 cm BI /W 8 /H 8 /CS /G /BPC 8 /F /DCT ID\n" +
                                                     progressiveJpeg(65000, 65000) + "\nEI Q")))},
    };
    for (Case const& c : cases) {
        HostRun const r = placedFromStandIn(answering(c.page));
        expectFailed(r, "Unknown file format.", c.what);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << c.what;
    }
    for (std::string const& page : {pageOfEncodedImage("/DCTDecode", progressiveJpeg(8, 8)),
                                    pageOfEncodedImage("[/FlateDecode /DCTDecode]", deflated(progressiveJpeg(8, 8))),
                                    pageOfEncodedImage("/JPXDecode", jpeg2000(8, 8))}) {
        HostRun const r = placedFromStandIn(answering(page));
        expectFailed(r, "Unknown file format.", "an 8 x 8 image of JPEG or JPEG 2000 data");
    }
    expectDrawn(placedFromStandIn(answering(pageOfEncodedImage("/FlateDecode", deflated(std::string(64, '\0'))))));
}

namespace zkPdfWorkerCases {

// A page that fills itself with the tiling pattern of object 5, whose cell paints with the
// pattern of object 6 and so on for `patterns` patterns, the last of which fills its cell blue;
// `cycle`: the last paints with the first again.
std::string patternsInPatterns(int patterns, bool cycle = false)
{
    std::vector<std::string> objects = onePage("<< /Pattern << /P0 5 0 R >> >>", streamObject("", "/Pattern cs /P0 scn 0 0 200 100 re f"));
    for (int i = 0; i < patterns; ++i) {
        bool const last = i + 1 == patterns;
        std::string const next = std::to_string(last ? 5 : 6 + i) + " 0 R";
        bool const paints = !last || cycle;
        // Each pattern names the next by a name of its own, as cairo names every object.
        std::string const name = "/P" + std::to_string(i + 1);
        objects.push_back(streamObject("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 200 100] /XStep 200 /YStep 100 "
                                       "/Resources " + (paints ? "<< /Pattern << " + name + " " + next + " >> >>" : std::string("<< >>")),
                                       paints ? "/Pattern cs " + name + " scn 0 0 200 100 re f" : "0 0 1 rg 0 0 200 100 re f"));
    }
    return pdfOf(objects);
}

}  // namespace zkPdfWorkerCases

// A worker that answers tiling patterns that paint with one another past what the renderer can
// follow: it draws each cell one level deeper on the host's stack and bounds no such chain, so
// that a chain of a thousand patterns (a quarter of a megabyte) ended the host. The host refuses
// such a page as a damaged picture, and one of patterns that paint with each other; a chain of a
// few is drawn.
TEST_F(HostilePdfWorker, PatternsInPatternsPastWhatTheRendererFollowsAreRefused)
{
    struct Case {
        char const* what;
        std::string page;
    } const cases[] = {
        {"a chain of 1,000 patterns", patternsInPatterns(1000)},
        {"two patterns that paint with each other", patternsInPatterns(2, true)},
    };
    for (Case const& c : cases) {
        HostRun const r = placedFromStandIn(answering(c.page));
        expectFailed(r, "Unknown file format.", c.what);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << c.what;
    }
    put("p.pdf", answering(patternsInPatterns(8)));
    fs::remove(folder() / "out.png");
    HostRun const r = runHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(0;0;300;200;file;\"p.pdf\")\n")),
                              folder(), mRoot);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_GT(pixelsNear(folder() / "out.png", 0, 0, 255), 1000u);
}

namespace zkPdfWorkerCases {

// A page of `fonts` Type 3 fonts (objects 7 on) that share one dictionary of `glyphs` glyph
// procedures (object 5), each of them the empty procedure of object 6.
std::string fontsSharingGlyphs(int fonts, int glyphs)
{
    std::string procedures = "<<";
    for (int i = 0; i < glyphs; ++i)
        procedures += " /g" + std::to_string(i) + " 6 0 R";
    std::vector<std::string> objects = onePage("<< >>", streamObject("", "0 0 1 rg 0 0 200 100 re f"));
    objects.push_back(procedures + " >>");
    objects.push_back(streamObject("", ""));
    for (int i = 0; i < fonts; ++i)
        objects.push_back("<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1 1] /FontMatrix [1 0 0 1 0 0] /CharProcs 5 0 R "
                          "/Resources << /ProcSet [/PDF] >> >>");
    return pdfOf(objects);
}

}  // namespace zkPdfWorkerCases

// A worker that answers Type 3 fonts that share one dictionary of glyph procedures: each font
// names them all again, and the host looked at each glyph once for each font (a thousand fonts
// sharing 40,000 glyphs, 700 kB, held it past four minutes). The host looks at each at most as
// often as a page of real fonts has glyphs, and refuses such a page as a damaged picture within
// seconds; fonts that share a few glyphs are drawn.
TEST_F(HostilePdfWorker, FontsThatShareTheirGlyphsAreLookedAtWithinBounds)
{
    put("p.pdf", answering(fontsSharingGlyphs(1000, 40000)));
    HostRun const r = runHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n")),
                              folder(), mRoot);
    expectFailed(r, "Unknown file format.", "1,000 fonts sharing 40,000 glyphs");
    EXPECT_FALSE(fs::exists(folder() / "out.png"));
    put("p.pdf", answering(fontsSharingGlyphs(100, 100)));
    HostRun const drawn = runHost(withStandInWorker(script("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n")),
                                  folder(), mRoot);
    ASSERT_TRUE(drawn.finished);
    EXPECT_TRUE(WIFEXITED(drawn.status) && WEXITSTATUS(drawn.status) == 0) << drawn.status << "\n" << drawn.err.substr(0, 3000);
    EXPECT_TRUE(fs::exists(folder() / "out.png"));
}

// A worker that answers a page of millions of objects, each a few bytes: the readers take some
// hundreds of bytes for each however small, and four million took the host 4 GB and a minute.
// The host refuses a page of more objects than cairo writes for one as a damaged picture before
// it reads them; a page of a hundred thousand is drawn.
TEST_F(HostilePdfWorker, AnAnswerOfMillionsOfObjectsIsRefused)
{
    for (int const objects : {1100000, 100000}) {
        std::vector<std::string> page = onePage("<< >>", streamObject("", "0 0 1 rg 0 0 200 100 re f"));
        page.resize(page.size() + std::size_t(objects), "null");
        HostRun const r = placedFromStandIn(answering(pdfOf(page)));
        if (objects > 1000000) {
            expectFailed(r, "Unknown file format.", "a page of 1.1 million objects");
            EXPECT_FALSE(fs::exists(folder() / "out.png"));
        } else {
            expectDrawn(r);
        }
    }
}
