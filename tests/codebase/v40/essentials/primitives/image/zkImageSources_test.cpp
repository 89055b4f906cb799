#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkClipboard.h"
#include "zkDictionary_v3.h"
#include "zkEncodeConstants.h"
#include "zkException.h"
#include "zkFile.h"
#include "zkFilePath.h"
#include "zkImage.h"
#include "zkImageProperties.h"
#include "zkStreamBinary.h"
#include "zkplatform/imageio.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/quartz_pdf.h"

using namespace zkGRAPH;

namespace {

using Bytes = std::vector<uint8_t>;

zkString_v3 text(char const* value) { return zkString_v3(value, zkString_v3::kEncodingUndefined); }

long errorOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkException const& e) {
        return e.getErrorID();
    }
    return 0;
}

Bytes png(int width, int height)
{
    zkplatform::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(std::size_t(width * height * 4), 255);
    Bytes out;
    zkplatform::encodeImage(image, zkplatform::kTypePNG, out);
    return out;
}

Bytes pdf(double width, double height)
{
    Bytes out;
    auto canvas = zkplatform::PdfCanvas::createForSink(
        [&out](uint8_t const* bytes, std::size_t count) { out.insert(out.end(), bytes, bytes + count); },
        zkplatform::DrawRect{0, 0, width, height}, {});
    canvas->beginPage();
    canvas->endPage();
    canvas->close();
    return out;
}

class Sources : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkimages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
        std::filesystem::create_directories(mFolder + "/pasteboard");
        setenv("ZKGRAPH_PASTEBOARD", (mFolder + "/pasteboard").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZKGRAPH_PASTEBOARD");
        std::filesystem::remove_all(mFolder);
    }
    zkFile fileAt(std::string const& path) const
    {
        zkMetadata_v3 metadata;
        metadata.set(text(zkDictionary_v3::kFile), text(zkMetadata_v3::kFilePathPOSIX),
                     zkString_v3(path, zkString_v3::kEncodingUndefined));
        return zkFile(metadata);
    }
    void write(std::string const& name, Bytes const& bytes) const
    {
        std::ofstream(mFolder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<char const*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::string mFolder;
};

TEST(zkImage, BytesAsTheyAreOrAsBase64)
{
    zkImage const empty;
    EXPECT_FALSE(empty.hasPaint());
    zkImageProperties properties;
    zkImage const image(zkStreamBinary(properties, {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_TRUE(image.hasPaint());
    EXPECT_TRUE(image.getMetadata().serialize(0, 0, 0, 0, zkString_v3()).isEmpty());
    zkStreamBinary stream;
    image.getAsImageStream(stream, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kNone);
    EXPECT_EQ(stream.getNumOfBytes(), 10u);
    image.getAsImageStream(stream, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kBase64);
    EXPECT_EQ(std::string(stream.getData().begin(), stream.getData().end()), "MDEyMzQ1Njc4OQ==");
    EXPECT_EQ(errorOf([&] { image.getAsImageStream(stream, 0, 1); }), 2023);
}

TEST(zkImage, KnownByItsPathAlone)
{
    zkMetadata_v3 metadata;
    metadata.set(text(zkDictionary_v3::kImage), text(zkMetadata_v3::kImageTypeID), 1L);
    zkImage const image(zkFilePath(text("Disk/Charts/a.png")), metadata);
    EXPECT_TRUE(image.getData().empty());
    EXPECT_TRUE(image.hasPaint());
    EXPECT_EQ(image.getSourcePath(), zkFilePath(text("Disk/Charts/a.png")));
    EXPECT_EQ(image.getTypeID(), 1);

    zkImage copy;
    copy = image;
    EXPECT_EQ(copy.getSourcePath(), image.getSourcePath());
    std::unique_ptr<zkImage> const clone(image.clone());
    EXPECT_TRUE(clone->getSourcePath().hasPath());
    std::string const dump = image.serialize(2, 1, 2, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(dump.find("Disk/Charts/a.png"), std::string::npos) << dump;

    zkImage const unnamed{zkFilePath(), zkMetadata_v3()};
    EXPECT_FALSE(unnamed.hasPaint());
}

TEST_F(Sources, FileNamesExtensionsAndTypes)
{
    zkFile const file = fileAt("/Volumes/Data/Charts/sales.png");
    EXPECT_EQ(file.getFileName().getWStringSTL(), L"sales.png");
    EXPECT_EQ(file.getFileNameExtension().getWStringSTL(), L"png");
    EXPECT_EQ(file.getImageTypeID(), zkImageProperties::kImageFormatPNG);
    EXPECT_EQ(errorOf([&] { fileAt("/x/SALES.PNG").getImageTypeID(); }), 4016);
    EXPECT_EQ(errorOf([&] { fileAt("/x/sales").getImageTypeID(); }), 4015);
    EXPECT_EQ(errorOf([&] { fileAt("sales.png").getFileName(); }), 4011);
    EXPECT_EQ(errorOf([&] { zkFile(zkMetadata_v3()).getImageTypeID(); }), 3120);
}

TEST_F(Sources, FileSizesFromPixelsAndPages)
{
    write("a.png", png(5, 3));
    write("a.pdf", pdf(612, 792.5));
    write("a.tif", png(5, 3));
    write("bad.png", {'x'});
    zkFile const image = fileAt(mFolder + "/a.png");
    EXPECT_DOUBLE_EQ(image.getImageWidth(), 5);
    EXPECT_DOUBLE_EQ(image.getImageHeight(), 3);
    zkFile const page = fileAt(mFolder + "/a.pdf");
    EXPECT_DOUBLE_EQ(page.getImageWidth(), 612);
    EXPECT_DOUBLE_EQ(page.getImageHeight(), 792.5);
    zkFile const tiff = fileAt(mFolder + "/a.tif");
    EXPECT_EQ(tiff.createCGImageRef(), nullptr);
    EXPECT_DOUBLE_EQ(tiff.getImageWidth(), 0);
    EXPECT_EQ(errorOf([&] { fileAt(mFolder + "/bad.png").getImageWidth(); }), 5000);
    EXPECT_EQ(errorOf([&] { fileAt(mFolder + "/none.pdf").getImageWidth(); }), 5000);
}

TEST_F(Sources, ClipboardTypeIsTheLastConformingFlavour)
{
    struct Case {
        std::vector<std::string> flavours;
        long type;
        long error;
    } const cases[] = {
        {{"com.adobe.pdf", "public.png"}, zkImageProperties::kImageFormatPNG, 0},
        {{"public.png", "com.adobe.pdf"}, zkImageProperties::kImageFormatPDF, 0},
        {{"public.utf8-plain-text"}, 0, 4500},
        {{}, zkImageProperties::kImageFormatUnknown, 0},
    };
    for (auto const& c : cases) {
        zkplatform::Pasteboard clipboard;
        clipboard.clear();
        for (std::string const& flavour : c.flavours)
            clipboard.putFlavor(1, flavour, {1});
        zkClipboard const source{zkMetadata_v3()};
        long type = 0;
        EXPECT_EQ(errorOf([&] { type = source.getImageTypeID(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(type, c.type);
        }
    }
}

TEST_F(Sources, ClipboardImagesAndPages)
{
    zkplatform::Pasteboard clipboard;
    clipboard.clear();
    clipboard.putFlavor(1, "public.png", png(4, 2));
    zkClipboard const image{zkMetadata_v3()};
    EXPECT_DOUBLE_EQ(image.getImageWidth(), 4);
    EXPECT_DOUBLE_EQ(image.getImageHeight(), 2);

    clipboard.clear();
    clipboard.putFlavor(1, "public.tiff", {1, 2});
    zkClipboard const tiff{zkMetadata_v3()};
    EXPECT_EQ(errorOf([&] { tiff.createCGImageRef(); }), 4501);

    clipboard.clear();
    clipboard.putFlavor(1, "com.adobe.pdf", pdf(30, 20));
    zkClipboard const page{zkMetadata_v3()};
    EXPECT_DOUBLE_EQ(page.getImageWidth(), 30);
}

}  // namespace
