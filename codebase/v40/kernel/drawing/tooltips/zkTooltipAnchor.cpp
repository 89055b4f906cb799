#include "zkTooltipAnchor.h"

#include "zkAppearanceParts.h"
#include "zkObjTooltipMarker.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkTooltipAnchor::zkTooltipAnchor(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : mIdentity(settings, counter, node), mPosition(kPositionAutomatic),
      mLabelAlignX(kLabelAlignXDefault), mLabelAlignY(kLabelAlignYDefault),
      mLabelGapX(kLabelGapXLengthDefault, kLabelGapXTypeDefault),
      mLabelGapY(kLabelGapYLengthDefault, kLabelGapYTypeDefault), mAnchorType(0),
      mRefLengthX(1.0), mRefLengthY(1.0)
{
    setUp(node);
}

zkTooltipAnchor::zkTooltipAnchor(zkTooltipAnchor const& other)
    : mIdentity(other.mIdentity), mPosition(other.mPosition), mLabelAlignX(other.mLabelAlignX),
      mLabelAlignY(other.mLabelAlignY), mLabelGapX(other.mLabelGapX),
      mLabelGapY(other.mLabelGapY), mMarker(zkAppearanceParts::cloneOf(other.mMarker)),
      mAnchorType(other.mAnchorType), mAnchorCoords(other.mAnchorCoords),
      mLabelGaps(other.mLabelGaps), mRefLengthX(other.mRefLengthX),
      mRefLengthY(other.mRefLengthY)
{
}

zkTooltipAnchor& zkTooltipAnchor::operator=(zkTooltipAnchor const& other)
{
    if (this != &other) {
        std::unique_ptr<zkObjTooltipMarker> marker = zkAppearanceParts::cloneOf(other.mMarker);
        mIdentity = other.mIdentity;
        mPosition = other.mPosition;
        mLabelAlignX = other.mLabelAlignX;
        mLabelAlignY = other.mLabelAlignY;
        mLabelGapX = other.mLabelGapX;
        mLabelGapY = other.mLabelGapY;
        mMarker = std::move(marker);
        mAnchorType = other.mAnchorType;
        mAnchorCoords = other.mAnchorCoords;
        mLabelGaps = other.mLabelGaps;
        mRefLengthX = other.mRefLengthX;
        mRefLengthY = other.mRefLengthY;
    }
    return *this;
}

zkTooltipAnchor::~zkTooltipAnchor() = default;

zkTooltipAnchor* zkTooltipAnchor::clone() const
{
    return new zkTooltipAnchor(*this);
}

void zkTooltipAnchor::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstTooltipsPosition:
            mPosition = attributes.getLocation2D(i);
            break;
        case zkXMLConstants::kAttrConstTooltipsLabelAlignX:
            mLabelAlignX = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case zkXMLConstants::kAttrConstTooltipsLabelAlignY:
            mLabelAlignY = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case zkXMLConstants::kAttrConstTooltipsLabelGapX:
            mLabelGapX = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstTooltipsLabelGapY:
            mLabelGapY = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() == zkXMLElement::kTooltipMarker)
            setMarker(node.getChildNode(i));
}

void zkTooltipAnchor::setMarker(zkXMLNode const& node)
{
    mMarker.reset();
    mMarker = std::make_unique<zkObjTooltipMarker>(nullptr, getSettings(), getCounter(), node);
}

zkObjTooltipMarker const& zkTooltipAnchor::getMarker() const
{
    return zkAppearanceParts::partOf(mMarker, "getMarker", __FILE__, __LINE__);
}

void zkTooltipAnchor::setRefSize(zkSize2D const& size)
{
    mRefLengthX = size.getWidth();
    mRefLengthY = size.getHeight();
}

zkString_v3 zkTooltipAnchor::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kPositionDefault       ",
                           static_cast<long>(kPositionDefault));
        writer.addConstant(out, "tSInt", "kLabelAlignXDefault    ",
                           static_cast<long>(kLabelAlignXDefault));
        writer.addConstant(out, "tSInt", "kLabelAlignYDefault    ",
                           static_cast<long>(kLabelAlignYDefault));
        writer.addConstant(out, "tReal", "kLabelGapXLengthDefault", kLabelGapXLengthDefault);
        writer.addConstant(out, "tSInt", "kLabelGapXTypeDefault  ", kLabelGapXTypeDefault);
        writer.addConstant(out, "tReal", "kLabelGapYLengthDefault", kLabelGapYLengthDefault);
        writer.addConstant(out, "tSInt", "kLabelGapYTypeDefault  ", kLabelGapYTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tSInt", "mLabelAlignX", static_cast<long>(mLabelAlignX));
        writer.addVariable(out, "tSInt", "mLabelAlignY", static_cast<long>(mLabelAlignY));
        writer.addVariable(out, "zkLength", "mLabelGapX  ", mLabelGapX);
        writer.addVariable(out, "zkLength", "mLabelGapY  ", mLabelGapY);
        out << mPosition.serialize(target, what, levels - 1, indent + 1, childPath);
        zkAppearanceParts::addPart(writer, out, "zkObjTooltipMarker*", "mMarker", mMarker.get(),
                                   target, what, levels, indent, childPath);
        writer.addVariable(out, "tSInt", "mAnchorType ", static_cast<long>(mAnchorType));
        writer.addVariable(out, "zkPoint2D", "mAnchorCoords", mAnchorCoords);
        writer.addVariable(out, "zkPoint2D", "mLabelGaps  ", mLabelGaps);
        writer.addVariable(out, "tReal", "mRefLengthX ", mRefLengthX);
        writer.addVariable(out, "tReal", "mRefLengthY ", mRefLengthY);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
