#ifndef ZK_EXPORT_ABC_H
#define ZK_EXPORT_ABC_H

#include <cstdint>

namespace zkGRAPH {

// What every requested output shares: what to do when its file exists already.
class zkExport_ABC {
public:
    zkExport_ABC() = delete;

    static constexpr int32_t kFileAddCounter = 1;
    static constexpr int32_t kFileReplace = 2;
    static constexpr int32_t kFileThrowError = 3;
    static constexpr int32_t kFileAppend = 4;
    static constexpr int32_t kFileExistsDefault = kFileReplace;
};

} // namespace zkGRAPH

#endif
