#include "zkObjTooltips.h"

#include "zkAppearanceParts.h"
#include "zkObjBackground.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTooltipAnchor.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;
using zkAppearanceParts::partOf;

zkObjTooltips::zkObjTooltips(zkObj_ABC const* parent, zkSettings const& settings,
                             zkObjectCounter& counter, zkXMLNode const& node)
    : zkObj_ABC(parent, settings, counter, node), mIsEnabled(kIsEnabledDefault)
{
    setUp(node);
}

zkObjTooltips::zkObjTooltips(zkObjTooltips const& other)
    : zkObj_ABC(other), mIsEnabled(other.mIsEnabled), mAnchor(cloneOf(other.mAnchor)),
      mBackground(cloneChild(other.mBackground.get()))
{
    copyLabels(other.mLabels);
}

zkObjTooltips& zkObjTooltips::operator=(zkObjTooltips const& other)
{
    if (this != &other) {
        std::unique_ptr<zkTooltipAnchor> anchor = cloneOf(other.mAnchor);
        std::unique_ptr<zkObjBackground> background = cloneChild(other.mBackground.get());
        zkObj_ABC::operator=(other);
        mIsEnabled = other.mIsEnabled;
        mLabels.clear();
        copyLabels(other.mLabels);
        mAnchor = std::move(anchor);
        mBackground = std::move(background);
    }
    return *this;
}

zkObjTooltips::~zkObjTooltips() = default;

zkObjTooltips* zkObjTooltips::clone() const
{
    return new zkObjTooltips(*this);
}

// Each copy is made in its place and then made this part's own.
void zkObjTooltips::copyLabels(zkLabels const& labels)
{
    for (zkObjTooltipLabel const& label : labels)
        setParentOf(mLabels.emplace_back(label), this);
}

void zkObjTooltips::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kTooltipLabel:
            addLabel(child);
            break;
        case zkXMLElement::kTooltipAnchor:
            setAnchor(child);
            break;
        case zkXMLElement::kBackground:
            setBackground(child);
            break;
        default:
            break;
        }
    }
}

void zkObjTooltips::addLabel(zkXMLNode const& node)
{
    mLabels.emplace_back(this, getSettings(), getCounter(), node);
}

void zkObjTooltips::setAnchor(zkXMLNode const& node)
{
    mAnchor.reset();
    mAnchor = std::make_unique<zkTooltipAnchor>(getSettings(), getCounter(), node);
}

void zkObjTooltips::setBackground(zkXMLNode const& node)
{
    mBackground.reset();
    mBackground = std::make_unique<zkObjBackground>(this, getSettings(), getCounter(), node);
}

zkTooltipAnchor const& zkObjTooltips::getAnchor() const
{
    return partOf(mAnchor, "getAnchor", __FILE__, __LINE__);
}

zkObjBackground const& zkObjTooltips::getBackground() const
{
    return partOf(mBackground, "getBackground", __FILE__, __LINE__);
}

zkString_v3 zkObjTooltips::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        using zkAppearanceParts::addPart;
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        for (zkObjTooltipLabel const& label : mLabels)
            out << label.serialize(target, what, levels - 1, indent + 1, childPath);
        addPart(writer, out, "zkTooltipAnchor*", "mAnchor", mAnchor.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkObjBackground*", "mBackground", mBackground.get(), target, what,
                levels, indent, childPath);
    }
    out << zkObj_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
