#ifndef ZK_CLIPPING_H
#define ZK_CLIPPING_H

#include <cstdint>
#include <memory>

#include "zkPath2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkSize2D;
class zkTransformations;
class zkXMLNode;

// The clip region of a drawing object: one shape, moved first by its own transformations and
// then by those of the whole clipping. The units tell a device which size to pass (the
// drawing's or the object's bounding box); the size resolves only the transformations, never
// the shape's own numbers. The path is computed at the first request and kept from then on.
class zkClipping {
public:
    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsObjectBoundingBox = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr int32_t kUnitsDefault = kUnitsUserSpace;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace",
                                                                  "objectboundingbox"};

    zkClipping(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source and carries its cached path as it is.
    zkClipping(zkClipping const& other);
    // Keeps this object's settings and counter.
    zkClipping& operator=(zkClipping const& other);
    ~zkClipping();

    zkClipping* clone() const;

    // Reads "clipping": its attributes, then its shape elements, the last of which is the shape.
    void setUp(zkXMLNode const& node);
    void setCircle2D(zkXMLNode const& node);
    void setEllipse2D(zkXMLNode const& node);
    void setRect2D(zkXMLNode const& node);
    void setWedge2D(zkXMLNode const& node);
    void setPolygon2D(zkXMLNode const& node);
    void setPath2D(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    long getUnits() const { return mUnits; }
    bool useObjectBoundingBoxUnits() const { return mUnits == kUnitsObjectBoundingBox; }

    // Rebuilds the kept path for this size.
    void calculatePath(zkSize2D const& size) const;
    // The kept path; the first request computes it with its size, later ones return it
    // whatever size they pass. Empty without a shape.
    zkPath2D const& getPath(zkSize2D const& size) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    struct zkShapeValues;
    // The attributes of a shape element; its "transform" becomes the shape's transformations.
    zkShapeValues readShape(zkXMLNode const& node);
    void setShape(zkPath2D shape);

    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    int32_t mUnits;
    std::unique_ptr<zkPath2D> mShape;
    std::unique_ptr<zkTransformations> mTransformations;
    std::unique_ptr<zkTransformations> mShapeTransformations;
    mutable zkPath2D mPath;
    mutable bool mDoRecalcPath;
};

} // namespace zkGRAPH

#endif
