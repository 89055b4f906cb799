#ifndef ZK_PEN_CUSTOM_CAP_V3_H
#define ZK_PEN_CUSTOM_CAP_V3_H

#include "zkMetadata_v3.h"
#include "zkPath2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// A line cap given as a path. Caps never compare equal (nothing compares them), so two
// pen essentials never do either.
class zkPenCustomCap_v3 {
public:
    static constexpr double kDefaultBaseInset = 0.0;

    // The default cap: an empty non-zero path, no inset, empty metadata.
    zkPenCustomCap_v3();
    zkPenCustomCap_v3(zkPath2D const& path, double baseInset, zkMetadata_v3 const& metadata);
    // The default cap, then read from a "line_cap_start" or "line_cap_end" element.
    explicit zkPenCustomCap_v3(zkXMLNode const& node);
    zkPenCustomCap_v3(zkPenCustomCap_v3 const& other);
    zkPenCustomCap_v3& operator=(zkPenCustomCap_v3 const& other);
    ~zkPenCustomCap_v3();

    zkPath2D const& getPath() const { return mPath; }
    double getBaseInset() const { return mBaseInset; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }

    // "indent" sets the base inset, "id" the object name; the children are not read, so
    // the path stays empty.
    void setUp(zkXMLNode const& node);

    bool operator==(zkPenCustomCap_v3 const& other) const;
    bool operator!=(zkPenCustomCap_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPath2D mPath;
    double mBaseInset;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
