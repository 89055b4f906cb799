#include "zkAnimationTiming.h"

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAnimationTiming::zkAnimationTiming(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mRepeatCount(kRepeatCountUndefined), mRestart(kRestartDefault),
      mDoFreeze(kDoFreezeDefault)
{
    setUp(node);
}

zkAnimationTiming::zkAnimationTiming(zkAnimationTiming const& other) = default;

zkAnimationTiming& zkAnimationTiming::operator=(zkAnimationTiming const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mBegin = other.mBegin;
        mEnd = other.mEnd;
        mMin = other.mMin;
        mMax = other.mMax;
        mDuration = other.mDuration;
        mRepeatDuration = other.mRepeatDuration;
        mRepeatCount = other.mRepeatCount;
        mRestart = other.mRestart;
        mDoFreeze = other.mDoFreeze;
    }
    return *this;
}

zkAnimationTiming::~zkAnimationTiming() = default;

zkAnimationTiming* zkAnimationTiming::clone() const
{
    return new zkAnimationTiming(*this);
}

void zkAnimationTiming::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstAnimationBegin:
            mBegin = attributes.getStringVector(i);
            break;
        case C::kAttrConstAnimationEnd:
            mEnd = attributes.getStringVector(i);
            break;
        case C::kAttrConstAnimationMin:
            mMin = attributes.getClockValue(i);
            break;
        case C::kAttrConstAnimationMax:
            mMax = attributes.getClockValue(i);
            break;
        case C::kAttrConstAnimationDuration:
            mDuration = attributes.getClockValue(i);
            break;
        case C::kAttrConstAnimationRepeatDuration:
            mRepeatDuration = attributes.getClockValue(i);
            break;
        case C::kAttrConstAnimationRepeatCount:
            mRepeatCount = attributes.getRealValue(i);
            break;
        case C::kAttrConstAnimationRestart:
            mRestart = attributes.getSIntValue(i);
            break;
        case C::kAttrConstAnimationFreeze:
            mDoFreeze = attributes.getBoolValue(i);
            break;
        case C::kAttrConstID:
            mID = attributes.getString(i);
            break;
        default:
            break;
        }
    }
}

zkString_v3 zkAnimationTiming::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        struct Count {
            char const* name;
            uint32_t value;
        };
        Count const counts[] = {{"kNumOfBeginElementsMin", kNumOfBeginElementsMin},
                                {"kNumOfBeginElementsMax", kNumOfBeginElementsMax},
                                {"kNumOfBeginCharsMin", kNumOfBeginCharsMin},
                                {"kNumOfBeginCharsMax", kNumOfBeginCharsMax},
                                {"kNumOfEndElementsMin", kNumOfEndElementsMin},
                                {"kNumOfEndElementsMax", kNumOfEndElementsMax},
                                {"kNumOfEndCharsMin", kNumOfEndCharsMin},
                                {"kNumOfEndCharsMax", kNumOfEndCharsMax}};
        for (Count const& count : counts)
            writer.addConstant(out, "tUInt", count.name, static_cast<unsigned long>(count.value));
        writer.addConstant(out, "tSInt", "kRestartAlways", static_cast<long>(kRestartAlways));
        writer.addConstant(out, "tSInt", "kRestartWhenNotActive",
                           static_cast<long>(kRestartWhenNotActive));
        writer.addConstant(out, "tSInt", "kRestartNever", static_cast<long>(kRestartNever));
        writer.addConstant(out, "tUInt", "kNumOfRestartConst",
                           static_cast<unsigned long>(kNumOfRestartConst));
        writer.addConstant(out, "tChar", "kRestartNames", kNumOfRestartConst, kRestartNames);
        writer.addConstant(out, "tSInt", "kRestartDefault", static_cast<long>(kRestartDefault));
        writer.addConstant(out, "tReal", "kRepeatCountUndefined", kRepeatCountUndefined);
        writer.addConstant(out, "tBool", "kDoFreezeDefault", kDoFreezeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        writer.addVariable(out, "std::vector<zkString_v3>", "mBegin", mBegin);
        writer.addVariable(out, "std::vector<zkString_v3>", "mEnd", mEnd);
        writer.addVariable(out, "zkClockValue", "mMin", mMin);
        writer.addVariable(out, "zkClockValue", "mMax", mMax);
        writer.addVariable(out, "zkClockValue", "mDuration", mDuration);
        writer.addVariable(out, "zkClockValue", "mRepeatDuration", mRepeatDuration);
        writer.addVariable(out, "tReal", "mRepeatCount", mRepeatCount);
        writer.addVariable(out, "tSInt", "mRestart", static_cast<long>(mRestart));
        writer.addVariable(out, "tBool", "mDoFreeze", mDoFreeze);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
