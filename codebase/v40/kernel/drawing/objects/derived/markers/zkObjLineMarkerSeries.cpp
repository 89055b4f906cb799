#include "zkObjLineMarkerSeries.h"

#include <algorithm>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The outline length below which no series is placed.
constexpr double kOutlineLengthMin = 0.01;
// The smallest share of the outline an absolute interval may step.
constexpr double kIntervalShareMin = 0.0005;
// How far past the outline's end a distance may land by rounding and still be its end.
constexpr double kEndTolerance = 1e-9;

} // namespace

zkObjLineMarkerSeries::zkObjLineMarkerSeries(zkObj_ABC const* parent, zkSettings const& settings,
                                             zkObjectCounter& counter, zkXMLNode const& node,
                                             zkLineMarkerData const& data)
    : zkObjLineMarker_ABC(parent, settings, counter, node, data),
      mInterval(kIntervalLengthDefault, kIntervalTypeDefault),
      mIndent(kIndentLengthDefault, kIndentTypeDefault)
{
    setUp(node);
}

zkObjLineMarkerSeries::zkObjLineMarkerSeries(zkObjLineMarkerSeries const& other) = default;

zkObjLineMarkerSeries& zkObjLineMarkerSeries::operator=(zkObjLineMarkerSeries const& other)
{
    if (this != &other) {
        zkObjLineMarker_ABC::operator=(other);
        mInterval = other.mInterval;
        mIndent = other.mIndent;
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
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstInterval)
            mInterval = attributes.getLength(i);
        else if (id == zkXMLConstants::kAttrConstIndent)
            mIndent = attributes.getLength(i);
    }
}

bool zkObjLineMarkerSeries::isValidInterval(zkPath2D const& path) const
{
    double const length = path.getLength();
    if (length < kOutlineLengthMin)
        return false;
    return mInterval.isUnitPercent() || mInterval.getLength() / length > kIntervalShareMin;
}

double zkObjLineMarkerSeries::getInterval() const
{
    return mInterval.getLength(getRefLength());
}

double zkObjLineMarkerSeries::getIndent() const
{
    return mIndent.getLength(getRefLength());
}

// Each distance is the indent plus a whole number of intervals, never a running sum, so
// rounding does not add up into a marker too many or too few at the end.
std::vector<double> zkObjLineMarkerSeries::distancesOn(zkPath2D const& path) const
{
    std::vector<double> distances;
    if (!isValidInterval(path))
        return distances;
    double const length = path.getLength();
    double const interval = mInterval.getLength() * (mInterval.isUnitPercent() ? length : 1.0);
    double const indent = mIndent.getLength() * (mIndent.isUnitPercent() ? length : 1.0);
    if (!(interval > 0.0))
        return distances;
    double const end = length * (1.0 + kEndTolerance);
    for (unsigned long k = 0;; ++k) {
        double const d = indent + static_cast<double>(k) * interval;
        if (!(d <= end))
            break;
        distances.push_back(std::min(d, length));
    }
    return distances;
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
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kIntervalLengthMin", kIntervalLengthMin);
        writer.addConstant(out, "tReal", "kIntervalLengthMax", kIntervalLengthMax);
        writer.addConstant(out, "tReal", "kIntervalLengthDefault", kIntervalLengthDefault);
        writer.addConstant(out, "tSInt", "kIntervalTypeDefault", kIntervalTypeDefault);
        writer.addConstant(out, "tReal", "kIndentLengthMin", kIndentLengthMin);
        writer.addConstant(out, "tReal", "kIndentLengthMax", kIndentLengthMax);
        writer.addConstant(out, "tReal", "kIndentLengthDefault", kIndentLengthDefault);
        writer.addConstant(out, "tSInt", "kIndentTypeDefault", kIndentTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        out << mInterval.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mIndent.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    out << zkObjLineMarker_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
