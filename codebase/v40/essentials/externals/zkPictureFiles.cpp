/*
 * Hands out decoded picture files, sharing one result among callers that hold it at the same time.
 * decode identifies the file by stat, looks for a live result in gDecoded under gMutex, and
 * otherwise has decodeNow read and decode it and enters the result. The map holds weak references,
 * so the callers alone keep a decoding alive.
 */
#include "zkPictureFiles.h"

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include <sys/stat.h>

namespace zkPictureFiles {

namespace {

// A file as it stands: a file replaced or rewritten under the same name is another.
struct Key {
    std::string path;
    zkplatform::ImageKind kind;
    dev_t device;
    ino_t inode;
    off_t size;
    long long seconds;
    long nanoseconds;
    bool operator<(Key const& other) const
    {
        return std::tie(path, kind, device, inode, size, seconds, nanoseconds) <
               std::tie(other.path, other.kind, other.device, other.inode, other.size, other.seconds,
                        other.nanoseconds);
    }
};

std::mutex gMutex;
std::map<Key, std::weak_ptr<Decoded const>> gDecoded;

std::shared_ptr<Decoded const> decodeNow(std::string const& path, zkplatform::ImageKind kind)
{
    auto decoded = std::make_shared<Decoded>();
    std::vector<uint8_t> bytes;
    decoded->readStatus = zkplatform::readImageFileBytes(path, bytes);
    // A failed read is a result too: image and pict stay at their defaults, so readStatus has to
    // be looked at first.
    if (decoded->readStatus != zkplatform::kImageOk)
        return decoded;
    if (kind == zkplatform::ImageKind::PICT)
        decoded->pict = zkPictureDrawing::decodePict(bytes);
    else
        decoded->image = zkPictureDrawing::decodeImage(kind, bytes);
    return decoded;
}

// Entries whose decoding nobody holds any more.
void forgetUnheld()
{
    // Needs gMutex held, as decode does; erase answers the next iterator, so the walk survives
    // removals.
    for (auto it = gDecoded.begin(); it != gDecoded.end();)
        it = it->second.expired() ? gDecoded.erase(it) : std::next(it);
}

}  // namespace

std::shared_ptr<Decoded const> decode(std::string const& path, zkplatform::ImageKind kind)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return decodeNow(path, kind);  // which says what is wrong with it
    Key const key{path, kind, info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
    {
        std::lock_guard<std::mutex> lock(gMutex);
        auto const found = gDecoded.find(key);
        if (found != gDecoded.end())
            if (std::shared_ptr<Decoded const> held = found->second.lock())
                return held;
    }
    // Decoded without the lock, so that one slow file does not hold up the others. Two threads
    // that miss together each decode; the later entry replaces the earlier, whose holder keeps its
    // own.
    std::shared_ptr<Decoded const> decoded = decodeNow(path, kind);
    std::lock_guard<std::mutex> lock(gMutex);
    forgetUnheld();
    gDecoded[key] = decoded;
    return decoded;
}

}  // namespace zkPictureFiles
