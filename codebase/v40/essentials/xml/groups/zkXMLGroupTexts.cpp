/*
 * Defines which attributes and children the text elements and the label accept, and how each
 * attribute is read. getAttributeID resolves a name within the table of one element, and
 * evaluateValue passes the resulting ID through a chain of small helpers, each covering one family
 * of attributes: placement, font, frame, paragraph and lines. A helper that answers true ends the
 * chain, and one that answers false hands the ID on. verifyChildElement sends all text elements
 * except the label through verifyText, which adds the truncation rule to the common child check.
 * Nothing is stored between calls.
 */
#include "zkXMLGroupTexts.h"

#include "zkAlignment2D.h"
#include "zkObjText.h"
#include "zkObjTextBlock.h"
#include "zkObjTextBox.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjTextPath.h"
#include "zkObjTextTable.h"
#include "zkStates.h"
#include "zkTextTableTab.h"
#include "zkTextTruncation.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// Font, size and style, wherever they stand. Answers true when it knew the attribute.
bool evaluateFont(long attributeID, zkXMLValue& value)
{
    // Size here is a font size read by its own evaluator, so this helper must not be used for an
    // element whose size attribute means a plain length.
    if (attributeID == C::kAttrConstFont)
        value.evaluateFont();
    else if (attributeID == C::kAttrConstSize)
        value.evaluateFontSize();
    else if (attributeID == C::kAttrConstStyle)
        value.evaluateFontStyle();
    else
        return false;
    return true;
}

// "transform" and "status" of the text objects, as on the shapes.
bool evaluatePlacement(long attributeID, zkXMLValue& value)
{
    // The count passed along with kStatesNames is that of the basic states, so names beyond that
    // count are not offered for a status.
    if (attributeID == C::kAttrConstTransform)
        value.evaluateTransformations();
    else if (attributeID == C::kAttrConstStatus)
        value.evaluateValueList(zkStates::kNumOfStatesBasicConst, zkStates::kStatesNames,
                                zkStates::kStatesDefault);
    else
        return false;
    return true;
}

// The frame of a text or a text box.
template <class Frame>
void evaluateFrame(long attributeID, zkXMLValue& value)
{
    // Frame supplies the defaults and the width and height limits, while the alignment names come
    // from zkAlignment2D for both users. X and y are passed without bounds. The helper returns
    // nothing because it stands last in its chain.
    if (attributeID == C::kAttrConstX)
        value.evaluateLength(Frame::kXTypeDefault, Frame::kXLengthDefault);
    else if (attributeID == C::kAttrConstY)
        value.evaluateLength(Frame::kYTypeDefault, Frame::kYLengthDefault);
    else if (attributeID == C::kAttrConstWidth)
        value.evaluateLength(Frame::kWidthTypeDefault, Frame::kWidthLengthDefault,
                             Frame::kWidthLengthMin, Frame::kWidthLengthMax);
    else if (attributeID == C::kAttrConstHeight)
        value.evaluateLength(Frame::kHeightTypeDefault, Frame::kHeightLengthDefault,
                             Frame::kHeightLengthMin, Frame::kHeightLengthMax);
    else if (attributeID == C::kAttrConstAlignX)
        value.evaluateValueList(zkAlignment2D::kNumOfAlignXConst, zkAlignment2D::kAlignXNames,
                                Frame::kAlignXDefault);
    else if (attributeID == C::kAttrConstAlignY)
        value.evaluateValueList(zkAlignment2D::kNumOfAlignYConst, zkAlignment2D::kAlignYNames,
                                Frame::kAlignYDefault);
}

// The alignment and indent of a block or a text along a path.
template <class Text>
bool evaluateParagraph(long attributeID, zkXMLValue& value, long alignDefault)
{
    // The default alignment is a parameter because the two classes name that constant differently:
    // kAlignDefault in zkObjTextBlock and kTextAlignDefault in zkObjTextPath. The indent constants
    // have the same names in both and are reached through Text.
    if (attributeID == C::kAttrConstAlign)
        value.evaluateValueList(zkAlignment2D::kNumOfAlignXConst, zkAlignment2D::kAlignXNames,
                                alignDefault);
    else if (attributeID == C::kAttrConstIndent)
        value.evaluateLength(Text::kIndentTypeDefault, Text::kIndentLengthDefault);
    else
        return false;
    return true;
}

// The line height and spacing of a block or a table.
template <class Element>
void evaluateLines(long attributeID, zkXMLValue& value)
{
    // The default line height depends on Element, but the spacing default comes from
    // zkObjTextElement_ABC and so is the same for blocks and tables.
    if (attributeID == C::kAttrConstLineHeight)
        value.evaluateLength(Element::kLineHeightTypeDefault, Element::kLineHeightLengthDefault);
    else if (attributeID == C::kAttrConstSpaceY)
        value.evaluateLength(zkObjTextElement_ABC::kSpaceYTypeDefault,
                             zkObjTextElement_ABC::kSpaceYLengthDefault);
}

// Checks the children of a text element against a fixed set allowed once plus the repeatable kinds
// given in many. The fixed set contains the truncation, so callers that do not allow one must pass
// false for mayBeTruncated.
long verifyText(std::vector<long> const& childIDs, std::initializer_list<long> many,
                bool mayBeTruncated)
{
    // The last entry is the child being judged. An empty list is replaced by kUndefined, because
    // calling back() on an empty vector is undefined behaviour.
    long const child = childIDs.empty() ? E::kUndefined : childIDs.back();
    // This has to come before the common check, which would accept the truncation from its list.
    // With a block and a last child of kTextTruncation the answer is invalid at once; with a kText
    // the same child goes on to the common check.
    if (!mayBeTruncated && child == E::kTextTruncation)
        return zkErrorConstants::kXMLElementChildInvalid;
    return zkXMLVerifyChild(childIDs,
                            {E::kFill, E::kStroke, E::kEffects, E::kAnimation, E::kClipping,
                             E::kStates, E::kEvents, E::kTooltips, E::kMetadata,
                             E::kTextTruncation},
                            many);
}

} // namespace

// Many attributes recur across the text elements, so the pairs are named first and each case reads
// as a plain list. The order within a list follows no rule that the other methods rely on.
long zkXMLGroupTexts::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const transform{C::kAttrNameTransform, C::kAttrConstTransform};
    zkXMLAttributePair const status{C::kAttrNameStatus, C::kAttrConstStatus};
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const font{C::kAttrNameFont, C::kAttrConstFont};
    zkXMLAttributePair const size{C::kAttrNameSize, C::kAttrConstSize};
    zkXMLAttributePair const style{C::kAttrNameStyle, C::kAttrConstStyle};
    zkXMLAttributePair const x{C::kAttrNameX, C::kAttrConstX};
    zkXMLAttributePair const y{C::kAttrNameY, C::kAttrConstY};
    zkXMLAttributePair const width{C::kAttrNameWidth, C::kAttrConstWidth};
    zkXMLAttributePair const height{C::kAttrNameHeight, C::kAttrConstHeight};
    zkXMLAttributePair const alignX{C::kAttrNameAlignX, C::kAttrConstAlignX};
    zkXMLAttributePair const alignY{C::kAttrNameAlignY, C::kAttrConstAlignY};
    zkXMLAttributePair const data{C::kAttrNamePathData, C::kAttrConstPathData};
    zkXMLAttributePair const align{C::kAttrNameAlign, C::kAttrConstAlign};
    zkXMLAttributePair const indent{C::kAttrNameIndent, C::kAttrConstIndent};
    zkXMLAttributePair const lineHeight{C::kAttrNameLineHeight, C::kAttrConstLineHeight};
    zkXMLAttributePair const spaceY{C::kAttrNameSpaceY, C::kAttrConstSpaceY};
    zkXMLAttributePair const position{C::kAttrNamePosition, C::kAttrConstPosition};
    switch (elementID) {
    case E::kText:
    case E::kLabel:
        return zkXMLFindAttributeID({x, y, width, height, alignX, alignY, transform, status, id},
                                    name);
    // A text flow has no frame of its own; its kTextBox children carry x, y, width and height
    // instead.
    case E::kTextFlow:
        return zkXMLFindAttributeID({transform, status, id}, name);
    case E::kTextPath:
        return zkXMLFindAttributeID(
            {data, font, size, style, align, indent, transform, status, id}, name);
    case E::kTextShape:
        return zkXMLFindAttributeID({data, transform, status, id}, name);
    // Blocks, boxes, spans, tables, tab stops and truncations list neither transform nor status.
    // Only the text objects and the label do.
    case E::kTextBlock:
        return zkXMLFindAttributeID({font, size, style, align, indent, lineHeight, spaceY, id},
                                    name);
    case E::kTextBox:
        return zkXMLFindAttributeID({x, y, width, height, alignX, alignY, id}, name);
    case E::kTextSpan:
        return zkXMLFindAttributeID({font, size, style, id}, name);
    case E::kTextTable:
        return zkXMLFindAttributeID({font, size, style, lineHeight, spaceY, id}, name);
    case E::kTextTableTab:
        return zkXMLFindAttributeID(
            {position, align, {C::kAttrNameFillGlyph, C::kAttrConstFillGlyph}, id}, name);
    case E::kTextTruncation:
        return zkXMLFindAttributeID(
            {position, {C::kAttrNameEllipsisGlyph, C::kAttrConstEllipsisGlyph}, id}, name);
    default:
        return C::kAttributeNameUnknown;
    }
}

// Dispatches by element first because one attribute ID can need different reading: position is a
// length on a tab stop but a named choice on a truncation.
void zkXMLGroupTexts::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    switch (elementID) {
    case E::kText:
        // Placement is tried first and the frame gets what is left. A status ends in the first
        // helper, while a width makes it answer false and reaches evaluateFrame.
        if (!evaluatePlacement(attributeID, value))
            evaluateFrame<zkObjText>(attributeID, value);
        return;
    case E::kLabel:
        // The label reads only what its base reads; its frame stays as written.
        evaluatePlacement(attributeID, value);
        return;
    case E::kTextFlow:
        evaluatePlacement(attributeID, value);
        return;
    // The two share a case for their path data and placement. The font and paragraph steps matter
    // to kTextPath, since getAttributeID lists none of those attributes for kTextShape.
    case E::kTextPath:
    case E::kTextShape:
        if (attributeID == C::kAttrConstPathData)
            return value.evaluatePath2D();
        if (!evaluatePlacement(attributeID, value) && !evaluateFont(attributeID, value))
            evaluateParagraph<zkObjTextPath>(attributeID, value,
                                             zkObjTextPath::kTextAlignDefault);
        return;
    case E::kTextBlock:
        // The && chain stops at the first helper that knows the attribute. A line height gets
        // false from both the font and the paragraph helper and is then read by evaluateLines.
        if (!evaluateFont(attributeID, value) &&
            !evaluateParagraph<zkObjTextBlock>(attributeID, value,
                                               zkObjTextBlock::kAlignDefault))
            evaluateLines<zkObjTextBlock>(attributeID, value);
        return;
    case E::kTextBox:
        return evaluateFrame<zkObjTextBox>(attributeID, value);
    case E::kTextSpan:
        evaluateFont(attributeID, value);
        return;
    case E::kTextTable:
        if (!evaluateFont(attributeID, value))
            evaluateLines<zkObjTextTable>(attributeID, value);
        return;
    // Align uses an evaluator of its own here instead of the zkAlignment2D names that blocks and
    // paths use, so evaluateParagraph cannot stand in for it.
    case E::kTextTableTab:
        if (attributeID == C::kAttrConstPosition)
            value.evaluateLength(zkTextTableTab::kPositionTypeDefault,
                                 zkTextTableTab::kPositionLengthDefault);
        else if (attributeID == C::kAttrConstAlign)
            value.evaluateTextTableTabAlign();
        else if (attributeID == C::kAttrConstFillGlyph)
            value.evaluateString();
        return;
    case E::kTextTruncation:
        if (attributeID == C::kAttrConstPosition)
            value.evaluateValueList(zkTextTruncation::kNumOfPositionConst,
                                    zkTextTruncation::kPositionNames,
                                    zkTextTruncation::kPositionDefault);
        else if (attributeID == C::kAttrConstEllipsisGlyph)
            value.evaluateString();
        return;
    default:
        return;
    }
}

// Spans nest to any depth; a truncation stands only in the text objects.
long zkXMLGroupTexts::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    switch (elementID) {
    case E::kText:
    case E::kTextShape:
        return verifyText(childIDs, {E::kTextBlock, E::kTextSpan, E::kTextTable}, true);
    case E::kTextFlow:
        return verifyText(childIDs, {E::kTextBlock, E::kTextBox, E::kTextSpan, E::kTextTable},
                          true);
    // Text along a path takes spans only; blocks and tables are refused.
    case E::kTextPath:
        return verifyText(childIDs, {E::kTextSpan}, true);
    // The empty list leaves only the fixed set, so neither a block nor a box may hold spans,
    // tables or further blocks.
    case E::kTextBlock:
    case E::kTextBox:
        return verifyText(childIDs, {}, false);
    case E::kTextSpan:
        return verifyText(childIDs, {E::kTextSpan}, false);
    case E::kTextTable:
        return verifyText(childIDs, {E::kTextTableTab}, false);
    // The label bypasses verifyText because its set differs: it takes a background in place of
    // fill, stroke and effects, and a single text block where kText allows many.
    case E::kLabel:
        return zkXMLVerifyChild(childIDs,
                                {E::kTextBlock, E::kTextTruncation, E::kBackground, E::kAnimation,
                                 E::kClipping, E::kStates, E::kEvents, E::kTooltips, E::kMetadata},
                                {});
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

} // namespace zkGRAPH
