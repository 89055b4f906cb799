#include "zkSettingsObject_OLD.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkSettingsConfiguration_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsObjectOldSourceName = "zkSettingsObject_OLD";
constexpr int32_t kDeleted = -1;

[[noreturn]] void throwWithDetail(long errorID, unsigned long line, char const* function,
                                  char const* key, long value)
{
    zkDictionary info;
    info.addProperty(key, value);
    throw zkException(errorID, line, function, kSettingsObjectOldSourceName, info);
}

} // namespace

zkSettingsObject_OLD::zkSettingsObject_OLD()
    : zkSettingsObject_OLD(zkSettingsConfiguration_OLD::kMaxNumOfObjects)
{
}

zkSettingsObject_OLD::zkSettingsObject_OLD(int32_t maxNumOfObjects)
    : mIDs{1}, mCurrentID(0), mMaxNumOfObjects(maxNumOfObjects)
{
}

int32_t zkSettingsObject_OLD::getNewObjectID(long groupID)
{
    int32_t const group = static_cast<int32_t>(groupID);
    uint32_t const limit = static_cast<uint32_t>(mMaxNumOfObjects);
    if (mIDs.size() < limit) {
        mIDs.push_back(group);
        return ++mCurrentID;
    }
    if (mMaxNumOfObjects <= 0)
        throwWithDetail(zkErrorConstants::kTooManyObjects, __LINE__, "getNewObjectID", "i", 0);
    for (int32_t i = 0; i < mMaxNumOfObjects; ++i) {
        if (mIDs[static_cast<std::size_t>(i)] == kDeleted) {
            mIDs[static_cast<std::size_t>(i)] = group;
            return i;
        }
    }
    throwWithDetail(zkErrorConstants::kTooManyObjects, __LINE__, "getNewObjectID", "i",
                    mMaxNumOfObjects);
}

std::size_t zkSettingsObject_OLD::checkedIndex(long objectID, char const* function,
                                               unsigned long line) const
{
    if (objectID < 0 || static_cast<unsigned long>(objectID) >= mIDs.size())
        throwWithDetail(zkErrorConstants::kIndexOutOfRange, line, function, "objID", objectID);
    return static_cast<std::size_t>(objectID);
}

void zkSettingsObject_OLD::deleteObjectID(long objectID)
{
    mIDs[checkedIndex(objectID, "deleteObjectID", __LINE__)] = kDeleted;
}

int32_t zkSettingsObject_OLD::getGroupID(long objectID) const
{
    return mIDs[checkedIndex(objectID, "getGroupID", __LINE__)];
}

zkString_v3 zkSettingsObject_OLD::serialize(long target, long what, long levels, long indent,
                                            zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsObjectOldSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<long>", "mIDs",
                           std::vector<long>(mIDs.begin(), mIDs.end()));
        writer.addVariable(out, "long", "mCurrentID", static_cast<long>(mCurrentID));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
