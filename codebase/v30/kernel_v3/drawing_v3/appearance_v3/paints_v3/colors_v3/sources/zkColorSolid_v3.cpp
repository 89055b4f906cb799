/*
 * Implements the plain colour paint: a single colour on top of the background and metadata kept by
 * the colour base class. The colour is given directly, picked by index from the predefined ones or
 * read from markup, and hasPaint then asks that colour whether there is anything to draw. Copying,
 * comparing and serializing each handle the base part as well as the colour.
 */
#include "zkColorSolid_v3.h"

#include "zkPaintConstants_v3.h"
#include "zkPaintIndexError_v3.h"
#include "zkDictionary_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkColorSolid_v3::zkColorSolid_v3(zkColor const& color, zkFill_v3 const& background,
                                 zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata), mColor(color)
{
}

// The initialiser runs before the check in the body, so it must not build a colour from a bad
// index. Index 143 still gives a named colour; 144 gives the default colour for a moment, and then
// the body throws.
zkColorSolid_v3::zkColorSolid_v3(unsigned long index, zkFill_v3 const& background,
                                 zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata),
      mColor(index < zkColor::kNumOfPredefinedColors
                 ? zkColor(static_cast<long>(index), zkColor::kOpaque)
                 : zkColor())
{
    if (index >= zkColor::kNumOfPredefinedColors)
        zkThrowPaintIndex_v3(__LINE__, "zkColorSolid_v3", "zkColorSolid_v3", index,
                             zkColor::kNumOfPredefinedColors);
}

zkColorSolid_v3::zkColorSolid_v3(zkXMLNode const& node)
    : zkColorABC_v3(zkFill_v3(), zkMetadata_v3()), mColor()
{
    setUp(node);
}

zkColorSolid_v3::zkColorSolid_v3(zkColorSolid_v3 const& other) = default;

void zkColorSolid_v3::setUp(zkXMLNode const& node)
{
    double opacity = 1.0;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstColor)
            mColor = attributes.getColor(i);
        else if (id == zkXMLConstants::kAttrConstOpacity)
            opacity = attributes.getRealValue(i);
    }
    // Scaling waits until the loop is over, so "opacity" may stand before or after "color". If no
    // colour is given, the alpha of the present colour is scaled, so a second read with opacity
    // 0.5 halves it again.
    mColor.setAlpha(mColor.getAlpha() * opacity);
}

zkColorSolid_v3& zkColorSolid_v3::operator=(zkColorSolid_v3 const& other)
{
    if (this != &other) {
        // The base holds the background and the metadata, which would keep their old values
        // without this call.
        zkColorABC_v3::operator=(other);
        mColor = other.mColor;
    }
    return *this;
}

zkColorSolid_v3::~zkColorSolid_v3() = default;

zkColorABC_v3* zkColorSolid_v3::clone() const
{
    // Ownership of the new object passes to the caller.
    return new zkColorSolid_v3(*this);
}

long zkColorSolid_v3::getClassID() const
{
    return zkPaintConstants_v3::kColorSolid;
}

bool zkColorSolid_v3::hasPaint() const
{
    return mColor.hasColor();
}

bool zkColorSolid_v3::operator==(zkColorSolid_v3 const& other) const
{
    // The base answers first, and it never finds two colour kinds equal.
    return zkColorABC_v3::operator==(other) && mColor == other.mColor;
}

bool zkColorSolid_v3::operator!=(zkColorSolid_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkColorSolid_v3::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // Each nested serialize gets one level less, and 0 stops the descent with an empty text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkColor", "mColor",
                           zkString_v3(zkDictionary_v3::toText(mColor)));
        out << zkColorABC_v3::serialize(target, what, levels - 1, indent + 1,
                                        writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
