// Preloaded into a program by the suites that end a save by a signal: the first write() into a
// save's hidden temporary file (".zkgraph-replace-" and six characters) stops the process
// (SIGSTOP) just before the bytes are written, so that the test catches the save with its
// temporary standing, however small the file. Once continued, the write waits a few seconds
// more, as on a slow disk, before it goes on as it would have: a signal sent while the process
// was stopped is then handled first, whichever of its threads takes it. Every other write is
// passed on at once.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static atomic_int stopped;

static int intoATemporary(int fd)
{
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t const length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    char const* name = strrchr(path, '/');
    return name != NULL && strncmp(name + 1, ".zkgraph-replace-", 17) == 0;
}

ssize_t write(int fd, void const* bytes, size_t size)
{
    static ssize_t (*realWrite)(int, void const*, size_t);
    if (realWrite == NULL)
        realWrite = (ssize_t(*)(int, void const*, size_t))dlsym(RTLD_NEXT, "write");
    if (atomic_load(&stopped) == 0 && intoATemporary(fd) && atomic_exchange(&stopped, 1) == 0) {
        raise(SIGSTOP);
        struct timespec const slowly = {5, 0};
        nanosleep(&slowly, NULL);
    }
    return realWrite(fd, bytes, size);
}
