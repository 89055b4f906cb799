// Stands in for the PDF picture worker (zkpdfpicture) beside a plug-in of the hostile suite's
// own. Started as the fork server (`--serve`), it forks a child for each request as the worker
// does; the child reads the picture and then misbehaves as a word of the picture's first
// kilobyte says, so that the suite can show what the host makes of a worker that fails in each
// way. The server itself misbehaves as the word in the file "server-fails" beside the stand-in
// says, if there is one:
//   exit       ends at its first request, forking nothing
//   silent     takes requests and never forks nor answers
//   others     names another process (its parent, the host) as the child it forked
//   nonsense   reports more than a report holds
//   stop       stops itself (SIGSTOP) at its first request
// If a file "asked" is beside the stand-in, the server adds a line to it for each request (the
// page, the pixels' width and height: 0 0 for a PDF, and the milliseconds of processor time the
// child may take). Once it reaped a child, the server reports its wait status and the processor
// time it took, as the worker's does; a file "reported-time" beside the stand-in makes it report
// the number it holds instead (any, however far past the child's limit), or, holding "none", the
// wait status alone.
// The child's words:
//   %hang      never answers (the host's deadline ends it)
//   %linger    closes its output and its error stream and never ends
//   %trickle   never answers, and uses a little processor time every few seconds for ever
//   %garbage   answers bytes that are no answer
//   %flood     answers without end
//   %segv      dies of SIGSEGV
//   %memory    says that memory ran out, as the renderer does, and aborts
//   %unread    answers garbage without reading its input (the host's writing meets a closed pipe)
//   %answer D P N X1 Y1 X2 Y2 W
//              answers a well-formed header (document status D, page status P, N pages, crop box
//              X1 Y1 X2 Y2) and, as the drawn page, whatever follows the line "%drawn" in the
//              picture, in writes of W bytes: a worker that answers what cairo never writes.
//              Asked for pixels, it answers them instead, opaque, of the colour the drawn page
//              fills its first line with ("R G B rg" at a line's start; green where there is
//              none), as the word after "%pixels" says (none: exactly those asked for):
//                short / long  a byte fewer or more than they take (the header says so too)
//                wide          one column more than asked, with its bytes
//                huge          a header of 40,000 x 40,000 pixels, and bytes without end
//                silent        the header, then nothing, never ending
//                segv          dies of SIGSEGV (a worker that gives up on the pixels alone)
#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static char picture[(64 << 20) + 1];
static char head[1025];

static int says(char const* word) { return strstr(head, word) != NULL; }

// The worker's answer header (pdf_picture_answer.h), laid out as the host reads it.
struct Header {
  char magic[8];
  uint32_t document, page, pageCount, encrypted, unlocked, copying, printing, major, minor, reserved;
  double cropBox[4];
  uint64_t drawnBytes;
  uint32_t pixelWidth, pixelHeight;
};

// The worker's request (pdf_worker_protocol.h): a magic, the page and the pixels asked for (none
// for a PDF) and the child's processor limit, with four descriptors.
struct Request {
  char magic[8];
  int32_t page, pixelWidth, pixelHeight, processorMilliseconds;
};

static struct Request asked;

static int writeAllOf(char const* data, size_t size) {
  for (size_t at = 0; at < size;) {
    ssize_t const put = write(1, data + at, size - at);
    if (put <= 0) return 0;
    at += (size_t)put;
  }
  return 1;
}

// The colour of the first line of the drawn page that begins "R G B rg", as ARGB32; green.
static uint32_t colourOf(char const* drawn, size_t size) {
  for (size_t at = 0; drawn != NULL && at + 1 < size; ++at) {
    if (at > 0 && drawn[at - 1] != '\n') continue;
    double r, g, b;
    char op[3];
    if (sscanf(drawn + at, "%lf %lf %lf %2s", &r, &g, &b, op) == 4 && strcmp(op, "rg") == 0)
      return 0xff000000u | (uint32_t)(r * 255.0 + 0.5) << 16 | (uint32_t)(g * 255.0 + 0.5) << 8 | (uint32_t)(b * 255.0 + 0.5);
  }
  return 0xff00ff00u;
}

// The server's own path, beside which its logs are.
static char const* serverPath = "";

static void spin(void);

// Pixels for the request, shaped as the picture's "%pixels" word says.
static int answerPixels(struct Header* h, uint32_t colour) {
  char const* word = strstr(head, "%pixels ");
  char mode[16] = "";
  if (word != NULL && sscanf(word, "%%pixels %15s", mode) != 1) mode[0] = '\0';
  uint64_t width = (uint64_t)asked.pixelWidth, height = (uint64_t)asked.pixelHeight;
  if (strcmp(mode, "wide") == 0) width += 1;
  if (strcmp(mode, "huge") == 0) width = height = 40000;
  if (strcmp(mode, "segv") == 0) raise(SIGSEGV);
  if (strcmp(mode, "spin") == 0) spin();
  h->pixelWidth = h->page == 0 ? (uint32_t)width : 0;
  h->pixelHeight = h->page == 0 ? (uint32_t)height : 0;
  uint64_t bytes = width * height * 4;
  if (strcmp(mode, "short") == 0) bytes -= 1;
  if (strcmp(mode, "long") == 0) bytes += 1;
  h->drawnBytes = h->page == 0 ? bytes : 0;
  if (fwrite(h, sizeof *h, 1, stdout) != 1 || fflush(stdout) != 0) return 1;
  if (strcmp(mode, "silent") == 0)
    for (;;) pause();
  static uint32_t row[1 << 14];
  for (size_t i = 0; i < sizeof row / sizeof row[0]; ++i) row[i] = colour;
  for (uint64_t at = 0; at < h->drawnBytes;) {
    uint64_t const n = h->drawnBytes - at < sizeof row ? h->drawnBytes - at : sizeof row;
    if (!writeAllOf((char const*)row, (size_t)n)) return 1;
    at += n;
  }
  return 0;
}

static int answer(size_t size) {
  struct Header h;
  unsigned long chunk = 0;
  char const* words = strstr(head, "%answer");
  char const* drawn = NULL;
  for (size_t at = 0; at + 7 <= size; ++at)
    if (memcmp(picture + at, "%drawn\n", 7) == 0) {
      drawn = picture + at + 7;
      break;
    }
  memset(&h, 0, sizeof h);
  memcpy(h.magic, "zkPDFa1\n", 8);
  h.unlocked = h.copying = h.printing = 1;
  h.major = 1;
  h.minor = 7;
  if (sscanf(words, "%%answer %u %u %u %lf %lf %lf %lf %lu", &h.document, &h.page, &h.pageCount, &h.cropBox[0],
             &h.cropBox[1], &h.cropBox[2], &h.cropBox[3], &chunk) != 8 || chunk == 0)
    return 9;
  if (asked.pixelWidth > 0) return answerPixels(&h, colourOf(drawn, drawn != NULL ? (size_t)(picture + size - drawn) : 0));
  h.drawnBytes = drawn != NULL ? (uint64_t)(picture + size - drawn) : 0;
  if (fwrite(&h, sizeof h, 1, stdout) != 1 || fflush(stdout) != 0) return 1;
  for (size_t at = 0; at < h.drawnBytes; at += chunk) {
    size_t const n = h.drawnBytes - at < chunk ? h.drawnBytes - at : chunk;
    if (write(1, drawn + at, n) != (ssize_t)n) return 1;
  }
  return 0;
}

static struct timespec now(void) {
  struct timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t;
}

// Seconds of processor time since `start`.
static double elapsed(struct timespec start) {
  struct timespec const t = now();
  return (double)(t.tv_sec - start.tv_sec) + (double)(t.tv_nsec - start.tv_nsec) / 1e9;
}

static int child(void) {
  size_t size = 0;
  ssize_t got = read(0, picture, 64);
  if (got > 0) memcpy(head, picture, (size_t)got);
  if (got > 0 && says("%unread")) {
    fputs("garbage", stdout);
    return 0;
  }
  for (size = got > 0 ? (size_t)got : 0; size < sizeof picture - 1 && (got = read(0, picture + size, sizeof picture - 1 - size)) > 0;)
    size += (size_t)got;
  memcpy(head, picture, size < 1024 ? size : 1024);
  head[size < 1024 ? size : 1024] = '\0';
  if (says("%slow") && asked.pixelWidth == 0) {
    // Asked for the page's PDF, runs for a while taking no processor time.
    struct timespec const pause = {0, 300000000};
    nanosleep(&pause, NULL);
  }
  if (says("%answer")) return answer(size);
  if (says("%hang"))
    for (;;) pause();
  if (says("%trickle"))
    for (;;) {
      struct timespec const start = now(), pause = {3, 0};
      while (elapsed(start) < 0.03) {
      }
      nanosleep(&pause, NULL);
    }
  if (says("%linger")) {
    close(1);
    close(2);
    for (;;) pause();
  }
  if (says("%garbage")) {
    fputs("zkPDFa1\nnot an answer at all, but long enough to fill a header of its size......", stdout);
    return 0;
  }
  if (says("%flood")) {
    static char block[1 << 16];
    memset(block, 'x', sizeof block);
    for (;;)
      if (write(1, block, sizeof block) < 0) return 1;
  }
  if (says("%segv")) raise(SIGSEGV);
  if (says("%memory")) {
    fputs("Out of memory\n", stderr);
    abort();
  }
  return 0;
}

static int receive(int fds[4]) {
  struct Request request;
  struct iovec part = {&request, sizeof request};
  char control[CMSG_SPACE(4 * sizeof(int))];
  struct msghdr message;
  memset(&message, 0, sizeof message);
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t const got = recvmsg(0, &message, 0);
  struct cmsghdr* c = CMSG_FIRSTHDR(&message);
  if (got <= 0 || c == NULL || c->cmsg_len != CMSG_LEN(4 * sizeof(int))) return 0;
  memcpy(fds, CMSG_DATA(c), 4 * sizeof(int));
  asked = request;
  return 1;
}

// The file `name` beside the stand-in, opened as `mode` says (null when there is none).
static FILE* beside(char const* self, char const* name, char const* mode) {
  char path[4096];
  char const* slash = strrchr(self, '/');
  if (slash == NULL || (size_t)(slash - self) + strlen(name) + 2 > sizeof path) return NULL;
  memcpy(path, self, (size_t)(slash - self));
  path[slash - self] = '/';
  strcpy(path + (slash - self) + 1, name);
  return fopen(path, mode);
}

// Runs on past any processor time given, until it is ended, saying in "spun" (where it is) the
// processor time it took so far.
static void spin(void) {
  for (;;) {
    struct timespec used;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    FILE* const spun = beside(serverPath, "spun", "r+");
    if (spun != NULL) {
      fprintf(spun, "%lld\n", (long long)used.tv_sec * 1000 + used.tv_nsec / 1000000);
      fclose(spun);
    }
    struct timespec const start = now();
    while (elapsed(start) < 0.005) {
    }
  }
}

static void serverFails(char const* self, char* word, size_t size) {
  word[0] = '\0';
  FILE* f = beside(self, "server-fails", "r");
  if (f == NULL) return;
  if (fscanf(f, "%31s", word) != 1) word[0] = '\0';
  fclose(f);
  (void)size;
}

// The children forked and not yet reaped, with their report channels.
static struct Forked {
  pid_t pid;
  int report;
} forked[256];
static int forkedCount = 0;

// What "reported-time" says: 0 for nothing (the child's own time), 1 for a number, 2 for "none".
static int timeSaid = 0;
static long long timeReported = 0;

static void readReportedTime(char const* self) {
  FILE* f = beside(self, "reported-time", "r");
  if (f == NULL) return;
  char word[32] = "";
  if (fscanf(f, "%31s", word) == 1) {
    timeSaid = strcmp(word, "none") == 0 ? 2 : 1;
    timeReported = strtoll(word, NULL, 10);
  }
  fclose(f);
}

static void reapEnded(void) {
  int status = 0;
  struct rusage used;
  pid_t pid;
  while ((pid = wait4(-1, &status, WNOHANG, &used)) > 0)
    for (int i = 0; i < forkedCount; ++i) {
      if (forked[i].pid != pid) continue;
      long long const ms = (long long)(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000 +
                           (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1000;
      int32_t const words[2] = {(int32_t)status, (int32_t)(timeSaid == 1 ? timeReported : ms)};
      ssize_t const put = write(forked[i].report, words, timeSaid == 2 ? sizeof words[0] : sizeof words);
      (void)put;
      close(forked[i].report);
      forked[i] = forked[--forkedCount];
      break;
    }
}

static int serve(char const* self) {
  serverPath = self;
  char fails[32];
  serverFails(self, fails, sizeof fails);
  readReportedTime(self);
  signal(SIGPIPE, SIG_IGN);
  for (;;) {
    int fds[4];
    reapEnded();
    struct pollfd host = {0, POLLIN, 0};
    if (poll(&host, 1, 10) == 0) continue;
    if (!receive(fds)) return 0;
    FILE* log = beside(self, "asked", "r+");
    if (log != NULL) {
      fseek(log, 0, SEEK_END);
      fprintf(log, "%d %d %d %d\n", (int)asked.page, (int)asked.pixelWidth, (int)asked.pixelHeight,
              (int)asked.processorMilliseconds);
      fclose(log);
    }
    if (strcmp(fails, "exit") == 0) return 0;
    if (strcmp(fails, "stop") == 0) raise(SIGSTOP);
    if (strcmp(fails, "silent") == 0) continue;  // holds the descriptors, answers nothing
    pid_t const pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(fds[0], 0);
      dup2(fds[1], 1);
      dup2(fds[2], 2);
      for (int i = 0; i < 4; ++i) close(fds[i]);
      return child();
    }
    int32_t words[4] = {(int32_t)pid, 0, 0, 0};
    if (strcmp(fails, "others") == 0) words[0] = (int32_t)getppid();
    int const nonsense = strcmp(fails, "nonsense") == 0;
    ssize_t put = write(fds[3], words, nonsense ? sizeof words : sizeof words[0]);
    (void)put;
    // Reported on once reaped (pid < 0: forking failed, reported on by the channel's end).
    if (!nonsense && pid > 0 && forkedCount < (int)(sizeof forked / sizeof forked[0])) {
      forked[forkedCount].pid = pid;
      forked[forkedCount++].report = fds[3];
      fds[3] = -1;
    }
    for (int i = 0; i < 4; ++i)
      if (fds[i] >= 0) close(fds[i]);
  }
}

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "--serve") == 0) return serve(argv[0]);
  return child();
}
