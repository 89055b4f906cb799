#ifndef ZK_TASK_OBJ_GROUP_H
#define ZK_TASK_OBJ_GROUP_H

#include "zkTaskLayerOnly.h"
#include "zkTask_ABC.h"

namespace zkGRAPH {

// Asks the objects of a layer to group; no drawing object takes it yet.
class zkTaskObjGroup
    : public zkTaskLayerOnly<zkTaskObjGroup, zkTask_ABC, zkTask_ABC::kTaskObjGroup> {
public:
    static constexpr char const* kSourceName = __FILE__;

    explicit zkTaskObjGroup(long layerID) : zkTaskLayerOnly(layerID, zkDictionary()) {}
};

} // namespace zkGRAPH

#endif
