/*
 * Combines a pen, a paint, a dash pattern and metadata into one value that can be copied, read
 * from XML or written out as text. Reading goes from the default constructor into setUp, which
 * sets a starting pen and paint and then walks the child nodes, handing each to a pen, dashing or
 * paint reader. Questions about the line are forwarded to the members. A default-constructed
 * stroke has an empty pen holder, whereas one read from a node has a basic pen even if the node
 * has no children.
 */
#include "zkStroke_v3.h"

#include "zkFill_v3.h"
#include "zkPenBasic_v3.h"
#include "zkPenMarker_v3.h"
#include "zkPenText_v3.h"
#include "zkPenWave_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

zkStrokeDashing_v3 solidDashing()
{
    return zkStrokeDashing_v3(zkStrokeDashing_v3::kSolid, zkStrokeDashing_v3::kDefaultPhase,
                              zkMetadata_v3());
}

} // namespace

zkStroke_v3::zkStroke_v3() : mDashing(solidDashing())
{
}

zkStroke_v3::zkStroke_v3(zkSettings const&, zkObjectCounter&, zkXMLNode const& node)
    : zkStroke_v3()
{
    setUp(node);
}

void zkStroke_v3::setUp(zkXMLNode const& node)
{
    // Replaces the pen and paint the stroke held, so values from an earlier call do not show
    // through. Metadata is left alone, and dashing keeps its earlier value unless a dash child
    // follows.
    mPen = zkPen_v3(zkPenBasic_v3(zkPenABC_v3::getDefaultEssentials(), zkMetadata_v3()));
    mPaint = zkFill_v3::getUndefinedColorPaint();
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kPenBasic:
            mPen = zkPen_v3(zkPenBasic_v3(child));
            break;
        case zkXMLElement::kPenWave:
            mPen = zkPen_v3(zkPenWave_v3(child));
            break;
        case zkXMLElement::kPenMarker:
            mPen = zkPen_v3(zkPenMarker_v3(child));
            break;
        case zkXMLElement::kPenText:
            mPen = zkPen_v3(zkPenText_v3(child));
            break;
        case zkXMLElement::kDashStyle:
            mDashing = zkStrokeDashing_v3(child);
            break;
        default:
            // A child that is no pen or dash element ends up here, together with the paint read so
            // far.
            zkFill_v3::readPaint(child, mPaint);
            break;
        }
    }
}

zkStroke_v3::zkStroke_v3(zkPen_v3 const& pen, zkPaint_v3 const& paint,
                         zkMetadata_v3 const& metadata)
    : mPen(pen), mPaint(paint), mDashing(solidDashing()), mMetadata(metadata)
{
}

zkStroke_v3::zkStroke_v3(zkPen_v3 const& pen, zkPaint_v3 const& paint,
                         zkStrokeDashing_v3 const& dashing, zkMetadata_v3 const& metadata)
    : mPen(pen), mPaint(paint), mDashing(dashing), mMetadata(metadata)
{
}

zkStroke_v3::zkStroke_v3(zkStroke_v3 const& other) = default;

zkStroke_v3& zkStroke_v3::operator=(zkStroke_v3 const& other)
{
    if (this != &other) {
        mPen = other.mPen;
        mPaint = other.mPaint;
        mDashing = other.mDashing;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkStroke_v3::~zkStroke_v3() = default;

zkStroke_v3* zkStroke_v3::clone() const
{
    return new zkStroke_v3(*this);
}

zkPenEssentials_v3 const& zkStroke_v3::getPenEssentials() const
{
    return mPen.getEssentials();
}

bool zkStroke_v3::isDashed() const
{
    return mDashing.isDashed();
}

bool zkStroke_v3::hasStroke() const
{
    // The pen test comes first and is false for an empty holder, so this can be asked of a default
    // stroke, unlike getPenEssentials, which throws there.
    return mPen.hasPen() && mPaint.hasPaint();
}

zkString_v3 zkStroke_v3::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // The count runs down to 0 with the nesting: with 1 the pen contributes an empty string, and a
    // negative value never meets this stop.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mPen.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mPaint.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mDashing.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
