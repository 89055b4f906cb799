#ifndef ZKXMLTREE_H
#define ZKXMLTREE_H

#include "zkString_v3.h"

namespace zkGRAPH {

class zkSettings;

// The tree of one markup document. Only the members the markup script reader
// needs exist so far, and the document is kept as text: reading it into nodes and
// rejecting malformed markup come with the tree's own reading loop.
class zkXMLTree {
public:
    zkXMLTree(zkSettings const& settings, zkString_v3 const& text);
    zkXMLTree(zkXMLTree const&) = delete;
    zkXMLTree& operator=(zkXMLTree const&) = delete;
    ~zkXMLTree();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mText;
};

} // namespace zkGRAPH

#endif
