/*
 * Reads a flow's children into two separate stores, the boxes in mBoxes and the truncation and
 * text elements in mContent, and copies, draws and serializes from them. Boxes are held by value
 * and name the flow as their parent, so copying the vector has to be followed by adoptBoxes. The
 * elements get their parent through mContent.copyFrom instead.
 */
#include "zkObjTextFlow.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextOutput.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjTextFlow::zkObjTextFlow(zkObj_ABC const* parent, zkSettings const& settings,
                             zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node)
{
    setUp(node);
}

zkObjTextFlow::zkObjTextFlow(zkObjTextFlow const& other)
    : zkObjGeo_ABC(other), mBoxes(other.mBoxes)
{
    mContent.copyFrom(*this, other.mContent);
    adoptBoxes();
}

zkObjTextFlow& zkObjTextFlow::operator=(zkObjTextFlow const& other)
{
    if (this != &other) {
        // Copied before anything of this flow changes, so a failure while copying the boxes leaves
        // it as it was. After the swap the old boxes are destroyed with this local.
        std::vector<zkObjTextBox> boxes(other.mBoxes);
        zkObjGeo_ABC::operator=(other);
        mContent.copyFrom(*this, other.mContent);
        mBoxes.swap(boxes);
        adoptBoxes();
    }
    return *this;
}

zkObjTextFlow::~zkObjTextFlow() = default;

zkObjTextFlow* zkObjTextFlow::clone() const
{
    return new zkObjTextFlow(*this);
}

void zkObjTextFlow::adoptBoxes()
{
    for (zkObjTextBox& box : mBoxes)
        setParentOf(box, this);
}

void zkObjTextFlow::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // Boxes and elements keep their order only among themselves: a block, a box and a block
        // end up as one box and two elements, with nothing recording that the box stood between
        // them.
        if (child.getElementID() == zkXMLElement::kTextBox)
            mBoxes.push_back(zkObjTextBox(this, getSettings(), getCounter(), child));
        else
            mContent.read(*this, child, nullptr);
    }
}

zkTextTruncation const* zkObjTextFlow::getTruncation() const
{
    return mContent.getTruncation(__FILE__);
}

void zkObjTextFlow::output(zkTaskObjOutput& task) const
{
    zkTextOutput::output(*this, task);
}

void zkObjTextFlow::calculateBounds(zkRect2D& bounds) const
{
    bounds.reset();
}

zkString_v3 zkObjTextFlow::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        mContent.serializeTruncation(writer, out, target, what, levels, indent, childPath);
        // Boxes are written ahead of the elements wherever they stood in the document, and with
        // one level less, so levels 1 hands them 0.
        for (zkObjTextBox const& box : mBoxes)
            out << box.serialize(target, what, levels - 1, indent + 1, childPath);
        mContent.serializeElements(out, target, what, levels, indent, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
