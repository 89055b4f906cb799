/*
 * Checks that the text of an image_data element is kept byte for byte, that characters too large
 * for a byte are refused, and that copies own their bytes. The helpers wrap the text in a document
 * that leads down kPath, and elementFrom fetches the element from the tree for the constructor.
 * zkImageData doesn't decode: getData returns the base64 as written, and the last test passes it
 * to zkEncodeBase64 itself. That test also needs a POSIX shell and ImageMagick's identify command.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../zkMarkupTestSupport.h"
#include "zkEncodeBase64.h"
#include "zkEncodePNG.h"
#include "zkErrorConstants.h"
#include "zkImageData.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

char const* const kPath = "drawing/circle/fill/texture_image/image_data";

// The attributes follow the tag name directly, so a non-empty string has to start with a space.
zkXMLTree imageData(std::string const& attributes, std::string const& text)
{
    return treeOf("<drawing><circle><fill><texture_image><image_data" + attributes + ">" +
                  text + "</image_data></texture_image></fill></circle></drawing>");
}

// The same document with a text of any characters.
zkXMLTree imageDataWide(std::wstring const& text)
{
    return zkXMLTree(zkMarkupValueTest::settings(false),
                     zkString_v3(L"<zkgraph><drawing><circle><fill><texture_image><image_data>" +
                                 text +
                                 L"</image_data></texture_image></fill></circle></drawing>"
                                 L"</zkgraph>"));
}

std::string textOf(std::vector<unsigned char> const& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(zkImageData, KeepsTheTextAsWritten)
{
    struct Case {
        char const* attributes;
        std::string text;
        char const* id;
    };
    Case const cases[] = {
        {"", "", "_image_data-1"},
        {" id=\"logo\"", "iVBORw0K\nGgo=", "logo"}, // 12 characters, the line break too
        {" format=\"png\" encoding=\"base64\"", "  AAAA  ", "_image_data-1"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        zkSettings const settings;
        // A new counter for each case, so that an element without an id gets the number 1 every
        // time.
        zkObjectCounter counter;
        zkXMLTree const tree = imageData(c.attributes, c.text);
        zkImageData const data(settings, counter, elementFrom(tree, kPath));
        EXPECT_EQ(data.getProperties().getImageFormatID(), zkImageProperties::kImageFormatPNG);
        EXPECT_EQ(data.getProperties().getEncodeFormatID(), zkEncodeConstants::kBase64);
        // The other properties keep their defaults.
        EXPECT_EQ(data.getProperties().getWidth(), 0ul);
        EXPECT_EQ(data.getProperties().getNumOfBitsPerPixel(), 24ul);
        // Spaces and line breaks count as data: the two spaces on either side of AAAA are still
        // there.
        EXPECT_EQ(textOf(data.getData()), c.text);
        EXPECT_EQ(data.getID().getStringSTL(), c.id);
    }
}

// A character above 255 has no byte: its low 8 bits would be another character (U+0141 is
// "A", a base64 letter) and a wrong picture without a word. It is refused instead.
TEST(zkImageData, ACharacterAbove255IsRefused)
{
    struct Case {
        std::wstring text;
        char const* info;
    };
    // The report gives the code in decimal and the position from zero: U+0141 is 321 and stands
    // after two letters, at index 2.
    Case const cases[] = {
        {L"AA\u0141=", "character: 321\nindex: 2\n"},
        {L"\u20AC", "character: 8364\nindex: 0\n"},
    };
    for (Case const& c : cases) {
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = imageDataWide(c.text);
        auto const failure =
            failureOf([&] { zkImageData(settings, counter, elementFrom(tree, kPath)); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLAttributeValueInvalid);
        EXPECT_EQ(failure.info, c.info);
    }
    // Latin-1 characters are bytes.
    zkSettings const settings;
    zkObjectCounter counter;
    // 255 is the largest character that fits, and it becomes the single byte 0xFF.
    zkXMLTree const tree = imageDataWide(L"\u00FF");
    EXPECT_EQ(zkImageData(settings, counter, elementFrom(tree, kPath)).getData(),
              std::vector<unsigned char>{0xFF});
}

TEST(zkImageData, CopiesOwnTheirBytes)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = imageData(" id=\"d\"", "QUJD");
    zkXMLTree const empty = imageData("", "");
    auto source = std::make_unique<zkImageData>(settings, counter, elementFrom(tree, kPath));
    std::unique_ptr<zkImageData> const cloned(source->clone());
    zkImageData assigned(settings, otherCounter, elementFrom(empty, kPath));
    assigned = *source;
    source.reset();
    for (zkImageData const* data : {cloned.get(), &assigned}) {
        EXPECT_EQ(textOf(data->getData()), "QUJD");
        EXPECT_EQ(data->getID().getStringSTL(), "d");
        // The source and the target were each the first of their own counter, so this holds
        // whether or not assignment carries the number over.
        EXPECT_EQ(data->getRefID(), 1);
    }
    // Assignment takes over id and bytes but leaves the target on its own counter.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                           zkSerialize::kAddAllSubLevels, 0, "").getStringSTL();
    for (char const* name : {"kEncodingDefault", "mImageFormatID", "mData"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}

// A PNG written into a document in base64 lines comes back whole: ImageMagick reads the
// decoded bytes at the picture's size.
TEST(zkImageData, APictureInBase64LinesDecodesToItsPNG)
{
    unsigned long const width = 7, height = 5;
    zkImageProperties properties;
    properties.setWidth(width);
    properties.setHeight(height);
    // Three bytes for each of the 35 pixels, as the default is 24 bits per pixel: 105 bytes.
    std::vector<unsigned char> pixels(width * height * 3);
    // The cast keeps the low 8 bits, so the values wrap: i = 7 gives 259 and is stored as 3.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 37);
    std::vector<unsigned char> png;
    zkEncodePNG().encode(png, pixels, properties);
    std::vector<unsigned char> base64;
    zkEncodeBase64().encode(base64, png, 0, 40);
    std::string const text(base64.begin(), base64.end());
    // Different positions mean at least two line breaks; with one or none the two results would be
    // equal.
    ASSERT_NE(text.find('\n'), text.rfind('\n')); // several lines

    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = imageData("", text);
    zkImageData const data(settings, counter, elementFrom(tree, kPath));
    EXPECT_EQ(textOf(data.getData()), text);
    std::vector<unsigned char> decoded;
    zkEncodeBase64().decode(decoded, data.getData(), 0);
    EXPECT_EQ(decoded, png);

    // The process id keeps test runs at the same time from sharing a file.
    std::filesystem::path const file =
        std::filesystem::temp_directory_path() /
        ("zkImageData_" + std::to_string(::getpid()) + ".png");
    // The stream is a temporary: it is closed at the end of this statement, so the bytes are
    // written out before identify opens the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<char const*>(decoded.data()),
               static_cast<std::streamsize>(decoded.size()));
    std::string const command = "identify -format '%m %w %h' '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 128> buffer{};
    std::string answer;
    while (fgets(buffer.data(), buffer.size(), pipe))
        answer += buffer.data();
    // A shell that can't find identify exits non-zero and fails here. The check isn't fatal, so
    // the file is still removed.
    EXPECT_EQ(pclose(pipe), 0);
    std::filesystem::remove(file);
    EXPECT_EQ(answer, "PNG 7 5");
}
