/*
 * Builds a shape from its XML node, with the outline in mPath and the truncation and text elements
 * in mContent. The element work, from reading children to cloning and serializing, is passed on to
 * mContent, which is given this shape wherever an element needs a parent. Drawing goes through
 * zkTextOutput.
 */
#include "zkObjTextShape.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextOutput.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjTextShape::zkObjTextShape(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mPath(zkPath2D::kFillRuleNonZero)
{
    setUp(node);
}

zkObjTextShape::zkObjTextShape(zkObjTextShape const& other)
    : zkObjGeo_ABC(other), mPath(other.mPath)
{
    // mContent starts out empty and is filled here, after the base is copied, since the clones are
    // parented to this shape.
    mContent.copyFrom(*this, other.mContent);
}

zkObjTextShape& zkObjTextShape::operator=(zkObjTextShape const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mPath = other.mPath;
        mContent.copyFrom(*this, other.mContent);
    }
    return *this;
}

zkObjTextShape::~zkObjTextShape() = default;

zkObjTextShape* zkObjTextShape::clone() const
{
    return new zkObjTextShape(*this);
}

void zkObjTextShape::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Other attributes are passed over here; without path data the outline stays as constructed,
    // with the non-zero fill rule.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstPathData)
            mPath = attributes.getPath2D(i);
    // Shared by all reads of this loop, so a span directly after character data joins its block,
    // while one after a text_table starts a new block.
    bool anonymousBlockOpen = false;
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        mContent.read(*this, node.getChildNode(i), &anonymousBlockOpen);
}

zkTextTruncation const* zkObjTextShape::getTruncation() const
{
    return mContent.getTruncation(__FILE__);
}

void zkObjTextShape::output(zkTaskObjOutput& task) const
{
    zkTextOutput::output(*this, task);
}

void zkObjTextShape::calculateBounds(zkRect2D& bounds) const
{
    bounds.reset();
}

zkString_v3 zkObjTextShape::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPath2D", "mPath", mPath);
        mContent.serializeTruncation(writer, out, target, what, levels, indent, childPath);
        mContent.serializeElements(out, target, what, levels, indent, childPath);
    }
    // The base part comes last, nested one step deeper and with one level less; at levels 1 it is
    // handed 0, the value that makes this method return an empty string.
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
