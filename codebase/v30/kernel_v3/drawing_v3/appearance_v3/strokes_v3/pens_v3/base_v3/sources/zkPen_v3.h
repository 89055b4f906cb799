#ifndef ZK_PEN_V3_H
#define ZK_PEN_V3_H

#include <memory>

#include "zkMetadata_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkPenBasic_v3;
class zkPenMarker_v3;
class zkPenText_v3;
class zkPenWave_v3;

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

    // The held pen as its kind. An empty holder, or a pen of another kind, throws
    // kNullPointer rather than handing out a reference of the wrong type.
    zkPenBasic_v3 const& getPenBasic() const;
    zkPenWave_v3 const& getPenWave() const;
    zkPenMarker_v3 const& getPenMarker() const;
    zkPenText_v3 const& getPenText() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    template <typename Kind>
    Kind const& getPenOfKind(long classID, unsigned long line, char const* function) const;

    std::unique_ptr<zkPenABC_v3> mPen;
};

} // namespace zkGRAPH

#endif
