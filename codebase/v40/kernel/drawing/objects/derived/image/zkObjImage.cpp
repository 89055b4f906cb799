#include "zkObjImage.h"

#include "zkAppearanceParts.h"
#include "zkImageData.h"
#include "zkImageMapping.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjImage::zkObjImage(zkObj_ABC const* parent, zkSettings const& settings,
                       zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mX(kXLengthDefault, kXTypeDefault),
      mY(kYLengthDefault, kYTypeDefault), mWidth(kWidthLengthDefault, kWidthTypeDefault),
      mHeight(kHeightLengthDefault, kHeightTypeDefault), mOpacity(kOpacityDefault)
{
    setUp(node);
}

zkObjImage::zkObjImage(zkObjImage const& other)
    : zkObjGeo_ABC(other), mX(other.mX), mY(other.mY), mWidth(other.mWidth),
      mHeight(other.mHeight), mSource(other.mSource), mOpacity(other.mOpacity),
      mData(zkAppearanceParts::cloneOf(other.mData)),
      mMapping(zkAppearanceParts::cloneOf(other.mMapping))
{
}

zkObjImage& zkObjImage::operator=(zkObjImage const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mX = other.mX;
        mY = other.mY;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mSource = other.mSource;
        mOpacity = other.mOpacity;
        mData = zkAppearanceParts::cloneOf(other.mData);
        mMapping = zkAppearanceParts::cloneOf(other.mMapping);
    }
    return *this;
}

zkObjImage::~zkObjImage() = default;

zkObjImage* zkObjImage::clone() const
{
    return new zkObjImage(*this);
}

void zkObjImage::setUp(zkXMLNode const& node)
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
        case zkXMLConstants::kAttrConstSource:
            mSource = attributes.getString(i);
            break;
        case zkXMLConstants::kAttrConstOpacity:
            mOpacity = attributes.getRealValue(i);
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kImageData:
            setData(child);
            break;
        case zkXMLElement::kImageMapping:
            setMapping(child);
            break;
        default:
            break;
        }
    }
}

void zkObjImage::setData(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mData, getSettings(), getCounter(), node);
}

void zkObjImage::setMapping(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mMapping, getSettings(), getCounter(), node);
}

zkImageData const& zkObjImage::getData() const
{
    return zkAppearanceParts::partOf(mData, "getData", __FILE__, __LINE__);
}

zkImageMapping const& zkObjImage::getMapping() const
{
    return zkAppearanceParts::partOf(mMapping, "getMapping", __FILE__, __LINE__);
}

double zkObjImage::getX() const
{
    return mX.getLength(getRefLengthX());
}

double zkObjImage::getY() const
{
    return mY.getLength(getRefLengthY());
}

double zkObjImage::getWidth() const
{
    return mWidth.getLength(getRefLengthX());
}

double zkObjImage::getHeight() const
{
    return mHeight.getLength(getRefLengthY());
}

void zkObjImage::output(zkTaskObjOutput&) const {}

void zkObjImage::search(zkTaskObjSearch&) const {}

void zkObjImage::calculateBounds(zkRect2D& bounds) const
{
    bounds.set(getX(), getY(), getWidth(), getHeight());
}

zkString_v3 zkObjImage::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kXLengthDefault     ", kXLengthDefault);
        writer.addConstant(out, "tSInt", "kXTypeDefault       ", kXTypeDefault);
        writer.addConstant(out, "tReal", "kYLengthDefault     ", kYLengthDefault);
        writer.addConstant(out, "tSInt", "kYTypeDefault       ", kYTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kWidthLengthMin     ", kWidthLengthMin);
        writer.addConstant(out, "tReal", "kWidthLengthMax     ", kWidthLengthMax);
        writer.addConstant(out, "tReal", "kWidthLengthDefault ", kWidthLengthDefault);
        writer.addConstant(out, "tSInt", "kWidthTypeDefault   ", kWidthTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kHeightLengthMin    ", kHeightLengthMin);
        writer.addConstant(out, "tReal", "kHeightLengthMax    ", kHeightLengthMax);
        writer.addConstant(out, "tReal", "kHeightLengthDefault", kHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kHeightTypeDefault  ", kHeightTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kOpacityDefault     ", kOpacityDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        using zkAppearanceParts::addPart;
        writer.addVariable(out, "zkLength", "mX      ", mX);
        writer.addVariable(out, "zkLength", "mY      ", mY);
        writer.addVariable(out, "zkLength", "mWidth  ", mWidth);
        writer.addVariable(out, "zkLength", "mHeight ", mHeight);
        writer.addVariable(out, "zkString_v3", "mSource ", mSource);
        writer.addVariable(out, "tReal", "mOpacity", mOpacity);
        addPart(writer, out, "zkImageData*", "mData   ", mData.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkImageMapping*", "mMapping", mMapping.get(), target, what,
                levels, indent, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
