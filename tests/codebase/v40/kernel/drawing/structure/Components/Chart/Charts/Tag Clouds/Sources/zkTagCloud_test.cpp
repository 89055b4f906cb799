// The tag cloud: words counted exactly, font sizes growing with the count, frames measured in
// those sizes, and nothing drawn.
#include "../../../Data/Sources/zkDataTestSupport.h"
#include "../../../../../../../devices/base/zkRecordingDevice_OLD.h"

#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkTagCloud.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using zkGRAPH::zkTagCloud;

struct TagCloud : ::testing::Test {
    zkUserSettings settings;

    std::unique_ptr<zkTagCloud> cloud(const std::vector<std::wstring>& words)
    {
        auto statement = zkDataTest::statement(settings, zkFunction::kTagCloud, {});
        auto made = std::make_unique<zkTagCloud>(statement.get());
        made->setWords(std::vector<zkGRAPH::zkString_v3>(words.begin(), words.end()));
        return made;
    }

    static std::vector<std::pair<unsigned long, std::wstring>> entries(const zkTagCloud& c)
    {
        std::vector<std::pair<unsigned long, std::wstring>> result;
        for (const auto& [count, word] : c.getFrequencies())
            result.push_back({count, word.getWStringSTL()});
        return result;
    }
};

// The statement's texts are not words: a cloud starts empty and takes its words as they are set.
TEST_F(TagCloud, AStatementGivesNoWordsTheSetterDoes)
{
    auto statement = zkDataTest::statement(settings, zkFunction::kTagCloud, {L"a", L"b", L"a"});
    zkTagCloud c(statement.get());
    EXPECT_TRUE(c.getWords().empty());
    c.setUp();
    EXPECT_TRUE(c.getFrequencies().empty());
    EXPECT_TRUE(c.getTagFrames().empty());
    c.setWords({zkGRAPH::zkString_v3(L"a"), zkGRAPH::zkString_v3(L"b"), zkGRAPH::zkString_v3(L"a")});
    c.setUp();
    using E = std::vector<std::pair<unsigned long, std::wstring>>;
    EXPECT_EQ(entries(c), (E{{1, L"b"}, {2, L"a"}}));
    EXPECT_EQ(c.getTagFrames().size(), 2u);
}

TEST_F(TagCloud, WordsAreCountedExactlyFromTheLeastToTheMostFrequent)
{
    auto c = cloud({L"b", L"a", L"b", L"", L"B", L"two words", L"a"});
    c->setUp();
    ASSERT_FALSE(c->isError());
    using E = std::vector<std::pair<unsigned long, std::wstring>>;
    EXPECT_EQ(entries(*c), (E{{1, L"B"}, {1, L"two words"}, {2, L"a"}, {2, L"b"}}));
    // A second set-up rebuilds the counts rather than adding to them.
    c->setUp();
    EXPECT_EQ(entries(*c), (E{{1, L"B"}, {1, L"two words"}, {2, L"a"}, {2, L"b"}}));
    EXPECT_EQ(c->getID(), 25);
}

TEST_F(TagCloud, FontSizesGrowLinearlyWithTheCount)
{
    struct Case {
        std::vector<std::wstring> words;
        double minSize, maxSize;
        std::vector<double> sizes;
    } const cases[] = {
        {{L"x", L"y", L"y", L"z", L"z", L"z", L"z", L"z"}, 8, 24, {8, 12, 24}},
        {{L"x", L"y", L"z"}, 8, 24, {16, 16, 16}},
        {{L"x", L"y", L"y"}, 10, 10.05, {10.025, 10.025}},
        {{}, 8, 24, {}},
    };
    for (const Case& k : cases) {
        auto c = cloud(k.words);
        c->setFontSizeRange(k.minSize, k.maxSize);
        c->setUp();
        ASSERT_EQ(c->getFontSizes().size(), k.sizes.size()) << k.words.size();
        ASSERT_EQ(c->getTagFrames().size(), k.sizes.size());
        for (std::size_t i = 0; i < k.sizes.size(); ++i)
            EXPECT_NEAR(c->getFontSizes()[i], k.sizes[i], 1e-9) << i;
    }
}

// Every frame sits at the origin with the size of its word in its font; a larger font makes
// a larger frame, and a word of two lines (a return breaks a line) is as wide as its wider line.
TEST_F(TagCloud, FramesHaveTheSizeOfTheirWordInItsFont)
{
    auto c = cloud({L"tag", L"tag", L"tag", L"tag", L"tag", L"tag\rlonger line"});
    c->setUp();
    ASSERT_EQ(c->getTagFrames().size(), 2u);
    const zkGRAPH::zkRect2D& small = c->getTagFrames()[0];
    const zkGRAPH::zkRect2D& large = c->getTagFrames()[1];
    EXPECT_EQ(small.getLeft(), 0.0);
    EXPECT_EQ(small.getTop(), 0.0);
    zkFont_OLD font(L"Times", 8.0f, 0);
    float lines[2], longer[2];
    font.getDimension(L"tag\rlonger line", lines);
    font.getDimension(L"longer line", longer);
    EXPECT_NEAR(small.getWidth(), lines[0], 0.01);
    EXPECT_NEAR(small.getWidth(), longer[0], 0.01);
    EXPECT_GT(small.getHeight(), longer[1] * 1.5);
    EXPECT_GT(large.getHeight(), 0.0);
    zkFont_OLD big(L"Times", 24.0f, 0);
    float tag[2];
    big.getDimension(L"tag", tag);
    EXPECT_NEAR(large.getWidth(), tag[0], 0.01);
}

// The cloud adds no layer and so draws nothing, whatever the statement asked for.
TEST_F(TagCloud, NothingIsDrawn)
{
    auto c = cloud({L"7", L"word", L"word"});
    EXPECT_FALSE(c->getHasShadow() || c->getHasLabel() || c->getHasSymbol());
    c->setUp();
    zkLayerManager layers(&settings);
    c->setUpLayers(&layers);
    EXPECT_FALSE(c->isError());
    EXPECT_EQ(layers.getNumOfLayers(), 0);
    zkRecordingDevice_OLD device;
    layers.draw(&device);
    EXPECT_TRUE(device.calls.empty());
    // A copy carries the counts, sizes and frames.
    zkTagCloud copy(c.get());
    EXPECT_EQ(entries(copy), entries(*c));
    EXPECT_EQ(copy.getFontSizes(), c->getFontSizes());
}

} // namespace
