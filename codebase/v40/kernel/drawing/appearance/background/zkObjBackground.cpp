/*
 * Keeps the corner roundings of a background on top of the common geometry object. The base is
 * constructed from the node first, then setUp looks through the same attributes for the roundings.
 * Copying, assigning and serializing each cover both parts, the base and the roundings.
 */
#include "zkObjBackground.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjBackground::zkObjBackground(zkObj_ABC const* parent, zkSettings const& settings,
                                 zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node)
{
    setUp(node);
}

zkObjBackground::zkObjBackground(zkObjBackground const& other) = default;

// The base must be assigned explicitly, since a handwritten operator does not do so by itself;
// without that call only the roundings would change.
zkObjBackground& zkObjBackground::operator=(zkObjBackground const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mRoundings = other.mRoundings;
    }
    return *this;
}

zkObjBackground::~zkObjBackground() = default;

zkObjBackground* zkObjBackground::clone() const
{
    return new zkObjBackground(*this);
}

void zkObjBackground::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstRoundings)
            mRoundings = attributes.getRoundings(i);
}

// Tests how many roundings there are, not how large they are.
bool zkObjBackground::hasRoundings() const
{
    return mRoundings.getNumOfRoundings() > 0;
}

void zkObjBackground::calculateBounds(zkRect2D& bounds) const
{
    // Overwrites whatever the caller had in the rectangle, so a rectangle used to collect bounds
    // must not be passed in directly.
    bounds.set(0.0, 0.0, 0.0, 0.0);
}

zkString_v3 zkObjBackground::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    // Each nested part gets one level less: a call with levels 1 hands 0 to the roundings and to
    // the base. The base is written even when variables are not wanted, because it decides by
    // itself what to add.
    if (writer.doAddVariables())
        out << mRoundings.serialize(target, what, levels - 1, indent + 1, childPath);
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
