#pragma once
// Start-up of the browser: the application object with its menu bar and menu handlers, then the
// main window, shown. Both live until the program ends. makeBrowser leaves the window unshown,
// for a command line that may still be refused.
#include <memory>

#include "App.h"
#include "wnReference.h"

struct Browser {
  std::unique_ptr<App> app;
  std::unique_ptr<wnReference> window;
};

Browser makeBrowser();
Browser startBrowser();
