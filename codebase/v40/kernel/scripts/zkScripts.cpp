/*
 * Collects the script references and the script code found under one XML node and prints them as a
 * nested dump. setUp walks the children once: reference elements each become a zkScriptReference
 * in document order, while a code element goes to setCode, which replaces the code held. The
 * references are built with this object's settings and counter, so they draw their numbers from
 * the same source.
 */
#include "zkScripts.h"

#include <string>

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkScripts::zkScripts(zkSettings const& settings, zkObjectCounter& counter,
                     zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mReferences(), mCode()
{
    setUp(node);
}

zkScripts::~zkScripts() = default;

void zkScripts::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kScriptReference)
            addReference(child);
        else if (child.getElementID() == zkXMLElement::kScriptCode)
            setCode(child);
    }
}

void zkScripts::addReference(zkXMLNode const& node)
{
    // Built in place by a constructor that reads the node itself, so an element without an href
    // still takes an entry.
    mReferences.emplace_back(mSettings, mCounter, node);
}

// Wide throughout: the code may hold any character.
void zkScripts::setCode(zkXMLNode const& node)
{
    std::wstring code;
    // The parts are joined without a separator: "a=1;" followed by "b=2;" gives "a=1;b=2;".
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& part = node.getChildNode(i);
        if (part.getElementID() == zkXMLElement::kXMLCDATA ||
            part.getElementID() == zkXMLElement::kXMLPCDATA)
            code += part.getElementValue().getWStringSTL();
    }
    // Assigned even when no text was found, so an empty code element clears earlier code.
    mCode = zkString_v3(code, zkString_v3::kEncodingUndefined);
}

zkString_v3 zkScripts::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID   ", mID);
        writer.addVariable(out, "zkString_v3", "mCode ", mCode);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    // Each reference gets one level less: with levels 1 it receives 0 and returns an empty string,
    // so only this object's own lines appear; with 2 the references are printed too.
    for (zkScriptReference const& reference : mReferences)
        out << reference.serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
