#ifndef ZKBARSHAPE_H
#define ZKBARSHAPE_H

#include "zkBarCap.h"
#include "zkBarProfile.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A bar's two caps and its profile, as a value. The first cap given to the constructor is the
// end cap, the second the start cap.
class zkBarShape {
public:
    zkBarShape();
    zkBarShape(const zkBarCap& first, const zkBarCap& second, const zkBarProfile& profile);
    zkBarShape(const zkBarShape& other) = default;
    zkBarShape& operator=(const zkBarShape& other) = default;
    ~zkBarShape() = default;

    // The argument is not used; it keeps the accessors in the form the other shapes have.
    zkBarProfile getProfile(long) const { return mProfile; }
    zkBarCap getStartCap(long) const { return mStartCap; }
    zkBarCap getEndCap(long) const { return mEndCap; }

    bool operator==(const zkBarShape& other) const;
    bool operator!=(const zkBarShape& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    zkBarCap mEndCap;
    zkBarCap mStartCap;
    zkBarProfile mProfile;
};

} // namespace zkGRAPH

#endif
