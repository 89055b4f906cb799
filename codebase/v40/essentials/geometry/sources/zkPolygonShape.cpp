/*
 * Builds polygon shapes and writes them out as text. The default constructor gives every setting a
 * value and the type kPoly; each factory starts from such a shape, sets its own type and
 * overwrites the settings that belong to it. The settings of the other types thus keep their
 * defaults and are ready if the type is switched later. Serialization lists the settings of all
 * types, whichever one is active.
 */
#include "zkPolygonShape.h"

#include "zkLine2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace
{
// The value is given as 0.5 rather than 50, in the same scale as the default rounding of 0.05.
zkLength half() { return zkLength(0.5, zkLength::kUnitPercent); }
zkLength none() { return zkLength(0.0, zkLength::kUnitNumber); }
}  // namespace

// Starts with exactly one rounding, so the list is not empty until a caller sets an empty one.
zkPolygonShape::zkPolygonShape()
    : mType(kPoly), mJumpDirection(zkLine2D::kDirectionX), mJumpOutdentStart(half()),
      mJumpOutdentEnd(half()), mJumpShift(none()), mJumpLength1(half()), mJumpLength2(half()),
      mStepDirection(zkLine2D::kDirectionX), mStepOutdentStart(half()), mStepOutdentEnd(half()),
      mStepShift(none()), mRoundings(1, zkLength(kRoundingLengthDefault, kRoundingTypeDefault)),
      mSmoothFactor(kSmoothFactorDefault)
{
}

// The copy is allocated with new and belongs to the caller, who has to delete it.
zkPolygonShape* zkPolygonShape::clone() const { return new zkPolygonShape(*this); }

// The arguments are stored as given, without a check of direction or lengths. The step settings
// stay at their defaults, because jump and step keep separate directions, outdents and shifts.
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
    // Replaces the default entry instead of adding to it; an empty list is accepted and leaves the
    // shape with no rounding at all.
    shape.mRoundings = roundings;
    return shape;
}

zkPolygonShape zkPolygonShape::smooth(double smoothFactor)
{
    zkPolygonShape shape;
    shape.mType = kSmooth;
    // Stored without a range check, so whoever draws the shape has to cope with any factor.
    shape.mSmoothFactor = smoothFactor;
    return shape;
}

// Answers an empty string for every shape; the settings are readable through serialize.
zkString_v3 zkPolygonShape::toString() const { return zkString_v3(); }

// The shape type itself is not written; names are padded so the values line up.
zkString_v3 zkPolygonShape::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPolygonShape");
    // Constants and variables are switched separately by the writer, so a dump can hold either
    // part, both or just the frame.
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kJump  ", kJump);
        writer.addConstant(out, "tSInt", "kStep  ", kStep);
        writer.addConstant(out, "tSInt", "kPoly  ", kPoly);
        writer.addConstant(out, "tSInt", "kRound ", kRound);
        writer.addConstant(out, "tSInt", "kSmooth", kSmooth);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kRoundingLengthDefault", kRoundingLengthDefault);
        writer.addConstant(out, "tSInt", "kRoundingTypeDefault", kRoundingTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kSmoothFactorDefault", kSmoothFactorDefault);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mJumpDirection   ", mJumpDirection);
        writer.addVariable(out, "zkLength", "mJumpOutdentStart", mJumpOutdentStart.toString());
        writer.addVariable(out, "zkLength", "mJumpOutdentEnd  ", mJumpOutdentEnd.toString());
        writer.addVariable(out, "zkLength", "mJumpShift       ", mJumpShift.toString());
        writer.addVariable(out, "zkLength", "mJumpLength1     ", mJumpLength1.toString());
        writer.addVariable(out, "zkLength", "mJumpLength2     ", mJumpLength2.toString());
        writer.addEmptyLine(out, 1);
        writer.addVariable(out, "tSInt", "mStepDirection   ", mStepDirection);
        writer.addVariable(out, "zkLength", "mStepOutdentStart", mStepOutdentStart.toString());
        writer.addVariable(out, "zkLength", "mStepOutdentEnd  ", mStepOutdentEnd.toString());
        writer.addVariable(out, "zkLength", "mStepShift       ", mStepShift.toString());
        writer.addEmptyLine(out, 1);
        zkString_v3 const subPath = writer.getNewPath(path, "zkPolygonShape");
        // Each rounding is a nested object with one level less, whereas the lengths above are
        // written inline through toString and appear at any nonzero level. An empty list adds
        // nothing.
        for (zkLength const& rounding : mRoundings)
            out << rounding.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "tReal", "mSmoothFactor", mSmoothFactor);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
