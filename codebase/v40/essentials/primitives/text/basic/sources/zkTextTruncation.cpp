#include "zkTextTruncation.h"

#include <vector>

#include "zkCharUtils.h"
#include "zkObjText.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkTextTruncation::zkTextTruncation()
    : mRefID(0), mID(), mPosition(kPositionDefault), mEllipsisGlyph(zkCharUtils::kEllipsis)
{
}

zkTextTruncation::zkTextTruncation(zkObjectCounter& counter, zkXMLNode const& node)
    : zkTextTruncation()
{
    mRefID = counter.getNewRefID();
    mID = counter.getDefaultID(node);
    setUp(node);
}

zkTextTruncation::zkTextTruncation(zkTextTruncation const& other) = default;

zkTextTruncation& zkTextTruncation::operator=(zkTextTruncation const& other) = default;

zkTextTruncation::~zkTextTruncation() = default;

zkTextTruncation* zkTextTruncation::clone() const
{
    return new zkTextTruncation(*this);
}

void zkTextTruncation::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstPosition)
            mPosition = attributes.getSIntValue(i);
        else if (id == zkXMLConstants::kAttrConstEllipsisGlyph)
            mEllipsisGlyph = attributes.getString(i);
        else if (id == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    }
}

void zkTextTruncation::truncate(zkObjText* text, double maxHeight) const
{
    std::vector<zkObjTextElement_ABC*> const& elements = text->getElements();
    if (elements.empty())
        return;
    double total = elements.back()->getHeight();
    for (std::size_t i = 0; i + 1 < elements.size(); ++i)
        total += elements[i]->getHeight() + elements[i]->getSpaceY();
    if (maxHeight > total)
        return;
    if (mPosition == kPositionHead)
        truncateHead(text, maxHeight);
    else if (mPosition == kPositionTail)
        truncateTail(text, maxHeight);
}

void zkTextTruncation::truncateTail(zkObjText* text, double maxHeight) const
{
    std::vector<zkObjTextElement_ABC*> const& elements = text->getElements();
    double used = 0.0;
    bool cut = false;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        zkObjTextElement_ABC* element = elements[i];
        if (cut) {
            element->removeAllLines();
            continue;
        }
        double const height = element->getHeight();
        if (!(height + used > maxHeight)) {
            used += height + element->getSpaceY();
            continue;
        }
        unsigned long const lines = element->getNumOfLines();
        unsigned long kept = 0;
        while (kept < lines && !(element->getLineHeightAt(kept) + used > maxHeight))
            ++kept;
        if (kept > 0) {
            element->truncateLineTail(kept - 1, mEllipsisGlyph);
        } else {
            // No line fits: the element before ends the text instead.
            if (i > 0 && elements[i - 1]->getNumOfLines() > 0)
                elements[i - 1]->truncateLineTail(elements[i - 1]->getNumOfLines() - 1,
                                                  mEllipsisGlyph);
            element->removeAllLines();
        }
        cut = true;
    }
}

void zkTextTruncation::truncateHead(zkObjText* text, double maxHeight) const
{
    std::vector<zkObjTextElement_ABC*> const& elements = text->getElements();
    double used = 0.0;
    bool cut = false;
    for (std::size_t i = elements.size(); i-- > 0;) {
        zkObjTextElement_ABC* element = elements[i];
        if (cut) {
            element->removeAllLines();
            continue;
        }
        double const height = element->getHeight();
        if (!(height + used > maxHeight)) {
            used += height + element->getSpaceY();
            continue;
        }
        long const lines = static_cast<long>(element->getNumOfLines());
        long first = lines - 1;
        while (first >= 0 &&
               !(element->getLineHeightAt(static_cast<unsigned long>(first)) + used > maxHeight))
            --first;
        if (first < lines - 1) {
            element->truncateLineHead(static_cast<unsigned long>(first + 1), mEllipsisGlyph);
        } else {
            // No line fits: the element after begins the text instead.
            if (i + 1 < elements.size())
                elements[i + 1]->truncateLineHead(0, mEllipsisGlyph);
            element->removeAllLines();
        }
        cut = true;
    }
}

void zkTextTruncation::truncateMiddle(zkObjText* text, double, double) const
{
    // No rule cuts in the middle yet: the text stays as it is.
    (void)text->getElements();
}

void zkTextTruncation::truncateHeadAndTail(zkObjText* text, double, double) const
{
    (void)text->getElements();
}

zkString_v3 zkTextTruncation::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kPositionHead       ", static_cast<long>(kPositionHead));
        writer.addConstant(out, "tSInt", "kPositionMiddle     ",
                           static_cast<long>(kPositionMiddle));
        writer.addConstant(out, "tSInt", "kPositionTail       ", static_cast<long>(kPositionTail));
        writer.addConstant(out, "tSInt", "kPositionHeadAndTail",
                           static_cast<long>(kPositionHeadAndTail));
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tUInt", "kNumOfPositionConst",
                           static_cast<unsigned long>(kNumOfPositionConst));
        for (uint32_t i = 0; i < kNumOfPositionConst; ++i)
            writer.addConstant(out, "tChar*",
                               ("kPositionNames[" + std::to_string(i) + "]").c_str(),
                               kPositionNames[i]);
        writer.addConstant(out, "tSInt", "kPositionDefault", static_cast<long>(kPositionDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID        ", mRefID);
        writer.addVariable(out, "zkString_v3", "mID           ", mID);
        writer.addVariable(out, "tSInt", "mPosition     ", mPosition);
        writer.addVariable(out, "zkString_v3", "mEllipsisGlyph", mEllipsisGlyph);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
