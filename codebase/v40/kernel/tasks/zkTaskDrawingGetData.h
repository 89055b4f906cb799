#ifndef ZK_TASK_DRAWING_GET_DATA_H
#define ZK_TASK_DRAWING_GET_DATA_H

#include "zkTaskDrawing_ABC.h"
#include "zkTaskLayerOnly.h"

namespace zkGRAPH {

// Asks for data of a session's drawing; the kernel accepts the request and changes nothing.
// Its layer is always 0: the request addresses the whole drawing.
class zkTaskDrawingGetData
    : public zkTaskLayerOnly<zkTaskDrawingGetData, zkTaskDrawing_ABC,
                             zkTask_ABC::kTaskDrawingGetData> {
public:
    static constexpr char const* kSourceName = __FILE__;

    explicit zkTaskDrawingGetData(zkString_v3 const& sessionID)
        : zkTaskLayerOnly(0, sessionID, zkDictionary())
    {
    }
};

} // namespace zkGRAPH

#endif
