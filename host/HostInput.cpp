#include "HostInput.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zkplatform/excerpt.h>
#include <zkplatform/imageio.h>
#include <zkplatform/system_reason.h>
#include <zkplatform/utf.h>

#include "zkgraph.h"

namespace {

constexpr char kScriptLimitText[] = "the 64 MiB a script may have";
constexpr char kContainerLimitText[] = "the 1 GiB a container file may have";

// The name is outside text: cut as every message cuts it (the whole line is escaped where it is
// shown).
[[noreturn]] void refuse(std::string const& path, std::string const& why)
{
    throw HostFileError(zkplatform::excerptEnds(path) + ": " + why);
}

[[noreturn]] void refuseForErrno(std::string const& path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        refuse(path, "no such file");
    if (error == EACCES)
        refuse(path, "may not be read");
    refuse(path, "cannot be read (" + zkplatform::systemReason(error, zkplatform::ReasonLanguage::English) + ")");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor() { ::close(mFd); }
    Descriptor(Descriptor const&) = delete;
    Descriptor& operator=(Descriptor const&) = delete;
    int get() const { return mFd; }

private:
    int mFd;
};

} // namespace

// Only what is a regular file by its name is opened (opening a device can do things of its
// own), and the open file is looked at again in case the name changed in between; the read
// stops one byte past the limit, for a file that grows while it is read.
std::string readHostFile(std::string const& path, std::size_t limit, std::string const& limitText)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        refuseForErrno(path, errno);
    if (!S_ISREG(info.st_mode))
        refuse(path, "not a regular file");
    Descriptor const file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0)
        refuseForErrno(path, errno);
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        refuse(path, "not a regular file");
    if (std::uintmax_t(info.st_size) > limit)
        refuse(path, "larger than " + limitText);
    try {
        std::string bytes(std::size_t(info.st_size) + 1, '\0');
        std::size_t got = 0;
        while (got <= limit) {
            if (got == bytes.size())
                bytes.resize(std::min(limit + 1, 2 * bytes.size()));
            ssize_t const read = ::read(file.get(), bytes.data() + got, bytes.size() - got);
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0)
                refuseForErrno(path, errno);
            if (read == 0)
                break;
            got += std::size_t(read);
        }
        if (got > limit)
            refuse(path, "larger than " + limitText);
        bytes.resize(got);
        return bytes;
    } catch (std::bad_alloc const&) {
        refuse(path, "too large for the memory left");
    }
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first byte that is no part of UTF-8 is named as an editor shows it: its line (a line
// ends at LF, CR or CR LF) and its place among the line's bytes.
void refuseUnlessUTF8(std::string const& path, std::string_view text)
{
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        char const c = text[at];
        if (c == '\n' || c == '\r') {
            at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
            ++line;
            lineStart = at;
            continue;
        }
        char32_t character = 0;
        std::size_t const length = std::size_t(zkplatform::decodeUtf8At(text, at, character));
        if (length == 0) {
            char value[8];
            std::snprintf(value, sizeof value, "0x%02X", unsigned(uint8_t(c)));
            refuse(path, "not UTF-8 at line " + std::to_string(line) + ", byte " +
                             std::to_string(at - lineStart + 1) + " (" + value + ")");
        }
        at += length;
    }
}

// A script is UTF-8 text; a byte order mark that an editor put first is no part of it.
std::string scriptText(std::string const& path)
{
    std::string text = readHostFile(path, kScriptSizeLimit, kScriptLimitText);
    if (std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.erase(0, kByteOrderMark.size());
    refuseUnlessUTF8(path, text);
    return text;
}

zkplatform::TypeCode typeOfContent(std::string const& bytes)
{
    using zkplatform::ImageKind;
    switch (zkplatform::identifyImage(reinterpret_cast<uint8_t const*>(bytes.data()), bytes.size())) {
    case ImageKind::PDF: return zkplatform::TypeCode::fromText("PDF ");
    case ImageKind::PNG: return zkplatform::TypeCode::fromText("PNGf");
    case ImageKind::JPEG: return zkplatform::TypeCode::fromText("JPEG");
    case ImageKind::GIF: return zkplatform::TypeCode::fromText("GIFf");
    case ImageKind::TIFF: return zkplatform::TypeCode::fromText("TIFF");
    case ImageKind::BMP: return zkplatform::TypeCode::fromText("BMP ");
    case ImageKind::PICT: return zkplatform::TypeCode::fromText("PICT");
    default: return zkplatform::TypeCode::fromText("????");
    }
}

} // namespace

zkplatform::HostData hostArgument(std::string const& token)
{
    zkplatform::HostData value;
    if (token.rfind("bin:", 0) == 0) {
        zkplatform::ContainerData container;
        std::string const path = token.substr(4);
        if (!path.empty()) {
            std::string const bytes = readHostFile(path, zkplatform::kMaxImageFileSize, kContainerLimitText);
            container.add(typeOfContent(bytes), uint32_t(bytes.size()), bytes.data());
        }
        value.setBinaryData(std::move(container), true);
    } else {
        bool const fromFile = token.rfind('@', 0) == 0;
        std::string const text = fromFile ? scriptText(token.substr(1)) : token;
        if (!fromFile)
            refuseUnlessUTF8("--call argument", token);
        value.setAsText(zkplatform::HostText::fromUTF8(text), zkplatform::HostLocale(),
                        zkplatform::HostData::kNativeText);
    }
    return value;
}

void checkOutFolder(std::string const& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        throw HostFileError("--out " + zkplatform::excerptEnds(folder) + ": no such folder");
    if (!S_ISDIR(info.st_mode))
        throw HostFileError("--out " + zkplatform::excerptEnds(folder) + ": not a folder");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw HostFileError("--out " + zkplatform::excerptEnds(folder) + ": a folder the host may not write into");
}
