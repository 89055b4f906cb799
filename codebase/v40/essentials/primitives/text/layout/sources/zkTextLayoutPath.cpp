#include "zkTextLayoutPath.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextLayoutPath::zkTextLayoutPath(zkPath2D const& path, zkTextTruncation const& truncation,
                                   long hAlignment, long vAlignment, zkLength hOffset,
                                   zkLength vOffset)
    : zkTextLayoutABC(zkTextRotation(0.0), truncation), mPath(path), mHAlignment(hAlignment),
      mVAlignment(vAlignment), mHOffset(hOffset), mVOffset(vOffset)
{
}

zkTextLayoutPath::zkTextLayoutPath(zkTextLayoutPath const& other) = default;

zkTextLayoutPath& zkTextLayoutPath::operator=(zkTextLayoutPath const& other) = default;

zkTextLayoutPath::~zkTextLayoutPath() = default;

zkTextLayoutABC* zkTextLayoutPath::clone() const
{
    return new zkTextLayoutPath(*this);
}

long zkTextLayoutPath::getClassID() const
{
    return kTextLayoutPath;
}

bool zkTextLayoutPath::doAdjust() const
{
    return true;
}

bool zkTextLayoutPath::doTruncate(double) const
{
    return true;
}

double zkTextLayoutPath::resolve(zkLength const& offset) const
{
    return offset.isUnitPercent() ? offset.getLength(mPath.getLength()) : offset.getLength();
}

double zkTextLayoutPath::getHOffset() const
{
    return resolve(mHOffset);
}

double zkTextLayoutPath::getVOffset() const
{
    return resolve(mVOffset);
}

zkString_v3 zkTextLayoutPath::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        out << mPath.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "tSInt", "mHAlignment", mHAlignment);
        writer.addVariable(out, "tSInt", "mVAlignment", mVAlignment);
        out << mHOffset.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mVOffset.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    out << zkTextLayoutABC::serialize(target, what, levels - 1, indent + 1, subPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
