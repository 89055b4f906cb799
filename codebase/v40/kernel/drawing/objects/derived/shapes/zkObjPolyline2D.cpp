/*
 * Turns a list of points read from an XML node into an open outline. A zkShapePoints member holds
 * the points and how they are joined, and does the reading and the path building. The shape base
 * calls calculatePath when its cached path is out of date, then transforms and keeps the result.
 */
#include "zkObjPolyline2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjPolyline2D::zkObjPolyline2D(zkObj_ABC const* parent, zkSettings const& settings,
                                 zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mPoints()
{
    setUp(node);
}

zkObjPolyline2D::zkObjPolyline2D(zkObjPolyline2D const& other) = default;

zkObjPolyline2D& zkObjPolyline2D::operator=(zkObjPolyline2D const& other)
{
    if (this != &other) {
        // The base assignment also takes over the other object's cached path, so the points have
        // to follow for outline and points to agree.
        zkObjShape_ABC::operator=(other);
        mPoints = other.mPoints;
    }
    return *this;
}

zkObjPolyline2D::~zkObjPolyline2D() = default;

zkObjPolyline2D* zkObjPolyline2D::clone() const
{
    return new zkObjPolyline2D(*this);
}

void zkObjPolyline2D::setUp(zkXMLNode const& node)
{
    mPoints.setUp(node);
}

void zkObjPolyline2D::calculatePath(zkPath2D& path) const
{
    path.reset();
    mPoints.addOutline(path, zkPath2D::kLastPointRegular);
}

zkString_v3 zkObjPolyline2D::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPointsMin", kNumOfPointsMin);
        writer.addConstant(out, "tUInt", "kNumOfPointsMax", kNumOfPointsMax);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mPoints.addVariables(writer, out);
        // levels goes in undiminished because addShape subtracts one itself, which puts the shape
        // at the same depth as the base part written below.
        mPoints.addShape(target, what, levels, indent, childPath, out);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
