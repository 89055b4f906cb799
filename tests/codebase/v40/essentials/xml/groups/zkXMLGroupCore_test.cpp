/*
 * Pins the rules for the elements that frame a document, from the XML declaration and kZKGRAPH
 * down to layers, metadata and scripts. Tables of rows feed the shared helpers for child lists,
 * names and values, and the same element may appear in several tables. Two values are evaluated by
 * hand at the end, since they concern a missing typed text and a boolean. The fallback flag in a
 * row or a valueOf call decides whether bad text is replaced or raises an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkLength.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using E = zkXMLElement;
using C = zkXMLConstants;
using namespace zkXMLGroupTest;

// The frame of a document: which children its elements admit, and how often.
TEST(zkXMLGroups, DocumentChildRules)
{
    // Repeats are counted over the whole list, not between neighbours: kSettings, kDrawing,
    // kSettings is kAmbiguous although the two settings are apart. Limits differ between siblings,
    // so two kScriptReference around one kScriptCode pass, while two kScriptCode do not. Layers
    // may repeat in a drawing but may not nest, and kSymbolDef belongs to the drawing and is
    // refused in a layer.
    expectChildren({
        {E::kZKGRAPH, {E::kSettings}, kOk},
        {E::kZKGRAPH, {E::kSettings, E::kDrawing, E::kSettings}, kAmbiguous},
        {E::kZKGRAPH, {E::kDrawing, E::kDrawing}, kAmbiguous},
        {E::kZKGRAPH, {E::kExports, E::kScripts}, kOk},
        {E::kZKGRAPH, {E::kMetadata}, kOk},
        {E::kZKGRAPH, {E::kMetadata, E::kDrawing, E::kMetadata}, kAmbiguous},
        {E::kZKGRAPH, {E::kLayer}, kInvalid},
        {E::kDrawing, {E::kMetadata, E::kMetadata}, kAmbiguous},
        {E::kDrawing, {E::kRect2D, E::kRect2D, E::kText}, kOk},
        {E::kDrawing, {E::kTooltips, E::kChart, E::kTooltips}, kAmbiguous},
        {E::kDrawing, {E::kLayer, E::kRect2D, E::kLayer}, kOk},
        {E::kDrawing, {E::kSymbolDef, E::kSymbolDef}, kOk},
        {E::kDrawing, {E::kSymbol, E::kSymbol}, kOk},
        {E::kDrawing, {E::kLabel}, kInvalid},
        {E::kLayer, {E::kRect2D, E::kGroup2D, E::kSymbol, E::kRect2D}, kOk},
        {E::kLayer, {E::kBackground}, kInvalid},
        {E::kLayer, {E::kLayer}, kInvalid},
        {E::kLayer, {E::kSymbolDef}, kInvalid},
        {E::kSettings, {E::kRect2D, E::kRect2D}, kOk},
        {E::kSettingsText, {E::kLayer}, kOk},
        {E::kMetadata, {E::kDictionary, E::kDictionary}, kOk},
        {E::kMetadata, {E::kProperty}, kInvalid},
        {E::kDictionary, {E::kProperty, E::kProperty}, kOk},
        {E::kProperty, {E::kProperty}, kInvalid},
        {E::kScripts, {E::kScriptReference, E::kScriptCode, E::kScriptReference}, kOk},
        {E::kScripts, {E::kScriptCode, E::kScriptReference, E::kScriptCode}, kAmbiguous},
        {E::kScriptCode, {E::kScriptReference}, kInvalid},
    });
}

TEST(zkXMLGroups, DocumentAttributeNames)
{
    // Even a common name must be granted per element: "id" is known on kDrawing and kProperty but
    // unknown on kLayer and kScriptCode. "Width" differs from a known name in case alone and gets
    // its own result, unlike "size", which kDrawing does not have.
    expectNames({
        {E::kDrawing, "width", C::kAttrConstWidth},
        {E::kDrawing, "Width", C::kAttributeNameCaseMismatch},
        {E::kDrawing, "size", C::kAttributeNameUnknown},
        {E::kDrawing, "id", C::kAttrConstID},
        {E::kZKGRAPH, "xmlns", C::kAttrConstXMLNamespace},
        {E::kXMLDeclaration, "encoding", C::kAttrConstXMLEncoding},
        {E::kLayer, "id", C::kAttributeNameUnknown},
        {E::kSettingsText, "size", C::kAttributeNameUnknown},
        {E::kProperty, "id", C::kAttrConstID},
        {E::kScriptReference, "href", C::kAttrConstHRef},
        {E::kScriptReference, "url", C::kAttributeNameUnknown},
        {E::kScriptReference, "ENABLED", C::kAttributeNameCaseMismatch},
        {E::kScriptCode, "id", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroups, DocumentAttributeValues)
{
    // A length without a unit, such as "0.5", must come back with this unit, so the rows compare
    // both number and unit.
    long const number = zkLength::kUnitNumber;
    // Keywords match despite case and a trailing blank, so "UTF-8 " is keyword 0, while "utf8" is
    // an entry of its own with number 1. Out-of-range numbers depend on the flag: version "2.0"
    // becomes 1.1 with the fallback on and raises kOutOfRange with it off. Width "0.5" is likewise
    // raised to 1. The range also binds lengths with a unit, as "300in" shows.
    expectValues({
        {E::kXMLDeclaration, C::kAttrConstXMLEncoding, "UTF-8 ", false, Kind::Keyword, 0, 0, 0},
        {E::kXMLDeclaration, C::kAttrConstXMLEncoding, "utf8", false, Kind::Keyword, 1, 0, 0},
        {E::kXMLDeclaration, C::kAttrConstXMLEncoding, "utf-16", true, Kind::Keyword, 0, 0, 0},
        {E::kXMLDeclaration, C::kAttrConstXMLEncoding, "utf-16", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kXMLDeclaration, C::kAttrConstXMLVersion, "1.1", false, Kind::Real, 1.1, 0, 0},
        {E::kXMLDeclaration, C::kAttrConstXMLVersion, "2.0", true, Kind::Real, 1.1, 0, 0},
        {E::kXMLDeclaration, C::kAttrConstXMLVersion, "2.0", false, Kind::Real, 0, 0,
         kOutOfRange},
        {E::kZKGRAPH, C::kAttrConstXMLNamespace, "HTTP://www.zkgraph.example/dtd/zkgraph40.dtd",
         false, Kind::Keyword, 0, 0, 0},
        {E::kZKGRAPH, C::kAttrConstXMLNamespace, "urn:other", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kDrawing, C::kAttrConstResize, "Proportional", false, Kind::Keyword, 4, 0, 0},
        {E::kDrawing, C::kAttrConstWidth, "0.5", true, Kind::Length, 1, number, 0},
        {E::kDrawing, C::kAttrConstHeight, "", false, Kind::Length, 100, number, 0},
        {E::kDrawing, C::kAttrConstHeight, "300in", false, Kind::Length, 0, 0, kOutOfRange},
    });

    // "id" on "drawing" is not evaluated: no typed text.
    zkXMLValue id = valueOf("d1", false);
    zkXMLElement(E::kDrawing).evaluateValue(C::kAttrConstID, id);
    // The evaluation itself must pass without an error. The gap shows up when getString is called,
    // which raises kNullPointer, so callers cannot use this getter for the drawing's id.
    EXPECT_EQ(failureOf([&] { id.getString(); }).errorID, zkErrorConstants::kNullPointer);
    zkXMLValue enabled = valueOf("maybe", true);
    zkXMLElement(E::kScriptReference).evaluateValue(C::kAttrConstEnabled, enabled);
    // "maybe" is not a boolean, so true comes from the fallback that the flag allows.
    EXPECT_TRUE(enabled.getBoolValue());
}
