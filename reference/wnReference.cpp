#include "wnReference.h"

#include <zkplatform/application.h>

#include "Edition.h"
#include "Menu.h"

wnReference::wnReference() {
  setMenuBar(&Menu::shared());
  setTitle(editionText("zkGRAPH 3.4 Reference", "zkGRAPH 3.4 Referenz"));
  setSize(817, 400);
}

// The browser has no other document window: closing this one ends the program.
void wnReference::Event_Close() {
  if (zkplatform::Application* app = zkplatform::Application::current()) app->quit();
}
