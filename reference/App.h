#pragma once
// The browser's application object: its one setting, its version and the About command.
#include <zkplatform/application.h>

#include <cstdint>
#include <memory>
#include <string>

namespace zkplatform {
class MenuItem;
class Picture;
}

class wnAbout;

class App : public zkplatform::Application {
public:
  // The maker's web site, opened from the About box, and the notice line the box shows in each
  // edition.
  static constexpr const char* kMakerURL = "https://zkgraph.example.org/";
  static constexpr const char* kNotice = "\u00a9 2026 zkGRAPH developers";
  static constexpr const char* kGermanNotice = "\u00a9 2026 zkGRAPH-Entwickler";

  App();
  ~App() override;

  // Line width, in characters, at which function signatures are wrapped.
  int32_t maxCharsPerLine = 0;

  std::string getVersion() const;
  // Opens a new About box; the one of the last command, closed by then, goes. A box that
  // cannot be made is said in a message box. Answers false in every case.
  bool _HelpAbout_Action();
  wnAbout* aboutBox() const { return mAbout.get(); }

protected:
  void Event_Open() override;
  void Event_EnableMenuItems() override;

private:
  std::unique_ptr<wnAbout> mAbout;
};

// The registered application object.
App& TheApp();
// The item "HelpAbout" of the application's menu bar.
zkplatform::MenuItem* HelpAbout();
// The About picture of the edition from the Resources folder, read on first use and held for
// the rest of the run; null while it cannot be had (the next call tries again).
zkplatform::Picture* AboutPicture();
