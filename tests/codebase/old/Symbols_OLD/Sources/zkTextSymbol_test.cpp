/*
 * Checks that a text symbol keeps its own copy of a text, sizes and centres itself on it, and
 * draws it in one or two passes. The fixture installs a fake font service, so sizes are exact
 * numbers, and prepares one text that the tests hand to setText. A recording device turns drawing
 * into a list of calls that can be compared.
 */
#include "zkTextSymbol.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "../../Texts_OLD/Sources/zkFakeFontService.h"
#include "zkAssign.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkSymbolStyle.h"
#include "zkSymbolTestSupport.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

// "abcd" in the fake font at 10 points: 22 wide, 10 high, ascent 8.
class zkTextSymbol_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        zkFont_OLD const font(L"times", 10.0f, 0);
        mText.set(0, 0, L"abcd", &font);
        // A fatal failure here keeps the test body from running with an unusable text.
        ASSERT_FALSE(mText.isError());
    }

    // Declared first, so the fake service is in place before the text and the symbol are built and
    // goes only after they are destroyed.
    zkFakeFontService mFonts;
    zkUserSettings mSettings;
    zkText_OLD mText{&mSettings};
    zkTextSymbol mSymbol{&mSettings};
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkTextSymbol_Test, ANewSymbolOwnsAnEmptyText)
{
    ASSERT_NE(mSymbol.getText(), nullptr);
    EXPECT_EQ(mSymbol.getID(), zkGObject_OLD::kTextSymbol);
    EXPECT_EQ(mSymbol.getString(), L"");
    EXPECT_FLOAT_EQ(mSymbol.getMaxSize(), 0.0f);
    EXPECT_TRUE(mSymbol.hasSymbol());
    EXPECT_FALSE(mSymbol.isHollow());
}

// The symbol takes the text's size; the offsets put the text's centre on the symbol's
// centre with the baseline lowered by the ascent.
TEST_F(zkTextSymbol_Test, SettingATextSizesTheSymbol)
{
    // Preconditions for the numbers below: 4 characters x 0.55 x 10 points = 22 wide, and ascent 8
    // plus descent 2 = 10 high.
    float size[2];
    mText.getDimension(size);
    ASSERT_FLOAT_EQ(size[0], 22.0f);
    ASSERT_FLOAT_EQ(size[1], 10.0f);
    mSymbol.setText(&mText);
    ASSERT_FALSE(mSymbol.isError());
    EXPECT_EQ(mSymbol.getString(), L"abcd");
    EXPECT_NE(mSymbol.getText(), &mText);
    float dimension[2], offsets[2];
    mSymbol.getDimension(dimension);
    mSymbol.getOffsets(offsets);
    EXPECT_FLOAT_EQ(dimension[0], 22.0f);
    EXPECT_FLOAT_EQ(dimension[1], 10.0f);
    // Half the width to the left: -22 / 2.
    EXPECT_FLOAT_EQ(offsets[0], -11.0f);
    EXPECT_FLOAT_EQ(offsets[1], 3.0f); // -5 + ascent 8
    EXPECT_FLOAT_EQ(mSymbol.getMaxSize(), 22.0f);
    ASSERT_NE(mSymbol.getFont(), nullptr);
    EXPECT_FLOAT_EQ(mSymbol.getFont()->getAscent(), 8.0f);
}

TEST_F(zkTextSymbol_Test, PassesDependOnVisibilityAndTheSymbolsShadow)
{
    // The text has a shadow in every case, yet the first case expects no shadow pass: the symbol's
    // shadow decides, not the text's.
    symboltest::giveShadow(mText);
    mSymbol.setText(&mText);
    struct Case {
        const char* name;
        bool visible, shadow;
        std::vector<bool> passes; // isShadow of each drawText2D call
    };
    // The order in passes matters: the shadow comes before the plain text, so the text is painted
    // over it. Invisibility wins over a shadow.
    Case const cases[] = {
        {"visible without shadow: plain pass only", true, false, {false}},
        {"visible with shadow: both passes", true, true, {true, false}},
        {"invisible: nothing", false, true, {}},
    };
    for (Case const& c : cases) {
        // Each case works on its own copy, so a shadow given in one does not reach the next.
        zkTextSymbol symbol(&mSymbol);
        symbol.setIsVisible(c.visible);
        if (c.shadow)
            symboltest::giveShadow(symbol);
        zkRecordingDevice_OLD device;
        symbol.draw(&device);
        std::vector<bool> passes;
        for (auto const& call : device.calls) {
            EXPECT_EQ(call.name, "drawText2D") << c.name;
            passes.push_back(call.isShadow);
        }
        EXPECT_EQ(passes, c.passes) << c.name;
    }
}

TEST_F(zkTextSymbol_Test, CopiesOwnTheirText)
{
    mSymbol.setText(&mText);
    mSymbol.setCenter(40, 50);
    zkTextSymbol const copy(mSymbol);
    EXPECT_EQ(copy.getString(), L"abcd");
    EXPECT_NE(copy.getText(), mSymbol.getText());
    EXPECT_FLOAT_EQ(copy.getXCenter(), 40.0f);
    EXPECT_FLOAT_EQ(copy.getYOffset(), 3.0f);

    std::unique_ptr<zkSymbol> const clone = mSymbol.clone();
    EXPECT_EQ(clone->getID(), zkGObject_OLD::kTextSymbol);
    EXPECT_EQ(static_cast<zkTextSymbol*>(clone.get())->getString(), L"abcd");

    // Setting a symbol from itself must not clear the text before it is read.
    mSymbol.set(&mSymbol);
    EXPECT_EQ(mSymbol.getString(), L"abcd");
    // The cast picks the overload for this class; a null source restores the defaults, so the
    // centre goes from 40 back to 0.
    mSymbol.set(static_cast<const zkTextSymbol*>(nullptr));
    EXPECT_FLOAT_EQ(mSymbol.getXCenter(), 0.0f);
}

TEST_F(zkTextSymbol_Test, CopyOfASymbolInErrorCarriesTheError)
{
    mSymbol.setError(zkError::kOutOfMemory, std::wstring(L"somewhere"));
    zkTextSymbol target(&mSettings);
    target.set(&mSymbol);
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.getError()->getErrorCode(), zkError::kOutOfMemory);
    // set() can leave the error in its target, but a constructor has no finished object to hand
    // back, so it throws.
    EXPECT_THROW(zkTextSymbol{&mSymbol}, std::bad_alloc);
}

TEST_F(zkTextSymbol_Test, AStatementRestoresTheDefaults)
{
    mSymbol.setText(&mText);
    mSymbol.setCenter(3, 4);
    // The statement gets no arguments, so assign() has just the defaults to apply.
    zkAssign statement(&mSettings, zkFunction::kSymbolStyle);
    mSymbol.assign(&statement);
    EXPECT_FLOAT_EQ(mSymbol.getXCenter(), 0.0f);
    EXPECT_FALSE(mSymbol.isError());
}

// The symbol style copies a text marker through its own kind.
TEST_F(zkTextSymbol_Test, SymbolStyleKeepsATextMarker)
{
    mSymbol.setText(&mText);
    zkSymbolStyle style(&mSettings, 1);
    style.setSymbol(&mSymbol);
    ASSERT_FALSE(style.isError());
    ASSERT_NE(style.getSymbol(), nullptr);
    EXPECT_EQ(style.getSymbol()->getID(), zkGObject_OLD::kTextSymbol);
    EXPECT_EQ(static_cast<zkTextSymbol*>(style.getSymbol())->getString(), L"abcd");
    // The larger of width 22 and height 10.
    EXPECT_FLOAT_EQ(style.getMaxSize(), 22.0f);
}

} // namespace
