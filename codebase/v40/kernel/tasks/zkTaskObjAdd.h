#ifndef ZK_TASK_OBJ_ADD_H
#define ZK_TASK_OBJ_ADD_H

#include <cstdint>
#include <memory>
#include <vector>

#include "zkObjGeo_ABC.h"
#include "zkTask_ABC.h"

namespace zkGRAPH {

// Brings objects into the view whose reference id it names. The task owns the objects until a
// view takes them: each object has exactly one owner, and a copy of the task holds clones.
class zkTaskObjAdd : public zkTask_ABC {
public:
    using zkObjects = std::vector<std::unique_ptr<zkObjGeo_ABC>>;

    // Takes the objects and their ownership.
    zkTaskObjAdd(long layerID, long viewRefID, std::vector<zkObjGeo_ABC*> objects);
    zkTaskObjAdd(zkTaskObjAdd const& other);
    zkTaskObjAdd& operator=(zkTaskObjAdd const& other);
    ~zkTaskObjAdd() override;

    zkTaskObjAdd* clone() const override;
    long getClassID() const override { return kTaskObjAdd; }

    long getLayerID() const { return mLayerID; }
    long getViewRefID() const { return mViewRefID; }
    zkObjects const& getObjects() const { return mObjects; }

    // Hands the objects to the view that receives them and leaves the list empty.
    zkObjects takeObjects();
    void deleteObjects();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

private:
    static zkObjects cloneObjects(zkObjects const& objects);

    int32_t mLayerID;
    int32_t mViewRefID;
    zkObjects mObjects;
};

} // namespace zkGRAPH

#endif
