/*
 * Creates a paint from an XML node and later forwards calls to its concrete class. Creation
 * branches on the element id of the node, the other two methods on the class id of the finished
 * paint, which is a separate set of constants. That second step is needed because setRefSize and
 * serialize are not virtual in zkPaint_ABC. A new kind of paint therefore needs a case in
 * createPaint and in serialize, and one in setRefSize if it declares its own version.
 */
#include "zkPaintFactory.h"

#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkPatternBitmap.h"
#include "zkPatternHatching.h"
#include "zkPatternSymbol.h"
#include "zkTextureImage.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

std::unique_ptr<zkPaint_ABC> zkPaintFactory::createPaint(zkSettings const& settings,
                                                         zkObjectCounter& counter,
                                                         zkXMLNode const& node)
{
    // The caller owns the result and has to test it for null before use.
    switch (node.getElementID()) {
    case zkXMLElement::kGradientLinear:
        return std::make_unique<zkGradientLinear>(settings, counter, node);
    case zkXMLElement::kGradientRadial:
        return std::make_unique<zkGradientRadial>(settings, counter, node);
    case zkXMLElement::kPatternBitmap:
        return std::make_unique<zkPatternBitmap>(settings, counter, node);
    case zkXMLElement::kPatternHatching:
        return std::make_unique<zkPatternHatching>(settings, counter, node);
    case zkXMLElement::kPatternSymbol:
        return std::make_unique<zkPatternSymbol>(settings, counter, node);
    case zkXMLElement::kTextureImage:
        return std::make_unique<zkTextureImage>(settings, counter, node);
    default:
        return nullptr;
    }
}

void zkPaintFactory::setRefSize(zkPaint_ABC& paint, zkSize2D const& size)
{
    // A call through the base reference would set the base's size and bypass the hatching's own
    // method. The cast is unchecked, so a class that returns this id must really be a
    // zkPatternHatching.
    if (paint.getClassID() == zkPaint_ABC::kPatternHatching)
        static_cast<zkPatternHatching&>(paint).setRefSize(size);
    else
        paint.setRefSize(size);
}

zkString_v3 zkPaintFactory::serialize(zkPaint_ABC const& paint, long target, long what,
                                      long levels, long indent, zkString_v3 const& path)
{
    // Each cast picks the serialize of the concrete class, and as in setRefSize it relies on the
    // class id matching the type.
    switch (paint.getClassID()) {
    case zkPaint_ABC::kGradientLinear:
        return static_cast<zkGradientLinear const&>(paint).serialize(target, what, levels, indent,
                                                                     path);
    case zkPaint_ABC::kGradientRadial:
        return static_cast<zkGradientRadial const&>(paint).serialize(target, what, levels, indent,
                                                                     path);
    case zkPaint_ABC::kPatternBitmap:
        return static_cast<zkPatternBitmap const&>(paint).serialize(target, what, levels, indent,
                                                                    path);
    case zkPaint_ABC::kPatternHatching:
        return static_cast<zkPatternHatching const&>(paint).serialize(target, what, levels,
                                                                      indent, path);
    case zkPaint_ABC::kPatternSymbol:
        return static_cast<zkPatternSymbol const&>(paint).serialize(target, what, levels, indent,
                                                                    path);
    case zkPaint_ABC::kTextureImage:
        return static_cast<zkTextureImage const&>(paint).serialize(target, what, levels, indent,
                                                                   path);
    default:
        // A paint with an id not listed above still gets its base block printed.
        return paint.serialize(target, what, levels, indent, path);
    }
}

} // namespace zkGRAPH
