#include "zkAnimationItem_ABC.h"

#include "zkAppearanceParts.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAnimationItem_ABC::zkAnimationItem_ABC(zkSettings const& settings, zkObjectCounter& counter,
                                         zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mIsAdditive(kIsAdditiveDefault), mIsCumulative(kIsCumulativeDefault)
{
    setUp(node);
}

zkAnimationItem_ABC::zkAnimationItem_ABC(zkAnimationItem_ABC const& other)
    : mSettings(other.mSettings), mCounter(other.mCounter), mRefID(other.mRefID),
      mID(other.mID), mKeyTimes(other.mKeyTimes), mIsAdditive(other.mIsAdditive),
      mIsCumulative(other.mIsCumulative), mEasing(zkAppearanceParts::cloneOf(other.mEasing)),
      mTiming(zkAppearanceParts::cloneOf(other.mTiming))
{
}

zkAnimationItem_ABC& zkAnimationItem_ABC::operator=(zkAnimationItem_ABC const& other)
{
    if (this != &other) {
        std::unique_ptr<zkAnimationEasing> easing = zkAppearanceParts::cloneOf(other.mEasing);
        std::unique_ptr<zkAnimationTiming> timing = zkAppearanceParts::cloneOf(other.mTiming);
        std::vector<double> keyTimes = other.mKeyTimes;
        mID = other.mID;
        mRefID = other.mRefID;
        mKeyTimes.swap(keyTimes);
        mIsAdditive = other.mIsAdditive;
        mIsCumulative = other.mIsCumulative;
        mEasing = std::move(easing);
        mTiming = std::move(timing);
    }
    return *this;
}

zkAnimationItem_ABC::~zkAnimationItem_ABC() = default;

void zkAnimationItem_ABC::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstAnimationKeyTimes:
            mKeyTimes = attributes.getRealVector(i);
            break;
        case C::kAttrConstAnimationCumulative:
            mIsCumulative = attributes.getBoolValue(i);
            break;
        case C::kAttrConstAnimationAdditive:
            mIsAdditive = attributes.getBoolValue(i);
            break;
        case C::kAttrConstID:
            mID = attributes.getString(i);
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kAnimationEasing)
            setEasing(child);
        else if (child.getElementID() == zkXMLElement::kAnimationTiming)
            setTiming(child);
    }
}

void zkAnimationItem_ABC::setEasing(zkXMLNode const& node)
{
    mEasing = std::make_unique<zkAnimationEasing>(mSettings, mCounter, node);
}

void zkAnimationItem_ABC::setTiming(zkXMLNode const& node)
{
    mTiming = std::make_unique<zkAnimationTiming>(mSettings, mCounter, node);
}

zkAnimationEasing const& zkAnimationItem_ABC::getEasing() const
{
    if (!mEasing)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getEasing", __FILE__,
                          zkDictionary());
    return *mEasing;
}

zkAnimationTiming const& zkAnimationItem_ABC::getTiming() const
{
    if (!mTiming)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getTiming", __FILE__,
                          zkDictionary());
    return *mTiming;
}

zkString_v3 zkAnimationItem_ABC::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kAttribute", static_cast<long>(kAttribute));
        writer.addConstant(out, "tSInt", "kTransform", static_cast<long>(kTransform));
        writer.addConstant(out, "tSInt", "kColor", static_cast<long>(kColor));
        writer.addConstant(out, "tSInt", "kMotion", static_cast<long>(kMotion));
        writer.addConstant(out, "tUInt", "kNumOfKeyTimesMin",
                           static_cast<unsigned long>(kNumOfKeyTimesMin));
        writer.addConstant(out, "tUInt", "kNumOfKeyTimesMax",
                           static_cast<unsigned long>(kNumOfKeyTimesMax));
        writer.addConstant(out, "tReal", "kKeyTimesMin", kKeyTimesMin);
        writer.addConstant(out, "tReal", "kKeyTimesMax", kKeyTimesMax);
        writer.addConstant(out, "tBool", "kIsAdditiveDefault", kIsAdditiveDefault);
        writer.addConstant(out, "tBool", "kIsCumulativeDefault", kIsCumulativeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        writer.addVariable(out, "tBool", "mIsAdditive", mIsAdditive);
        writer.addVariable(out, "tBool", "mIsCumulative", mIsCumulative);
        writer.addVariable(out, "std::vector<tReal>", "mKeyTimes", mKeyTimes);
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        using zkAppearanceParts::addPart;
        addPart(writer, out, "zkAnimationEasing*", "mEasing", mEasing.get(), target, what,
                levels, indent, childPath);
        addPart(writer, out, "zkAnimationTiming*", "mTiming", mTiming.get(), target, what,
                levels, indent, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

zkString_v3 zkAnimationItem_ABC::serializeItem(long target, long what, long levels, long indent,
                                               zkString_v3 const& path, char const* file,
                                               tAddLines const& addConstants,
                                               tAddLines const& addVariables) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, file);
    if (writer.doAddConstants()) {
        addConstants(out, writer);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        addVariables(out, writer);
    out << serialize(target, what, levels - 1, indent + 1, writer.getNewPath(path, file));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
