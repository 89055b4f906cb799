#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <string>

#include <unistd.h>

#include "VirtualDisplay.h"

namespace {

struct Outcome {
  bool running = false;  // still running when it was ended
  int status = -1;       // the exit status; -1 when a signal ended it
  std::string err;
};

// The program on the display, on a processor of its own; one still running after `seconds` is
// ended and says so.
Outcome runOn(const VirtualDisplay& display, int processor, const char* program, const QStringList& arguments,
              int seconds, bool streamsClosed = false) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("DISPLAY", QString::fromStdString(display.name()));
  // Under the address checker: the X keyboard library hands strndup buffers that end without a
  // NUL, which strndup allows but the strict string check reports.
  if (environment.contains("ASAN_OPTIONS"))
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
  process.setProcessEnvironment(environment);
  process.setChildProcessModifier([processor, streamsClosed] {
    runOnProcessor(processor);
    if (streamsClosed) {
      ::close(STDIN_FILENO);
      ::close(STDOUT_FILENO);
    }
  });
  process.start(program, arguments);
  Outcome outcome;
  if (!process.waitForFinished(seconds * 1000)) {
    outcome.running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
  } else {
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
  outcome.err = process.readAllStandardError().toStdString();
  return outcome;
}

// A fresh X server that no other client holds, as a build script's xvfb-run starts it, slow to
// answer beside busy processes: the browser's question whether a display is there must not
// take it away from the toolkit. The server is the only one of its number, takes no TCP
// connections and ends with the test. Every screenshot is saved and every window stays open.
TEST(BrowserOnAFreshDisplay, EveryScreenshotIsSavedAndEveryWindowStaysOpen) {
  const SlowVirtualDisplay slow;
  const VirtualDisplay& display = slow.display();
  const int programProcessor = slow.programProcessor();
  ASSERT_TRUE(display.started()) << "no virtual display: scripts/install-deps test installs xvfb";
  constexpr int kScreenshots = 12, kWindows = 4;
  for (const char* program : {ZK_REFERENCE_EXECUTABLE, ZK_REFERENZ_EXECUTABLE}) {
    const std::string edition = QFileInfo(program).fileName().toStdString();
    for (int run = 0; run < kScreenshots; ++run) {
      QTemporaryDir folder;
      ASSERT_TRUE(folder.isValid());
      const QString shot = folder.path() + "/s.png";
      const Outcome outcome = runOn(display, programProcessor, program, {"--screenshot", shot}, 60);
      EXPECT_EQ(outcome.status, 0) << edition << " screenshot " << run << ": " << outcome.err;
      EXPECT_TRUE(QFileInfo(shot).isFile()) << edition << " screenshot " << run;
    }
    for (int run = 0; run < kWindows; ++run) {
      const Outcome outcome = runOn(display, programProcessor, program, {}, 3);
      EXPECT_TRUE(outcome.running) << edition << " window " << run << " ended with status " << outcome.status << ": "
                                   << outcome.err;
    }
  }
}

// A program started with its input and output closed, as a service or a script may start it,
// finds the display: the channel to the process that asks the display question may be given
// the number of a closed stream, which that process points elsewhere.
TEST(BrowserOnAFreshDisplay, AProgramStartedWithItsStreamsClosedFindsTheDisplay) {
  const VirtualDisplay display;
  ASSERT_TRUE(display.started()) << "no virtual display: scripts/install-deps test installs xvfb";
  for (const char* program : {ZK_REFERENCE_EXECUTABLE, ZK_REFERENZ_EXECUTABLE}) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString shot = folder.path() + "/s.png";
    const Outcome outcome = runOn(display, -1, program, {"--screenshot", shot}, 60, true);
    EXPECT_EQ(outcome.status, 0) << program << ": " << outcome.err;
    EXPECT_TRUE(QFileInfo(shot).isFile()) << program;
  }
}

}  // namespace
