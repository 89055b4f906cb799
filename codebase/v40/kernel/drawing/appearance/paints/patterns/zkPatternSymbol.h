#ifndef ZK_PATTERN_SYMBOL_H
#define ZK_PATTERN_SYMBOL_H

#include <cstdint>
#include <memory>
#include <vector>

#include "zkLength.h"
#include "zkPaint_ABC.h"
#include "zkRect2D.h"

namespace zkGRAPH {

class zkObjGeo_ABC;

// A paint that repeats a small drawing cell by cell: the symbols are drawing objects laid out
// once in pattern space, the cell is their bounds widened by the gap, and the grid passes
// through the origin. The symbols belong to the pattern and have no parent object, so they
// inherit nothing; copies hold clones of them. Angle, staggering and the units modes are
// kept for the devices, none of which applies them.
class zkPatternSymbol : public zkPaint_ABC {
public:
    using zkSymbols = std::vector<std::unique_ptr<zkObjGeo_ABC>>;

    static constexpr double kGapValueDefault = 1.0;
    static constexpr double kGapValueMin = -100000.0;
    static constexpr double kGapValueMax = 100000.0;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kOriginXValueDefault = 0.5;
    static constexpr double kOriginXValueMin = -100000.0;
    static constexpr double kOriginXValueMax = 100000.0;
    static constexpr long kOriginXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOriginYValueDefault = 0.5;
    static constexpr double kOriginYValueMin = -100000.0;
    static constexpr double kOriginYValueMax = 100000.0;
    static constexpr long kOriginYTypeDefault = zkLength::kUnitNumber;

    static constexpr int32_t kStaggeringNone = 0;
    static constexpr int32_t kStaggeringHalfX = 1;
    static constexpr int32_t kStaggeringHalfY = 2;
    static constexpr int32_t kNumOfStaggeringConst = 3;
    static constexpr int32_t kStaggeringDefault = kStaggeringNone;
    static constexpr char const* kStaggeringNames[kNumOfStaggeringConst] = {"none", "halfx",
                                                                            "halfy"};

    zkPatternSymbol(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkPatternSymbol(zkPatternSymbol const& other);
    zkPatternSymbol& operator=(zkPatternSymbol const& other);
    ~zkPatternSymbol() override;

    zkPatternSymbol* clone() const override;
    long getClassID() const override { return kPatternSymbol; }

    void setUp(zkXMLNode const& node);
    // Shapes, markers, images and texts; any other element makes nothing.
    void addSymbol(zkXMLNode const& symbolNode);
    void deleteSymbols();
    // Clones of the given symbols after the present ones, none for none.
    void copySymbols(zkSymbols const& symbols);

    zkSymbols const& getSymbols() const { return mSymbols; }
    bool hasSymbols() const { return !mSymbols.empty(); }

    // The union of the symbols' bounds, computed when first asked after the list changed.
    zkRect2D const& getBounds() const;
    void calculateBounds() const;
    // Always empty: nothing reads them, and what they are to hold is open.
    zkRect2D const& getOutlineBounds() const;
    void calculateOutlineBounds() const;

    // The gap against the reference length, the origin against the reference width and height.
    double getGap() const { return mGap.getLength(getRefLength()); }
    double getOriginX() const { return mOriginX.getLength(getRefLengthX()); }
    double getOriginY() const { return mOriginY.getLength(getRefLengthY()); }
    double getAngle() const { return mAngle; }
    long getStaggering() const { return mStaggering; }
    long getPatternUnits() const { return mPatternUnits; }
    long getPatternContentUnits() const { return mPatternContentUnits; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mAngle;
    zkLength mGap;
    zkLength mOriginX;
    zkLength mOriginY;
    int32_t mStaggering;
    int32_t mPatternUnits;
    int32_t mPatternContentUnits;
    zkSymbols mSymbols;
    mutable zkRect2D mBounds;
    mutable bool mDoRecalcBounds;
    mutable zkRect2D mOutlineBounds;
    mutable bool mDoRecalcOutlineBounds;
};

} // namespace zkGRAPH

#endif
