// The toolkit's start: the question whether there is a display to start it on, asked before
// it starts, and its start itself, with the error stream diverted and its messages held until
// it has started (toolkit_start.h).
#include "toolkit_start.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "zkplatform/application.h"
#include "zkplatform/control_characters.h"

namespace zkplatform {

namespace {

// The question is asked in a child process of its own. The X library writes a refusing
// server's reason, the server's own bytes, straight to the error stream, and a server that
// never answers holds the asking call for ever: the child's error stream is a file of its own,
// which nobody reads (only whether the server said something there counts), and a child that
// has not answered in time is ended, with nothing of the question left behind.
// The child that got an answer holds its connection until the toolkit has its own: an X server
// whose last client leaves resets, and turns away a connection that is being set up in that
// moment.
struct HeldConnection {
  pid_t child = -1;
  int channel = -1;  // closed: the child lets its connection go and ends
};
HeldConnection gHeld;

// A connection being set up when another program's last one leaves is turned away by the
// server's reset, which a busy machine's server may take a while over: the question is asked
// again, after a pause that grows, until the server answers, until it gives a reason of its own
// for turning the program away, or until nobody takes a connection at a local display. A server
// elsewhere is asked until the parent's bound ends the child.
constexpr long kFirstPauseMs = 10;
constexpr long kLongestPauseMs = 250;

constexpr char kAnswered = 'y';
// A server's reason follows this byte on the channel.
constexpr char kRefused = 'n';
// An X server's reason of refusal is at most 255 bytes (a failed setup) or a few lines (an
// authentication it asks for); what is longer is cut.
constexpr std::size_t kLongestRefusal = 1024;
std::string gRefusal;

void endChild(pid_t child) {
  ::kill(child, SIGKILL);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Whether something takes a connection at the socket of that name (abstract: a NUL first).
bool socketTakesConnection(const std::string& name, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (name.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, name.data(), name.size());
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return true;  // not known: ask again
  const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size());
  int connected;
  while ((connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), length)) != 0 && errno == EINTR) {
  }
  ::close(probe);
  return connected == 0;
}

// Whether a server may still be at DISPLAY: a local display whose sockets take no connection
// has none, and never will within the question's bound.
bool serverMayBeThere() {
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, nullptr) == 0) return false;
  const std::string name = host ? host : "";
  std::free(host);
  if (!name.empty() && name[0] == '/') return socketTakesConnection(name, false);
  if (!name.empty() && name != "unix") return true;
  const std::string local = "/tmp/.X11-unix/X" + std::to_string(display);
  return socketTakesConnection(local, true) || socketTakesConnection(local, false);
}

// The X library writes a refusing server's reason to the error stream, which is the file
// `said` in the child.
bool serverGaveReason(int said) {
  struct stat info {};
  return ::fstat(said, &info) == 0 && info.st_size > 0;
}

// In the child: the server's reason, which the X library wrote to the file `said`, goes to the
// parent after the byte of refusal.
[[noreturn]] void tellRefusal(int said) {
  char reason[1 + kLongestRefusal];
  reason[0] = kRefused;
  const ssize_t got = ::pread(said, reason + 1, kLongestRefusal, 0);
  std::size_t length = 1 + std::size_t(got > 0 ? got : 0), at = 0;
  while (at < length) {
    const ssize_t put = ::write(3, reason + at, length - at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    at += std::size_t(put);
  }
  ::_exit(1);
}

// In the child: only what it needs of the parent's files, so that it keeps none of them open.
// The channel moves above the three streams first: a program started with one of them closed
// may have got the channel in its place.
[[noreturn]] void askInChild(int channel) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int kept = ::fcntl(channel, F_DUPFD, 3);
  const int nowhere = ::open("/dev/null", O_RDWR);
  const int said = ::memfd_create("display-answer", 0);
  for (int stream = 0; stream <= 2; ++stream) ::dup2(stream == 2 && said >= 0 ? said : nowhere, stream);
  if (kept < 0 || ::dup2(kept, 3) < 0) ::_exit(1);
  ::close_range(4, ~0U, 0);
  for (long pauseMs = kFirstPauseMs;; pauseMs = std::min(2 * pauseMs, kLongestPauseMs)) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
      if (::write(3, &kAnswered, 1) == 1) {
        char ignored;
        while (::read(3, &ignored, 1) < 0 && errno == EINTR) {
        }
      }
      xcb_disconnect(connection);
      ::_exit(0);
    }
    xcb_disconnect(connection);
    if (said >= 0 && serverGaveReason(STDERR_FILENO)) tellRefusal(STDERR_FILENO);
    if (!serverMayBeThere()) ::_exit(1);
    const timespec pause{0, pauseMs * 1000000L};
    ::nanosleep(&pause, nullptr);
  }
}

// The reason that follows the byte of refusal, until the child ends or the question's bound,
// without the line end and the padding of the protocol that end it.
std::string refusalFrom(int channel, std::chrono::steady_clock::time_point deadline) {
  std::string reason;
  char chunk[256];
  while (reason.size() < kLongestRefusal) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{channel, POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&waiting, 1, int(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t got = ::read(channel, chunk, std::min(sizeof chunk, kLongestRefusal - reason.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    reason.append(chunk, std::size_t(got));
  }
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '\0')) reason.pop_back();
  return reason;
}

bool xServerAnswers() {
  if (gHeld.child > 0) return true;
  int channel[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) askInChild(channel[1]);
  ::close(channel[1]);
  if (child < 0) {
    ::close(channel[0]);
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(GuiRuntime::kDisplayAnswerSeconds);
  char answer = 0;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{channel[0], POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&waiting, 1, int(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready > 0 && ::read(channel[0], &answer, 1) < 0 && errno == EINTR) continue;
    break;
  }
  if (answer != kAnswered) {
    if (answer == kRefused) gRefusal = refusalFrom(channel[0], deadline);
    ::close(channel[0]);
    endChild(child);
    return false;
  }
  gHeld = {child, channel[0]};
  return true;
}

// While the toolkit starts, its messages wait: where it finds no screen after all, it would end
// the process with its own words, and the program's one line is said instead.
struct StartMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};
std::mutex gStartMutex;
bool gStarting = false;
// The error stream while the toolkit starts is a file of its own: the X library writes a
// refusing server's reason, the server's own bytes, straight to the stream.
int gRealErrorStream = -1;
int gStartErrors = -1;
std::vector<StartMessage> gStartMessages;
std::string gNoScreenLine;
int gNoScreenStatus = 1;
QtMessageHandler gToolkitHandler = nullptr;

void divertErrorStream() {
  std::fflush(stderr);
  gStartErrors = ::memfd_create("start-errors", MFD_CLOEXEC);
  gRealErrorStream = gStartErrors < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (gRealErrorStream < 0 || ::dup2(gStartErrors, STDERR_FILENO) < 0) {
    if (gRealErrorStream >= 0) ::close(gRealErrorStream);
    if (gStartErrors >= 0) ::close(gStartErrors);
    gRealErrorStream = gStartErrors = -1;
  }
}

// What was written meanwhile follows where `pass` says so, with its control characters shown
// escaped, as outside text is shown.
void restoreErrorStream(bool pass) {
  if (gRealErrorStream < 0) return;
  std::fflush(stderr);
  ::dup2(gRealErrorStream, STDERR_FILENO);
  ::close(gRealErrorStream);
  gRealErrorStream = -1;
  std::string written;
  char chunk[4096];
  ssize_t got = 0;
  ::lseek(gStartErrors, 0, SEEK_SET);
  while (pass && ((got = ::read(gStartErrors, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)))
    if (got > 0) written.append(chunk, std::size_t(got));
  written = escapedControls(written);
  ::close(gStartErrors);
  gStartErrors = -1;
  for (std::size_t at = 0; at < written.size();) {
    const ssize_t put = ::write(STDERR_FILENO, written.data() + at, written.size() - at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    at += std::size_t(put);
  }
}

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock<std::mutex> lock(gStartMutex);
  if (!gStarting) {
    lock.unlock();
    gToolkitHandler(type, context, text);
    return;
  }
  if (type == QtFatalMsg) {
    restoreErrorStream(false);
    std::fprintf(stderr, "%s\n", gNoScreenLine.c_str());
    std::fflush(stderr);
    std::_Exit(gNoScreenStatus);
  }
  gStartMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

// The held messages go on to the toolkit's own handler, as if they had never waited.
void passStartMessages() {
  std::vector<StartMessage> held;
  {
    std::lock_guard<std::mutex> lock(gStartMutex);
    gStarting = false;
    held.swap(gStartMessages);
    restoreErrorStream(true);
  }
  qInstallMessageHandler(gToolkitHandler);
  for (const StartMessage& message : held)
    qt_message_output(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                      message.text);
}

// A socket name alone lies in the runtime folder.
bool waylandSocketExists() {
  const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (name.isEmpty()) return false;
  const QString path = name.startsWith('/') ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + "/" + name;
  struct stat info {};
  return ::stat(path.toLocal8Bit().constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

void releaseHeldConnection() {
  if (gHeld.child <= 0) return;
  ::close(gHeld.channel);
  endChild(gHeld.child);
  gHeld = {};
}

QApplication* startToolkit(const std::function<QApplication*()>& make, const std::string& noScreenLine,
                           int noScreenStatus) {
  if (noScreenLine.empty()) return make();
  gNoScreenLine = noScreenLine;
  gNoScreenStatus = noScreenStatus;
  gStarting = true;
  gToolkitHandler = qInstallMessageHandler(holdStartMessage);
  divertErrorStream();
  QApplication* application = make();
  passStartMessages();
  return application;
}

// The toolkit tries each platform of the list in turn; without one named it tries the
// desktop's own, Wayland or X.
bool GuiRuntime::hasDisplay() {
  gRefusal.clear();
  const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
  const QStringList platforms = named.isEmpty() ? QStringList{"wayland", "xcb"} : named.split(';', Qt::SkipEmptyParts);
  for (const QString& platform : platforms) {
    const QString name = platform.section(':', 0, 0);
    if (name == "xcb" ? xServerAnswers() : name.startsWith("wayland") ? waylandSocketExists() : true) return true;
  }
  return false;
}

const std::string& GuiRuntime::displayRefusal() { return gRefusal; }

}  // namespace zkplatform
