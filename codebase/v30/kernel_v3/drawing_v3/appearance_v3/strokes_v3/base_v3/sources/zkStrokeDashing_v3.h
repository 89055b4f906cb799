#ifndef ZK_STROKE_DASHING_V3_H
#define ZK_STROKE_DASHING_V3_H

#include <cstdint>
#include <vector>

#include "zkMetadata_v3.h"
#include "zkPath2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// The dash pattern of a stroke: solid, one of eight predefined patterns, or a checked user
// list of lengths (dash, gap, dash, gap, ...). Lengths are plain numbers; whoever applies
// the pattern decides their unit.
class zkStrokeDashing_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedPatterns = 9;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kSolid = 0;
    static constexpr int32_t kDot = 1;
    static constexpr int32_t kDash = 2;
    static constexpr int32_t kLongDash = 3;
    static constexpr int32_t kDotDash = 4;
    static constexpr int32_t kDotLongDash = 5;
    static constexpr int32_t kDashLongDash = 6;
    static constexpr int32_t kDotDotDash = 7;
    static constexpr int32_t kDotDotLongDash = 8;
    static constexpr double kDefaultPhase = 0.0;

    // A user list: evenized, then verified; a list summing to (nearly) nothing turns solid.
    zkStrokeDashing_v3(std::vector<double> const& segments, long dashCap, double phase,
                       zkMetadata_v3 const& metadata);
    // A solid (0) or predefined (1 to 8) pattern.
    zkStrokeDashing_v3(long index, double phase, zkMetadata_v3 const& metadata);
    // From markup: a user pattern with no segments, so not dashed. The markup carries no
    // dash lengths for this element, and setUp reads nothing.
    explicit zkStrokeDashing_v3(zkXMLNode const& node);
    zkStrokeDashing_v3(zkStrokeDashing_v3 const& other);
    zkStrokeDashing_v3& operator=(zkStrokeDashing_v3 const& other);
    ~zkStrokeDashing_v3();

    long getDashPatternIndex() const { return mDashPatternIndex; }
    bool isDashed() const;
    unsigned long getNumOfSegments() const;
    double getSegment(unsigned long i) const;
    std::vector<double> getSegments() const;
    unsigned long getPredefinedNumOfSegments() const;
    double getPredefinedSegment(unsigned long i) const;
    double getPhase() const { return mPhase; }
    long getDashCap() const { return mDashCap; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }

    void setUp(zkXMLNode const& node);
    void optimizePhase(zkPath2D const& path);
    void evenizeSegments();
    void verifySegments();

    // Nothing compares patterns; two patterns are never equal.
    bool operator==(zkStrokeDashing_v3 const& other) const;
    bool operator!=(zkStrokeDashing_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mDashPatternIndex;
    std::vector<double> mSegments;
    int32_t mDashCap;
    double mPhase;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
