#include "zkTextLayoutAnchor.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextLayoutAnchor::zkTextLayoutAnchor(zkTextAnchor const& anchor, double angle,
                                       zkTextTruncation const& truncation)
    : zkTextLayoutABC(zkTextRotation(angle), truncation), mAnchor(anchor)
{
}

zkTextLayoutAnchor::zkTextLayoutAnchor(zkTextLayoutAnchor const& other) = default;

zkTextLayoutAnchor& zkTextLayoutAnchor::operator=(zkTextLayoutAnchor const& other) = default;

zkTextLayoutAnchor::~zkTextLayoutAnchor() = default;

zkTextLayoutABC* zkTextLayoutAnchor::clone() const
{
    return new zkTextLayoutAnchor(*this);
}

long zkTextLayoutAnchor::getClassID() const
{
    return kTextLayoutAnchor;
}

bool zkTextLayoutAnchor::doAdjust() const
{
    return mAnchor.doAdjust();
}

bool zkTextLayoutAnchor::doTruncate(double height) const
{
    return mAnchor.doTruncate() && height > mAnchor.getMaxHeight();
}

zkString_v3 zkTextLayoutAnchor::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables())
        out << mAnchor.serialize(target, what, levels - 1, indent + 1, subPath);
    out << zkTextLayoutABC::serialize(target, what, levels - 1, indent + 1, subPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
