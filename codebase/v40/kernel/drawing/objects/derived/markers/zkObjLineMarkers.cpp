/*
 * Builds the line markers of a shape from the children of one element and owns them. The shared
 * settings are read first, and each child of a known kind then becomes a marker that starts from
 * them and has this container as its parent. Copying, assigning and copyMarkers all take markers
 * in through append, which keeps the source's order and gives each clone its new parent.
 */
#include "zkObjLineMarkers.h"

#include "zkObjLineMarkerItem.h"
#include "zkObjLineMarkerSeries.h"
#include "zkObjLineMarkerVertex.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjLineMarkers::zkObjLineMarkers(zkObj_ABC const* parent, zkSettings const& settings,
                                   zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mData(node)
{
    // Must come after mData is read in the initialiser list: addMarker hands mData to each marker
    // as it is built, and the marker base stores its own copy, so later changes would not reach
    // it.
    setUp(node);
}

zkObjLineMarkers::zkObjLineMarkers(zkObjLineMarkers const& other)
    : zkObjGeo_ABC(other), mData(other.mData)
{
    for (auto const& marker : other.mMarkers)
        append(*marker);
}

zkObjLineMarkers& zkObjLineMarkers::operator=(zkObjLineMarkers const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mData = other.mData;
        // The test for self-assignment above is essential, as clearing here would otherwise empty
        // the very list about to be cloned.
        deleteMarkers();
        for (auto const& marker : other.mMarkers)
            append(*marker);
    }
    return *this;
}

zkObjLineMarkers::~zkObjLineMarkers() = default;

zkObjLineMarkers* zkObjLineMarkers::clone() const
{
    return new zkObjLineMarkers(*this);
}

void zkObjLineMarkers::calculateBounds(zkRect2D& bounds) const
{
    bounds = zkRect2D();
}

void zkObjLineMarkers::addMarker(zkXMLNode const& node)
{
    switch (node.getElementID()) {
    case zkXMLElement::kLineMarkerItem:
        mMarkers.push_back(std::make_unique<zkObjLineMarkerItem>(this, getSettings(),
                                                                 getCounter(), node, mData));
        break;
    case zkXMLElement::kLineMarkerSeries:
        mMarkers.push_back(std::make_unique<zkObjLineMarkerSeries>(this, getSettings(),
                                                                   getCounter(), node, mData));
        break;
    case zkXMLElement::kLineMarkerVertex:
        mMarkers.push_back(std::make_unique<zkObjLineMarkerVertex>(this, getSettings(),
                                                                   getCounter(), node, mData));
        break;
    default:
        break;
    }
}

void zkObjLineMarkers::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        addMarker(node.getChildNode(i));
}

void zkObjLineMarkers::deleteMarkers()
{
    mMarkers.clear();
}

void zkObjLineMarkers::copyMarkers(std::vector<zkObjLineMarker_ABC*> const& markers)
{
    // The list may name markers this container already owns: when mMarkers grows it moves the
    // owning pointers, not the markers, so the raw pointers stay valid throughout.
    for (zkObjLineMarker_ABC const* marker : markers)
        if (marker)
            append(*marker);
}

// A clone made the container's own, so that it never looks up fill or stroke in the
// container it was copied from.
void zkObjLineMarkers::append(zkObjLineMarker_ABC const& marker)
{
    // The raw pointer from clone is owned at once, so the copy is freed if a later step throws.
    std::unique_ptr<zkObjLineMarker_ABC> copy(marker.clone());
    setParentOf(*copy, this);
    mMarkers.push_back(std::move(copy));
}

zkString_v3 zkObjLineMarkers::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        out << mData.serialize(target, what, levels - 1, indent + 1, childPath);
        for (auto const& marker : mMarkers)
            out << marker->serialize(target, what, levels - 1, indent + 1, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
