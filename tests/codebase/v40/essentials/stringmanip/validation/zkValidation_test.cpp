/*
 * Checks validators that test single numbers, or a stretch of a list, against ranges and sets
 * which either admit or exclude their values. A combined validator admits a value when each of its
 * rules does; without rules it admits everything. A failed stretch check stores the position of
 * the failing element, and later checks that pass leave that position standing, so the order of
 * calls on one validator matters. The real family adds the cases of not-a-number and signed zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkValidationInt.h"
#include "zkValidationIntRange.h"
#include "zkValidationIntSet.h"
#include "zkValidationReal.h"
#include "zkValidationRealRange.h"
#include "zkValidationRealSet.h"

using namespace zkGRAPH;

namespace {

// The index reported while no element has failed. It is the largest 32-bit unsigned value, far
// beyond the positions in these lists.
constexpr uint32_t kNone = 4294967295u;

TEST(zkValidation, NoRulesAdmitEverything)
{
    zkValidationInt const v;
    // The smallest int32_t is written as a difference because 2147483648 does not fit a 32-bit
    // int, so negating that literal would not have type int.
    EXPECT_TRUE(v.isValid(-2147483647 - 1));
    EXPECT_TRUE(v.isValid(std::vector<int32_t>{ 1, 2, 3 }, 0, 3));
    EXPECT_EQ(v.getLastErroneousElementIndex(), kNone);
    EXPECT_EQ(zkValidationInt::kNoErroneousElementIndex, kNone);
    EXPECT_EQ(zkValidationRealSet::kNoErroneousElementIndex, kNone);
}

TEST(zkValidation, SingleValuesAgainstOneRule)
{
    struct zkRuleCase {
        char const* name;
        zkValidationInt validator;
        std::vector<int32_t> admitted;
        std::vector<int32_t> rejected;
    };
    // Both bounds belong to the range, and the last argument turns a rule round. A reversed range,
    // like an empty set, contains nothing: it rejects all the values tried, and its excluding form
    // admits them all. The repeated 3 in the sets changes nothing.
    zkRuleCase const cases[] = {
        { "range", zkValidationInt(5, 10, false), { 5, 10, 7 }, { 4, 11 } },
        { "range excluding", zkValidationInt(5, 10, true), { 4, 11 }, { 5, 10, 7 } },
        { "reversed range", zkValidationInt(10, 5, false), {}, { 4, 5, 7, 10, 11 } },
        { "reversed range excluding", zkValidationInt(10, 5, true), { 4, 5, 7, 10, 11 }, {} },
        { "set", zkValidationInt(std::vector<int32_t>{ 3, 3, 7 }, false), { 3, 7 }, { 5 } },
        { "set excluding", zkValidationInt(std::vector<int32_t>{ 3, 3, 7 }, true), { 5 }, { 3, 7 } },
        { "one value", zkValidationInt(int32_t(3), false), { 3 }, { 4 } },
        { "empty set", zkValidationInt(std::vector<int32_t>{}, false), {}, { 0, 1 } },
        { "empty set excluding", zkValidationInt(std::vector<int32_t>{}, true), { 0, 1 }, {} },
    };
    for (zkRuleCase const& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t v : c.admitted)
            EXPECT_TRUE(c.validator.isValid(v)) << v;
        for (int32_t v : c.rejected)
            EXPECT_FALSE(c.validator.isValid(v)) << v;
    }
}

TEST(zkValidation, EveryRuleMustAdmit)
{
    zkValidationInt v(0, 100, false);
    // The value 13 lies inside the range, so its rejection comes from the excluding set alone.
    // Clearing the sets admits it again while the range still stands.
    v.addSet(int32_t(13), true);
    EXPECT_TRUE(v.isValid(12));
    EXPECT_FALSE(v.isValid(13));
    EXPECT_FALSE(v.isValid(101));
    v.clearSets();
    EXPECT_TRUE(v.isValid(13));
    v.clearRanges();
    EXPECT_TRUE(v.isValid(101));
}

TEST(zkValidation, StretchChecksReportTheFailingPosition)
{
    // Against 0 to 100 the failing elements are 200 at position 2 and -4 at position 3.
    std::vector<int32_t> const list{ 1, 50, 200, -4 };
    zkValidationInt const v(0, 100, false);
    struct zkStretchCase {
        uint32_t start;
        uint32_t count;
        bool valid;
        uint32_t index;
    };
    // The steps run in this order on one validator, so a passing step shows the index left by the
    // last failure. A start at or beyond the end, or a count of 0, checks nothing and passes. A
    // count that is too large is cut at the end of the list: 3 plus 4294967295 would wrap to 2 in
    // 32 bits, yet the element at 3 is still checked.
    zkStretchCase const steps[] = {
        { 0, 4, false, 2 },          { 3, 1, false, 3 },
        { 0, 2, true, 3 },           { 4, 1, true, 3 },
        { 1, 0, true, 3 },           { 3, 4294967295u, false, 3 },
        { 0, 4294967295u, false, 2 }, { 4294967295u, 4294967295u, true, 2 },
    };
    for (zkStretchCase const& s : steps) {
        EXPECT_EQ(v.isValid(list, s.start, s.count), s.valid) << s.start << "+" << s.count;
        EXPECT_EQ(v.getLastErroneousElementIndex(), s.index) << s.start << "+" << s.count;
    }
}

TEST(zkValidation, FirstFailingRuleDecides)
{
    std::vector<int32_t> const list{ 5, 50, 500 };
    // Each range goes over the whole stretch before the next one is asked. With the wide range
    // first, 500 at position 2 is reported; with the narrow one first, 50 at position 1 is,
    // although the same values are rejected overall.
    zkValidationInt wideFirst(0, 100, false);
    wideFirst.addRange(0, 10, false);
    EXPECT_FALSE(wideFirst.isValid(list, 0, 3));
    EXPECT_EQ(wideFirst.getLastErroneousElementIndex(), 2u);
    zkValidationInt narrowFirst(0, 10, false);
    narrowFirst.addRange(0, 100, false);
    EXPECT_FALSE(narrowFirst.isValid(list, 0, 3));
    EXPECT_EQ(narrowFirst.getLastErroneousElementIndex(), 1u);

    // The set was given first and would fail at position 0, but the reported position is 1, that
    // of 200: ranges are checked before sets.
    zkValidationInt setFirst(int32_t(7), true);
    setFirst.addRange(0, 100, false);
    EXPECT_FALSE(setFirst.isValid(std::vector<int32_t>{ 7, 200 }, 0, 2));
    EXPECT_EQ(setFirst.getLastErroneousElementIndex(), 1u);

    // The position counts from the start of the list and not from the start of the stretch.
    zkValidationIntSet const empty(std::vector<int32_t>{}, false);
    EXPECT_FALSE(empty.isValid(std::vector<int32_t>{ 9, 8 }, 1, 5));
    EXPECT_EQ(empty.getLastErroneousElementIndex(), 1u);
}

TEST(zkValidation, CopiesAndTheErrorIndex)
{
    std::vector<int32_t> const list{ 1, 2, 300 };
    zkValidationInt failed(0, 100, false);
    ASSERT_FALSE(failed.isValid(list, 0, 3));
    zkValidationInt const copy(failed);
    // The rules are copied but not the index. The three classes differ here: a copied range keeps
    // the index, and a copied set starts without one, as the combined validator does.
    EXPECT_EQ(copy.getLastErroneousElementIndex(), kNone);
    EXPECT_FALSE(copy.isValid(300));
    zkValidationInt assigned(5, 6, false);
    ASSERT_FALSE(assigned.isValid(list, 0, 3));
    assigned = failed;
    // The index 0 is the one the target had from its own failure, not the 2 of the source.
    EXPECT_EQ(assigned.getLastErroneousElementIndex(), 0u);
    EXPECT_TRUE(assigned.isValid(50));

    zkValidationIntRange range(0, 100, false);
    ASSERT_FALSE(range.isValid(list, 0, 3));
    zkValidationIntRange const rangeCopy(range);
    EXPECT_EQ(rangeCopy.getLastErroneousElementIndex(), 2u);
    zkValidationIntRange rangeAssigned(0, 1, false);
    rangeAssigned = range;
    EXPECT_EQ(rangeAssigned.getLastErroneousElementIndex(), 2u);

    zkValidationIntSet set(int32_t(1), false);
    ASSERT_FALSE(set.isValid(list, 0, 3));
    EXPECT_EQ(set.getLastErroneousElementIndex(), 1u);
    zkValidationIntSet const setCopy(set);
    EXPECT_EQ(setCopy.getLastErroneousElementIndex(), kNone);
    zkValidationIntSet setAssigned(int32_t(9), true);
    setAssigned = set;
    EXPECT_EQ(setAssigned.getLastErroneousElementIndex(), kNone);
    EXPECT_TRUE(setAssigned.isValid(1));
}

// Not-a-number lies in no range and in no set, checked alone or in a list.
TEST(zkValidation, NotANumberInTheRealFamily)
{
    double const nan = std::nan("");
    std::vector<double> const onlyNaN{ nan };
    // Excluding a range does not admit not-a-number: it is refused with either flag.
    for (bool exclude : { false, true }) {
        zkValidationReal const v(0.0, 1.0, exclude);
        EXPECT_FALSE(v.isValid(nan)) << exclude;
        EXPECT_FALSE(v.isValid(onlyNaN, 0, 1)) << exclude;
        EXPECT_EQ(v.getLastErroneousElementIndex(), 0u);
        zkValidationRealRange const range(0.0, 1.0, exclude);
        EXPECT_FALSE(range.isValid(std::vector<double>{ 0.5, nan }, 0, 2)) << exclude;
    }
    EXPECT_FALSE(zkValidationReal(nan, false).isValid(nan));
    // A set works by equality, and NaN equals nothing, itself included. So a set holding NaN does
    // not contain it, and the excluding form admits it, unlike an excluding range.
    EXPECT_TRUE(zkValidationReal(nan, true).isValid(nan));
    EXPECT_FALSE(zkValidationRealSet(nan, false).isValid(onlyNaN, 0, 1));
    // Negative zero equals zero, so a set holding one contains the other.
    EXPECT_TRUE(zkValidationReal(0.0, false).isValid(-0.0));
    EXPECT_TRUE(zkValidationReal(0.0, 1.0, false).isValid(1.0));
    EXPECT_FALSE(zkValidationReal(0.0, 1.0, false).isValid(1.0000000001));
}

TEST(zkValidation, Dumps)
{
    zkValidationInt v(0, 100, false);
    v.addSet(std::vector<int32_t>{ 3, 4 }, true);
    EXPECT_TRUE(v.serialize(1, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const shallow = v.serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(shallow.find("kNoErroneousElementIndex"), std::string::npos) << shallow;
    EXPECT_NE(shallow.find("4294967295"), std::string::npos) << shallow;
    // At this depth the members of the single rules are left out; the deeper dump below has to
    // show them.
    EXPECT_EQ(shallow.find("mMinValue"), std::string::npos) << shallow;
    std::string const deep = v.serialize(2, 3, 2, 0, zkString_v3()).getStringSTL(); // lists show in the declaration form
    for (char const* text : { "zkValidationIntRange", "zkValidationIntSet", "mMinValue", "mSetValues", "tSInt" })
        EXPECT_NE(deep.find(text), std::string::npos) << text << "\n" << deep;
    std::string const real = zkValidationRealRange(0.5, 1.5, true).serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(real.find("tReal"), std::string::npos) << real;
}

} // namespace
