/*
 * Builds a rectangle outline, plain or with rounded corners, from four lengths and a set of
 * roundings read from XML attributes. The lengths stay unresolved until a getter is called, so
 * calculatePath works with the reference lengths of that moment. A static method that needs no
 * object adds the outline, and the shape base caches the result after applying the transform.
 */
#include "zkObjRect2D.h"

#include <vector>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjRect2D::zkObjRect2D(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mX(kXLengthDefault, kXTypeDefault),
      mY(kYLengthDefault, kYTypeDefault), mWidth(kWidthLengthDefault, kWidthTypeDefault),
      mHeight(kHeightLengthDefault, kHeightTypeDefault), mRoundings()
{
    // This has to come after the initialisers, so that an attribute missing from the node leaves
    // its default: a node with just a width of 50 gives x 0, y 0, height 0 and no roundings.
    setUp(node);
}

zkObjRect2D::zkObjRect2D(zkObjRect2D const& other) = default;

zkObjRect2D& zkObjRect2D::operator=(zkObjRect2D const& other)
{
    if (this != &other) {
        // This copies the cached path and its flag too, so the lengths and roundings must follow;
        // a member left out would no longer match the outline.
        zkObjShape_ABC::operator=(other);
        mX = other.mX;
        mY = other.mY;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mRoundings = other.mRoundings;
    }
    return *this;
}

zkObjRect2D::~zkObjRect2D() = default;

zkObjRect2D* zkObjRect2D::clone() const
{
    return new zkObjRect2D(*this);
}

void zkObjRect2D::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Each match overwrites its member, so of two attributes with the same ID the later one
    // counts. Attributes with other IDs are passed over here.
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
        case zkXMLConstants::kAttrConstRoundings:
            mRoundings = attributes.getRoundings(i);
            break;
        default:
            break;
        }
    }
}

// The outline is added to whatever the path already holds. Callers that want it alone must reset
// the path first, as calculatePath does.
void zkObjRect2D::addOutline(zkPath2D& path, zkRect2D const& rect, zkRoundings const& roundings)
{
    double const x = rect.getLeft();
    double const y = rect.getTop();
    double const w = rect.getWidth();
    double const h = rect.getHeight();
    if (roundings.getNumOfRoundings() == 0) {
        path.addRect(x, y, w, h);
    } else if (roundings.getNumOfRoundings() == 1) {
        double const r = roundings.getRounding(0);
        path.addRoundRect(x, y, w, h, r, r);
    } else {
        // The order, from the top left over the top right and bottom right to the bottom left,
        // decides which rounding meets which corner. With x 10, y 20, w 30 and h 40 the corners
        // are (10, 20), (40, 20), (40, 60) and (10, 60).
        std::vector<zkPoint2D> const corners{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        path.addRoundPolygon(corners, roundings, zkPath2D::kFirstPointMoveTo,
                             zkPath2D::kLastPointClose, 0, static_cast<unsigned long>(-1));
    }
}

void zkObjRect2D::calculatePath(zkPath2D& path) const
{
    path.reset();
    addOutline(path, zkRect2D(getX(), getY(), getWidth(), getHeight()), mRoundings);
}

zkString_v3 zkObjRect2D::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // levels limits the depth, as nested parts get one less. With levels 1 the rectangle writes
    // its own constants and variables, but the base part gets 0 and returns an empty string.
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
    }
    if (writer.doAddVariables()) {
        // The lengths are written as stored, not resolved against the reference lengths as the
        // getters do.
        writer.addVariable(out, "zkLength", "mX     ", mX);
        writer.addVariable(out, "zkLength", "mY     ", mY);
        writer.addVariable(out, "zkLength", "mWidth ", mWidth);
        writer.addVariable(out, "zkLength", "mHeight", mHeight);
        out << mRoundings.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
