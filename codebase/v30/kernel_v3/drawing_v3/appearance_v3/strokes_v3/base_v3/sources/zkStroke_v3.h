#ifndef ZK_STROKE_V3_H
#define ZK_STROKE_V3_H

#include "zkMetadata_v3.h"
#include "zkPaint_v3.h"
#include "zkPen_v3.h"
#include "zkStrokeDashing_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// How a line is drawn: a pen, a paint and a dash pattern with metadata. Copies are deep.
class zkStroke_v3 {
public:
    zkStroke_v3();
    zkStroke_v3(zkPen_v3 const& pen, zkPaint_v3 const& paint, zkMetadata_v3 const& metadata);
    zkStroke_v3(zkPen_v3 const& pen, zkPaint_v3 const& paint, zkStrokeDashing_v3 const& dashing,
                zkMetadata_v3 const& metadata);
    // The default stroke, then read from a "stroke" element; settings and counter are not
    // read.
    zkStroke_v3(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkStroke_v3(zkStroke_v3 const& other);
    zkStroke_v3& operator=(zkStroke_v3 const& other);
    ~zkStroke_v3();

    zkStroke_v3* clone() const;

    zkPen_v3 const& getPen() const { return mPen; }
    zkPaint_v3 const& getPaint() const { return mPaint; }
    zkStrokeDashing_v3 const& getDashing() const { return mDashing; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }

    // Throws kNullPointer when the stroke holds no pen.
    zkPenEssentials_v3 const& getPenEssentials() const;
    bool isDashed() const;
    bool hasStroke() const;

    // A basic pen of the default essentials and a paint of no defined colour, then the
    // pen, paint and "dash_style" children, the last of each kind winning.
    void setUp(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPen_v3 mPen;
    zkPaint_v3 mPaint;
    zkStrokeDashing_v3 mDashing;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
