// The browser's program entry; ZK_EDITION_GERMAN selects the German edition.
//
// For tests and documentation the browser can take a picture of its main window and quit:
//   zkReference --screenshot shot.png [--view N] [--select "AddArc()"]
// chooses view N of the popup, selects the row of that text in the view's list (opening the
// folder that holds it), saves the window as it is on screen in the picture type that the
// name's extension gives and ends; the exit status says whether the picture was saved. The
// picture takes the place of a file of that name only once it is whole; one that could not be
// saved is said with the system's reason, and the file stays as it was.
//
// For other programs the browser writes its catalogue export files into a folder and quits,
// without opening a window:
//   zkReference --export FOLDER
// The exit status says whether every file was written; a file that was not is named, with the
// system's reason, and nothing of it is left behind.
//
// Without a display to open the window on (no DISPLAY, or no X server there, or one that goes
// away before the toolkit is on it), the window and the screenshot are refused in one line of
// the edition's language, with status 1.
//
// `--help` (or `-h`) prints the command line's usage and the exit statuses in the edition's
// language and quits. A
// command line that cannot be run is said with the usage, and ends with status 2 before any
// window opens: a build script with a typing error must not wait for a window nobody sees.
//
// A signal from outside that ends a program by default (SIGTERM, SIGINT, SIGHUP, SIGQUIT, ...)
// still ends the browser by that signal, after the hidden temporary file of a save under way is
// removed; the file it was to replace stays as it was.
#include <zkplatform/application.h>
#include <zkplatform/control_characters.h>
#include <zkplatform/excerpt.h>
#include <zkplatform/unfinished_files.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Edition.h"
#include "Startup.h"
#include "SystemReason.h"

namespace {

constexpr int kUsageStatus = 2;

const char* programName() { return editionText("zkReference", "zkReferenz"); }

// A line of the program's own about what it was given: the names in it (a folder, a picture's
// name, a row's text) are the command line's, with their control characters shown escaped.
void sayLine(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", programName(), zkplatform::escapedControls(line).c_str());
}

int refuse(const std::string& message) {
  sayLine(message);
  std::fputs(commandLineSynopsis().c_str(), stderr);
  return kUsageStatus;
}

// The window's one line where there is no screen to open it on.
std::string noDisplayLine() {
  return std::string(programName()) + ": " +
         editionText("there is no display to open the window on",
                     "es gibt keinen Bildschirm, auf dem sich das Fenster \u00f6ffnen kann");
}

int exportCatalogue(const std::string& folder) {
  std::string message;
  if (wnReference::export_ToFolder(folder, message)) return 0;
  sayLine(message);
  return 1;
}

// The window is shown only once the row to select is known to be there.
int takeScreenshot(const CommandLine& line) {
  Browser browser = makeBrowser();
  wnReference& window = *browser.window;
  const auto view = line.view < 0 ? wnReference::kViewByGroup : wnReference::View(line.view);
  if (!line.select.empty() && !window.viewHasRow(view, line.select))
    return refuse(noRowMessage(line.select, wnReference::viewName(view)));
  window.show();
  if (line.view >= 0) window.ppDispatcher.setListIndex(line.view);
  if (!line.select.empty()) window.selectRowOfView(line.select);
  zkplatform::Window::SaveFailure failure;
  if (window.saveScreenshot(line.screenshot, zkplatform::Window::kScreenshotTimeoutMs, failure)) return 0;
  const std::string reason = refusedSaveReason(failure.status, failure.systemError);
  sayLine(editionText("the window could not be saved to ", "das Fenster konnte nicht gesichert werden: ") +
          zkplatform::excerptEnds(line.screenshot) + (reason.empty() ? std::string() : " (" + reason + ")"));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit (ulimit -f) write() then fails with EFBIG, which a save reports as
  // the write error it is and cleans up after; the signal would end the program mid-write,
  // without a word, and leave the half-written file.
  std::signal(SIGXFSZ, SIG_IGN);
  // A signal from outside (a closed terminal, Ctrl+C, kill) that ends the program during a save
  // removes the save's hidden temporary file first, and the program then ends by the signal as
  // it would have.
  zkplatform::removeUnfinishedFilesOnEndingSignals(zkplatform::SignalEnding::TheSignal);
#ifdef ZK_EDITION_GERMAN
  setEdition(Edition::German);
#else
  setEdition(Edition::English);
#endif
  CommandLine line;
  try {
    line = readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const CommandLineError& error) {
    return refuse(error.what());
  }
  if (line.help) {
    std::fputs(commandLineUsage().c_str(), stdout);
    return 0;
  }
  if (!line.exportFolder.empty()) return exportCatalogue(line.exportFolder);
  // Without a screen the toolkit would end the process with its own words in English.
  if (!zkplatform::GuiRuntime::hasDisplay()) {
    // A server that turns the program away says why (an authorisation the program lacks): its
    // own words, escaped and cut as outside text is.
    const std::string& refusal = zkplatform::GuiRuntime::displayRefusal();
    if (!refusal.empty())
      sayLine(editionText("the display refused the window: ", "der Bildschirm hat das Fenster abgewiesen: ") +
              zkplatform::excerptEnds(refusal));
    else
      std::fprintf(stderr, "%s\n", noDisplayLine().c_str());
    return 1;
  }
  // The toolkit gets the program's name alone: every word after it has been read as the
  // browser's own, and none may be taken for one of the toolkit's options.
  int toolkitArgc = 1;
  zkplatform::GuiRuntime runtime(toolkitArgc, argv, noDisplayLine());
  if (!line.screenshot.empty()) return takeScreenshot(line);
  Browser browser = startBrowser();
  return runtime.run();
}
