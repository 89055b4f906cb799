/*
 * Reads the position, size and alignment of one box into a frame and answers for them from there.
 * The frame starts from the defaults tied to this class, and setUp then offers it the node's
 * attributes one at a time, after the base constructor has had the same node. Lengths stay
 * unresolved in the frame, so the getters work them out against the reference lengths at each
 * call.
 */
#include "zkObjTextBox.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjTextBox::zkObjTextBox(zkObj_ABC const* parent, zkSettings const& settings,
                           zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node),
      mFrame(zkTextFrame::defaultsOf<zkObjTextBox>())
{
    setUp(node);
}

// Memberwise copying is enough: the box adds only a frame held by value, with no spans to
// re-parent as in a text block.
zkObjTextBox::zkObjTextBox(zkObjTextBox const& other) = default;

zkObjTextBox& zkObjTextBox::operator=(zkObjTextBox const& other) = default;

zkObjTextBox::~zkObjTextBox() = default;

zkObjTextBox* zkObjTextBox::clone() const
{
    return new zkObjTextBox(*this);
}

void zkObjTextBox::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        mFrame.setUp(attributes, i);
}

void zkObjTextBox::output(zkTaskObjOutput&) const {}

void zkObjTextBox::calculateBounds(zkRect2D& bounds) const
{
    bounds.reset();
}

zkString_v3 zkObjTextBox::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants())
        zkTextFrame::serializeConstants<zkObjTextBox>(writer, out);
    // The frame belongs to the box's own level, so it is written without a levels count.
    if (writer.doAddVariables())
        mFrame.serialize(writer, out);
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
