/*
 * Reads the two end points of a segment from an XML node and adds the segment to a path. The
 * constructor puts defaults into the four lengths before setUp overwrites those present in the
 * node. The end points are resolved to numbers only in calculatePath, through the getters, so the
 * stored lengths do not depend on the reference size. serialize writes the stored lengths rather
 * than the resolved numbers.
 */
#include "zkObjLine2D.h"

#include <vector>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjLine2D::zkObjLine2D(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mX1(kX1LengthDefault, kX1TypeDefault),
      mY1(kY1LengthDefault, kY1TypeDefault), mX2(kX2LengthDefault, kX2TypeDefault),
      mY2(kY2LengthDefault, kY2TypeDefault)
{
    // This runs after the initialiser list, so a node with only "x2" and "y2" gives a line that
    // starts at the default first point, 0, 0.
    setUp(node);
}

zkObjLine2D::zkObjLine2D(zkObjLine2D const& other) = default;

zkObjLine2D& zkObjLine2D::operator=(zkObjLine2D const& other)
{
    if (this != &other) {
        // The base part is not covered by the member assignments below and has to be copied by its
        // own operator.
        zkObjShape_ABC::operator=(other);
        mX1 = other.mX1;
        mY1 = other.mY1;
        mX2 = other.mX2;
        mY2 = other.mY2;
    }
    return *this;
}

zkObjLine2D::~zkObjLine2D() = default;

zkObjLine2D* zkObjLine2D::clone() const
{
    return new zkObjLine2D(*this);
}

void zkObjLine2D::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes may come in any order; if an ID occurs twice, the later value stays. A second
    // call of setUp keeps the lengths whose attributes the new node lacks.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstX1:
            mX1 = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstY1:
            mY1 = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstX2:
            mX2 = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstY2:
            mY2 = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
}

void zkObjLine2D::calculatePath(zkPath2D& path) const
{
    // Clearing first keeps segments from an earlier use of the caller's path out of the result.
    path.reset();
    path.addLine(getX1(), getY1(), getX2(), getY2());
}

zkString_v3 zkObjLine2D::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The names are padded with blanks to equal length so that the written values can line up.
        writer.addConstant(out, "tReal", "kX1LengthDefault", kX1LengthDefault);
        writer.addConstant(out, "tSInt", "kX1TypeDefault  ", kX1TypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kY1LengthDefault", kY1LengthDefault);
        writer.addConstant(out, "tSInt", "kY1TypeDefault  ", kY1TypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kX2LengthDefault", kX2LengthDefault);
        writer.addConstant(out, "tSInt", "kX2TypeDefault  ", kX2TypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kY2LengthDefault", kY2LengthDefault);
        writer.addConstant(out, "tSInt", "kY2TypeDefault  ", kY2TypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mX1", mX1);
        writer.addVariable(out, "zkLength", "mY1", mY1);
        writer.addVariable(out, "zkLength", "mX2", mX2);
        writer.addVariable(out, "zkLength", "mY2", mY2);
    }
    // With levels 1 the base class is called with 0; a negative count passes the test above and
    // does not reach 0 by counting down.
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
