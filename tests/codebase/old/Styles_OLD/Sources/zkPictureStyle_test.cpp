#include <gtest/gtest.h>

#include "zkImage_OLD.h"
#include "zkPictureStyle.h"
#include "zkStyleTestHelpers.h"

TEST(zkPictureStyle, PictureFromTheStatementAndCopies)
{
    zkUserSettings settings;
    zkPictureStyle style(&settings, 2);
    ASSERT_NE(style.getImage(), nullptr);
    EXPECT_DOUBLE_EQ(style.getStackAndScaleAt(), 0.0);

    zkTestStatement s(zkFunction::kPictureStyle, {{2}, {1}, {}, {3}}, 1);
    style.assign(s.get());
    ASSERT_NE(style.getImage(), nullptr);
    EXPECT_EQ(style.getImage()->getSourceKind(), 1);
    // The statement's stack value belongs to the fill style's picture paint.
    EXPECT_DOUBLE_EQ(style.getStackAndScaleAt(), 0.0);

    style.setItemIndices({4});
    zkPictureStyle copy(&style);
    EXPECT_EQ(copy.getSeriesIndex(), 2);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<long>{4}));
    ASSERT_NE(copy.getImage(), nullptr);
    EXPECT_NE(copy.getImage(), style.getImage());
    EXPECT_EQ(copy.getUserSettings(), nullptr);

    copy.deleteImage();
    EXPECT_FALSE(copy.hasPicture());
    EXPECT_FALSE(copy.isImageError());
}
