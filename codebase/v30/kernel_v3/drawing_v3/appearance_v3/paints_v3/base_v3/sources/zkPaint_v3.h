#ifndef ZK_PAINT_V3_H
#define ZK_PAINT_V3_H

#include <memory>

#include "zkPaintABC_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Holds one paint kind or nothing; copies clone the kind, so no two holders share a part.
class zkPaint_v3 {
public:
    zkPaint_v3();
    // Holds a copy of the given kind.
    explicit zkPaint_v3(zkPaintABC_v3 const& paint);
    zkPaint_v3(zkPaint_v3 const& other);
    zkPaint_v3& operator=(zkPaint_v3 const& other);
    ~zkPaint_v3();

    long getClassID() const;
    bool hasPaint() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkPaintABC_v3> mPaint;
};

} // namespace zkGRAPH

#endif
