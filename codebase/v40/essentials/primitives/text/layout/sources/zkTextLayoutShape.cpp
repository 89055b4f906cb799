#include "zkTextLayoutShape.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextLayoutShape::zkTextLayoutShape(zkPath2D const& shape, double angle,
                                     zkTextTruncation const& truncation)
    : zkTextLayoutABC(zkTextRotation(angle), truncation), mShape(shape)
{
}

zkTextLayoutShape::zkTextLayoutShape(zkTextLayoutShape const& other) = default;

zkTextLayoutShape& zkTextLayoutShape::operator=(zkTextLayoutShape const& other) = default;

zkTextLayoutShape::~zkTextLayoutShape() = default;

zkTextLayoutABC* zkTextLayoutShape::clone() const
{
    return new zkTextLayoutShape(*this);
}

long zkTextLayoutShape::getClassID() const
{
    return kTextLayoutShape;
}

bool zkTextLayoutShape::doAdjust() const
{
    return true;
}

bool zkTextLayoutShape::doTruncate(double height) const
{
    return height > mShape.getBounds().getHeight();
}

zkString_v3 zkTextLayoutShape::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables())
        out << mShape.serialize(target, what, levels - 1, indent + 1, subPath);
    out << zkTextLayoutABC::serialize(target, what, levels - 1, indent + 1, subPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
