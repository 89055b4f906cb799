/*
 * Runs table-driven checks against zkXMLElement: each helper walks its cases and compares what the
 * element answers with what the case expects. Typed values are made by valueOf and evaluated
 * inside failureOf, so a thrown zkException turns into an error ID that is compared like a result.
 * The checks are EXPECT macros, so a failing row does not stop the rows after it, and the trace or
 * message names the element concerned.
 */
#ifndef ZK_XML_GROUP_TEST_SUPPORT_H
#define ZK_XML_GROUP_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

// The three questions an element group answers, asked from tables: attribute names, typed
// values with fallbacks on or off, and child elements.
namespace zkXMLGroupTest {

using zkGRAPH::zkString_v3;
using zkGRAPH::zkXMLElement;
using zkGRAPH::zkXMLValue;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::valueOf;

inline long const kOk = zkGRAPH::zkErrorConstants::kNoError;
inline long const kInvalid = zkGRAPH::zkErrorConstants::kXMLElementChildInvalid;
inline long const kAmbiguous = zkGRAPH::zkErrorConstants::kXMLElementChildAmbiguous;
inline long const kOutOfRange = zkGRAPH::zkErrorConstants::kIndexOutOfRange;
inline long const kNoKeyword = zkGRAPH::zkErrorConstants::kXMLAttributeValueInvalid;

inline std::string nameOf(long element)
{
    return zkString_v3(zkXMLElement::getName(element)).getStringSTL();
}

// How a case reads its typed result back.
enum class Kind { Length, Real, Keyword };

struct ValueCase {
    long element;
    long attribute;
    char const* raw;
    bool silent;
    Kind kind;
    // One double serves the three kinds; small keyword indexes are exact in a double, so comparing
    // them with EXPECT_EQ loses nothing.
    double result; // points or fraction, the number, or the keyword index
    long unit;     // of a length
    long errorID;
};

inline void expectValues(std::vector<ValueCase> const& cases)
{
    for (ValueCase const& c : cases) {
        SCOPED_TRACE(nameOf(c.element) + " " + std::to_string(c.attribute) + " '" + c.raw +
                     (c.silent ? "' silent" : "' strict"));
        // The fallback switch travels in the value's settings, so the same raw text can fall back
        // in one row and fail in another.
        zkXMLValue value = valueOf(c.raw, c.silent);
        auto const failure =
            failureOf([&] { zkXMLElement(c.element).evaluateValue(c.attribute, value); });
        EXPECT_EQ(failure.errorID, c.errorID);
        // Rows that expect an error end here, so their result and unit are never read and may hold
        // anything.
        if (c.errorID != 0)
            continue;
        switch (c.kind) {
        case Kind::Length:
            EXPECT_DOUBLE_EQ(value.getLength().getLength(), c.result);
            EXPECT_EQ(value.getLength().getUnitID(), c.unit);
            break;
        case Kind::Real:
            EXPECT_DOUBLE_EQ(value.getRealValue(), c.result);
            break;
        case Kind::Keyword:
            EXPECT_EQ(value.getSIntValue(), c.result);
            break;
        }
    }
}

struct ChildCase {
    long parent;
    std::vector<long> children; // the last one is the new child
    long answer;
};

inline void expectChildren(std::vector<ChildCase> const& cases)
{
    for (ChildCase const& c : cases) {
        std::string trace = nameOf(c.parent) + " <";
        for (long const child : c.children)
            trace += " " + nameOf(child);
        SCOPED_TRACE(trace);
        // The answer is a returned code, not an exception, so failureOf is not needed.
        EXPECT_EQ(zkXMLElement(c.parent).verifyChildElement(c.children), c.answer);
    }
}

struct NameCase {
    long element;
    char const* name;
    long id;
};

inline void expectNames(std::vector<NameCase> const& cases)
{
    for (NameCase const& c : cases)
        EXPECT_EQ(zkXMLElement(c.element).getAttributeID(zkString_v3(c.name)), c.id)
            << nameOf(c.element) << " " << c.name;
}

} // namespace zkXMLGroupTest

#endif
