/*
 * Takes an outline ready-made from an XML node and hands out copies of it. The path data and the
 * fill rule are stored apart and joined only in calculatePath, so either attribute may come first
 * in the node. The coordinates are not resolved against a reference size.
 */
#include "zkObjPath2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjPath2D::zkObjPath2D(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mPathRaw(zkPath2D::kFillRuleNonZero), mFillRule(zkPath2D::kFillRuleDefault)
{
    // Without path data the outline stays the empty path from the initialiser list, and without a
    // fill rule the default one applies.
    setUp(node);
}

zkObjPath2D::zkObjPath2D(zkObjPath2D const& other) = default;

zkObjPath2D& zkObjPath2D::operator=(zkObjPath2D const& other)
{
    if (this != &other) {
        zkObjShape_ABC::operator=(other);
        mPathRaw = other.mPathRaw;
        mFillRule = other.mFillRule;
    }
    return *this;
}

zkObjPath2D::~zkObjPath2D() = default;

zkObjPath2D* zkObjPath2D::clone() const
{
    return new zkObjPath2D(*this);
}

void zkObjPath2D::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstPathData)
            mPathRaw = attributes.getPath2D(i);
        else if (id == zkXMLConstants::kAttrConstFillRule)
            mFillRule = attributes.getSIntValue(i);
    }
}

void zkObjPath2D::calculatePath(zkPath2D& path) const
{
    path = mPathRaw;
    // This has to follow the assignment, which replaces the whole path and would otherwise bring
    // in the rule held by mPathRaw.
    path.setFillRule(mFillRule);
}

zkString_v3 zkObjPath2D::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        // The raw path is written as stored, so the rule that applies to the drawn shape is the
        // separate mFillRule.
        writer.addVariable(out, "zkPath2D", "mPathRaw ", mPathRaw);
        writer.addVariable(out, "tSInt", "mFillRule", mFillRule);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
