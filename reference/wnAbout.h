#pragma once
// The About box: the About picture with the version and the maker's notice over it. A click
// anywhere closes it, and so do Escape, Return and Enter; a click on the hot area of the picture
// first opens the maker's web site.
#include <zkplatform/bevelbutton.h>
#include <zkplatform/statictext.h>
#include <zkplatform/window.h>

class wnAbout : public zkplatform::Window {
public:
  // Shows itself at once, as a modal dialog over the front window.
  wnAbout();

  void Layout();
  void CreateControls();

  // Never shown: its rectangle is the hot area of the web site.
  zkplatform::BevelButton btURL;
  zkplatform::StaticText stCopyright;
  zkplatform::StaticText stVersion;

  void stVersion_Open();
  bool Event_MouseDown(int x, int y) override;
  bool Event_KeyDown(const std::string& key) override;
  void Event_Open() override;
  void Event_EnableMenuItems() override;

private:
  void _CreateControls0();
};
