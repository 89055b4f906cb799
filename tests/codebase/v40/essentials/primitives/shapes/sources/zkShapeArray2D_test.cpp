/*
 * The same tests run against a list of lines and a list of rectangles, to hold both to one
 * contract for editing, equality and index faults. A traits struct for each kind supplies the list
 * and element types, an element factory, the accessors and the names expected in error details;
 * the fixture and the typed tests reach the lists through it. Lists start from abc(), which holds
 * three distinct elements, so a misplaced or lost element shows up in a comparison. Faults go
 * through expectFault, which inspects the exception and its dump.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zkException.h"
#include "zkErrorConstants.h"
#include "zkLineArray2D.h"
#include "zkRectArray2D.h"

using zkGRAPH::zkErrorConstants;
using zkGRAPH::zkException;
using zkGRAPH::zkLine2D;
using zkGRAPH::zkLineArray2D;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkRectArray2D;
using zkGRAPH::zkString_v3;

namespace {

// What differs between the two lists, so that one set of tests covers both.
struct LineTraits {
    using List = zkLineArray2D;
    using Element = zkLine2D;
    // This key and the names below are compared with the text of the thrown exception, so renaming
    // the member or a getter in the list means changing them here too.
    static constexpr char const* kSizeKey = "mLines.size()";
    static constexpr char const* kGet = "getLine";
    static constexpr char const* kGetFirst = "getFirstLine";
    static constexpr char const* kGetLast = "getLastLine";
    static constexpr char const* kSource = "zkLineArray2D";
    // Different values of v give unequal elements, which is what lets the tests recognise an
    // element by its position.
    static Element make(double v) { return zkLine2D(v, v, v + 1, v + 1); }
    static Element const& get(List const& l, unsigned long i) { return l.getLine(i); }
    static Element const& first(List const& l) { return l.getFirstLine(); }
    static Element const& last(List const& l) { return l.getLastLine(); }
};

// Has to offer the same member names as LineTraits, because the templates use nothing else to tell
// the kinds apart.
struct RectTraits {
    using List = zkRectArray2D;
    using Element = zkRect2D;
    static constexpr char const* kSizeKey = "mRects.size()";
    static constexpr char const* kGet = "getRect";
    static constexpr char const* kGetFirst = "getFirstRect";
    static constexpr char const* kGetLast = "getLastRect";
    static constexpr char const* kSource = "zkRectArray2D";
    static Element make(double v) { return zkRect2D(v, v, 1, 1); }
    static Element const& get(List const& l, unsigned long i) { return l.getRect(i); }
    static Element const& first(List const& l) { return l.getFirstRect(); }
    static Element const& last(List const& l) { return l.getLastRect(); }
};

template <class T>
class zkShapeArray2DTest : public ::testing::Test {
protected:
    using List = typename T::List;

    static List abc()
    {
        List l;
        l.add(T::make(1));
        l.add(T::make(2));
        l.add(T::make(3));
        return l;
    }

    // Runs f, which must throw, and checks the fault it reports (the details are read
    // from the exception's dump, which lists them as "name: value").
    static void expectFault(std::function<void()> const& f, long line, std::string const& function,
                            unsigned long size, long index)
    {
        // A call that returns normally is recorded as a failure without ending the test, so the
        // remaining table rows still run. An exception of another type is not caught here and
        // fails the whole test.
        try {
            f();
            ADD_FAILURE() << function << " did not throw";
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
            EXPECT_EQ(e.getLineNumber(), static_cast<unsigned long>(line));
            EXPECT_EQ(std::string(e.getFunctionName()), function);
            // A search rather than an equality, so a folder or an extension around the name does
            // not matter.
            EXPECT_NE(std::string(e.getFileName()).find(T::kSource), std::string::npos);
            std::string const details = e.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
            std::string const sizeText = std::string(T::kSizeKey) + ": " + std::to_string(size);
            EXPECT_NE(details.find(sizeText), std::string::npos) << details;
            // A negative index stands for a fault without one, as with the first or last element
            // of an empty list; the dump must then not mention an index at all.
            if (index >= 0) {
                std::string const indexText = "elementIndex: " + std::to_string(index);
                EXPECT_NE(details.find(indexText), std::string::npos) << details;
            } else {
                EXPECT_EQ(details.find("elementIndex"), std::string::npos) << details;
            }
        }
    }
};

using Kinds = ::testing::Types<LineTraits, RectTraits>;
// Instantiates each typed test below once for each kind.
TYPED_TEST_SUITE(zkShapeArray2DTest, Kinds);

// Both kinds share the line column, so the two lists have to report the same value for the same
// fault.
TYPED_TEST(zkShapeArray2DTest, IndexFaultsCarryLineFunctionAndDetails)
{
    using T = TypeParam;
    typename T::List empty;
    // The fixture is a dependent base class here, so its members are found only through this->.
    typename T::List list = this->abc();
    auto const e = T::make(9);
    // The lambdas hold references to the two lists above, which is how the checks after the loop
    // can see whether a refused call changed anything. Inserting at index 3 of 3 elements is a
    // fault: insert needs an existing element to go in front of, and appending is left to add.
    struct Case {
        char const* name;
        std::function<void()> call;
        long line;
        std::string function;
        unsigned long size;
        long index;
    } const cases[] = {
        {"insert at count", [&] { list.insert(3, e); }, 129, "insert", 3, 3},
        {"insert into empty", [&] { empty.insert(0, e); }, 129, "insert", 0, 0},
        {"remove from empty", [&] { empty.remove(0); }, 157, "remove", 0, 0},
        {"set beyond", [&] { list.set(7, e); }, 110, "set", 3, 7},
        {"get beyond", [&] { T::get(list, 3); }, 211, T::kGet, 3, 3},
        {"first of empty", [&] { T::first(empty); }, 227, T::kGetFirst, 0, -1},
        {"last of empty", [&] { T::last(empty); }, 243, T::kGetLast, 0, -1},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        this->expectFault(c.call, c.line, c.function, c.size, c.index);
    }
    EXPECT_TRUE(list == this->abc());  // nothing changed by the faults
    EXPECT_TRUE(empty.isEmpty());
}

TYPED_TEST(zkShapeArray2DTest, EditingKeepsOrder)
{
    using T = TypeParam;
    typename T::List list = this->abc();
    // Starting from 1,2,3, the steps give 1,3 after the removal, 0,1,3 after the insertion at the
    // front and 0,5,3 after the replacement.
    list.remove(1);
    // A fatal check, because the next line reads index 1.
    ASSERT_EQ(list.getSize(), 2u);
    EXPECT_TRUE(T::get(list, 1) == T::make(3));
    list.insert(0, T::make(0));
    EXPECT_TRUE(T::first(list) == T::make(0));
    EXPECT_TRUE(T::last(list) == T::make(3));
    list.set(1, T::make(5));
    EXPECT_TRUE(T::get(list, 1) == T::make(5));

    typename T::List sized = this->abc();
    sized.add(T::make(4));
    sized.add(T::make(5));
    // Shrinking from five to three drops the elements at the end, so 4 and 5 go and abc() remains.
    sized.setSize(3);
    EXPECT_TRUE(sized == this->abc());
    // Growing appends default-constructed elements; index 4 is the last of the two new ones.
    sized.setSize(5);
    EXPECT_TRUE(T::get(sized, 4) == typename T::Element());
    typename T::List counted(2);
    EXPECT_EQ(counted.getSize(), 2u);
    counted.clear();
    EXPECT_TRUE(counted.isEmpty());
}

TYPED_TEST(zkShapeArray2DTest, EqualityIsOrderedElementWise)
{
    using T = TypeParam;
    // The same elements as abc() in the opposite order, which must count as unequal.
    typename T::List reversed;
    reversed.add(T::make(3));
    reversed.add(T::make(2));
    reversed.add(T::make(1));
    EXPECT_TRUE(this->abc() != reversed);
    EXPECT_TRUE(typename T::List() == typename T::List());
    typename T::List copy;
    copy = reversed;
    EXPECT_TRUE(copy == reversed);
    EXPECT_TRUE(copy.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    // With the same list, a third argument of 1 yields text where 0 yields none.
    EXPECT_FALSE(copy.serialize(2, 3, 1, 0, zkString_v3()).isEmpty());
}

} // namespace
