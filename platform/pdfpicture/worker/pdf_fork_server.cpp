// The fork server's loop: one request at a time, each answered by a child of its own, reaped
// here and reported on the request's report channel. Single-threaded, so that each fork copies a
// process that holds no lock of another thread.
#include "pdf_fork_server.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zkplatform/address_checker.h>
#include <zkplatform/pdf_of_objects.h>
#include <zkplatform/pdf_worker_protocol.h>
#include "pdf_picture_child.h"
#include "pdf_picture_draw.h"
#include "pdf_worker_confinement.h"
#include <zkplatform/poppler_reading.h>

namespace zkplatform {
namespace {

struct Request {
  PdfPictureAsked asked;
  std::int32_t processorMilliseconds = 0;
  int fds[kPdfWorkerChannels] = {-1, -1, -1, -1};
};

void closeAll(Request& r) {
  for (int& fd : r.fds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

// One request from the host: 1 when read (sound or not: `r` is then sound or closed), 0 when the
// host's end has closed, -1 on a failed read.
int receive(Request& r) {
  PdfWorkerRequest request{};
  iovec part{&request, sizeof request};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kPdfWorkerChannels)];
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t const got = ::recvmsg(0, &message, MSG_CMSG_CLOEXEC);
  if (got == 0) return 0;
  if (got < 0) return errno == EINTR || errno == EAGAIN ? -1 : 0;
  int received = 0;
  for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    std::size_t const count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (std::size_t i = 0; i < count; ++i) {
      int fd;
      std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
      if (received < kPdfWorkerChannels) r.fds[received++] = fd;
      else ::close(fd);
    }
  }
  bool const sound = got == ssize_t(sizeof request) && (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) == 0 &&
                     received == kPdfWorkerChannels &&
                     std::memcmp(request.magic, kPdfWorkerRequestMagic, sizeof request.magic) == 0 && request.asked.sound() &&
                     soundProcessorLimit(request.processorMilliseconds);
  if (!sound) closeAll(r);
  r.asked = request.asked;
  r.processorMilliseconds = request.processorMilliseconds;
  return 1;
}

void report(int fd, PdfWorkerReportWord word) {
  ssize_t put;
  do put = ::write(fd, &word, sizeof word);
  while (put < 0 && errno == EINTR);
}

// The child: a parent-death signal from this server (and none of the child at all if the server
// is already gone), its channels as its descriptors 0 to 2 and nothing else open, the signals'
// default actions, then the picture.
[[noreturn]] void child(Request const& r, pid_t server, char const* self) {
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != server) ::_exit(7);
  if (::dup2(r.fds[kPdfChannelPicture], 0) < 0 || ::dup2(r.fds[kPdfChannelAnswer], 1) < 0 ||
      ::dup2(r.fds[kPdfChannelErrors], 2) < 0)
    ::_exit(7);
  ::close_range(3, ~0u, 0);
  sigset_t none;
  sigemptyset(&none);
  for (int s : {SIGPIPE, SIGCHLD}) std::signal(s, SIG_DFL);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
#ifdef ZK_ADDRESS_CHECKER
  // The address checker keeps its memory caps in a thread of its own, which a fork does not
  // carry: under it, each child starts the worker program afresh for its picture, and that
  // takes on the limits and the caps itself.
  std::string page = std::to_string(r.asked.page);
  std::string width = std::to_string(r.asked.pixelWidth), height = std::to_string(r.asked.pixelHeight);
  std::string processor = std::to_string(r.processorMilliseconds);
  std::string program = self;
  char* argv[] = {program.data(), page.data(), width.data(), height.data(), processor.data(), nullptr};
  ::execv(self, argv);
  ::_exit(127);
#else
  (void)self;
  if (!prepareChildForPicture(r.processorMilliseconds)) ::_exit(3);
  answerPicture(r.asked);
#endif
}

// The processor time the system counted for a child, its user and system time, in milliseconds
// rounded up (so that many short children never count for less than they took).
PdfWorkerReportWord processorMilliseconds(rusage const& used) {
  long long const us = (long long)(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000 + used.ru_utime.tv_usec +
                       used.ru_stime.tv_usec;
  return PdfWorkerReportWord(std::min<long long>((us + 999) / 1000, INT32_MAX));
}

// Does nothing: a child's end only has to wake the server's wait (a signal left to its default
// action never does).
extern "C" void childEnded(int) {}

class Server {
public:
  explicit Server(char const* self) : mSelf(self), mPid(::getpid()) {}

  int run() {
    sigset_t childSignal, waiting;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &childSignal, &waiting);
    struct sigaction woken {};
    woken.sa_handler = childEnded;
    sigemptyset(&woken.sa_mask);
    ::sigaction(SIGCHLD, &woken, nullptr);
    sigdelset(&waiting, SIGCHLD);
    for (;;) {
      reapEnded();
      pollfd host{0, POLLIN, 0};
      if (::ppoll(&host, 1, nullptr, &waiting) < 0) continue;  // a child ended
      if (host.revents & POLLIN) {
        Request r;
        int const got = receive(r);
        if (got == 0) break;
        if (got > 0 && r.fds[0] >= 0) start(r);
      } else if (host.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        break;
      }
    }
    // The host is gone: so are its pictures, reaped before the server ends (left to the system,
    // a process whose parent has ended stays until the system's first process reaps it).
    for (auto const& [pid, fd] : mReports) ::kill(pid, SIGKILL);
    for (auto const& [pid, fd] : mReports)
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    return 0;
  }

private:
  void start(Request& r) {
    pid_t const pid = ::fork();
    if (pid == 0) child(r, mPid, mSelf);
    // The system's process limit: no picture can be drawn until it changes.
    if (pid < 0 && errno == EAGAIN) sayPdfWorkerLack(r.fds[kPdfChannelErrors], PdfWorkerLack::Processes);
    if (pid > 0) {
      report(r.fds[kPdfChannelReport], PdfWorkerReportWord(pid));
      mReports[pid] = r.fds[kPdfChannelReport];
      r.fds[kPdfChannelReport] = -1;
    }
    closeAll(r);
  }

  void reapEnded() {
    for (;;) {
      int status = 0;
      rusage used{};
      pid_t const pid = ::wait4(-1, &status, WNOHANG, &used);
      if (pid <= 0) return;
      auto const found = mReports.find(pid);
      if (found == mReports.end()) continue;
      report(found->second, PdfWorkerReportWord(status));
      report(found->second, processorMilliseconds(used));
      ::close(found->second);
      mReports.erase(found);
    }
  }

  char const* mSelf;
  pid_t mPid;
  std::map<pid_t, int> mReports;  // each running child's report channel
};

// A small picture of a box and a word in a standard font, drawn once before the first fork, so
// that the libraries, the font configuration and the fonts it finds are loaded in the server
// and every child starts with them.
constexpr char kWarmingContent[] = "0 0 1 rg 0 0 20 20 re f BT /F1 12 Tf 25 5 Td (Warm) Tj ET";

std::string warmingPicture() {
  return pdfOfObjects(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 50] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
       "<< /Length " + std::to_string(std::strlen(kWarmingContent)) + " >>\nstream\n" + kWarmingContent + "\nendstream",
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
}

}  // namespace

int servePdfPictures(char const* self) {
  // A report channel whose reader has gone must not end the server.
  std::signal(SIGPIPE, SIG_IGN);
  rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
  static std::string const warm = warmingPicture();
  auto const* bytes = reinterpret_cast<std::uint8_t const*>(warm.data());
  try {
    drawPdfPicture(bytes, warm.size(), 1);
  } catch (...) {
    // Each child loads what it needs itself.
  }
  // The renderer's global state (its font tables and the fonts it has looked up) lives while
  // one of its documents does: one is kept open, so that every child starts with it.
  bool locked = false;
  static PopplerDocument* const kept = popplerDocumentOf(bytes, warm.size(), true, locked);
  (void)kept;
  // A child that finds it unmade fails its confinement, and its picture with it.
  preparePdfWorkerConfinement();
  return Server(self).run();
}

}  // namespace zkplatform
