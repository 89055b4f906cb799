/*
 * Checks the value types that describe how a bar looks: a cap, a profile, and a shape that joins
 * two caps with a profile. The first tests pin down constant values, constructor defaults,
 * equality and assignment. The later ones serialize the same types to debug text and search it for
 * names and aligned values. Each test builds its own objects, so no order between them matters.
 */
#include "zkBarCap.h"
#include "zkBarProfile.h"
#include "zkBarShape.h"
#include "zkSerialize.h"

#include <gtest/gtest.h>

#include <string>

using zkGRAPH::zkBarCap;
using zkGRAPH::zkBarProfile;
using zkGRAPH::zkBarShape;
using zkGRAPH::zkSerialize;

namespace {

std::string text(const zkGRAPH::zkString_v3& s) { return s.getStringSTL(); }

TEST(BarCap, KindsCountFromOneAndEqualityToleratesRounding)
{
    EXPECT_EQ(zkBarCap::kStraight, 1);
    EXPECT_EQ(zkBarCap::kRoundNotch, 11);
    EXPECT_EQ(zkBarCap(zkBarCap::kRound), zkBarCap(zkBarCap::kRound, 0.0));
    EXPECT_EQ(zkBarCap(zkBarCap::kPike, 50.0), zkBarCap(zkBarCap::kPike, 50.0 + 1e-15));
    // A difference of 0.001 in the percentage must still count, so any tolerance in the comparison
    // has to stay below that.
    EXPECT_NE(zkBarCap(zkBarCap::kPike, 50.0), zkBarCap(zkBarCap::kPike, 50.001));
    EXPECT_NE(zkBarCap(zkBarCap::kPike, 50.0), zkBarCap(zkBarCap::kNotch, 50.0));
    // Self-assignment must leave both the type and the percentage as they were.
    zkBarCap a(zkBarCap::kBeakUp, 20.0);
    a = a;
    EXPECT_EQ(a, zkBarCap(zkBarCap::kBeakUp, 20.0));
}

TEST(BarProfile, FlagAngleAndKindAllCount)
{
    EXPECT_EQ(zkBarProfile(zkBarProfile::kOval), zkBarProfile(zkBarProfile::kOval, 0.0, 0));
    EXPECT_NE(zkBarProfile(zkBarProfile::kRect, 10.0, 1), zkBarProfile(zkBarProfile::kRect, 10.0, 2));
    EXPECT_NE(zkBarProfile(zkBarProfile::kRect, 10.0, 1), zkBarProfile(zkBarProfile::kRect, 11.0, 1));
    EXPECT_NE(zkBarProfile(zkBarProfile::kRect), zkBarProfile(zkBarProfile::kPlate));
    EXPECT_EQ(zkBarProfile::kHexagon, 7);
}

TEST(BarShape, FirstCapIsTheEndCap)
{
    // The two caps differ in type and percentage, so mixing up the constructor's first two
    // arguments cannot go unnoticed.
    zkBarCap const first(zkBarCap::kPike, 30.0), second(zkBarCap::kRound, 60.0);
    zkBarShape const shape(first, second, zkBarProfile(zkBarProfile::kOval));
    EXPECT_EQ(shape.getEndCap(0), first);
    EXPECT_EQ(shape.getStartCap(0), second);
    EXPECT_EQ(shape.getProfile(0), zkBarProfile(zkBarProfile::kOval));
    EXPECT_EQ(zkBarShape(), zkBarShape(zkBarCap(zkBarCap::kStraight), zkBarCap(zkBarCap::kStraight),
                                       zkBarProfile(zkBarProfile::kRect)));
    EXPECT_NE(shape, zkBarShape(second, first, zkBarProfile(zkBarProfile::kOval)));
    zkBarShape copy;
    // The target starts with straight caps and a rectangular profile, so equality afterwards shows
    // that the assignment replaced them.
    copy = shape;
    EXPECT_EQ(copy, shape);
}

TEST(BarShapeSerialize, LevelZeroIsEmptyAndMembersGoOneLevelDown)
{
    long const all = zkSerialize::kAddVariablesAndConstants;
    EXPECT_TRUE(zkBarCap(zkBarCap::kPike).serialize(zkSerialize::kTargetDebug, all, 0, 0, "").isEmpty());
    EXPECT_TRUE(zkBarProfile(zkBarProfile::kRect).serialize(zkSerialize::kTargetDebug, all, 0, 0, "").isEmpty());
    EXPECT_TRUE(zkBarShape().serialize(zkSerialize::kTargetDebug, all, 0, 0, "").isEmpty());

    // At level 1 the shape prints itself and hands level 0 to its caps and profile, which then
    // return empty text; level 2 leaves them level 1.
    std::string const shapeOnly = text(zkBarShape().serialize(zkSerialize::kTargetDebug, all, 1, 0, ""));
    EXPECT_NE(shapeOnly.find("zkBarShape"), std::string::npos);
    EXPECT_EQ(shapeOnly.find("zkBarCap"), std::string::npos);
    EXPECT_EQ(shapeOnly.find("zkBarProfile"), std::string::npos);

    std::string const deep = text(zkBarShape().serialize(zkSerialize::kTargetDebug, all, 2, 0, ""));
    EXPECT_NE(deep.find("zkBarCap"), std::string::npos);
    EXPECT_NE(deep.find("zkBarProfile"), std::string::npos);
}

TEST(BarShapeSerialize, ConstantNamesArePaddedToTheLongest)
{
    std::string const cap = text(zkBarCap(zkBarCap::kRound, 25.0)
                                     .serialize(zkSerialize::kTargetDebug,
                                                zkSerialize::kAddVariablesAndConstants, 1, 0, ""));
    // Values line up one space after the longest name: "kRoundNotch:" has 12 characters and
    // "kStraight:" 10, hence three spaces here.
    EXPECT_NE(cap.find("kStraight:   1"), std::string::npos);
    EXPECT_NE(cap.find("kRoundNotch: 11"), std::string::npos);
    // Variables are padded as a group of their own, to "mPercent:" and not to the longer constant
    // names.
    EXPECT_NE(cap.find("mType:    6"), std::string::npos);
    EXPECT_NE(cap.find("mPercent: 25"), std::string::npos);

    std::string const profile = text(zkBarProfile(zkBarProfile::kOval, 5.0, 2)
                                         .serialize(zkSerialize::kTargetDebug,
                                                    zkSerialize::kAddConstantsOnly, 1, 0, ""));
    EXPECT_NE(profile.find("kRect:     1"), std::string::npos);
    EXPECT_NE(profile.find("kPentagon: 6"), std::string::npos);
    // With constants only, the member values are left out of the text.
    EXPECT_EQ(profile.find("mAngle"), std::string::npos);
}

} // namespace
