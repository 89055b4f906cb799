// The browser's program entry; ZK_EDITION_GERMAN selects the German edition.
#include <zkplatform/application.h>

#include "Edition.h"
#include "Startup.h"

int main(int argc, char** argv) {
#ifdef ZK_EDITION_GERMAN
  setEdition(Edition::German);
#else
  setEdition(Edition::English);
#endif
  zkplatform::GuiRuntime runtime(argc, argv);
  Browser browser = startBrowser();
  return runtime.run();
}
