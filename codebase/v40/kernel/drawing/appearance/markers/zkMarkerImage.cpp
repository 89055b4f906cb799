/*
 * Keeps the source text of an image marker and writes it out with the marker's state. setUp takes
 * the text from the node's attributes; neither path method uses it, so size and position have no
 * effect on the result.
 */
#include "zkMarkerImage.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkMarkerImage::zkMarkerImage(zkSettings const& settings, zkObjectCounter& counter,
                             zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node)
{
    setUp(node);
}

zkMarkerImage::zkMarkerImage(zkMarkerImage const& other) = default;

zkMarkerImage& zkMarkerImage::operator=(zkMarkerImage const& other)
{
    if (this != &other) {
        // Needed because a hand-written assignment does not copy the base part by itself.
        zkMarker_ABC::operator=(other);
        mSource = other.mSource;
    }
    return *this;
}

zkMarkerImage::~zkMarkerImage() = default;

zkMarkerImage* zkMarkerImage::clone() const
{
    return new zkMarkerImage(*this);
}

void zkMarkerImage::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // The loop does not stop at a match, so the last source attribute wins. Without one, mSource
    // keeps what it had: empty text after construction, or the earlier source on a later call.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstSource)
            mSource = attributes.getString(i);
}

zkPath2D zkMarkerImage::getStrokePath(zkLength const&, zkLength const&, zkLength const&) const
{
    // An empty path rather than an error lets callers treat this marker like the shapes that do
    // draw.
    return zkPath2D(zkPath2D::kFillRuleNonZero);
}

zkPath2D zkMarkerImage::getFillPath(zkLength const&, zkLength const&, zkLength const&) const
{
    return zkPath2D(zkPath2D::kFillRuleNonZero);
}

zkString_v3 zkMarkerImage::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    // Ends the descent through the base classes once the requested depth is used up.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables())
        writer.addVariable(out, "zkString_v3", "mSource", mSource);
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
