/*
 * Declares a copyable value that combines fixed placement settings with a source size and answers
 * layout questions about them. The settings come in through the constructor, while the source size
 * is supplied separately and should be set before asking for tile counts or for placements based
 * on the image size. The private helpers split the work into rounding edges, rejecting vanishing
 * sizes, choosing a size and aligning it.
 */
#ifndef ZK_IMAGE_MAPPING_V3_H
#define ZK_IMAGE_MAPPING_V3_H

#include <cstdint>

#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// Places an image of a known size in a destination rectangle: cropped, reduced, enlarged,
// fitted or tiled, at one of nine alignments. Answers rectangles only; draws nothing.
class zkImageMapping_v3 {
public:
    zkImageMapping_v3(long adjustment, long alignment, bool isProportional);
    explicit zkImageMapping_v3(zkXMLNode const& node);
    zkImageMapping_v3(zkImageMapping_v3 const& other) = default;
    zkImageMapping_v3& operator=(zkImageMapping_v3 const& other) = default;
    ~zkImageMapping_v3() = default;
    // Returns a new heap object that the caller owns and must delete.
    zkImageMapping_v3* clone() const;

    long getAdjustment() const { return mAdjustment; }
    long getAlignment() const { return mAlignment; }
    bool getIsProportional() const { return mIsProportional; }
    zkSize2D const& getSourceSize() const { return mSourceSize; }
    zkPoint2D const& getScalingFactors() const { return mScalingFactors; }
    void setSourceSize(zkSize2D const& size) { mSourceSize = size; }

    bool operator==(zkImageMapping_v3 const& other) const;
    bool operator!=(zkImageMapping_v3 const& other) const { return !(*this == other); }

    unsigned long getNumOfColumns(zkRect2D const& rect) const;
    unsigned long getNumOfRows(zkRect2D const& rect) const;

    zkRect2D getDestinationRect(zkRect2D const& rect, unsigned long row,
                                unsigned long column) const;
    zkRect2D getDestinationRectCrop(zkRect2D const& rect) const;
    zkRect2D getDestinationRectReduce(zkRect2D const& rect) const;
    zkRect2D getDestinationRectEnlarge(zkRect2D const& rect) const;
    zkRect2D getDestinationRectReduceOrEnlarge(zkRect2D const& rect) const;
    zkRect2D getDestinationRectTile(zkRect2D const& rect, unsigned long row,
                                    unsigned long column) const;
    // Unlike the overload with row and column, this one takes its size from the placed rectangle
    // and ignores the adjustment mode.
    zkRect2D getDestinationRect(zkRect2D const& rect, zkRect2D const& placed) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The rounded destination edges: L, T, R, B.
    struct Edges {
        double left;
        double top;
        double right;
        double bottom;
        // Measured to the rounded right edge, so it can exceed the width of the original rectangle
        // by almost one unit.
        double width() const { return right - left; }
        double height() const { return bottom - top; }
    };
    static Edges getEdges(zkRect2D const& rect);

    double getImageWidth() const;
    double getImageHeight() const;
    bool isDegenerate(Edges const& edges) const;
    zkRect2D placeSize(Edges const& edges, double width, double height) const;
    zkRect2D getScaled(zkRect2D const& rect, long adjustment) const;
    // Handles one axis at a time, so the same code serves columns and rows. The tile size must not
    // be zero, as it is a divisor.
    static double getTileOrigin(double low, double aligned, double tile);

    int32_t mAdjustment;
    int32_t mAlignment;
    // Affects placement only in the reduce, enlarge and fit modes; cropping and tiling never read
    // it.
    bool mIsProportional;
    zkSize2D mSourceSize;
    // Separate x and y multipliers that turn the source size into the image size used for
    // placement.
    zkPoint2D mScalingFactors;
};

} // namespace zkGRAPH

#endif
