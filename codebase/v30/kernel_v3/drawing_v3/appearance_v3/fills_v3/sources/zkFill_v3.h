#ifndef ZK_FILL_V3_H
#define ZK_FILL_V3_H

#include "zkMetadata_v3.h"
#include "zkPaint_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// How an area is covered: a paint with metadata. Copies are deep.
class zkFill_v3 {
public:
    zkFill_v3();
    zkFill_v3(zkPaint_v3 const& paint, zkMetadata_v3 const& metadata);
    // The default fill, then read from a "fill" element; settings and counter are not read.
    zkFill_v3(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkFill_v3(zkFill_v3 const& other);
    zkFill_v3& operator=(zkFill_v3 const& other);
    ~zkFill_v3();

    zkFill_v3* clone() const;

    zkPaint_v3 const& getPaint() const { return mPaint; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    bool hasFill() const;

    // The last paint child wins; an element without any child gets the solid colour of no
    // defined colour, which paints nothing.
    void setUp(zkXMLNode const& node);

    // Reads a paint element ("solid_color", a gradient, a bitmap, hatching or symbol
    // pattern, or "texture_image") into `paint`; false, and `paint` untouched, for any other
    // node. The stroke reads its paint the same way.
    static bool readPaint(zkXMLNode const& child, zkPaint_v3& paint);
    // The solid colour without a defined colour: class id kColorSolid, no paint.
    static zkPaint_v3 getUndefinedColorPaint();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPaint_v3 mPaint;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
