#ifndef ZK_TASK_OBJ_REMOVE_H
#define ZK_TASK_OBJ_REMOVE_H

#include <cstdint>
#include <vector>

#include "zkTask_ABC.h"

namespace zkGRAPH {

// Removes objects by reference id, for good or by flagging them as deleted.
class zkTaskObjRemove : public zkTask_ABC {
public:
    // The two ways; the task keeps the choice as getDoDeletePermanently.
    static constexpr int32_t kDeletePermanently = 1;
    static constexpr int32_t kFlagAsDeleted = 2;

    zkTaskObjRemove(long layerID, std::vector<long> const& refIDs, bool deletePermanently);
    zkTaskObjRemove(zkTaskObjRemove const& other) = default;
    zkTaskObjRemove& operator=(zkTaskObjRemove const& other) = default;
    ~zkTaskObjRemove() override = default;

    zkTaskObjRemove* clone() const override;
    long getClassID() const override { return kTaskObjDelete; }

    long getLayerID() const { return mLayerID; }
    std::vector<int32_t> const& getRefIDs() const { return mRefIDs; }
    bool getDoDeletePermanently() const { return mDoDeletePermanently; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

private:
    int32_t mLayerID;
    bool mDoDeletePermanently;
    std::vector<int32_t> mRefIDs;
};

} // namespace zkGRAPH

#endif
