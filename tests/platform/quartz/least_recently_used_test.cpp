// What the host keeps of the picture worker's answers: found again by their key, the least
// recently used given up first past the bound in bytes, and nothing larger than the bound.
#include <gtest/gtest.h>

#include <string>

#include "../../../platform/quartz/src/least_recently_used.h"

using zkplatform::LeastRecentlyUsed;

TEST(LeastRecentlyUsed, WhatWasUsedLastIsKeptLongest)
{
    LeastRecentlyUsed<std::string, int> kept(30);
    for (int i = 0; i < 3; ++i)
        kept.keep("picture " + std::to_string(i), i + 1, 10);
    EXPECT_EQ(kept.find("picture 0"), 1);  // now the most recently used
    kept.keep("picture 3", 4, 10);         // past the bound: picture 1 goes, not the first kept
    EXPECT_EQ(kept.find("picture 1"), 0);
    EXPECT_EQ(kept.find("picture 0"), 1);
    EXPECT_EQ(kept.find("picture 2"), 3);
    EXPECT_EQ(kept.find("picture 3"), 4);
    // Nine used in turn where eight fit: each is found again only while it is among the last.
    LeastRecentlyUsed<int, int> turns(8);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(turns.find(i), 0) << "round " << round << ", picture " << i;
            turns.keep(i, i + 1, 1);
        }
    EXPECT_EQ(turns.find(1), 2);  // the oldest of the last eight, used again
    turns.keep(100, 1, 1);
    EXPECT_EQ(turns.find(1), 2) << "used again, kept longer";
    EXPECT_EQ(turns.find(2), 0);
}

TEST(LeastRecentlyUsed, BoundedInBytes)
{
    LeastRecentlyUsed<std::string, int> kept(100);
    kept.keep("large", 1, 101);  // larger than the bound: not kept
    EXPECT_EQ(kept.find("large"), 0);
    kept.keep("half", 2, 50);
    kept.keep("another half", 3, 50);
    EXPECT_EQ(kept.find("half"), 2);
    kept.keep("a byte", 4, 1);  // past the bound: the least recently used goes
    EXPECT_EQ(kept.find("another half"), 0);
    EXPECT_EQ(kept.find("half"), 2);
    kept.keep("half", 9, 50);  // a key kept already keeps its value
    EXPECT_EQ(kept.find("half"), 2);
}

// A value that grows once used is weighed anew: what passes the bound goes, the least recently
// used first, and a value that alone passes it is not kept.
TEST(LeastRecentlyUsed, WeighedAnewWhenItGrows)
{
    LeastRecentlyUsed<std::string, int> kept(100);
    kept.keep("first", 1, 10);
    kept.keep("second", 2, 10);
    kept.keep("third", 3, 10);
    kept.weigh("third", 3, 85);  // 105: the first goes
    EXPECT_EQ(kept.bytes(), 95u);
    EXPECT_EQ(kept.find("first"), 0);
    EXPECT_EQ(kept.find("second"), 2);
    EXPECT_EQ(kept.find("third"), 3);
    kept.weigh("second", 9, 50);  // another value under the key: not weighed
    EXPECT_EQ(kept.bytes(), 95u);
    kept.weigh("nothing", 0, 50);
    EXPECT_EQ(kept.bytes(), 95u);
    kept.weigh("third", 3, 101);  // alone past the bound: given up, the others stay
    EXPECT_EQ(kept.find("third"), 0);
    EXPECT_EQ(kept.find("second"), 2);
    EXPECT_EQ(kept.bytes(), 10u);
}
