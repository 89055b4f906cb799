#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "VirtualDisplay.h"

namespace {

// The first and the last processor this process may run on (the same where it has one).
std::pair<int, int> twoProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return {-1, -1};
  int first = -1, last = -1;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) {
      if (first < 0) first = cpu;
      last = cpu;
    }
  return {first, last};
}

// Processes that keep one processor busy while they live.
class BusyProcessors {
public:
  BusyProcessors(int processor, int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(processor, &one);
        sched_setaffinity(0, sizeof one, &one);
        for (volatile unsigned long n = 0;; n = n + 1) {
        }
      }
      if (pid > 0) mPids.push_back(pid);
    }
  }
  ~BusyProcessors() {
    for (const pid_t pid : mPids) kill(pid, SIGKILL);
    for (const pid_t pid : mPids) waitpid(pid, nullptr, 0);
  }
  BusyProcessors(const BusyProcessors&) = delete;
  BusyProcessors& operator=(const BusyProcessors&) = delete;

private:
  std::vector<pid_t> mPids;
};

struct Outcome {
  bool running = false;  // still running when it was ended
  int status = -1;       // the exit status; -1 when a signal ended it
  std::string err;
};

// The program on the display, on a processor of its own; one still running after `seconds` is
// ended and says so.
Outcome runOn(const VirtualDisplay& display, int processor, const char* program, const QStringList& arguments,
              int seconds) {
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
  process.setChildProcessModifier([processor] {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    sched_setaffinity(0, sizeof one, &one);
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
  const auto [serverProcessor, programProcessor] = twoProcessors();
  ASSERT_GE(serverProcessor, 0);
  const BusyProcessors busy(serverProcessor, 3);
  const VirtualDisplay display(serverProcessor, 10);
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

}  // namespace
