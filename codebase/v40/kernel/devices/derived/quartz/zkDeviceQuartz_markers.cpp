// The v40 CoreGraphics device: markers, the line markers along a shape's path, and texts,
// which it visits without drawing glyphs.
#include "zkDeviceQuartz.h"

#include <vector>

#include "zkClipping.h"
#include "zkFill.h"
#include "zkObjLineMarker_ABC.h"
#include "zkObjLineMarkers.h"
#include "zkObjMarker2D.h"
#include "zkObjText.h"
#include "zkObjTextBlock.h"
#include "zkObjTextFlow.h"
#include "zkObjTextPath.h"
#include "zkObjTextShape.h"
#include "zkObjTextTable.h"
#include "zkOrientation.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkStroke.h"

namespace zkGRAPH {

// Draws one marker at its own place: clip first, so that it bounds both layers, then the fill,
// then the stroke on top. A null marker, or one that holds no marker, draws nothing and leaves the
// graphics state untouched.
void zkDeviceQuartz::drawMarker(zkObjMarker2D const* marker)
{
    if (!marker || !marker->hasMarker())
        return;
    saveGraphicsState();
    if (marker->hasClipping())
        clipPath(&marker->getClipping(), marker->getSize());
    if (marker->hasFill())
        fillPath(marker->getFillPath(), &marker->getFill());
    if (marker->hasStroke())
        strokePath(marker->getStrokePath(), &marker->getStroke());
    restoreGraphicsState();
}

// Draws one placed copy of a line marker. It does not save the graphics state itself, so the
// caller must do so around the whole run, as drawLineMarkers does.
void zkDeviceQuartz::paintMarker(zkObjGeo_ABC const& marker, zkPath2D const& fillPath,
                                 zkPath2D const& strokePath)
{
    // The clip stays for the later positions and markers of the shape.
    if (marker.hasClipping())
        clipPath(&marker.getClipping(), marker.getSize());
    if (marker.hasFill())
        this->fillPath(fillPath, &marker.getFill());
    if (marker.hasStroke())
        this->strokePath(strokePath, &marker.getStroke());
}

// Places every marker of the list along the path. The clip of the list as a whole is sized by the
// path, while paintMarker sizes each marker's own clip by that marker.
void zkDeviceQuartz::drawLineMarkers(zkPath2D const& path, zkObjLineMarkers const* lineMarkers)
{
    if (!lineMarkers || !lineMarkers->hasMarkers())
        return;
    saveGraphicsState();
    if (lineMarkers->hasClipping())
        clipPath(&lineMarkers->getClipping(), path.getSize());
    for (auto const& marker : lineMarkers->getMarkers()) {
        std::vector<zkPoint2D> const points = marker->getMarkerPoints(path);
        // A fixed orientation needs only the positions. An automatic one also needs the direction
        // of the path at each position, so it takes the longer way below.
        if (!marker->getOrientation().getIsAutomatic()) {
            for (zkPoint2D const& p : points)
                paintMarker(*marker, marker->getFillPath(p), marker->getStrokePath(p));
            continue;
        }
        std::vector<zkPoint2D> const tangents = marker->getMarkerPointTangents(path);
        std::vector<zkPoint2D> places, directions;
        // Turns the raw points and tangents into two parallel lists. From here on places[i] and
        // directions[i] belong together, so the raw lists must not be indexed alongside them.
        zkObjLineMarker_ABC::cleanUpPoints(points, tangents, places, directions);
        for (std::size_t i = 0; i < places.size(); ++i)
            paintMarker(*marker, marker->getFillPath(places[i], directions[i]),
                        marker->getStrokePath(places[i], directions[i]));
    }
    restoreGraphicsState();
}

// Shared body of the three drawText overloads whose texts hold a list of elements. The class ID
// picks the cast, and an element that is neither block nor table is skipped.
template <typename Text>
void zkDeviceQuartz::drawTextElements(Text const* text)
{
    if (!text || text->getBounds().isEmpty())
        return;
    saveGraphicsState();
    if (text->hasClipping())
        clipPath(&text->getClipping(), text->getSize());
    for (zkObjTextElement_ABC const* element : text->getElements()) {
        if (element->getClassID() == zkObj_ABC::kTextBlock)
            drawTextBlock(static_cast<zkObjTextBlock const*>(element));
        else if (element->getClassID() == zkObj_ABC::kTextTable)
            drawTextTable(static_cast<zkObjTextTable const*>(element));
    }
    restoreGraphicsState();
}

void zkDeviceQuartz::drawText(zkObjText const* text) { drawTextElements(text); }

void zkDeviceQuartz::drawText(zkObjTextFlow const* text) { drawTextElements(text); }

void zkDeviceQuartz::drawText(zkObjTextShape const* text) { drawTextElements(text); }

void zkDeviceQuartz::drawText(zkObjTextPath const* text)
{
    // A text on a path holds a single block instead of an element list, so hasBlock() is checked
    // before getBlock() is used.
    if (!text || text->getBounds().isEmpty() || !text->hasBlock())
        return;
    saveGraphicsState();
    if (text->hasClipping())
        clipPath(&text->getClipping(), text->getSize());
    drawTextBlock(text->getBlock());
    restoreGraphicsState();
}

void zkDeviceQuartz::drawTextBlock(zkObjTextBlock const* /*block*/) {}

void zkDeviceQuartz::drawTextTable(zkObjTextTable const* /*table*/) {}

} // namespace zkGRAPH
