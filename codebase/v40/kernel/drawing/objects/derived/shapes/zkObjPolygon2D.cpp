/*
 * Builds a closed outline from a list of points. mPoints reads the points from the node and adds
 * them to the path, while this class handles the fill rule and asks for the closing edge. The same
 * node is thus read twice during set-up, once by each.
 */
#include "zkObjPolygon2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjPolygon2D::zkObjPolygon2D(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mPoints(), mFillRule(zkPath2D::kFillRuleDefault)
{
    // Runs once mFillRule has its default, which therefore stays if the node names no rule.
    setUp(node);
}

zkObjPolygon2D::zkObjPolygon2D(zkObjPolygon2D const& other) = default;

zkObjPolygon2D& zkObjPolygon2D::operator=(zkObjPolygon2D const& other)
{
    if (this != &other) {
        zkObjShape_ABC::operator=(other);
        mPoints = other.mPoints;
        mFillRule = other.mFillRule;
    }
    return *this;
}

zkObjPolygon2D::~zkObjPolygon2D() = default;

zkObjPolygon2D* zkObjPolygon2D::clone() const
{
    return new zkObjPolygon2D(*this);
}

void zkObjPolygon2D::setUp(zkXMLNode const& node)
{
    mPoints.setUp(node);
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstFillRule)
            mFillRule = attributes.getSIntValue(i);
}

void zkObjPolygon2D::calculatePath(zkPath2D& path) const
{
    path.reset();
    // kLastPointClose joins the last point back to the first, so points 0,0 and 10,0 and 10,10
    // give a triangle with three edges.
    mPoints.addOutline(path, zkPath2D::kLastPointClose);
    // Set last, so that neither the reset nor the adding of points can leave another rule in the
    // path.
    path.setFillRule(mFillRule);
}

zkString_v3 zkObjPolygon2D::serialize(long target, long what, long levels, long indent,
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
        writer.addVariable(out, "tSInt", "mFillRule", mFillRule);
        // Takes the full levels and the unchanged indent, unlike the base call below, which is
        // given one level less and one indent more.
        mPoints.addShape(target, what, levels, indent, childPath, out);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
