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
  browser.window->show();
  return browser;
}
