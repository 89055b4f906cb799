#include "zkAnimationExtended.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

template <typename T>
void addItems(zkStreamStringOut& out, std::vector<T> const& items, long target, long what,
              long levels, long indent, zkString_v3 const& path)
{
    for (T const& item : items)
        out << item.serialize(target, what, levels - 1, indent + 1, path);
}

} // namespace

zkAnimationExtended::zkAnimationExtended(zkSettings const& settings, zkObjectCounter& counter,
                                         zkXMLNode const& node)
    : zkAnimation_ABC(settings, counter, node)
{
    setUp(node);
}

zkAnimationExtended::zkAnimationExtended(zkAnimationExtended const& other) = default;

zkAnimationExtended& zkAnimationExtended::operator=(zkAnimationExtended const& other) = default;

zkAnimationExtended::~zkAnimationExtended() = default;

zkAnimationExtended* zkAnimationExtended::clone() const
{
    return new zkAnimationExtended(*this);
}

void zkAnimationExtended::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kAnimationAttribute:
            addAttribute(child);
            break;
        case zkXMLElement::kAnimationColor:
            addColor(child);
            break;
        case zkXMLElement::kAnimationTransform:
            addTransform(child);
            break;
        case zkXMLElement::kAnimationMotion:
            addMotion(child);
            break;
        default:
            break;
        }
    }
}

void zkAnimationExtended::addAttribute(zkXMLNode const& node)
{
    mAttributes.emplace_back(getSettings(), getCounter(), node);
}

void zkAnimationExtended::addColor(zkXMLNode const& node)
{
    mColors.emplace_back(getSettings(), getCounter(), node);
}

void zkAnimationExtended::addTransform(zkXMLNode const& node)
{
    mTransforms.emplace_back(getSettings(), getCounter(), node);
}

void zkAnimationExtended::addMotion(zkXMLNode const& node)
{
    mMotions.emplace_back(getSettings(), getCounter(), node);
}

zkString_v3 zkAnimationExtended::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        addItems(out, mAttributes, target, what, levels, indent, childPath);
        addItems(out, mColors, target, what, levels, indent, childPath);
        addItems(out, mTransforms, target, what, levels, indent, childPath);
        addItems(out, mMotions, target, what, levels, indent, childPath);
    }
    out << zkAnimation_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
