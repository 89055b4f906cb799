#ifndef ZK_REFERENCE_SIZE2D_H
#define ZK_REFERENCE_SIZE2D_H

#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// What percentage lengths resolve against: the width across, the height down, and
// sqrt(w² + h²) / sqrt(2) for lengths without a direction.
class zkReferenceSize2D {
public:
    // 1 by 1.
    zkReferenceSize2D();
    explicit zkReferenceSize2D(zkSize2D const& size);
    zkReferenceSize2D(zkReferenceSize2D const& other);
    zkReferenceSize2D& operator=(zkReferenceSize2D const& other);
    ~zkReferenceSize2D();

    zkSize2D const& getSize() const { return mSize; }
    double getLengthX() const { return mLengthX; }
    double getLengthY() const { return mLengthY; }
    double getLength() const { return mLength; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSize2D mSize;
    double mLengthX;
    double mLengthY;
    double mLength;
};

} // namespace zkGRAPH

#endif
