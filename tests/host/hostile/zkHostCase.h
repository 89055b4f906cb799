#ifndef ZK_HOST_CASE_H
#define ZK_HOST_CASE_H

// A whole-host test in a private folder of its own: case/ is the script's folder, where the
// host runs; pasteboard/, home/ and run/ are the user's folders that runHost hands it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../zkPrivateFolder.h"

// The names directly in `folder` that begin with `prefix` (the saves' temporaries: ".zkgraph-").
inline std::vector<std::string> namesBeginningWith(std::filesystem::path const& folder, std::string const& prefix)
{
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

class zkHostCase : public ::testing::Test {
protected:
    explicit zkHostCase(char const* stem) : mPrivate(stem) {}

    void SetUp() override
    {
        for (char const* name : {"case", "pasteboard", "home", "run"})
            std::filesystem::create_directories(mRoot / name);
    }
    std::filesystem::path folder() const { return mRoot / "case"; }
    // A plug-in folder of the suite's own: the build's plug-in and modules, with the stand-in of
    // the worker beside them, where the drawing layer looks for its worker first.
    std::vector<std::string> withStandInWorker(std::vector<std::string> args) const
    {
        namespace fs = std::filesystem;
        fs::path const plugin = mRoot / "plugin";
        fs::create_directories(plugin);
        fs::path const modules = fs::path(ZK_PDF_MODULE).parent_path();
        for (auto const& [name, target] : {std::pair{std::string("zkGRAPH.so"), fs::path(ZK_PLUGIN_MODULE)},
                                           {"zkpdfaccess.so", fs::path(ZK_PDF_MODULE)},
                                           {"zkpicturecodecs.so", modules / "zkpicturecodecs.so"},
                                           {"zkpdfpicture", fs::path(ZK_PDF_WORKER_STAND_IN)}})
            if (!fs::exists(fs::symlink_status(plugin / name)))
                fs::create_symlink(target, plugin / name);
        args.insert(args.begin(), {"--plugin", (plugin / "zkGRAPH.so").string()});
        return args;
    }

    zkPrivateFolder const mPrivate;
    std::filesystem::path const mRoot = mPrivate.path();
};

#endif
