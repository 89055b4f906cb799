/*
 * Keeps a gap, an orientation and an ordered list of owned marker shapes, read from a pen's XML
 * node. The constructor sets the defaults and calls setUp, which takes the attributes first and
 * then offers the child elements to the marker factory through addMarker. Copies get clones of the
 * markers, so changing one pen's list leaves the other's alone. Serializing writes the pen's own
 * values, then its markers, then the zkPen_ABC part.
 */
#include "zkPenMarker.h"

#include "zkAppearanceParts.h"
#include "zkMarkerFactory.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPenMarker::zkPenMarker(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : zkPen_ABC(settings, counter, node), mGap(kGapLengthDefault, kGapTypeDefault),
      mOrientation(kOrientationDefault)
{
    setUp(node);
}

zkPenMarker::zkPenMarker(zkPenMarker const& other)
    : zkPen_ABC(other), mGap(other.mGap), mOrientation(other.mOrientation),
      mMarkers(zkAppearanceParts::clonesOf(other.mMarkers))
{
}

zkPenMarker& zkPenMarker::operator=(zkPenMarker const& other)
{
    if (this != &other) {
        // Cloned into a local first: if a marker fails to clone, this pen still has its old gap,
        // orientation and markers.
        std::vector<std::unique_ptr<zkMarker_ABC>> markers =
            zkAppearanceParts::clonesOf(other.mMarkers);
        zkPen_ABC::operator=(other);
        mGap = other.mGap;
        mOrientation = other.mOrientation;
        mMarkers = std::move(markers);
    }
    return *this;
}

zkPenMarker::~zkPenMarker() = default;

zkPenMarker* zkPenMarker::clone() const
{
    return new zkPenMarker(*this);
}

// Calling it again overwrites the gap and orientation if the node has them but adds the markers to
// those already there. Call deleteMarkers first to start afresh.
void zkPenMarker::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) == C::kAttrConstPenMarkerGap)
            mGap = attributes.getLength(i);
        else if (attributes.getID(i) == C::kAttrConstOrientation)
            mOrientation = attributes.getOrientation(i);
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            addMarker(node.getChildNode(i));
}

void zkPenMarker::addMarker(zkXMLNode const& node)
{
    std::unique_ptr<zkMarker_ABC> marker =
        zkMarkerFactory::createMarker(getSettings(), getCounter(), node);
    // The factory's result may be null, and storing it would put a null entry in a list whose
    // users expect shapes.
    if (marker)
        mMarkers.push_back(std::move(marker));
}

// Appends rather than replaces: a pen with 2 markers that is given 3 ends up with 5, its own
// first. The source keeps its markers, since clones are added.
void zkPenMarker::copyMarkers(std::vector<std::unique_ptr<zkMarker_ABC>> const& markers)
{
    zkAppearanceParts::appendClones(mMarkers, markers);
}

zkString_v3 zkPenMarker::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kGapLengthDefault", kGapLengthDefault);
        writer.addConstant(out, "tReal", "kGapLengthMin", kGapLengthMin);
        writer.addConstant(out, "tReal", "kGapLengthMax", kGapLengthMax);
        writer.addConstant(out, "tSInt", "kGapTypeDefault", kGapTypeDefault);
        // A real, because the default orientation is an angle here and not a code.
        writer.addConstant(out, "tReal", "kOrientationDefault", kOrientationDefault);
        writer.addEmptyLine(out, 1);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mGap", mGap);
        writer.addVariable(out, "zkOrientation", "mOrientation", mOrientation);
        // Markers are written in list order, each under the same name mMarkers; an empty list
        // writes none.
        for (std::unique_ptr<zkMarker_ABC> const& marker : mMarkers)
            zkAppearanceParts::addPart(writer, out, "zkMarker_ABC*", "mMarkers", marker.get(),
                                       target, what, levels, indent, childPath);
    }
    // The base part is nested one indent deeper and has one level less to spend, so levels 1 hands
    // it 0.
    out << zkPen_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
