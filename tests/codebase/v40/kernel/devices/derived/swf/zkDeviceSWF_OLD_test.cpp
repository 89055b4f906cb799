/*
 * Drives the old SWF device through adding targets, opening, drawing and closing, and checks that
 * this leaves no SWF file and no clipboard content behind. What remains observable is the
 * bookkeeping: target counts, the error state and the file name a target ends up with. The fixture
 * moves the process into a temporary folder, so relative names such as chart.swf resolve there,
 * and the tests look at that folder after close.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "zkDeviceSWF_OLD.h"
#include "zkExternal.h"
#include "zkImage_OLD.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkplatform/pasteboard.h"

namespace fs = std::filesystem;

namespace {

// Runs in a fresh working folder with a clipboard of its own.
class SwfDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zkswf-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        // Saved before the folder changes, since TearDown has to go back to it.
        mOld = fs::current_path();
        fs::current_path(mRoot);
        fs::create_directories(mRoot / "clipboard");
        // The path is absolute, so it stays valid whatever the working folder is. It has to be set
        // before a test first touches the clipboard.
        setenv("ZKGRAPH_PASTEBOARD", (mRoot / "clipboard").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZKGRAPH_PASTEBOARD");
        // The process leaves the temporary folder before it is removed; otherwise the next test
        // would start in a folder that no longer exists.
        fs::current_path(mOld);
        fs::remove_all(mRoot);
    }
    static zkWriteFile_MAC* addFile(zkDeviceSWF_OLD& device, std::wstring const& name, short flag)
    {
        device.addTarget(zkExternal::kFile);
        // The cast is unchecked. It holds because the target added one line above is the last one
        // and is of the file kind.
        auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
        target->setFileName(name);
        target->setFileFlag(flag);
        target->setFormatID(zkImage_OLD::kSWF);
        target->setFileType(zkImage_OLD::kSWF);
        return target;
    }
    fs::path mRoot;
    fs::path mOld;
};

TEST_F(SwfDevice, ASaveChecksTheNameAndWritesNoFile)
{
    zkDeviceSWF_OLD device(nullptr);
    EXPECT_EQ(device.getID(), zkDevice_OLD::kSWF);
    addFile(device, L"chart.swf", zkWriteFile::kAddCounter);
    device.setWidth(100);
    device.setHeight(80);
    device.open();
    std::vector<float> const xs = {0, 10}, ys = {0, 10};
    // Both null pointers stand for absent objects, and the cast picks the overload that takes a
    // paint.
    device.drawLineArray2D(nullptr, static_cast<zkPaint_OLD*>(nullptr), xs, ys, nullptr);
    device.close();
    EXPECT_FALSE(device.isError());
    EXPECT_FALSE(fs::exists("chart.swf"));
    EXPECT_EQ(device.getNumOfStreams(), 0);
}

TEST_F(SwfDevice, AnExistingFileWithTheThrowErrorFlagIsAnErrorAndTheNextTargetIsUntouched)
{
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the device looks for it.
    std::ofstream("taken.swf") << "kept";
    std::ofstream("taken2.swf") << "kept";
    zkDeviceSWF_OLD device(nullptr);
    addFile(device, L"taken.swf", zkWriteFile::kThrowError);
    // It would fail in the same way if it were prepared.
    zkWriteFile_MAC* second = addFile(device, L"taken2.swf", zkWriteFile::kThrowError);
    // There is no open call: close alone has to bring the error to light. The first target fails,
    // and the device stops before it reaches the second.
    device.close();
    EXPECT_TRUE(device.isError());
    EXPECT_FALSE(second->isError());
}

// What the folder and the clipboard hold: every file's name and bytes.
std::string listing(fs::path const& root)
{
    std::string all;
    for (auto const& entry : fs::recursive_directory_iterator(root)) {
        // Folders add their path too, so a newly created empty folder would also change the
        // result.
        all += entry.path().string() + "\n";
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return all;
}

TEST_F(SwfDevice, AnExistingFileWithTheAddCounterFlagGetsAFreeNameAndStillNoFile)
{
    std::ofstream("chart.swf") << "kept";
    zkplatform::Pasteboard clipboard;
    ASSERT_EQ(clipboard.clear(), 0);
    ASSERT_EQ(clipboard.putFlavor(1, "public.utf8-plain-text", {'k', 'e', 'p', 't'}), 0);
    // Taken after the clipboard is filled and before the device exists. The clipboard folder lies
    // under mRoot, so one listing covers both.
    std::string const before = listing(mRoot);
    zkDeviceSWF_OLD device(nullptr);
    zkWriteFile_MAC* target = addFile(device, L"chart.swf", zkWriteFile::kAddCounter);
    device.addTarget(zkExternal::kClipboard);
    device.open();
    device.close();
    EXPECT_FALSE(device.isError());
    // A search, not an equality, so a folder in front of the name does not matter.
    EXPECT_NE(target->getFileName().find(L"chart-1.swf"), std::wstring::npos);
    EXPECT_EQ(listing(mRoot), before);
}

TEST_F(SwfDevice, OneTargetIsReportedWhateverIsAdded)
{
    zkDeviceSWF_OLD device(nullptr);
    EXPECT_EQ(device.getNumOfTargets(), 1);
    // These two kinds are passed over without an error, so the count stays at 0.
    for (short kind : {zkExternal::kUnknown, zkExternal::kResource}) {
        device.addTarget(kind);
        EXPECT_EQ(device.countTargets(), 0);
    }
    EXPECT_FALSE(device.isError());
    for (short kind : {zkExternal::kClipboard, zkExternal::kFile, zkExternal::kStream})
        device.addTarget(kind);
    EXPECT_EQ(device.countTargets(), 3);
    // getNumOfTargets answers 1 for no targets and for three alike; countTargets gives the real
    // number.
    EXPECT_EQ(device.getNumOfTargets(), 1);
    EXPECT_EQ(device.getLastTarget()->getTargetID(), zkExternal::kStream);
    EXPECT_FALSE(device.isError());
}

TEST_F(SwfDevice, AClipboardTargetIsOpenedAndClosedWithoutError)
{
    zkDeviceSWF_OLD device(nullptr);
    device.addTarget(zkExternal::kClipboard);
    device.addTarget(zkExternal::kStream);
    device.close();
    EXPECT_FALSE(device.isError());
}

} // namespace
