/*
 * Builds a modal picture box of fixed size and closes it on the first click or closing key. The
 * constructor sets the window up, places the three controls and only then shows the window; the
 * opening event fills in the version and the fonts. One of the controls stays hidden and serves
 * only as the rectangle that a click is measured against.
 */
#include "wnAbout.h"

#include <zkplatform/menubar.h>
#include <zkplatform/url.h>

#include "App.h"
#include "Edition.h"
#include "Menu.h"

namespace {

constexpr int kWidth = 362;
constexpr int kHeight = 167;
constexpr int kGrey = 191;

}  // namespace

wnAbout::wnAbout() : btURL(nullptr, "btURL"), stCopyright(nullptr, "stCopyright"), stVersion(nullptr, "stVersion") {
  Layout();
  CreateControls();
  show();
}

void wnAbout::Layout() {
  setBackdrop(AboutPicture());
  setTitle(editionText("About", "\u00dcber\u2026"));
  setMenuBar(&Menu::shared());
  setModalDialog(true);
  setSize(kWidth, kHeight);
  // Equal minimum and maximum sizes keep the box from being resized.
  setMinimumSize(kWidth, kHeight);
  setMaximumSize(kWidth, kHeight);
}

void wnAbout::CreateControls() { _CreateControls0(); }

void wnAbout::_CreateControls0() {
  btURL.setBounds(5, 100, 99, 13);
  btURL.setVisible(false);
  addControl(btURL);

  stCopyright.setBounds(196, 109, 160, 20);
  stCopyright.setText(editionText(App::kNotice, App::kGermanNotice));
  stCopyright.setTextAlignment(zkplatform::CellAlignment::Right);
  stCopyright.setTextColor(kGrey, kGrey, kGrey);
  addControl(stCopyright);

  stVersion.setBounds(currentEdition() == Edition::German ? 108 : 109, 109, 50, 20);
  stVersion.setText("v1.0");  // the text it was laid out with; its open handler replaces it
  stVersion.setTextAlignment(zkplatform::CellAlignment::Left);
  stVersion.setTextColor(kGrey, kGrey, kGrey);
  addControl(stVersion);
}

void wnAbout::stVersion_Open() { stVersion.setText("v" + TheApp().getVersion()); }

bool wnAbout::Event_MouseDown(int x, int y) {
  // The edges do not count: with the rectangle at 5, 100 and 99 by 13 points, x from 6 to 103 and
  // y from 101 to 112 are inside. A click elsewhere skips the web site but closes the box all the
  // same.
  const bool inHotArea = x > btURL.Left() && x < btURL.Left() + btURL.Width() && y > btURL.Top() &&
                         y < btURL.Top() + btURL.Height();
  if (inHotArea) zkplatform::ShowURL(App::kMakerURL);
  close();
  return false;
}

// The box has no button to take the keys a dialog closes on: the window takes them itself.
bool wnAbout::Event_KeyDown(const std::string& key) {
  static const char* const kClosingKeys[] = {"\x1b", "\r", "\n", "\x03"};  // Escape, Return, Enter
  for (const char* closing : kClosingKeys)
    if (key == closing) {
      close();
      return true;
    }
  return false;
}

void wnAbout::Event_Open() {
  // A control opens before its window.
  stVersion_Open();
  stVersion.setFont("System", 9);
  stCopyright.setFont("System", 9);
}

void wnAbout::Event_EnableMenuItems() {
  if (zkplatform::MenuItem* about = HelpAbout()) about->setEnabled(false);
}
