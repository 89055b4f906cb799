/*
 * Turns a clipping node into one outline and, on request, into the transformed path to clip with.
 * setUp reads the node's attributes and hands each known child to its setter, which collects the
 * child's attributes through readShape, builds an outline and stores it with setShape. The outline
 * and both sets of transformations are kept apart until getPath finds mDoRecalcPath set and lets
 * calculatePath combine them for the given size. setUp sets that mark again, so a newly read node
 * takes effect at the next request.
 */
#include "zkClipping.h"

#include <vector>

#include "zkAppearanceParts.h"
#include "zkObjRect2D.h"
#include "zkObjWedge2D.h"
#include "zkObjectCounter.h"
#include "zkPolygonShape.h"
#include "zkRoundings.h"
#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"
#include "zkTransformations.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;

namespace {

using C = zkXMLConstants;

} // namespace

// The members start at their defaults, with the id taken from the counter, because setUp assigns
// just what the node names.
zkClipping::zkClipping(zkSettings const& settings, zkObjectCounter& counter,
                       zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mUnits(kUnitsDefault), mPath(zkPath2D::kFillRuleNonZero), mDoRecalcPath(true)
{
    setUp(node);
}

zkClipping::zkClipping(zkClipping const& other)
    : mSettings(other.mSettings), mCounter(other.mCounter), mRefID(other.mRefID),
      mID(other.mID), mUnits(other.mUnits), mShape(cloneOf(other.mShape)),
      mTransformations(cloneOf(other.mTransformations)),
      mShapeTransformations(cloneOf(other.mShapeTransformations)), mPath(other.mPath),
      mDoRecalcPath(other.mDoRecalcPath)
{
}

// The copies are made into locals before any member changes, so a clone that throws leaves this
// object as it was.
zkClipping& zkClipping::operator=(zkClipping const& other)
{
    if (this != &other) {
        std::unique_ptr<zkPath2D> shape = cloneOf(other.mShape);
        std::unique_ptr<zkTransformations> transformations = cloneOf(other.mTransformations);
        std::unique_ptr<zkTransformations> shapeTransformations =
            cloneOf(other.mShapeTransformations);
        zkPath2D path = other.mPath;
        mRefID = other.mRefID;
        mID = other.mID;
        mUnits = other.mUnits;
        mShape = std::move(shape);
        mTransformations = std::move(transformations);
        mShapeTransformations = std::move(shapeTransformations);
        mPath = std::move(path);
        mDoRecalcPath = other.mDoRecalcPath;
    }
    return *this;
}

// Defined here because the header only forward declares zkTransformations, and unique_ptr needs
// the complete type to delete it.
zkClipping::~zkClipping() = default;

// The caller owns the returned object.
zkClipping* zkClipping::clone() const
{
    return new zkClipping(*this);
}

void zkClipping::setUp(zkXMLNode const& node)
{
    // Dropped first, so that a second run with a node that lacks them does not keep the old ones.
    // mUnits and mID are not reset: without their attributes they stay as they were.
    mShape.reset();
    mTransformations.reset();
    mShapeTransformations.reset();
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstUnits:
            // Any value other than kUnitsObjectBoundingBox makes useObjectBoundingBoxUnits return
            // false.
            mUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstTransform:
            // The clone gives mTransformations an object of its own to delete, independent of the
            // node's lifetime.
            mTransformations.reset(attributes.getTransformations(i).clone());
            break;
        case C::kAttrConstID:
            mID = attributes.getString(i);
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kCircle2D:
            setCircle2D(child);
            break;
        case zkXMLElement::kEllipse2D:
            setEllipse2D(child);
            break;
        case zkXMLElement::kPath2D:
            setPath2D(child);
            break;
        case zkXMLElement::kPolygon2D:
            setPolygon2D(child);
            break;
        case zkXMLElement::kRect2D:
            setRect2D(child);
            break;
        case zkXMLElement::kWedge2D:
            setWedge2D(child);
            break;
        default:
            break;
        }
    }
    // The setters called above do not touch the mark, so it is set once after them; without it
    // getPath would go on returning the path of the former shape.
    mDoRecalcPath = true;
}

// The attributes of one shape element, each at its default until read; a later occurrence
// wins. The numbers are read before any size is known: a length counts in points (a plain
// number as itself), a percentage as its bare fraction.
struct zkClipping::zkShapeValues {
    double cx = 0.0, cy = 0.0, r = 0.0, rx = 0.0, ry = 0.0;
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    // Plain real numbers, read without the length conversion that the coordinates and radii go
    // through.
    double startAngle = 0.0, arcAngle = 0.0, innerRadius = 0.0;
    zkRoundings roundings;
    std::vector<zkPoint2D> points;
    zkPolygonShape polygonShape;
    zkPath2D data{zkPath2D::kFillRuleNonZero};
    // Held apart from the path data and the points, so the order of the attributes in the element
    // does not matter; the setters apply it after the outline is built.
    long fillRule = zkPath2D::kFillRuleNonZero;
};

zkClipping::zkShapeValues zkClipping::readShape(zkXMLNode const& node)
{
    zkShapeValues values;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        // Captures i by reference and reads the attribute the loop is at. No reference length is
        // passed, unlike in the getters of the effects.
        auto const number = [&] { return attributes.getLength(i).getLength(); };
        switch (attributes.getID(i)) {
        case C::kAttrConstCx: values.cx = number(); break;
        case C::kAttrConstCy: values.cy = number(); break;
        case C::kAttrConstR: values.r = number(); break;
        case C::kAttrConstRx: values.rx = number(); break;
        case C::kAttrConstRy: values.ry = number(); break;
        case C::kAttrConstX: values.x = number(); break;
        case C::kAttrConstY: values.y = number(); break;
        case C::kAttrConstWidth: values.width = number(); break;
        case C::kAttrConstHeight: values.height = number(); break;
        case C::kAttrConstStartAngle: values.startAngle = attributes.getRealValue(i); break;
        case C::kAttrConstArcAngle: values.arcAngle = attributes.getRealValue(i); break;
        case C::kAttrConstInnerRadius: values.innerRadius = attributes.getRealValue(i); break;
        case C::kAttrConstRoundings: values.roundings = attributes.getRoundings(i); break;
        case C::kAttrConstPoints: values.points = attributes.getPointVector(i); break;
        case C::kAttrConstShape: values.polygonShape = attributes.getPolygonShape(i); break;
        case C::kAttrConstPathData: values.data = attributes.getPath2D(i); break;
        case C::kAttrConstFillRule: values.fillRule = attributes.getSIntValue(i); break;
        case C::kAttrConstTransform:
            // Stored in the member rather than in the returned values, because it can be resolved
            // only when calculatePath knows the size.
            mShapeTransformations.reset(attributes.getTransformations(i).clone());
            break;
        default: break;
        }
    }
    return values;
}

// Takes the path by value so that callers can move theirs in; the shape held before is deleted.
void zkClipping::setShape(zkPath2D shape)
{
    mShape = std::make_unique<zkPath2D>(std::move(shape));
}

void zkClipping::setCircle2D(zkXMLNode const& node)
{
    zkShapeValues const v = readShape(node);
    zkPath2D shape(zkPath2D::kFillRuleNonZero);
    // The oval is given by its bounding box: cx 50, cy 40 and r 10 yield a box at (40, 30), 20
    // wide and 20 high.
    shape.addOval(v.cx - v.r, v.cy - v.r, 2.0 * v.r, 2.0 * v.r);
    setShape(std::move(shape));
}

void zkClipping::setEllipse2D(zkXMLNode const& node)
{
    zkShapeValues const v = readShape(node);
    zkPath2D shape(zkPath2D::kFillRuleNonZero);
    // As for the circle, but with a radius for each axis: cx 50, cy 40, rx 20 and ry 10 yield a
    // box at (30, 30), 40 wide and 20 high.
    shape.addOval(v.cx - v.rx, v.cy - v.ry, 2.0 * v.rx, 2.0 * v.ry);
    setShape(std::move(shape));
}

void zkClipping::setRect2D(zkXMLNode const& node)
{
    zkShapeValues const v = readShape(node);
    zkPath2D shape(zkPath2D::kFillRuleNonZero);
    // The outline comes from the rectangle object's own routine, so a change to addOutline there
    // changes the clip region too.
    zkObjRect2D::addOutline(shape, zkRect2D(v.x, v.y, v.width, v.height), v.roundings);
    setShape(std::move(shape));
}

void zkClipping::setWedge2D(zkXMLNode const& node)
{
    zkShapeValues const v = readShape(node);
    zkPath2D shape(zkPath2D::kFillRuleNonZero);
    // The box is that of the full ellipse, as in setEllipse2D; the angles and the inner radius
    // then select the part of it.
    zkObjWedge2D::addOutline(shape, zkRect2D(v.cx - v.rx, v.cy - v.ry, 2.0 * v.rx, 2.0 * v.ry),
                             v.startAngle, v.arcAngle, v.innerRadius);
    setShape(std::move(shape));
}

// The polygon starts with a move: a line as its first verb would add the origin as a corner.
void zkClipping::setPolygon2D(zkXMLNode const& node)
{
    zkShapeValues const v = readShape(node);
    zkPath2D shape(zkPath2D::kFillRuleNonZero);
    // The cast of -1 gives the largest unsigned long.
    shape.addPolygon(v.points, v.polygonShape, zkPath2D::kFirstPointMoveTo,
                     zkPath2D::kLastPointRegular, 0, static_cast<unsigned long>(-1));
    shape.setFillRule(v.fillRule);
    setShape(std::move(shape));
}

void zkClipping::setPath2D(zkXMLNode const& node)
{
    zkShapeValues const v = readShape(node);
    zkPath2D shape(zkPath2D::kFillRuleNonZero);
    shape.addPath(v.data);
    // Set after addPath, so the element's fill rule attribute decides, or non-zero without one,
    // whatever rule the path data carries.
    shape.setFillRule(v.fillRule);
    setShape(std::move(shape));
}

// Built aside and kept only when complete, so a failure leaves the mark for the next request.
void zkClipping::calculatePath(zkSize2D const& size) const
{
    // Starts non-zero and empty; without a shape it stays so and is still kept as the valid
    // result.
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    if (mShape) {
        path.addPath(*mShape);
        // Copied explicitly, so that an even-odd shape does not depend on addPath to carry its
        // rule over.
        path.setFillRule(mShape->getFillRule());
        if (mShapeTransformations)
            path.transform(mShapeTransformations->getTransform2D(size));
        // The order matters. With a shape shift of 10 in x and a clipping scale of 2, a point at x
        // = 5 goes to 15 and then to 30; the other way round it would end at 20.
        if (mTransformations)
            path.transform(mTransformations->getTransform2D(size));
    }
    mPath = std::move(path);
    // Cleared last, once mPath holds the new path. Both members are mutable, since this runs from
    // the const getPath.
    mDoRecalcPath = false;
}

// The reference points at mPath itself, so a later calculatePath or assignment changes what the
// caller sees through it. To get the path for another size, call calculatePath with that size
// first.
zkPath2D const& zkClipping::getPath(zkSize2D const& size) const
{
    if (mDoRecalcPath)
        calculatePath(size);
    return mPath;
}

zkString_v3 zkClipping::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // Zero levels ends the descent with an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kUnitsUserSpace", static_cast<long>(kUnitsUserSpace));
        writer.addConstant(out, "tSInt", "kUnitsObjectBoundingBox",
                           static_cast<long>(kUnitsObjectBoundingBox));
        writer.addConstant(out, "tUInt", "kNumOfUnitsConst",
                           static_cast<unsigned long>(kNumOfUnitsConst));
        writer.addConstant(out, "tChar", "kUnitsNames", kNumOfUnitsConst, kUnitsNames);
        writer.addConstant(out, "tSInt", "kUnitsDefault", static_cast<long>(kUnitsDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        writer.addVariable(out, "tSInt", "mUnits", static_cast<long>(mUnits));
        using zkAppearanceParts::addPart;
        // The parts are passed as raw pointers, which stay owned by this object and are null where
        // the node gave no such part.
        addPart(writer, out, "zkPath2D*", "mShape", mShape.get(), target, what, levels, indent,
                childPath);
        addPart(writer, out, "zkTransformations*", "mTransformations", mTransformations.get(),
                target, what, levels, indent, childPath);
        addPart(writer, out, "zkTransformations*", "mShapeTransformations",
                mShapeTransformations.get(), target, what, levels, indent, childPath);
        writer.addVariable(out, "tBool", "mDoRecalcPath", mDoRecalcPath);
        // Written as it stands, without computing it: before the first request it is still the
        // empty path, which the mark written just above shows.
        writer.addVariable(out, "zkPath2D", "mPath", mPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
