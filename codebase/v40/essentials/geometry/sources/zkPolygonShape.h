/*
 * Declares a value type that pairs a type number with the settings for drawing a polyline in one
 * of five ways. Shapes come from the default constructor or from a factory per type, and are then
 * read through the is and get methods. The type and the settings are independent: changing a
 * setting leaves the type alone, and setType leaves the settings alone. Callers should therefore
 * ask for the type before they use a group of settings.
 */
#ifndef ZKPOLYGONSHAPE_H
#define ZKPOLYGONSHAPE_H

#include <vector>

#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// How a polyline through given points is drawn: straight (poly), smoothed, with rounded
// corners, as steps or as separate plateaus (jump). Every shape carries the settings of all
// five; only those of its own type are used. No setter changes the type.
class zkPolygonShape
{
public:
    static constexpr long kJump = 1;
    static constexpr long kStep = 2;
    // The type of a default-constructed shape, which is why poly needs no factory of its own.
    static constexpr long kPoly = 3;
    static constexpr long kRound = 4;
    static constexpr long kSmooth = 5;
    static constexpr double kRoundingLengthDefault = 0.05;
    // The unit that goes with kRoundingLengthDefault; the two are meaningful as a pair and should
    // be changed together.
    static constexpr long kRoundingTypeDefault = zkLength::kUnitPercent;
    static constexpr double kSmoothFactorDefault = 1.0;

    zkPolygonShape();

    // Returns a heap copy that the caller owns.
    zkPolygonShape* clone() const;

    // The direction is a zkLine2D direction constant, as in the default kDirectionX.
    static zkPolygonShape jump(long direction, zkLength const& outdentStart,
                               zkLength const& outdentEnd, zkLength const& shift,
                               zkLength const& length1, zkLength const& length2);
    static zkPolygonShape step(long direction, zkLength const& outdentStart,
                               zkLength const& outdentEnd, zkLength const& shift);
    static zkPolygonShape round(std::vector<zkLength> const& roundings);
    static zkPolygonShape smooth(double smoothFactor);

    long getType() const { return mType; }
    // Swaps the type number alone and does not check it. After a switch to kJump the jump settings
    // last stored take effect; with a number outside 1 to 5 all five is methods answer false.
    void setType(long type) { mType = type; }
    bool isJump() const { return mType == kJump; }
    bool isStep() const { return mType == kStep; }
    bool isPoly() const { return mType == kPoly; }
    bool isRound() const { return mType == kRound; }
    bool isSmooth() const { return mType == kSmooth; }

    long getJumpDirection() const { return mJumpDirection; }
    // Has no visible effect on a shape of another type until setType makes it a jump.
    void setJumpDirection(long direction) { mJumpDirection = direction; }
    // The reference points into the shape: it shows later changes by the setter and must not
    // outlive the shape.
    zkLength const& getJumpOutdentStart() const { return mJumpOutdentStart; }
    zkLength const& getJumpOutdentEnd() const { return mJumpOutdentEnd; }
    zkLength const& getJumpShift() const { return mJumpShift; }
    zkLength const& getJumpLength1() const { return mJumpLength1; }
    zkLength const& getJumpLength2() const { return mJumpLength2; }
    void setJumpOutdentStart(zkLength const& length) { mJumpOutdentStart = length; }
    void setJumpOutdentEnd(zkLength const& length) { mJumpOutdentEnd = length; }
    void setJumpShift(zkLength const& length) { mJumpShift = length; }
    void setJumpLength1(zkLength const& length) { mJumpLength1 = length; }
    void setJumpLength2(zkLength const& length) { mJumpLength2 = length; }

    long getStepDirection() const { return mStepDirection; }
    void setStepDirection(long direction) { mStepDirection = direction; }
    zkLength const& getStepOutdentStart() const { return mStepOutdentStart; }
    zkLength const& getStepOutdentEnd() const { return mStepOutdentEnd; }
    zkLength const& getStepShift() const { return mStepShift; }
    void setStepOutdentStart(zkLength const& length) { mStepOutdentStart = length; }
    void setStepOutdentEnd(zkLength const& length) { mStepOutdentEnd = length; }
    void setStepShift(zkLength const& length) { mStepShift = length; }

    std::vector<zkLength> const& getRoundings() const { return mRoundings; }
    // Replaces the whole list with a copy, so later changes to the caller's vector don't reach the
    // shape.
    void setRoundings(std::vector<zkLength> const& roundings) { mRoundings = roundings; }

    double getSmoothFactor() const { return mSmoothFactor; }
    void setSmoothFactor(double factor) { mSmoothFactor = factor; }

    zkString_v3 toString() const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mType;
    long mJumpDirection;
    zkLength mJumpOutdentStart;
    zkLength mJumpOutdentEnd;
    zkLength mJumpShift;
    zkLength mJumpLength1;
    zkLength mJumpLength2;
    // Kept apart from the jump direction, so a shape can change between the two types without
    // losing either setting.
    long mStepDirection;
    zkLength mStepOutdentStart;
    zkLength mStepOutdentEnd;
    zkLength mStepShift;
    std::vector<zkLength> mRoundings;
    double mSmoothFactor;
};

} // namespace zkGRAPH

#endif
