#include "zkParsingTransformations.h"

#include "zkErrorConstants.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkSettingsSource.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

zkLength const kNoLength(0.0, zkLength::kUnitPercent);
zkLength const kPivotDefault(0.5, zkLength::kUnitPercent);

} // namespace

zkParsingTransformations::zkParsingTransformations(zkSettingsSource const& settings,
                                                   zkString_v3 const& text)
    : mTokenizer(text), mTransformations(),
      mStatus(settings, mTokenizer)
{
    parse();
}

zkParsingTransformations::~zkParsingTransformations() = default;

void zkParsingTransformations::parse()
{
    static zkParsingFunction<zkParsingTransformations> const kFunctions[] = {
        {"translate", &zkParsingTransformations::parseTranslate},
        {"scale", &zkParsingTransformations::parseScale},
        {"rotate", &zkParsingTransformations::parseRotate},
        {"shear", &zkParsingTransformations::parseShear},
    };
    zkString_v3 const& text = mTokenizer.getSource();
    if (text.isEmpty() || text == zkString_v3("none"))
        return;
    zkString_v3 const name = mTokenizer.getFunctionName();
    mStatus.callFunction(*this, name, kFunctions);
}

void zkParsingTransformations::parseTranslate()
{
    std::vector<zkLength> lengths;
    if (hasValidCount(2, true) && readLengths(mTokenizer.getNumOfArguments(), kNoLength, lengths)
        && mStatus.isRestOkay())
        mTransformations.addTranslate(lengths);
}

void zkParsingTransformations::parseScale()
{
    std::vector<zkLength> lengths;
    if (hasValidCount(2, true) && readLengths(mTokenizer.getNumOfArguments(), kNoLength, lengths)
        && mStatus.isRestOkay())
        mTransformations.addScale(lengths);
}

// An angle alone, or an angle and both coordinates of the pivot.
void zkParsingTransformations::parseRotate()
{
    std::vector<double> angle;
    std::vector<zkLength> pivot;
    if (!hasValidCount(3, false) || !readAngles(1, angle)
        || !readLengths(mTokenizer.getNumOfArguments() - 1, kPivotDefault, pivot)
        || !mStatus.isRestOkay())
        return;
    if (pivot.empty())
        mTransformations.addRotate(angle.front());
    else
        mTransformations.addRotate(angle.front(), pivot);
}

void zkParsingTransformations::parseShear()
{
    std::vector<double> angles;
    if (hasValidCount(2, true) && readAngles(mTokenizer.getNumOfArguments(), angles)
        && mStatus.isRestOkay())
        mTransformations.addShear(angles);
}

bool zkParsingTransformations::hasValidCount(unsigned long maximum, bool isTwoValid)
{
    unsigned long const count = mTokenizer.getNumOfArguments();
    if (count == 2 && !isTwoValid) {
        mStatus.recordError(zkErrorConstants::kInvalidNumOfArguments);
        return false;
    }
    return mStatus.hasNumOfArguments(1, maximum);
}

bool zkParsingTransformations::readLengths(unsigned long count, zkLength const& defaultValue,
                                           std::vector<zkLength>& lengths)
{
    for (unsigned long i = 0; i < count; ++i) {
        lengths.push_back(mTokenizer.getNextArgAsLength(defaultValue));
        if (!mStatus.isArgumentOkay())
            return false;
    }
    return true;
}

bool zkParsingTransformations::readAngles(unsigned long count, std::vector<double>& angles)
{
    for (unsigned long i = 0; i < count; ++i) {
        double const degrees = mTokenizer.getNextArgAsReal(0.0);
        if (!mStatus.isArgumentOkay())
            return false;
        angles.push_back(zkMath::degToRad(zkMath::degNorm(degrees)));
    }
    return true;
}

zkString_v3 zkParsingTransformations::serialize(long target, long what, long levels, long indent,
                                                zkString_v3 const& path) const
{
    return mStatus.serialize(target, what, levels, indent, path, __FILE__, true,
                             [&](zkSerialize const& writer, zkStreamStringOut& out) {
                                 out << mTransformations.serialize(
                                     target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
                             });
}

} // namespace zkGRAPH
