#ifndef ZK_PEN_MARKER_H
#define ZK_PEN_MARKER_H

#include <memory>
#include <vector>

#include "zkLength.h"
#include "zkMarker_ABC.h"
#include "zkOrientation.h"
#include "zkPen_ABC.h"

namespace zkGRAPH {

// A pen that sets marker shapes along the line, a gap apart, in an orientation. Devices draw
// its line as that of a stroke without a pen; the markers are kept for who draws them.
class zkPenMarker : public zkPen_ABC {
public:
    static constexpr double kGapLengthDefault = 0.0;
    static constexpr double kGapLengthMin = -100000.0;
    static constexpr double kGapLengthMax = 100000.0;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;

    zkPenMarker(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkPenMarker(zkPenMarker const& other);
    zkPenMarker& operator=(zkPenMarker const& other);
    ~zkPenMarker() override;

    zkPenMarker* clone() const override;
    long getClassID() const override { return kMarker; }

    void setUp(zkXMLNode const& node);
    // The shape a marker element names; any other element adds nothing.
    void addMarker(zkXMLNode const& node);
    void deleteMarkers() { mMarkers.clear(); }
    void copyMarkers(std::vector<std::unique_ptr<zkMarker_ABC>> const& markers);

    // Against the pen's reference length.
    double getGap() const { return mGap.getLength(getRefLength()); }
    zkOrientation const& getOrientation() const { return mOrientation; }
    std::vector<std::unique_ptr<zkMarker_ABC>> const& getMarkers() const { return mMarkers; }
    bool hasMarkers() const { return !mMarkers.empty(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mGap;
    zkOrientation mOrientation;
    std::vector<std::unique_ptr<zkMarker_ABC>> mMarkers;
};

} // namespace zkGRAPH

#endif
