/*
 * Checks the argument values of a function call and the function record that collects them in
 * order. An argument carries one kind of value, single or list, and both equality and indexed
 * access depend on that kind. The record keeps a numeric index beside its arguments, and clearing
 * the arguments leaves that index alone. Failing calls run through one helper that turns the
 * exception into a short text, so error id and function name are compared together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkTokenArgument.h"
#include "zkTokenFunction.h"

using namespace zkGRAPH;

namespace {

// The id and function name of the runtime exception the call throws.
std::string runtimeFailureOf(std::function<void()> const& call)
{
    // Just the runtime exception type becomes text; an exception of an unrelated type leaves the
    // helper and fails the test. A call that returns normally gives "none", so a missing exception
    // shows up as a mismatch with a text such as "5012 getNthShort".
    try {
        call();
    } catch (zkExceptionRuntime_v3 const& e) {
        return std::to_string(e.getErrorID()) + " " + e.getFunctionName();
    }
    return "none";
}

TEST(zkTokenArgument, Equality)
{
    struct zkEqualCase {
        char const* name;
        zkTokenArgument a;
        zkTokenArgument b;
        bool equal;
    };
    float const nan = std::nanf("");
    // The kind counts as well as the value: long 3 differs from double 3, and two empty lists
    // differ when their element types do. Floating-point values compare as == does, so NaN differs
    // from itself while 0.0 equals -0.0.
    zkEqualCase const cases[] = {
        { "two voids", zkTokenArgument(), zkTokenArgument(), true },
        { "void vs short 0", zkTokenArgument(), zkTokenArgument(short(0)), false },
        { "float NaN", zkTokenArgument(nan), zkTokenArgument(nan), false },
        { "zero and minus zero", zkTokenArgument(0.0), zkTokenArgument(-0.0), true },
        { "long 3 vs double 3", zkTokenArgument(int32_t(3)), zkTokenArgument(3.0), false },
        { "strings", zkTokenArgument(std::wstring(L"a\u20AC")), zkTokenArgument(std::wstring(L"a\u20AC")), true },
        { "string lists", zkTokenArgument(std::vector<std::wstring>{ L"a", L"b" }),
          zkTokenArgument(std::vector<std::wstring>{ L"a" }), false },
        { "long lists", zkTokenArgument(std::vector<int32_t>{ 1, 2 }), zkTokenArgument(std::vector<int32_t>{ 1, 2 }), true },
        { "empty double list", zkTokenArgument(std::vector<double>{}), zkTokenArgument(std::vector<double>{}), true },
        { "empty short list vs empty float list", zkTokenArgument(std::vector<short>{}),
          zkTokenArgument(std::vector<float>{}), false },
    };
    for (zkEqualCase const& c : cases) {
        EXPECT_EQ(c.a.isEqual(c.b), c.equal) << c.name;
        // A copy has to compare exactly as its source did, which for NaN means that it is still
        // unequal.
        zkTokenArgument const copy(c.a);
        EXPECT_EQ(copy.isEqual(c.b), c.equal) << c.name;
    }
}

TEST(zkTokenArgument, ValuesAndTheirIndexErrors)
{
    zkTokenArgument const shorts(std::vector<short>{ 4, -5 });
    EXPECT_EQ(shorts.getNthShort(1), -5);
    EXPECT_EQ(shorts.getShorts().size(), 2u);
    // Asking for the whole list of another kind gives an empty list, while asking for one element
    // of another kind throws the index error, even at index 0.
    EXPECT_TRUE(shorts.getLongs().empty());
    EXPECT_EQ(runtimeFailureOf([&] { shorts.getNthShort(-1); }), "5012 getNthShort");
    EXPECT_EQ(runtimeFailureOf([&] { shorts.getNthShort(2); }), "5012 getNthShort");
    EXPECT_EQ(runtimeFailureOf([&] { shorts.getNthLong(0); }), "5012 getNthLong");

    zkTokenArgument const empty(std::vector<double>{});
    EXPECT_EQ(runtimeFailureOf([&] { empty.getNthDouble(0); }), "5012 getNthDouble");
    // A single value is read through the same indexed getters as a list of one, so 0 is its one
    // valid index.
    EXPECT_EQ(zkTokenArgument(2.5f).getNthFloat(0), 2.5f);
    EXPECT_EQ(zkTokenArgument(int32_t(-7)).getNthLong(0), -7);
    zkTokenArgument const text(std::wstring(L"x"));
    EXPECT_EQ(text.getNthString(0), L"x");
    EXPECT_EQ(runtimeFailureOf([&] { text.getNthString(1); }), "5012 getNthString");
    EXPECT_EQ(runtimeFailureOf([&] { text.getNthFloat(0); }), "5012 getNthFloat");
}

TEST(zkTokenFunction, ArgumentsInOrder)
{
    zkTokenFunction f;
    EXPECT_EQ(f.getFnIndex(), 0);
    f.setFnIndex(12);
    f.addArgument();
    f.addArgument(2.5);
    f.addArgument(std::wstring(L"t"));
    f.addArgument(std::vector<int32_t>{ 1, 2 });
    ASSERT_EQ(f.getArguments().size(), 4u);
    EXPECT_TRUE(f.getNthArgument(0).isEqual(zkTokenArgument()));
    EXPECT_EQ(f.getNthArgument(1).getNthDouble(0), 2.5);
    EXPECT_EQ(f.getNthArgument(2).getNthString(0), L"t");
    EXPECT_EQ(f.getNthArgument(3).getLongs(), (std::vector<int32_t>{ 1, 2 }));
    EXPECT_EQ(runtimeFailureOf([&] { f.getNthArgument(4); }), "5012 getNthArgument");
    EXPECT_EQ(runtimeFailureOf([&] { f.getNthArgument(-1); }), "5012 getNthArgument");

    // The copy owns its arguments: g is cleared and refilled below while f still has its four.
    zkTokenFunction g(f);
    EXPECT_TRUE(f.isArgEqual(g, 1));
    g.clear();
    g.addArgument(2.5);
    EXPECT_FALSE(f.isArgEqual(g, 0));
    EXPECT_FALSE(f.isArgEqual(g, 1)); // g has one argument only
    // f holds four arguments, so 4 is one past the end. isArgEqual answers false for a bad index,
    // where getNthArgument throws.
    EXPECT_FALSE(f.isArgEqual(f, 4));
    EXPECT_FALSE(f.isArgEqual(f, -1));
    EXPECT_EQ(g.getFnIndex(), 12);

    f.clear();
    EXPECT_TRUE(f.getArguments().empty());
    EXPECT_EQ(f.getFnIndex(), 12);
    EXPECT_EQ(f.getAppSpecificToken(7), L"");
}

TEST(zkTokenFunction, DumpsHoldOnlyTheClassEntries)
{
    zkTokenFunction f;
    f.addArgument(1.0);
    EXPECT_TRUE(f.serialize(1, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const dump = f.serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(dump.find("zkTokenFunction"), std::string::npos) << dump;
    std::string const argument = f.getNthArgument(0).serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(argument.find("zkTokenArgument"), std::string::npos) << argument;
}

} // namespace
