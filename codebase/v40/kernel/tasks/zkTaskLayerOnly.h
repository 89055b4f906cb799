#ifndef ZK_TASK_LAYER_ONLY_H
#define ZK_TASK_LAYER_ONLY_H

#include <cstdint>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The common shape of the tasks whose only own field is the layer they address: the task
// class zkTask derives from it over its base zkBase and names its class id and its source
// file (kSourceName) for the debug text.
template <class zkTask, class zkBase, int32_t kClassID>
class zkTaskLayerOnly : public zkBase {
public:
    long getClassID() const override { return kClassID; }
    long getLayerID() const { return mLayerID; }

    // The task class is still incomplete here, so the copy comes back as its base.
    zkBase* clone() const override { return new zkTask(static_cast<zkTask const&>(*this)); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override
    {
        return this->serializeTask(zkTask::kSourceName, target, what, levels, indent, path,
                                   [this](zkSerialize const& writer, zkStreamStringOut& out) {
                                       writer.addVariable(out, "tSInt", "mLayerID",
                                                          static_cast<long>(mLayerID));
                                   });
    }

protected:
    // The arguments after the layer go to the base.
    template <class... zkBaseArgs>
    explicit zkTaskLayerOnly(long layerID, zkBaseArgs const&... baseArgs)
        : zkBase(baseArgs...), mLayerID(static_cast<int32_t>(layerID))
    {
    }

private:
    int32_t mLayerID;
};

} // namespace zkGRAPH

#endif
