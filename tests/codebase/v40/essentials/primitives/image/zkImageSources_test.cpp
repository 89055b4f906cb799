#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "zkDictionary_v3.h"
#include "zkEncodeConstants.h"
#include "zkException.h"
#include "zkFilePath.h"
#include "zkImage.h"
#include "zkImageProperties.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;

namespace {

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

}  // namespace
