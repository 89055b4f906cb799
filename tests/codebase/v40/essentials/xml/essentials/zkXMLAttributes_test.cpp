/*
 * Checks a list of markup attributes that keeps ids, names and values in parallel sequences.
 * Entries are found by id or read by position, and the list can be written back as it would stand
 * in a tag. The typed getters take their results from the stored value, so a value has to be
 * evaluated for a type before that getter has something to give. Wrong ids and positions end in
 * exceptions whose id, function and details are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zkErrorConstants.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::valueOf;

namespace {

zkXMLAttributes listOf(std::vector<std::pair<char const*, char const*>> const& pairs)
{
    zkXMLAttributes attributes;
    // The ids simply count from 1 in the order of the pairs and have nothing to do with the names.
    long id = 1;
    for (auto const& [name, raw] : pairs)
        attributes.append(id++, zkString_v3(name), valueOf(raw, true));
    return attributes;
}

} // namespace

TEST(zkXMLAttributes, EmptyList)
{
    zkXMLAttributes const empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.getNumOfAttributes(), 0u);
    EXPECT_TRUE(empty.toString().isEmpty());
    EXPECT_FALSE(empty.has(1));
    auto const failure = failureOf([&] { empty.getIndex(1); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLAttributeIDInvalid);
    EXPECT_EQ(failure.function, "getIndex");
    // The details carry the id asked for and the size of the list, each on a line of its own.
    EXPECT_EQ(failure.info, "id: 1\nnumOfAttributes: 0\n");
}

TEST(zkXMLAttributes, WrittenAsInATag)
{
    // Each attribute is written with a leading space, so the text can follow an element name
    // directly.
    struct Case {
        std::vector<std::pair<char const*, char const*>> pairs;
        char const* text;
    } const cases[] = {
        {{{"id", "A"}}, " id=\"A\""},
        {{{"id", "A"}, {"color", "#f00"}}, " id=\"A\" color=\"#f00\""},
        {{{"text", ""}}, " text=\"\""},
        // Written as stored, entities and all; a double quote makes the quotes single.
        {{{"text", "a &amp; b"}}, " text=\"a &amp; b\""},
        {{{"text", "say \"hi\""}}, " text='say \"hi\"'"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(listOf(c.pairs).toString().getStringSTL(), c.text);
}

TEST(zkXMLAttributes, LookUpByIdFindsTheFirst)
{
    // Appending does not refuse an id that is already present. Id 7 stands at positions 0 and 2;
    // the search by id gives 0, while the later value "3" can still be reached by its position.
    zkXMLAttributes attributes;
    attributes.append(7, zkString_v3("x"), valueOf("1", true));
    attributes.append(9, zkString_v3("y"), valueOf("2", true));
    attributes.append(7, zkString_v3("x"), valueOf("3", true));
    EXPECT_TRUE(attributes.has(9));
    EXPECT_EQ(attributes.getIndex(7), 0u);
    EXPECT_EQ(attributes.getIndex(9), 1u);
    EXPECT_EQ(failureOf([&] { attributes.getIndex(8); }).info, "id: 8\nnumOfAttributes: 3\n");
    EXPECT_EQ(attributes.getValue(2).getStringSTL(), "3");
    EXPECT_EQ(attributes.getName(1).getStringSTL(), "y");

    zkXMLAttributes copy(attributes);
    // Clearing the original must leave the copy with its three entries.
    attributes.clear();
    EXPECT_TRUE(attributes.isEmpty());
    EXPECT_EQ(copy.getNumOfAttributes(), 3u);
}

// Every getter checks its index against its own sequence and names it.
TEST(zkXMLAttributes, IndexChecks)
{
    // With two attributes, index 2 is the first one out of range. The number expected in the
    // details is the size of the sequence, so it is 2 for the call with index 5 as well.
    zkXMLAttributes const attributes = listOf({{"id", "A"}, {"color", "#f00"}});
    struct Case {
        char const* function;
        std::function<void()> call;
        char const* size;
    } const cases[] = {
        {"getID", [&] { attributes.getID(2); }, "mIDs.size()"},
        {"getName", [&] { attributes.getName(2); }, "mNames.size()"},
        {"getValue", [&] { attributes.getValue(2); }, "mValues.size()"},
        {"getColor", [&] { attributes.getColor(2); }, "mValues.size()"},
        {"getLengthVector", [&] { attributes.getLengthVector(2); }, "mValues.size()"},
        {"getRealValue", [&] { attributes.getRealValue(5); }, "mValues.size()"},
    };
    for (auto const& c : cases) {
        auto const failure = failureOf(c.call);
        EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange) << c.function;
        EXPECT_EQ(failure.function, c.function);
        EXPECT_NE(failure.info.find(std::string(c.size) + ": 2\n"), std::string::npos)
            << failure.info;
    }
}

// The typed getters hand on what the value holds, or the value's own refusal.
TEST(zkXMLAttributes, TypedGettersReadTheValue)
{
    zkXMLAttributes attributes;
    zkXMLValue length = valueOf("5px", true);
    // The value is evaluated before it is appended, and the getter below then reads the finished
    // length with its pixel unit.
    length.evaluateLength(zkLength::kUnitNumber, 0);
    attributes.append(zkXMLConstants::kAttrConstWidth, zkString_v3("width"), length);
    zkXMLValue points = valueOf("1 2 3 4", true);
    points.evaluatePointVector(0, 10);
    attributes.append(zkXMLConstants::kAttrConstPoints, zkString_v3("points"), points);

    EXPECT_EQ(attributes.getLength(0).getUnitID(), zkLength::kUnitPixel);
    // The four numbers pair up into two points.
    EXPECT_EQ(attributes.getPointVector(1).size(), 2u);
    EXPECT_EQ(attributes.getSIntValue(1), 0); // never evaluated: the initial number
    // The width was not evaluated as a path, and the value answers with a null pointer error
    // instead of an empty path.
    EXPECT_EQ(failureOf([&] { attributes.getPath2D(0); }).errorID,
              zkErrorConstants::kNullPointer);
}
