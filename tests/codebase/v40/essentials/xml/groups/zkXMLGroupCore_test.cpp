#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::valueOf;
using E = zkXMLElement;

namespace {

long const kOk = zkErrorConstants::kNoError;
long const kInvalid = zkErrorConstants::kXMLElementChildInvalid;
long const kAmbiguous = zkErrorConstants::kXMLElementChildAmbiguous;

} // namespace

// The frame of a document: which children its elements admit, and how often.
TEST(zkXMLGroups, DocumentChildRules)
{
    struct Case {
        long parent;
        std::vector<long> children; // the last one is the new child
        long answer;
    } const cases[] = {
        {E::kZKGRAPH, {E::kSettings}, kOk},
        {E::kZKGRAPH, {E::kSettings, E::kDrawing, E::kSettings}, kAmbiguous},
        {E::kZKGRAPH, {E::kDrawing, E::kDrawing}, kAmbiguous},
        {E::kZKGRAPH, {E::kExports, E::kScripts}, kOk},
        {E::kZKGRAPH, {E::kMetadata}, kInvalid},
        {E::kDrawing, {E::kMetadata, E::kMetadata}, kAmbiguous},
        {E::kDrawing, {E::kRect2D, E::kRect2D, E::kText}, kOk},
        {E::kDrawing, {E::kTooltips, E::kChart, E::kTooltips}, kAmbiguous},
        {E::kDrawing, {E::kLayer}, kInvalid},
        {E::kDrawing, {E::kSymbolDef}, kInvalid},
        {E::kLayer, {E::kRect2D}, kInvalid},
        {E::kSettings, {E::kRect2D, E::kRect2D}, kOk},
        {E::kSettingsText, {E::kLayer}, kOk},
        {E::kMetadata, {E::kDictionary, E::kDictionary}, kOk},
        {E::kMetadata, {E::kProperty}, kInvalid},
        {E::kDictionary, {E::kProperty, E::kProperty}, kOk},
        {E::kProperty, {E::kProperty}, kInvalid},
        {E::kScripts, {E::kScriptReference, E::kScriptCode, E::kScriptReference}, kOk},
        {E::kScripts, {E::kScriptCode, E::kScriptReference, E::kScriptCode}, kAmbiguous},
        {E::kScriptCode, {E::kScriptReference}, kInvalid},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkXMLElement(c.parent).verifyChildElement(c.children), c.answer)
            << zkString_v3(zkXMLElement::getName(c.parent)).getStringSTL() << " "
            << c.children.size();
}

TEST(zkXMLGroups, DocumentAttributeNames)
{
    struct Case {
        long element;
        char const* name;
        long id;
    } const cases[] = {
        {E::kDrawing, "width", zkXMLConstants::kAttrConstWidth},
        {E::kDrawing, "Width", zkXMLConstants::kAttributeNameCaseMismatch},
        {E::kDrawing, "size", zkXMLConstants::kAttributeNameUnknown},
        {E::kDrawing, "id", zkXMLConstants::kAttrConstID},
        {E::kZKGRAPH, "xmlns", zkXMLConstants::kAttrConstXMLNamespace},
        {E::kXMLDeclaration, "encoding", zkXMLConstants::kAttrConstXMLEncoding},
        {E::kLayer, "id", zkXMLConstants::kAttributeNameUnknown},
        {E::kSettingsText, "size", zkXMLConstants::kAttributeNameUnknown},
        {E::kProperty, "id", zkXMLConstants::kAttrConstID},
        {E::kScriptReference, "href", zkXMLConstants::kAttrConstHRef},
        {E::kScriptReference, "url", zkXMLConstants::kAttributeNameUnknown},
        {E::kScriptReference, "ENABLED", zkXMLConstants::kAttributeNameCaseMismatch},
        {E::kScriptCode, "id", zkXMLConstants::kAttributeNameUnknown},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkXMLElement(c.element).getAttributeID(zkString_v3(c.name)), c.id) << c.name;
}

TEST(zkXMLGroups, DocumentAttributeValues)
{
    struct Case {
        long element;
        long attribute;
        char const* raw;
        bool silent;
        double result; // the keyword index, the number or the length in points
        long errorID;
    } const cases[] = {
        {E::kXMLDeclaration, zkXMLConstants::kAttrConstXMLEncoding, "UTF-8 ", false, 0, 0},
        {E::kXMLDeclaration, zkXMLConstants::kAttrConstXMLEncoding, "utf8", false, 1, 0},
        {E::kXMLDeclaration, zkXMLConstants::kAttrConstXMLEncoding, "utf-16", true, 0, 0},
        {E::kXMLDeclaration, zkXMLConstants::kAttrConstXMLEncoding, "utf-16", false, 0,
         zkErrorConstants::kXMLAttributeValueInvalid},
        {E::kXMLDeclaration, zkXMLConstants::kAttrConstXMLVersion, "1.1", false, 1.1, 0},
        {E::kXMLDeclaration, zkXMLConstants::kAttrConstXMLVersion, "2.0", true, 1.1, 0},
        {E::kXMLDeclaration, zkXMLConstants::kAttrConstXMLVersion, "2.0", false, 0,
         zkErrorConstants::kIndexOutOfRange},
        {E::kZKGRAPH, zkXMLConstants::kAttrConstXMLNamespace,
         "HTTP://www.zkgraph.example/dtd/zkgraph40.dtd", false, 0, 0},
        {E::kZKGRAPH, zkXMLConstants::kAttrConstXMLNamespace, "urn:other", false, 0,
         zkErrorConstants::kXMLAttributeValueInvalid},
        {E::kDrawing, zkXMLConstants::kAttrConstResize, "Proportional", false, 4, 0},
        {E::kDrawing, zkXMLConstants::kAttrConstWidth, "0.5", true, 1, 0},
        {E::kDrawing, zkXMLConstants::kAttrConstHeight, "", false, 100, 0},
        {E::kDrawing, zkXMLConstants::kAttrConstHeight, "300in", false, 0,
         zkErrorConstants::kIndexOutOfRange},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.raw) + (c.silent ? " silent" : " strict"));
        zkXMLValue value = valueOf(c.raw, c.silent);
        auto const failure =
            failureOf([&] { zkXMLElement(c.element).evaluateValue(c.attribute, value); });
        EXPECT_EQ(failure.errorID, c.errorID);
        if (c.errorID != 0)
            continue;
        if (c.attribute == zkXMLConstants::kAttrConstWidth ||
            c.attribute == zkXMLConstants::kAttrConstHeight)
            EXPECT_DOUBLE_EQ(value.getLength().getLength(), c.result);
        else if (c.attribute == zkXMLConstants::kAttrConstXMLVersion)
            EXPECT_DOUBLE_EQ(value.getRealValue(), c.result);
        else
            EXPECT_EQ(value.getSIntValue(), c.result);
    }

    // "id" on "drawing" is not evaluated: no typed text.
    zkXMLValue id = valueOf("d1", false);
    zkXMLElement(E::kDrawing).evaluateValue(zkXMLConstants::kAttrConstID, id);
    EXPECT_EQ(failureOf([&] { id.getString(); }).errorID, zkErrorConstants::kNullPointer);
    zkXMLValue enabled = valueOf("maybe", true);
    zkXMLElement(E::kScriptReference).evaluateValue(zkXMLConstants::kAttrConstEnabled, enabled);
    EXPECT_TRUE(enabled.getBoolValue());
}
