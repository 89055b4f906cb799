#ifndef ZK_TASK_DRAWING_CLOSE_H
#define ZK_TASK_DRAWING_CLOSE_H

#include "zkTaskDrawing_ABC.h"

namespace zkGRAPH {

// Closes the session it names.
class zkTaskDrawingClose : public zkTaskDrawing_ABC {
public:
    explicit zkTaskDrawingClose(zkString_v3 const& sessionID);
    zkTaskDrawingClose(zkTaskDrawingClose const& other);
    zkTaskDrawingClose& operator=(zkTaskDrawingClose const& other);
    ~zkTaskDrawingClose() override;

    zkTaskDrawingClose* clone() const override;
    long getClassID() const override { return kTaskDrawingClose; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;
};

} // namespace zkGRAPH

#endif
