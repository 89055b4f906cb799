/*
 * Checks texture paints and the state flag that paints inherit from zkAppearance_OLD. Texture
 * paints are built from defaults, from statement records and from other paints, then asked about
 * their image and stacking values. The copy test puts an error on the image inside the source, not
 * on the source itself, to show how far a copy gets. The flag test uses zkBasicPaint as a concrete
 * appearance.
 */
#include <gtest/gtest.h>

#include "zkAppearance_OLD.h"
#include "zkBasicPaint.h"
#include "zkError.h"
#include "zkImage_OLD.h"
#include "zkReadExternal.h"
#include "zkTestStatement.h"
#include "zkTexturePaint_OLD.h"

namespace {

TEST(zkTexturePaint_OLD, DefaultsAndStacking)
{
    zkTexturePaint_OLD paint;
    EXPECT_EQ(paint.getID(), zkPaint_OLD::kTexture);
    EXPECT_NE(paint.getImage(), nullptr);
    EXPECT_FALSE(paint.hasStackValueUC());
    EXPECT_FALSE(paint.hasStackValueDC());
    EXPECT_EQ(paint.getAlignment(), -1);
    EXPECT_FALSE(paint.doStackImage());
    EXPECT_FALSE(paint.isTransparent());
    EXPECT_TRUE(paint.isOpaque());

    struct Case {
        float dc;
        float anchor[4];
        bool hasDC, stacks;
    };
    // Stacking needs both a value and an anchor with an area. The value 0.001 still counts as
    // none, and 0.002 counts, but with an all-zero anchor it does not stack. One paint serves all
    // rows, so each row sets both inputs before reading.
    const Case cases[] = {{0.001f, {0, 0, 10, 10}, false, false},
                          {0.002f, {0, 0, 0, 0}, true, false},
                          {0.002f, {0, 0, 10, 10}, true, true}};
    for (const Case& c : cases) {
        paint.setStackValueDC(c.dc);
        paint.setAnchorBounds(c.anchor);
        EXPECT_EQ(paint.hasStackValueDC(), c.hasDC) << c.dc;
        EXPECT_EQ(paint.doStackImage(), c.stacks) << c.dc;
    }
}

TEST(zkTexturePaint_OLD, PictureStyleReadsTheStackingValue)
{
    struct Case {
        long fn;
        std::vector<float> third;
        bool hasUC;
    };
    // The third argument is a stacking value only for kPictureStyle; kAddPicture with the same
    // {10} leaves it unset.
    const Case cases[] = {{zkFunction::kPictureStyle, {}, false},
                          {zkFunction::kPictureStyle, {10}, true},
                          {zkFunction::kAddPicture, {10}, false}};
    for (const Case& c : cases) {
        zkTestStatement s(c.fn);
        // The source type and string are appended by hand because add() writes only float arrays
        // or empty arguments. They must come before the third argument, as the record is read by
        // position.
        s.record->addShort(zkExternal::kResource);
        s.record->addString(L"17");
        s.add(c.third);
        zkTexturePaint_OLD paint(s.get());
        EXPECT_FALSE(paint.isError()) << c.fn;
        EXPECT_EQ(paint.hasStackValueUC(), c.hasUC) << c.fn;
        // Fatal, because the next check dereferences the source.
        ASSERT_TRUE(paint.getImage()->hasSource()) << c.fn;
        EXPECT_EQ(paint.getImage()->getSource()->getSourceID(), zkExternal::kResource) << c.fn;
        EXPECT_TRUE(paint.useResource()) << c.fn;
    }
}

TEST(zkTexturePaint_OLD, CopyStopsAtAnImageError)
{
    zkTexturePaint_OLD source;
    source.setStackValueDC(5.0f);
    zkTexturePaint_OLD good(&source);
    EXPECT_FLOAT_EQ(good.getStackValueDC(), 5.0f);
    // The copy owns a different image object, so changing one paint's image does not touch the
    // other's.
    EXPECT_NE(good.getImage(), source.getImage());

    zkError failure;
    failure.set(zkError::kFileNotFound, L"zkImage_OLD/set/1");
    source.getImage()->setError(&failure);
    zkTexturePaint_OLD target;
    target.set(&source);
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.getError()->getErrorCode(), zkError::kFileNotFound);
    // The image is handled before the stacking value: its error ends the copy, and the target
    // keeps 0 instead of taking 5.
    EXPECT_FLOAT_EQ(target.getStackValueDC(), 0.0f);
    EXPECT_FALSE(target.isTransparent());
}

TEST(zkAppearance_OLD, StateFlagValuesAndDefaults)
{
    struct Case {
        short flag, stored;
        bool dimmed, hilited;
    };
    // Flags 0 to 3 are stored as given, while 5 and -1 read back as 0. Only 2 dims and only 3
    // highlights.
    const Case cases[] = {{0, 0, false, false}, {1, 1, false, false}, {2, 2, true, false},
                          {3, 3, false, true},  {5, 0, false, false}, {-1, 0, false, false}};
    for (const Case& c : cases) {
        zkBasicPaint paint;
        paint.setStateFlag(c.flag);
        EXPECT_EQ(paint.getStateFlag(), c.stored) << c.flag;
        EXPECT_EQ(paint.isDimmed(), c.dimmed) << c.flag;
        EXPECT_EQ(paint.isHilited(), c.hilited) << c.flag;
    }
    zkBasicPaint paint;
    paint.setStateFlag(3);
    paint.setDefaults();
    EXPECT_EQ(paint.getStateFlag(), zkAppearance_OLD::kNormal);
    // Setting an error from a bare message, with no code, yields kErrorWorkaround.
    paint.setError(std::wstring(L"a whole message"));
    EXPECT_EQ(paint.getError()->getErrorCode(), zkError::kErrorWorkaround);
}

} // namespace
