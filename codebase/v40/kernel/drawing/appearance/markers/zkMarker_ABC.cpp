/*
 * Holds the state the markers share, namely id, reference id and reference length, and the helpers
 * their shapes are built with. Construction takes the ids from the counter, then lets the node's
 * own id replace the default. Afterwards shapes turn lengths into numbers through resolve, which
 * depends on the reference length in force at that moment. The static helpers keep no state: they
 * read attributes, add outlines to a path given by the caller or write constants into a dump.
 */
#include "zkMarker_ABC.h"

#include <cmath>
#include <string>

#include "zkArc2D.h"
#include "zkLength.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The members are initialised in the order of their declaration, so the counter hands out the
// reference id before it is asked for the default id.
zkMarker_ABC::zkMarker_ABC(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mRefLength(1.0)
{
    // Must follow the default id, which stays when the node has no id attribute.
    setUp(node);
}

zkMarker_ABC::zkMarker_ABC(zkMarker_ABC const& other) = default;

// Written out because reference members cannot be rebound, which rules out a defaulted assignment.
// Both shapes carry the same reference id afterwards, and a new field has to be added by hand.
zkMarker_ABC& zkMarker_ABC::operator=(zkMarker_ABC const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mRefLength = other.mRefLength;
    }
    return *this;
}

zkMarker_ABC::~zkMarker_ABC() = default;

void zkMarker_ABC::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // The loop runs to the end, so the last id wins if there are several.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
}

bool zkMarker_ABC::doesFillAndStrokePathDiffer() const
{
    // The virtual call needs a complete object; made from the constructor of this class it would
    // reach a pure virtual method.
    long const kind = getClassID();
    return kind == kCircle || kind == kCrosshair;
}

double zkMarker_ABC::resolve(zkLength const& length) const
{
    // One length serves x, y and size alike, so there is no separate reference for horizontal and
    // vertical values.
    return length.getLength(mRefLength);
}

void zkMarker_ABC::readVariant(zkXMLNode const& node, int32_t& variant)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // The number is stored without a range check; zkMarkerTriangle::getPath answers an unknown one
    // with an empty path.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstVariant)
            variant = static_cast<int32_t>(attributes.getSIntValue(i));
}

bool zkMarker_ABC::readRefPoint(zkXMLAttributes const& attributes, unsigned long index,
                                zkLength& refX, zkLength& refY)
{
    // Handles one attribute per call, so the caller loops over the attributes and can try its own
    // on false. The length that does not match keeps its value.
    long const id = attributes.getID(index);
    if (id == zkXMLConstants::kAttrConstRefX)
        refX = attributes.getLength(index);
    else if (id == zkXMLConstants::kAttrConstRefY)
        refY = attributes.getLength(index);
    else
        return false;
    return true;
}

void zkMarker_ABC::addCountConstants(zkSerialize const& writer, zkStreamStringOut& out,
                                     unsigned long numOfCounts, char const* const* countNames,
                                     unsigned long countDefault, double angleDefault)
{
    // Three counts give kCount0, kCount1 and kCount2 with the values 0, 1 and 2.
    for (unsigned long i = 0; i < numOfCounts; ++i)
        writer.addConstant(out, "tUInt", "kCount" + zkString_v3(std::to_string(i)), i);
    writer.addConstant(out, "tUInt", "kNumOfCountConst", numOfCounts);
    writer.addConstant(out, "tChar", "kCountNames", numOfCounts, countNames);
    writer.addConstant(out, "tUInt", "kCountDefault", countDefault);
    writer.addConstant(out, "tReal", "kAngleDefault", angleDefault);
}

void zkMarker_ABC::addLengthConstants(zkSerialize const& writer, zkStreamStringOut& out,
                                      char const* stem, double min, double max, double value,
                                      long unit)
{
    // Made a string first, since two character pointers cannot be joined with +.
    zkString_v3 const name(stem);
    writer.addConstant(out, "tReal", name + "LengthMin", min);
    writer.addConstant(out, "tReal", name + "LengthMax", max);
    writer.addConstant(out, "tReal", name + "LengthDefault", value);
    writer.addConstant(out, "tSInt", name + "TypeDefault", unit);
}

zkPoint2D zkMarker_ABC::getPointAt(zkPoint2D const& centre, double distance, double angle)
{
    // Angles are in radians. From the centre (50, 50) at distance 10, angle 0 gives (50, 40) and a
    // quarter turn gives (60, 50).
    return zkPoint2D(centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle));
}

double zkMarker_ABC::getHalfThickness(zkLength const& thickness, double size)
{
    // The factor 0.05 already contains the halving: for size 200 the automatic half thickness is
    // 10, the same as for an explicit thickness that resolves to 20.
    return thickness.isAutomatic() ? size * 0.05 : thickness.getLength(size) * 0.5;
}

void zkMarker_ABC::addPie(zkPath2D& path, zkRect2D const& rect, double startAngle,
                          double arcAngle)
{
    path.addArc(zkArc2D(rect, startAngle, arcAngle, 0.0, zkArc2D::kShapePie));
}

void zkMarker_ABC::addClosedPolygon(zkPath2D& path, std::vector<zkPoint2D> const& points)
{
    // Starting with a move keeps the polygon apart from whatever the path already holds.
    path.addPolygon(points, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointClose, 0,
                    points.size());
}

zkString_v3 zkMarker_ABC::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        char const* const names[] = {"kArrow",  "kCircle", "kCrosshair", "kImage",
                                     "kPath",   "kSpokes", "kSquare",    "kStar",
                                     "kSymbol", "kText",   "kTriangle"};
        // The values are counted up from kArrow, not looked up, so the names must stay in the
        // order of the class ids without a gap: the third, kCrosshair, gets 3.
        long kind = kArrow;
        for (char const* name : names)
            writer.addConstant(out, "tSInt", name, kind++);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kScalingFactorSquare", kScalingFactorSquare);
        writer.addConstant(out, "tReal", "kScalingFactorDiamond", kScalingFactorDiamond);
        writer.addConstant(out, "tReal", "kScalingFactorTriangle", kScalingFactorTriangle);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        writer.addVariable(out, "tReal", "mRefLength", mRefLength);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
