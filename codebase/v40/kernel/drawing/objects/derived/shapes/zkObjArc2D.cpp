/*
 * Describes an arc as a part of an oval, picked out by a start angle and an arc angle. Oval and
 * angles are read from the element at construction, while the path is worked out on each call from
 * the reference lengths of that moment, so no computed outline is stored that could go stale.
 */
#include "zkObjArc2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjArc2D::zkObjArc2D(zkObj_ABC const* parent, zkSettings const& settings,
                       zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mOval(),
      mStartAngle(kStartAngleDefault), mArcAngle(kArcAngleDefault)
{
    // Runs after the defaults are in place, so an angle the element does not give keeps its
    // default.
    setUp(node);
}

zkObjArc2D::zkObjArc2D(zkObjArc2D const& other) = default;

zkObjArc2D& zkObjArc2D::operator=(zkObjArc2D const& other)
{
    if (this != &other) {
        zkObjShape_ABC::operator=(other);
        mOval = other.mOval;
        mStartAngle = other.mStartAngle;
        mArcAngle = other.mArcAngle;
    }
    return *this;
}

zkObjArc2D::~zkObjArc2D() = default;

zkObjArc2D* zkObjArc2D::clone() const
{
    return new zkObjArc2D(*this);
}

void zkObjArc2D::setUp(zkXMLNode const& node)
{
    mOval.setUp(node);
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes with other ids are passed over here; the oval has read the same node for its own
    // just before.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstStartAngle)
            mStartAngle = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstArcAngle)
            mArcAngle = attributes.getRealValue(i);
    }
}

void zkObjArc2D::calculatePath(zkPath2D& path) const
{
    // addArc adds to what the path holds, so segments left by the caller have to go first. The
    // arc's first point is added as a move and starts an outline of its own.
    path.reset();
    path.addArc(mOval.getRect(getRefLengthX(), getRefLengthY()), mStartAngle, mArcAngle, 0.0,
                zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointRegular);
}

zkString_v3 zkObjArc2D::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        zkShapeOval::addConstants<zkObjArc2D>(writer, out);
        writer.addConstant(out, "tReal", "kStartAngleDefault", kStartAngleDefault);
        // The trailing spaces bring the name to the width of the one above, so the written values
        // line up; the same holds for the variables below.
        writer.addConstant(out, "tReal", "kArcAngleDefault  ", kArcAngleDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mOval.addVariables(writer, out);
        writer.addVariable(out, "tReal", "mStartAngle", mStartAngle);
        writer.addVariable(out, "tReal", "mArcAngle  ", mArcAngle);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
