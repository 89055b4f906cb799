/*
 * Gathers the text blocks, tables and truncation rule that an owner finds among its markup
 * children, and owns them from then on. The owner calls read for one child after another and keeps
 * the flag that says whether loose text still has an open block. New elements enter through append
 * and clones through copyElements; both hold an element in a smart pointer until the list has it.
 * The list itself stores plain pointers, so deleteElements is what frees them.
 */
#include "zkTextContent.h"

#include "zkAppearanceParts.h"
#include "zkObjTextBlock.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjTextTable.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextTruncation.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// Defined here and not in the header, which only declares zkTextTruncation: its smart pointer
// needs the full type to be able to delete it.
zkTextContent::zkTextContent() = default;

zkTextContent::~zkTextContent()
{
    deleteElements();
    mTruncation.reset();
}

bool zkTextContent::read(zkObj_ABC const& owner, zkXMLNode const& child,
                         bool* anonymousBlockOpen)
{
    switch (child.getElementID()) {
    case zkXMLElement::kTextTruncation:
        // Leaves the flag alone, so text, a truncation and more text end up in one anonymous
        // block, whereas a text block or table in between would split them into two.
        setTruncation(owner, child);
        return true;
    case zkXMLElement::kTextBlock:
        append(new zkObjTextBlock(&owner, owner.getSettings(), owner.getCounter(), child));
        break;
    case zkXMLElement::kTextTable:
        append(new zkObjTextTable(&owner, owner.getSettings(), owner.getCounter(), child));
        break;
    case zkXMLElement::kXMLPCDATA:
    case zkXMLElement::kXMLCDATA:
    case zkXMLElement::kTextSpan:
        if (anonymousBlockOpen == nullptr)
            return true;
        if (!*anonymousBlockOpen)
            append(new zkObjTextBlock(&owner, owner.getSettings(), owner.getCounter()));
        *anonymousBlockOpen = true;
        // Relies on the flag: when it is true on entry, the last element must be the anonymous
        // block opened earlier, so the owner has to start with false.
        mElements.back()->attach(child);
        return true;
    default:
        return false;
    }
    if (anonymousBlockOpen != nullptr)
        *anonymousBlockOpen = false;
    return true;
}

void zkTextContent::copyFrom(zkObj_ABC const& owner, zkTextContent const& other)
{
    mTruncation = zkAppearanceParts::cloneOf(other.mTruncation);
    deleteElements();
    copyElements(owner, other.mElements);
}

void zkTextContent::append(zkObjTextElement_ABC* element)
{
    std::unique_ptr<zkObjTextElement_ABC> owned(element);
    // Push first, release after: if the vector cannot grow, the smart pointer still deletes the
    // element.
    mElements.push_back(owned.get());
    owned.release();
}

void zkTextContent::deleteElements()
{
    for (zkObjTextElement_ABC* element : mElements)
        delete element;
    // Without this the destructor, or the next call, would delete the same elements again.
    mElements.clear();
}

void zkTextContent::copyElements(zkObj_ABC const& owner,
                                 std::vector<zkObjTextElement_ABC*> const& elements)
{
    for (zkObjTextElement_ABC const* element : elements) {
        if (element == nullptr)
            continue;
        std::unique_ptr<zkObjTextElement_ABC> copy(element->clone());
        // The clone gets its new owner before it joins the list. Should a later clone throw, those
        // already added stay in the list.
        copy->setOwner(&owner);
        mElements.push_back(copy.get());
        copy.release();
    }
}

zkTextTruncation const* zkTextContent::getTruncation(char const* file) const
{
    return &zkAppearanceParts::partOf(mTruncation, "getTruncation", file, __LINE__);
}

void zkTextContent::setTruncation(zkObj_ABC const& owner, zkXMLNode const& node)
{
    // The old rule is destroyed before the new one is built, so the two never exist side by side;
    // if building throws, no rule is left.
    mTruncation.reset();
    mTruncation = std::make_unique<zkTextTruncation>(owner.getCounter(), node);
}

void zkTextContent::serializeTruncation(zkSerialize const& writer, zkStreamStringOut& out,
                                        long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    zkAppearanceParts::addPart(writer, out, "zkTextTruncation*", "mTruncation",
                               mTruncation.get(), target, what, levels, indent, path);
}

void zkTextContent::serializeElements(zkStreamStringOut& out, long target, long what,
                                      long levels, long indent, zkString_v3 const& path) const
{
    // The qualified call bypasses a derived class's serialize, so the one of zkObjTextTable, with
    // its tab stops and spans, is not reached from here.
    for (zkObjTextElement_ABC const* element : mElements)
        out << element->zkObjTextElement_ABC::serialize(target, what, levels - 1, indent + 1,
                                                        path);
}

} // namespace zkGRAPH
