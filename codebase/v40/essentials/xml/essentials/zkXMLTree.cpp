/*
 * Reads a whole document in the constructor and can write it out again. The token loop handles
 * what stands outside the root element, that is the declaration, comments and DOCTYPE, and checks
 * their order; everything inside the root is left to mRootNode.parse. The tree is itself the
 * counter from which its nodes take their ids. Reading either reaches the end of the text with a
 * root found or throws, so no half-read tree is left.
 */
#include "zkXMLTree.h"

#include <sstream>

#include "zkErrorConstants.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLData.h"
#include "zkXMLElement.h"

namespace zkGRAPH {

// The root node is built before any token is read and so takes id 1, even if comments stand before
// it in the text; those start at 2.
zkXMLTree::zkXMLTree(zkSettings const& settings, zkString_v3 const& text)
    : mRootNode(*this, zkXMLElement::kZKGRAPH,
                zkString_v3(zkXMLElement::getName(zkXMLElement::kZKGRAPH)), zkXMLAttributes())
{
    zkXMLData data(settings, text);
    bool isRootRead = false;
    for (;;) {
        long const token = data.evaluateNextToken();
        switch (token) {
        case zkXMLConstants::kTokenDeclaration:
            // Tested first, so a second declaration is reported as ambiguous even when it is also
            // misplaced.
            if (mHasXMLDeclaration)
                data.throwException(zkErrorConstants::kXMLDeclarationAmbiguous);
            // A comment or DOCTYPE before the declaration has already left a node in
            // mNodesBeforeRoot, which is how it is noticed here.
            if (!mNodesBeforeRoot.empty() || !mNodesAfterRoot.empty() || isRootRead)
                data.throwException(zkErrorConstants::kXMLDeclarationNotAtTheBeginning);
            for (unsigned long i = 0; i < data.getTokenAttributes().getNumOfAttributes(); ++i) {
                zkXMLAttributes const& attributes = data.getTokenAttributes();
                // The attributes are recognized by id, so their order does not matter. Others are
                // passed over, and a missing one leaves its member at the initial value.
                if (attributes.getID(i) == zkXMLConstants::kAttrConstXMLVersion)
                    mXMLVersion = attributes.getRealValue(i);
                else if (attributes.getID(i) == zkXMLConstants::kAttrConstXMLEncoding)
                    mXMLEncoding = attributes.getSIntValue(i);
            }
            mHasXMLDeclaration = true;
            break;
        // An empty root element is a root without content, not nothing.
        case zkXMLConstants::kTokenElementOpen:
        case zkXMLConstants::kTokenElementEmpty:
            if (isRootRead)
                data.throwException(zkErrorConstants::kXMLElementAmbiguous);
            if (data.getTokenElementID() != zkXMLElement::kZKGRAPH)
                data.throwException(zkErrorConstants::kXMLElementInvalid,
                                    data.getTokenElementName());
            // Must happen before parse, which moves on to other tokens with attributes of their
            // own.
            mRootNode.setAttributes(data.getTokenAttributes());
            // An empty tag has no closing tag to stop at, so parse would read on into whatever
            // follows the root.
            if (token == zkXMLConstants::kTokenElementOpen)
                mRootNode.parse(data);
            isRootRead = true;
            break;
        case zkXMLConstants::kTokenElementClose:
            // The root's own closing tag is consumed by mRootNode.parse, so one seen here has no
            // open element.
            data.throwException(zkErrorConstants::kXMLElementClosingTagInvalid);
        case zkXMLConstants::kTokenComment:
        case zkXMLConstants::kTokenDOCTYPE:
            (isRootRead ? mNodesAfterRoot : mNodesBeforeRoot)
                .emplace_back(*this,
                              token == zkXMLConstants::kTokenComment ? zkXMLElement::kXMLComment
                                                                     : zkXMLElement::kXMLDOCTYPE,
                              data.getTokenValue());
            break;
        case zkXMLConstants::kTokenPCDATA:
            data.throwException(zkErrorConstants::kXMLTextOutsideRootElement);
        case zkXMLConstants::kTokenCDATA:
            data.throwException(zkErrorConstants::kXMLCDATAOutsideRootElement);
        default: // the end of the text
            // A missing root can only be noticed at the end, since comments and DOCTYPE may still
            // be followed by one.
            if (!isRootRead)
                data.throwException(zkErrorConstants::kXMLElementMissing,
                                    mRootNode.getElementName());
            return;
        }
    }
}

// Nodes drop their counter when copied, so the nodes of a tree constructed as a copy can be read
// and written but not parsed into.
zkXMLTree::zkXMLTree(zkXMLTree const& other) = default;
zkXMLTree& zkXMLTree::operator=(zkXMLTree const& other) = default;
zkXMLTree::~zkXMLTree() = default;

zkString_v3 zkXMLTree::getXMLVersionAsString() const
{
    // The stream below would print this value as 1, without the decimal place.
    if (zkMath::isEqual(mXMLVersion, 1.0))
        return zkString_v3("1.0");
    if (zkMath::isEqual(mXMLVersion, 1.1))
        return zkString_v3("1.1");
    std::ostringstream out;
    out << mXMLVersion;
    return zkString_v3(out.str());
}

zkString_v3 zkXMLTree::getXMLEncodingAsString() const
{
    // Every value other than kXMLEncodingUTF16 is written as utf-8.
    return zkString_v3(mXMLEncoding == kXMLEncodingUTF16 ? "utf-16" : "utf-8");
}

zkString_v3 zkXMLTree::toString(bool withComments, zkString_v3 const& lineEnd,
                                zkString_v3 const& indent, long maxDepth) const
{
    zkString_v3 text;
    if (mHasXMLDeclaration)
        text = zkString_v3("<?xml version=\"") + getXMLVersionAsString() +
               zkString_v3("\" encoding=\"") + getXMLEncodingAsString() + zkString_v3("\"?>") +
               lineEnd;
    for (zkXMLNode const& node : mNodesBeforeRoot)
        text += node.toString(0, withComments, lineEnd, indent, maxDepth);
    // All top-level nodes start at depth 0, so a maxDepth of 0 reduces the root to an empty tag
    // with its attributes.
    text += mRootNode.toString(0, withComments, lineEnd, indent, maxDepth);
    for (zkXMLNode const& node : mNodesAfterRoot)
        text += node.toString(0, withComments, lineEnd, indent, maxDepth);
    return text;
}

zkString_v3 zkXMLTree::serialize(long target, long what, long depth, long indent,
                                 zkString_v3 const& path) const
{
    if (depth == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const nested = writer.getNewPath(path, __FILE__);
        // The qualified name selects the part of the base class; an unqualified call would enter
        // this function again.
        out << zkXMLNodeCounter::serialize(target, what, depth - 1, indent + 1, nested);
        writer.addVariable(out, "tReal", "mXMLVersion       ", mXMLVersion);
        writer.addVariable(out, "tSInt", "mXMLEncoding      ", mXMLEncoding);
        writer.addVariable(out, "tBool", "mHasXMLDeclaration", mHasXMLDeclaration);
        for (zkXMLNode const& node : mNodesBeforeRoot)
            out << node.serialize(target, what, depth - 1, indent + 1, nested);
        out << mRootNode.serialize(target, what, depth - 1, indent + 1, nested);
        for (zkXMLNode const& node : mNodesAfterRoot)
            out << node.serialize(target, what, depth - 1, indent + 1, nested);
    }
    writer.addCloseClass(out);
    return out.getString();
}

void zkXMLTree::appendXMLData(zkString_v3 const&, zkString_v3 const&) {}
void zkXMLTree::addNode(zkXMLNode const&, zkString_v3 const&, long) {}
void zkXMLTree::insertNode(zkXMLNode const&, zkString_v3 const&, long) {}
void zkXMLTree::removeNode(zkString_v3 const&) {}

} // namespace zkGRAPH
