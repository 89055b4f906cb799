/*
 * Declares a paint that repeats nothing by itself but holds what a symbol needs: its shapes with
 * fill and stroke, the gaps and the pattern index. Shapes are reached by position, from 0 to the
 * item count minus 1. Two rectangles are cached, one around the bare paths and one around the
 * stroked outlines, and each has its own flag that says whether it must be computed again.
 */
#ifndef ZK_PATTERN_SYMBOL_V3_H
#define ZK_PATTERN_SYMBOL_V3_H

#include <cstdint>
#include <vector>

#include "zkPatternABC_v3.h"
#include "zkPatternSymbolItem_v3.h"
#include "zkSize2D.h"

namespace zkGRAPH {

class zkXMLNode;

// Paints an area with a small symbol of filled and stroked shapes; knows the bounds of the
// shapes and of their stroked outlines.
class zkPatternSymbol_v3 : public zkPatternABC_v3 {
public:
    // Covers the indices 0 to 5; kUserDefined lies outside. The values 1 to 5 are handed on
    // unchanged as shape numbers, so kDiamond (3) must stay the diamond in
    // getPredefinedSymbolPath().
    static constexpr uint32_t kNumOfPredefinedPatterns = 6;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kTransparent = 0;
    static constexpr int32_t kBullet = 1;
    static constexpr int32_t kSquare = 2;
    static constexpr int32_t kDiamond = 3;
    static constexpr int32_t kTriangleDown = 4;
    static constexpr int32_t kTriangleUp = 5;

    zkPatternSymbol_v3(unsigned long index, zkSize2D const& gaps, zkFill_v3 const& fill,
                       zkStroke_v3 const& stroke, long alignment, zkFill_v3 const& background,
                       zkTransform2D const& transform, zkMetadata_v3 const& metadata);
    zkPatternSymbol_v3(std::vector<zkPatternSymbolItem_v3> const& items, zkSize2D const& gaps,
                       long alignment, zkFill_v3 const& background,
                       zkTransform2D const& transform, zkMetadata_v3 const& metadata);
    zkPatternSymbol_v3(zkPatternSymbolItem_v3 const& item, zkSize2D const& gaps, long alignment,
                       zkFill_v3 const& background, zkTransform2D const& transform,
                       zkMetadata_v3 const& metadata);
    explicit zkPatternSymbol_v3(zkXMLNode const& node);
    zkPatternSymbol_v3(zkPatternSymbol_v3 const& other);
    zkPatternSymbol_v3& operator=(zkPatternSymbol_v3 const& other);
    ~zkPatternSymbol_v3() override;

    zkPatternSymbol_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;
    void calculateHasPaint() const;

    static unsigned long getPredefinedNumOfSymbolItems(unsigned long index);
    // Tells how the pattern was built. User items give kUserDefined (-1), whatever their shapes
    // are.
    long getPatternIndex() const { return mPatternIndex; }
    unsigned long getNumOfSymbolItems() const { return mItems.size(); }
    zkPath2D const& getSymbolPath(unsigned long i) const;
    zkFill_v3 const& getFill(unsigned long i) const;
    zkStroke_v3 const& getStroke(unsigned long i) const;
    double getGapWidth() const { return mGaps.getWidth(); }
    double getGapHeight() const { return mGaps.getHeight(); }
    zkRect2D const& getBounds() const;
    // Goes through getBounds(), so it may trigger the calculation. The width of the stroke is not
    // included; getOutlineBounds() has that.
    double getSymbolWidth() const { return getBounds().getWidth(); }
    double getSymbolHeight() const { return getBounds().getHeight(); }
    zkRect2D const& getOutlineBounds() const;
    void calculateBounds() const;
    void calculateOutlineBounds() const;
    void setUp(zkXMLNode const& node);
    zkMetadata_v3 const& getOwnMetadata() const { return mOwnMetadata; }

    // Even a pattern and its own clone count as different, so equality cannot be used to find
    // duplicates.
    bool operator==(zkPatternSymbol_v3 const&) const { return false; }
    bool operator!=(zkPatternSymbol_v3 const&) const { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPatternSymbolItem_v3 const& getItem(unsigned long i, char const* function) const;

    int32_t mPatternIndex;
    // Both cached rectangles derive from this list. Whatever alters it has to set the two
    // recalculation flags.
    std::vector<zkPatternSymbolItem_v3> mItems;
    zkSize2D mGaps;
    zkMetadata_v3 mOwnMetadata;
    mutable zkRect2D mBounds;
    // True means that mBounds is out of date and must not be read directly.
    mutable bool mDoRecalcBounds;
    mutable zkRect2D mOutlineBounds;
    mutable bool mDoRecalcOutlineBounds;
    mutable bool mHasPaint;
    mutable bool mDoRecalcHasPaint;
};

} // namespace zkGRAPH

#endif
