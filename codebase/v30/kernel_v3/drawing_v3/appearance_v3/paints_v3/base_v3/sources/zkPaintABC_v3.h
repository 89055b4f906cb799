#ifndef ZK_PAINT_ABC_V3_H
#define ZK_PAINT_ABC_V3_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The base of the paint kinds (colour, pattern, texture). Callers tell the kinds apart by
// class id.
class zkPaintABC_v3 {
public:
    zkPaintABC_v3() = default;
    zkPaintABC_v3(zkPaintABC_v3 const&) = default;
    virtual ~zkPaintABC_v3();

    virtual zkPaintABC_v3* clone() const = 0;
    virtual long getClassID() const = 0;
    virtual bool hasPaint() const = 0;

    // The base has no fields: every base equals every other and assignment copies nothing.
    bool operator==(zkPaintABC_v3 const& other) const;
    bool operator!=(zkPaintABC_v3 const& other) const;
    zkPaintABC_v3& operator=(zkPaintABC_v3 const& other);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
