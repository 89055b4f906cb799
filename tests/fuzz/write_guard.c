// Keeps a harness run inside its private folder. A chart script names its own files, and a
// fuzzed one can name any path ("/x.png", "../../x"); while the guard is on, every call that
// would create, change or remove a file outside the folder fails with EACCES instead, and
// opening something that is neither a file nor a folder (a device, a pipe) fails as well,
// because reading one can block forever. Reading ordinary files anywhere stays allowed: fonts
// and resources live outside the folder. The fuzzer's own corpus and findings are written
// while the guard is off.
//
// The calls are replaced by name in the harness executable, so they also catch the ones made
// from inside the system libraries (the C++ streams, the file-system library, cairo).
#define _GNU_SOURCE
#include "write_guard.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char gRoot[4096];
static char gAllowed[4096];
static int gOn;

void zk_guard_writes(const char* root)
{
    gOn = 0;
    if (!root || !realpath(root, gRoot))
        gRoot[0] = '\0';
    gOn = gRoot[0] != '\0';
}

void zk_guard_off(void)
{
    gOn = 0;
}

void zk_guard_allow_prefix(const char* prefix)
{
    gAllowed[0] = '\0';
    if (prefix && prefix[0] == '/' && strlen(prefix) < sizeof gAllowed)
        snprintf(gAllowed, sizeof gAllowed, "%s", prefix);
}

// The absolute, lexically normal form of a path as seen from a folder descriptor, in out.
static int absolute(int dirfd, const char* path, char* out, size_t size)
{
    char joined[8192];
    if (path[0] == '/') {
        snprintf(joined, sizeof joined, "%s", path);
    } else {
        char base[4096];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(base, sizeof base))
                return 0;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            ssize_t n = readlink(link, base, sizeof base - 1);
            if (n <= 0)
                return 0;
            base[n] = '\0';
        }
        if ((size_t)snprintf(joined, sizeof joined, "%s/%s", base, path) >= sizeof joined)
            return 0;
    }
    // Components one by one: "." dropped, ".." takes the last one back.
    size_t length = 0;
    out[0] = '\0';
    for (char* part = strtok(joined, "/"); part; part = strtok(NULL, "/")) {
        if (strcmp(part, ".") == 0)
            continue;
        if (strcmp(part, "..") == 0) {
            while (length > 0 && out[length - 1] != '/')
                --length;
            if (length > 0)
                --length;
            out[length] = '\0';
            continue;
        }
        size_t n = strlen(part);
        if (length + 1 + n + 1 > size)
            return 0;
        out[length++] = '/';
        memcpy(out + length, part, n + 1);
        length += n;
    }
    if (length == 0)
        snprintf(out, size, "/");
    return 1;
}

static int inside(int dirfd, const char* path)
{
    char full[8192];
    if (!absolute(dirfd, path, full, sizeof full))
        return 0;
    size_t n = strlen(gRoot);
    if (strncmp(full, gRoot, n) == 0 && (full[n] == '\0' || full[n] == '/'))
        return 1;
    return gAllowed[0] != '\0' && strncmp(full, gAllowed, strlen(gAllowed)) == 0;
}

static int mayChange(int dirfd, const char* path)
{
    if (!gOn || !path || inside(dirfd, path))
        return 1;
    errno = EACCES;
    return 0;
}

static int mayOpen(int dirfd, const char* path, int writes)
{
    if (!gOn || !path)
        return 1;
    if (writes)
        return mayChange(dirfd, path);
    struct stat st;
    if (fstatat(dirfd, path, &st, 0) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return 1;
    errno = EACCES;
    return 0;
}

static int openWrites(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

static int modeWrites(const char* mode)
{
    return mode && strpbrk(mode, "wa+") != NULL;
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static mode_t modeArgument(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = modeArgument(flags, args);
    va_end(args);
    return mayOpen(AT_FDCWD, path, openWrites(flags)) ? REAL(open)(path, flags, mode) : -1;
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = modeArgument(flags, args);
    va_end(args);
    return mayOpen(AT_FDCWD, path, openWrites(flags)) ? REAL(open64)(path, flags, mode) : -1;
}

int openat(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = modeArgument(flags, args);
    va_end(args);
    return mayOpen(dirfd, path, openWrites(flags)) ? REAL(openat)(dirfd, path, flags, mode) : -1;
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = modeArgument(flags, args);
    va_end(args);
    return mayOpen(dirfd, path, openWrites(flags)) ? REAL(openat64)(dirfd, path, flags, mode) : -1;
}

int creat(const char* path, mode_t mode)
{
    return mayChange(AT_FDCWD, path) ? REAL(creat)(path, mode) : -1;
}

FILE* fopen(const char* path, const char* mode)
{
    return mayOpen(AT_FDCWD, path, modeWrites(mode)) ? REAL(fopen)(path, mode) : NULL;
}

FILE* fopen64(const char* path, const char* mode)
{
    return mayOpen(AT_FDCWD, path, modeWrites(mode)) ? REAL(fopen64)(path, mode) : NULL;
}

int rename(const char* from, const char* to)
{
    return mayChange(AT_FDCWD, from) && mayChange(AT_FDCWD, to) ? REAL(rename)(from, to) : -1;
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    return mayChange(fromDir, from) && mayChange(toDir, to) ? REAL(renameat)(fromDir, from, toDir, to) : -1;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    return mayChange(fromDir, from) && mayChange(toDir, to) ? REAL(renameat2)(fromDir, from, toDir, to, flags)
                                                            : -1;
}

int unlink(const char* path)
{
    return mayChange(AT_FDCWD, path) ? REAL(unlink)(path) : -1;
}

int unlinkat(int dirfd, const char* path, int flags)
{
    return mayChange(dirfd, path) ? REAL(unlinkat)(dirfd, path, flags) : -1;
}

int remove(const char* path)
{
    return mayChange(AT_FDCWD, path) ? REAL(remove)(path) : -1;
}

int rmdir(const char* path)
{
    return mayChange(AT_FDCWD, path) ? REAL(rmdir)(path) : -1;
}

int mkdir(const char* path, mode_t mode)
{
    return mayChange(AT_FDCWD, path) ? REAL(mkdir)(path, mode) : -1;
}

int mkdirat(int dirfd, const char* path, mode_t mode)
{
    return mayChange(dirfd, path) ? REAL(mkdirat)(dirfd, path, mode) : -1;
}

int truncate(const char* path, off_t length)
{
    return mayChange(AT_FDCWD, path) ? REAL(truncate)(path, length) : -1;
}

int chmod(const char* path, mode_t mode)
{
    return mayChange(AT_FDCWD, path) ? REAL(chmod)(path, mode) : -1;
}

int fchmodat(int dirfd, const char* path, mode_t mode, int flags)
{
    return mayChange(dirfd, path) ? REAL(fchmodat)(dirfd, path, mode, flags) : -1;
}

int setxattr(const char* path, const char* name, const void* value, size_t size, int flags)
{
    return mayChange(AT_FDCWD, path) ? REAL(setxattr)(path, name, value, size, flags) : -1;
}

int lsetxattr(const char* path, const char* name, const void* value, size_t size, int flags)
{
    return mayChange(AT_FDCWD, path) ? REAL(lsetxattr)(path, name, value, size, flags) : -1;
}

int removexattr(const char* path, const char* name)
{
    return mayChange(AT_FDCWD, path) ? REAL(removexattr)(path, name) : -1;
}

int mkstemp(char* pattern)
{
    return mayChange(AT_FDCWD, pattern) ? REAL(mkstemp)(pattern) : -1;
}

int mkostemp(char* pattern, int flags)
{
    return mayChange(AT_FDCWD, pattern) ? REAL(mkostemp)(pattern, flags) : -1;
}

// Links could lead out of the folder later; a run has no business making them.
int symlink(const char* target, const char* path)
{
    if (gOn) {
        errno = EACCES;
        return -1;
    }
    return REAL(symlink)(target, path);
}

int link(const char* target, const char* path)
{
    return mayChange(AT_FDCWD, target) && mayChange(AT_FDCWD, path) ? REAL(link)(target, path) : -1;
}

// Bare names resolve in the working folder, which must stay the private one.
int chdir(const char* path)
{
    if (gOn) {
        errno = EACCES;
        return -1;
    }
    return REAL(chdir)(path);
}
