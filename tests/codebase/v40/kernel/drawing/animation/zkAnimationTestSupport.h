#ifndef ZK_ANIMATION_TEST_SUPPORT_H
#define ZK_ANIMATION_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../../essentials/zkMarkupValueTestSupport.h"
#include "zkXMLNode.h"
#include "zkXMLTree.h"

// Animation markup read as the kernel reads it: inside a circle of a drawing, by the markup
// reader with its fallbacks off, so every value reaches the classes as the reader made it.
namespace zkAnimationTest {

inline zkGRAPH::zkXMLTree documentOf(std::string const& circleContent)
{
    return zkGRAPH::zkXMLTree(zkMarkupValueTest::settings(false),
                              zkGRAPH::zkString_v3("<zkgraph><drawing><circle>" + circleContent +
                                                   "</circle></drawing></zkgraph>"));
}

// The element at a path of element names below the circle ("animation/animation_basic"),
// each step taking the first child of that name.
inline zkGRAPH::zkXMLNode const& elementAt(zkGRAPH::zkXMLTree const& tree,
                                           std::string const& path)
{
    zkGRAPH::zkXMLNode const* node = &tree.getRootNode();
    std::istringstream steps("drawing/circle/" + path);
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

inline std::vector<std::string> texts(std::vector<zkGRAPH::zkString_v3> const& values)
{
    std::vector<std::string> result;
    for (zkGRAPH::zkString_v3 const& value : values)
        result.push_back(value.getStringSTL());
    return result;
}

} // namespace zkAnimationTest

#endif
