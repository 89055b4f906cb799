/*
 * Collects an owner's text blocks and tables from its markup children and owns them through plain
 * pointers. The owner passes each child to read along with the flag for loose text; what read
 * makes goes through append, while copyElements fills the list from another owner's elements.
 * deleteElements frees them all and also serves the destructor.
 */
#include "zkTextElementList.h"

#include <memory>

#include "zkObjTextBlock.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjTextTable.h"
#include "zkStreamStringOut.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkTextElementList::zkTextElementList() = default;

zkTextElementList::~zkTextElementList()
{
    deleteElements();
}

bool zkTextElementList::read(zkObj_ABC const& owner, zkXMLNode const& child,
                             bool* anonymousBlockOpen)
{
    switch (child.getElementID()) {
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
        // With the flag true on entry, the last element must be the anonymous block that an
        // earlier call opened. Text, span, table, text thus gives three elements: a block holding
        // the first two, the table and a new block.
        mElements.back()->attach(child);
        return true;
    default:
        // The flag stays as it was, so a child of another kind does not end the open block.
        return false;
    }
    // A block or table from the markup closes the anonymous block, and loose text after it starts
    // a new one, which keeps document order.
    if (anonymousBlockOpen != nullptr)
        *anonymousBlockOpen = false;
    return true;
}

void zkTextElementList::append(zkObjTextElement_ABC* element)
{
    std::unique_ptr<zkObjTextElement_ABC> owned(element);
    // The element is released only once it is in the list; a throw while the vector grows would
    // otherwise leak it.
    mElements.push_back(owned.get());
    owned.release();
}

void zkTextElementList::deleteElements()
{
    for (zkObjTextElement_ABC* element : mElements)
        delete element;
    // Drops the dangling pointers, so that calling this again, as the destructor does, finds
    // nothing to delete.
    mElements.clear();
}

void zkTextElementList::copyElements(zkObj_ABC const& owner,
                                     std::vector<zkObjTextElement_ABC*> const& elements)
{
    for (zkObjTextElement_ABC const* element : elements) {
        if (element == nullptr)
            continue;
        std::unique_ptr<zkObjTextElement_ABC> copy(element->clone());
        // Set before the clone is added, so no element in the list still has the owner it was
        // copied from.
        copy->setOwner(&owner);
        mElements.push_back(copy.get());
        copy.release();
    }
}

void zkTextElementList::serialize(zkStreamStringOut& out, long target, long what, long levels,
                                  long indent, zkString_v3 const& path) const
{
    for (zkObjTextElement_ABC const* element : mElements)
        out << element->zkObjTextElement_ABC::serialize(target, what, levels - 1, indent + 1,
                                                        path);
}

} // namespace zkGRAPH
