#ifndef ZK_TEXT_CONTENT_H
#define ZK_TEXT_CONTENT_H

#include <memory>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjTextElement_ABC;
class zkObj_ABC;
class zkSerialize;
class zkStreamStringOut;
class zkTextTruncation;
class zkXMLNode;

// What a text object, a text flow and a text in a shape own alike: their text blocks and
// tables in document order, each with the object as its parent, and an optional truncation
// rule. The owner hands itself to every operation that makes or copies elements, so that no
// copy looks up its font in the object it was copied from.
class zkTextContent {
public:
    zkTextContent();
    zkTextContent(zkTextContent const&) = delete;
    zkTextContent& operator=(zkTextContent const&) = delete;
    ~zkTextContent();

    // A "text_truncation" child replaces the truncation; a "text_block" or "text_table"
    // child becomes an element. Character data and "text_span" children join an anonymous
    // block while one is open, or open a new one at the end, when the owner gathers loose
    // text (it gives the flag); without the flag they are passed over. Answers whether the
    // child was one of these.
    bool read(zkObj_ABC const& owner, zkXMLNode const& child, bool* anonymousBlockOpen);
    // Clones of the other's truncation and elements, the elements parented to the owner,
    // in place of this content's.
    void copyFrom(zkObj_ABC const& owner, zkTextContent const& other);

    std::vector<zkObjTextElement_ABC*> const& getElements() const { return mElements; }
    // Takes the element, which the owner made with itself as parent.
    void append(zkObjTextElement_ABC* element);
    void deleteElements();
    // Clones of the elements, parented to the owner; a null entry adds nothing.
    void copyElements(zkObj_ABC const& owner, std::vector<zkObjTextElement_ABC*> const& elements);

    bool hasTruncation() const { return mTruncation != nullptr; }
    // kNullPointer, named "getTruncation" and located in the owner's file, without one.
    zkTextTruncation const* getTruncation(char const* file) const;
    zkTextTruncation* getTruncation() { return mTruncation.get(); }
    void setTruncation(zkObj_ABC const& owner, zkXMLNode const& node);

    // The truncation's dump one level deeper, or its null entry.
    void serializeTruncation(zkSerialize const& writer, zkStreamStringOut& out, long target,
                             long what, long levels, long indent, zkString_v3 const& path) const;
    // The element-base dump of every element, one level deeper.
    void serializeElements(zkStreamStringOut& out, long target, long what, long levels,
                           long indent, zkString_v3 const& path) const;

private:
    std::unique_ptr<zkTextTruncation> mTruncation;
    std::vector<zkObjTextElement_ABC*> mElements;
};

} // namespace zkGRAPH

#endif
