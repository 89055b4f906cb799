#ifndef ZK_LINE_CAP_H
#define ZK_LINE_CAP_H

#include <cstdint>

#include "zkAppearanceIdentity.h"
#include "zkLength.h"
#include "zkOrientation.h"
#include "zkPath2D.h"
#include "zkReferenceSize2D.h"

namespace zkGRAPH {

class zkSize2D;

// A shape that closes the start or the end of a line: its outline, placed by its reference
// point and indent, turned with the line unless given an orientation of its own, its
// coordinates in user space or in stroke thicknesses. Its lengths resolve against the
// non-directional reference length, the x coordinate too.
class zkLineCap {
public:
    static constexpr double kRefXLengthMin = -100000.0;
    static constexpr double kRefXLengthMax = 100000.0;
    static constexpr double kRefXLengthDefault = 0.0;
    static constexpr long kRefXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRefYLengthMin = -100000.0;
    static constexpr double kRefYLengthMax = 100000.0;
    static constexpr double kRefYLengthDefault = 0.0;
    static constexpr long kRefYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kIndentLengthMin = -100000.0;
    static constexpr double kIndentLengthMax = 100000.0;
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;
    static constexpr long kOrientationDefault = zkOrientation::kAutomatic;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsStrokeThickness = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace", "strokethickness"};
    static constexpr int32_t kUnitsDefault = kUnitsStrokeThickness;

    zkLineCap(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this cap's settings
    // and counter.
    zkLineCap(zkLineCap const& other) = default;
    zkLineCap& operator=(zkLineCap const& other) = default;
    ~zkLineCap();

    zkLineCap* clone() const;

    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    zkPath2D const& getPath() const { return mPath; }
    zkOrientation const& getOrientation() const { return mOrientation; }
    long getUnits() const { return mUnits; }
    double getRefX() const { return mRefX.getLength(mRefSize.getLength()); }
    double getRefY() const { return mRefY.getLength(mRefSize.getLength()); }
    double getIndent() const { return mIndent.getLength(mRefSize.getLength()); }

    void setRefSize(zkSize2D const& size);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    zkPath2D mPath;
    zkLength mRefX;
    zkLength mRefY;
    zkLength mIndent;
    zkOrientation mOrientation;
    int32_t mUnits;
    zkReferenceSize2D mRefSize;
};

} // namespace zkGRAPH

#endif
