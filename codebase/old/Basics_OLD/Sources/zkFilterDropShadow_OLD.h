#ifndef ZKFILTERDROPSHADOW_OLD_H
#define ZKFILTERDROPSHADOW_OLD_H

#include "zkColor.h"
#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The drop shadow of a paint in the terms of the newer devices: they render it as a
// filter instead of a second painted shape.
class zkFilterDropShadow_OLD {
public:
    zkFilterDropShadow_OLD();
    zkFilterDropShadow_OLD(const zkColor& color, const zkPoint2D& offsets, double blur);
    zkFilterDropShadow_OLD(const zkFilterDropShadow_OLD& other) = default;
    zkFilterDropShadow_OLD& operator=(const zkFilterDropShadow_OLD& other) = default;

    const zkColor& getColor() const { return mColor; }
    const zkPoint2D& getOffsets() const { return mOffsets; }
    double getOffsetX() const;
    double getOffsetY() const;
    double getBlur() const { return mBlur; }

    void setColor(const zkColor& color);
    void setOffsets(const zkPoint2D& offsets);
    void setBlur(double blur);

    bool hasShadow() const;
    bool hasEffect() const { return hasShadow(); }

    bool operator==(const zkFilterDropShadow_OLD& other) const;
    bool operator!=(const zkFilterDropShadow_OLD& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    void calculateHasShadow() const;

    zkColor mColor;
    zkPoint2D mOffsets;
    double mBlur;
    mutable bool mHasShadow;
    mutable bool mNeedsCheck;
};

} // namespace zkGRAPH

#endif
