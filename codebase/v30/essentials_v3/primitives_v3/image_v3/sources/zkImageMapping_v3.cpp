/*
 * Works out where an image lands in a destination rectangle from an adjustment mode, an alignment
 * and the source size. One dispatcher picks the method for the mode. Cropping and the scaling
 * modes round the destination edges, stop with a default rectangle if a size vanishes, choose the
 * drawn size and pass it to a shared alignment step. Tiling instead finds the origin of the first
 * tile and steps from there by row and column. The queries are const, so a result depends only on
 * the arguments and the settings held.
 */
#include "zkImageMapping_v3.h"

#include <algorithm>

#include "zkAlignment2D.h"
#include "zkImageConstants_OLD.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

bool isLeftAligned(long a)
{
    return a == zkAlignment2D::kTopLeft || a == zkAlignment2D::kCenterLeft ||
           a == zkAlignment2D::kBottomLeft;
}

bool isRightAligned(long a)
{
    return a == zkAlignment2D::kTopRight || a == zkAlignment2D::kCenterRight ||
           a == zkAlignment2D::kBottomRight;
}

bool isTopAligned(long a)
{
    return a == zkAlignment2D::kTopLeft || a == zkAlignment2D::kTopCenter ||
           a == zkAlignment2D::kTopRight;
}

bool isBottomAligned(long a)
{
    return a == zkAlignment2D::kBottomLeft || a == zkAlignment2D::kBottomCenter ||
           a == zkAlignment2D::kBottomRight;
}

// A range test rather than a list, so it relies on kTopLeft being the lowest and kBottomRight the
// highest of the alignment values.
bool isKnownAlignment(long a)
{
    return a >= zkAlignment2D::kTopLeft && a <= zkAlignment2D::kBottomRight;
}

// An edge a hair above a whole number belongs to that number; any other fraction rounds up.
double roundEdge(double edge)
{
    // With this margin 10.0005 gives 10, while 10.2 gives 11.
    return zkMath::ceil(edge - 0.001);
}

} // namespace

// Both scaling factors start at 1 and only copying another mapping replaces them, so the image
// size equals the source size. The source size keeps its default until setSourceSize is called.
zkImageMapping_v3::zkImageMapping_v3(long adjustment, long alignment, bool isProportional)
    : mAdjustment(static_cast<int32_t>(adjustment)),
      mAlignment(static_cast<int32_t>(alignment)),
      mIsProportional(isProportional),
      mSourceSize(),
      mScalingFactors(1.0, 1.0)
{
}

zkImageMapping_v3::zkImageMapping_v3(zkXMLNode const&)
    : zkImageMapping_v3(zkImageConstants_OLD::kAdjustmentReduceOrEnlarge,
                        zkAlignment2D::kCenterCenter, false)
{
}

zkImageMapping_v3* zkImageMapping_v3::clone() const
{
    return new zkImageMapping_v3(*this);
}

bool zkImageMapping_v3::operator==(zkImageMapping_v3 const& other) const
{
    return mAdjustment == other.mAdjustment && mAlignment == other.mAlignment &&
           mIsProportional == other.mIsProportional && mSourceSize == other.mSourceSize &&
           mScalingFactors == other.mScalingFactors;
}

double zkImageMapping_v3::getImageWidth() const
{
    return mScalingFactors.x * mSourceSize.getWidth();
}

double zkImageMapping_v3::getImageHeight() const
{
    return mScalingFactors.y * mSourceSize.getHeight();
}

zkImageMapping_v3::Edges zkImageMapping_v3::getEdges(zkRect2D const& rect)
{
    return Edges{rect.getLeft(), rect.getTop(), roundEdge(rect.getRight()),
                 roundEdge(rect.getBottom())};
}

// Every placement divides by or lays out the image and destination sizes; a vanishing one
// answers the empty rectangle instead of infinities.
bool zkImageMapping_v3::isDegenerate(Edges const& edges) const
{
    return zkMath::isEqual001(getImageWidth()) || zkMath::isEqual001(getImageHeight()) ||
           zkMath::isEqual001(edges.width()) || zkMath::isEqual001(edges.height());
}

// Each axis starts out centred and is overridden only if the alignment names a side. In an area
// from 0 to 100, a width of 40 starts at 0, 30 or 60. A size larger than the area is not clipped:
// a centred width of 140 starts at -20 and overhangs both sides equally.
zkRect2D zkImageMapping_v3::placeSize(Edges const& e, double w, double h) const
{
    if (!isKnownAlignment(mAlignment))
        return zkRect2D(e.left, e.top, w, h);
    double x = e.left + (e.width() - w) / 2.0;
    if (isLeftAligned(mAlignment))
        x = e.left;
    else if (isRightAligned(mAlignment))
        x = e.right - w;
    double y = e.top + (e.height() - h) / 2.0;
    if (isTopAligned(mAlignment))
        y = e.top;
    else if (isBottomAligned(mAlignment))
        y = e.bottom - h;
    return zkRect2D(x, y, w, h);
}

unsigned long zkImageMapping_v3::getNumOfColumns(zkRect2D const& rect) const
{
    double const source = mSourceSize.getWidth();
    // The negated test refuses NaN as well as sizes below one unit, and keeps the division below
    // away from zero.
    if (!(source >= 1.0))
        return 0;
    if (mAdjustment != zkImageConstants_OLD::kAdjustmentTile)
        return 1;
    // The epsilon absorbs division noise: 100 over 25 stays at 4 columns, while 101 over 25 gives
    // 5.
    double const count = zkMath::ceil(rect.getWidth() / source - zkMath::kEpsilon);
    // A negative count must not reach the cast, because converting it to an unsigned type is
    // undefined.
    return count > 0.0 ? static_cast<unsigned long>(count) : 0;
}

unsigned long zkImageMapping_v3::getNumOfRows(zkRect2D const& rect) const
{
    double const source = mSourceSize.getHeight();
    if (!(source >= 1.0))
        return 0;
    if (mAdjustment != zkImageConstants_OLD::kAdjustmentTile)
        return 1;
    double const count = zkMath::ceil(rect.getHeight() / source - zkMath::kEpsilon);
    return count > 0.0 ? static_cast<unsigned long>(count) : 0;
}

// Row and column matter only when tiling; the other modes place a single image and ignore them. An
// unlisted adjustment yields a default-constructed rectangle.
zkRect2D zkImageMapping_v3::getDestinationRect(zkRect2D const& rect, unsigned long row,
                                               unsigned long column) const
{
    switch (mAdjustment) {
    case zkImageConstants_OLD::kAdjustmentCrop:
        return getDestinationRectCrop(rect);
    case zkImageConstants_OLD::kAdjustmentReduce:
        return getDestinationRectReduce(rect);
    case zkImageConstants_OLD::kAdjustmentEnlarge:
        return getDestinationRectEnlarge(rect);
    case zkImageConstants_OLD::kAdjustmentReduceOrEnlarge:
        return getDestinationRectReduceOrEnlarge(rect);
    case zkImageConstants_OLD::kAdjustmentTile:
        return getDestinationRectTile(rect, row, column);
    default:
        return zkRect2D();
    }
}

zkRect2D zkImageMapping_v3::getDestinationRectCrop(zkRect2D const& rect) const
{
    Edges const edges = getEdges(rect);
    if (isDegenerate(edges))
        return zkRect2D();
    return placeSize(edges, getImageWidth(), getImageHeight());
}

zkRect2D zkImageMapping_v3::getScaled(zkRect2D const& rect, long adjustment) const
{
    Edges const e = getEdges(rect);
    // This check has to come before the proportional branch, which divides by the image size.
    if (isDegenerate(e))
        return zkRect2D();
    double const iw = getImageWidth();
    double const ih = getImageHeight();
    double w = 0.0;
    double h = 0.0;
    if (mIsProportional) {
        // The tighter axis decides, so the whole image fits: 200 by 100 in a 100 by 100 area gives
        // 0.5 and a result of 100 by 50. Reducing caps the factor at 1 and enlarging keeps it at 1
        // or more, so when enlarging, that same image stays 200 by 100 and overhangs.
        double s = std::min(e.width() / iw, e.height() / ih);
        if (adjustment == zkImageConstants_OLD::kAdjustmentReduce)
            s = std::min(1.0, s);
        else if (adjustment == zkImageConstants_OLD::kAdjustmentEnlarge)
            s = std::max(1.0, s);
        w = iw * s;
        h = ih * s;
    } else if (adjustment == zkImageConstants_OLD::kAdjustmentReduce) {
        // Without proportions each axis is limited on its own: 200 by 50 in a 100 by 100 area
        // becomes 100 by 50 here, and 200 by 100 when enlarging.
        w = std::min(e.width(), iw);
        h = std::min(e.height(), ih);
    } else if (adjustment == zkImageConstants_OLD::kAdjustmentEnlarge) {
        w = std::max(e.width(), iw);
        h = std::max(e.height(), ih);
    } else {
        w = e.width();
        h = e.height();
    }
    return placeSize(e, w, h);
}

zkRect2D zkImageMapping_v3::getDestinationRectReduce(zkRect2D const& rect) const
{
    return getScaled(rect, zkImageConstants_OLD::kAdjustmentReduce);
}

zkRect2D zkImageMapping_v3::getDestinationRectEnlarge(zkRect2D const& rect) const
{
    return getScaled(rect, zkImageConstants_OLD::kAdjustmentEnlarge);
}

zkRect2D zkImageMapping_v3::getDestinationRectReduceOrEnlarge(zkRect2D const& rect) const
{
    return getScaled(rect, zkImageConstants_OLD::kAdjustmentReduceOrEnlarge);
}

// An origin right of the low edge moves back by whole tiles, so the first tile starts at or
// before the edge while one tile edge still falls on the aligned position.
double zkImageMapping_v3::getTileOrigin(double low, double aligned, double tile)
{
    // With low 0, aligned 60 and tile 25 the origin moves back three tiles to -15, and the tiles
    // at -15, 10, 35 and 60 still include the aligned one. The epsilon prevents a needless extra
    // step when the distance is an exact multiple.
    if (aligned > low)
        return aligned - zkMath::ceil((aligned - low) / tile - zkMath::kEpsilon) * tile;
    return aligned;
}

zkRect2D zkImageMapping_v3::getDestinationRectTile(zkRect2D const& rect, unsigned long row,
                                                   unsigned long column) const
{
    Edges const e = getEdges(rect);
    if (isDegenerate(e))
        return zkRect2D();
    double const tw = getImageWidth();
    double const th = getImageHeight();
    if (!isKnownAlignment(mAlignment))
        return zkRect2D(e.left, e.top, tw, th);
    double ox = getTileOrigin(e.left, e.left + (e.width() - tw) / 2.0, tw);
    if (isLeftAligned(mAlignment))
        ox = e.left;
    else if (isRightAligned(mAlignment))
        ox = getTileOrigin(e.left, e.right - tw, tw);
    double oy = getTileOrigin(e.top, e.top + (e.height() - th) / 2.0, th);
    if (isTopAligned(mAlignment))
        oy = e.top;
    else if (isBottomAligned(mAlignment))
        oy = getTileOrigin(e.top, e.bottom - th, th);
    // Rows and columns count from zero at the origin: with an origin of -15 and a tile width of
    // 25, column 2 starts at 35.
    return zkRect2D(ox + static_cast<double>(column) * tw, oy + static_cast<double>(row) * th,
                    tw, th);
}

// Realigns a rectangle that already has a size, so the image size plays no part and only the
// destination is checked for vanishing. The position of the placed rectangle affects its rounded
// size, but is kept as the result's position only for an unknown alignment.
zkRect2D zkImageMapping_v3::getDestinationRect(zkRect2D const& rect,
                                               zkRect2D const& placed) const
{
    Edges const e = getEdges(rect);
    if (zkMath::isEqual001(e.width()) || zkMath::isEqual001(e.height()))
        return zkRect2D();
    double const w = roundEdge(placed.getRight()) - placed.getLeft();
    double const h = roundEdge(placed.getBottom()) - placed.getTop();
    if (!isKnownAlignment(mAlignment))
        return zkRect2D(placed.getLeft(), placed.getTop(), w, h);
    return placeSize(e, w, h);
}

zkString_v3 zkImageMapping_v3::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Zero levels ends the nesting; the source size below is written with one level less, so a
    // call with one level passes it zero.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mAdjustment", static_cast<long>(mAdjustment));
        writer.addVariable(out, "tSInt", "mAlignment", static_cast<long>(mAlignment));
        writer.addVariable(out, "tBool", "mIsProportional", mIsProportional);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mSourceSize.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "std::vector<tReal>", "mScalingFactors",
                           std::vector<double>{mScalingFactors.x, mScalingFactors.y});
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
