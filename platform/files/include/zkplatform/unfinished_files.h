#pragma once
// The temporary files of saves in progress, listed so that a process ended by a signal can
// remove them first: a save's partial file is tens of megabytes that no one would delete.
// A save lists its temporary's name just before it creates the file (a signal in between
// would leave an unlisted file behind) and takes it off the list once the file is in its
// target's place or removed; what a move leaves under the temporary's name is removed anyway.
//
// removeUnfinishedFiles() is async-signal-safe: it takes no lock, allocates nothing and only
// unlinks. The list has a fixed number of places; a save that finds none free (or a path too
// long for one) goes on unlisted, as every save did before.
//
// One list a process. Every program and every module that saves carries a copy of this layer
// (it is a static library), but each copy, when it is loaded, looks the program's list up by
// kProcessListSymbol and lists its saves there: the host, the plug-in module and the host's
// windows module in zkgraph, and each browser, all reach the one list that the program's
// handler empties. Every executable that links the layer exports that symbol (see its
// CMakeLists.txt); a copy in a program that exports none (the plug-in in another host) keeps a
// list of its own.
#include <vector>

namespace zkplatform {

struct UnfinishedFiles;

// The name under which a program's copy of the layer answers the process's list.
inline constexpr char kProcessListSymbol[] = "zkgraph_process_unfinished_files";

// The list this copy of the layer uses: the process's.
UnfinishedFiles* unfinishedFiles();

// False when the path could not be listed.
bool listUnfinishedFile(char const* path);
void unlistUnfinishedFile(char const* path);

// Unlinks every listed file and takes it off the list.
void removeUnfinishedFiles();

// The signals whose default ends the process and that come from outside it: a closed
// terminal, the user's keys, kill, timers, a CPU limit, a reader gone from the output pipe.
// The faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) keep their default:
// the process is broken then, and its core or the sanitizer's report is what a developer
// needs. Job control, SIGCHLD and SIGWINCH do not end a process and stay as they are.
std::vector<int> endingSignals();

// How a process ends on one of those signals once the listed files are gone.
enum class SignalEnding {
    ExitStatus,  // _exit(128 + the signal's number), as the host documents it
    TheSignal,   // the signal again with its default action, as if it had not been handled
};

// Sets every ending signal that has its default action to remove the listed files and end the
// process as `ending` says. Only a signal that has its default action is taken over: one
// ignored stays ignored (a shell starts a background command with SIGINT ignored, nohup
// ignores SIGHUP), and one that a profiler or a sanitizer loaded before main handles stays
// theirs.
void removeUnfinishedFilesOnEndingSignals(SignalEnding ending);

}  // namespace zkplatform
