/*
 * Turns one line element into a family of parallel lines and computes the segments that hatch a
 * given rectangle. The constructor first builds a stroke from the element itself, and setUp()
 * replaces it when there is a stroke child. The gap and offset are resolved on each read, so
 * setRefSize() has to come before getHatchingPath() if either is a percentage. The path holds
 * geometry only; its stroke is fetched separately through getStroke().
 */
#include "zkPatternHatchingLine.h"

#include <algorithm>
#include <cmath>

#include "zkAppearanceParts.h"
#include "zkMath.h"
#include "zkPoint2D.h"
#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"
#include "zkStroke.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPatternHatchingLine::zkPatternHatchingLine(zkSettings const& settings,
                                             zkObjectCounter& counter, zkXMLNode const& node)
    : mIdentity(settings, counter, node), mAngle(kAngleDefault),
      mGap(kGapValueDefault, kGapTypeDefault), mOffset(kOffsetValueDefault, kOffsetTypeDefault),
      mStroke(std::make_unique<zkStroke>(settings, counter, node)), mRefLength(1.0)
{
    setUp(node);
}

zkPatternHatchingLine::zkPatternHatchingLine(zkPatternHatchingLine const& other)
    : mIdentity(other.mIdentity), mAngle(other.mAngle), mGap(other.mGap),
      mOffset(other.mOffset), mStroke(zkAppearanceParts::cloneOf(other.mStroke)),
      mRefLength(other.mRefLength)
{
}

zkPatternHatchingLine& zkPatternHatchingLine::operator=(zkPatternHatchingLine const& other)
{
    if (this != &other) {
        // Cloned before any member changes, so if cloning throws this line still has its old
        // stroke and values.
        std::unique_ptr<zkStroke> stroke = zkAppearanceParts::cloneOf(other.mStroke);
        mIdentity = other.mIdentity;
        mAngle = other.mAngle;
        mGap = other.mGap;
        mOffset = other.mOffset;
        mStroke = std::move(stroke);
        mRefLength = other.mRefLength;
    }
    return *this;
}

zkPatternHatchingLine::~zkPatternHatchingLine() = default;

zkPatternHatchingLine* zkPatternHatchingLine::clone() const
{
    return new zkPatternHatchingLine(*this);
}

void zkPatternHatchingLine::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstAngle:
            mAngle = attributes.getRealValue(i);
            break;
        case C::kAttrConstGap:
            mGap = attributes.getLength(i);
            break;
        case C::kAttrConstOffset:
            mOffset = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
    // With several stroke children the last one wins.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() == zkXMLElement::kStroke)
            setStroke(node.getChildNode(i));
}

void zkPatternHatchingLine::setStroke(zkXMLNode const& node)
{
    // The old stroke is destroyed before the new one is built; if building throws, mStroke stays
    // null and hasStroke() gives false.
    mStroke.reset();
    mStroke = std::make_unique<zkStroke>(getSettings(), getCounter(), node);
}

zkStroke const& zkPatternHatchingLine::getStroke() const
{
    return zkAppearanceParts::partOf(mStroke, "getStroke", __FILE__, __LINE__);
}

void zkPatternHatchingLine::setRefSize(zkSize2D const& size)
{
    mRefLength = zkMath::hypoNorm(size.getWidth(), size.getHeight());
}

zkPath2D zkPatternHatchingLine::getHatchingPath(zkRect2D const& rect) const
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    double const s = std::sin(mAngle);
    double const c = std::cos(mAngle);
    double dMin = 0.0;
    double dMax = 0.0;
    bool isFirst = true;
    for (zkPoint2D const& corner : rect.getVertices()) {
        // Signed distance of the corner from the user-space origin along the normal (-s, c). At
        // angle 0 it is simply y. The corners bound the distances at which a line can touch the
        // rectangle.
        double const d = c * corner.getY() - s * corner.getX();
        dMin = isFirst ? d : std::min(dMin, d);
        dMax = isFirst ? d : std::max(dMax, d);
        isFirst = false;
    }
    // A zero or negative gap becomes kGapDrawnMin, so the loop below moves forward. The last term
    // limits the line count: distances spanning 20000 need a gap of at least 20000 / 100000 = 0.2.
    double const gap = std::max({getGap(), kGapDrawnMin, (dMax - dMin) / kNumOfLinesMax});
    double const offset = getOffset();
    // Half the rectangle's extent along the line direction, enough to cross it at any angle; the
    // ends of a slanted line may lie outside.
    double const halfLength =
        (rect.getWidth() * std::fabs(c) + rect.getHeight() * std::fabs(s)) / 2.0;
    double const middle = (dMin + dMax) / 2.0;
    // Rounding in the corner distances (cos 90 degrees is not quite 0) must not add a line
    // on the far edge.
    double const tolerance = 1e-9 * std::max(1.0, std::fabs(dMin) + std::fabs(dMax));
    // Each distance from its line number, so that no rounding adds up over many lines.
    for (double k = std::ceil((dMin - offset) / gap);; k += 1.0) {
        // With offset 0.5, gap 2 and dMin 3, the first k is ceil(1.25) = 2 and d is 4.5.
        double const d = offset + k * gap;
        // Distances 0 to 10 with gap 2 and offset 0 give lines at 0, 2, 4, 6 and 8, not 10. The
        // negated test also stops the loop when d is not a number. A rectangle with no extent
        // along the normal gives an empty path.
        if (!(d < dMax - tolerance))
            break;
        // The rectangle's centre lies at distance middle, so moving it by d - middle along the
        // normal gives the midpoint of this line's segment.
        double const bx = rect.getMidX() - (d - middle) * s;
        double const by = rect.getMidY() + (d - middle) * c;
        path.moveTo(zkPoint2D(bx + halfLength * c, by + halfLength * s));
        path.lineTo(zkPoint2D(bx - halfLength * c, by - halfLength * s));
    }
    return path;
}

zkString_v3 zkPatternHatchingLine::serialize(long target, long what, long levels, long indent,
                                             zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kAngleDefault", kAngleDefault);
        writer.addConstant(out, "tReal", "kGapValueMin", kGapValueMin);
        writer.addConstant(out, "tReal", "kGapValueMax", kGapValueMax);
        writer.addConstant(out, "tReal", "kGapValueDefault", kGapValueDefault);
        writer.addConstant(out, "tSInt", "kGapTypeDefault", kGapTypeDefault);
        writer.addConstant(out, "tReal", "kOffsetValueMin", kOffsetValueMin);
        writer.addConstant(out, "tReal", "kOffsetValueMax", kOffsetValueMax);
        writer.addConstant(out, "tReal", "kOffsetValueDefault", kOffsetValueDefault);
        writer.addConstant(out, "tSInt", "kOffsetTypeDefault", kOffsetTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tReal", "mAngle", mAngle);
        writer.addVariable(out, "zkLength", "mGap", mGap);
        writer.addVariable(out, "zkLength", "mOffset", mOffset);
        writer.addVariable(out, "tReal", "mRefLength", mRefLength);
        // Ownership of the stroke stays with this line; only its raw pointer is passed on.
        zkAppearanceParts::addPart(writer, out, "zkStroke*", "mStroke", mStroke.get(), target,
                                   what, levels, indent, writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
