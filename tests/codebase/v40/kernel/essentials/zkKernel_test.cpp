#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkImageProperties.h"
#include "zkKernel.h"
#include "zkSerialize.h"
#include "zkTaskDrawingClose.h"
#include "zkTaskDrawingFetch.h"
#include "zkTaskDrawingGetData.h"
#include "zkTaskDrawingOpen.h"
#include "zkTaskDrawingSearch.h"
#include "zkTaskDrawingSetData.h"

#include "../zkFetchDeviceSupport.h"

using namespace zkGRAPH;
using zkFetchTest::FetchDevice;
using zkFetchTest::callsIn;

namespace {

constexpr char const* kOneRectDocument = "<zkgraph><drawing><rect id='a'/></drawing></zkgraph>";

zkTaskDrawingOpen openTask(char const* markup = kOneRectDocument)
{
    return zkTaskDrawingOpen(zkSettings(), zkString_v3(markup), {});
}

zkTaskDrawingFetch fetchTask(zkString_v3 const& id)
{
    zkImageProperties properties;
    properties.setImageFormatID(zkImageProperties::kImageFormatRaw);
    return zkTaskDrawingFetch(id, properties, zkDictionary());
}

// What a task holds when its run is over.
struct Outcome {
    bool isAccomplished;
    long errorID;
    std::string function;
    std::string info;
};

Outcome outcomeOf(zkTask_ABC const& task)
{
    zkException const& e = task.getStatus().getException();
    return {task.isAccomplished(), e.getErrorID(), e.getFunctionName(),
            e.getInfo().toString().getStringSTL()};
}

void expectFailure(zkTask_ABC const& task, long errorID, std::string const& function,
                   std::string const& info)
{
    Outcome const outcome = outcomeOf(task);
    EXPECT_FALSE(outcome.isAccomplished) << function;
    EXPECT_EQ(outcome.errorID, errorID) << function;
    EXPECT_EQ(outcome.function, function);
    EXPECT_EQ(outcome.info, info) << function;
    // The clock was stopped: it holds a run time, not the tick it started at.
    EXPECT_LT(task.getStatus().getMilliSeconds(), 60000) << function;
}

std::string sessionInfo(zkString_v3 const& id)
{
    return "sessionID: " + id.getStringSTL() + "\n";
}

// Runs an open task; the id it opened.
zkString_v3 open(zkKernel& kernel, char const* markup = kOneRectDocument)
{
    zkTaskDrawingOpen task = openTask(markup);
    kernel.run(task);
    EXPECT_TRUE(task.isAccomplished()) << outcomeOf(task).errorID << " " << markup;
    return task.getSessionID();
}

TEST(zkKernel, OpensAndClosesSessionsAndCountsThem)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    EXPECT_EQ(kernel.getStatus().getMaxNumOfSessions(), -1);
    zkTaskDrawingOpen task = openTask();
    kernel.run(task);
    EXPECT_TRUE(task.isAccomplished());
    EXPECT_EQ(task.getStatus().getException().getErrorID(), zkErrorConstants::kUnknownError);
    EXPECT_LT(task.getStatus().getMilliSeconds(), 60000);
    zkString_v3 const second = open(kernel);
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 2u);

    zkTaskDrawingClose close(task.getSessionID());
    kernel.run(close);
    EXPECT_TRUE(close.isAccomplished());
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 1u);
    zkTaskDrawingClose again(task.getSessionID());
    kernel.run(again);
    expectFailure(again, zkErrorConstants::kInvalidSessionID, "closeDrawing",
                  sessionInfo(task.getSessionID()));
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 1u);
}

TEST(zkKernel, TheLimitRefusesOpensBeyondIt)
{
    zkKernel kernel(2);
    open(kernel);
    zkString_v3 const second = open(kernel);
    zkTaskDrawingOpen third = openTask();
    kernel.run(third);
    expectFailure(third, zkErrorConstants::kTooManySessions, "openDrawing",
                  "mSessions.size(): 2\n" + sessionInfo(third.getSessionID()));
    zkTaskDrawingClose close(second);
    kernel.run(close);
    kernel.run(third);
    EXPECT_TRUE(third.isAccomplished());
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 2u);

    // 0, and any limit below -1, refuse every open; -1 refuses none.
    for (long const limit : {0L, -2L}) {
        zkKernel none(limit);
        zkTaskDrawingOpen refused = openTask();
        none.run(refused);
        expectFailure(refused, zkErrorConstants::kTooManySessions, "openDrawing",
                      "mSessions.size(): 0\n" + sessionInfo(refused.getSessionID()));
        EXPECT_EQ(none.getStatus().getNumOfConcurrentSessions(), 0u);
    }
    zkKernel unlimited(zkKernel::kNumOfSessionsUnlimited);
    for (int i = 0; i < 5; ++i)
        open(unlimited);
    EXPECT_EQ(unlimited.getStatus().getNumOfConcurrentSessions(), 5u);
}

TEST(zkKernel, AnIdAlreadyOpenIsRefusedAndItsSessionStays)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    zkTaskDrawingOpen first = openTask();
    kernel.run(first);
    zkTaskDrawingOpen same(first);
    kernel.run(same);
    expectFailure(same, zkErrorConstants::kSessionIDAmbiguous, "openDrawing",
                  sessionInfo(first.getSessionID()));
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 1u);
    FetchDevice const device;
    zkTaskDrawingFetch fetch = fetchTask(first.getSessionID());
    kernel.run(fetch);
    EXPECT_TRUE(fetch.isAccomplished());
    // Open tasks made at once carry ids of their own.
    EXPECT_NE(openTask().getSessionID().getStringSTL(), openTask().getSessionID().getStringSTL());
}

TEST(zkKernel, EveryTaskOnAnIdNotOpenFailsNamedAfterItsHandler)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    open(kernel);
    zkString_v3 const id("2026-01-01 00:00:00 1");
    zkTaskDrawingClose close(id);
    zkTaskDrawingFetch fetch = fetchTask(id);
    zkTaskDrawingGetData get(id);
    zkTaskDrawingSetData set(id);
    struct Case {
        zkTaskDrawing_ABC* task;
        char const* function;
    };
    Case const cases[] = {{&close, "closeDrawing"},
                          {&fetch, "fetchDrawing"},
                          {&get, "getDataDrawing"},
                          {&set, "setDataDrawing"}};
    for (Case const& c : cases) {
        kernel.run(*c.task);
        expectFailure(*c.task, zkErrorConstants::kInvalidSessionID, c.function, sessionInfo(id));
    }
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 1u);
}

TEST(zkKernel, ADocumentWithoutDrawingOpensButHasNothingToFetch)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    zkString_v3 const id = open(kernel, "<zkgraph><scripts/></zkgraph>");
    zkTaskDrawingFetch fetch = fetchTask(id);
    zkTaskDrawingGetData get(id);
    zkTaskDrawingSetData set(id);
    for (zkTaskDrawing_ABC* task : std::vector<zkTaskDrawing_ABC*>{&fetch, &get, &set}) {
        kernel.run(*task);
        expectFailure(*task, zkErrorConstants::kNullPointer, "getDrawing", "");
    }
}

// With a maker that makes no device, every fetch fails as a device does that cannot give the
// output asked of it.
TEST(zkKernel, WithoutAFetchDeviceAFetchFailsInGetOutput)
{
    FetchDevice const none([](zkSettings const&, zkSize2D const&, zkDictionary const&) {
        return std::unique_ptr<zkDevice_ABC>();
    });
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    zkTaskDrawingFetch fetch = fetchTask(open(kernel));
    kernel.run(fetch);
    expectFailure(fetch, zkErrorConstants::kNullPointer, "getOutput", "");
    EXPECT_TRUE(fetch.getImageStream().isEmpty());
}

TEST(zkKernel, GetAndSetDataAreAccomplishedAndChangeNothing)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    zkString_v3 const id = open(kernel);
    zkTaskDrawingGetData get(id);
    zkTaskDrawingSetData set(id);
    kernel.run(get);
    kernel.run(set);
    EXPECT_TRUE(get.isAccomplished());
    EXPECT_TRUE(set.isAccomplished());
    EXPECT_EQ(get.getLayerID(), 0);
}

TEST(zkKernel, AMarkupErrorFailsTheOpenAndAddsNoSession)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    struct Case {
        char const* markup;
        long errorID;
    };
    Case const cases[] = {
        {"<zkgraph><drawing><rect></drawing></zkgraph>",
         zkErrorConstants::kXMLElementClosingTagMissing},
        {"<zkgraph><drawing><nothing/></drawing></zkgraph>",
         zkErrorConstants::kXMLElementOpeningTagInvalid},
        {"<zkgraph><metadata><dictionary/></metadata></zkgraph>",
         zkErrorConstants::kDictionaryKeyInvalid},
    };
    for (Case const& c : cases) {
        zkTaskDrawingOpen task = openTask(c.markup);
        kernel.run(task);
        EXPECT_FALSE(task.isAccomplished()) << c.markup;
        EXPECT_EQ(task.getStatus().getException().getErrorID(), c.errorID) << c.markup;
        zkTaskDrawingClose close(task.getSessionID());
        kernel.run(close);
        EXPECT_EQ(close.getStatus().getException().getErrorID(),
                  zkErrorConstants::kInvalidSessionID);
    }
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 0u);
}

TEST(zkKernel, ASearchTaskIsNeitherDoneNorFailed)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    zkString_v3 const id = open(kernel);
    zkTaskDrawingSearch search(0, id, zkRect2D(0, 0, 10, 10), false, false);
    kernel.run(search);
    Outcome const outcome = outcomeOf(search);
    EXPECT_FALSE(outcome.isAccomplished);
    EXPECT_EQ(outcome.errorID, zkErrorConstants::kUnknownError);
    EXPECT_EQ(outcome.function, "");
    EXPECT_LT(search.getStatus().getMilliSeconds(), 60000);
}

// A task run again starts afresh: its last outcome does not survive a run that fails or
// one that succeeds.
TEST(zkKernel, ATaskRunAgainKeepsNothingOfItsLastRun)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    zkTaskDrawingOpen task = openTask();
    kernel.run(task);
    ASSERT_TRUE(task.isAccomplished());
    kernel.run(task);
    expectFailure(task, zkErrorConstants::kSessionIDAmbiguous, "openDrawing",
                  sessionInfo(task.getSessionID()));
    zkTaskDrawingClose close(task.getSessionID());
    kernel.run(close);
    kernel.run(task);
    EXPECT_TRUE(task.isAccomplished());
    EXPECT_EQ(task.getStatus().getException().getErrorID(), zkErrorConstants::kUnknownError);
    EXPECT_EQ(std::string(task.getStatus().getException().getFunctionName()), "");
}

// A device that fails with a failure of the standard library, not of the engine.
class ThrowingDevice : public zkFetchTest::ListingDevice {
public:
    ThrowingDevice(zkSize2D const& size, std::function<void()> fail)
        : ListingDevice(size), mFail(std::move(fail))
    {
    }
    void getOutput(zkStreamBinary&) const override { mFail(); }

private:
    std::function<void()> mFail;
};

TEST(zkKernel, FailuresOfOtherKindsAreStoredInTheTaskToo)
{
    struct Case {
        char const* name;
        std::function<void()> fail;
        long errorID;
    };
    Case const cases[] = {
        {"allocation", [] { throw std::bad_alloc(); }, zkErrorConstants::kOutOfMemory},
        {"standard", [] { throw std::runtime_error("broken"); }, zkErrorConstants::kUnknownError},
        {"other", [] { throw 7; }, zkErrorConstants::kUnknownError},
    };
    for (Case const& c : cases) {
        FetchDevice const device([&](zkSettings const&, zkSize2D const& size,
                                     zkDictionary const&) {
            return std::make_unique<ThrowingDevice>(size, c.fail);
        });
        zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
        zkTaskDrawingFetch fetch = fetchTask(open(kernel));
        kernel.run(fetch);
        expectFailure(fetch, c.errorID, "run", "");
    }
}

TEST(zkKernel, ClearClosesEverySession)
{
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    std::vector<zkString_v3> const ids = {open(kernel), open(kernel), open(kernel)};
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 3u);
    kernel.deleteSessions();
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 3u);
    kernel.clear();
    EXPECT_EQ(kernel.getStatus().getNumOfConcurrentSessions(), 0u);
    for (zkString_v3 const& id : ids) {
        zkTaskDrawingClose close(id);
        kernel.run(close);
        expectFailure(close, zkErrorConstants::kInvalidSessionID, "closeDrawing",
                      sessionInfo(id));
    }
}

TEST(zkKernel, TheDumpHoldsTheStatusAndEachSessionUnderItsId)
{
    zkKernel kernel(4);
    zkString_v3 const id = open(kernel);
    std::string const dump = kernel
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (std::string const& item : {std::string("mMaxNumOfSessions"),
                                    std::string("mNumOfConcurrentSessions"),
                                    std::string("sessionID"), id.getStringSTL(),
                                    std::string("zkSession.cpp")})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}

} // namespace
