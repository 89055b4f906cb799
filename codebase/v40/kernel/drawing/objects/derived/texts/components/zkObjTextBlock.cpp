/*
 * Builds a paragraph from an XML node and holds it as a list of spans. Construction runs in
 * stages: the base constructor reads the font and spacing, then setUp reads the alignment, indent
 * and line height and passes the child nodes to attach, which adds one span for each. breakLines
 * later runs the spans into one node list and hands that to the line breaker with a width. Copying
 * and assigning end by pointing the copied spans at their new block, because a span looks to its
 * parent for the font parts it lacks.
 */
#include "zkObjTextBlock.h"

#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamStringOut.h"
#include "zkTextLineBreaks.h"
#include "zkTextMetrics.h"
#include "zkTextNode.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjTextBlock::zkObjTextBlock(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjTextElement_ABC(parent, settings, counter, node), mAlign(kAlignDefault),
      mIndent(kIndentLengthDefault, kIndentTypeDefault),
      mLineHeight(kLineHeightLengthDefault, kLineHeightTypeDefault), mHeight(0.0),
      mDoHyphenate(settings.getTextSettings().getDoHyphenate())
{
    // Runs last, once the defaults are in place, so an absent attribute leaves its default. The
    // virtual attach it reaches is this class's own, since no further derived part exists during
    // construction.
    setUp(node);
}

zkObjTextBlock::zkObjTextBlock(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter)
    : zkObjTextElement_ABC(parent, settings, counter), mAlign(kAlignDefault),
      mIndent(kIndentLengthDefault, kIndentTypeDefault),
      mLineHeight(kLineHeightLengthDefault, kLineHeightTypeDefault), mHeight(0.0),
      mDoHyphenate(settings.getTextSettings().getDoHyphenate())
{
}

zkObjTextBlock::zkObjTextBlock(zkObjTextBlock const& other)
    : zkObjTextElement_ABC(other), mAlign(other.mAlign), mIndent(other.mIndent),
      mLineHeight(other.mLineHeight), mSpans(other.mSpans), mHeight(other.mHeight),
      mLineHeights(other.mLineHeights), mDoHyphenate(other.mDoHyphenate)
{
    // The copied spans must take this block as their parent; otherwise their font lookup could
    // depend on the block they were copied from and on how long that one lives.
    adoptSpans(mSpans);
}

zkObjTextBlock& zkObjTextBlock::operator=(zkObjTextBlock const& other)
{
    if (this != &other) {
        // Copied before any member changes, so a copy that throws leaves this block as it was. The
        // swap below hands the old spans to this local vector, which destroys them at the end of
        // the scope.
        std::vector<zkObjTextSpan> spans(other.mSpans);
        zkObjTextElement_ABC::operator=(other);
        mAlign = other.mAlign;
        mIndent = other.mIndent;
        mLineHeight = other.mLineHeight;
        mSpans.swap(spans);
        adoptSpans(mSpans);
        mHeight = other.mHeight;
        mLineHeights = other.mLineHeights;
        mDoHyphenate = other.mDoHyphenate;
    }
    return *this;
}

zkObjTextBlock::~zkObjTextBlock() = default;

zkObjTextBlock* zkObjTextBlock::clone() const
{
    return new zkObjTextBlock(*this);
}

void zkObjTextBlock::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        // Other attributes are skipped, as the base constructors have had the same node. If one of
        // the three occurs twice, the later value stands.
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstAlign:
            mAlign = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case zkXMLConstants::kAttrConstIndent:
            mIndent = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstLineHeight:
            mLineHeight = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
    // Children become spans in document order, whatever kind of node they are. Spans are appended,
    // so a second setUp on the same block adds to the list instead of replacing it.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        attach(node.getChildNode(i));
}

double zkObjTextBlock::getLineHeightAt(unsigned long index) const
{
    // The shared check takes this file's name for its exception. With no line heights held, as
    // after breakLines, even index 0 throws.
    return lineHeightAt(mLineHeights, index, __FILE__);
}

void zkObjTextBlock::attach(zkXMLNode const& node)
{
    attachSpan(mSpans, node);
}

void zkObjTextBlock::breakLines(double width)
{
    zkTextMetrics const metrics(getSettings());
    zkTextLineBreaks const lineBreaks(getSettings());
    // All spans feed one list, so the line breaker gets the paragraph as a whole and not span by
    // span.
    std::vector<zkTextNode> nodes;
    for (zkObjTextSpan const& span : mSpans)
        metrics.process(nodes, span, mAlign, mDoHyphenate);
    lineBreaks.process(nodes, width);
    // Reached only if the steps above did not throw; until then the former height and line heights
    // stand.
    mHeight = 0.0;
    mLineHeights.clear();
}

void zkObjTextBlock::truncateLineHead(unsigned long, zkString_v3 const&) {}

void zkObjTextBlock::truncateLineTail(unsigned long, zkString_v3 const&) {}

void zkObjTextBlock::removeAllLines() {}

void zkObjTextBlock::calculateSize(zkSize2D&, double) const {}

zkString_v3 zkObjTextBlock::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // levels drops by one with each nested call. With levels 1 the block writes its own values,
    // while the spans and the base are called with 0 and return empty strings. A negative value
    // moves away from 0, so it sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kAlignDefault", static_cast<long>(kAlignDefault));
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kIndentLengthDefault", kIndentLengthDefault);
        writer.addConstant(out, "tSInt", "kIndentTypeDefault  ", kIndentTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kLineHeightLengthDefault", kLineHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kLineHeightTypeDefault  ", kLineHeightTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        // Names are padded to the longest, 11 characters here, to keep a common width. The lengths
        // are written as stored, not resolved against the reference length.
        writer.addVariable(out, "tSInt", "mAlign     ", static_cast<long>(mAlign));
        writer.addVariable(out, "zkLength", "mIndent    ", mIndent);
        writer.addVariable(out, "zkLength", "mLineHeight", mLineHeight);
        for (zkObjTextSpan const& span : mSpans)
            out << span.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    out << zkObjTextElement_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
