/*
 * Opens the trace file for the lifetime of one object and appends lines to it as UTF-8 bytes. The
 * constructor works on a local descriptor and stores it in mFd only after the file has passed its
 * checks, so -1 in mFd is the one mark of a closed sink that isOpen, line and the destructor test.
 * The two static functions need no open file.
 */
#include "zkLogFileSink.h"

#include "zkLogFile.h"
#include "zkplatform/utf.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool isAbsolute(char const* path)
{
    return path != nullptr && path[0] == '/';
}

// Creates the default folder chain with mode 0700 where it is missing.
void makeFolders(std::string const& filePath)
{
    // Starting at 1 skips the root slash: /home/u/x.txt gives /home, then /home/u, and the file
    // name itself is never made a folder.
    std::string::size_type pos = 1;
    while ((pos = filePath.find('/', pos)) != std::string::npos) {
        std::string folder = filePath.substr(0, pos);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return;
        }
        ++pos;
    }
}

bool isDefaultLocation(std::string const& path)
{
    char const* overridePath = ::getenv(zkLogFile::kFileNameVariable);
    // A relative override counts as unset, as in resolveFileName, so folders are not created for
    // an override path in use.
    return !isAbsolute(overridePath) && !path.empty();
}
}  // namespace

zkLogFileSink::zkLogFileSink(Mode mode) : mFd(-1)
{
    std::string const& path = zkLogFile::kFileName;
    if (path.empty()) {
        return;
    }
    if (isDefaultLocation(path)) {
        makeFolders(path);
    }
    // O_NONBLOCK keeps a planted FIFO from blocking us; it is refused below anyway.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    if (mode == kAppend) {
        flags |= O_APPEND;
    }
    int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) {
        return;
    }
    struct stat info;
    // Checks the descriptor, not the path, so the file examined is the one opened even if the name
    // is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    // Truncate only once we know the file is ours.
    if (mode == kTruncate && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return;
    }
    // The mode given to open applies only to a new file; an existing one with 0644 leaves 044 here
    // and is narrowed.
    if ((info.st_mode & 077) != 0) {
        ::fchmod(fd, 0600);
    }
    mFd = fd;
}

zkLogFileSink::~zkLogFileSink()
{
    if (mFd >= 0) {
        ::close(mFd);
    }
}

bool zkLogFileSink::isOpen() const
{
    return mFd >= 0;
}

void zkLogFileSink::line(std::wstring const& text)
{
    if (mFd < 0) {
        return;
    }
    std::string bytes = toUTF8(text);
    bytes += '\n';
    char const* data = bytes.data();
    std::size_t left = bytes.size();
    // A write may take only part of the bytes, so the loop resumes after them; an error other than
    // EINTR drops the rest of the line.
    while (left > 0) {
        ssize_t n = ::write(mFd, data, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        data += n;
        left -= std::size_t(n);
    }
}

std::string zkLogFileSink::resolveFileName(char const* overridePath, char const* xdgStateHome,
                                           char const* home)
{
    if (isAbsolute(overridePath)) {
        return overridePath;
    }
    std::string state;
    if (isAbsolute(xdgStateHome)) {
        state = xdgStateHome;
    } else if (isAbsolute(home)) {
        state = std::string(home) + "/.local/state";
    } else {
        return std::string();
    }
    return state + "/zkgraph/zkgraph.txt";
}

std::string zkLogFileSink::toUTF8(std::wstring const& text)
{
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "the engine's wide strings hold one code point an element");
    std::string out;
    out.reserve(text.size());
    auto const* const units = reinterpret_cast<char32_t const*>(text.data());
    // The loop header has no step: decodeUtf16At must advance i through its last argument.
    for (std::size_t i = 0; i < text.size();)
        zkplatform::appendUtf8(zkplatform::decodeUtf16At(units, text.size(), i, i), out);
    return out;
}
