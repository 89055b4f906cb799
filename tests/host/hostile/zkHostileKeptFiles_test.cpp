// What a run must leave as it was when it writes beside other data: the clipboard's item when
// "SendToClipboard" finds a full disk, and the script's own saves when --out names the
// folder they went to. Each runs `zkgraph` in a child process inside a private folder,
// bounded in time (zkHostRun.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace {

std::string textOf(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(fs::path const& path, std::string const& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

bool exitedWith(HostRun const& run, int status)
{
    return run.finished && WIFEXITED(run.status) && WEXITSTATUS(run.status) == status;
}

// Every file below a folder with its bytes, by its path inside the folder.
std::map<std::string, std::string> contentsOf(fs::path const& folder)
{
    std::map<std::string, std::string> contents;
    for (auto const& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            contents[fs::relative(entry.path(), folder).string()] = textOf(entry.path());
    return contents;
}

// The names and sizes of such contents, for a message.
std::string summaryOf(std::map<std::string, std::string> const& contents)
{
    std::string summary;
    for (auto const& [name, bytes] : contents)
        summary += name + " (" + std::to_string(bytes.size()) + " bytes, starts \"" + bytes.substr(0, 12) + "\") ";
    return summary;
}

// A small file system of its own (a memory one), which a test can fill up; none where the
// test may not mount one.
class SmallDisk {
public:
    explicit SmallDisk(fs::path const& at) : mAt(at)
    {
        fs::create_directories(at);
        mMounted = ::mount("zkgraph-small-disk", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m") == 0;
    }
    ~SmallDisk()
    {
        if (mMounted)
            ::umount2(mAt.c_str(), MNT_DETACH);
    }
    SmallDisk(SmallDisk const&) = delete;
    SmallDisk& operator=(SmallDisk const&) = delete;

    bool mounted() const { return mMounted; }
    fs::path const& path() const { return mAt; }
    // Fills the disk with one file until `room` bytes are left.
    void leaveRoom(std::size_t room) const
    {
        struct statvfs disk {};
        ::statvfs(mAt.c_str(), &disk);
        std::size_t const free = std::size_t(disk.f_bavail) * disk.f_bsize;
        std::ofstream(mAt / "filler", std::ios::binary) << std::string(free > room ? free - room : 0, 'f');
    }
    void empty() const { fs::remove(mAt / "filler"); }

private:
    fs::path mAt;
    bool mMounted = false;
};

class KeptFiles : public zkHostCase {
protected:
    KeptFiles() : zkHostCase("zkgraph_kept_files") {}
    // Draws the script, saved in case/ under `name`, with the clipboard in `clipboard`.
    HostRun draw(std::string const& name, std::string const& script, fs::path const& clipboard,
                 std::vector<std::string> args = {}) const
    {
        writeText(folder() / name, script);
        args.push_back(name);
        return runHost(args, folder(), mRoot, std::nullopt, {{"ZKGRAPH_PASTEBOARD", clipboard.string()}});
    }

};

// A page large enough that its full-quality JPEG takes many times the room of its PDF.
std::string const kLargePage = "OpenDrawing(1600;1200)\nChartData(3 -2 5 8 1 7 4 6 2 9)\nBarChart()\n"
                               "SendToClipboard()\nCloseDrawing()";

} // namespace

// "SendToClipboard" on a disk without room for its item, or with room for the PDF but not the
// JPEG, fails with the clipboard's store error, and the item of the clipboard before it stays
// whole: the same files with the same bytes, the same generation, nothing left beside them.
TEST_F(KeptFiles, AClipboardWriteOnAFullDiskLeavesTheOldItem)
{
    SmallDisk const disk(mRoot / "small");
    if (!disk.mounted())
        GTEST_SKIP() << "no file system of its own can be mounted here (it takes the right to mount)";
    fs::path const measured = mRoot / "measured";
    HostRun const measure = draw("large.zkg", kLargePage, measured);
    ASSERT_TRUE(exitedWith(measure, 0)) << measure.err;
    std::size_t const pdfSize = fs::file_size(measured / "item-1" / "01-com.adobe.pdf");
    std::size_t const jpegSize = fs::file_size(measured / "item-1" / "02-public.jpeg");
    std::size_t const page = 4096;
    // The PDF's pages, the generation's and one spare: less than the JPEG needs.
    std::size_t const roomForThePdf = (pdfSize / page + 3) * page;
    ASSERT_GT(jpegSize, roomForThePdf + 4 * page) << "the JPEG must not fit where the PDF does";

    fs::path const clipboard = disk.path() / "pasteboard";
    HostRun const before = draw("small.zkg", "OpenDrawing(120;40)\nSendToClipboard()\nCloseDrawing()", clipboard);
    ASSERT_TRUE(exitedWith(before, 0)) << before.err;
    std::map<std::string, std::string> const old = contentsOf(clipboard);
    ASSERT_EQ(old.count("item-1/01-com.adobe.pdf"), 1u);
    ASSERT_EQ(old.count("item-1/02-public.jpeg"), 1u);

    for (std::size_t room : {std::size_t(0), roomForThePdf}) {
        SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
        disk.leaveRoom(room);
        HostRun const run = draw("large.zkg", kLargePage, clipboard);
        disk.empty();
        EXPECT_TRUE(exitedWith(run, 1)) << run.status << "\n" << run.err;
        EXPECT_NE(run.err.find("Clipboard error. (-4101)"), std::string::npos) << run.err;
        std::map<std::string, std::string> const now = contentsOf(clipboard);
        EXPECT_TRUE(now == old) << summaryOf(now) << "\ninstead of\n" << summaryOf(old);
        std::vector<std::string> names;
        for (auto const& entry : fs::directory_iterator(clipboard))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{".lock", "generation", "item-1"}));
    }
}

// --out naming the script's own folder: the host's pictures never replace a file the script
// saved there in the same run (a JPEG the script saved under the replace flag over an older
// file, and one saved under the host's second name) but take the next number; a file of the
// host's name that was there before the run and that the script left alone is replaced.
TEST_F(KeptFiles, OutIntoTheScriptsFolderKeepsTheScriptsOwnSaves)
{
    std::string const script = "OpenDrawing(160;90)\nChartData(1 2 3)\nBarChart()\n"
                               "SaveAsJPGFile(\"chart.jpg\";replace)\nSaveAsJPGFile(\"chart-2.jpg\";replace)\n"
                               "CloseDrawing()";
    fs::path const clipboard = mRoot / "pasteboard";
    HostRun const reference = draw("chart.zkg", script, clipboard);
    ASSERT_TRUE(exitedWith(reference, 0)) << reference.err;
    std::string const ownJpeg = textOf(folder() / "chart.jpg");
    ASSERT_FALSE(ownJpeg.empty());
    ASSERT_EQ(textOf(folder() / "chart-2.jpg"), ownJpeg);

    writeText(folder() / "chart.jpg", "an older picture");
    fs::remove(folder() / "chart-2.jpg");
    writeText(folder() / "chart.pdf", "an older document");
    HostRun const run = draw("chart.zkg", script, clipboard, {"--out", "."});
    ASSERT_TRUE(exitedWith(run, 0)) << run.err;

    EXPECT_EQ(textOf(folder() / "chart.jpg"), ownJpeg) << "the script's own save stays";
    EXPECT_EQ(textOf(folder() / "chart-2.jpg"), ownJpeg) << "the script's own save stays";
    std::smatch listed;
    ASSERT_TRUE(std::regex_search(run.out, listed, std::regex("JPEG (\\d+) (\\S+)"))) << run.out;
    ASSERT_EQ(listed[2].str(), "chart-3.jpg");
    EXPECT_EQ(fs::file_size(folder() / "chart-3.jpg"), std::stoul(listed[1].str()));
    zkplatform::RgbaImage jpeg;
    ASSERT_EQ(zkplatform::decodeImageFile((folder() / "chart-3.jpg").string(), jpeg), zkplatform::kImageOk);
    EXPECT_EQ(jpeg.width, 160);
    EXPECT_NE(run.out.find(" chart.pdf\n"), std::string::npos) << run.out;
    EXPECT_EQ(textOf(folder() / "chart.pdf").rfind("%PDF", 0), 0u) << "the older document is replaced";
}
