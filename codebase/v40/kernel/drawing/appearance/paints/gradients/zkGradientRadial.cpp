/*
 * Reads a radial gradient from its XML element and turns its centre, focus and radius into
 * painting geometry for a given rectangle. setUp runs at the end of construction, over the
 * defaults, and ties a focus that is not written to the centre. In box units painting takes two
 * steps: map gives a circle sized by the longer side, and calculateScalingFactors, given that
 * radius and the same rectangle, gives the stretch along the shorter side. In user space map
 * returns the resolved lengths as they are and the stretch is the identity.
 */
#include "zkGradientRadial.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The share of the side a centre fraction c gives the radius: the whole side for a centre
// on an edge, half of it for a centre in the middle.
double sideShare(double c)
{
    // The same as c * c + (1 - c) * (1 - c), so it never falls below a half, even for a centre
    // outside the box; c = 0.25 gives 0.625.
    return 2.0 * c * (c - 1.0) + 1.0;
}

} // namespace

zkGradientRadial::zkGradientRadial(zkSettings const& settings, zkObjectCounter& counter,
                                   zkXMLNode const& node)
    : zkPaint_ABC(settings, counter, node), mCx(kCxValueDefault, kCxTypeDefault),
      mCy(kCyValueDefault, kCyTypeDefault), mR(kRValueDefault, kRTypeDefault),
      mFx(kFxValueDefault, kFxTypeDefault), mFy(kFyValueDefault, kFyTypeDefault),
      mGradientUnits(kGradientUnitsDefault), mSpread(kSpreadDefault)
{
    setUp(node);
}

zkGradientRadial& zkGradientRadial::operator=(zkGradientRadial const& other)
{
    // A new field has to be added to this list by hand, whereas the defaulted copy constructor
    // behind clone takes it along by itself.
    if (this != &other) {
        zkPaint_ABC::operator=(other);
        mCx = other.mCx;
        mCy = other.mCy;
        mR = other.mR;
        mFx = other.mFx;
        mFy = other.mFy;
        mGradientUnits = other.mGradientUnits;
        mSpread = other.mSpread;
        mColorStops = other.mColorStops;
    }
    return *this;
}

zkGradientRadial::~zkGradientRadial() = default;

zkGradientRadial* zkGradientRadial::clone() const
{
    return new zkGradientRadial(*this);
}

void zkGradientRadial::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    bool hasFx = false;
    bool hasFy = false;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstCx:
            mCx = attributes.getLength(i);
            break;
        case C::kAttrConstCy:
            mCy = attributes.getLength(i);
            break;
        case C::kAttrConstR:
            mR = attributes.getLength(i);
            break;
        case C::kAttrConstFx:
            mFx = attributes.getLength(i);
            hasFx = true;
            break;
        case C::kAttrConstFy:
            mFy = attributes.getLength(i);
            hasFy = true;
            break;
        case C::kAttrConstGradientUnits:
            mGradientUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstGradientSpread:
            mSpread = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    // The focus is settled after the loop because the attributes may come in any order, "fx"
    // before "cx" included. The whole length is copied, unit and all: with "cx" at 0.2 and no "fx"
    // the focus sits at 0.2 and not at its own default of 0.5.
    if (!hasFx)
        mFx = mCx;
    if (!hasFy)
        mFy = mCy;
    zkGradientStop::addStops(mColorStops, getSettings(), getCounter(), node);
}

void zkGradientRadial::addColorStop(zkXMLNode const& node)
{
    // The vector may move its storage here, so references to stops taken earlier through
    // getColorStops no longer hold.
    mColorStops.emplace_back(getSettings(), getCounter(), node);
}

double zkGradientRadial::resolve(zkLength const& length, double reference) const
{
    if (mGradientUnits == kUnitsObjectBoundingBox)
        return length.getLength();
    return length.getLength(reference);
}

double zkGradientRadial::getCx() const
{
    return resolve(mCx, getRefLengthX());
}

double zkGradientRadial::getCy() const
{
    return resolve(mCy, getRefLengthY());
}

double zkGradientRadial::getFx() const
{
    return resolve(mFx, getRefLengthX());
}

double zkGradientRadial::getFy() const
{
    return resolve(mFy, getRefLengthY());
}

double zkGradientRadial::getR() const
{
    return resolve(mR, getRefLength());
}

double zkGradientRadial::map(zkRect2D const& rect, zkPoint2D& centre, zkPoint2D& focus) const
{
    double const cx = getCx(), cy = getCy(), fx = getFx(), fy = getFy(), r = getR();
    if (mGradientUnits != kUnitsObjectBoundingBox) {
        centre.set(cx, cy);
        focus.set(fx, fy);
        return r;
    }
    double const left = rect.getLeft(), top = rect.getTop();
    double const w = rect.getWidth(), h = rect.getHeight();
    centre.set(left + cx * w, top + cy * h);
    focus.set(left + fx * w, top + fy * h);
    double const dx = focus.getX() - centre.getX();
    double const dy = focus.getY() - centre.getY();
    double const d = zkMath::hypo(dx, dy);
    double const side = w > h ? w : h;
    // The longer side sets the radius, along with the centre's place on that side. In a box of 200
    // by 100 with r at 0.5, a centre in the middle gives 0.5 * 200 * 0.5 = 50 and a centre on the
    // left edge gives 100. A square counts its height and cy.
    double radius = r * side * sideShare(w > h ? cx : cy);
    double limit = 0.0;
    // An empty box or a zero r ends up with the smallest radius and a limit of 0, so that a focus
    // anywhere off the centre is pulled in. The result is never zero, which
    // calculateScalingFactors needs to divide by it.
    if (radius >= kRadiusMin)
        limit = radius - kRadiusMin;
    else
        radius = kRadiusMin;
    // The focus keeps its direction from the centre and moves to the distance radius * d / (d +
    // kRadiusMin), which is less than the radius for whatever d. With a radius of 50 and a focus
    // 60 away it lands at about 49.99. d is above 0 here, since limit is not negative.
    if (d > limit)
        focus.set(centre.getX() + radius * dx / (d + kRadiusMin),
                  centre.getY() + radius * dy / (d + kRadiusMin));
    return radius;
}

void zkGradientRadial::calculateScalingFactors(zkRect2D const& rect, double radius,
                                               double& scaleX, double& scaleY,
                                               double& translateX, double& translateY) const
{
    scaleX = scaleY = 1.0;
    translateX = translateY = 0.0;
    if (mGradientUnits != kUnitsObjectBoundingBox)
        return;
    // The shorter side is the one stretched, as map took the radius from the longer one. The
    // translation keeps the centre in place: in a box of 100 by 200 at the origin with a radius of
    // 100 and c at 0.5, scaleX is 0.5 and translateX 25, so x = 50 maps to 50 again.
    if (rect.getWidth() <= rect.getHeight()) {
        double const c = getCx();
        scaleX = sideShare(c) * rect.getWidth() / radius;
        translateX = (1.0 - scaleX) * (rect.getLeft() + c * rect.getWidth());
    } else {
        double const c = getCy();
        scaleY = sideShare(c) * rect.getHeight() / radius;
        translateY = (1.0 - scaleY) * (rect.getTop() + c * rect.getHeight());
    }
}

zkString_v3 zkGradientRadial::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        struct Default {
            char const* value;
            char const* type;
            double valueDefault;
            long typeDefault;
        };
        // Each row pairs a default's value with its unit, which keeps the two next to each other
        // in the dump.
        Default const defaults[] = {{"kCxValueDefault", "kCxTypeDefault", kCxValueDefault, kCxTypeDefault},
                                    {"kCyValueDefault", "kCyTypeDefault", kCyValueDefault, kCyTypeDefault},
                                    {"kRValueDefault", "kRTypeDefault", kRValueDefault, kRTypeDefault},
                                    {"kFxValueDefault", "kFxTypeDefault", kFxValueDefault, kFxTypeDefault},
                                    {"kFyValueDefault", "kFyTypeDefault", kFyValueDefault, kFyTypeDefault}};
        for (Default const& d : defaults) {
            writer.addConstant(out, "tReal", d.value, d.valueDefault);
            writer.addConstant(out, "tSInt", d.type, d.typeDefault);
        }
        writer.addEmptyLine(out, 1);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    out << zkPaint_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mCx", mCx);
        writer.addVariable(out, "zkLength", "mCy", mCy);
        writer.addVariable(out, "zkLength", "mR", mR);
        writer.addVariable(out, "zkLength", "mFx", mFx);
        writer.addVariable(out, "zkLength", "mFy", mFy);
        writer.addVariable(out, "tSInt", "mGradientUnits", static_cast<long>(mGradientUnits));
        writer.addVariable(out, "tSInt", "mSpread", static_cast<long>(mSpread));
        out << zkGradientStop::serialize(mColorStops, target, what, levels - 1, indent + 1,
                                         childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
