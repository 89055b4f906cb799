// What a PDF picture's drawing may do once its process has its descriptors and limits: read
// files (the fonts and the font configuration), take and give back memory, read and write its
// three descriptors, ask the time, end. A picture's bytes are read only after this, so whatever
// a library gets the picture to do inside the worker stays inside those bounds.
//
// In the order applied:
//   - a worker started by root takes the unprivileged user `nobody` where every font folder and
//     configuration file of fontconfig stays readable to it (else it keeps root's user, still
//     confined by what follows);
//   - no new privileges (PR_SET_NO_NEW_PRIVS) and not dumpable: no other process of the user can
//     read its memory or its /proc files;
//   - where the kernel has Landlock: files are read only, /proc only for the worker itself, so
//     that no other process's /proc files (the host's environment) can be read, and of /dev only
//     the devices that hold nothing (no terminal, whose reading is what its user types); nothing
//     can be written, made, removed or renamed anywhere;
//   - a system-call filter (libseccomp) that answers every call outside the list drawing needs
//     with EPERM: no file opened for writing or created, no unlink or rename, no socket, no
//     fork, clone or exec, no signal to another process (nor one the kernel sends for a
//     descriptor's owner), no lock on a file, no ptrace, no limit raised.
#pragma once

namespace zkplatform {

// False when a step that every kernel of ours has failed (no new privileges, not dumpable, the
// system-call filter): the caller must end without reading the picture.
bool confinePdfWorker();

// Makes what confinePdfWorker takes that is the same in every process (root's user looked up,
// the fonts' reading checked, the system-call filter compiled) now, in this process, so that
// the children it forks only take it on; otherwise the first confinePdfWorker makes it. Made
// before a limit of the files written is set: the compiled filter passes through a file in
// memory. False when it could not be made: confinePdfWorker then fails.
bool preparePdfWorkerConfinement();

// Whether the kernel restricts the worker's files (Landlock); where it does not, the rest of the
// confinement holds and other processes' /proc files stay as readable as the user's own.
bool pdfWorkerFilesConfined();

}  // namespace zkplatform
