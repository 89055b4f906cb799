#include "zkLogFileSink.h"

#include "zkLogFile.h"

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
    return !isAbsolute(overridePath) && !path.empty();
}

void appendUTF8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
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
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    // Truncate only once we know the file is ours.
    if (mode == kTruncate && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return;
    }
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
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = char32_t(text[i]);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
            char32_t low = char32_t(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            cp = 0xFFFD;
        }
        appendUTF8(out, cp);
    }
    return out;
}
