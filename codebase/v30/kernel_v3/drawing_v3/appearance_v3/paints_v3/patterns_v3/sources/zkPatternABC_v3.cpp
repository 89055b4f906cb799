/*
 * Supplies what the pattern kinds share: an alignment and the point of a rectangle it stands for.
 * The other arguments are accepted so that callers can pass them, but they leave no trace in the
 * object. The comparison operators give fixed answers, which the derived comparison builds on.
 */
#include "zkPatternABC_v3.h"

#include "zkAlignment2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPatternABC_v3::zkPatternABC_v3(long alignment, zkFill_v3 const&, zkTransform2D const&,
                                 zkMetadata_v3 const&)
    : mAlignment(static_cast<int32_t>(alignment))
{
}

zkPatternABC_v3::zkPatternABC_v3(zkSettings const&, zkObjectCounter&, zkXMLNode const&)
    : mAlignment(0)
{
}

zkPatternABC_v3::zkPatternABC_v3(zkXMLNode const&) : mAlignment(0) {}

zkPatternABC_v3::zkPatternABC_v3(zkPatternABC_v3 const& other) = default;

zkPatternABC_v3& zkPatternABC_v3::operator=(zkPatternABC_v3 const& other)
{
    mAlignment = other.mAlignment;
    return *this;
}

zkPatternABC_v3::~zkPatternABC_v3() = default;

zkPoint2D zkPatternABC_v3::getReferencePoint(zkRect2D const& rect) const
{
    // The default branch serves both the centre alignment, which the markup constructors set as 0,
    // and values that name no position, so there is a point to return in every case.
    switch (mAlignment) {
    case zkAlignment2D::kTopLeft: return rect.getTopLeft();
    case zkAlignment2D::kTopCenter: return rect.getTopMid();
    case zkAlignment2D::kTopRight: return rect.getTopRight();
    case zkAlignment2D::kCenterLeft: return rect.getMidLeft();
    case zkAlignment2D::kCenterRight: return rect.getMidRight();
    case zkAlignment2D::kBottomLeft: return rect.getBottomLeft();
    case zkAlignment2D::kBottomCenter: return rect.getBottomMid();
    case zkAlignment2D::kBottomRight: return rect.getBottomRight();
    default: return rect.getMidPoint();
    }
}

void zkPatternABC_v3::setTransform2D(zkTransform2D const&)
{
}

void zkPatternABC_v3::setOriginX(zkString_v3 const&)
{
}

void zkPatternABC_v3::setOriginY(zkString_v3 const&)
{
}

void zkPatternABC_v3::setID(zkString_v3 const&)
{
}

bool zkPatternABC_v3::operator==(zkPatternABC_v3 const&) const
{
    // This holds even for a pattern compared with itself. A derived operator that joins this
    // answer with && stops here, so returning true would bring its own field comparisons into
    // play.
    return false;
}

bool zkPatternABC_v3::operator!=(zkPatternABC_v3 const&) const
{
    // Has to stay the opposite of operator==, as it does not call it.
    return true;
}

zkString_v3 zkPatternABC_v3::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // A derived pattern that is serialized with levels 1 passes 0 here and so gets no base part.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mAlignment", static_cast<long>(mAlignment));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
