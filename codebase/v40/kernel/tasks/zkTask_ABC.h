#ifndef ZK_TASK_ABC_H
#define ZK_TASK_ABC_H

#include <cstdint>
#include <functional>

#include "zkDictionary.h"
#include "zkString_v3.h"
#include "zkTaskStatus.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;

// A request record: the caller fills it, hands it to the kernel or to a drawing object and
// reads the outcome back from it. Tasks are told apart by their class id.
class zkTask_ABC {
public:
    // Drawing tasks lie from 101 to 196, object tasks from 1001 to 1007. The attribute and
    // metadata drawing tasks have no class.
    static constexpr int32_t kTaskDrawingOpen = 101;
    static constexpr int32_t kTaskDrawingClose = 102;
    static constexpr int32_t kTaskDrawingFetch = 103;
    static constexpr int32_t kTaskDrawingGetData = 104;
    static constexpr int32_t kTaskDrawingSetData = 105;
    static constexpr int32_t kTaskDrawingSearch = 194;
    static constexpr int32_t kTaskDrawingAttribute = 195;
    static constexpr int32_t kTaskDrawingMetadata = 196;
    static constexpr int32_t kTaskObjOutput = 1001;
    static constexpr int32_t kTaskObjSearch = 1002;
    static constexpr int32_t kTaskObjAdd = 1003;
    static constexpr int32_t kTaskObjDelete = 1004;
    static constexpr int32_t kTaskObjGroup = 1005;
    static constexpr int32_t kTaskObjReorder = 1006;
    static constexpr int32_t kTaskObjAttribute = 1007;

    // The additional information is the caller's: nothing in the engine reads or adds a key.
    explicit zkTask_ABC(zkDictionary const& addlInfo);
    zkTask_ABC(zkTask_ABC const& other);
    zkTask_ABC& operator=(zkTask_ABC const& other);
    virtual ~zkTask_ABC();

    // A new task of the same class and contents; the caller owns it.
    virtual zkTask_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    zkTaskStatus const& getStatus() const { return mStatus; }
    bool isAccomplished() const { return mStatus.getIsAccomplished(); }
    void setIsAccomplished(bool isAccomplished) { mStatus.setIsAccomplished(isAccomplished); }
    void setException(zkException const& exception) { mStatus.setException(exception); }
    void startTimer() { mStatus.startTimer(); }
    void stopTimer() { mStatus.stopTimer(); }

    // An existing key is replaced; an empty key throws kPropertyKeyInvalid.
    void addAddlInfo(zkString_v3 const& key, zkString_v3 const& value);
    bool hasAddlInfo(zkString_v3 const& key) const;
    // A missing key throws kPropertyMissing.
    zkString_v3 const& getAddlInfo(zkString_v3 const& key) const;

    // Virtual, so a task handed on as a task still shows its own fields.
    virtual zkString_v3 serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const;

protected:
    using zkOwnFields = std::function<void(zkSerialize const&, zkStreamStringOut&)>;

    // The text of a concrete task: its own fields, then the parts of its bases.
    zkString_v3 serializeTask(char const* file, long target, long what, long levels,
                              long indent, zkString_v3 const& path,
                              zkOwnFields const& addOwnFields) const;
    // The text of the base parts below a concrete task.
    virtual zkString_v3 serializeBase(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const;

private:
    zkTaskStatus mStatus;
    zkDictionary mAddlInfo;
};

} // namespace zkGRAPH

#endif
