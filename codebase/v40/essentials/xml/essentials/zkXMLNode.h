#ifndef ZK_XML_NODE_H
#define ZK_XML_NODE_H

#include <vector>

#include "zkString_v3.h"
#include "zkXMLAttributes.h"

namespace zkGRAPH {

class zkXMLData;

// The source of node ids of one markup document; the first id is 1.
class zkXMLNodeCounter {
public:
    zkXMLNodeCounter() = default;
    zkXMLNodeCounter(zkXMLNodeCounter const& other) = default;
    zkXMLNodeCounter& operator=(zkXMLNodeCounter const& other) = default;
    long getNewNodeID() { return ++mNodeID; }
    bool operator==(zkXMLNodeCounter const& other) const { return mNodeID == other.mNodeID; }
    bool operator!=(zkXMLNodeCounter const& other) const { return mNodeID != other.mNodeID; }
    zkString_v3 serialize(long target, long what, long depth, long indent,
                          zkString_v3 const& path) const;

private:
    long mNodeID = 0;
};

// One node of a parsed markup document: an element with its attributes and children, or a
// text, CDATA, comment or DOCTYPE node with its value.
class zkXMLNode {
public:
    // The deepest nesting of elements a document may have.
    static constexpr unsigned long kNumOfOpenElementsMax = 1024;

    zkXMLNode(zkXMLNodeCounter& counter, long elementID, zkString_v3 const& elementName,
              zkXMLAttributes const& attributes);
    zkXMLNode(zkXMLNodeCounter& counter, long elementID, zkString_v3 const& elementValue);
    // A copy keeps the ids but not the counter: the copy may outlive the document that
    // numbered it.
    zkXMLNode(zkXMLNode const& other);
    zkXMLNode& operator=(zkXMLNode const& other);
    zkXMLNode(zkXMLNode&& other) noexcept = default;
    zkXMLNode& operator=(zkXMLNode&& other) noexcept = default;
    ~zkXMLNode();

    long getNodeID() const { return mNodeID; }
    long getElementID() const { return mElementID; }
    zkString_v3 const& getElementName() const { return mElementName; }
    zkString_v3 const& getElementValue() const { return mElementValue; }
    zkXMLAttributes const& getAttributes() const { return mAttributes; }
    bool hasChildNodes() const { return !mChildNodes.empty(); }
    unsigned long getNumOfChildNodes() const { return mChildNodes.size(); }
    zkXMLNode const& getChildNode(unsigned long index) const;

    void setAttributes(zkXMLAttributes const& attributes) { mAttributes = attributes; }
    void appendChildNode(zkXMLNode const& node) { mChildNodes.push_back(node); }

    // Reads this element's content up to and including its closing tag.
    void parse(zkXMLData& data);

    zkString_v3 toString(long depth, bool withComments, zkString_v3 const& lineEnd,
                         zkString_v3 const& indent, long maxDepth) const;
    zkString_v3 serialize(long target, long what, long depth, long indent,
                          zkString_v3 const& path) const;

private:
    void verifyChild(zkXMLData& data, std::vector<long> const& childIDs, bool isEmptyTag) const;

    zkXMLNodeCounter* mCounter;
    long mNodeID;
    long mElementID;
    zkString_v3 mElementName;
    zkString_v3 mElementValue;
    zkXMLAttributes mAttributes;
    std::vector<zkXMLNode> mChildNodes;
};

} // namespace zkGRAPH

#endif
