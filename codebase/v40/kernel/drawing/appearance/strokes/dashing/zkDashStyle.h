#ifndef ZK_DASH_STYLE_H
#define ZK_DASH_STYLE_H

#include <cstdint>
#include <vector>

#include "zkLength.h"
#include "zkReferenceSize2D.h"
#include "zkAppearanceIdentity.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkPath2D;
class zkSettings;
class zkSize2D;
class zkXMLNode;

// The dash pattern of a stroke: dash and gap lengths in turn, the units they are meant in, the
// cap of every dash, and a phase and scale that fit the pattern to one path. A predefined
// pattern's segments are percentages of the reference length, so with stroke-thickness units
// they are multiples of the stroke thickness. The constants are compile-time values, so no
// start-up order matters.
class zkDashStyle {
public:
    static constexpr uint32_t kNumOfPatternSegmentsMin = 0;
    static constexpr uint32_t kNumOfPatternSegmentsMax = 100;
    static constexpr double kPatternSegmentLengthMin = 0.0;
    static constexpr double kPatternSegmentLengthMax = 10000.0;

    static constexpr int32_t kDash = 0;
    static constexpr int32_t kLongDash = 1;
    static constexpr int32_t kDashLongDash = 2;
    static constexpr int32_t kDot = 3;
    static constexpr int32_t kDotDash = 4;
    static constexpr int32_t kDotLongDash = 5;
    static constexpr int32_t kDotDotDash = 6;
    static constexpr int32_t kDotDotLongDash = 7;
    static constexpr uint32_t kNumOfPatternConst = 8;
    static constexpr char const* kPatternNames[kNumOfPatternConst] = {
        "dash",    "longdash",    "dashlongdash", "dot",
        "dotdash", "dotlongdash", "dotdotdash",   "dotdotlongdash"};
    static constexpr int32_t kPatternDefault = kDash;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsStrokeThickness = 1;
    static constexpr uint32_t kNumOfUnitsConst = 2;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace", "strokethickness"};
    static constexpr int32_t kUnitsDefault = kUnitsStrokeThickness;

    zkDashStyle(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this style's
    // settings and counter.
    zkDashStyle(zkDashStyle const& other) = default;
    zkDashStyle& operator=(zkDashStyle const& other) = default;
    ~zkDashStyle();

    zkDashStyle* clone() const;

    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    long getUnits() const { return mUnits; }
    long getDashCap() const { return mDashCap; }
    double getPhase() const { return mPhase; }
    double getScaleFactor() const { return mScaleFactor; }
    bool getDoFinetune() const { return mDoFinetune; }
    void setDoFinetune(bool doFinetune) { mDoFinetune = doFinetune; }

    bool isDashed() const { return !mPattern.empty(); }
    unsigned long getNumOfPatternSegments() const { return mPattern.size(); }
    // Resolved against the reference length and scaled; kIndexOutOfRange past the end.
    double getPatternSegment(unsigned long index) const;
    std::vector<double> getPattern() const;

    void setRefSize(zkSize2D const& size);
    // Scales the pattern so that whole repeats cover the path and both ends fall in the
    // middle of the longest dash; a path or pattern too short to fit leaves it as it is.
    void finetune(zkPath2D const& path);

    // The segments of a predefined pattern; any other id gives none, a solid line.
    static std::vector<zkLength> getPredefinedPattern(long id);
    // An odd list is repeated once, so dashes and gaps swap roles in its second half.
    void evenizePatternSegments();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    std::vector<zkLength> mPattern;
    int32_t mUnits;
    int32_t mDashCap;
    double mPhase;
    double mScaleFactor;
    bool mDoFinetune;
    zkReferenceSize2D mRefSize;
};

} // namespace zkGRAPH

#endif
