// The host's fork server of the PDF picture worker (pdf_worker_protocol.h): started on the first
// picture and kept while it serves, replaced by a fresh one once it fails. Shared by every thread
// that places pictures; each request is one message, so requests of several threads never mix.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include <sys/types.h>

#include <zkplatform/pdf_worker_protocol.h>
#include "pdf_worker_process.h"

namespace zkplatform {

class PdfWorkerServer {
public:
  static PdfWorkerServer& shared();

  // Which server took a request: its process and the count of servers started before it.
  struct Taken {
    pid_t server = -1;
    std::uint64_t generation = 0;
    bool fresh = false;  // started for this request
  };

  // Hands the picture's channels (in kPdfWorkerChannels' order) to the server, with the processor
  // time its child may take, starting one when
  // none runs; false when none could be started or it took nothing, with `lack` set where the
  // system refused what a start takes (a descriptor, a process).
  bool hand(PdfPictureAsked const& asked, std::int32_t processorMilliseconds, int const* channels, Taken& taken,
            PdfWorkerLack& lack);
  // The server that took a request failed it (died, answered nonsense, or held a child that had
  // to be killed without being held itself): it is ended, and the next request starts another.
  void giveUp(std::uint64_t generation);

  static std::string const& workerPath();

  // At the host's end (the plug-in shut down, or exit): the server asked to end, given
  // kServerEndMilliseconds to end its children and itself, and reaped; a later picture starts
  // another.
  void endWithTheHost();
  static constexpr int kServerEndMilliseconds = 500;

private:
  PdfWorkerServer() = default;
  bool start(PdfWorkerLack& lack);
  void stop();
  void reap();
  // A fork of the host holds the host's server and the lock as they stood: the child forgets
  // them, so that it starts a server of its own and never ends the host's (nor keeps it running
  // past the host's end by its copy of the socket).
  static void beforeFork();
  static void afterForkInParent();
  static void afterForkInChild();

  std::mutex mLock;
  PdfWorkerProcess mProcess;
  pid_t mPid = -1;
  int mControl = -1;
  std::uint64_t mGeneration = 0;
};

}  // namespace zkplatform
