#ifndef ZK_TASK_OBJ_OUTPUT_H
#define ZK_TASK_OBJ_OUTPUT_H

#include "zkTaskRectStack.h"
#include "zkTask_ABC.h"

namespace zkGRAPH {

class zkDevice_ABC;

// Asks drawing objects to draw themselves on a device. The device is the caller's and must
// outlive the task. While an update rectangle is set, an object that does not meet it draws
// nothing.
class zkTaskObjOutput : public zkTask_ABC {
public:
    zkTaskObjOutput(zkDevice_ABC& device, zkDictionary const& addlInfo);
    zkTaskObjOutput(zkTaskObjOutput const& other);
    // Copies the rectangles; the task keeps its own device.
    zkTaskObjOutput& operator=(zkTaskObjOutput const& other);
    ~zkTaskObjOutput() override;

    zkTaskObjOutput* clone() const override;
    long getClassID() const override { return kTaskObjOutput; }

    zkDevice_ABC& getDeviceRef() const { return mDevice; }

    void addUpdateRect(zkRect2D const& rect);
    bool hasUpdateRect() const { return !mUpdateRect.isEmpty(); }
    // Throws kIndexOutOfRange when no rectangle is set.
    zkRect2D const& getUpdateRect() const;
    // Leaves the stack as it is: views call it after their children without having added a
    // rectangle, and the caller's rectangle stays in force for the siblings that follow.
    void removeUpdateRect() {}

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

private:
    zkDevice_ABC& mDevice;
    zkTaskRectStack mUpdateRect;
};

} // namespace zkGRAPH

#endif
