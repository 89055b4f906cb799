#ifndef ZK_GRADIENT_LINEAR_H
#define ZK_GRADIENT_LINEAR_H

#include <cstdint>
#include <vector>

#include "zkGradientStop.h"
#include "zkLength.h"
#include "zkPaint_ABC.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

// A gradient along an axis, by default across the painted box from left to right. In box
// units only the axis's direction counts: it is stretched over the painted rectangle from
// corner to corner, so the first and the last colour touch opposite corners.
class zkGradientLinear : public zkPaint_ABC {
public:
    static constexpr double kX1ValueDefault = 0.0;
    static constexpr long kX1TypeDefault = zkLength::kUnitPercent;
    static constexpr double kY1ValueDefault = 0.0;
    static constexpr long kY1TypeDefault = zkLength::kUnitPercent;
    static constexpr double kX2ValueDefault = 1.0;
    static constexpr long kX2TypeDefault = zkLength::kUnitPercent;
    static constexpr double kY2ValueDefault = 0.0;
    static constexpr long kY2TypeDefault = zkLength::kUnitPercent;

    // Directions this close to an edge's, in radians, run along the edge.
    static constexpr double kAngleTolerance = 0.0001745;

    zkGradientLinear(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkGradientLinear(zkGradientLinear const& other) = default;
    zkGradientLinear& operator=(zkGradientLinear const& other);
    ~zkGradientLinear() override;

    zkGradientLinear* clone() const override;
    long getClassID() const override { return kGradientLinear; }

    void setUp(zkXMLNode const& node);
    void addColorStop(zkXMLNode const& node);

    // Shares of the box in box units; in user space against the reference width (x) and
    // height (y).
    double getX1() const;
    double getY1() const;
    double getX2() const;
    double getY2() const;
    long getGradientUnits() const { return mGradientUnits; }
    long getSpread() const { return mSpread; }
    std::vector<zkGradientStop> const& getColorStops() const { return mColorStops; }
    bool isOpaque() const { return zkGradientStop::areOpaque(mColorStops); }

    // The axis for painting rect. An empty box has its axis at its corner.
    void map(zkRect2D const& rect, zkPoint2D& start, zkPoint2D& end) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double resolve(zkLength const& length, double reference) const;

    zkLength mX1;
    zkLength mY1;
    zkLength mX2;
    zkLength mY2;
    int32_t mGradientUnits;
    int32_t mSpread;
    std::vector<zkGradientStop> mColorStops;
};

} // namespace zkGRAPH

#endif
