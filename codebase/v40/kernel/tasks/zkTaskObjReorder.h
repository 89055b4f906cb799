#ifndef ZK_TASK_OBJ_REORDER_H
#define ZK_TASK_OBJ_REORDER_H

#include "zkTaskLayerOnly.h"
#include "zkTask_ABC.h"

namespace zkGRAPH {

// Asks the objects of a layer to change their order; no drawing object takes it yet.
class zkTaskObjReorder
    : public zkTaskLayerOnly<zkTaskObjReorder, zkTask_ABC, zkTask_ABC::kTaskObjReorder> {
public:
    static constexpr char const* kSourceName = __FILE__;

    explicit zkTaskObjReorder(long layerID) : zkTaskLayerOnly(layerID, zkDictionary()) {}
};

} // namespace zkGRAPH

#endif
