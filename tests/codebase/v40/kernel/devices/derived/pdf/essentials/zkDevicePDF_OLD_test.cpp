#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "zkDevicePDF_OLD.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkImage_OLD.h"
#include "zkStreamStringOut.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"
#include "../../../../../essentials/externals/zkExternalsTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs in a private world: its own working folder (where plain target names land) and
// clipboard.
class PdfOldDevice : public zkExternalsTest::World {
protected:
    static std::string read(fs::path const& name) { return readFile(name.string()); }
    static std::string run(std::string const& command, int* status)
    {
        std::string out;
        if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
            char buf[256];
            while (std::fgets(buf, sizeof buf, p))
                out += buf;
            *status = ::pclose(p);
        }
        return out;
    }
    static std::string content(zkDevicePDF_OLD const& device)
    {
        zkGRAPH::zkStreamStringOut out;
        device.getPage().getBuffer(out);
        return out.getBuffer()->str();
    }
    static std::string bytes(zkDevicePDF_OLD const& device)
    {
        return std::string(device.getData().begin(), device.getData().end());
    }
    // A file target as the output manager sets one up for a PDF statement.
    static zkWriteFile_MAC* addFile(zkDevicePDF_OLD& device, std::wstring const& name, short flag)
    {
        device.addTarget(zkExternal::kFile);
        auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
        target->setFileName(name);
        target->setFileFlag(flag);
        target->setFormatID(zkImage_OLD::kPDF);
        target->setFileType(zkImage_OLD::kPDF);
        return target;
    }
};

TEST_F(PdfOldDevice, AnEmptyDrawingIsAValidDocumentWithItsTexts)
{
    zkDevicePDF_OLD device(nullptr);
    EXPECT_EQ(device.getID(), zkDevice_OLD::kPDF);
    addFile(device, L"chart.pdf", zkWriteFile::kReplace);
    device.setWidth(400);
    device.setHeight(300);
    device.setTitle(L"Sales");
    device.setTitle(L"");
    device.setAuthor(L"Jürgen");
    device.setSubject(L"Quarter");
    device.setKeywords(L"bar");
    device.setCreator(L"zkGRAPH tests");
    device.open();
    EXPECT_EQ(content(device), "1 0 0 -1 0 300 cm\r\n");
    device.close();
    ASSERT_FALSE(device.isError());
    std::string const pdf = read("chart.pdf");
    EXPECT_EQ(pdf, bytes(device));
    EXPECT_EQ(pdf.compare(0, 8, "%PDF-1.4"), 0) << pdf.substr(0, 20);
    EXPECT_NE(pdf.find("/MediaBox [0 0 400 300]"), std::string::npos);
    EXPECT_NE(pdf.find("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]"), std::string::npos);

    int status = 0;
    std::string const check = run("qpdf --check chart.pdf", &status);
    EXPECT_EQ(status, 0) << check;
    std::string const info = run("pdfinfo chart.pdf", &status);
    EXPECT_EQ(status, 0) << info;
    EXPECT_NE(info.find("Page size:       400 x 300 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Sales"), std::string::npos) << info;
    EXPECT_NE(info.find("Author:          Jürgen"), std::string::npos) << info;
    EXPECT_NE(info.find("Subject:         Quarter"), std::string::npos) << info;
    EXPECT_NE(info.find("Keywords:        bar"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         zkGRAPH tests"), std::string::npos) << info;
}

TEST_F(PdfOldDevice, NoTargetsKeepsTheFileInMemory)
{
    zkDevicePDF_OLD device(nullptr);
    device.setWidth(10);
    device.setHeight(20.5f);
    device.open();
    EXPECT_EQ(content(device), "1 0 0 -1 0 20.5 cm\r\n");
    device.close();
    EXPECT_FALSE(device.isError());
    EXPECT_NE(bytes(device).find("%%EOF"), std::string::npos);
    EXPECT_EQ(device.getNumOfStreams(), 1);
    EXPECT_EQ(device.getNthStream(0), nullptr);
}

TEST_F(PdfOldDevice, TargetKinds)
{
    zkDevicePDF_OLD device(nullptr);
    EXPECT_EQ(device.getLastTarget(), nullptr);
    for (short const kind : {short(0), short(2), short(5), short(-1)})
        device.addTarget(kind);
    EXPECT_EQ(device.getNumOfTargets(), 0);
    EXPECT_FALSE(device.isError());
    short n = 0;
    for (short const kind : {zkExternal::kClipboard, zkExternal::kFile, zkExternal::kStream}) {
        device.addTarget(kind);
        EXPECT_EQ(device.getNumOfTargets(), ++n);
        ASSERT_NE(device.getLastTarget(), nullptr);
        EXPECT_EQ(device.getLastTarget()->getTargetID(), kind);
    }
}

TEST_F(PdfOldDevice, FileClipboardAndStreamReceiveTheSameBytes)
{
    zkDevicePDF_OLD device(nullptr);
    addFile(device, L"both.pdf", zkWriteFile::kReplace);
    device.addTarget(zkExternal::kClipboard);
    device.addTarget(zkExternal::kStream);
    device.setWidth(40);
    device.setHeight(30);
    device.open();
    EXPECT_EQ(device.getNthStream(0), nullptr);
    device.close();
    ASSERT_FALSE(device.isError());
    std::string const document = read("both.pdf");
    ASSERT_EQ(document, bytes(device));
    bool onClipboard = false;
    for (auto const& entry : fs::recursive_directory_iterator(fs::path(mRoot) / "pasteboard"))
        if (entry.is_regular_file() && read(entry.path()) == document)
            onClipboard = true;
    EXPECT_TRUE(onClipboard);

    zkWriteStream_MAC* stream = device.getNthStream(0);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(device.getNthStream(7), stream);
    EXPECT_EQ(device.getNumOfStreams(), 1);
    EXPECT_EQ(stream->getFormatID(), zkImage_OLD::kPDF);
    EXPECT_FLOAT_EQ(stream->getWidth(), 40);
    EXPECT_FLOAT_EQ(stream->getHeight(), 30);
    ASSERT_NE(stream->getDataRef(), nullptr);
    EXPECT_EQ(std::string(stream->getDataRef()->begin(), stream->getDataRef()->end()), document);
}

TEST_F(PdfOldDevice, AFailedTargetStopsTheRest)
{
    // The second target refuses to replace an existing file: the third is not served.
    std::ofstream("taken.pdf") << "kept";
    zkDevicePDF_OLD device(nullptr);
    device.setWidth(10);
    device.setHeight(10);
    addFile(device, L"first.pdf", zkWriteFile::kReplace);
    addFile(device, L"taken.pdf", zkWriteFile::kThrowError);
    device.addTarget(zkExternal::kStream);
    device.open();
    device.close();
    EXPECT_TRUE(device.isError());
    EXPECT_EQ(read("first.pdf"), bytes(device));
    EXPECT_EQ(read("taken.pdf"), "kept");
    EXPECT_EQ(device.getNthStream(0), nullptr);
}

} // namespace
