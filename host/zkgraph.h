#pragma once
// The command-line host: loads the plug-in module as the database host would and runs its
// external functions.
//
//   zkgraph [options] SCRIPT [bin:FILE ...]      zkGR_DrawChart on the script file; the
//                                                 container result is written beside it
//   zkgraph [options] --call NAME ARGS... [--call NAME ARGS...]
//   zkgraph [options] --info                      the plug-in's strings
//
// Arguments of --call: a plain text, @FILE (the UTF-8 file as text), bin:FILE (a container
// with the file as its one stream) or bin: (an empty container).
//
// The front window: --window LEFT,TOP,ZOOM,HEIGHT,CONTENTHEIGHT (screen pixels, zoom in
// percent) or --window none (no window: its calculations fail); --mouse X,Y puts the mouse
// at a screen position, whose place in the window's content lies 44 pixels (the title) below
// the window's top.
//
// --prefs OUT.png sends the preferences call; the window the plug-in shows opens (as a modal
// dialog of the widget library, offscreen without a display) and is saved into OUT.png once it
// is on its screen, then closed. With an empty OUT it stays until it is clicked. --prefs may
// stand alone or come with a script or calls, which run after it.
//
// SIGTERM and SIGINT end the run at once with 128 + the signal's number, after the temporary
// files of the saves in progress (the host's and the plug-in's) are removed.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include <zkplatform/fmx.h>

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitMessage = 1;       // the drawing answered a message
inline constexpr int kExitUsage = 2;         // bad command line or argument count
inline constexpr int kExitInitRefused = 3;   // the plug-in refused to start
inline constexpr int kExitErrorCode = 4;     // a function answered a non-zero code
inline constexpr int kExitPluginFault = 70;  // an exception left the plug-in

// `modulePath` empty: zkGRAPH.so beside `executablePath`.
int zkgraphMain(std::vector<std::string> const& args, std::string const& executablePath,
                std::ostream& out, std::ostream& err);

// Writes the picture entries of a container result into `folder` as <stem>.<extension>
// ("-2", "-3" ... for repeated types) and prints one line per entry.
void zkgraphWriteContainer(zkplatform::ContainerData const& container, std::filesystem::path const& folder,
                           std::string const& stem, std::ostream& out);

// Sets SIGTERM and SIGINT (unless ignored) to end the process as above.
void zkgraphEndOnSignals();
