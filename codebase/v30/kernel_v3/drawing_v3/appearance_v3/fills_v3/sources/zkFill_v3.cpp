/*
 * Builds a fill's paint from XML and carries it together with metadata. setUp walks the child
 * nodes and hands them to readPaint, which picks the paint class by element id and overwrites the
 * member paint on a match. hasFill and serialize then pass through to that paint, so an empty
 * paint holder means no fill.
 */
#include "zkFill_v3.h"

#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorSolid_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkPatternHatching_v3.h"
#include "zkPatternSymbol_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextureImage_v3.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The paint stays an empty holder here. Filling it through getUndefinedColorPaint would recurse
// without end, as that call builds a zkFill_v3() of its own.
zkFill_v3::zkFill_v3() = default;

zkFill_v3::zkFill_v3(zkPaint_v3 const& paint, zkMetadata_v3 const& metadata)
    : mPaint(paint), mMetadata(metadata)
{
}

zkFill_v3::zkFill_v3(zkSettings const&, zkObjectCounter&, zkXMLNode const& node) : zkFill_v3()
{
    setUp(node);
}

zkFill_v3::zkFill_v3(zkFill_v3 const& other) = default;

zkFill_v3& zkFill_v3::operator=(zkFill_v3 const& other)
{
    if (this != &other) {
        mPaint = other.mPaint;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkFill_v3::~zkFill_v3() = default;

zkFill_v3* zkFill_v3::clone() const
{
    return new zkFill_v3(*this);
}

bool zkFill_v3::hasFill() const
{
    return mPaint.hasPaint();
}

zkPaint_v3 zkFill_v3::getUndefinedColorPaint()
{
    // Goes through zkColorSolid_v3 because zkPaint_v3(zkColor) keeps no paint for a colour whose
    // hasColor is false, and would then report kUndefined instead of kColorSolid.
    return zkPaint_v3(zkColorSolid_v3(zkColor(), zkFill_v3(), zkMetadata_v3()));
}

bool zkFill_v3::readPaint(zkXMLNode const& child, zkPaint_v3& paint)
{
    switch (child.getElementID()) {
    case zkXMLElement::kSolidColor:
        paint = zkPaint_v3(zkColorSolid_v3(child));
        return true;
    case zkXMLElement::kGradientLinear:
        paint = zkPaint_v3(zkColorGradientLinear_v3(child));
        return true;
    case zkXMLElement::kGradientRadial:
        paint = zkPaint_v3(zkColorGradientRadial_v3(child));
        return true;
    case zkXMLElement::kPatternBitmap:
        paint = zkPaint_v3(zkPatternBitmap_v3(child));
        return true;
    case zkXMLElement::kPatternHatching:
        paint = zkPaint_v3(zkPatternHatching_v3(child));
        return true;
    case zkXMLElement::kPatternSymbol:
        paint = zkPaint_v3(zkPatternSymbol_v3(child));
        return true;
    case zkXMLElement::kTextureImage:
        paint = zkPaint_v3(zkTextureImage_v3(child));
        return true;
    default:
        return false;
    }
}

void zkFill_v3::setUp(zkXMLNode const& node)
{
    if (!node.hasChildNodes()) {
        mPaint = getUndefinedColorPaint();
        return;
    }
    // The result of readPaint is ignored, so other nodes are skipped. With children but no paint
    // among them, mPaint keeps its former value, which is the empty holder when the constructor
    // calls this.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        readPaint(node.getChildNode(i), mPaint);
}

zkString_v3 zkFill_v3::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    // levels counts the nesting down: 1 still writes this object's frame, while the paint receives
    // 0 and adds nothing.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mPaint.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
