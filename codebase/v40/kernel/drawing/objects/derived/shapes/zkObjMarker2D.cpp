/*
 * Places a marker shape at a point and keeps its fill and stroke outlines until setUp makes them
 * stale. setUp reads the position, the size and the shape, then raises both recalculation flags.
 * The outline getters rebuild on demand: outline asks the shape for its path, the object's
 * transform is applied, and the result is stored in mutable members so that const callers can
 * trigger it. Bounds come from these stored outlines, while calculatePath takes a fresh one
 * without the transform.
 */
#include "zkObjMarker2D.h"

#include "zkAppearanceParts.h"
#include "zkDevice_ABC.h"
#include "zkMarkerFactory.h"
#include "zkMarker_ABC.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// mMarker starts as null, and both flags start as true because the outlines set here are only
// empty placeholders.
zkObjMarker2D::zkObjMarker2D(zkObj_ABC const* parent, zkSettings const& settings,
                             zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mX(kXLengthDefault, kXTypeDefault),
      mY(kYLengthDefault, kYTypeDefault), mDiameter(kDiameterLengthDefault, kDiameterTypeDefault),
      mStrokePath(zkPath2D::kFillRuleNonZero), mFillPath(zkPath2D::kFillRuleNonZero),
      mDoRecalcStrokePath(true), mDoRecalcFillPath(true)
{
    setUp(node);
}

// The marker is held by a unique_ptr, which cannot be copied, so the copy gets its own clone.
// Outlines and flags are copied together, which lets a copy of an object with built outlines use
// them without a rebuild.
zkObjMarker2D::zkObjMarker2D(zkObjMarker2D const& other)
    : zkObjShape_ABC(other), mX(other.mX), mY(other.mY), mDiameter(other.mDiameter),
      mMarker(zkAppearanceParts::cloneOf(other.mMarker)), mStrokePath(other.mStrokePath),
      mFillPath(other.mFillPath), mDoRecalcStrokePath(other.mDoRecalcStrokePath),
      mDoRecalcFillPath(other.mDoRecalcFillPath)
{
}

zkObjMarker2D& zkObjMarker2D::operator=(zkObjMarker2D const& other)
{
    if (this != &other) {
        // Cloning comes before the first change to this object; if it throws, the target still has
        // its old state.
        std::unique_ptr<zkMarker_ABC> marker = zkAppearanceParts::cloneOf(other.mMarker);
        zkObjShape_ABC::operator=(other);
        mX = other.mX;
        mY = other.mY;
        mDiameter = other.mDiameter;
        mMarker = std::move(marker);
        mStrokePath = other.mStrokePath;
        mFillPath = other.mFillPath;
        mDoRecalcStrokePath = other.mDoRecalcStrokePath;
        mDoRecalcFillPath = other.mDoRecalcFillPath;
    }
    return *this;
}

zkObjMarker2D::~zkObjMarker2D()
{
    // The header only forward-declares zkMarker_ABC. Deleting it needs the complete type, which is
    // why the destructor is defined here and not in the header.
    mMarker.reset();
}

zkObjMarker2D* zkObjMarker2D::clone() const
{
    return new zkObjMarker2D(*this);
}

void zkObjMarker2D::setUp(zkXMLNode const& node)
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
        case zkXMLConstants::kAttrConstSize:
            mDiameter = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
    // Each child is offered in document order, so a later marker shape replaces an earlier one.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        setMarker(node.getChildNode(i));
    // Position, size and shape all enter the outlines, so both must be rebuilt after any set-up.
    mDoRecalcStrokePath = true;
    mDoRecalcFillPath = true;
}

void zkObjMarker2D::setMarker(zkXMLNode const& node)
{
    zkMarkerFactory::replaceMarker(mMarker, getSettings(), getCounter(), node);
}

zkMarker_ABC const& zkObjMarker2D::getMarker() const
{
    return zkAppearanceParts::partOf(mMarker, "getMarker", __FILE__, __LINE__);
}

// Requires a marker shape, as mMarker is dereferenced unchecked; the callers in this class test it
// first.
zkPath2D zkObjMarker2D::outline(bool fill) const
{
    zkLength const x(getX(), zkLength::kUnitNumber);
    zkLength const y(getY(), zkLength::kUnitNumber);
    zkLength const d(getDiameter(), zkLength::kUnitNumber);
    return fill ? mMarker->getFillPath(x, y, d) : mMarker->getStrokePath(x, y, d);
}

// Rebuilds the fill outline whatever its flag says. Without a marker the result is an empty path,
// which counts as up to date.
void zkObjMarker2D::calculateFillPath() const
{
    mFillPath = zkPath2D(zkPath2D::kFillRuleNonZero);
    if (mMarker) {
        mFillPath = outline(true);
        transformPath(mFillPath);
        // The copy is made after the transform so that both outlines carry it. For a shape whose
        // outlines coincide, a getFillPath call also clears the stroke flag, and a following
        // getStrokePath returns the copy without asking the shape again.
        if (!mMarker->doesFillAndStrokePathDiffer()) {
            mStrokePath = mFillPath;
            mDoRecalcStrokePath = false;
        }
    }
    mDoRecalcFillPath = false;
}

// Mirror of calculateFillPath; the two must stay in step, since each may fill in the other's
// outline and clear its flag.
void zkObjMarker2D::calculateStrokePath() const
{
    mStrokePath = zkPath2D(zkPath2D::kFillRuleNonZero);
    if (mMarker) {
        mStrokePath = outline(false);
        transformPath(mStrokePath);
        if (!mMarker->doesFillAndStrokePathDiffer()) {
            mFillPath = mStrokePath;
            mDoRecalcFillPath = false;
        }
    }
    mDoRecalcStrokePath = false;
}

zkPath2D const& zkObjMarker2D::getFillPath() const
{
    if (mDoRecalcFillPath)
        calculateFillPath();
    return mFillPath;
}

zkPath2D const& zkObjMarker2D::getStrokePath() const
{
    if (mDoRecalcStrokePath)
        calculateStrokePath();
    return mStrokePath;
}

void zkObjMarker2D::calculateBounds(zkRect2D& bounds) const
{
    if (!mMarker) {
        bounds = zkRect2D();
        return;
    }
    // The getters are used rather than the members so that a stale outline is rebuilt before it is
    // measured.
    bounds = getStrokePath().getBounds();
    if (mMarker->doesFillAndStrokePathDiffer())
        bounds.merge(getFillPath().getBounds());
}

void zkObjMarker2D::calculatePath(zkPath2D& path) const
{
    // The stored fill outline would not do here, as it has already been transformed.
    path = mMarker ? outline(true) : zkPath2D(zkPath2D::kFillRuleNonZero);
}

void zkObjMarker2D::drawOn(zkDevice_ABC& device) const
{
    device.drawMarker(this);
}

zkString_v3 zkObjMarker2D::serialize(long target, long what, long levels, long indent,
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
        writer.addConstant(out, "tReal", "kDiameterLengthMin    ", kDiameterLengthMin);
        writer.addConstant(out, "tReal", "kDiameterLengthMax    ", kDiameterLengthMax);
        writer.addConstant(out, "tReal", "kDiameterLengthDefault", kDiameterLengthDefault);
        writer.addConstant(out, "tSInt", "kDiameterTypeDefault  ", kDiameterTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mX", mX);
        writer.addVariable(out, "zkLength", "mY", mY);
        writer.addVariable(out, "zkLength", "mDiameter", mDiameter);
        // The flags tell how to read the two paths below: serialize does not rebuild them, so a
        // path whose flag is true may be empty or out of date.
        writer.addVariable(out, "tBool", "mDoRecalcStrokePath", mDoRecalcStrokePath);
        writer.addVariable(out, "tBool", "mDoRecalcFillPath", mDoRecalcFillPath);
        writer.addVariable(out, "zkPath2D", "mStrokePath", mStrokePath);
        writer.addVariable(out, "zkPath2D", "mFillPath", mFillPath);
        // The marker part receives levels and indent unchanged, whereas the base call below gets
        // them already adjusted.
        zkAppearanceParts::addPart(writer, out, "zkMarker_ABC*", "mMarker", mMarker.get(),
                                   target, what, levels, indent, childPath);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
