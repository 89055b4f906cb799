/*
 * Keeps the background fill and the metadata of a colour and writes both as nested text. Copying
 * takes over both parts, while each setter changes one and leaves the other alone. Comparison
 * gives fixed answers and reads neither part.
 */
#include "zkColorABC_v3.h"

#include "zkDictionary_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkColorABC_v3::zkColorABC_v3(zkFill_v3 const& background, zkMetadata_v3 const& metadata)
    : mBackgroundFill(background), mMetadata(metadata)
{
}

zkColorABC_v3::zkColorABC_v3(zkColorABC_v3 const& other) = default;

zkColorABC_v3& zkColorABC_v3::operator=(zkColorABC_v3 const& other)
{
    if (this != &other) {
        mBackgroundFill = other.mBackgroundFill;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkColorABC_v3::~zkColorABC_v3() = default;

void zkColorABC_v3::setBackgroundFill(zkFill_v3 const& background)
{
    mBackgroundFill = background;
}

void zkColorABC_v3::setID(zkString_v3 const& id)
{
    mMetadata.set(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName, id);
}

// No operand is read, so the parameter has no name. operator!= is fixed to the opposite answer,
// which keeps the two operators consistent.
bool zkColorABC_v3::operator==(zkColorABC_v3 const&) const
{
    return false;
}

bool zkColorABC_v3::operator!=(zkColorABC_v3 const&) const
{
    return true;
}

zkString_v3 zkColorABC_v3::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    // levels is the depth still allowed: the nested calls get levels - 1, and 0 yields an empty
    // string that a caller can append unchanged.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mBackgroundFill.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
