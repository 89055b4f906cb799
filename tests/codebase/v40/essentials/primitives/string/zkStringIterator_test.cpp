/*
 * Tests the string iterator, which is a string pointer, an index and a direction. Begin, end and
 * their reverse forms are plain index values, with the reverse end reached by unsigned wrap-around
 * below 0. Stepping is never refused in these tests; the range is checked when the iterator is
 * dereferenced, and a bad position or a missing string then throws a zkException.
 */
#include <gtest/gtest.h>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkStringIterator.h"
#include "zkString_v3.h"
#include "zkStringTestSupport.h"

using zkGRAPH::zkErrorConstants;
using zkGRAPH::zkException;
using zkGRAPH::zkStringIterator;
using zkGRAPH::zkString_v3;

namespace {

// Gives 0 if the read succeeds; the character itself is dropped.
long errorOfDereference(zkStringIterator const& it)
{
    return zkStringTestSupport::errorOf([&] { (void)*it; });
}

TEST(zkStringIterator, EqualityNeedsStringIndexAndDirection)
{
    zkString_v3 const s(L"abc");
    EXPECT_TRUE(zkStringIterator() == zkStringIterator());
    EXPECT_TRUE(zkStringIterator(&s, 1, false) == zkStringIterator(&s, 1, false));
    EXPECT_TRUE(zkStringIterator(&s, 1, false) != zkStringIterator(&s, 1, true));
    EXPECT_TRUE(zkStringIterator(&s, 1, false) != zkStringIterator(&s, 2, false));
    // Same text but another object: iterators compare the string's identity, not its characters.
    zkString_v3 const t(L"abc");
    EXPECT_TRUE(zkStringIterator(&s, 1, false) != zkStringIterator(&t, 1, false));
}

TEST(zkStringIterator, ReadsAndStepsPastTheEnd)
{
    zkString_v3 const s(L"abc");
    zkStringIterator it(&s, 2, false);
    EXPECT_EQ(*it, L'c');
    ++it;
    // Index 3 equals the length of abc. It is a valid position to hold and step back from, but not
    // to read.
    EXPECT_EQ(it, s.end());
    EXPECT_EQ(errorOfDereference(it), zkErrorConstants::kIndexOutOfRange);
    --it;
    EXPECT_EQ(*it, L'c');
}

TEST(zkStringIterator, ReverseStepsWrapToTheReverseEnd)
{
    zkString_v3 const s(L"abc");
    zkStringIterator it(&s, 0, zkStringIterator::kGoBackwards);
    ++it;
    EXPECT_EQ(it.mIndex, zkString_v3::kNoPosition);
    EXPECT_EQ(it, s.rend());
    EXPECT_EQ(errorOfDereference(it), zkErrorConstants::kIndexOutOfRange);
    ++it; // forwards from the reverse end would be 0; backwards it keeps falling
    EXPECT_EQ(it.mIndex, zkString_v3::kNoPosition - 1);

    // Adding 1 to the largest unsigned value gives 0, so a forward iterator comes back to the
    // first character.
    zkStringIterator fwd(&s, zkString_v3::kNoPosition, false);
    ++fwd;
    EXPECT_EQ(fwd.mIndex, 0UL);
}

TEST(zkStringIterator, PostfixReturnsTheOldPosition)
{
    zkString_v3 const s(L"abc");
    zkStringIterator it = s.rbegin();
    zkStringIterator const old = it++;
    EXPECT_EQ(old.mIndex, 2UL);
    EXPECT_EQ(it.mIndex, 1UL);
    // Decrementing a reverse iterator raises the index, here from 1 to 2.
    zkStringIterator const before = it--;
    EXPECT_EQ(before.mIndex, 1UL);
    EXPECT_EQ(it.mIndex, 2UL);
}

TEST(zkStringIterator, WalksAStringBothWays)
{
    zkString_v3 const s(L"xyz");
    std::wstring forwards;
    for (zkStringIterator it = s.begin(); it != s.end(); ++it)
        forwards += *it;
    std::wstring backwards;
    for (zkStringIterator it = s.rbegin(); it != s.rend(); ++it)
        backwards += *it;
    EXPECT_EQ(forwards, L"xyz");
    EXPECT_EQ(backwards, L"zyx");
}

TEST(zkStringIterator, DereferenceWithoutStringThrowsNullPointer)
{
    try {
        (void)*zkStringIterator();
        // Reached only if the read doesn't throw; without it such a run would pass unnoticed.
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kNullPointer);
        EXPECT_STREQ(e.getFunctionName(), "operator*");
    }
}

} // namespace
