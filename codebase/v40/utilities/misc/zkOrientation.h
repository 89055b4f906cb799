#ifndef ZK_ORIENTATION_H
#define ZK_ORIENTATION_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The orientation of a marker, text or line cap: automatic (its user derives the angle
// from a direction) or a fixed angle in radians.
class zkOrientation {
public:
    static constexpr int32_t kAutomatic = 0;
    static long cAutomatic() { return kAutomatic; }

    // kAutomatic gives the automatic orientation; any other value a fixed angle of 0.
    explicit zkOrientation(long value);
    explicit zkOrientation(double angle);
    zkOrientation(zkOrientation const& other) = default;
    zkOrientation& operator=(zkOrientation const& other) = default;
    ~zkOrientation() = default;

    zkOrientation* clone() const;

    static zkOrientation deg(double degrees);
    static zkOrientation rad(double radians);
    static zkOrientation automatic();

    void set(long value);
    void set(double angle);

    bool getIsAutomatic() const { return mIsAutomatic; }
    double getAngle() const { return mAngle; }

    // "auto", or the angle in radians as number text.
    zkString_v3 toString() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mIsAutomatic;
    double mAngle;
};

} // namespace zkGRAPH

#endif
