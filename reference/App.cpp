/*
 * Gives the application object its edition-dependent line width, its version text and its About
 * box, with free functions that look up the current application and its menu item on each call.
 */
#include "App.h"

#include <zkplatform/dialogs.h>
#include <zkplatform/menubar.h>
#include <zkplatform/picture.h>

#include <memory>
#include <new>

#include "Edition.h"
#include "wnAbout.h"

std::string App::getVersion() const {
  return std::to_string(ZK_REFERENCE_VERSION_MAJOR) + "." + std::to_string(ZK_REFERENCE_VERSION_MINOR) + "." +
         std::to_string(ZK_REFERENCE_VERSION_PATCH);
}

void App::Event_Open() { maxCharsPerLine = currentEdition() == Edition::German ? 78 : 73; }

void App::Event_EnableMenuItems() {
  if (zkplatform::MenuItem* about = HelpAbout()) about->setEnabled(true);
}

App::App() = default;

// Defined here, where wnAbout is a complete type, because unique_ptr needs that to delete the box.
App::~App() = default;

bool App::_HelpAbout_Action() {
  // The old box goes before the new one is built, so after a failed allocation aboutBox() is null.
  mAbout.reset();
  try {
    mAbout = std::make_unique<wnAbout>();
  } catch (const std::bad_alloc&) {
    zkplatform::MsgBox("Insufficient memory to continue.");
  }
  return false;
}

// The cast is unchecked: a current application must exist and be an App.
App& TheApp() { return static_cast<App&>(*zkplatform::Application::current()); }

zkplatform::MenuItem* HelpAbout() {
  zkplatform::Application* app = zkplatform::Application::current();
  return app && app->menuBar() ? app->menuBar()->find("HelpAbout") : nullptr;
}

zkplatform::Picture* AboutPicture() {
  static std::unique_ptr<zkplatform::Picture> held;
  if (!held) {
    const std::string folder = zkplatform::ResourcesFolder();
    if (!folder.empty()) held = zkplatform::Picture::open(folder + "/" + editionText("About_E.png", "About_D.png"));
  }
  return held.get();
}
