#include "zkTextNode.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextNode::zkTextNode(long type, double height, double width, zkString_v3 const& value)
    : mType(type), mHeight(height), mWidth(width), mStretch(0.0), mShrink(0.0), mPenalty(0.0),
      mFlagged(0.0), mValue(value)
{
}

zkTextNode::zkTextNode(long type, double height, double width, double stretch, double shrink,
                       double penalty, double flagged)
    : mType(type), mHeight(height), mWidth(width), mStretch(stretch), mShrink(shrink),
      mPenalty(penalty), mFlagged(flagged), mValue()
{
}

zkTextNode::zkTextNode(zkTextNode const& other) = default;

zkTextNode& zkTextNode::operator=(zkTextNode const& other) = default;

zkTextNode::~zkTextNode() = default;

zkTextNode zkTextNode::glue(double width, double height, double stretch, double shrink)
{
    return zkTextNode(kTypeGlue, height, width, stretch, shrink, 0.0, 0.0);
}

zkTextNode zkTextNode::box(double width, double height, zkString_v3 const& value)
{
    return zkTextNode(kTypeBox, height, width, value);
}

zkTextNode zkTextNode::penalty(double width, double height, double penalty, double flagged)
{
    return zkTextNode(kTypePenalty, height, width, 0.0, 0.0, penalty, flagged);
}

zkString_v3 zkTextNode::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kTypeGlue   ", static_cast<long>(kTypeGlue));
        writer.addConstant(out, "tSInt", "kTypeBox    ", static_cast<long>(kTypeBox));
        writer.addConstant(out, "tSInt", "kTypePenalty", static_cast<long>(kTypePenalty));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mType   ", mType);
        writer.addVariable(out, "tReal", "mHeight ", mHeight);
        writer.addVariable(out, "tReal", "mWidth  ", mWidth);
        writer.addVariable(out, "tReal", "mStretch", mStretch);
        writer.addVariable(out, "tReal", "mShrink ", mShrink);
        writer.addVariable(out, "tReal", "mPenalty", mPenalty);
        writer.addVariable(out, "tReal", "mFlagged", mFlagged);
        writer.addVariable(out, "zkString_v3", "mValue  ", mValue);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
