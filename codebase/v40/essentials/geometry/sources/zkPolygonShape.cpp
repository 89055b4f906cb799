#include "zkPolygonShape.h"

#include "zkLine2D.h"

namespace zkGRAPH {

namespace
{
zkLength half() { return zkLength(0.5, zkLength::kUnitPercent); }
zkLength none() { return zkLength(0.0, zkLength::kUnitNumber); }
}  // namespace

zkPolygonShape::zkPolygonShape()
    : mType(kPoly), mJumpDirection(zkLine2D::kDirectionX), mJumpOutdentStart(half()),
      mJumpOutdentEnd(half()), mJumpShift(none()), mJumpLength1(half()), mJumpLength2(half()),
      mStepDirection(zkLine2D::kDirectionX), mStepOutdentStart(half()), mStepOutdentEnd(half()),
      mStepShift(none()), mRoundings(1, zkLength(kRoundingLengthDefault, kRoundingTypeDefault)),
      mSmoothFactor(kSmoothFactorDefault)
{
}

zkPolygonShape* zkPolygonShape::clone() const { return new zkPolygonShape(*this); }

zkPolygonShape zkPolygonShape::jump(long direction, zkLength const& outdentStart,
                                    zkLength const& outdentEnd, zkLength const& shift,
                                    zkLength const& length1, zkLength const& length2)
{
    zkPolygonShape shape;
    shape.mType = kJump;
    shape.mJumpDirection = direction;
    shape.mJumpOutdentStart = outdentStart;
    shape.mJumpOutdentEnd = outdentEnd;
    shape.mJumpShift = shift;
    shape.mJumpLength1 = length1;
    shape.mJumpLength2 = length2;
    return shape;
}

zkPolygonShape zkPolygonShape::step(long direction, zkLength const& outdentStart,
                                    zkLength const& outdentEnd, zkLength const& shift)
{
    zkPolygonShape shape;
    shape.mType = kStep;
    shape.mStepDirection = direction;
    shape.mStepOutdentStart = outdentStart;
    shape.mStepOutdentEnd = outdentEnd;
    shape.mStepShift = shift;
    return shape;
}

zkPolygonShape zkPolygonShape::round(std::vector<zkLength> const& roundings)
{
    zkPolygonShape shape;
    shape.mType = kRound;
    shape.mRoundings = roundings;
    return shape;
}

zkPolygonShape zkPolygonShape::smooth(double smoothFactor)
{
    zkPolygonShape shape;
    shape.mType = kSmooth;
    shape.mSmoothFactor = smoothFactor;
    return shape;
}

zkString_v3 zkPolygonShape::toString() const { return zkString_v3(); }

} // namespace zkGRAPH
