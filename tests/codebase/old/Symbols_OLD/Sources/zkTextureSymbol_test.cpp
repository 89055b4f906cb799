/*
 * Checks a symbol kind that has placement and bounds but puts nothing on the device. Appearance,
 * dimension and centre are set as for other symbols; the tests then show that drawing stays empty
 * while copying, hit testing and resetting work on the stored geometry.
 */
#include "zkTextureSymbol.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkObjectSpecs.h"
#include "zkSymbolStyle.h"
#include "zkSymbolTestSupport.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

class zkTextureSymbol_Test : public ::testing::Test {
protected:
    zkUserSettings mSettings;
    zkTextureSymbol mSymbol{&mSettings};
};

TEST_F(zkTextureSymbol_Test, DrawsNothingWhateverItsAppearance)
{
    zkBasicPaint const red(short(255), short(0), short(0));
    mSymbol.setFillPaint(&red);
    mSymbol.setBorderPaint(&red);
    symboltest::giveShadow(mSymbol);
    mSymbol.setDimension(10, 10);
    // One device takes all three ways of drawing, so a call from any of them would show up.
    zkRecordingDevice_OLD device;
    mSymbol.draw(&device);
    mSymbol.drawShadowOnly(&device);
    mSymbol.drawWithoutShadow(&device);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(mSymbol.getID(), zkGObject_OLD::kTextureSymbol);
    EXPECT_FALSE(mSymbol.hasSymbol());
    EXPECT_FALSE(mSymbol.isHollow());
    // Zero in spite of the 10 x 10 dimension.
    EXPECT_FLOAT_EQ(mSymbol.getMaxSize(), 0.0f);
}

TEST_F(zkTextureSymbol_Test, CopiesKeepThePlacement)
{
    mSymbol.setDimension(6, 4);
    mSymbol.setCenter(10, 20);
    mSymbol.setOrientation(0.5f);
    zkTextureSymbol const copy(mSymbol);
    EXPECT_FLOAT_EQ(copy.getXCenter(), 10.0f);
    EXPECT_FLOAT_EQ(copy.getYCenter(), 20.0f);
    EXPECT_FLOAT_EQ(copy.getOrientation(), 0.5f);
    // boundsOf takes a non-const reference, hence the cast. The box is 10 -/+ 6 / 2 by 20 -/+ 4 /
    // 2, that is 7..13 by 18..22.
    EXPECT_EQ(symboltest::boundsOf(const_cast<zkTextureSymbol&>(copy)),
              (symboltest::Bounds{7, 18, 13, 22}));

    zkSymbolStyle style(&mSettings, 1);
    style.setSymbol(&mSymbol);
    ASSERT_NE(style.getSymbol(), nullptr);
    EXPECT_EQ(style.getSymbol()->getID(), zkGObject_OLD::kTextureSymbol);
    EXPECT_FALSE(style.hasSymbol());
}

TEST_F(zkTextureSymbol_Test, HitTestUsesTheBounds)
{
    mSymbol.setDimension(6, 4);
    mSymbol.setCenter(10, 20);
    zkObjectSpecs inside(11, 21);
    // The point (11, 21) lies within 7..13 by 18..22; a hit also writes the symbol's kind into the
    // specs.
    EXPECT_TRUE(mSymbol.getSpecs(&inside));
    EXPECT_EQ(inside.getID(), zkGObject_OLD::kTextureSymbol);
    // x = 30 is beyond the right edge at 13.
    zkObjectSpecs outside(30, 21);
    EXPECT_FALSE(mSymbol.getSpecs(&outside));
}

TEST_F(zkTextureSymbol_Test, AStatementRestoresTheDefaults)
{
    mSymbol.setCenter(3, 4);
    zkAssign statement(&mSettings, zkFunction::kSymbolStyle);
    mSymbol.assign(&statement);
    EXPECT_FLOAT_EQ(mSymbol.getXCenter(), 0.0f);
    mSymbol.setError(zkError::kOutOfMemory);
    // Construction from a symbol in error throws instead of yielding a copy in error.
    EXPECT_THROW(zkTextureSymbol{&mSymbol}, std::bad_alloc);
}

} // namespace
