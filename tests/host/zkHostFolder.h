#ifndef ZK_HOST_FOLDER_H
#define ZK_HOST_FOLDER_H

// A fresh folder per test for scripts drawn through the host, with what the suites that
// check saved files by outside tools share: the tool check, file texts and decoded pictures
// (compared with other renderers' by zkPictureChecks.h).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "zkPictureChecks.h"
#include "zkgraph.h"
#include "zkplatform/imageio.h"

inline bool haveTool(char const* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// What a shell command writes on its standard output.
inline std::string commandOutput(std::string const& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        ::pclose(p);
    }
    return out;
}

class zkHostFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkgraph_host_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    void TearDown() override
    {
        if (!mFolder.empty())
            std::filesystem::remove_all(mFolder);
    }

    // Draws the script from this folder; plain file names land beside it.
    void run(std::string const& script)
    {
        std::ofstream(mFolder / "chart.zkg") << script;
        std::ostringstream out, err;
        int const status = zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, path("chart.zkg")},
                                       ZK_HOST_EXECUTABLE, out, err);
        ASSERT_EQ(status, kExitOk) << err.str();
    }
    std::string path(std::string const& name) const { return (mFolder / name).string(); }
    std::string text(std::string const& name) const
    {
        std::ifstream in(mFolder / name, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        return read.str();
    }
    zkplatform::RgbaImage decoded(std::string const& name) const { return ::decoded(path(name)); }
    // An example script with its own saves taken out.
    static std::string exampleWithoutSaves(char const* name)
    {
        std::ifstream in(std::filesystem::path(ZK_SOURCE_DIR) / "examples" / name);
        std::ostringstream read;
        read << in.rdbuf();
        std::string script = read.str();
        for (std::size_t at; (at = script.find("SaveAs")) != std::string::npos;) {
            std::size_t const end = script.find('\n', at);
            script.erase(at, end == std::string::npos ? end : end + 1 - at);
        }
        return script;
    }

    std::filesystem::path mFolder;
};

#endif
