#ifndef ZK_LOCATION_2D_H
#define ZK_LOCATION_2D_H

#include <cstdint>

#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSize2D;

// A location given by a constant its user defines, or by an x and a y length whose
// percentages resolve against reference lengths (1.0 until a size is given).
class zkLocation2D {
public:
    explicit zkLocation2D(long constant);
    zkLocation2D(zkLength const& x, zkLength const& y);
    zkLocation2D(zkLocation2D const& other);
    zkLocation2D& operator=(zkLocation2D const& other);
    ~zkLocation2D();

    zkLocation2D* clone() const;

    bool useConstant() const { return mUseConstant; }
    long getConstant() const { return mConstant; }
    // The coordinates stay as they were.
    void setConstant(long constant);
    // The constant stays as it was.
    void setCoordinate(zkLength const& x, zkLength const& y);
    void setRefLength(zkSize2D const& size);

    // Points: a percentage of the reference length, other units converted.
    double getX() const;
    double getY() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mUseConstant;
    int32_t mConstant;
    zkLength mX;
    zkLength mY;
    double mRefLengthX;
    double mRefLengthY;
};

} // namespace zkGRAPH

#endif
