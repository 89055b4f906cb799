#include "zkObjText.h"

#include "zkAppearanceParts.h"
#include "zkObjTextElement_ABC.h"
#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextConstants.h"
#include "zkTextOutput.h"
#include "zkTextTruncation.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;

zkObjText::zkObjText(zkObj_ABC const* parent, zkSettings const& settings,
                     zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mX(kXLengthDefault, kXTypeDefault),
      mY(kYLengthDefault, kYTypeDefault), mWidth(kWidthLengthDefault, kWidthTypeDefault),
      mHeight(kHeightLengthDefault, kHeightTypeDefault), mAlignX(kAlignXDefault),
      mAlignY(kAlignYDefault)
{
    setUp(node);
}

zkObjText::zkObjText(zkObjText const& other)
    : zkObjGeo_ABC(other), mX(other.mX), mY(other.mY), mWidth(other.mWidth),
      mHeight(other.mHeight), mAlignX(other.mAlignX), mAlignY(other.mAlignY),
      mTruncation(cloneOf(other.mTruncation))
{
    copyElements(other.getElements());
}

zkObjText& zkObjText::operator=(zkObjText const& other)
{
    if (this != &other) {
        std::unique_ptr<zkTextTruncation> truncation = cloneOf(other.mTruncation);
        zkObjGeo_ABC::operator=(other);
        mX = other.mX;
        mY = other.mY;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mAlignX = other.mAlignX;
        mAlignY = other.mAlignY;
        mTruncation = std::move(truncation);
        deleteElements();
        copyElements(other.getElements());
    }
    return *this;
}

zkObjText::~zkObjText()
{
    deleteElements();
    mTruncation.reset();
}

zkObjText* zkObjText::clone() const
{
    return new zkObjText(*this);
}

void zkObjText::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstX:
            mX = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstY:
            mY = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstWidth:
            mWidth = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstHeight:
            mHeight = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstAlignX:
            mAlignX = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case zkXMLConstants::kAttrConstAlignY:
            mAlignY = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    bool anonymousBlockOpen = false;
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kTextTruncation)
            setTruncation(child);
        else
            mElements.read(*this, child, &anonymousBlockOpen);
    }
}

zkTextTruncation const* zkObjText::getTruncation() const
{
    return &zkAppearanceParts::partOf(mTruncation, "getTruncation", __FILE__, __LINE__);
}

void zkObjText::setTruncation(zkXMLNode const& node)
{
    mTruncation.reset();
    mTruncation = std::make_unique<zkTextTruncation>(getCounter(), node);
}

void zkObjText::copyElements(std::vector<zkObjTextElement_ABC*> const& elements)
{
    mElements.copyElements(*this, elements);
}

void zkObjText::typeset(double width, double height)
{
    for (zkObjTextElement_ABC* element : getElements())
        element->breakLines(width);
    if (!mTruncation || height < 0.0)
        return;
    if (height > 0.5) {
        mTruncation->truncate(this, height);
        return;
    }
    for (zkObjTextElement_ABC* element : getElements())
        element->removeAllLines();
}

void zkObjText::calculateElementFrames()
{
    double const maxWidth = mWidth.isAutomatic() ? zkTextConstants::kNoMaxWidth : getWidth();
    double const x = getX();
    double y = getY();
    for (zkObjTextElement_ABC* element : getElements()) {
        zkSize2D const& size = element->getSize(maxWidth);
        double left = x - 0.5 * size.getWidth();
        if (mAlignX == zkAlignment2D::kLeft)
            left = x;
        else if (mAlignX == zkAlignment2D::kRight)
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
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kXLengthDefault", kXLengthDefault);
        writer.addConstant(out, "tSInt", "kXTypeDefault  ", kXTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kYLengthDefault", kYLengthDefault);
        writer.addConstant(out, "tSInt", "kYTypeDefault  ", kYTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kWidthLengthMin    ", kWidthLengthMin);
        writer.addConstant(out, "tReal", "kWidthLengthMax    ", kWidthLengthMax);
        writer.addConstant(out, "tReal", "kWidthLengthDefault", kWidthLengthDefault);
        writer.addConstant(out, "tSInt", "kWidthTypeDefault  ", kWidthTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kHeightLengthMin    ", kHeightLengthMin);
        writer.addConstant(out, "tReal", "kHeightLengthMax    ", kHeightLengthMax);
        writer.addConstant(out, "tReal", "kHeightLengthDefault", kHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kHeightTypeDefault  ", kHeightTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tSInt", "kAlignXDefault", static_cast<long>(kAlignXDefault));
        writer.addConstant(out, "tSInt", "kAlignYDefault", static_cast<long>(kAlignYDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mX     ", mX);
        writer.addVariable(out, "zkLength", "mY     ", mY);
        writer.addVariable(out, "zkLength", "mWidth ", mWidth);
        writer.addVariable(out, "zkLength", "mHeight", mHeight);
        writer.addVariable(out, "tSInt", "mAlignX", static_cast<long>(mAlignX));
        writer.addVariable(out, "tSInt", "mAlignY", static_cast<long>(mAlignY));
        zkAppearanceParts::addPart(writer, out, "zkTextTruncation*", "mTruncation",
                                   mTruncation.get(), target, what, levels, indent, childPath);
        mElements.serialize(out, target, what, levels, indent, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
