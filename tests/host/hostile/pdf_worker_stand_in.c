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
//   %answer D P N X1 Y1 X2 Y2 W
//              answers a well-formed header (document status D, page status P, N pages, crop box
//              X1 Y1 X2 Y2) and, as the drawn page, whatever follows the line "%drawn" in the
//              picture, in writes of W bytes: a worker that answers what cairo never writes
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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
};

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
  h.drawnBytes = drawn != NULL ? (uint64_t)(picture + size - drawn) : 0;
  if (fwrite(&h, sizeof h, 1, stdout) != 1 || fflush(stdout) != 0) return 1;
  for (size_t at = 0; at < h.drawnBytes; at += chunk) {
    size_t const n = h.drawnBytes - at < chunk ? h.drawnBytes - at : chunk;
    if (write(1, drawn + at, n) != (ssize_t)n) return 1;
  }
  return 0;
}

int main(void) {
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
  if (says("%answer")) return answer(size);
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
