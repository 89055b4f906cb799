// The host's preferences window and the display, with zkgraph run as a user runs it: whether
// there is a screen is decided as the browsers decide it, and a display that is not there, or
// does not answer, or is fresh and held by nobody else, never ends the run by the toolkit's
// abort.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "../reference/VirtualDisplay.h"
#include "../zkSilentXServer.h"
#include "zkWindowManager.h"
#include "zkWindowManagerClose.h"
#include "zkgraph.h"
#include "zkplatform/imageio.h"

namespace {

struct HostRun {
    bool finished = false;
    int status = -1;  // -1: a signal ended it
    std::string out, err;
};

// The environment with its display variables as given (empty: unset).
QProcessEnvironment displayEnvironment(QString const& display, QString const& platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (char const* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(variable);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    // Under the address checker: the X keyboard library hands strndup buffers that end without
    // a NUL, which strndup allows but the strict string check reports.
    if (environment.contains("ASAN_OPTIONS"))
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    return environment;
}

// zkgraph --prefs PICTURE, with the environment's display variables as given (empty: unset)
// and the variables of `more`, on that processor where one is given.
HostRun showPreferences(std::string const& picture, QString const& display, QString const& platform,
                        int processor = -1, QProcessEnvironment const& more = {})
{
    QProcessEnvironment environment = displayEnvironment(display, platform);
    for (QString const& variable : more.keys())
        environment.insert(variable, more.value(variable));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([processor] { runOnProcessor(processor); });
    process.start(ZK_HOST_EXECUTABLE, {"--prefs", QString::fromStdString(picture)});
    HostRun run;
    run.finished = process.waitForFinished(30000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    } else {
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// The window's picture was saved: its 460 x 230 pixels.
void expectShown(HostRun const& run, std::string const& picture, std::string const& name)
{
    ASSERT_TRUE(run.finished) << name;
    EXPECT_EQ(run.status, kExitOk) << name << ": " << run.err;
    EXPECT_EQ(run.out, "preferences " + picture + "\n") << name;
    zkplatform::RgbaImage window;
    ASSERT_EQ(zkplatform::decodeImageFile(picture, window), zkplatform::kImageOk) << name;
    EXPECT_EQ(window.width, 460) << name;
    EXPECT_EQ(window.height, 230) << name;
}

// Without a display, or with one where no X server answers (none there, or one that takes the
// connection and never answers, or one that turns the host away with a reason of its own, which
// is not written), the window is drawn off screen into its picture.
TEST(ZkgraphDisplay, WithoutAnAnsweringDisplayThePreferencesWindowIsDrawnOffScreen)
{
    zkUnansweringXServers const servers;
    ASSERT_TRUE(servers.listening());
    for (std::string const& display :
         {std::string(), std::string(":32765"), servers.silentLocal.display(), servers.silentTcp.display(),
          servers.failing.display(), servers.authenticating.display()}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::string const picture = folder.path().toStdString() + "/prefs.png";
        HostRun const run = showPreferences(picture, QString::fromStdString(display), "");
        expectShown(run, picture, "DISPLAY=" + display);
        EXPECT_EQ(run.err.find("no clients of yours"), std::string::npos) << "DISPLAY=" << display;
        // Off screen there is no window manager to give the dialog's size hints to, and the
        // platform would say so on every run.
        EXPECT_EQ(run.err.find("propagateSizeHints"), std::string::npos) << "DISPLAY=" << display << ": " << run.err;
    }
}

// A platform the toolkit does not have, or a server that answers the display question and turns
// the toolkit away with a reason of its own words, ends the run in one line of the host's own,
// none of the server's words, with the status of a window that was not shown.
TEST(ZkgraphDisplay, WhereTheToolkitFindsNoScreenAfterAllIsOneLineAndStatus4)
{
    zkRefusingXServer const server(zkSilentXServer::Kind::Local, zkRefusingXServer::Refusal::Failed, 1);
    // A server busy with its reset, which turns the first connections away without a word, is
    // asked again until it answers.
    zkRefusingXServer const resetting(zkSilentXServer::Kind::Local, zkRefusingXServer::Refusal::Failed, 1, 6);
    ASSERT_TRUE(server.listening());
    ASSERT_TRUE(resetting.listening());
    struct {
        char const* name;
        std::string display;
        char const* platform;
    } const cases[] = {
        {"a platform the toolkit lacks", "", "nosuchplatform"},
        {"a server that turns the toolkit away", server.display(), ""},
        {"a server that answers once its reset is over", resetting.display(), ""},
    };
    for (auto const& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::string const picture = folder.path().toStdString() + "/prefs.png";
        HostRun const run = showPreferences(picture, QString::fromStdString(c.display), c.platform);
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(run.status, kExitErrorCode) << c.name;
        EXPECT_EQ(run.err, "zkgraph: the preferences window was not shown (there is no display to show it on)\n")
            << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(picture))) << c.name;
    }
}

// A picture of the window that cannot be written is said with the system's reason and the
// status of a window that was not shown, on a screen and off one alike: it was reported as
// saved, with status 0 and no file.
TEST(ZkgraphDisplay, APreferencesPictureThatCannotBeWrittenIsSaidWithItsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.png"));
    std::string const base = folder.path().toStdString();
    ASSERT_EQ(::mkfifo((base + "/fifo.png").c_str(), 0600), 0);
    // A name of no type the window is saved in is told the types it is saved in.
    std::string const types = "the name must end in .bmp, ";
    struct {
        std::string picture;
        std::string reason;
    } const cases[] = {
        {base + "/missing/prefs.png", "No such file or directory"},
        {base + "/taken.png", "Is a directory"},
        {base + "/fifo.png", "not a regular file"},
        {base + "/prefs.ico", types},
        {base + "/prefs", types},
    };
    for (auto const& c : cases) {
        HostRun const run = showPreferences(c.picture, "", "offscreen");
        ASSERT_TRUE(run.finished) << c.picture;
        EXPECT_EQ(run.status, kExitErrorCode) << c.picture;
        EXPECT_EQ(run.out, "") << c.picture;
        std::string const line = "zkgraph: the preferences window could not be saved to " + c.picture + " (" + c.reason;
        std::size_t const at = run.err.find(line);
        ASSERT_NE(at, std::string::npos) << run.err;
        std::string const rest = run.err.substr(at + line.size());
        std::string const restOfLine = rest.substr(0, rest.find('\n'));
        if (c.reason == types)
            EXPECT_TRUE(restOfLine.ends_with(")") && restOfLine.find(".png") != std::string::npos) << restOfLine;
        else
            EXPECT_EQ(restOfLine, ")");
    }
    struct stat fifo {};
    EXPECT_TRUE(::stat((base + "/fifo.png").c_str(), &fifo) == 0 && S_ISFIFO(fifo.st_mode));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(base + "/prefs.ico")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(base + "/prefs")));
}

// The host speaks English: the system's reason too, where the user's locale is German (the
// window's toolkit takes the user's locale for the whole process; the reason was then German
// in the English line, "(Datei oder Verzeichnis nicht gefunden)").
TEST(ZkgraphDisplay, TheReasonOfAPictureNotSavedIsEnglishInAGermanUsersLocale)
{
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", locales.filePath("de_DE.UTF-8")});
    if (!localedef.waitForFinished(60000) || !QDir(locales.filePath("de_DE.UTF-8/LC_MESSAGES")).exists())
        GTEST_SKIP() << "no German locale could be made with localedef (the system's locale sources are missing)";
    QProcessEnvironment german;
    german.insert("LOCPATH", locales.path());
    german.insert("LANG", "de_DE.UTF-8");
    german.insert("LC_ALL", "de_DE.UTF-8");
    std::string const picture = locales.path().toStdString() + "/missing/prefs.png";
    HostRun const run = showPreferences(picture, "", "offscreen", -1, german);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, kExitErrorCode);
    EXPECT_NE(run.err.find("zkgraph: the preferences window could not be saved to " + picture +
                           " (No such file or directory)\n"),
              std::string::npos)
        << run.err;
}

// Waiting for a click, the window also ends the wait when it is closed as the window manager
// closes it (Alt+F4, the title bar's button): it used to stay shut with the host waiting on.
TEST(ZkgraphDisplay, AWaitingPreferencesWindowEndsWhenTheWindowManagerClosesIt)
{
    VirtualDisplay const display;
    ASSERT_TRUE(display.started()) << "no virtual display: scripts/install-deps test installs xvfb";
    QProcess process;
    QProcessEnvironment environment = displayEnvironment(QString::fromStdString(display.name()), "");
    // Under the address checker: the leak checker's own tracer crashes at the end of a process
    // whose toolkit ran its event loop on an X server ("LeakSanitizer has encountered a fatal
    // error", status 1), whatever it would find.
    if (environment.contains("ASAN_OPTIONS")) {
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        environment.insert("LSAN_OPTIONS", environment.value("LSAN_OPTIONS") + ":detect_leaks=0");
    }
    process.setProcessEnvironment(environment);
    process.start(ZK_HOST_EXECUTABLE, {"--prefs", ""});
    ASSERT_TRUE(process.waitForStarted(10000));
    EXPECT_EQ(windowclose::closeShownWindows(display.name(), std::chrono::seconds(30)), 1);
    bool const finished = process.waitForFinished(20000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    ASSERT_TRUE(finished) << "the host waits on with its window closed";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), kExitOk) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "preferences \n");
}

// On a fresh X server that nobody else holds, slow to answer beside busy processes, the window
// opens on it every time.
TEST(ZkgraphDisplay, OnAFreshDisplayThePreferencesWindowOpensEveryTime)
{
    SlowVirtualDisplay const slow;
    ASSERT_TRUE(slow.display().started()) << "no virtual display: scripts/install-deps test installs xvfb";
    for (int run = 0; run < 8; ++run) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::string const picture = folder.path().toStdString() + "/prefs.png";
        expectShown(showPreferences(picture, QString::fromStdString(slow.display().name()), "",
                                    slow.programProcessor()),
                    picture, "run " + std::to_string(run));
    }
}

// The colour at (x, y) of a saved window, as red, green and blue.
struct SavedColour {
    int red, green, blue;
};
SavedColour savedColourAt(zkplatform::RgbaImage const& image, int x, int y)
{
    uint8_t const* at = image.pixels.data() + std::size_t(y) * image.rowBytes() + std::size_t(x) * 4;
    return {at[0], at[1], at[2]};
}
int savedColourDistance(SavedColour a, SavedColour b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Under a window manager, at every scale a user's desktop may have, the window's picture is the
// whole window: its size is the window's 460 x 230 at the scale, and its last row and last
// column show what the window shows there at scale 1 (the content's ground, the button's face).
// At 1.5 and 1.75 the window manager, stepping the window's size by the toolkit's increment of
// two device pixels, used to cut its last row (690 x 344) or two columns (803 x 403).
TEST(ZkgraphDisplay, UnderAWindowManagerThePreferencesWindowIsWholeAtEveryScale)
{
    VirtualDisplay const display;
    ASSERT_TRUE(display.started()) << "no virtual display: scripts/install-deps test installs xvfb";
    RunningWindowManager const manager(display.name());
    ASSERT_TRUE(manager.ready()) << "no window manager: scripts/install-deps test installs openbox";
    QString const screen = QString::fromStdString(display.name());
    auto const saved = [&](char const* scale, zkplatform::RgbaImage& window) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::string const picture = folder.path().toStdString() + "/prefs.png";
        QProcessEnvironment more;
        more.insert("QT_SCALE_FACTOR", scale);
        HostRun const run = showPreferences(picture, screen, "", -1, more);
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.status, kExitOk) << run.err;
        ASSERT_EQ(zkplatform::decodeImageFile(picture, window), zkplatform::kImageOk);
    };
    zkplatform::RgbaImage plain;
    ASSERT_NO_FATAL_FAILURE(saved("1", plain));
    ASSERT_EQ(plain.width, 460);
    ASSERT_EQ(plain.height, 230);
    // Places along the bottom (on the ground and on the button) and down the right side, in the
    // window's own pixels.
    int const alongTheBottom[] = {3, 100, 200, 320, 456};
    int const downTheRight[] = {3, 60, 120, 180, 226};
    struct {
        char const* text;
        double factor;
    } const scales[] = {{"1.25", 1.25}, {"1.5", 1.5}, {"1.75", 1.75}, {"2", 2}};
    for (auto const& [scale, factor] : scales) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + scale);
        zkplatform::RgbaImage window;
        ASSERT_NO_FATAL_FAILURE(saved(scale, window));
        EXPECT_EQ(window.width, int(std::lround(460 * factor)));
        EXPECT_EQ(window.height, int(std::lround(230 * factor)));
        int const right = window.width - 1;
        int const bottom = window.height - 1;
        for (int x : alongTheBottom) {
            SavedColour const shown = savedColourAt(window, std::min(right, int(x * factor)), bottom);
            EXPECT_LE(savedColourDistance(shown, savedColourAt(plain, x, 229)), 8) << "the last row at " << x;
        }
        for (int y : downTheRight) {
            SavedColour const shown = savedColourAt(window, right, std::min(bottom, int(y * factor)));
            EXPECT_LE(savedColourDistance(shown, savedColourAt(plain, 459, y)), 8) << "the last column at " << y;
        }
    }
}

}  // namespace
