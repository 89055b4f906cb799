#pragma once
// The command-line host: loads the plug-in module as the database host would and runs its
// external functions.
//
//   zkgraph [options] SCRIPT [bin:FILE ...]      zkGR_DrawChart on the script file
//   zkgraph [options] --call NAME ARGS... [--call NAME ARGS...]
//   zkgraph [options] --info                      the plug-in's strings
//   zkgraph --help | --version                    the usage and every option; "zkgraph " and
//                                                 the plug-in's version (zkGR_GetVersion 2)
//
// Arguments of --call: a plain text, @FILE (the UTF-8 file as text), bin:FILE (a container
// with the file as its one stream) or bin: (an empty container). Every file is read before the
// plug-in is loaded; only regular files are read, a script (SCRIPT, @FILE) of at most
// kScriptSizeLimit bytes and a bin:FILE of at most the imageio layer's kMaxImageFileSize. A
// script is read past a leading byte order mark and refused unless it is UTF-8 (status 5).
//
// The container result of the drawing call on SCRIPT is listed on standard output, one line
// an entry (type and size), as --call lists every result. Only with --out DIR are its
// pictures written, into DIR as <stem>.pdf, <stem>.jpg ("-2", "-3" ... for repeated types),
// SCRIPT's name without its extension as the stem, replacing the files of those names that
// were there before the run; a file the script itself saved there in the run is kept, and
// the picture takes the next number. So are those of every --call zkGR_DrawChart, under the
// name of its @FILE ("chart" for a script given as text); a later drawing of the same name
// in the run numbers its pictures on.
// DIR must exist, be a folder and be writable; that is checked before anything runs. The
// script's own save statements write wherever they name, as in the database host.
// ZKGRAPH_VOLUME_ROOT, when set, must name a folder: one that names nothing or a file is a
// usage error, before anything runs.
//
// Numeric options are checked against the range of what they set (--ext-version and
// --refuse-register 16 bits, --app-type 8 bits, --buffer 1 to 16777216, --window and --mouse
// values 32 bits); out of range is a usage error.
//
// The front window: --window LEFT,TOP,ZOOM,HEIGHT,CONTENTHEIGHT (screen pixels, zoom in
// percent) or --window none (no window: its calculations fail); --mouse X,Y puts the mouse
// at a screen position, whose place in the window's content lies 44 pixels (the title) below
// the window's top.
//
// --prefs OUT.png sends the preferences call; the window the plug-in shows opens (as a modal
// dialog of the widget library, offscreen without a display) and is saved into OUT.png once it
// is on its screen, then closed. With an empty OUT it stays until it is clicked. --prefs may
// stand alone or come with a script or calls, which run after it. Whether there is a display
// is decided as the browsers decide it (no X server answering at DISPLAY is none); where the
// toolkit finds no screen after all, the run ends with one line and status 4.
//
// The module: --plugin, else zkGRAPH.so beside the executable (the build tree), else in
// ../lib/zkgraph from it (an installation: bin/zkgraph, lib/zkgraph/zkGRAPH.so); the host's
// windows module zkgraph_windows.so lies in the same folder.
//
// A signal that ends a process by default and comes from outside it (SIGTERM, SIGINT, SIGHUP,
// SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, the timers, SIGXCPU, the real-time ones) ends
// the run at once with 128 + the signal's number, after the temporary files of the saves in
// progress (the host's, the plug-in's and the windows module's: one list a process,
// zkplatform/unfinished_files.h) are removed. SIGXFSZ is ignored: a write past the
// file-size limit fails as a write error, and the save's temporary file is removed.
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <zkplatform/fmx.h>

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitMessage = 1;       // the drawing answered a message (a script error)
inline constexpr int kExitUsage = 2;         // unknown option, missing value, number out of range
inline constexpr int kExitInitRefused = 3;   // the plug-in could not be loaded or refused to start
inline constexpr int kExitErrorCode = 4;     // a function answered a non-zero code
inline constexpr int kExitInputOutput = 5;   // a file the host reads or writes (HostFileError)
inline constexpr int kExitPluginFault = 70;  // an exception left the plug-in

inline constexpr std::size_t kScriptSizeLimit = std::size_t{64} << 20;

// An input the host could not read or an output it could not write; status 5.
class HostFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `executablePath` locates the plug-in module when there is no --plugin.
int zkgraphMain(std::vector<std::string> const& args, std::string const& executablePath,
                std::ostream& out, std::ostream& err);

// A file as it was at a moment: device, inode and change time (a file replaced, written or
// made again is another).
struct zkgraphFileMark {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long changedSeconds = 0;
    long changedNanoseconds = 0;
    bool operator==(zkgraphFileMark const&) const = default;
};
// The files of a folder whose names begin with a stem, by name.
using zkgraphFolderState = std::map<std::string, zkgraphFileMark>;
zkgraphFolderState zkgraphFolderStateOf(std::filesystem::path const& folder, std::string const& stem);

// Writes the picture entries of a container result into `folder` as <stem>.<extension>
// ("-2", "-3" ... for repeated types) and prints one line per entry. With `before`, a name
// whose file is not as it was then (made or replaced since) is passed over for the next
// number. A file that cannot be written throws HostFileError; the ones before it are written.
void zkgraphWriteContainer(zkplatform::ContainerData const& container, std::filesystem::path const& folder,
                           std::string const& stem, std::ostream& out, zkgraphFolderState const* before = nullptr);

// Sets the ending signals (those that have their default action) to end the process as
// above, and SIGXFSZ to be ignored.
void zkgraphEndOnSignals();
