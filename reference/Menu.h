#pragma once
// The browser's one menu bar, shared by the application and the main window.
#include <zkplatform/menubar.h>

class Menu : public zkplatform::MenuBar {
public:
  // The shared instance, created on first request.
  static Menu& shared();

  Menu();
  void Untitled1();
  void Untitled2();
  void Untitled3();

private:
  void appendMenu(const char* menuName);
};
