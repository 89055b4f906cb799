#include "zkObjLineMarkerSeries.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjLineMarkerSeries::zkObjLineMarkerSeries(zkObj_ABC const* parent, zkSettings const& settings,
                                             zkObjectCounter& counter, zkXMLNode const& node,
                                             zkLineMarkerData const& data)
    : zkObjLineMarker_ABC(parent, settings, counter, node, data),
      mSpacing(zkLength(kIntervalLengthDefault, kIntervalTypeDefault),
               zkLength(kIndentLengthDefault, kIndentTypeDefault))
{
    setUp(node);
}

zkObjLineMarkerSeries::zkObjLineMarkerSeries(zkObjLineMarkerSeries const& other) = default;

zkObjLineMarkerSeries& zkObjLineMarkerSeries::operator=(zkObjLineMarkerSeries const& other)
{
    if (this != &other) {
        zkObjLineMarker_ABC::operator=(other);
        mSpacing = other.mSpacing;
    }
    return *this;
}

zkObjLineMarkerSeries::~zkObjLineMarkerSeries() = default;

zkObjLineMarkerSeries* zkObjLineMarkerSeries::clone() const
{
    return new zkObjLineMarkerSeries(*this);
}

void zkObjLineMarkerSeries::setUp(zkXMLNode const& node)
{
    mSpacing.setUp(node);
}

bool zkObjLineMarkerSeries::isValidInterval(zkPath2D const& path) const
{
    return isValidSpacing(path.getLength(), mSpacing.getInterval());
}

double zkObjLineMarkerSeries::getInterval() const
{
    return mSpacing.getInterval().getLength(getRefLength());
}

double zkObjLineMarkerSeries::getIndent() const
{
    return mSpacing.getIndent().getLength(getRefLength());
}

std::vector<double> zkObjLineMarkerSeries::distancesOn(zkPath2D const& path) const
{
    if (!isValidInterval(path))
        return {};
    return spacedDistances(path.getLength(), mSpacing.getInterval(), mSpacing.getIndent());
}

std::vector<zkPoint2D> zkObjLineMarkerSeries::getMarkerPoints(zkPath2D const& path) const
{
    std::vector<zkPoint2D> points;
    for (double d : distancesOn(path)) {
        zkPoint2D point;
        if (!path.getPointOnPath(d, point))
            break;
        points.push_back(point);
    }
    return points;
}

std::vector<zkPoint2D> zkObjLineMarkerSeries::getMarkerPointTangents(zkPath2D const& path) const
{
    std::vector<zkPoint2D> tangents;
    for (double d : distancesOn(path)) {
        zkPoint2D tangent;
        if (!path.getTangentOnPath(d, tangent))
            break;
        tangents.push_back(tangent);
    }
    return tangents;
}

zkString_v3 zkObjLineMarkerSeries::serialize(long target, long what, long levels, long indent,
                                             zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants())
        zkLineMarkerSpacing::addConstants<zkObjLineMarkerSeries>(writer, out);
    if (writer.doAddVariables())
        mSpacing.addVariables(target, what, levels, indent, childPath, out);
    out << zkObjLineMarker_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
