#include "zkTaskObjRemove.h"

#include "zkSerialize.h"

namespace zkGRAPH {

zkTaskObjRemove::zkTaskObjRemove(long layerID, std::vector<long> const& refIDs,
                                 bool deletePermanently)
    : zkTask_ABC(zkDictionary()), mLayerID(static_cast<int32_t>(layerID)),
      mDoDeletePermanently(deletePermanently), mRefIDs(refIDs.begin(), refIDs.end())
{
}

zkTaskObjRemove* zkTaskObjRemove::clone() const
{
    return new zkTaskObjRemove(*this);
}

zkString_v3 zkTaskObjRemove::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    return serializeTask(__FILE__, target, what, levels, indent, path,
                         [this](zkSerialize const& writer, zkStreamStringOut& out) {
                             writer.addVariable(out, "tSInt", "mLayerID",
                                                static_cast<long>(mLayerID));
                             writer.addVariable(out, "tBool", "mDoDeletePermanently",
                                                mDoDeletePermanently);
                             writer.addVariable(out, "std::vector<tSInt>", "mRefIDs",
                                                std::vector<long>(mRefIDs.begin(), mRefIDs.end()));
                         });
}

} // namespace zkGRAPH
