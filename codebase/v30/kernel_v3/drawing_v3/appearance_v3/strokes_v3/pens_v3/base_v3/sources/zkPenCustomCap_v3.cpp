/*
 * Stores a line cap as a path with a base inset and metadata, and fills the inset and the name
 * from XML attributes. Reading starts from the default cap, so an attribute that is absent leaves
 * its default in place. Equality is answered with a fixed result, which decides the comparison of
 * pen essentials too.
 */
#include "zkPenCustomCap_v3.h"

#include "zkSerialize.h"
#include "zkDictionary_v3.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPenCustomCap_v3::zkPenCustomCap_v3()
    : mPath(zkPath2D::kFillRuleNonZero), mBaseInset(kDefaultBaseInset)
{
}

zkPenCustomCap_v3::zkPenCustomCap_v3(zkPath2D const& path, double baseInset,
                                     zkMetadata_v3 const& metadata)
    : mPath(path), mBaseInset(baseInset), mMetadata(metadata)
{
}

zkPenCustomCap_v3::zkPenCustomCap_v3(zkXMLNode const& node) : zkPenCustomCap_v3()
{
    setUp(node);
}

zkPenCustomCap_v3::zkPenCustomCap_v3(zkPenCustomCap_v3 const& other) = default;

void zkPenCustomCap_v3::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes are taken in order and other ids are skipped; if an id occurred twice, the later
    // value would stand. On a cap already in use, the path and a value without an attribute stay
    // as they were.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstIndent)
            mBaseInset = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstID)
            mMetadata.set(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName,
                          attributes.getString(i));
    }
}

zkPenCustomCap_v3& zkPenCustomCap_v3::operator=(zkPenCustomCap_v3 const& other)
{
    if (this != &other) {
        mPath = other.mPath;
        mBaseInset = other.mBaseInset;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkPenCustomCap_v3::~zkPenCustomCap_v3() = default;

// False even for a cap compared with itself, so this cannot be used to detect a change.
bool zkPenCustomCap_v3::operator==(zkPenCustomCap_v3 const&) const
{
    return false;
}

bool zkPenCustomCap_v3::operator!=(zkPenCustomCap_v3 const&) const
{
    return true;
}

zkString_v3 zkPenCustomCap_v3::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Stops before anything is written; the nested path and metadata get one level less.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mPath.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "tReal", "mBaseInset", mBaseInset);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
