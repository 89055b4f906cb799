#ifndef ZK_PAINT_ABC_H
#define ZK_PAINT_ABC_H

#include <cstdint>

#include "zkAppearanceIdentity.h"
#include "zkReferenceSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkSize2D;
class zkXMLNode;

// What the paints share: their identity, the reference size their relative lengths resolve
// against, the class ids devices tell the kinds apart by, the units their geometry is
// measured in and how a gradient goes on past its ends.
class zkPaint_ABC {
public:
    static constexpr int32_t kGradientLinear = 1;
    static constexpr int32_t kGradientRadial = 2;
    static constexpr int32_t kPatternBitmap = 3;
    static constexpr int32_t kPatternHatching = 4;
    static constexpr int32_t kPatternSymbol = 5;
    static constexpr int32_t kTextureImage = 6;

    static constexpr int32_t kSpreadPad = 0;
    static constexpr int32_t kSpreadRepeat = 1;
    static constexpr int32_t kSpreadReflect = 2;
    static constexpr int32_t kNumOfSpreadConst = 3;
    static constexpr char const* kSpreadNames[kNumOfSpreadConst] = {"pad", "repeat", "reflect"};
    static constexpr int32_t kSpreadDefault = kSpreadPad;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsObjectBoundingBox = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace",
                                                                  "objectboundingbox"};
    static constexpr int32_t kGradientUnitsDefault = kUnitsObjectBoundingBox;
    static constexpr int32_t kPatternUnitsDefault = kUnitsObjectBoundingBox;
    static constexpr int32_t kPatternContentUnitsDefault = kUnitsUserSpace;

    virtual ~zkPaint_ABC();

    virtual zkPaint_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }

    void setRefSize(zkSize2D const& size);
    double getRefLength() const { return mRefSize.getLength(); }
    double getRefLengthX() const { return mRefSize.getLengthX(); }
    double getRefLengthY() const { return mRefSize.getLengthY(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    zkPaint_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this paint's
    // settings and counter.
    zkPaint_ABC(zkPaint_ABC const& other) = default;
    zkPaint_ABC& operator=(zkPaint_ABC const& other) = default;

private:
    zkAppearanceIdentity mIdentity;
    zkReferenceSize2D mRefSize;
};

} // namespace zkGRAPH

#endif
