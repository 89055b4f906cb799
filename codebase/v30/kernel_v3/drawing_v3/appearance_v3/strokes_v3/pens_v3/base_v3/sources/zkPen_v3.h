#ifndef ZK_PEN_V3_H
#define ZK_PEN_V3_H

#include <memory>

#include "zkMetadata_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Owns one pen kind or nothing; copies clone the kind, so no two holders share a pen.
class zkPen_v3 {
public:
    zkPen_v3();
    // Holds a copy of the given pen of any kind.
    explicit zkPen_v3(zkPenABC_v3 const& pen);
    zkPen_v3(zkPen_v3 const& other);
    zkPen_v3& operator=(zkPen_v3 const& other);
    ~zkPen_v3();

    long getClassID() const;
    bool hasPen() const;

    // An empty holder throws kNullPointer.
    zkPenEssentials_v3 const& getEssentials() const;
    zkMetadata_v3 const& getMetadata() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkPenABC_v3> mPen;
};

} // namespace zkGRAPH

#endif
