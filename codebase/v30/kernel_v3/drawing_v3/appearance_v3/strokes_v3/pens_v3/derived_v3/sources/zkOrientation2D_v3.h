#ifndef ZK_ORIENTATION2D_V3_H
#define ZK_ORIENTATION2D_V3_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// How a mark or a glyph laid along a path is turned: not at all, with the path, or by a
// fixed angle.
class zkOrientation2D_v3 {
public:
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kAutomatic = 1;
    static constexpr int32_t kFixed = 2;

    zkOrientation2D_v3();
    // Both stored unchanged.
    zkOrientation2D_v3(long type, double angle);
    zkOrientation2D_v3(zkOrientation2D_v3 const& other);
    zkOrientation2D_v3& operator=(zkOrientation2D_v3 const& other);
    ~zkOrientation2D_v3();

    long getType() const { return mType; }
    double getAngle() const { return mAngle; }

    // Same type and angles within 0.0001.
    bool operator==(zkOrientation2D_v3 const& other) const;
    bool operator!=(zkOrientation2D_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mType;
    double mAngle;
};

} // namespace zkGRAPH

#endif
