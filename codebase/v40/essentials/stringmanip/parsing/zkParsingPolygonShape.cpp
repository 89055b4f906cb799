#include "zkParsingPolygonShape.h"

#include "zkErrorConstants.h"
#include "zkLine2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr unsigned long kNumOfJumpArguments = 6;
constexpr unsigned long kNumOfStepArguments = 4;
constexpr double kSmoothFactorMin = 0.0;
constexpr double kSmoothFactorMax = 2.0;

zkLength const kHalf(0.5, zkLength::kUnitPercent);
zkLength const kNoShift(0.0, zkLength::kUnitPercent);

} // namespace

zkParsingPolygonShape::zkParsingPolygonShape(zkSettingsSource const& settings,
                                             zkString_v3 const& text)
    : mTokenizer(text), mPolygonShape(), mStatus(settings, mTokenizer)
{
    parse();
}

zkParsingPolygonShape::~zkParsingPolygonShape() = default;

void zkParsingPolygonShape::parse()
{
    static zkParsingFunction<zkParsingPolygonShape> const kFunctions[] = {
        {"jump", &zkParsingPolygonShape::parseJump},
        {"step", &zkParsingPolygonShape::parseStep},
        {"round", &zkParsingPolygonShape::parseRound},
        {"smooth", &zkParsingPolygonShape::parseSmooth},
    };
    zkString_v3 const name = mTokenizer.getFunctionName();
    mStatus.callFunction(*this, name, kFunctions);
}

// Outdent start, outdent end, shift, length 1 and length 2.
void zkParsingPolygonShape::parseJump()
{
    long direction = zkLine2D::kDirectionX;
    std::vector<zkLength> lengths = {kHalf, kHalf, kNoShift, kHalf, kHalf};
    if (!readDirectionAndLengths(kNumOfJumpArguments, direction, lengths))
        return;
    mPolygonShape = zkPolygonShape::jump(direction, lengths[0], lengths[1], lengths[2],
                                         lengths[3], lengths[4]);
}

// Outdent start, outdent end and shift.
void zkParsingPolygonShape::parseStep()
{
    long direction = zkLine2D::kDirectionX;
    std::vector<zkLength> lengths = {kHalf, kHalf, kNoShift};
    if (!readDirectionAndLengths(kNumOfStepArguments, direction, lengths))
        return;
    mPolygonShape = zkPolygonShape::step(direction, lengths[0], lengths[1], lengths[2]);
}

// As many roundings as arguments, an empty one standing for the default rounding.
void zkParsingPolygonShape::parseRound()
{
    if (!hasArguments())
        return;
    zkLength const rounding(zkPolygonShape::kRoundingLengthDefault,
                            zkPolygonShape::kRoundingTypeDefault);
    std::vector<zkLength> roundings;
    for (unsigned long i = 0; i < mTokenizer.getNumOfArguments(); ++i) {
        roundings.push_back(mTokenizer.getNextArgAsLength(rounding));
        if (!isArgumentTaken())
            return;
    }
    if (mStatus.isRestOkay())
        mPolygonShape = zkPolygonShape::round(roundings);
}

// Only the first argument is read.
void zkParsingPolygonShape::parseSmooth()
{
    if (!hasArguments())
        return;
    double const factor = mTokenizer.getNextArgAsReal(zkPolygonShape::kSmoothFactorDefault,
                                                      kSmoothFactorMin, kSmoothFactorMax);
    if (isArgumentTaken() && mStatus.isRestOkay())
        mPolygonShape = zkPolygonShape::smooth(factor);
}

bool zkParsingPolygonShape::readDirectionAndLengths(unsigned long maximum, long& direction,
                                                    std::vector<zkLength>& lengths)
{
    if (!hasArguments())
        return false;
    unsigned long const count = mTokenizer.getNumOfArguments();
    direction = mTokenizer.getNextArgAsSInt(zkLine2D::kDirectionX, zkLine2D::kDirectionX,
                                            zkLine2D::kDirectionY);
    if (!isArgumentTaken())
        return false;
    for (unsigned long i = 1; i < count && i < maximum; ++i) {
        lengths[i - 1] = mTokenizer.getNextArgAsLength(lengths[i - 1]);
        if (!isArgumentTaken())
            return false;
    }
    if (count > maximum && !mStatus.doAllowSilentFallbacks()) {
        mStatus.recordError(zkErrorConstants::kTooManyArguments);
        return false;
    }
    return mStatus.isRestOkay();
}

bool zkParsingPolygonShape::isArgumentTaken()
{
    return mStatus.isArgumentOkay() || mStatus.doAllowSilentFallbacks();
}

bool zkParsingPolygonShape::hasArguments()
{
    return mStatus.hasNumOfArguments(1, mTokenizer.getNumOfArguments());
}

zkString_v3 zkParsingPolygonShape::serialize(long target, long what, long levels, long indent,
                                             zkString_v3 const& path) const
{
    return mStatus.serialize(target, what, levels, indent, path, __FILE__, false,
                             [this](zkSerialize const& writer, zkStreamStringOut& out) {
                                 writer.addVariable(out, "zkPolygonShape", "mPolygonShape",
                                                    mPolygonShape.toString());
                             });
}

} // namespace zkGRAPH
