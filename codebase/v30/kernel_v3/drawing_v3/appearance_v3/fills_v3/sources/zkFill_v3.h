#ifndef ZK_FILL_V3_H
#define ZK_FILL_V3_H

#include "zkMetadata_v3.h"
#include "zkPaint_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// How an area is covered: a paint with metadata. Copies are deep.
class zkFill_v3 {
public:
    zkFill_v3();
    zkFill_v3(zkPaint_v3 const& paint, zkMetadata_v3 const& metadata);
    zkFill_v3(zkFill_v3 const& other);
    zkFill_v3& operator=(zkFill_v3 const& other);
    ~zkFill_v3();

    zkFill_v3* clone() const;

    zkPaint_v3 const& getPaint() const { return mPaint; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    bool hasFill() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPaint_v3 mPaint;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
