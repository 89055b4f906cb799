#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "zkDeviceQuartz_OLD.h"
#include "zkDrawingOLD.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkLayerManager.h"
#include "zkLocalization.h"
#include "zkOutput_MAC.h"
#include "zkUserSettings.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"

namespace {

namespace fs = std::filesystem;
using zkGRAPH::zkImageProperties;

// A drawing run in a folder of its own, with the streams the host asks for.
struct ScriptRun {
    fs::path folder;
    zkUserSettings settings;
    std::unique_ptr<zkDrawingOLD> drawing;

    explicit ScriptRun(std::wstring const& script)
    {
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("zkoutput-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(folder);
        settings.setFilePath(folder.wstring());
        settings.setOutputStreamsInfo(
            {{zkImageProperties::kImageFormatPDF, 1}, {zkImageProperties::kImageFormatJPG, 1}});
        drawing = std::make_unique<zkDrawingOLD>(&settings);
        drawing->run(script);
    }
    ~ScriptRun() { fs::remove_all(folder); }

    zkOutput_MAC& output() const { return *static_cast<zkOutput_MAC*>(drawing->getOutput()); }
    std::wstring message() const
    {
        return drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03");
    }
};

TEST(zkOutput_MAC, WithoutStatementsOneDeviceYieldsThePdfAndJpegStreams)
{
    ScriptRun const run(L"OpenDrawing(120;80)");
    ASSERT_FALSE(run.drawing->isError());
    ASSERT_EQ(run.output().getNumOfDevices(), 1);
    EXPECT_EQ(run.output().getNthDevice(0)->getID(), zkDevice_OLD::kQuartz);
    ASSERT_EQ(run.output().getNumOfStreams(), 2);
    EXPECT_EQ(run.output().getNthStream(0)->getFormatID(), zkImage_OLD::kPDF);
    EXPECT_EQ(run.output().getNthStream(1)->getFormatID(), zkImage_OLD::kJPG);
    EXPECT_EQ(run.output().getStream(zkImage_OLD::kJPG), run.output().getNthStream(1));
    EXPECT_EQ(run.output().getStream(zkImage_OLD::kPNG), nullptr);
    EXPECT_EQ(run.output().getNthStream(-1), nullptr);
    EXPECT_EQ(run.output().getNthStream(2), nullptr);
}

TEST(zkOutput_MAC, StatementsShareOneDeviceAndWriteTheirFiles)
{
    ScriptRun const run(L"OpenDrawing(120;80)\nSaveAsPNGFile(\"a.png\")\nSaveAsPNGFile(\"b.png\")\n"
                  L"SaveAsEMFFile(\"c.emf\")\nSaveAsGIFFile(\"d.gif\")\n"
                  L"SaveAsJPGFile(\"e.jpg\";replace;\"ABCD\";max)\nSaveAsJPGFile(\"f.jpg\")");
    ASSERT_FALSE(run.drawing->isError()) << run.message();
    ASSERT_EQ(run.output().getNumOfDevices(), 1);
    zkDevice_OLD* device = run.output().getNthDevice(0);
    EXPECT_EQ(device->getNumOfTargets(), 5);  // EMF adds nothing, GIF a target
    EXPECT_TRUE(fs::exists(run.folder / "a.png"));
    EXPECT_TRUE(fs::exists(run.folder / "b.png"));
    EXPECT_FALSE(fs::exists(run.folder / "c.emf"));
    EXPECT_FALSE(fs::exists(run.folder / "d.gif"));
    auto* jpeg = static_cast<zkWriteFile_MAC*>(device->getLastTarget());
    EXPECT_EQ(jpeg->getCompressionQuality(), zkWriteExternal::kDefaultCompressionQuality);
    EXPECT_EQ(jpeg->compressionQualityToCodecQ(jpeg->getCompressionQuality()), 512);
    EXPECT_TRUE(fs::exists(run.folder / "e.jpg"));
}

TEST(zkOutput_MAC, QualityAndCreatorOfTheJpegStatement)
{
    ScriptRun const run(L"OpenDrawing(20;20)\nSaveAsJPGFile(\"e.jpg\";replace;\"ABCD\";max)");
    ASSERT_FALSE(run.drawing->isError()) << run.message();
    auto* target = static_cast<zkWriteFile_MAC*>(run.output().getNthDevice(0)->getLastTarget());
    EXPECT_EQ(target->getCompressionQuality(), 100);
    EXPECT_EQ(target->compressionQualityToCodecQ(100), 1023);
    EXPECT_EQ(target->getFileCreator(), target->stringToOSType(L"ABCD"));
}

TEST(zkOutput_MAC, LaterPdfStatementsReplaceOnlyTheEntriesTheyGive)
{
    ScriptRun const run(L"OpenDrawing(20;20)\nSaveAsPDFFile(\"a.pdf\";1;\"????\";\"First\";\"S\";\"Ann\")\n"
                  L"SaveAsPDFFile(\"b.pdf\";1;\"????\";\"Second\";\"\";\"\")");
    ASSERT_FALSE(run.drawing->isError()) << run.message();
    auto* device = static_cast<zkDeviceQuartz_OLD*>(run.output().getNthDevice(0));
    auto const& info = device->getPDFMetadata();
    EXPECT_EQ(info.at(zkDeviceQuartz_OLD::kPDFTitle).getWStringSTL(), L"Second");
    EXPECT_EQ(info.at(zkDeviceQuartz_OLD::kPDFSubject).getWStringSTL(), L"S");
    EXPECT_EQ(info.at(zkDeviceQuartz_OLD::kPDFAuthor).getWStringSTL(), L"Ann");
    EXPECT_TRUE(fs::exists(run.folder / "a.pdf"));
    EXPECT_TRUE(fs::exists(run.folder / "b.pdf"));
}

TEST(zkOutput_MAC, AHundredTargetsAtMost)
{
    for (int count : {100, 101}) {
        std::wstring script = L"OpenDrawing(20;20)";
        for (int i = 0; i < count; ++i)
            script += L"\nSaveAsGIFFile(\"g" + std::to_wstring(i) + L".gif\")";
        ScriptRun const run(script);
        if (count == 100) {
            EXPECT_FALSE(run.drawing->isError()) << run.message();
            EXPECT_EQ(run.output().getNthDevice(0)->getNumOfTargets(), 100);
        } else {
            ASSERT_TRUE(run.drawing->isError());
            EXPECT_EQ(run.drawing->getError()->getErrorCode(), zkError::kTooManyTargets);
            EXPECT_NE(run.message().find(L"Too many output files defined."), std::wstring::npos);
        }
    }
}

TEST(zkOutput_MAC, FormatsWithoutTheirDeviceAreRefused)
{
    for (std::wstring const statement : {L"SaveAsSVGFile(\"a.svg\")", L"SaveAsXAMLFile(\"a.xaml\")"}) {
        ScriptRun const run(L"OpenDrawing(20;20)\nSaveAsPNGFile(\"a.png\")\n" + statement);
        ASSERT_TRUE(run.drawing->isError());
        EXPECT_NE(run.message().find(L"is not available in this version."), std::wstring::npos);
        EXPECT_FALSE(fs::exists(run.folder / "a.png"));  // a failed run writes nothing
    }
}

// Fails while it draws, as a layer that cannot finish would.
class zkFailingLayers : public zkLayerManager {
public:
    zkFailingLayers() : zkLayerManager(static_cast<const zkUserSettings*>(nullptr)) {}
    void draw(zkDevice_OLD*) override { setError(zkError::kOutOfMemory, std::wstring(L"test/draw/1")); }
};

TEST(zkOutput_MAC, AFailedDrawingWritesNoFile)
{
    fs::path const folder = fs::temp_directory_path() / ("zkoutput-fail-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    zkUserSettings settings;
    zkOutput_MAC output(&settings);
    output.addDefaultDevice();
    zkDevice_OLD* device = output.getDefaultDevice();
    device->addTarget(zkExternal::kFile);
    auto* target = static_cast<zkWriteFile_MAC*>(device->getLastTarget());
    target->setFileName((folder / "half.png").wstring());
    target->setFormatID(zkImage_OLD::kPNG);
    target->setFileType(zkImage_OLD::kPNG);
    zkDrawingSpecs const specs(20, 20, 0);
    output.setUp(&specs);
    zkFailingLayers layers;
    output.write(&layers);
    ASSERT_TRUE(output.isError());
    EXPECT_EQ(output.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_FALSE(fs::exists(folder / "half.png"));
    fs::remove_all(folder);
}

} // namespace
