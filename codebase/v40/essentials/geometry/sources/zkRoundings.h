#ifndef ZKROUNDINGS_H
#define ZKROUNDINGS_H

#include <vector>

#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The rounding lengths of the corners of a polygon or rectangle, used corner by corner and
// repeated from the start when the corners outnumber them. Percent and automatic entries
// resolve against the reference length.
class zkRoundings
{
public:
    static constexpr double kAutoRoundingFactor = 0.025;

    zkRoundings();
    zkRoundings(zkLength const& rounding, double refLength);
    zkRoundings(std::vector<zkLength> const& roundings, double refLength);

    zkRoundings* clone() const;

    // The name is kept as callers know it.
    void setRefLenth(double refLength);
    unsigned long getNumOfRoundings() const;
    // In points; any index is accepted, the list repeats. An empty list rounds nothing.
    double getRounding(unsigned long index) const;

    zkString_v3 toString() const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkLength> mRoundings;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
