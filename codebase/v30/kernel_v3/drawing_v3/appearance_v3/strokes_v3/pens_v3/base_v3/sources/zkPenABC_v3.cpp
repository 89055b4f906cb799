/*
 * Holds the geometry and metadata common to the pen kinds and supplies their defaults.
 * Construction from a node first fills in the default essentials, then lets setUp replace the caps
 * found among the children. The thickness helper and the index failure are kept here so that
 * derived kinds can use the same ones.
 */
#include "zkPenABC_v3.h"

#include <cstdint>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPenEssentials_v3 zkPenABC_v3::getDefaultEssentials()
{
    return zkPenEssentials_v3(zkPenConstants_v3::kDefaultLineThickness,
                              zkPenConstants_v3::kAlignMid, zkPenConstants_v3::kCapSquare,
                              zkPenConstants_v3::kCapSquare, zkPenConstants_v3::kJoinMiter,
                              zkPenConstants_v3::kDefaultMiterLimit);
}

zkPenEssentials_v3 zkPenABC_v3::getEssentialsOfThickness(double thickness)
{
    // Works on a by-value copy, so changing the thickness leaves the defaults of other pens alone;
    // 3.0 gives a pen of thickness 3.0 with square caps and a miter limit of 10.
    zkPenEssentials_v3 essentials = getDefaultEssentials();
    essentials.setThickness(thickness);
    return essentials;
}

void zkPenABC_v3::throwIndexOutOfRange(unsigned long line, char const* function,
                                       char const* file, unsigned long value,
                                       unsigned long count)
{
    zkStreamStringOut info;
    // The 32-bit cast drops the higher bits where unsigned long has 64: a value of 4294967297 is
    // reported as 1.
    info << static_cast<unsigned long>(static_cast<uint32_t>(value)) << " "
         << static_cast<unsigned long>(static_cast<uint32_t>(count));
    throw zkExceptionRuntime_v3(zkErrorConstants::kIndexOutOfRange, line, function, file,
                                info.getString());
}

zkPenABC_v3::zkPenABC_v3(zkPenEssentials_v3 const& essentials, zkMetadata_v3 const& metadata)
    : mEssentials(essentials), mMetadata(metadata)
{
}

zkPenABC_v3::zkPenABC_v3(zkMetadata_v3 const& metadata)
    : mEssentials(getDefaultEssentials()), mMetadata(metadata)
{
}

zkPenABC_v3::zkPenABC_v3(zkXMLNode const& node)
    : mEssentials(getDefaultEssentials()), mMetadata()
{
    // setUp is not virtual, so a derived kind's own reading cannot take place during this call.
    setUp(node);
}

zkPenABC_v3::zkPenABC_v3(zkPenABC_v3 const& other) = default;

void zkPenABC_v3::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // The zkPenCustomCap_v3 argument picks the overload that stores the cap and also switches
        // that end's code to kCapCustom, so the square default no longer applies to it.
        if (child.getElementID() == zkXMLElement::kLineCapStart)
            mEssentials.setLineCapStart(zkPenCustomCap_v3(child));
        else if (child.getElementID() == zkXMLElement::kLineCapEnd)
            mEssentials.setLineCapEnd(zkPenCustomCap_v3(child));
    }
}

zkPenABC_v3& zkPenABC_v3::operator=(zkPenABC_v3 const& other)
{
    if (this != &other) {
        mEssentials = other.mEssentials;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkPenABC_v3::~zkPenABC_v3() = default;

bool zkPenABC_v3::hasPen() const
{
    return mEssentials.hasPen();
}

// Not virtual: a call through zkPenABC_v3, as zkPen_v3 makes, writes the essentials and metadata
// whatever the kind.
zkString_v3 zkPenABC_v3::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mEssentials.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
