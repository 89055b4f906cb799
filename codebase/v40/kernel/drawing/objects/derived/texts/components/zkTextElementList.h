#ifndef ZK_TEXT_ELEMENT_LIST_H
#define ZK_TEXT_ELEMENT_LIST_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjTextElement_ABC;
class zkObj_ABC;
class zkSerialize;
class zkStreamStringOut;
class zkXMLNode;

// The text blocks and tables a text object owns, in document order, each with that object
// as its parent. The owner hands itself to every operation that makes or copies elements,
// so that no copy looks up its font in the object it was copied from.
class zkTextElementList {
public:
    zkTextElementList();
    zkTextElementList(zkTextElementList const&) = delete;
    zkTextElementList& operator=(zkTextElementList const&) = delete;
    ~zkTextElementList();

    std::vector<zkObjTextElement_ABC*> const& getElements() const { return mElements; }

    // A "text_block" or "text_table" child becomes an element of the owner. Character data
    // and "text_span" children join an anonymous block while one is open, or open a new one
    // at the end, when the owner gathers loose text (it gives the flag); without the flag
    // they are passed over. Answers whether the child was text.
    bool read(zkObj_ABC const& owner, zkXMLNode const& child, bool* anonymousBlockOpen);
    // Takes the element, which the owner made with itself as parent.
    void append(zkObjTextElement_ABC* element);
    void deleteElements();
    // Clones of the elements, parented to the owner; a null entry adds nothing.
    void copyElements(zkObj_ABC const& owner, std::vector<zkObjTextElement_ABC*> const& elements);

    // The element-base dump of every element, one level deeper.
    void serialize(zkStreamStringOut& out, long target, long what, long levels, long indent,
                   zkString_v3 const& path) const;

private:
    std::vector<zkObjTextElement_ABC*> mElements;
};

} // namespace zkGRAPH

#endif
