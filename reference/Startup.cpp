#include "Startup.h"

#include "Menu.h"

Browser startBrowser() {
  Browser browser;
  browser.app = std::make_unique<App>();
  browser.app->setMenuBar(&Menu::shared());
  App* app = browser.app.get();
  browser.app->installMenuHandler("HelpAbout", [app] { return app->_HelpAbout_Action(); });
  browser.app->open();
  browser.window = std::make_unique<wnReference>();
  wnReference* window = browser.window.get();
  // The export commands of the menu do what the window's export buttons do.
  for (zkplatform::BevelButton* button : {&window->BevelButton1, &window->BevelButton3, &window->BevelButton4}) {
    const char* item = button == &window->BevelButton1   ? "FileExportFunctions"
                       : button == &window->BevelButton3 ? "FileExportConstantCategories"
                                                         : "FileExportConstants";
    browser.app->installMenuHandler(item, [button] {
      button->push();
      return true;
    });
  }
  browser.window->show();
  return browser;
}
