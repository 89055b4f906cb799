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
// The plug-in module carries a copy of this layer of its own, with a list of its own. The host
// hands the plug-in its list (useUnfinishedFiles), so that the host's one signal handler
// reaches the saves of both.
namespace zkplatform {

struct UnfinishedFiles;

// The list this copy of the layer uses now: its own unless one was handed to it.
UnfinishedFiles* unfinishedFiles();
// Uses `list` from now on; null goes back to this copy's own.
void useUnfinishedFiles(UnfinishedFiles* list);

// False when the path could not be listed.
bool listUnfinishedFile(char const* path);
void unlistUnfinishedFile(char const* path);

// Unlinks every listed file and takes it off the list.
void removeUnfinishedFiles();

}  // namespace zkplatform
