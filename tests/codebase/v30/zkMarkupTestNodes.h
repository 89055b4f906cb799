/*
 * Builds small zkXMLNode trees for tests from plain initializer lists. A test describes attributes
 * as Attribute values; element() turns each into an evaluated zkXMLValue, gathers them in a
 * zkXMLAttributes list and appends finished children to the new node. text() makes the character
 * data leaves. The caller owns the zkXMLNodeCounter and passes it to each call.
 */
#ifndef ZK_MARKUP_TEST_NODES_H
#define ZK_MARKUP_TEST_NODES_H

#include <initializer_list>
#include <string>
#include <utility>

#include "zkSettings.h"
#include "zkXMLAttributes.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"
#include "zkXMLValue.h"

// Builds markup nodes as the reader would hand them over: texts evaluated as strings,
// numbers as reals, colours as colours (with the default colour as the starting colour).
namespace zkMarkupTest {

using namespace zkGRAPH;

struct Attribute {
    long id;
    std::string text;
    bool isNumber = false;
    bool isColor = false;
    bool isBool = false;
};

inline Attribute colorAttribute(long id, std::string const& text)
{
    return Attribute{id, text, false, true};
}

inline Attribute boolAttribute(long id, std::string const& text)
{
    return Attribute{id, text, false, false, true};
}

inline zkSettings const& settings()
{
    static zkSettings const s;
    return s;
}

inline zkXMLNode element(zkXMLNodeCounter& counter, long id,
                         std::initializer_list<Attribute> attributes,
                         std::initializer_list<zkXMLNode> children = {})
{
    zkXMLAttributes list;
    for (Attribute const& a : attributes) {
        zkXMLValue value(settings());
        value.setRawValue(zkString_v3(a.text));
        // The flags are tested in the order colour, bool, number and the first one set wins; with
        // none set the raw text is evaluated as a string.
        if (a.isColor)
            value.evaluateColor(zkColor());
        else if (a.isBool)
            value.evaluateBoolValue(false);
        else if (a.isNumber)
            value.evaluateRealValue(0.0);
        else
            value.evaluateString();
        // Every attribute is named "attr", so only the id tells two of them apart.
        list.append(a.id, zkString_v3("attr"), value);
    }
    zkXMLNode node(counter, id, zkString_v3("element"), list);
    for (zkXMLNode const& child : children)
        node.appendChildNode(child);
    return node;
}

inline zkXMLNode text(zkXMLNodeCounter& counter, std::string const& value)
{
    return zkXMLNode(counter, zkXMLElement::kXMLPCDATA, zkString_v3(value));
}

} // namespace zkMarkupTest

#endif
