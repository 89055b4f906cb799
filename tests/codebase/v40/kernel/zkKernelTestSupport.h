#ifndef ZK_KERNEL_TEST_SUPPORT_H
#define ZK_KERNEL_TEST_SUPPORT_H

#include <stdexcept>
#include <string>

#include "../essentials/zkMarkupValueTestSupport.h"
#include "zkXMLNode.h"
#include "zkXMLTree.h"

// Markup documents read as a session reads them, by the markup reader with its fallbacks
// off, so every value reaches the kernel's classes as the reader made it.
namespace zkKernelTest {

using zkMarkupValueTest::failureOf;

class Document {
public:
    explicit Document(std::wstring const& markup)
        : mTree(settings(), zkGRAPH::zkString_v3(markup))
    {
    }

    zkGRAPH::zkSettings const& settings() const { return zkMarkupValueTest::settings(false); }

    // The first child element of the root with this element id.
    zkGRAPH::zkXMLNode const& element(long elementID) const
    {
        zkGRAPH::zkXMLNode const& root = mTree.getRootNode();
        for (unsigned long i = 0; i < root.getNumOfChildNodes(); ++i)
            if (root.getChildNode(i).getElementID() == elementID)
                return root.getChildNode(i);
        throw std::out_of_range("no such element below the root");
    }

private:
    zkGRAPH::zkXMLTree mTree;
};

} // namespace zkKernelTest

#endif
