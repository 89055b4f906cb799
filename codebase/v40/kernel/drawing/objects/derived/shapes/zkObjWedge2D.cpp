/*
 * Builds a pie slice or ring segment from an ellipse, two angles and an inner radius. A
 * zkShapeOval member reads and resolves the ellipse, while the angles and the inner radius are
 * plain numbers kept here. calculatePath turns the ellipse into its surrounding rectangle and
 * hands that to a static method, which tests the arc before it adds the wedge. The shape base then
 * transforms and caches the path.
 */
#include "zkObjWedge2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjWedge2D::zkObjWedge2D(zkObj_ABC const* parent, zkSettings const& settings,
                           zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mOval(),
      mStartAngle(kStartAngleDefault), mArcAngle(kArcAngleDefault), mInnerRadius(kInnerRadiusDefault)
{
    setUp(node);
}

zkObjWedge2D::zkObjWedge2D(zkObjWedge2D const& other) = default;

zkObjWedge2D& zkObjWedge2D::operator=(zkObjWedge2D const& other)
{
    if (this != &other) {
        zkObjShape_ABC::operator=(other);
        mOval = other.mOval;
        mStartAngle = other.mStartAngle;
        mArcAngle = other.mArcAngle;
        mInnerRadius = other.mInnerRadius;
    }
    return *this;
}

zkObjWedge2D::~zkObjWedge2D() = default;

zkObjWedge2D* zkObjWedge2D::clone() const
{
    return new zkObjWedge2D(*this);
}

void zkObjWedge2D::setUp(zkXMLNode const& node)
{
    // The oval and the loop below both go through the same attributes, each picking out its own
    // IDs, so neither depends on the other having run first.
    mOval.setUp(node);
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstStartAngle)
            mStartAngle = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstArcAngle)
            mArcAngle = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstInnerRadius)
            mInnerRadius = attributes.getRealValue(i);
    }
}

// An arc too small to draw leaves the outline empty, as the arc's is, instead of a line
// from the origin to the centre.
void zkObjWedge2D::addOutline(zkPath2D& path, zkRect2D const& rect, double startAngle,
                              double arcAngle, double innerRadius)
{
    // A trial arc in a separate path answers whether there is anything to draw, without touching
    // the caller's path. It must use the same rectangle and angles as the wedge, or the test would
    // judge a different arc.
    zkPath2D outer(zkPath2D::kFillRuleNonZero);
    outer.addArc(rect, startAngle, arcAngle, 0.0, zkPath2D::kFirstPointMoveTo,
                 zkPath2D::kLastPointRegular);
    if (!outer.isEmpty())
        path.addWedge(rect, startAngle, arcAngle, innerRadius);
}

void zkObjWedge2D::calculatePath(zkPath2D& path) const
{
    // addOutline may add nothing, so without this reset an outline left in the path from before
    // would pass for the wedge.
    path.reset();
    addOutline(path, mOval.getRect(getRefLengthX(), getRefLengthY()), mStartAngle, mArcAngle,
               mInnerRadius);
}

zkString_v3 zkObjWedge2D::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The template reads the centre and radius constants from the class named here, so
        // zkObjWedge2D must keep those names public.
        zkShapeOval::addConstants<zkObjWedge2D>(writer, out);
        writer.addConstant(out, "tReal", "kStartAngleDefault", kStartAngleDefault);
        writer.addConstant(out, "tReal", "kArcAngleDefault  ", kArcAngleDefault);
        writer.addConstant(out, "tReal", "kInnerRadiusDefault", kInnerRadiusDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mOval.addVariables(writer, out);
        writer.addVariable(out, "tReal", "mStartAngle", mStartAngle);
        writer.addVariable(out, "tReal", "mArcAngle  ", mArcAngle);
        writer.addVariable(out, "tReal", "mInnerRadius", mInnerRadius);
    }
    // With levels 1 this passes 0 and adds nothing; a negative start value does not reach 0 by
    // counting down, so this test then sets no limit.
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
