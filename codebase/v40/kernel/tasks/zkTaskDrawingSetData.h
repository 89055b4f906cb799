#ifndef ZK_TASK_DRAWING_SET_DATA_H
#define ZK_TASK_DRAWING_SET_DATA_H

#include "zkTaskDrawing_ABC.h"
#include "zkTaskLayerOnly.h"

namespace zkGRAPH {

// Hands data to a session's drawing; the kernel accepts the request and changes nothing.
// Its layer is always 0: the request addresses the whole drawing.
class zkTaskDrawingSetData
    : public zkTaskLayerOnly<zkTaskDrawingSetData, zkTaskDrawing_ABC,
                             zkTask_ABC::kTaskDrawingSetData> {
public:
    static constexpr char const* kSourceName = __FILE__;

    explicit zkTaskDrawingSetData(zkString_v3 const& sessionID)
        : zkTaskLayerOnly(0, sessionID, zkDictionary())
    {
    }
};

} // namespace zkGRAPH

#endif
