/*
 * Reads points and their joining from XML attributes, adds them to a path as one outline and
 * writes them out for the owning shape.
 */
#include "zkShapePoints.h"

#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkShapePoints::zkShapePoints() : mPoints(), mShape() {}

void zkShapePoints::setUp(zkXMLNode const& node)
{
    // An attribute that is absent leaves its member untouched, so a node without a shape keeps the
    // default joining.
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstPoints)
            mPoints = attributes.getPointVector(i);
        else if (id == zkXMLConstants::kAttrConstShape)
            mShape = attributes.getPolygonShape(i);
    }
}

void zkShapePoints::addOutline(zkPath2D& path, long lastPointMode) const
{
    // The path is not reset here, and the caller's lastPointMode decides how the outline ends. The
    // last two arguments, 0 and the largest unsigned long, take in every point.
    path.addPolygon(mPoints, mShape, zkPath2D::kFirstPointMoveTo, lastPointMode, 0,
                    static_cast<unsigned long>(-1));
}

void zkShapePoints::addVariables(zkSerialize const& writer, zkStreamStringOut& out) const
{
    writer.addVariable(out, "std::vector<zkPoint2D>", "mPoints", mPoints);
}

void zkShapePoints::addShape(long target, long what, long levels, long indent,
                             zkString_v3 const& path, zkStreamStringOut& out) const
{
    // The minus one happens here, so callers pass their own levels and indent unchanged.
    out << mShape.serialize(target, what, levels - 1, indent + 1, path);
}

} // namespace zkGRAPH
