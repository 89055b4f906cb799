/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#ifndef ZK_PRIVATE_FOLDER_H
#define ZK_PRIVATE_FOLDER_H

// A fresh folder below /tmp for one test, removed with all it holds when the test ends.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class zkPrivateFolder {
public:
    explicit zkPrivateFolder(std::string const& stem)
    {
        std::string pattern = "/tmp/" + stem + "_XXXXXX";
        // mkdtemp overwrites the six X's in place, so pattern then holds the real path.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no private folder " + pattern);
        mPath = pattern;
    }
    ~zkPrivateFolder()
    {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::filesystem::remove_all(mPath, ignored);
    }
    // A copy's destructor would delete the folder while the other object still used it.
    zkPrivateFolder(zkPrivateFolder const&) = delete;
    zkPrivateFolder& operator=(zkPrivateFolder const&) = delete;

    std::filesystem::path const& path() const { return mPath; }
    std::filesystem::path operator/(std::string const& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

#endif
