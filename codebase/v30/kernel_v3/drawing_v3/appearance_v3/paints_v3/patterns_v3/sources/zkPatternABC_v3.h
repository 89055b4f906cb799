#ifndef ZK_PATTERN_ABC_V3_H
#define ZK_PATTERN_ABC_V3_H

#include <cstdint>

#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The base of the bitmap, hatching and symbol patterns. It keeps only the alignment of the
// reference point: background, transform, origin, identifier and metadata are accepted by
// the constructors and setters and not stored. Patterns never compare equal.
class zkPatternABC_v3 {
public:
    zkPatternABC_v3(long alignment, zkFill_v3 const& background, zkTransform2D const& transform,
                    zkMetadata_v3 const& metadata);
    // From markup: the alignment is 0 (the centre); the node itself is read by the kinds.
    zkPatternABC_v3(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    explicit zkPatternABC_v3(zkXMLNode const& node);
    zkPatternABC_v3(zkPatternABC_v3 const& other);
    zkPatternABC_v3& operator=(zkPatternABC_v3 const& other);
    virtual ~zkPatternABC_v3();

    virtual zkPatternABC_v3* clone() const = 0;
    virtual long getClassID() const = 0;
    virtual bool hasPaint() const = 0;

    long getAlignment() const { return mAlignment; }
    // The point of the rectangle that the alignment names; the centre for any other value.
    zkPoint2D getReferencePoint(zkRect2D const& rect) const;

    void setTransform2D(zkTransform2D const& transform);
    void setOriginX(zkString_v3 const& origin);
    void setOriginY(zkString_v3 const& origin);
    void setID(zkString_v3 const& id);

    // The pattern keeps neither: both answer a null pointer.
    zkFill_v3 const* getBackground() const { return nullptr; }
    zkTransform2D const* getTransform2D() const { return nullptr; }
    zkMetadata_v3 getMetadata() const { return zkMetadata_v3(); }

    bool operator==(zkPatternABC_v3 const& other) const;
    bool operator!=(zkPatternABC_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mAlignment;
};

} // namespace zkGRAPH

#endif
