#ifndef ZK_ANIMATION_TEST_SUPPORT_H
#define ZK_ANIMATION_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../zkMarkupTestSupport.h"

// Animation markup read as the kernel reads it: inside a circle of a drawing, by the markup
// reader with its fallbacks off, so every value reaches the classes as the reader made it.
namespace zkAnimationTest {

inline zkGRAPH::zkXMLTree documentOf(std::string const& circleContent)
{
    return zkMarkupTest::treeOf("<drawing><circle>" + circleContent + "</circle></drawing>");
}

// The element at a path of element names below the circle ("animation/animation_basic"),
// each step taking the first child of that name.
inline zkGRAPH::zkXMLNode const& elementAt(zkGRAPH::zkXMLTree const& tree,
                                           std::string const& path)
{
    return zkMarkupTest::elementFrom(tree, "drawing/circle/" + path);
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
