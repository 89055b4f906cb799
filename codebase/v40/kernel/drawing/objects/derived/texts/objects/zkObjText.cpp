/*
 * Builds a text from its XML node and lays it out in separate steps. setUp fills mFrame from the
 * attributes and mContent from the children; later methods read position, width and alignment from
 * the first and the elements from the second. For layout, typeset breaks and cuts the lines,
 * calculateElementFrames measures and anchors the elements, and calculateBounds merges their
 * frames. None of the three calls another, so the caller has to keep that order.
 */
#include "zkObjText.h"

#include "zkObjTextElement_ABC.h"
#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextConstants.h"
#include "zkTextOutput.h"
#include "zkTextTruncation.h"
#include "zkXMLAttributes.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjText::zkObjText(zkObj_ABC const* parent, zkSettings const& settings,
                     zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node),
      mFrame(zkTextFrame::defaultsOf<zkObjText>())
{
    setUp(node);
}

zkObjText::zkObjText(zkObjText const& other)
    : zkObjGeo_ABC(other), mFrame(other.mFrame)
{
    // Done in the body, once the base is complete, because the cloned elements take this text as
    // their parent.
    mContent.copyFrom(*this, other.mContent);
}

zkObjText& zkObjText::operator=(zkObjText const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mFrame = other.mFrame;
        mContent.copyFrom(*this, other.mContent);
    }
    return *this;
}

zkObjText::~zkObjText() = default;

zkObjText* zkObjText::clone() const
{
    return new zkObjText(*this);
}

void zkObjText::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        mFrame.setUp(attributes, i);
    // The flag outlives each read so that neighbouring loose pieces share a block: character data,
    // a span, a text_block and more character data give three elements, the outer two anonymous.
    bool anonymousBlockOpen = false;
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        mContent.read(*this, node.getChildNode(i), &anonymousBlockOpen);
}

zkTextTruncation const* zkObjText::getTruncation() const
{
    return mContent.getTruncation(__FILE__);
}

void zkObjText::typeset(double width, double height)
{
    for (zkObjTextElement_ABC* element : getElements())
        element->breakLines(width);
    zkTextTruncation const* const truncation = mContent.getTruncation();
    // Without a truncation rule the height has no effect: typeset(200, 0) keeps every line then,
    // but removes them all once a rule is set.
    if (truncation == nullptr || height < 0.0)
        return;
    if (height > 0.5) {
        truncation->truncate(this, height);
        return;
    }
    for (zkObjTextElement_ABC* element : getElements())
        element->removeAllLines();
}

void zkObjText::calculateElementFrames()
{
    // An automatic width has no usable length, its default being -1, so the elements are measured
    // against kNoMaxWidth instead.
    double const maxWidth =
        mFrame.getWidth().isAutomatic() ? zkTextConstants::kNoMaxWidth : getWidth();
    double const x = getX();
    double y = getY();
    for (zkObjTextElement_ABC* element : getElements()) {
        zkSize2D const& size = element->getSize(maxWidth);
        // Starts from the centred case, which also serves any alignment other than left or right.
        // With x at 100 and an element 40 wide, left becomes 80 when centred, 100 for left and 60
        // for right.
        double left = x - 0.5 * size.getWidth();
        if (getAlignX() == zkAlignment2D::kLeft)
            left = x;
        else if (getAlignX() == zkAlignment2D::kRight)
            left = x - size.getWidth();
        element->setAnchorPoint(zkPoint2D(left, y));
        y += size.getHeight() + element->getSpaceY();
    }
}

void zkObjText::calculateBounds(zkRect2D& bounds) const
{
    bounds.reset();
    for (zkObjTextElement_ABC const* element : getElements())
        bounds.merge(element->getFrame());
    if (bounds.isEmpty() || !hasTransformations())
        return;
    // A turned rectangle needs a new upright one around it, so the transform is applied to an
    // outline: 40 by 20 turned by 90 degrees gives 20 by 40.
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    outline.addRect(bounds.getLeft(), bounds.getTop(), bounds.getWidth(), bounds.getHeight());
    transformPath(outline);
    bounds = outline.getBounds();
}

void zkObjText::output(zkTaskObjOutput& task) const
{
    zkTextOutput::output(*this, task);
}

zkString_v3 zkObjText::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants())
        zkTextFrame::serializeConstants<zkObjText>(writer, out);
    if (writer.doAddVariables()) {
        mFrame.serialize(writer, out);
        mContent.serializeTruncation(writer, out, target, what, levels, indent, childPath);
        mContent.serializeElements(out, target, what, levels, indent, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
