#ifndef ZKEXTERNALSTESTSUPPORT_H
#define ZKEXTERNALSTESTSUPPORT_H

// A private world for the source and target tests: a volume root with the volume "Disk",
// a clipboard store of its own, and the working directory inside the root.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "zkError.h"
#include "zkExternal.h"
#include "zkLocalization.h"
#include "zkplatform/files.h"
#include "zkplatform/pasteboard.h"

namespace zkExternalsTest {

namespace fs = std::filesystem;

class World : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkexternals-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        fs::create_directories(mRoot + "/Disk/Folder");
        fs::create_directories(mRoot + "/work");
        fs::create_directories(mRoot + "/pasteboard");
        zkplatform::setVolumeRoot(mRoot);
        setenv("ZKGRAPH_PASTEBOARD", (mRoot + "/pasteboard").c_str(), 1);
        mOldDirectory = fs::current_path();
        fs::current_path(mRoot + "/work");
    }
    void TearDown() override
    {
        fs::current_path(mOldDirectory);
        zkplatform::setVolumeRoot("");
        unsetenv("ZKGRAPH_PASTEBOARD");
        fs::remove_all(mRoot);
    }

    // The POSIX path of a file on the volume Disk.
    std::string disk(std::string const& rest) const { return mRoot + "/Disk/" + rest; }

    static void writeFile(std::string const& path, std::string const& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string readFile(std::string const& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::vector<uint8_t> readBytes(std::string const& path)
    {
        std::string const text = readFile(path);
        return std::vector<uint8_t>(text.begin(), text.end());
    }
    // Names of the folder's entries, hidden ones included.
    static std::vector<std::string> entries(std::string const& folder)
    {
        std::vector<std::string> names;
        for (auto const& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string mRoot;
    fs::path mOldDirectory;
};

// The error's code and its location text, as the detail message shows them.
inline short errorCode(zkExternal const& object)
{
    return object.getError() ? object.getError()->getErrorCode() : zkError::kUnknownError;
}

inline bool hasLocation(zkExternal const& object, std::wstring const& location)
{
    if (!object.getError())
        return false;
    std::wstring const message =
        object.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"05");
    return message.find(location + L"\n") != std::wstring::npos ||
           message.find(location + L"\r") != std::wstring::npos;
}

}  // namespace zkExternalsTest

#endif
