#pragma once
// The browser's application object and the run time under it.
//
// A program makes one GuiRuntime first (it owns the toolkit's application and its event loop),
// then its one Application. Menu items reach their code by name through the handlers the
// program installs; the application's EnableMenuItems event runs each time a menu is about to
// open and whenever the keyboard focus moves, after the library has set the automatic state of
// every item. quit() ends the event loop; tests read quitRequested() instead of running one.
#include <functional>
#include <map>
#include <memory>
#include <string>

class QApplication;

namespace zkplatform {

class MenuBar;
class Window;

class GuiRuntime {
public:
  // Where the toolkit, starting, finds no screen after all (the X server went away since
  // hasDisplay, or QT_QPA_PLATFORM names a platform it does not have), it would end the process
  // with its own words; with a noScreenLine the runtime writes that line alone to the error
  // stream instead and ends the process with noScreenStatus. The toolkit's other messages of
  // its start are written once it has started, as they would have been, and so is what the
  // libraries wrote to the error stream meanwhile, with its control characters as \xHH: the X
  // library writes there the words of a server that turns the toolkit away.
  GuiRuntime(int& argc, char** argv, const std::string& noScreenLine = "", int noScreenStatus = 1);
  ~GuiRuntime();
  GuiRuntime(const GuiRuntime&) = delete;
  GuiRuntime& operator=(const GuiRuntime&) = delete;
  // Runs the event loop until the application quits; returns its exit code.
  int run();

  // Whether the toolkit finds a screen to start on, asked before a GuiRuntime is made: where
  // it finds none, the toolkit ends the process. A platform named in QT_QPA_PLATFORM that
  // needs no display server (offscreen, ...) is one; otherwise an X server that takes a
  // connection at DISPLAY and answers within kDisplayAnswerSeconds, or a Wayland compositor's
  // socket at WAYLAND_DISPLAY. The X server's connection is held until the next GuiRuntime has
  // the toolkit's own: a server whose last client leaves resets, and would turn the toolkit away.
  // The question is asked by a child process, which it leaves running while it holds that
  // connection; nothing of what the server answers is written (see displayRefusal).
  static bool hasDisplay();
  // Where hasDisplay found none because the X server at DISPLAY turned the question away with a
  // reason of its own (one that wants an authorisation the program lacks, or that takes no
  // clients of this host), that reason as the server wrote it, without its last line end, at
  // most 1024 bytes; otherwise empty. The server's bytes are outside text: they are escaped
  // before they are written.
  static const std::string& displayRefusal();
  // A server that takes the connection and never answers would hold the program for ever.
  static constexpr int kDisplayAnswerSeconds = 5;

  // The language of the toolkit's own texts (the save dialog's buttons and labels, the key
  // names of shortcuts) and of its dates and numbers: "de" for German, from the toolkit's
  // translations, anything else for English. False when the German translations are not
  // installed; the toolkit then stays English.
  static bool setLanguage(const std::string& language);

private:
  std::unique_ptr<QApplication> mApp;
};

class Application {
public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The registered application object, or null before one exists.
  static Application* current();

  void setMenuBar(MenuBar* bar) { mMenuBar = bar; }
  MenuBar* menuBar() const { return mMenuBar; }

  // The handler runs whichever window is in front; its result says whether it took the command.
  void installMenuHandler(const std::string& itemName, std::function<bool()> handler);
  bool hasMenuHandler(const std::string& itemName) const;
  bool runMenuHandler(const std::string& itemName);

  // Raises Event_Open once.
  void open();
  // Sets every item's automatic state, then raises the application's and the front window's
  // EnableMenuItems events.
  void enableMenuItems();

  void setFrontWindow(Window* window) { mFrontWindow = window; }
  Window* frontWindow() const { return mFrontWindow; }

  void quit();
  bool quitRequested() const { return mQuitRequested; }

protected:
  virtual void Event_Open() {}
  virtual void Event_EnableMenuItems() {}

private:
  MenuBar* mMenuBar = nullptr;
  Window* mFrontWindow = nullptr;
  std::map<std::string, std::function<bool()>> mHandlers;
  bool mOpened = false;
  bool mQuitRequested = false;
};

}  // namespace zkplatform
