/*
 * Holds the centre and radii of an ellipse as unresolved lengths and turns them into a rectangle
 * on request. The owning shape passes in the reference lengths with each call, so nothing here
 * depends on a parent object.
 */
#include "zkShapeOval.h"

#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// Every oval shape starts at the origin without extent, in plain numbers.
zkShapeOval::zkShapeOval()
    : mCx(0.0, zkLength::kUnitNumber), mCy(0.0, zkLength::kUnitNumber),
      mRx(0.0, zkLength::kUnitNumber), mRy(0.0, zkLength::kUnitNumber)
{
}

void zkShapeOval::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstCx:
            mCx = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstCy:
            mCy = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstRx:
            mRx = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstRy:
            mRy = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
}

zkRect2D zkShapeOval::getRect(double refLengthX, double refLengthY) const
{
    double const rx = getRx(refLengthX);
    double const ry = getRy(refLengthY);
    // The rectangle starts one radius left of and above the centre and spans two radii each way.
    // Centre (100, 50) with radii 40 and 20 gives left 60, top 30, width 80 and height 40.
    return zkRect2D(getCx(refLengthX) - rx, getCy(refLengthY) - ry, 2.0 * rx, 2.0 * ry);
}

void zkShapeOval::addVariables(zkSerialize const& writer, zkStreamStringOut& out) const
{
    writer.addVariable(out, "zkLength", "mCx", mCx);
    writer.addVariable(out, "zkLength", "mCy", mCy);
    writer.addVariable(out, "zkLength", "mRx", mRx);
    writer.addVariable(out, "zkLength", "mRy", mRy);
}

} // namespace zkGRAPH
