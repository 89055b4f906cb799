// Asks the PDF picture worker's fork server for one page of a picture and talks to the child it
// forks for it without ever blocking on either: every channel is polled, so a child that stops
// reading its input cannot stall the host's writing. The child's processor time bounds its work
// (its own limit); the host ends a child whose processor time stands still for
// kPdfWorkerStallSeconds, or that runs past kPdfWorkerWallSeconds, however loaded the machine.
// The host never waits for the child (the server reaps it), so what the host does with SIGCHLD
// does not matter.
#include <zkplatform/pdf_worker.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <zkplatform/address_checker.h>
#include <zkplatform/pdf_worker_protocol.h>
#include "pdf_worker_pipe.h"
#include "pdf_worker_process.h"
#include "pdf_worker_server.h"

namespace zkplatform {
namespace {

// Writes what the worker takes now without waiting; SIGPIPE, raised when the worker has gone,
// is held back from the whole process and taken again, so that it never ends the host.
ssize_t writeSome(int fd, std::uint8_t const* data, std::size_t size) {
  sigset_t pipeSignal, before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  ssize_t put;
  do put = ::write(fd, data, size);
  while (put < 0 && errno == EINTR);
  int const error = errno;
  if (put < 0 && error == EPIPE) {
    timespec const now{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;
  return put;
}

// Whether the worker's own words say that memory ran out: the renderer's and its libraries'
// reports of an allocation that failed, or the address checker's of its memory cap.
bool saysMemoryRanOut(std::string const& err) {
  for (char const* words : {"Out of memory", "out of memory", "failed to allocate", "bad_alloc", "rss limit exhausted",
                            "allocation-size-too-big", "requested allocation size"})
    if (err.find(words) != std::string::npos) return true;
  return false;
}

// Under the checkers, what they found in the worker reaches the host's error stream, where the
// checked suites look for their reports.
void passOnCheckerReport(std::string const& err) {
#ifdef ZK_ADDRESS_CHECKER
  if (err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos)
    std::fprintf(stderr, "zkpdfpicture: %s\n", err.c_str());
#else
  (void)err;
#endif
}

using Clock = std::chrono::steady_clock;

// What one request's channels brought.
struct Exchange {
  std::vector<std::uint8_t> answer;
  std::string errors;
  // The child's process id, then its wait status and the processor time it took.
  PdfWorkerReportWord report[kPdfWorkerReportWords] = {0, 0, 0};
  std::size_t reportBytes = 0;
  bool reportNonsense = false;
  bool tooLong = false;
  bool late = false;
  bool pidKnown() const { return reportBytes >= sizeof report[0]; }
  bool reportWhole() const { return reportBytes == sizeof report; }
};

// How long the host waits, once the answer is whole and the child ended, for the server to
// report the processor time the child took (it reaps the child at once).
constexpr auto kReportWait = std::chrono::seconds(1);

// Hands what a channel holds now to `keep`; false once it has ended (or failed).
template <typename Keep>
bool readSome(PdfWorkerPipe& p, Keep keep) {
  std::uint8_t buffer[1 << 16];
  ssize_t const got = ::read(p.fd(0), buffer, sizeof buffer);
  if (got > 0) return keep(buffer, std::size_t(got));
  if (got < 0 && errno == EINTR) return true;
  p.close(0);
  return false;
}

// Whether the process the host waits on has used processor time since it last looked: the child
// once the server has named it, the server before.
class Progress {
public:
  Progress(pid_t server, Clock::time_point now) : mServer(server), mLastMoved(now) {}
  // The most processor time the host saw the child take, in milliseconds.
  std::int32_t childMilliseconds() const {
    static long const perSecond = ::sysconf(_SC_CLK_TCK);
    if (mChildTicks <= 0 || perSecond <= 0) return 0;
    return std::int32_t(std::min<long long>(mChildTicks * 1000 / perSecond, INT32_MAX));
  }
  // False once the process has stood still for the stall bound (or ended with its channels still
  // open), looked at no more often than every quarter of a second.
  bool moving(PdfWorkerProcess const& child, bool childNamed, Clock::time_point now) {
    if (now - mLastLook < std::chrono::milliseconds(250)) return true;
    mLastLook = now;
    long long ticks = -1;
    if (childNamed) {
      ticks = child.processorTicks();
      mChildTicks = std::max(mChildTicks, ticks);
    } else {
      pid_t parent = 0;
      if (!readProcessStat(mServer, parent, ticks)) ticks = -1;
    }
    ++mLooks;
    if (ticks != mTicks || childNamed != mChildNamed) {
      mTicks = ticks;
      mChildNamed = childNamed;
      mLastMoved = now;
      mLooks = 0;
      return true;
    }
    // Several looks, so that a host that was itself kept from running does not count the time.
    return mLooks < 8 || now - mLastMoved < std::chrono::seconds(kPdfWorkerStallSeconds);
  }

private:
  pid_t mServer;
  Clock::time_point mLastMoved;
  Clock::time_point mLastLook{};
  long long mTicks = -2;
  long long mChildTicks = 0;
  bool mChildNamed = false;
  int mLooks = 0;
};

// What keeps every picture from being drawn on this system, said once a process beside each
// picture's own refusal: the picture is not to blame.
void sayCannotBeRead(std::atomic<bool>& said, char const* cause) {
  if (!said.exchange(true)) std::fprintf(stderr, "zkGRAPH: PDF pictures cannot be read: %s\n", cause);
}

void sayCannotBeRead(PdfWorkerLack lack) {
  static char const* const kCauses[int(PdfWorkerLack::Kinds)] = {
      "",
      "the system refuses zkpdfpicture the descriptors it needs (RLIMIT_NOFILE)",
      "the system refuses zkpdfpicture the processes it needs (RLIMIT_NPROC)",
      "the system has no system-call filter (seccomp) to confine zkpdfpicture",
      "the system cannot confine the files zkpdfpicture reads (no Landlock)",
      "zkpdfpicture, started by root, draws as nobody, who cannot read the fonts"};
  static std::atomic<bool> said[int(PdfWorkerLack::Kinds)] = {};
  if (lack != PdfWorkerLack::None) sayCannotBeRead(said[int(lack)], kCauses[int(lack)]);
}

// The lack a worker's error stream names on a line of its own (pdf_worker_protocol.h), None where
// it names none.
PdfWorkerLack lackSaid(std::string const& err) {
  for (std::size_t at = err.find(kPdfWorkerLackLine); at != std::string::npos; at = err.find(kPdfWorkerLackLine, at + 1)) {
    if (at != 0 && err[at - 1] != '\n') continue;
    std::size_t const word = at + std::strlen(kPdfWorkerLackLine);
    std::size_t const end = err.find('\n', word);
    if (end == std::string::npos) break;
    for (int lack = 1; lack < int(PdfWorkerLack::Kinds); ++lack)
      if (err.compare(word, end - word, kPdfWorkerLackWords[lack]) == 0) return PdfWorkerLack(lack);
  }
  return PdfWorkerLack::None;
}

struct Attempt {
  PdfWorkerRun run;
  bool again = false;  // the server took the request and failed it before it forked: worth one more
  PdfWorkerLack lack = PdfWorkerLack::None;  // what of the system refused it
};

// The processor time to charge for a child limited to `limit`: what its server reported, the
// system's own count, unless it is past what the child's limits let it take (nonsense: the whole
// limit); where none came, or the report was longer than a report is, the time it ran for. Never
// less than the host saw it take itself.
std::int32_t processorCharged(Exchange const& x, std::int32_t limit, Clock::duration ran, std::int32_t seen,
                              bool& nonsense) {
  nonsense = false;
  std::int64_t charged = 0;
  if (x.reportWhole() && !x.reportNonsense) {
    PdfWorkerReportWord const said = x.report[2];
    nonsense = said < 0 || std::int64_t(said) > std::int64_t(limit) + kPdfWorkerCpuGraceMilliseconds;
    charged = nonsense ? limit : said;
  } else if (x.pidKnown() || x.reportNonsense) {
    // A child runs on one thread: it took no more than the time it ran for.
    charged = std::min<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(ran).count(),
                                     std::int64_t(limit) + kPdfWorkerCpuGraceMilliseconds);
  }
  return std::int32_t(std::max<std::int64_t>(charged, seen));
}

Attempt attempt(std::uint8_t const* data, std::size_t size, PdfPictureAsked const& asked, std::int32_t limit) {
  Attempt result;
  PdfWorkerPipe in, out, err, report;
  if (!in.open() || !out.open() || !err.open() || !report.open()) {
    if (errno == EMFILE || errno == ENFILE) result.lack = PdfWorkerLack::Descriptors;
    return result;
  }
  int const channels[kPdfWorkerChannels] = {in.fd(0), out.fd(1), err.fd(1), report.fd(1)};
  PdfWorkerServer::Taken taken;
  if (!PdfWorkerServer::shared().hand(asked, limit, channels, taken, result.lack)) return result;
  in.close(0);
  out.close(1);
  err.close(1);
  report.close(1);
  ::fcntl(in.fd(1), F_SETFL, O_NONBLOCK);
  Exchange x;
  PdfWorkerProcess child;
  auto const started = Clock::now();
  Progress progress(taken.server, started);
  std::size_t written = 0;
  if (size == 0) in.close(1);
  // Asked for pixels, the host reads exactly what they take: an answer longer than that is
  // nonsense, however long the worker may write.
  std::size_t const most =
      sizeof(PdfAnswerHeader) + (asked.inPixels() ? std::size_t(pdfAnswerPixelBytes(asked)) : kPdfWorkerAnswerBytes);
  // Held at once, not grown by doubling: what pixels take is known (a PDF's length is not).
  if (asked.inPixels()) x.answer.reserve(most);
  Clock::time_point answeredAt{};
  for (;;) {
    // The answer is whole once its channels have ended: the child is ended then, however it
    // stands, and its server, which reaps it, reports the processor time it took. How it ended
    // adds nothing to an answer that checks.
    auto const now = Clock::now();
    bool const answered = out.closed(0) && err.closed(0);
    if (answered && x.pidKnown()) {
      if (answeredAt == Clock::time_point{}) {
        answeredAt = now;
        child.kill();
      }
      if (x.reportWhole() || report.closed(0) || now - answeredAt > kReportWait) break;
    }
    if (answered && report.closed(0)) break;
    // A child past its processor time kept its timer from ending it (the signal blocked): the
    // system's limit would end it only at the next whole second, and a second later.
    if (now - started > std::chrono::seconds(kPdfWorkerWallSeconds) || !progress.moving(child, x.pidKnown(), now) ||
        progress.childMilliseconds() > limit) {
      x.late = !answered;
      break;
    }
    pollfd fds[4] = {{out.fd(0), POLLIN, 0}, {err.fd(0), POLLIN, 0}, {report.fd(0), POLLIN, 0}, {in.fd(1), POLLOUT, 0}};
    if (::poll(fds, 4, 250) < 0 && errno != EINTR) break;
    if (in.fd(1) >= 0 && (fds[3].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t const put = writeSome(in.fd(1), data + written, size - written);
      if (put > 0) written += std::size_t(put);
      if ((put < 0 && errno != EAGAIN) || written == size) in.close(1);
    }
    short const readable = POLLIN | POLLHUP | POLLERR;
    if (out.fd(0) >= 0 && (fds[0].revents & readable))
      readSome(out, [&](std::uint8_t const* b, std::size_t n) {
        x.answer.insert(x.answer.end(), b, b + n);
        x.tooLong = x.answer.size() > most;
        return true;
      });
    if (x.tooLong) break;
    if (err.fd(0) >= 0 && (fds[1].revents & readable))
      readSome(err, [&](std::uint8_t const* b, std::size_t n) {
        x.errors.append(reinterpret_cast<char const*>(b),
                        std::min(n, kPdfWorkerErrorBytes - std::min(x.errors.size(), kPdfWorkerErrorBytes)));
        return true;
      });
    if (report.fd(0) >= 0 && (fds[2].revents & readable)) {
      bool const named = x.pidKnown();
      readSome(report, [&](std::uint8_t const* b, std::size_t n) {
        x.reportNonsense = x.reportBytes + n > sizeof x.report;
        if (x.reportNonsense) return false;
        std::memcpy(reinterpret_cast<char*>(x.report) + x.reportBytes, b, n);
        x.reportBytes += n;
        return true;
      });
      if (x.reportNonsense) report.close(0);
      // The child is held only if it is the server's: a server that names another process
      // reaches nothing of it.
      if (!named && x.pidKnown()) child.hold(pid_t(x.report[0]), taken.server);
    }
  }
  bool const answered = out.closed(0) && err.closed(0);
  // Ended however it stands: a child that closed its channels and lingers, or one still drawing.
  child.kill();
  bool timeNonsense = false;
  result.run.processorMilliseconds =
      processorCharged(x, limit, Clock::now() - started, progress.childMilliseconds(), timeNonsense);
  // A server that forked nothing, said nonsense, or whose child could not be reached to be
  // ended, is replaced.
  bool const serverFailed =
      !x.pidKnown() || x.reportNonsense || timeNonsense || (!child.held() && (!answered || x.late || x.tooLong));
  if (serverFailed) PdfWorkerServer::shared().giveUp(taken.generation);
  if (x.late || x.tooLong || !answered) return result;
  if (readPdfAnswer(std::move(x.answer), asked, result.run.answer))
    result.run.outcome = PdfWorkerOutcome::Answered;
  else if (saysMemoryRanOut(x.errors))
    result.run.outcome = PdfWorkerOutcome::NoMemory;
  if (result.run.outcome != PdfWorkerOutcome::NoMemory) passOnCheckerReport(x.errors);
  if (result.run.outcome == PdfWorkerOutcome::Failed) result.lack = lackSaid(x.errors);
  result.again = result.run.outcome == PdfWorkerOutcome::Failed && !x.pidKnown() && !x.reportNonsense && !taken.fresh;
  return result;
}

}  // namespace

std::string pdfWorkerPath() { return PdfWorkerServer::workerPath(); }

void endPdfWorkerServer() { PdfWorkerServer::shared().endWithTheHost(); }

PdfWorkerRun runPdfWorker(std::uint8_t const* data, std::size_t size, int pageNumber) {
  PdfPictureAsked asked;
  asked.page = pageNumber;
  return runPdfWorker(data, size, asked);
}

PdfWorkerRun runPdfWorker(std::uint8_t const* data, std::size_t size, PdfPictureAsked const& asked,
                          std::int32_t processorMilliseconds) {
  if (!asked.sound() || !soundProcessorLimit(processorMilliseconds)) return {};
  if (pdfWorkerPath().empty()) {
    static std::atomic<bool> said{false};
    sayCannotBeRead(said, "zkpdfpicture not found");
    return {};
  }
  // Again only where the first request forked nothing: the second has the whole time.
  Attempt first = attempt(data, size, asked, processorMilliseconds);
  Attempt last = first.again ? attempt(data, size, asked, processorMilliseconds) : std::move(first);
  if (last.run.outcome == PdfWorkerOutcome::Failed) sayCannotBeRead(last.lack);
  return std::move(last.run);
}

}  // namespace zkplatform
