#include "zkTaskObjAdd.h"

#include "zkSerialize.h"

namespace zkGRAPH {

zkTaskObjAdd::zkTaskObjAdd(long layerID, long viewRefID, std::vector<zkObjGeo_ABC*> objects)
    : zkTask_ABC(zkDictionary()), mLayerID(static_cast<int32_t>(layerID)),
      mViewRefID(static_cast<int32_t>(viewRefID)), mObjects()
{
    try {
        mObjects.reserve(objects.size());
    } catch (...) {
        // The objects are the task's from the call on, whether it is built or not.
        for (zkObjGeo_ABC* object : objects)
            delete object;
        throw;
    }
    for (zkObjGeo_ABC* object : objects)
        mObjects.emplace_back(object);
}

zkTaskObjAdd::zkTaskObjAdd(zkTaskObjAdd const& other)
    : zkTask_ABC(other), mLayerID(other.mLayerID), mViewRefID(other.mViewRefID),
      mObjects(cloneObjects(other.mObjects))
{
}

zkTaskObjAdd& zkTaskObjAdd::operator=(zkTaskObjAdd const& other)
{
    if (this != &other) {
        zkObjects copies = cloneObjects(other.mObjects);
        zkTask_ABC::operator=(other);
        mLayerID = other.mLayerID;
        mViewRefID = other.mViewRefID;
        mObjects = std::move(copies);
    }
    return *this;
}

zkTaskObjAdd::~zkTaskObjAdd()
{
    deleteObjects();
}

zkTaskObjAdd* zkTaskObjAdd::clone() const
{
    return new zkTaskObjAdd(*this);
}

zkTaskObjAdd::zkObjects zkTaskObjAdd::takeObjects()
{
    zkObjects taken = std::move(mObjects);
    mObjects.clear();
    return taken;
}

void zkTaskObjAdd::deleteObjects()
{
    mObjects.clear();
}

zkTaskObjAdd::zkObjects zkTaskObjAdd::cloneObjects(zkObjects const& objects)
{
    zkObjects copies;
    copies.reserve(objects.size());
    for (auto const& object : objects)
        copies.emplace_back(object ? object->clone() : nullptr);
    return copies;
}

zkString_v3 zkTaskObjAdd::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    return serializeTask(__FILE__, target, what, levels, indent, path,
                         [this](zkSerialize const& writer, zkStreamStringOut& out) {
                             writer.addVariable(out, "tSInt", "mLayerID  ",
                                                static_cast<long>(mLayerID));
                             writer.addVariable(out, "tSInt", "mViewRefID",
                                                static_cast<long>(mViewRefID));
                             writer.addVariable(out, "tUInt", "mObjects.size()",
                                                static_cast<unsigned long>(mObjects.size()));
                         });
}

} // namespace zkGRAPH
