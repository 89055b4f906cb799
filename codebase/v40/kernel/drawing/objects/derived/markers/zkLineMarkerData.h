#ifndef ZK_LINE_MARKER_DATA_H
#define ZK_LINE_MARKER_DATA_H

#include <cstdint>

#include "zkLength.h"
#include "zkOrientation.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// What the markers along a line share, read from one "line_markers" element: their diameter,
// in the drawing's units or in multiples of the stroke thickness, and their orientation. Each
// line marker inside starts from these and may set its own diameter and orientation.
class zkLineMarkerData {
public:
    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsStrokeThickness = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr int32_t kUnitsDefault = kUnitsStrokeThickness;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace", "strokethickness"};

    static constexpr double kDiameterLengthDefault = 0.0;
    static constexpr double kDiameterLengthMin = 0.0;
    static constexpr double kDiameterLengthMax = 10000.0;
    static constexpr long kDiameterTypeDefault = zkLength::kUnitNumber;
    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;

    explicit zkLineMarkerData(zkXMLNode const& node);
    zkLineMarkerData(zkLineMarkerData const& other);
    zkLineMarkerData& operator=(zkLineMarkerData const& other);
    ~zkLineMarkerData();

    // "size", "orientation" and "units", a later occurrence winning.
    void setUp(zkXMLNode const& node);

    zkLength const& getDiameter() const { return mDiameter; }
    zkOrientation const& getOrientation() const { return mOrientation; }
    // Stored and handed on; nothing scales a marker by it.
    long getUnits() const { return mUnits; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mDiameter;
    zkOrientation mOrientation;
    int32_t mUnits;
};

} // namespace zkGRAPH

#endif
