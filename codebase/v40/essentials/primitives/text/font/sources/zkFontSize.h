#ifndef ZK_FONT_SIZE_H
#define ZK_FONT_SIZE_H

#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A font size as a length, resolved to points against a reference for percentages.
class zkFontSize {
public:
    // Reference 1.0.
    explicit zkFontSize(zkLength const& size);
    zkFontSize(zkFontSize const& other);
    zkFontSize& operator=(zkFontSize const& other);
    ~zkFontSize();

    zkFontSize* clone() const;

    void setSize(zkLength const& size);
    void setRefSize(double reference);
    // Points: a percentage of the reference, else the value in the unit's scale, clamped
    // by the length's range.
    double getSize() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mSize;
    double mRefSize;
};

} // namespace zkGRAPH

#endif
