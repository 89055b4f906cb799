#include "zkSession.h"

#include "zkAppearanceParts.h"
#include "zkDrawing.h"
#include "zkExports.h"
#include "zkMetadata.h"
#include "zkScripts.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"
#include "zkXMLTree.h"

namespace zkGRAPH {

zkSession::zkSession(zkXMLTree const& tree)
    : mSettings(), mCounter(), mXMLNamespace(static_cast<int32_t>(kXMLNamespaceZKGRAPH4v0))
{
    setUp(tree);
}

zkSession::~zkSession() = default;

void zkSession::setUp(zkXMLTree const& tree)
{
    zkXMLNode const& root = tree.getRootNode();
    zkXMLAttributes const& attributes = root.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstXMLNamespace)
            mXMLNamespace = static_cast<int32_t>(attributes.getSIntValue(i));
    for (unsigned long i = 0; i < root.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = root.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kSettings:
            setSettings(child);
            break;
        case zkXMLElement::kDrawing:
            setDrawing(child);
            break;
        case zkXMLElement::kExports:
            setExports(child);
            break;
        case zkXMLElement::kScripts:
            setScripts(child);
            break;
        case zkXMLElement::kMetadata:
            setMetadata(child);
            break;
        default:
            break;
        }
    }
}

void zkSession::setSettings(zkXMLNode const& node)
{
    mSettings = zkSettings(mCounter, node);
}

void zkSession::setDrawing(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mDrawing, mSettings, mCounter, node);
}

void zkSession::setExports(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mExport, mSettings, mCounter, node);
}

void zkSession::setScripts(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mScripts, mSettings, mCounter, node);
}

void zkSession::setMetadata(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mMetadata, mSettings, mCounter, node);
}

zkDrawing const& zkSession::getDrawing() const
{
    return zkAppearanceParts::partOf(mDrawing, "getDrawing", __FILE__, __LINE__);
}

zkExports const& zkSession::getExports() const
{
    return zkAppearanceParts::partOf(mExport, "getExports", __FILE__, __LINE__);
}

zkScripts const& zkSession::getScripts() const
{
    return zkAppearanceParts::partOf(mScripts, "getScripts", __FILE__, __LINE__);
}

zkMetadata const& zkSession::getMetadata() const
{
    return zkAppearanceParts::partOf(mMetadata, "getMetadata", __FILE__, __LINE__);
}

zkString_v3 zkSession::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kXMLNamespaceZKGRAPH4v0", kXMLNamespaceZKGRAPH4v0);
        writer.addConstant(out, "tSInt", "kNumOfXMLNamespaceConst", kNumOfXMLNamespaceConst);
        writer.addConstant(out, "zkString_v3", "kXMLNamespaceNames", kNumOfXMLNamespaceConst,
                           kXMLNamespaceNames);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mXMLNamespace", static_cast<long>(mXMLNamespace));
        out << mSettings.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mCounter.serialize(target, what, levels - 1, indent + 1, childPath);
        zkAppearanceParts::addPart(writer, out, "zkDrawing*", "mDrawing", mDrawing.get(),
                                   target, what, levels, indent, childPath);
        zkAppearanceParts::addPart(writer, out, "zkExports*", "mExport", mExport.get(), target,
                                   what, levels, indent, childPath);
        zkAppearanceParts::addPart(writer, out, "zkScripts*", "mScripts", mScripts.get(),
                                   target, what, levels, indent, childPath);
        zkAppearanceParts::addPart(writer, out, "zkMetadata*", "mMetadata", mMetadata.get(),
                                   target, what, levels, indent, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
