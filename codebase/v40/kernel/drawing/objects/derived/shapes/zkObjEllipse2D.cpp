#include "zkObjEllipse2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjEllipse2D::zkObjEllipse2D(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mCx(kCxLengthDefault, kCxTypeDefault),
      mCy(kCyLengthDefault, kCyTypeDefault), mRx(kRxLengthDefault, kRxTypeDefault),
      mRy(kRyLengthDefault, kRyTypeDefault)
{
    setUp(node);
}

zkObjEllipse2D::zkObjEllipse2D(zkObjEllipse2D const& other) = default;

zkObjEllipse2D& zkObjEllipse2D::operator=(zkObjEllipse2D const& other)
{
    if (this != &other) {
        zkObjShape_ABC::operator=(other);
        mCx = other.mCx;
        mCy = other.mCy;
        mRx = other.mRx;
        mRy = other.mRy;
    }
    return *this;
}

zkObjEllipse2D::~zkObjEllipse2D() = default;

zkObjEllipse2D* zkObjEllipse2D::clone() const
{
    return new zkObjEllipse2D(*this);
}

void zkObjEllipse2D::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstCx:
            mCx = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstCy:
            mCy = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstRx:
            mRx = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstRy:
            mRy = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
}

double zkObjEllipse2D::getCx() const
{
    return mCx.getLength(getRefLengthX());
}

double zkObjEllipse2D::getCy() const
{
    return mCy.getLength(getRefLengthY());
}

double zkObjEllipse2D::getRx() const
{
    return mRx.getLength(getRefLengthX());
}

double zkObjEllipse2D::getRy() const
{
    return mRy.getLength(getRefLengthY());
}

void zkObjEllipse2D::calculatePath(zkPath2D& path) const
{
    double const rx = getRx();
    double const ry = getRy();
    path.reset();
    path.addOval(getCx() - rx, getCy() - ry, 2.0 * rx, 2.0 * ry);
}

zkString_v3 zkObjEllipse2D::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kCxLengthDefault", kCxLengthDefault);
        writer.addConstant(out, "tSInt", "kCxTypeDefault  ", kCxTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kCyLengthDefault", kCyLengthDefault);
        writer.addConstant(out, "tSInt", "kCyTypeDefault  ", kCyTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kRxLengthMin    ", kRxLengthMin);
        writer.addConstant(out, "tReal", "kRxLengthMax    ", kRxLengthMax);
        writer.addConstant(out, "tReal", "kRxLengthDefault", kRxLengthDefault);
        writer.addConstant(out, "tSInt", "kRxTypeDefault  ", kRxTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kRyLengthMin    ", kRyLengthMin);
        writer.addConstant(out, "tReal", "kRyLengthMax    ", kRyLengthMax);
        writer.addConstant(out, "tReal", "kRyLengthDefault", kRyLengthDefault);
        writer.addConstant(out, "tSInt", "kRyTypeDefault  ", kRyTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mCx", mCx);
        writer.addVariable(out, "zkLength", "mCy", mCy);
        writer.addVariable(out, "zkLength", "mRx", mRx);
        writer.addVariable(out, "zkLength", "mRy", mRy);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
