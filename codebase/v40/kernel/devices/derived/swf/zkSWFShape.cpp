/*
 * Starts a shape tag from a path's bounds, with the constructor chosen by the paint type. Solid
 * and width-based fills write the shorter head, gradient fills the longer one, and stroked shapes
 * leave the body empty, so getData then returns a tag of length 0.
 */
#include "zkSWFShape.h"

#include "zkPath2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

zkSWFShape::zkSWFShape(unsigned long type, unsigned long, zkPath2D const&, zkStroke const&,
                       unsigned long)
    : tagType(type)
{
}

zkSWFShape::zkSWFShape(unsigned long type, unsigned long, zkPath2D const&, zkStroke const&,
                       zkSolidColor const*)
    : tagType(type)
{
}

zkSWFShape::zkSWFShape(unsigned long type, unsigned long characterID, zkPath2D const& path,
                       zkSolidColor const*)
    : tagType(type)
{
    addHeader3(characterID, path.getBounds());
}

zkSWFShape::zkSWFShape(unsigned long type, unsigned long characterID, zkPath2D const& path,
                       unsigned long)
    : tagType(type)
{
    addHeader3(characterID, path.getBounds());
}

zkSWFShape::zkSWFShape(unsigned long type, unsigned long characterID, zkPath2D const& path,
                       zkGradientLinear const*, zkRect2D const&)
    : tagType(type)
{
    // Nothing is stroked, so the outline adds no width and the same bounds serve as edge and shape
    // bounds.
    addHeader4(characterID, path.getBounds(), path.getBounds());
}

zkSWFShape::zkSWFShape(unsigned long type, unsigned long characterID, zkPath2D const& path,
                       zkGradientRadial const*, zkRect2D const&)
    : tagType(type)
{
    addHeader4(characterID, path.getBounds(), path.getBounds());
}

void zkSWFShape::addHeader3(unsigned long characterID, zkRect2D const& bounds)
{
    zkSWFStream head;
    head.addUInt16(characterID);
    head.addRect(bounds);
    // Replaces the earlier body. The head is built aside, so bounds that addRect refuses leave the
    // body as it was.
    body = head;
}

void zkSWFShape::addHeader4(unsigned long characterID, zkRect2D const& edgeBounds,
                            zkRect2D const& shapeBounds)
{
    zkSWFStream head;
    head.addUInt16(characterID);
    // The shape bounds are written first, although the parameters name the edge bounds first.
    head.addRect(shapeBounds);
    head.addRect(edgeBounds);
    // Five reserved bits, UsesFillWindingRule, UsesNonScalingStrokes, UsesScalingStrokes.
    head.addUInt8(0x01ul);
    body = head;
}

} // namespace zkGRAPH
