// Preloaded into the host by the hostile suite: memory that has run out for the threads a
// process starts late. Once the process opens a file whose name ends in
// $ZK_MEMORY_OUT_AFTER_OPENING, every thread started from then on can have only as much memory
// as it has given back (so nothing at first), while the threads that were there already go on
// as before. $ZK_PROCESSORS tells the process that it may use that many processors (its
// threads still run where they may), so that its work asks for kept threads on a small machine.
// With $ZK_MEMORY_OUT_FROM set to N, memory runs out for every thread instead, from the Nth
// allocation counted over all threads after that opening on: from then on the process can
// have only as much memory as it has given back.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

static void *(*realMalloc)(size_t);
static void *(*realCalloc)(size_t, size_t);
static void *(*realRealloc)(void *, size_t);
static void *(*realMemalign)(size_t, size_t);
static int (*realPosixMemalign)(void **, size_t, size_t);
static void (*realFree)(void *);
static int (*realPthreadCreate)(pthread_t *, pthread_attr_t const *, void *(*)(void *), void *);

// dlsym asks for memory before the real functions are known.
static _Alignas(16) char early[1 << 14];
static size_t earlyUsed;
static int resolving;

static char const *outAfter;
static atomic_int out;
static long outFrom = -1;
static atomic_long counted;
static atomic_size_t givenBack;
// A thread started once memory is out is marked before it runs (its start routine is ours).
static __thread __attribute__((tls_model("initial-exec"))) int tWithoutMemory;
static __thread __attribute__((tls_model("initial-exec"))) size_t tGivenBack;

static void resolve(void) {
  if (realFree || resolving) return;
  resolving = 1;
  realCalloc = (void *(*)(size_t, size_t))dlsym(RTLD_NEXT, "calloc");
  realMalloc = (void *(*)(size_t))dlsym(RTLD_NEXT, "malloc");
  realRealloc = (void *(*)(void *, size_t))dlsym(RTLD_NEXT, "realloc");
  realMemalign = (void *(*)(size_t, size_t))dlsym(RTLD_NEXT, "memalign");
  realPosixMemalign = (int (*)(void **, size_t, size_t))dlsym(RTLD_NEXT, "posix_memalign");
  realPthreadCreate =
      (int (*)(pthread_t *, pthread_attr_t const *, void *(*)(void *), void *))dlsym(RTLD_NEXT, "pthread_create");
  outAfter = getenv("ZK_MEMORY_OUT_AFTER_OPENING");
  char const *from = getenv("ZK_MEMORY_OUT_FROM");
  if (from && *from) outFrom = atol(from);
  realFree = (void (*)(void *))dlsym(RTLD_NEXT, "free");
  resolving = 0;
}

static int allowed(size_t n) {
  if (outFrom >= 0) {
    if (!atomic_load(&out) || atomic_fetch_add(&counted, 1) + 1 < outFrom) return 1;
    size_t had = atomic_load(&givenBack);
    do
      if (had < n) return 0;
    while (!atomic_compare_exchange_weak(&givenBack, &had, had - n));
    return 1;
  }
  if (!tWithoutMemory) return 1;
  if (tGivenBack < n) return 0;
  tGivenBack -= n;
  return 1;
}

static void *fromEarly(size_t n) {
  n = (n + 15) & ~(size_t)15;
  if (earlyUsed + n > sizeof early) return NULL;
  void *p = early + earlyUsed;
  earlyUsed += n;
  return p;
}

static int isEarly(void const *p) { return (char const *)p >= early && (char const *)p < early + sizeof early; }

void *malloc(size_t n) {
  resolve();
  if (!realMalloc) return fromEarly(n);
  if (!allowed(n)) {
    errno = ENOMEM;
    return NULL;
  }
  return realMalloc(n);
}

void *calloc(size_t count, size_t size) {
  resolve();
  if (!realCalloc) return fromEarly(count * size);
  if (!allowed(count * size)) {
    errno = ENOMEM;
    return NULL;
  }
  return realCalloc(count, size);
}

void *realloc(void *p, size_t n) {
  resolve();
  if (isEarly(p)) {
    void *q = malloc(n);
    if (q) memcpy(q, p, n);
    return q;
  }
  size_t const had = p ? malloc_usable_size(p) : 0;
  if (n > had && !allowed(n - had)) {
    errno = ENOMEM;
    return NULL;
  }
  return realRealloc(p, n);
}

void *memalign(size_t alignment, size_t n) {
  resolve();
  if (!allowed(n)) {
    errno = ENOMEM;
    return NULL;
  }
  return realMemalign(alignment, n);
}

void *aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }

int posix_memalign(void **p, size_t alignment, size_t n) {
  resolve();
  if (!allowed(n)) return ENOMEM;
  return realPosixMemalign(p, alignment, n);
}

void free(void *p) {
  if (!p || isEarly(p)) return;
  resolve();
  if (tWithoutMemory) tGivenBack += malloc_usable_size(p);
  if (outFrom >= 0 && atomic_load(&counted) >= outFrom) atomic_fetch_add(&givenBack, malloc_usable_size(p));
  realFree(p);
}

struct Start {
  void *(*routine)(void *);
  void *argument;
};

static void *startWithoutMemory(void *start) {
  struct Start const s = *(struct Start *)start;
  realFree(start);
  tWithoutMemory = 1;
  return s.routine(s.argument);
}

int pthread_create(pthread_t *thread, pthread_attr_t const *attributes, void *(*routine)(void *), void *argument) {
  resolve();
  if (!atomic_load(&out) || outFrom >= 0) return realPthreadCreate(thread, attributes, routine, argument);
  struct Start *start = (struct Start *)realMalloc(sizeof *start);
  if (!start) return EAGAIN;
  start->routine = routine;
  start->argument = argument;
  int const status = realPthreadCreate(thread, attributes, startWithoutMemory, start);
  if (status != 0) realFree(start);
  return status;
}

static void opening(char const *path) {
  resolve();
  if (!outAfter || !*outAfter || !path) return;
  size_t const n = strlen(path), m = strlen(outAfter);
  if (n >= m && strcmp(path + n - m, outAfter) == 0) atomic_store(&out, 1);
}

#define OPENING(name)                                                         \
  int name(char const *path, int flags, ...) {                                \
    static int (*real)(char const *, int, ...);                               \
    if (!real) real = (int (*)(char const *, int, ...))dlsym(RTLD_NEXT, #name); \
    va_list rest;                                                             \
    va_start(rest, flags);                                                    \
    mode_t const mode = va_arg(rest, mode_t);                                 \
    va_end(rest);                                                             \
    opening(path);                                                            \
    return real(path, flags, mode);                                           \
  }
OPENING(open)
OPENING(open64)

#define FOPENING(name)                                                                     \
  FILE *name(char const *path, char const *mode) {                                        \
    static FILE *(*real)(char const *, char const *);                                     \
    if (!real) real = (FILE * (*)(char const *, char const *)) dlsym(RTLD_NEXT, #name);   \
    opening(path);                                                                         \
    return real(path, mode);                                                               \
  }
FOPENING(fopen)
FOPENING(fopen64)

int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *set) {
  static int (*real)(pid_t, size_t, cpu_set_t *);
  if (!real) real = (int (*)(pid_t, size_t, cpu_set_t *))dlsym(RTLD_NEXT, "sched_getaffinity");
  int const status = real(pid, size, set);
  char const *processors = getenv("ZK_PROCESSORS");
  if (status == 0 && processors) {
    CPU_ZERO_S(size, set);
    for (int i = 0; i < atoi(processors); ++i) CPU_SET_S(i, size, set);
  }
  return status;
}
