/*
 * Places path data from the document as a marker. setUp stores the path in its own coordinates
 * together with a reference point; nothing is scaled until getPath is asked for a position and
 * size. It then works on a copy, so one marker can be placed many times. The stroke and the fill
 * are both that same placed path.
 */
#include "zkMarkerPath.h"

#include <algorithm>
#include <limits>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkMarkerPath::zkMarkerPath(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mPath(zkPath2D::kFillRuleNonZero),
      mRefX(kRefXLengthDefault, kRefXTypeDefault), mRefY(kRefYLengthDefault, kRefYTypeDefault)
{
    // The members hold an empty path and the default reference point by now, which remain for
    // whatever the node does not set.
    setUp(node);
}

zkMarkerPath::zkMarkerPath(zkMarkerPath const& other) = default;

zkMarkerPath& zkMarkerPath::operator=(zkMarkerPath const& other)
{
    if (this != &other) {
        // The base part has to be assigned explicitly, or it would keep its old values.
        zkMarker_ABC::operator=(other);
        mPath = other.mPath;
        mRefX = other.mRefX;
        mRefY = other.mRefY;
    }
    return *this;
}

zkMarkerPath::~zkMarkerPath() = default;

zkMarkerPath* zkMarkerPath::clone() const
{
    return new zkMarkerPath(*this);
}

void zkMarkerPath::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        // Path data replaces the whole path held so far, so the last such attribute wins. Every
        // other attribute is offered to readRefPoint.
        if (id == zkXMLConstants::kAttrConstPathData)
            mPath = attributes.getPath2D(i);
        else
            readRefPoint(attributes, i, mRefX, mRefY);
    }
}

double zkMarkerPath::getRefX() const
{
    // The length is stored as read and resolved at each call rather than once in setUp.
    return resolve(mRefX);
}

double zkMarkerPath::getRefY() const
{
    return resolve(mRefY);
}

// The scale fits the larger extent into the diameter; a straight horizontal or vertical
// path is scaled by the extent it has, and a size of 0 shrinks the path to the position.
zkPath2D zkMarkerPath::getPath(zkLength const& x, zkLength const& y, zkLength const& size) const
{
    zkPath2D path(mPath);
    zkRect2D const bounds = mPath.getBounds();
    // Without an extent neither division below would run, and the scale would stay infinite.
    if (bounds.isEmpty())
        return path;
    double const d = resolve(size);
    // Infinity is the neutral start for the minimum: an extent of 0 is skipped and the other one
    // decides alone.
    double scale = std::numeric_limits<double>::infinity();
    if (bounds.getWidth() > 0.0)
        scale = d / bounds.getWidth();
    // The smaller factor wins so that both extents fit. Bounds of 200 by 50 with d = 10 give 0.05
    // and 0.2; taking 0.05 makes the result 10 by 2.5.
    if (bounds.getHeight() > 0.0)
        scale = std::min(scale, d / bounds.getHeight());
    // The order matters: the reference point goes to the origin first, because scaling keeps only
    // the origin in place, and then to the position. With scale 0.05, reference (100, 25) and
    // position (30, 40), the path point (200, 50) becomes (100, 25), then (5, 1.25), then (35,
    // 41.25).
    path.translate(-getRefX(), -getRefY());
    path.scale(scale, scale);
    path.translate(resolve(x), resolve(y));
    return path;
}

zkPath2D zkMarkerPath::getStrokePath(zkLength const& x, zkLength const& y,
                                     zkLength const& size) const
{
    return getPath(x, y, size);
}

zkPath2D zkMarkerPath::getFillPath(zkLength const& x, zkLength const& y,
                                   zkLength const& size) const
{
    return getPath(x, y, size);
}

zkString_v3 zkMarkerPath::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        addLengthConstants(writer, out, "kRefX", kRefXLengthMin, kRefXLengthMax,
                           kRefXLengthDefault, kRefXTypeDefault);
        addLengthConstants(writer, out, "kRefY", kRefYLengthMin, kRefYLengthMax,
                           kRefYLengthDefault, kRefYTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPath2D", "mPath", mPath);
        writer.addVariable(out, "zkLength", "mRefX", mRefX);
        writer.addVariable(out, "zkLength", "mRefY", mRefY);
    }
    // The base's text goes in before addCloseClass, nested one step deeper.
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
