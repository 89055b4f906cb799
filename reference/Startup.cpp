#include "Startup.h"

#include <utility>

#include <zkplatform/application.h>

#include "Edition.h"
#include "Menu.h"

Browser makeBrowser() {
  // The toolkit's own texts (the save dialog, the key names of the shortcuts) speak the
  // edition's language.
  zkplatform::GuiRuntime::setLanguage(currentEdition() == Edition::German ? "de" : "en");
  Browser browser;
  browser.app = std::make_unique<App>();
  browser.app->setMenuBar(&Menu::shared());
  App* app = browser.app.get();
  browser.app->installMenuHandler("HelpAbout", [app] { return app->_HelpAbout_Action(); });
  browser.app->open();
  browser.window = std::make_unique<wnReference>();
  wnReference* window = browser.window.get();
  // The export commands of the menu do what the window's export buttons do.
  const std::pair<const char*, zkplatform::BevelButton*> exports[] = {
      {"FileExportFunctions", &window->BevelButton1},
      {"FileExportArguments", &window->BevelButton2},
      {"FileExportConstantCategories", &window->BevelButton3},
      {"FileExportConstants", &window->BevelButton4}};
  for (const auto& command : exports) {
    zkplatform::BevelButton* button = command.second;
    browser.app->installMenuHandler(command.first, [button] {
      button->push();
      return true;
    });
  }
  return browser;
}

Browser startBrowser() {
  Browser browser = makeBrowser();
  browser.window->show();
  return browser;
}
