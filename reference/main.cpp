// The browser's program entry; ZK_EDITION_GERMAN selects the German edition.
//
// For tests and documentation the browser can take a picture of its main window and quit:
//   zkReference --screenshot shot.png [--view N] [--select "AddArc()"]
// chooses view N of the popup, selects the row of that text in the view's list (opening the
// folder that holds it), saves the window as it is on screen and ends; the exit status says
// whether the picture was saved.
//
// For other programs the browser writes its catalogue export files into a folder and quits,
// without opening a window:
//   zkReference --export FOLDER
// The exit status says whether every file was written; a file that was not is named.
//
// `--help` (or `-h`) prints the command line's usage in the edition's language and quits.
#include <zkplatform/application.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Edition.h"
#include "Startup.h"
#include "Usage.h"

namespace {

struct Screenshot {
  std::string path, select, exportFolder;
  int view = -1;
};

Screenshot screenshotRequest(int argc, char** argv) {
  Screenshot request;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--screenshot") request.path = argv[i + 1];
    if (option == "--view") request.view = std::atoi(argv[i + 1]);
    if (option == "--select") request.select = argv[i + 1];
    if (option == "--export") request.exportFolder = argv[i + 1];
  }
  return request;
}

bool helpRequested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") return true;
  return false;
}

int takeScreenshot(wnReference& window, const Screenshot& request) {
  if (request.view >= 0) window.ppDispatcher.setListIndex(request.view);
  if (!request.select.empty()) window.selectRowOfView(request.select);
  if (!window.saveScreenshot(request.path)) {
    std::fprintf(stderr, "zkReference: the window could not be saved to %s\n", request.path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef ZK_EDITION_GERMAN
  setEdition(Edition::German);
#else
  setEdition(Edition::English);
#endif
  if (helpRequested(argc, argv)) {
    std::fputs(commandLineUsage().c_str(), stdout);
    return 0;
  }
  const Screenshot screenshot = screenshotRequest(argc, argv);
  if (!screenshot.exportFolder.empty()) {
    std::string message;
    if (wnReference::export_ToFolder(screenshot.exportFolder, message)) return 0;
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  zkplatform::GuiRuntime runtime(argc, argv);
  Browser browser = startBrowser();
  if (!screenshot.path.empty()) return takeScreenshot(*browser.window, screenshot);
  return runtime.run();
}
