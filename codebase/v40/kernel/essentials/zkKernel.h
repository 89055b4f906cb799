#ifndef ZK_KERNEL_H
#define ZK_KERNEL_H

#include <map>
#include <memory>

#include "zkKernelStatus.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSession;
class zkTaskDrawingClose;
class zkTaskDrawingFetch;
class zkTaskDrawingGetData;
class zkTaskDrawingOpen;
class zkTaskDrawingSetData;
class zkTaskDrawing_ABC;

// The markup kernel: it keeps the open documents as sessions under their session ids and
// runs drawing tasks on them. Every outcome is in the task: run stores a failure there and
// lets nothing escape. It takes no lock; one kernel serves one thread.
class zkKernel {
public:
    static constexpr long kNumOfSessionsUnlimited = -1;

    // Any limit is taken; 0 or one below -1 refuses every open.
    explicit zkKernel(long maxNumOfSessions);
    zkKernel(zkKernel const&) = delete;
    zkKernel& operator=(zkKernel const&) = delete;
    ~zkKernel();

    zkKernelStatus const& getStatus() const { return mStatus; }

    // Dispatches by the task's class id; a task of another class is neither done nor failed.
    // The task starts afresh, its clock runs for the whole run, and any failure (an
    // allocation failure as kOutOfMemory, an unknown one as kUnknownError) ends up in it.
    void run(zkTaskDrawing_ABC& task);

    void openDrawing(zkTaskDrawingOpen& task);
    void closeDrawing(zkTaskDrawingClose& task);
    void fetchDrawing(zkTaskDrawingFetch& task);
    void getDataDrawing(zkTaskDrawingGetData& task);
    void setDataDrawing(zkTaskDrawingSetData& task);

    // Leaves the recorded count as it is.
    void deleteSessions();
    void clear();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void dispatch(zkTaskDrawing_ABC& task);
    // The session of the task's id; kInvalidSessionID, named after the handler, for an id
    // that is not open.
    zkSession& sessionOf(zkTaskDrawing_ABC const& task, char const* function);
    void recordCount();

    zkKernelStatus mStatus;
    std::map<zkString_v3, std::unique_ptr<zkSession>> mSessions;
};

} // namespace zkGRAPH

#endif
