#ifndef ZKXMLTREE_H
#define ZKXMLTREE_H

#include <vector>

#include "zkString_v3.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

class zkSettings;

// A markup document read in one step: an optional declaration, comments and DOCTYPEs, and
// the one root element "zkgraph". The first fault ends the reading with its error id and
// line; a finished tree is only read, and can be written back as markup text.
class zkXMLTree : public zkXMLNodeCounter {
public:
    static constexpr double kXMLVersionMin = 1.0;
    static constexpr double kXMLVersionMax = 1.1;
    static constexpr double kXMLVersionDefault = 1.0;
    static constexpr long kXMLEncodingUTF8 = 0;
    static constexpr long kXMLEncodingUTF16 = 2;
    static constexpr long kXMLEncodingDefault = 0;
    // The declaration may use the leading names only.
    static constexpr long kNumOfXMLEncodingConst = 2;
    static constexpr char const* kXMLEncodingNames[4] = {"utf-8", "utf8", "utf-16", "utf16"};

    zkXMLTree(zkSettings const& settings, zkString_v3 const& text);
    zkXMLTree(zkXMLTree const& other);
    zkXMLTree& operator=(zkXMLTree const& other);
    ~zkXMLTree();

    zkXMLNode const& getRootNode() const { return mRootNode; }
    long getXMLVersion() const { return static_cast<long>(mXMLVersion); }
    zkString_v3 getXMLVersionAsString() const;
    long getXMLEncoding() const { return mXMLEncoding; }
    zkString_v3 getXMLEncodingAsString() const;

    zkString_v3 toString(bool withComments, zkString_v3 const& lineEnd, zkString_v3 const& indent,
                         long maxDepth) const;
    zkString_v3 serialize(long target, long what, long depth, long indent,
                          zkString_v3 const& path) const;

    // A read document is not edited: these change nothing.
    void appendXMLData(zkString_v3 const& data, zkString_v3 const& path);
    void addNode(zkXMLNode const& node, zkString_v3 const& path, long location);
    void insertNode(zkXMLNode const& node, zkString_v3 const& path, long location);
    void removeNode(zkString_v3 const& path);

private:
    double mXMLVersion = kXMLVersionDefault;
    long mXMLEncoding = kXMLEncodingDefault;
    bool mHasXMLDeclaration = false;
    std::vector<zkXMLNode> mNodesBeforeRoot;
    std::vector<zkXMLNode> mNodesAfterRoot;
    zkXMLNode mRootNode;
};

} // namespace zkGRAPH

#endif
