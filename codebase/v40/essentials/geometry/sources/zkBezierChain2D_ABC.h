#ifndef ZK_BEZIER_CHAIN_2D_ABC_H
#define ZK_BEZIER_CHAIN_2D_ABC_H

#include <vector>

#include "zkBezierChain2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

// What the quadratic and the cubic chain are alike in: the one point list, in which
// neighbouring segments share their joint, and the bounds, control-point bounds and arc
// length cached from it and made again when asked for after a change. Chain (the kind that
// derives from this) provides segmentKind(), the measure of its segments,
// convertToPolygon(out), getArcPoint(t, offset) and getArcTangent(t, offset); whatever
// reports a fault names Chain's own source file, so it stays with Chain.
template <class Chain>
class zkBezierChain2D_ABC {
public:
    bool isEmpty() const { return mPoints.empty(); }
    unsigned long getNumOfPoints() const { return mPoints.size(); }
    unsigned long getNumOfBezierSegments() const
    {
        return mPoints.empty() ? 0 : (mPoints.size() - 1) / Chain::segmentKind().pointsPerStep;
    }
    std::vector<zkPoint2D> const& getPoints() const { return mPoints; }

    void set(std::vector<zkPoint2D> const& points, unsigned long start, unsigned long count)
    {
        zkBezierChain2D::assign(mPoints, points, start, count);
        markCaches();
    }
    void reset()
    {
        mPoints.clear();
        markCaches();
    }

    zkRect2D const& getBounds() const
    {
        if (mDoRecalcBounds)
            calculateBounds();
        return mBounds;
    }
    std::vector<zkPoint2D> const& getBoundaryPoints() const
    {
        if (mDoRecalcBounds)
            calculateBounds();
        return mBoundaryPoints;
    }
    zkRect2D const& getControlPointBounds() const
    {
        if (mDoRecalcControlPointBounds &&
            zkBezierChain2D::findSpan(mPoints, mControlPointBounds))
            mDoRecalcControlPointBounds = false;
        return mControlPointBounds;
    }
    double getArcLength() const
    {
        if (mDoRecalcArcLength) {
            mArcLength = zkBezierChain2D::getArcLength(mPoints, Chain::segmentKind());
            mDoRecalcArcLength = false;
        }
        return mArcLength;
    }
    bool getPointOnArc(double length, zkPoint2D& point) const
    {
        return atArcLength(length, point, &Chain::getArcPoint);
    }
    bool getTangentOnArc(double length, zkPoint2D& tangent) const
    {
        return atArcLength(length, tangent, &Chain::getArcTangent);
    }

protected:
    zkBezierChain2D_ABC() = default;

    void markCaches()
    {
        mDoRecalcBounds = true;
        mDoRecalcControlPointBounds = true;
        mDoRecalcArcLength = true;
    }

    // The members in the order the dump writes them.
    zkBezierChainFields getFields() const
    {
        return {mPoints,
                mBounds,
                mDoRecalcBounds,
                mBoundaryPoints,
                mControlPointBounds,
                mDoRecalcControlPointBounds,
                mArcLength,
                mDoRecalcArcLength};
    }

    std::vector<zkPoint2D> mPoints;
    mutable zkRect2D mBounds;
    mutable std::vector<zkPoint2D> mBoundaryPoints;
    mutable bool mDoRecalcBounds = true;
    mutable zkRect2D mControlPointBounds;
    mutable bool mDoRecalcControlPointBounds = true;
    mutable double mArcLength = 0.0;
    mutable bool mDoRecalcArcLength = true;

private:
    Chain const& chain() const { return static_cast<Chain const&>(*this); }

    void calculateBounds() const
    {
        mBounds.set(0.0, 0.0, 0.0, 0.0);
        std::vector<zkPoint2D> polygon;
        chain().convertToPolygon(polygon);
        if (zkBezierChain2D::findExtremes(polygon, mBounds, mBoundaryPoints))
            mDoRecalcBounds = false;
    }

    // What evaluate answers at the place of that arc length; false, with out untouched, where
    // the chain has none.
    template <class Evaluate>
    bool atArcLength(double length, zkPoint2D& out, Evaluate evaluate) const
    {
        unsigned long offset = 0;
        double t = 0.0;
        if (!zkBezierChain2D::findOnArc(mPoints, Chain::segmentKind(), getArcLength(), length,
                                        offset, t))
            return false;
        out = (chain().*evaluate)(t, offset);
        return true;
    }
};

} // namespace zkGRAPH

#endif
