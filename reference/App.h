#pragma once
// The browser's application object: its one setting, its version and the About command.
#include <zkplatform/application.h>

#include <cstdint>
#include <string>

namespace zkplatform {
class MenuItem;
class Picture;
}

class App : public zkplatform::Application {
public:
  // Line width, in characters, at which function signatures are wrapped.
  int32_t maxCharsPerLine = 0;

  std::string getVersion() const;
  bool _HelpAbout_Action();

protected:
  void Event_Open() override;
  void Event_EnableMenuItems() override;
};

// The registered application object.
App& TheApp();
// The item "HelpAbout" of the application's menu bar.
zkplatform::MenuItem* HelpAbout();
// The About picture of the edition from the Resources folder, read on first use and held for
// the rest of the run; null while it cannot be had (the next call tries again).
zkplatform::Picture* AboutPicture();
