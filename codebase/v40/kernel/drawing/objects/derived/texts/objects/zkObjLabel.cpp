/*
 * Assembles a label from up to three owned parts: a text block, a background and a truncation
 * rule. The constructor runs setUp, which leaves the walk over the child nodes to zkLabelParts;
 * that calls back the setter for each part it recognises. Any part may be absent, so the dump
 * reads the smart pointers directly, while the getters go through partOf. Text and background are
 * made with the label as their parent, which is why copying treats them differently from the
 * truncation.
 */
#include "zkObjLabel.h"

#include "zkAppearanceParts.h"
#include "zkLabelParts.h"
#include "zkObjBackground.h"
#include "zkObjTextBlock.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextTruncation.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;
using zkAppearanceParts::partOf;

zkObjLabel::zkObjLabel(zkObj_ABC const* parent, zkSettings const& settings,
                       zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node)
{
    // The setters reached from here pass this label on as parent and use its settings and counter,
    // which works because the base class is already constructed.
    setUp(node);
}

// The truncation knows no parent and is cloned alone; text and background are child objects of a
// label, so they go through cloneChild.
zkObjLabel::zkObjLabel(zkObjLabel const& other)
    : zkObjGeo_ABC(other), mTruncation(cloneOf(other.mTruncation)),
      mText(cloneChild(other.mText.get())), mFrame(cloneChild(other.mFrame.get()))
{
}

zkObjLabel& zkObjLabel::operator=(zkObjLabel const& other)
{
    if (this != &other) {
        // Clones are made first: if one of them throws, neither the base nor any part of this
        // label has changed.
        std::unique_ptr<zkTextTruncation> truncation = cloneOf(other.mTruncation);
        std::unique_ptr<zkObjTextBlock> text = cloneChild(other.mText.get());
        std::unique_ptr<zkObjBackground> frame = cloneChild(other.mFrame.get());
        zkObjGeo_ABC::operator=(other);
        mTruncation = std::move(truncation);
        mText = std::move(text);
        mFrame = std::move(frame);
    }
    return *this;
}

zkObjLabel::~zkObjLabel()
{
    // Fixes the order in which the parts go, whatever the order of their declaration; the base
    // class is still intact while they are destroyed.
    mTruncation.reset();
    mText.reset();
    mFrame.reset();
}

zkObjLabel* zkObjLabel::clone() const
{
    return new zkObjLabel(*this);
}

void zkObjLabel::setUp(zkXMLNode const& node)
{
    zkLabelParts::setUpParts(*this, node);
}

// The old block is destroyed before the new one is built. A node with two text blocks therefore
// builds both in turn and keeps the second; if building throws, the label has no text. The other
// two setters follow the same pattern.
void zkObjLabel::setText(zkXMLNode const& node)
{
    mText.reset();
    mText = std::make_unique<zkObjTextBlock>(this, getSettings(), getCounter(), node);
}

void zkObjLabel::setBackground(zkXMLNode const& node)
{
    mFrame.reset();
    mFrame = std::make_unique<zkObjBackground>(this, getSettings(), getCounter(), node);
}

void zkObjLabel::setTruncation(zkXMLNode const& node)
{
    mTruncation.reset();
    mTruncation = std::make_unique<zkTextTruncation>(getCounter(), node);
}

zkObjTextBlock const* zkObjLabel::getText() const
{
    // partOf answers with a reference, so callers never receive a null pointer from this getter.
    return &partOf(mText, "getText", __FILE__, __LINE__);
}

zkObjBackground const* zkObjLabel::getBackground() const
{
    return &partOf(mFrame, "getBackground", __FILE__, __LINE__);
}

zkTextTruncation const* zkObjLabel::getTruncation() const
{
    return &partOf(mTruncation, "getTruncation", __FILE__, __LINE__);
}

void zkObjLabel::output(zkTaskObjOutput&) const {}

void zkObjLabel::search(zkTaskObjSearch&) const {}

void zkObjLabel::calculateBounds(zkRect2D&) const {}

zkString_v3 zkObjLabel::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        // Uses the pointers and not the getters, since a label without some part must still be
        // dumped. The parts get levels and indent unchanged, whereas the base call below steps
        // them itself: levels 3 and indent 0 become 2 and 1.
        zkAppearanceParts::addPart(writer, out, "zkTextTruncation*", "mTruncation",
                                   mTruncation.get(), target, what, levels, indent, childPath);
        zkAppearanceParts::addPart(writer, out, "zkObjTextBlock*", "mText", mText.get(), target,
                                   what, levels, indent, childPath);
        zkAppearanceParts::addPart(writer, out, "zkObjBackground*", "mFrame", mFrame.get(),
                                   target, what, levels, indent, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
