/*
 * Gives a picture style its image source through a statement, then checks that a copy has its own
 * image.
 */
#include <gtest/gtest.h>

#include "zkImage_OLD.h"
#include "zkPictureStyle.h"
#include "zkReadExternal.h"
#include "zkStyleTestHelpers.h"

TEST(zkPictureStyle, PictureFromTheStatementAndCopies)
{
    zkUserSettings settings;
    zkPictureStyle style(&settings, 2);
    ASSERT_NE(style.getImage(), nullptr);
    EXPECT_DOUBLE_EQ(style.getStackAndScaleAt(), 0.0);

    zkTestStatement s(zkFunction::kPictureStyle, {{2}}, 1);
    // The source's kind and its string go straight into the record, between the series list and
    // the stack value 3.
    s.record->addShort(zkExternal::kResource);
    s.record->addString(L"17");
    s.add({3});
    style.assign(s.get());
    EXPECT_FALSE(style.isError());
    ASSERT_NE(style.getImage(), nullptr);
    ASSERT_TRUE(style.getImage()->hasSource());
    EXPECT_EQ(style.getImage()->getSource()->getSourceID(), zkExternal::kResource);
    EXPECT_EQ(style.getImage()->getSource()->getInfo(), L"17");
    // The statement's stack value belongs to the fill style's picture paint.
    EXPECT_DOUBLE_EQ(style.getStackAndScaleAt(), 0.0);

    style.setItemIndices({4});
    zkPictureStyle copy(&style);
    EXPECT_EQ(copy.getSeriesIndex(), 2);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<long>{4}));
    ASSERT_NE(copy.getImage(), nullptr);
    EXPECT_NE(copy.getImage(), style.getImage());
    // The source was built with settings, but the copy's pointer is null.
    EXPECT_EQ(copy.getUserSettings(), nullptr);

    // Having no image means no picture, but it is not an image error.
    copy.deleteImage();
    EXPECT_FALSE(copy.hasPicture());
    EXPECT_FALSE(copy.isImageError());
}
