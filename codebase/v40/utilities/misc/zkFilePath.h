#ifndef ZK_FILE_PATH_H
#define ZK_FILE_PATH_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// One file path held as text. It is only kept, compared and copied: nothing here splits,
// checks or opens it (the file layer does that when the path is used).
class zkFilePath {
public:
    zkFilePath();
    zkFilePath(zkString_v3 const& path);
    zkFilePath(zkFilePath const& other);
    zkFilePath& operator=(zkFilePath const& other);
    ~zkFilePath();

    zkString_v3 const& getPath() const { return mPath; }
    // A copy of the path's UTF-8 bytes, without a terminator.
    std::vector<unsigned char> getPathAsUTF8() const;
    bool hasPath() const;

    bool operator==(zkFilePath const& other) const;
    bool operator!=(zkFilePath const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mPath;
};

} // namespace zkGRAPH

#endif
