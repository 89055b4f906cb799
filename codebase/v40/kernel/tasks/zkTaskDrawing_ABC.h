#ifndef ZK_TASK_DRAWING_ABC_H
#define ZK_TASK_DRAWING_ABC_H

#include "zkTask_ABC.h"

namespace zkGRAPH {

// The root of the tasks that the kernel runs against a session: each names its session.
class zkTaskDrawing_ABC : public zkTask_ABC {
public:
    zkTaskDrawing_ABC(zkString_v3 const& sessionID, zkDictionary const& addlInfo);
    zkTaskDrawing_ABC(zkTaskDrawing_ABC const& other);
    zkTaskDrawing_ABC& operator=(zkTaskDrawing_ABC const& other);
    ~zkTaskDrawing_ABC() override;

    zkString_v3 const& getSessionID() const { return mSessionID; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

protected:
    zkString_v3 serializeBase(long target, long what, long levels, long indent,
                              zkString_v3 const& path) const override;

private:
    zkString_v3 mSessionID;
};

} // namespace zkGRAPH

#endif
