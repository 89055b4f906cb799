#include "zkKernel.h"

#include <exception>
#include <new>
#include <string>

#include "zkDrawing.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkParsingXMLScript.h"
#include "zkSerialize.h"
#include "zkSession.h"
#include "zkStreamStringOut.h"
#include "zkTaskDrawingClose.h"
#include "zkTaskDrawingFetch.h"
#include "zkTaskDrawingGetData.h"
#include "zkTaskDrawingOpen.h"
#include "zkTaskDrawingSetData.h"

namespace zkGRAPH {

namespace {

zkException failure(long errorID, unsigned long line, char const* function,
                    zkString_v3 const& sessionID, zkDictionary details = zkDictionary())
{
    details.addProperty(zkString_v3("sessionID"), sessionID);
    return zkException(errorID, line, function, __FILE__, details);
}

} // namespace

zkKernel::zkKernel(long maxNumOfSessions) : mStatus(maxNumOfSessions), mSessions() {}

zkKernel::~zkKernel()
{
    deleteSessions();
}

// A task run again must not keep the outcome of its last run.
void zkKernel::run(zkTaskDrawing_ABC& task)
{
    task.setIsAccomplished(false);
    task.setException(zkException());
    task.startTimer();
    try {
        dispatch(task);
    } catch (zkException const& exception) {
        task.setException(exception);
    } catch (std::bad_alloc const&) {
        task.setException(zkException(zkErrorConstants::kOutOfMemory, __LINE__, "run", __FILE__,
                                      zkDictionary()));
    } catch (...) {
        task.setException(zkException(zkErrorConstants::kUnknownError, __LINE__, "run",
                                      __FILE__, zkDictionary()));
    }
    task.stopTimer();
}

void zkKernel::dispatch(zkTaskDrawing_ABC& task)
{
    switch (task.getClassID()) {
    case zkTask_ABC::kTaskDrawingOpen:
        return openDrawing(static_cast<zkTaskDrawingOpen&>(task));
    case zkTask_ABC::kTaskDrawingClose:
        return closeDrawing(static_cast<zkTaskDrawingClose&>(task));
    case zkTask_ABC::kTaskDrawingFetch:
        return fetchDrawing(static_cast<zkTaskDrawingFetch&>(task));
    case zkTask_ABC::kTaskDrawingGetData:
        return getDataDrawing(static_cast<zkTaskDrawingGetData&>(task));
    case zkTask_ABC::kTaskDrawingSetData:
        return setDataDrawing(static_cast<zkTaskDrawingSetData&>(task));
    default:
        return;
    }
}

// The reader and its tree last only as long as the open: the session keeps nothing of them.
void zkKernel::openDrawing(zkTaskDrawingOpen& task)
{
    zkString_v3 const& id = task.getSessionID();
    if (mSessions.count(id) != 0)
        throw failure(zkErrorConstants::kSessionIDAmbiguous, __LINE__, "openDrawing", id);
    long const limit = mStatus.getMaxNumOfSessions();
    long const count = static_cast<long>(mSessions.size());
    if (limit != kNumOfSessionsUnlimited && count >= limit) {
        zkDictionary details;
        details.addProperty(zkString_v3("mSessions.size()"), zkString_v3(std::to_string(count)));
        throw failure(zkErrorConstants::kTooManySessions, __LINE__, "openDrawing", id, details);
    }
    zkParsingXMLScript const reader(task.getSettings(), task.getSourceScript(),
                                    task.getImages());
    auto session = std::make_unique<zkSession>(reader.getXMLTree());
    mSessions.emplace(id, std::move(session));
    recordCount();
    task.setIsAccomplished(true);
}

void zkKernel::closeDrawing(zkTaskDrawingClose& task)
{
    sessionOf(task, "closeDrawing");
    mSessions.erase(task.getSessionID());
    recordCount();
    task.setIsAccomplished(true);
}

void zkKernel::fetchDrawing(zkTaskDrawingFetch& task)
{
    sessionOf(task, "fetchDrawing").getDrawing().fetch(task);
    task.setIsAccomplished(true);
}

void zkKernel::getDataDrawing(zkTaskDrawingGetData& task)
{
    sessionOf(task, "getDataDrawing").getDrawing().getData(task);
    task.setIsAccomplished(true);
}

void zkKernel::setDataDrawing(zkTaskDrawingSetData& task)
{
    sessionOf(task, "setDataDrawing").getDrawing().setData(task);
    task.setIsAccomplished(true);
}

zkSession& zkKernel::sessionOf(zkTaskDrawing_ABC const& task, char const* function)
{
    auto const found = mSessions.find(task.getSessionID());
    if (found == mSessions.end())
        throw failure(zkErrorConstants::kInvalidSessionID, __LINE__, function,
                      task.getSessionID());
    return *found->second;
}

void zkKernel::recordCount()
{
    mStatus.setNumOfConcurrentSessions(mSessions.size());
}

// In key order, which clear does not promise.
void zkKernel::deleteSessions()
{
    while (!mSessions.empty())
        mSessions.erase(mSessions.begin());
}

void zkKernel::clear()
{
    deleteSessions();
    recordCount();
}

zkString_v3 zkKernel::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    out << mStatus.serialize(target, what, levels - 1, indent + 1, childPath);
    for (auto const& [id, session] : mSessions) {
        if (writer.doAddVariables())
            writer.addVariable(out, "zkString_v3", "sessionID", id);
        out << session->serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
