#include "zkAnimationMotion.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAnimationMotion::zkAnimationMotion(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
    : zkAnimationItem_ABC(settings, counter, node), mPath(zkPath2D::kFillRuleNonZero),
      mRotation(kRotationDefault)
{
    setUp(node);
}

zkAnimationMotion::zkAnimationMotion(zkAnimationMotion const& other) = default;

zkAnimationMotion& zkAnimationMotion::operator=(zkAnimationMotion const& other) = default;

zkAnimationMotion::~zkAnimationMotion() = default;

zkAnimationMotion* zkAnimationMotion::clone() const
{
    return new zkAnimationMotion(*this);
}

void zkAnimationMotion::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstPathData)
            mPath = attributes.getPath2D(i);
        else if (id == zkXMLConstants::kAttrConstAnimationKeyPoints)
            mKeyPoints = attributes.getRealVector(i);
        else if (id == zkXMLConstants::kAttrConstAnimationRotate)
            mRotation = attributes.getOrientation(i);
    }
}

zkString_v3 zkAnimationMotion::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    auto const addConstants = [](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addConstant(out, "tUInt", "kNumOfKeyPointsMin",
                           static_cast<unsigned long>(kNumOfKeyPointsMin));
        writer.addConstant(out, "tUInt", "kNumOfKeyPointsMax",
                           static_cast<unsigned long>(kNumOfKeyPointsMax));
        writer.addConstant(out, "tReal", "kKeyPointsMin", kKeyPointsMin);
        writer.addConstant(out, "tReal", "kKeyPointsMax", kKeyPointsMax);
        writer.addConstant(out, "tReal", "kRotationDefault", kRotationDefault);
    };
    auto const addVariables = [this](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addVariable(out, "zkPath2D", "mPath", mPath);
        writer.addVariable(out, "std::vector<tReal>", "mKeyPoints", mKeyPoints);
        writer.addVariable(out, "zkOrientation", "mRotation", mRotation);
    };
    return serializeItem(target, what, levels, indent, path, __FILE__, addConstants,
                         addVariables);
}

} // namespace zkGRAPH
