// Stands in for the PDF picture worker (zkpdfpicture) beside a plug-in of the hostile suite's
// own: it reads the picture and then misbehaves as a word of the picture's first kilobyte says,
// so that the suite can show what the host makes of a worker that fails in each way.
//   %hang      never answers (the host's deadline ends it)
//   %linger    closes its output and its error stream and never ends
//   %garbage   answers bytes that are no answer
//   %flood     answers without end
//   %segv      dies of SIGSEGV
//   %memory    says that memory ran out, as the renderer does, and aborts
//   %unread    answers garbage without reading its input (the host's writing meets a closed pipe)
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char picture[(1 << 20) + 1];

static int says(char const* word) { return strstr(picture, word) != NULL; }

int main(void) {
  size_t size = 0;
  ssize_t got = read(0, picture, 64);
  if (got > 0 && says("%unread")) {
    fputs("garbage", stdout);
    return 0;
  }
  for (size = got > 0 ? (size_t)got : 0; size < sizeof picture - 1 && (got = read(0, picture + size, sizeof picture - 1 - size)) > 0;)
    size += (size_t)got;
  picture[size < 1024 ? size : 1024] = '\0';
  if (says("%hang"))
    for (;;) pause();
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
