#ifndef ZK_MARKUP_TEST_SUPPORT_H
#define ZK_MARKUP_TEST_SUPPORT_H

#include <sstream>
#include <stdexcept>
#include <string>

#include "../../essentials/zkMarkupValueTestSupport.h"
#include "zkXMLNode.h"
#include "zkXMLTree.h"

// Markup documents read as the kernel reads them, by the markup reader with its fallbacks
// off (or on), so every value reaches the drawing classes as the reader made it.
namespace zkMarkupTest {

inline zkGRAPH::zkXMLTree treeOf(std::string const& rootContent,
                                 bool doAllowSilentFallbacks = false)
{
    return zkGRAPH::zkXMLTree(zkMarkupValueTest::settings(doAllowSilentFallbacks),
                              zkGRAPH::zkString_v3("<zkgraph>" + rootContent + "</zkgraph>"));
}

// The element at a path of element names below the root ("drawing/circle/fill"), each step
// taking the first child of that name.
inline zkGRAPH::zkXMLNode const& elementFrom(zkGRAPH::zkXMLTree const& tree,
                                             std::string const& path)
{
    zkGRAPH::zkXMLNode const* node = &tree.getRootNode();
    std::istringstream steps(path);
    std::string name;
    while (std::getline(steps, name, '/')) {
        zkGRAPH::zkXMLNode const* found = nullptr;
        for (unsigned long i = 0; i < node->getNumOfChildNodes() && !found; ++i)
            if (node->getChildNode(i).getElementName().getStringSTL() == name)
                found = &node->getChildNode(i);
        if (!found)
            throw std::runtime_error("no element " + name + " on the path " + path);
        node = found;
    }
    return *node;
}

} // namespace zkMarkupTest

#endif
