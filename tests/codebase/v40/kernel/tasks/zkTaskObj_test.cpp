/*
 * Checks the tasks that add, output and remove drawing objects, above all who owns the objects of
 * an add task. zkTestObject counts its living instances, and the fixture requires that count to be
 * zero before and after each ownership test, so a leak shows up in the test that caused it. An add
 * task takes raw pointers and deletes them unless takeObjects hands them on, and its copies hold
 * clones. The output cases follow the stack of update rectangles and the device a task is bound
 * to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkDeviceXAML.h"
#include "zkErrorConstants.h"
#include "zkObjGeo_ABC.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkTaskObjAdd.h"
#include "zkTaskObjOutput.h"
#include "zkTaskObjRemove.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::failureOf;

namespace {

// A drawing object that counts how many of its kind are alive and carries a name, so a
// test sees every copy, every deletion and whose object it reads.
class zkTestObject : public zkObjGeo_ABC {
public:
    explicit zkTestObject(std::string name)
        : zkObjGeo_ABC(nullptr, settings(), counter()), mName(std::move(name))
    {
        ++sAlive;
    }
    // Must count as well, since the destructor counts down for copies too; without it the number
    // would fall below zero.
    zkTestObject(zkTestObject const& other) : zkObjGeo_ABC(other), mName(other.mName)
    {
        ++sAlive;
    }
    ~zkTestObject() override { --sAlive; }
    // Cloning goes through the copy constructor, so the clone is counted and keeps its name.
    zkTestObject* clone() const override { return new zkTestObject(*this); }
    long getClassID() const override { return kRect2D; }
    void calculateBounds(zkRect2D& bounds) const override { bounds = zkRect2D(); }

    std::string const& name() const { return mName; }
    static int alive() { return sAlive; }

private:
    // A function static is built on first use and lives until the program ends, so it outlasts the
    // objects that are given it.
    static zkSettings const& settings()
    {
        static zkSettings const theSettings;
        return theSettings;
    }
    static zkObjectCounter& counter()
    {
        static zkObjectCounter theCounter;
        return theCounter;
    }

    std::string mName;
    static int sAlive;
};

int zkTestObject::sAlive = 0;

// The cast holds only because these tests put nothing but zkTestObject into a task. at() throws on
// an index past the end.
std::string nameOf(zkTaskObjAdd const& task, std::size_t index)
{
    return static_cast<zkTestObject const&>(*task.getObjects().at(index)).name();
}

class zkTaskObjAddOwnership : public testing::Test {
protected:
    // A fatal failure here skips the test body, so objects left by an earlier test are not blamed
    // on this one.
    void SetUp() override { ASSERT_EQ(zkTestObject::alive(), 0); }
    void TearDown() override { EXPECT_EQ(zkTestObject::alive(), 0) << "an object leaked"; }

    // Ownership of both raw pointers passes to the task: layer 2, view 9, objects a and b in that
    // order.
    static std::unique_ptr<zkTaskObjAdd> twoObjects()
    {
        return std::make_unique<zkTaskObjAdd>(
            2, 9, std::vector<zkObjGeo_ABC*>{new zkTestObject("a"), new zkTestObject("b")});
    }
};

TEST_F(zkTaskObjAddOwnership, TheTaskDeletesWhatItStillHolds)
{
    {
        std::unique_ptr<zkTaskObjAdd> const task = twoObjects();
        EXPECT_EQ(task->getLayerID(), 2);
        EXPECT_EQ(task->getViewRefID(), 9);
        EXPECT_EQ(zkTestObject::alive(), 2);
    }
    EXPECT_EQ(zkTestObject::alive(), 0);

    std::unique_ptr<zkTaskObjAdd> const task = twoObjects();
    // The list is emptied along with the deletion, so the destructor finds nothing to delete a
    // second time.
    task->deleteObjects();
    EXPECT_TRUE(task->getObjects().empty());
    EXPECT_EQ(zkTestObject::alive(), 0);
}

TEST_F(zkTaskObjAddOwnership, CopiesHoldClonesOfTheObjects)
{
    std::unique_ptr<zkTaskObjAdd> source = twoObjects();
    zkTaskObjAdd const copy(*source);
    std::unique_ptr<zkTaskObjAdd> const cloned(source->clone());
    // This object must be deleted by the assignment that follows. Four tasks with two objects each
    // make 8; a forgotten one would make 9.
    zkTaskObjAdd assigned(1, 1, {new zkTestObject("replaced")});
    assigned = *source;
    EXPECT_EQ(zkTestObject::alive(), 8);
    EXPECT_NE(copy.getObjects()[0].get(), source->getObjects()[0].get());

    source.reset(); // each copy still reads objects of its own
    EXPECT_EQ(zkTestObject::alive(), 6);
    std::vector<zkTaskObjAdd const*> const copies{&copy, cloned.get(), &assigned};
    for (zkTaskObjAdd const* task : copies) {
        ASSERT_EQ(task->getObjects().size(), 2u);
        EXPECT_EQ(nameOf(*task, 0), "a");
        EXPECT_EQ(nameOf(*task, 1), "b");
        EXPECT_EQ(task->getViewRefID(), 9);
    }
    zkTaskObjAdd const& same = assigned;
    // Self-assignment must not delete the objects before they have been cloned, or the names would
    // be read from freed memory.
    assigned = same;
    EXPECT_EQ(nameOf(assigned, 1), "b");
}

TEST_F(zkTaskObjAddOwnership, AViewThatTakesTheObjectsLeavesTheTaskEmpty)
{
    std::unique_ptr<zkTaskObjAdd> task = twoObjects();
    zkTaskObjAdd::zkObjects taken = task->takeObjects();
    EXPECT_TRUE(task->getObjects().empty());
    // The task no longer holds the objects, so deleting it leaves both alive in the vector, which
    // releases them at the end of the test.
    task.reset();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(static_cast<zkTestObject&>(*taken[1]).name(), "b");
    EXPECT_EQ(zkTestObject::alive(), 2);
}

TEST(zkTaskObjOutput, UpdateRectanglesStackAndRemovingKeepsTheLast)
{
    zkSettings const settings;
    zkDeviceXAML device(settings, zkSize2D(100, 50), zkDictionary());
    zkTaskObjOutput task(device, zkDictionary());
    EXPECT_EQ(&task.getDeviceRef(), &device);
    EXPECT_FALSE(task.hasUpdateRect());
    // failureOf runs the call and returns what it threw, here the error number and the name of the
    // throwing function.
    auto const thrown = failureOf([&] { task.getUpdateRect(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(thrown.function, "getUpdateRect");

    zkRect2D const a(0, 0, 10, 10);
    zkRect2D const b(5, 5, 20, 20);
    task.addUpdateRect(a);
    task.addUpdateRect(b);
    EXPECT_EQ(task.getUpdateRect(), b);
    // Views call this after their children without having added a rectangle.
    task.removeUpdateRect();
    // Of the two rectangles added, b came last and is still the current one after the removal, so
    // views further up can go on reading it.
    EXPECT_TRUE(task.hasUpdateRect());
    EXPECT_EQ(task.getUpdateRect(), b);
}

TEST(zkTaskObjOutput, AssignmentTakesTheRectanglesButKeepsItsDevice)
{
    zkSettings const settings;
    zkDeviceXAML first(settings, zkSize2D(100, 50), zkDictionary());
    zkDeviceXAML second(settings, zkSize2D(20, 20), zkDictionary());
    zkTaskObjOutput source(first, zkDictionary());
    source.addUpdateRect(zkRect2D(1, 1, 2, 2));
    zkTaskObjOutput target(second, zkDictionary());
    target = source;
    // Assignment copies the rectangles, but the target stays bound to the device it was
    // constructed with.
    EXPECT_EQ(&target.getDeviceRef(), &second);
    EXPECT_EQ(target.getUpdateRect(), zkRect2D(1, 1, 2, 2));
    std::unique_ptr<zkTaskObjOutput> const cloned(source.clone());
    // A clone has no device of its own to keep, so it is bound to that of its source.
    EXPECT_EQ(&cloned->getDeviceRef(), &first);
}

TEST(zkTaskObjRemove, KeepsTheIdsInTheirOrderAndTheWayToRemove)
{
    struct Case {
        std::vector<long> ids;
        bool permanently;
    };
    // The ids 12 and 5 are not in ascending order, so sorting them would be noticed. The second
    // case covers an empty list.
    for (Case const& c : {Case{{12, 5}, false}, Case{{}, true}}) {
        zkTaskObjRemove const task(3, c.ids, c.permanently);
        // The class id of this task is named Delete, not Remove.
        EXPECT_EQ(task.getClassID(), zkTask_ABC::kTaskObjDelete);
        EXPECT_EQ(task.getLayerID(), 3);
        EXPECT_EQ(std::vector<long>(task.getRefIDs().begin(), task.getRefIDs().end()), c.ids);
        EXPECT_EQ(task.getDoDeletePermanently(), c.permanently);
    }
}

} // namespace
