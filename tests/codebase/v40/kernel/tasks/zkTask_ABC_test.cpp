/*
 * Checks the behaviour that the thirteen task classes share through zkTask_ABC: class id, status,
 * additional information, cloning and serialized text. The table in everyTask supplies a factory
 * for each class, and three tests run through it, making new tasks each time. Two further tests
 * use a close task to look closely at the additional information and at the status with its timer.
 * The settings and the device that some tasks need are shared and live until the program ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkDeviceXAML.h"
#include "zkErrorConstants.h"
#include "zkSerialize.h"
#include "zkTaskDrawingClose.h"
#include "zkTaskDrawingFetch.h"
#include "zkTaskDrawingGetData.h"
#include "zkTaskDrawingOpen.h"
#include "zkTaskDrawingSearch.h"
#include "zkTaskDrawingSetData.h"
#include "zkTaskObjAdd.h"
#include "zkTaskObjAttribute.h"
#include "zkTaskObjGroup.h"
#include "zkTaskObjOutput.h"
#include "zkTaskObjRemove.h"
#include "zkTaskObjReorder.h"
#include "zkTaskObjSearch.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::failureOf;

namespace {

zkSettings const& theSettings()
{
    static zkSettings const settings;
    return settings;
}

// Constructing the device calls theSettings first, so the settings are complete before the device
// and are destroyed after it.
zkDevice_ABC& theDevice()
{
    static zkDeviceXAML device(theSettings(), zkSize2D(100, 50), zkDictionary());
    return device;
}

struct TaskCase {
    char const* name;
    // Written as a plain number in the table, so that a changed class constant makes the test
    // fail.
    long classID;
    // Returns a raw pointer that the caller must own; the tests put it into a unique_ptr at once.
    std::function<zkTask_ABC*()> make;
    // A field of the task's own that its text shows.
    char const* ownField;
};

// The table is built on first use and stays alive, so the returned reference remains valid. A new
// task class is covered by the shared tests only once it has a row here.
std::vector<TaskCase> const& everyTask()
{
    static std::vector<TaskCase> const cases = {
        {"open", 101,
         [] { return new zkTaskDrawingOpen(theSettings(), zkString_v3("<zkgraph/>"), {}); },
         "mSourceScript"},
        {"close", 102, [] { return new zkTaskDrawingClose(zkString_v3("s")); }, "mSessionID"},
        {"fetch", 103,
         [] { return new zkTaskDrawingFetch(zkString_v3("s"), zkImageProperties(), {}); },
         "zkStreamBinary"},
        {"get data", 104, [] { return new zkTaskDrawingGetData(zkString_v3("s")); }, "mLayerID"},
        {"set data", 105, [] { return new zkTaskDrawingSetData(zkString_v3("s")); }, "mLayerID"},
        {"drawing search", 194,
         [] { return new zkTaskDrawingSearch(2, zkString_v3("s"), zkRect2D(), false, true); },
         "mSelectionRect"},
        {"output", 1001, [] { return new zkTaskObjOutput(theDevice(), zkDictionary()); },
         "mUpdateRect"},
        {"object search", 1002, [] { return new zkTaskObjSearch(2, zkRect2D(), true, false); },
         "mFoundIDs"},
        {"add", 1003, [] { return new zkTaskObjAdd(1, 7, {}); }, "mViewRefID"},
        {"remove", 1004, [] { return new zkTaskObjRemove(1, {3, 4}, true); },
         "mDoDeletePermanently"},
        {"group", 1005, [] { return new zkTaskObjGroup(3); }, "mLayerID"},
        {"reorder", 1006, [] { return new zkTaskObjReorder(3); }, "mLayerID"},
        {"attribute", 1007, [] { return new zkTaskObjAttribute(3); }, "mLayerID"},
    };
    return cases;
}

TEST(zkTask_ABC, AFreshTaskHasNotRunAndNamesItsClass)
{
    for (TaskCase const& c : everyTask()) {
        std::unique_ptr<zkTask_ABC> const task(c.make());
        EXPECT_EQ(task->getClassID(), c.classID) << c.name;
        EXPECT_FALSE(task->isAccomplished()) << c.name;
        // A task that has not run reports kUnknownError, not success, so forgetting to set the
        // outcome cannot pass for a good run.
        EXPECT_EQ(task->getStatus().getException().getErrorID(),
                  zkErrorConstants::kUnknownError)
            << c.name;
        EXPECT_EQ(task->getStatus().getMilliSeconds(), 0) << c.name;
    }
}

// Fills the status and the additional information with values that differ from a fresh task,
// clones it and deletes the source before reading the clone. What has no check of its own is
// covered as far as the full text shows it.
TEST(zkTask_ABC, ClonesKeepClassStatusInformationAndOwnFields)
{
    zkDictionary details;
    details.addProperty(zkString_v3("index"), zkString_v3("4"));
    for (TaskCase const& c : everyTask()) {
        std::unique_ptr<zkTask_ABC> source(c.make());
        source->setIsAccomplished(true);
        source->setException(zkException(zkErrorConstants::kNullPointer, 12, "fetch", "here.cpp",
                                         details));
        source->addAddlInfo(zkString_v3("caller"), zkString_v3("test"));
        // Has to be taken now, because the source no longer exists when the texts are compared.
        std::string const sourceText = source->serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();

        std::unique_ptr<zkTask_ABC> const copy(source->clone());
        source.reset(); // the copy owns everything it shows
        EXPECT_EQ(copy->getClassID(), c.classID) << c.name;
        EXPECT_TRUE(copy->isAccomplished()) << c.name;
        EXPECT_EQ(copy->getStatus().getException().getErrorID(), zkErrorConstants::kNullPointer)
            << c.name;
        // The function name is a C string, so it is compared by content; EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(copy->getStatus().getException().getFunctionName(), "fetch") << c.name;
        EXPECT_EQ(copy->getAddlInfo(zkString_v3("caller")).getStringSTL(), "test") << c.name;
        EXPECT_EQ(copy->serialize(2, 3, -1, 0, zkString_v3()).getStringSTL(), sourceText)
            << c.name;
    }
}

TEST(zkTask_ABC, TextShowsOwnFieldsThenTheTaskPart)
{
    for (TaskCase const& c : everyTask()) {
        std::unique_ptr<zkTask_ABC> const task(c.make());
        // Level 0 must give empty text for each class, as an override has to honour the level
        // itself.
        EXPECT_TRUE(task->serialize(2, 3, 0, 0, zkString_v3()).isEmpty()) << c.name;
        std::string const text = task->serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
        std::size_t const own = text.find(c.ownField);
        std::size_t const status = text.find("mIsAccomplished");
        ASSERT_NE(own, std::string::npos) << c.name << "\n" << text;
        // Needed before the comparison: a missing mIsAccomplished would give npos, the largest
        // value, and EXPECT_LT would then pass.
        ASSERT_NE(status, std::string::npos) << c.name << "\n" << text;
        EXPECT_LT(own, status) << c.name << "\n" << text;
        EXPECT_NE(text.find("zkTask_ABC"), std::string::npos) << c.name;
    }
}

TEST(zkTask_ABC, AdditionalInformationIsKeyedByName)
{
    zkTaskDrawingClose task(zkString_v3("s"));
    task.addAddlInfo(zkString_v3("origin"), zkString_v3("first"));
    // Adding under a key that exists replaces the value, so the lookup gives the second text and
    // raises no error.
    task.addAddlInfo(zkString_v3("origin"), zkString_v3("second"));
    EXPECT_EQ(task.getAddlInfo(zkString_v3("origin")).getStringSTL(), "second");
    EXPECT_TRUE(task.hasAddlInfo(zkString_v3("origin")));
    EXPECT_FALSE(task.hasAddlInfo(zkString_v3("never")));

    struct Case {
        char const* name;
        std::function<void()> call;
        long errorID;
    };
    // The calls capture the task by reference and run in the loop below, while it still exists.
    // Reading an unknown key throws, so a caller that is not sure asks hasAddlInfo first.
    Case const cases[] = {
        {"missing key", [&] { task.getAddlInfo(zkString_v3("never")); },
         zkErrorConstants::kPropertyMissing},
        {"empty key", [&] { task.addAddlInfo(zkString_v3(), zkString_v3("x")); },
         zkErrorConstants::kPropertyKeyInvalid},
    };
    for (Case const& c : cases)
        EXPECT_EQ(failureOf(c.call).errorID, c.errorID) << c.name;
}

TEST(zkTaskStatus, StoresTheOutcomeAndTheRunTime)
{
    zkTaskDrawingClose task(zkString_v3("s"));
    // The timer encloses the run: the time is known once stopTimer has been called, and setting an
    // exception in between must not disturb it.
    task.startTimer();
    task.setException(zkException(zkErrorConstants::kInvalidSessionID, 1, "run", "k.cpp",
                                  zkDictionary()));
    task.stopTimer();
    // Storing an exception leaves the accomplished flag alone; it is set through
    // setIsAccomplished.
    EXPECT_FALSE(task.isAccomplished());
    EXPECT_EQ(task.getStatus().getException().getErrorID(), zkErrorConstants::kInvalidSessionID);
    // A run this short takes well under a second, also across a wrap of the tick count.
    EXPECT_GE(task.getStatus().getMilliSeconds(), 0);
    EXPECT_LT(task.getStatus().getMilliSeconds(), 1000);

    // Goes through the copy constructor and then the assignment, so both must carry the error and
    // the run time.
    zkTaskStatus copy(task.getStatus());
    zkTaskStatus assigned;
    assigned = copy;
    EXPECT_EQ(assigned.getException().getErrorID(), zkErrorConstants::kInvalidSessionID);
    EXPECT_EQ(assigned.getMilliSeconds(), task.getStatus().getMilliSeconds());
    std::string const text = assigned.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(text.find("mIsAccomplished"), std::string::npos) << text;
    EXPECT_NE(text.find("3110"), std::string::npos) << text;
}

} // namespace
