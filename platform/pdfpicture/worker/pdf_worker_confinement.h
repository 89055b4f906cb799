// What a PDF picture's drawing may do once its process has its descriptors and limits: read
// the fonts, the font configuration and its libraries' data, take and give back memory, read and
// write its three descriptors, ask the time, end. A picture's bytes are read only after this, so
// whatever a library gets the picture to do inside the worker stays inside those bounds.
//
// In the order applied:
//   - a worker started by root takes the unprivileged user `nobody`; where a font folder or
//     configuration file of fontconfig would not stay readable to it, the worker is not confined
//     and draws nothing (PdfWorkerLack::FontsOfRoot), rather than draw as root;
//   - no new privileges (PR_SET_NO_NEW_PRIVS) and not dumpable: no other process of the user can
//     read its memory or its /proc files;
//   - Landlock: only the files fontconfig loads read (its configuration files, each font
//     folder's cache file, every font file it lists), each only as the fork server found it (not
//     a file linked or renamed to its path since), and the folders it names listed where it lists
//     every folder beneath them too, never read beneath (a configuration may name `/` or a home
//     as a font folder), the renderer's data folder, the worker's own /proc files but those of its
//     network and its mounts, and the devices that hold nothing;
//     nothing written, made, removed or renamed anywhere. A kernel without Landlock cannot keep
//     the worker from every file the user may read (another process's /proc files, the host's
//     environment, among them): the worker is not confined there (PdfWorkerLack::FileRules);
//   - a system-call filter (libseccomp) that answers every call outside the list drawing needs
//     with EPERM: no file opened for writing or created, no unlink or rename, no socket, no
//     fork, clone or exec, no signal to another process (nor one the kernel sends for a
//     descriptor's owner), no lock on a file, no ptrace, no limit raised.
#pragma once

#include <zkplatform/pdf_worker_protocol.h>

namespace zkplatform {

// The layers of the confinement a process takes on: the worker takes every one; the suites take
// one alone to show what it holds by itself. No new privileges and not dumpable are always taken.
struct PdfWorkerLayers {
  bool user = true;   // root's user given up
  bool files = true;  // Landlock
  bool calls = true;  // the system-call filter
};

// False when a layer could not be taken on: the caller must end without reading the picture.
// `lack`, where given, says when that is the system's doing, which no picture changes.
bool confinePdfWorker(PdfWorkerLayers const& layers = {}, PdfWorkerLack* lack = nullptr);

// Makes what confinePdfWorker takes that is the same in every process (root's user looked up,
// the fonts' reading checked, the folders that may be read listed, the system-call filter
// compiled) now, in this process, so that the children it forks only take it on; otherwise the
// first confinePdfWorker makes it. Made before a limit of the files written is set: the compiled
// filter passes through a file in memory. False when it could not be made: confinePdfWorker then
// fails.
bool preparePdfWorkerConfinement();

}  // namespace zkplatform
