#ifndef ZK_TASK_OBJ_ATTRIBUTE_H
#define ZK_TASK_OBJ_ATTRIBUTE_H

#include "zkTaskLayerOnly.h"
#include "zkTask_ABC.h"

namespace zkGRAPH {

// Asks the objects of a layer to change an attribute; no drawing object takes it yet.
class zkTaskObjAttribute
    : public zkTaskLayerOnly<zkTaskObjAttribute, zkTask_ABC, zkTask_ABC::kTaskObjAttribute> {
public:
    static constexpr char const* kSourceName = __FILE__;

    explicit zkTaskObjAttribute(long layerID) : zkTaskLayerOnly(layerID, zkDictionary()) {}
};

} // namespace zkGRAPH

#endif
