/*
 * Tests an array of date-time items filled from numbers, component lists, text formats and other
 * date-time objects. The items and the format belong to the array: adding or copying makes its own
 * copies, which the tests prove by comparing addresses and by deleting the source. Access outside
 * the array yields an empty text, null or zero instead of an error.
 */
#include "zkDateTimeArray_OLD.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "zkDateTime_OLD.h"
#include "zkFormatDateTime_OLD.h"

TEST(zkDateTimeArray_OLD, EmptyArray)
{
    zkDateTimeArray_OLD const array;
    EXPECT_EQ(array.getID(), zkPrimitive::kDateTimeArray);
    EXPECT_EQ(array.getNumOfItems(), 0);
    EXPECT_EQ(array.toString(), L"");
    EXPECT_EQ(array.toDouble(), 0.0);
    EXPECT_EQ(array.toShort(), 0);
    EXPECT_EQ(array.getNthValue(0), nullptr);
    EXPECT_EQ(array.toStringNth(0), L"");
}

TEST(zkDateTimeArray_OLD, ItemsFromValuesComponentsAndDateTimes)
{
    // The argument reserves room and creates no items, as the count is still 4 after four
    // additions.
    zkDateTimeArray_OLD array(4);
    array.addItem(0.234);
    std::vector<short> components = {2012, 7, 31, 14, 5, 32, 0, 0};
    array.addItem(components);
    // A null pointer still adds an item, so later items keep their expected index.
    array.addItem(static_cast<zkDateTime_OLD const*>(nullptr));
    zkDateTime_OLD const day(2012, 2, 29);
    array.addItem(&day);
    EXPECT_FALSE(array.isError());
    ASSERT_EQ(array.getNumOfValues(), 4);

    EXPECT_EQ(array.toStringNth(0), L"0.234");
    EXPECT_EQ(array.toStringNth(1), L"2012 7 31 14 5 32 0 0");
    // Items are joined by spaces. The comparison stops after 28 characters, just before the text
    // of the item added from null.
    EXPECT_EQ(array.toString().substr(0, 28), L"0.234 2012 7 31 14 5 32 0 0 ");
    EXPECT_EQ(array.toStringNth(4), L"");
    EXPECT_EQ(array.toStringNth(-1), L"");
    EXPECT_EQ(array.getNthValue(-1), nullptr);
    EXPECT_EQ(array.getNthValue(4), nullptr);
    ASSERT_NE(array.getNthValue(3), nullptr);
    EXPECT_NE(array.getNthValue(3), &day) << "the array holds its own copy";
    EXPECT_EQ(array.getNthValue(3)->toString(), day.toString());
    EXPECT_EQ(array.toDoubleNth(1), 0.0);
    EXPECT_EQ(array.toLongNth(9), 0);
}

TEST(zkDateTimeArray_OLD, SetCopiesItemsAndFormat)
{
    auto source = std::make_unique<zkDateTimeArray_OLD>();
    source->addItem(double(zkDateTime_OLD::getJulianDays(2012, 7, 31)));
    source->setDateTimeFormat(nullptr, L"|D.M.YYYY|");
    zkDateTimeArray_OLD array;
    array.addItem(1.5);
    array.set(source.get());
    zkDateTimeArray_OLD const copied(*source);
    zkDateTimeArray_OLD const fromPointer(source.get());
    // The source is destroyed before the checks, so an item or format still shared with it would
    // be read after deletion.
    source.reset();
    for (zkDateTimeArray_OLD const* a : {static_cast<zkDateTimeArray_OLD const*>(&array), &copied, &fromPointer}) {
        EXPECT_EQ(a->getNumOfValues(), 1);
        EXPECT_TRUE(a->hasFormat());
        // The number is zero even though the item was added from a day number, so the text is
        // checked as well.
        EXPECT_EQ(a->getNthValue(0)->toDouble(), 0.0);
        EXPECT_FALSE(a->getNthValue(0)->toString().empty());
    }
    EXPECT_EQ(array.getFormat()->getFormat(), L"|D.M.YYYY|");

    // Emptying the array before copying would destroy the items it is about to read.
    array.set(&array);
    EXPECT_EQ(array.getNumOfValues(), 1) << "setting from itself keeps the items";
    array.set(nullptr);
    EXPECT_EQ(array.getNumOfValues(), 0);
    EXPECT_FALSE(array.hasFormat());
    EXPECT_THROW(zkDateTimeArray_OLD(-1), std::length_error);
}
