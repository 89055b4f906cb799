/*
 * Builds a text path from its XML node: attributes set the outline, indent, font and alignment,
 * and text children go into a single block owned by the path. The block is made either by setUp,
 * when the first piece of text arrives, or by setBlock from an element of its own. Both ways pass
 * through adoptBlock, which gives the block its font defaults before mBlock takes it over.
 * Truncation and block are optional, so either pointer may be null.
 */
#include "zkObjTextPath.h"

#include "zkAppearanceParts.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkObjTextBlock.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextOutput.h"
#include "zkTextTruncation.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;

zkObjTextPath::zkObjTextPath(zkObj_ABC const* parent, zkSettings const& settings,
                             zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mPath(zkPath2D::kFillRuleNonZero),
      mIndent(kIndentLengthDefault, kIndentTypeDefault), mTextAlign(kTextAlignDefault)
{
    setUp(node);
}

zkObjTextPath::zkObjTextPath(zkObjTextPath const& other)
    : zkObjGeo_ABC(other), mPath(other.mPath), mIndent(other.mIndent),
      mTruncation(cloneOf(other.mTruncation)), mBlock(cloneChild(other.mBlock.get())),
      mFont(other.mFont), mTextAlign(other.mTextAlign)
{
}

zkObjTextPath& zkObjTextPath::operator=(zkObjTextPath const& other)
{
    if (this != &other) {
        // Both clones are made before any member changes, so a failure while cloning leaves this
        // path untouched. cloneChild is called on this object, not on the other, because the new
        // block belongs to this path.
        std::unique_ptr<zkTextTruncation> truncation = cloneOf(other.mTruncation);
        std::unique_ptr<zkObjTextBlock> block = cloneChild(other.mBlock.get());
        zkObjGeo_ABC::operator=(other);
        mPath = other.mPath;
        mIndent = other.mIndent;
        mTruncation = std::move(truncation);
        mBlock = std::move(block);
        mFont = other.mFont;
        mTextAlign = other.mTextAlign;
    }
    return *this;
}

zkObjTextPath::~zkObjTextPath()
{
    // Releases the truncation before the block; left to themselves the members would go in reverse
    // order of declaration, the block first. The destructor stands here because the header only
    // forward-declares both types, and unique_ptr needs them complete to delete them.
    mTruncation.reset();
    mBlock.reset();
}

zkObjTextPath* zkObjTextPath::clone() const
{
    return new zkObjTextPath(*this);
}

void zkObjTextPath::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        // The font parts get the first look at each attribute, and one they accept never reaches
        // the switch. This loop must finish before the children are read, since a new block takes
        // its font and alignment from these members.
        if (mFont.setUp(getSettings(), attributes, i))
            continue;
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstPathData:
            mPath = attributes.getPath2D(i);
            break;
        case zkXMLConstants::kAttrConstIndent:
            mIndent = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstAlign:
            mTextAlign = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kTextTruncation:
            setTruncation(child);
            break;
        case zkXMLElement::kXMLPCDATA:
        case zkXMLElement::kXMLCDATA:
        case zkXMLElement::kTextSpan:
            // Made on the first piece of text only: character data, a span and more character data
            // all attach to one block, even with a truncation between them. A block already
            // present, as from setBlock, is added to and keeps its alignment.
            if (!mBlock) {
                adoptBlock(std::make_unique<zkObjTextBlock>(this, getSettings(), getCounter()));
                mBlock->setAlign(mTextAlign);
            }
            mBlock->attach(child);
            break;
        default:
            break;
        }
    }
}

void zkObjTextPath::adoptBlock(std::unique_ptr<zkObjTextBlock> block)
{
    zkSettings const& settings = getSettings();
    // Each part falls back on its own: a path that sets only a size passes that size on with the
    // family and style from the settings.
    block->setFontDefaults(
        mFont.getFamily() ? *mFont.getFamily() : zkTextFontParts::defaultFamily(settings),
        mFont.getSize() ? *mFont.getSize() : zkTextFontParts::defaultSize(settings),
        mFont.getStyle() ? *mFont.getStyle() : zkTextFontParts::defaultStyle(settings));
    mBlock = std::move(block);
}

void zkObjTextPath::setBlock(zkXMLNode const& node)
{
    // The old block goes first, so if making the new one fails the path is left without a block,
    // not with the old one.
    mBlock.reset();
    adoptBlock(std::make_unique<zkObjTextBlock>(this, getSettings(), getCounter(), node));
}

zkTextTruncation const* zkObjTextPath::getTruncation() const
{
    // The result is the address of a reference, so callers ask hasTruncation first and don't test
    // for null.
    return &zkAppearanceParts::partOf(mTruncation, "getTruncation", __FILE__, __LINE__);
}

void zkObjTextPath::setTruncation(zkXMLNode const& node)
{
    // As in setBlock, a failure while reading the new rule leaves none. With several truncation
    // children the last one stays.
    mTruncation.reset();
    mTruncation = std::make_unique<zkTextTruncation>(getCounter(), node);
}

void zkObjTextPath::output(zkTaskObjOutput& task) const
{
    zkTextOutput::output(*this, task);
}

void zkObjTextPath::calculateBounds(zkRect2D& bounds) const
{
    bounds.reset();
}

zkString_v3 zkObjTextPath::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        // The trailing blanks in some names below line up the output: kIndentTypeDefault has 18
        // letters and gets two to match the 20 of kIndentLengthDefault, and mPath gets two to
        // match mIndent.
        writer.addConstant(out, "tSInt", "kTextAlignDefault", static_cast<long>(kTextAlignDefault));
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kIndentLengthDefault", kIndentLengthDefault);
        writer.addConstant(out, "tSInt", "kIndentTypeDefault  ", kIndentTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPath2D", "mPath  ", mPath);
        writer.addVariable(out, "zkLength", "mIndent", mIndent);
        zkAppearanceParts::addPart(writer, out, "zkTextTruncation*", "mTruncation",
                                   mTruncation.get(), target, what, levels, indent, childPath);
        zkAppearanceParts::addPart(writer, out, "zkObjTextBlock*", "mBlock", mBlock.get(), target,
                                   what, levels, indent, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
