/*
 * Builds the node tree from a token stream and writes it back out. One zkXMLData is shared by the
 * whole recursion: parse takes tokens from it until this element's closing tag, has verifyChild
 * judge each element child before storing it, and calls itself for a child that has content. It
 * must be called just after the element's opening tag was read. toString turns a finished tree
 * into markup, serialize into a listing of its members.
 */
#include "zkXMLNode.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLData.h"
#include "zkXMLElement.h"

namespace zkGRAPH {

namespace {

zkString_v3 nameOf(long elementID)
{
    return zkString_v3(zkXMLElement::getName(elementID));
}

// Text is stored with its references resolved: written back as it is, a "<" or "&" in it
// would be read as markup.
zkString_v3 escaped(zkString_v3 const& text)
{
    std::wstring const raw = text.getWStringSTL();
    if (raw.find_first_of(L"&<>") == std::wstring::npos)
        return text;
    std::wstring out;
    out.reserve(raw.size() + 16);
    // A single pass reads only the original characters, so the ampersand of an inserted reference
    // is not escaped a second time. Replacing one character kind after another in the whole string
    // would have to start with the ampersand.
    for (wchar_t const c : raw) {
        if (c == L'&')
            out += L"&amp;";
        else if (c == L'<')
            out += L"&lt;";
        else if (c == L'>')
            out += L"&gt;";
        else
            out += c;
    }
    return zkString_v3(out);
}

// The node kind of a text, CDATA, DOCTYPE or comment token.
long pseudoElementID(long token)
{
    switch (token) {
    case zkXMLConstants::kTokenPCDATA:
        return zkXMLElement::kXMLPCDATA;
    case zkXMLConstants::kTokenCDATA:
        return zkXMLElement::kXMLCDATA;
    case zkXMLConstants::kTokenDOCTYPE:
        return zkXMLElement::kXMLDOCTYPE;
    // parse passes only four token kinds, so this stands for the comment token. A further kind
    // sent here without its own case would become a comment, which toString can leave out.
    default:
        return zkXMLElement::kXMLComment;
    }
}

zkString_v3 repeated(zkString_v3 const& text, long count)
{
    zkString_v3 out;
    for (long i = 0; i < count; ++i)
        out += text;
    return out;
}

} // namespace

zkString_v3 zkXMLNodeCounter::serialize(long target, long what, long depth, long indent,
                                        zkString_v3 const& path) const
{
    if (depth == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mNodeID", mNodeID);
    writer.addCloseClass(out);
    return out.getString();
}

zkXMLNode::zkXMLNode(zkXMLNodeCounter& counter, long elementID, zkString_v3 const& elementName,
                     zkXMLAttributes const& attributes)
    : mCounter(&counter),
      mNodeID(counter.getNewNodeID()),
      mElementID(elementID),
      mElementName(elementName),
      mElementValue(),
      mAttributes(attributes),
      mChildNodes()
{
}

// Without attributes as a fourth argument the string is the value, not the name; an element built
// with this overload would be written without a name.
zkXMLNode::zkXMLNode(zkXMLNodeCounter& counter, long elementID, zkString_v3 const& elementValue)
    : mCounter(&counter),
      mNodeID(counter.getNewNodeID()),
      mElementID(elementID),
      mElementName(),
      mElementValue(elementValue),
      mAttributes(),
      mChildNodes()
{
}

// The children are copied through this constructor as well, so no node of the copied subtree has a
// counter and parse refuses them all. The node ids are repeated, not renewed.
zkXMLNode::zkXMLNode(zkXMLNode const& other)
    : mCounter(nullptr),
      mNodeID(other.mNodeID),
      mElementID(other.mElementID),
      mElementName(other.mElementName),
      mElementValue(other.mElementValue),
      mAttributes(other.mAttributes),
      mChildNodes(other.mChildNodes)
{
}

zkXMLNode& zkXMLNode::operator=(zkXMLNode const& other)
{
    if (this == &other)
        return *this;
    // mCounter is left alone: this node stays with the counter it already has, whatever document
    // the source came from.
    mNodeID = other.mNodeID;
    mElementID = other.mElementID;
    mElementName = other.mElementName;
    mElementValue = other.mElementValue;
    mAttributes = other.mAttributes;
    mChildNodes = other.mChildNodes;
    return *this;
}

zkXMLNode::~zkXMLNode() = default;

zkXMLNode const& zkXMLNode::getChildNode(unsigned long index) const
{
    // The index is unsigned, so a negative number passed in wraps to a huge one and is caught here
    // too. Without children even index 0 throws.
    if (index >= mChildNodes.size()) {
        zkDictionary info;
        info.addProperty("mChildNodes.size()", static_cast<unsigned long>(mChildNodes.size()));
        info.addProperty("index", index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getChildNode",
                          __FILE__, info);
    }
    return mChildNodes[index];
}

// ---- reading ----

void zkXMLNode::parse(zkXMLData& data)
{
    if (mCounter == nullptr) // a copy: its document may be gone
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "parse", __FILE__,
                          zkDictionary());
    // Holds element children only. Text, comments and the like are stored without a check and do
    // not count when the next element child is judged.
    std::vector<long> childIDs;
    for (;;) {
        long const token = data.evaluateNextToken();
        switch (token) {
        case zkXMLConstants::kTokenElementOpen:
        case zkXMLConstants::kTokenElementEmpty: {
            bool const isEmptyTag = token == zkXMLConstants::kTokenElementEmpty;
            // Id and name are kept here because reading the child's content replaces the current
            // token; both are needed again when the closing tag is compared.
            long const childID = data.getTokenElementID();
            zkString_v3 const childName = data.getTokenElementName();
            childIDs.push_back(childID);
            // The new id is already in the list, since verifyChild takes the last entry as the
            // newcomer, but no node exists yet: a refused child uses up no node id.
            verifyChild(data, childIDs, isEmptyTag);
            // The vector may reallocate here. It then moves the earlier children, because their
            // move constructor is noexcept, and so they keep their counter, which a copy would
            // lose.
            mChildNodes.emplace_back(*mCounter, childID, childName, data.getTokenAttributes());
            if (isEmptyTag)
                break;
            // The stack holds a bottom entry besides the open elements.
            if (data.getElementIDStack().size() - 1 > kNumOfOpenElementsMax)
                data.throwException(zkErrorConstants::kXMLSyntaxError,
                                    zkString_v3("element nesting deeper than 1024"));
            mChildNodes.back().parse(data);
            // The child's parse returned with a closing tag as the current token. If child 117 met
            // a closing tag with id 16, the ids differ and the opened child's name is reported.
            if (data.getTokenElementID() != childID)
                data.throwException(zkErrorConstants::kXMLElementNamesMismatch, childName);
            break;
        }
        case zkXMLConstants::kTokenElementClose:
            return;
        case zkXMLConstants::kTokenPCDATA:
        case zkXMLConstants::kTokenCDATA:
        case zkXMLConstants::kTokenDOCTYPE:
        case zkXMLConstants::kTokenComment:
            mChildNodes.emplace_back(*mCounter, pseudoElementID(token), data.getTokenValue());
            break;
        // The top of the stack is the innermost element still open. No break follows: the code
        // relies on throwException not returning.
        case zkXMLConstants::kTokenEndOfData:
            data.throwException(zkErrorConstants::kXMLElementClosingTagMissing,
                                "</" + nameOf(data.getElementIDStack().back()) +
                                    zkString_v3(">"));
        default:
            data.throwException(zkErrorConstants::kXMLElementNamesMismatch,
                                data.getTokenElementName());
        }
    }
}

void zkXMLNode::verifyChild(zkXMLData& data, std::vector<long> const& childIDs,
                            bool isEmptyTag) const
{
    long const answer = zkXMLElement(mElementID).verifyChildElement(childIDs);
    if (answer == zkErrorConstants::kNoError)
        return;
    long const childID = childIDs.back();
    if (isEmptyTag) {
        std::vector<long> const& stack = data.getElementIDStack();
        // The size test keeps the unsigned index from wrapping. With a stack ending in 137, 138,
        // an empty child 137 is reported as a missing closing tag of this element, not as an
        // invalid child.
        if (stack.size() >= 2 && stack[stack.size() - 2] == childID)
            data.throwException(zkErrorConstants::kXMLElementClosingTagMissing, mElementName);
        data.throwException(zkErrorConstants::kXMLElementChildInvalid,
                            nameOf(childID) + zkString_v3(" ") + mElementName);
    }
    zkString_v3 children;
    for (long const id : childIDs)
        children += "<" + nameOf(id) + zkString_v3("> ");
    if (answer == zkErrorConstants::kXMLElementChildAmbiguous)
        data.throwException(answer, "<" + mElementName +
                                        zkString_v3("> has more than one child element: ") +
                                        children);
    if (answer == zkErrorConstants::kXMLElementChildInvalid)
        data.throwException(answer, "<" + mElementName +
                                        zkString_v3("> has an invalid child element: <") +
                                        nameOf(childID) + zkString_v3(">"));
    // Any other answer is reported as a syntax error, so its own code does not reach the caller.
    data.throwException(zkErrorConstants::kXMLSyntaxError,
                        "Error in element <" + mElementName + zkString_v3(">: ") + children);
}

// ---- writing ----

zkString_v3 zkXMLNode::toString(long depth, bool withComments, zkString_v3 const& lineEnd,
                                zkString_v3 const& indent, long maxDepth) const
{
    zkString_v3 const prefix = repeated(indent, depth);
    switch (mElementID) {
    case zkXMLElement::kXMLComment:
        // A suppressed comment gives nothing at all, not even the line end, so no blank line stays
        // behind.
        return withComments ? prefix + zkString_v3("<!--") + mElementValue +
                                  zkString_v3("-->") + lineEnd
                            : zkString_v3();
    case zkXMLElement::kXMLDOCTYPE:
        return prefix + zkString_v3("<!DOCTYPE ") + mElementValue + zkString_v3(">") + lineEnd;
    case zkXMLElement::kXMLCDATA:
        return prefix + zkString_v3("<![CDATA[") + mElementValue + zkString_v3("]]>") + lineEnd;
    case zkXMLElement::kXMLPCDATA:
        return prefix + escaped(mElementValue) + lineEnd;
    default:
        break;
    }
    zkString_v3 const open = prefix + zkString_v3("<") + mElementName + mAttributes.toString();
    // Only equality counts, so a negative maxDepth never matches and the whole tree is written.
    // With maxDepth 1 the element children of the root become empty tags, while text at that depth
    // is still written in full because it returned above.
    if (depth == maxDepth)
        return open + zkString_v3("/>") + lineEnd;
    zkString_v3 children;
    for (zkXMLNode const& child : mChildNodes)
        children += child.toString(depth + 1, withComments, lineEnd, indent, maxDepth);
    // Tests the written text, not mChildNodes: an element whose children are all suppressed
    // comments also becomes an empty tag.
    if (children.isEmpty())
        return open + zkString_v3("/>") + lineEnd;
    return open + zkString_v3(">") + lineEnd + children + prefix + zkString_v3("</") +
           mElementName + zkString_v3(">") + lineEnd;
}

zkString_v3 zkXMLNode::serialize(long target, long what, long depth, long indent,
                                 zkString_v3 const& path) const
{
    // Each level passes on one less, so 0 ends the listing; a negative depth does not get there
    // and lists everything.
    if (depth == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt   ", "mNodeID      ", mNodeID);
        writer.addVariable(out, "tSInt   ", "mElementID   ", mElementID);
        writer.addVariable(out, "zkString_v3", "mElementName ", mElementName);
        writer.addVariable(out, "zkString_v3", "mElementValue", mElementValue);
        zkString_v3 const nested = writer.getNewPath(path, __FILE__);
        out << mAttributes.serialize(target, what, depth - 1, indent + 1, nested);
        for (zkXMLNode const& child : mChildNodes)
            out << child.serialize(target, what, depth - 1, indent + 1, nested);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
