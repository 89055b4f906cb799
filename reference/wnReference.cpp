#include "wnReference.h"

#include <zkplatform/application.h>
#include <zkplatform/keyboard.h>

#include "Edition.h"
#include "Menu.h"

wnReference::wnReference() {
  setMenuBar(&Menu::shared());
  setTitle(editionText("zkGRAPH 3.4 Reference", "zkGRAPH 3.4 Referenz"));
  setSize(817, 400);
  // Narrower than at launch, never wider.
  setMinimumSize(278, 216);
  setMaximumSize(817, 32000);
}

// Command+W quits at once; the key is never consumed.
bool wnReference::Event_KeyDown(const std::string& key) {
  if (zkplatform::Keyboard::CommandKey() && zkplatform::CompareText(key, "W") == 0) {
    if (zkplatform::Application* app = zkplatform::Application::current()) app->quit();
  }
  return false;
}

// The browser has no other document window: closing this one ends the program.
void wnReference::Event_Close() {
  if (zkplatform::Application* app = zkplatform::Application::current()) app->quit();
}
