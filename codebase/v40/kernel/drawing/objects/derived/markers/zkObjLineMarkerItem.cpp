#include "zkObjLineMarkerItem.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjLineMarkerItem::zkObjLineMarkerItem(zkObj_ABC const* parent, zkSettings const& settings,
                                         zkObjectCounter& counter, zkXMLNode const& node,
                                         zkLineMarkerData const& data)
    : zkObjLineMarker_ABC(parent, settings, counter, node, data),
      mPosition(kPositionLengthDefault, kPositionTypeDefault)
{
    setUp(node);
}

zkObjLineMarkerItem::zkObjLineMarkerItem(zkObjLineMarkerItem const& other) = default;

zkObjLineMarkerItem& zkObjLineMarkerItem::operator=(zkObjLineMarkerItem const& other)
{
    if (this != &other) {
        zkObjLineMarker_ABC::operator=(other);
        mPosition = other.mPosition;
    }
    return *this;
}

zkObjLineMarkerItem::~zkObjLineMarkerItem() = default;

zkObjLineMarkerItem* zkObjLineMarkerItem::clone() const
{
    return new zkObjLineMarkerItem(*this);
}

void zkObjLineMarkerItem::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstPosition)
            mPosition = attributes.getLength(i);
}

double zkObjLineMarkerItem::getPosition() const
{
    return mPosition.getLength(getRefLength());
}

double zkObjLineMarkerItem::distanceOn(zkPath2D const& path) const
{
    double const d = mPosition.getLength();
    return mPosition.isUnitPercent() ? d * path.getLength() : d;
}

std::vector<zkPoint2D> zkObjLineMarkerItem::getMarkerPoints(zkPath2D const& path) const
{
    zkPoint2D point;
    if (!path.getPointOnPath(distanceOn(path), point))
        return {};
    return {point};
}

std::vector<zkPoint2D> zkObjLineMarkerItem::getMarkerPointTangents(zkPath2D const& path) const
{
    zkPoint2D tangent;
    if (!path.getTangentOnPath(distanceOn(path), tangent))
        return {};
    return {tangent};
}

zkString_v3 zkObjLineMarkerItem::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kPositionLengthMin", kPositionLengthMin);
        writer.addConstant(out, "tReal", "kPositionLengthMax", kPositionLengthMax);
        writer.addConstant(out, "tReal", "kPositionLengthDefault", kPositionLengthDefault);
        writer.addConstant(out, "tSInt", "kPositionTypeDefault", kPositionTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        out << mPosition.serialize(target, what, levels - 1, indent + 1, childPath);
    out << zkObjLineMarker_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
