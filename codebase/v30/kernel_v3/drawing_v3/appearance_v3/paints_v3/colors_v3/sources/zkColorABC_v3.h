#ifndef ZK_COLOR_ABC_V3_H
#define ZK_COLOR_ABC_V3_H

#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The base of the solid colour and the gradients: a background fill and metadata.
// Colour kinds never compare equal, not even an object with itself.
class zkColorABC_v3 {
public:
    zkColorABC_v3(zkFill_v3 const& background, zkMetadata_v3 const& metadata);
    zkColorABC_v3(zkColorABC_v3 const& other);
    zkColorABC_v3& operator=(zkColorABC_v3 const& other);
    virtual ~zkColorABC_v3();

    virtual zkColorABC_v3* clone() const = 0;
    virtual long getClassID() const = 0;
    virtual bool hasPaint() const = 0;

    zkFill_v3 const& getBackgroundFill() const { return mBackgroundFill; }
    void setBackgroundFill(zkFill_v3 const& background);
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    // Records the identifier as the object name ("$OBJECT", "$kObjectName").
    void setID(zkString_v3 const& id);

    bool operator==(zkColorABC_v3 const& other) const;
    bool operator!=(zkColorABC_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkFill_v3 mBackgroundFill;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
