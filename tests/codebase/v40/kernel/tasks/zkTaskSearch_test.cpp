/*
 * Checks what the drawing search and the object search have in common, a stack of selection
 * rectangles, and then the hit list of the object search. A table of factories lets one test run
 * against both classes through their shared zkTaskSearchPart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "zkErrorConstants.h"
#include "zkTaskDrawingSearch.h"
#include "zkTaskObjSearch.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::failureOf;

namespace {

// The drawing search and the object search keep their selection rectangles alike.
struct SearchCase {
    char const* name;
    // Returns the task through its common base and hands ownership to the caller.
    std::function<std::unique_ptr<zkTask_ABC>(zkRect2D const&)> make;
};

std::vector<SearchCase> const searches = {
    {"drawing",
     [](zkRect2D const& r) {
         return std::make_unique<zkTaskDrawingSearch>(1, zkString_v3("s"), r, false, false);
     }},
    {"object",
     [](zkRect2D const& r) { return std::make_unique<zkTaskObjSearch>(1, r, false, false); }},
};

TEST(zkTaskSearchPart, TheLastPushedSelectionRectangleIsInForce)
{
    zkRect2D const first(1, 2, 3, 4);
    zkRect2D const pushed(10, 20, 30, 40);
    for (SearchCase const& c : searches) {
        std::unique_ptr<zkTask_ABC> const owner = c.make(first);
        // Casts sideways from the task base to the search part, which needs the run-time type. The
        // pointer does not own the task; owner does.
        auto* const task = dynamic_cast<zkTaskSearchPart*>(owner.get());
        ASSERT_NE(task, nullptr) << c.name;
        EXPECT_EQ(task->getSelectionRect(), first) << c.name;
        task->addSelectionRect(pushed);
        EXPECT_EQ(task->getSelectionRect(), pushed) << c.name;
        task->removeSelectionRect();
        EXPECT_EQ(task->getSelectionRect(), first) << c.name;
        // The constructor's rectangle is merely the lowest entry, so a second removal empties the
        // stack and reading it throws.
        task->removeSelectionRect();
        auto const thrown = failureOf([&] { task->getSelectionRect(); });
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange) << c.name;
        EXPECT_EQ(thrown.function, "getSelectionRect") << c.name;
        // Removing from the empty stack changes nothing; a push works again.
        task->removeSelectionRect();
        task->addSelectionRect(pushed);
        EXPECT_EQ(task->getSelectionRect(), pushed) << c.name;
    }
}

TEST(zkTaskObjSearch, KeepsOneListOfReferenceIdsPerHit)
{
    zkTaskObjSearch task(2, zkRect2D(0, 0, 5, 5), true, false);
    EXPECT_TRUE(task.getPerformExtendedSearch());
    EXPECT_FALSE(task.getMustEnclose());
    EXPECT_TRUE(task.getRefIDs().empty());
    task.addRefID(3);
    task.addRefID(5);
    // Each call opens a list of its own, so 3 and 5 become two hits and not one hit with two ids.
    EXPECT_EQ(task.getRefIDs(), (std::vector<std::vector<int32_t>>{{3}, {5}}));
    // Adding hits does not by itself make the search successful.
    EXPECT_FALSE(task.wasSuccessful());

    std::unique_ptr<zkTaskObjSearch> copy(task.clone());
    // The clone has its own stack: emptying that of the task leaves the clone's rectangle in
    // place.
    task.removeSelectionRect();
    EXPECT_EQ(copy->getSelectionRect(), zkRect2D(0, 0, 5, 5));
    EXPECT_EQ(copy->getRefIDs().size(), 2u);
}

} // namespace
