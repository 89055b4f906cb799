#ifndef ZK_OBJECT_TEST_SUPPORT_H
#define ZK_OBJECT_TEST_SUPPORT_H

#include <memory>
#include <string>

#include "../zkMarkupTestSupport.h"
#include "zkObjectCounter.h"
#include "zkObj_ABC.h"

// Drawing objects built from the elements of one drawing, read as the kernel reads it, all
// with the drawing's settings and one counter.
namespace zkObjectTest {

inline zkGRAPH::zkSettings const& settings()
{
    return zkMarkupValueTest::settings(false);
}

struct Drawing {
    explicit Drawing(std::string const& content)
        : tree(zkMarkupTest::treeOf("<drawing>" + content + "</drawing>"))
    {
    }

    // The index-th element of the drawing.
    zkGRAPH::zkXMLNode const& element(unsigned long index) const
    {
        return zkMarkupTest::elementFrom(tree, "drawing").getChildNode(index);
    }

    template <class Object>
    std::unique_ptr<Object> build(unsigned long index, zkGRAPH::zkObj_ABC const* parent = nullptr)
    {
        return std::make_unique<Object>(parent, settings(), counter, element(index));
    }

    zkGRAPH::zkXMLTree tree;
    zkGRAPH::zkObjectCounter counter;
};

} // namespace zkObjectTest

#endif
