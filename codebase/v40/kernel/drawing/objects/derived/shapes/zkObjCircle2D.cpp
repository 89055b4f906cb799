/*
 * Turns the attributes of an XML node into a circle and hands it on as a path. The constructor
 * fills the lengths with defaults and then lets setUp overwrite those the node names. The lengths
 * stay unresolved until a getter combines them with a reference length from the base class, so
 * calculatePath works with the reference lengths in force when it is called. serialize writes this
 * class's own state first and then appends that of the base class.
 */
#include "zkObjCircle2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjCircle2D::zkObjCircle2D(zkObj_ABC const* parent, zkSettings const& settings,
                             zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mCx(kCxLengthDefault, kCxTypeDefault),
      mCy(kCyLengthDefault, kCyTypeDefault), mR(kRLengthDefault, kRTypeDefault)
{
    // The lengths already hold their defaults here, so an attribute missing from the node leaves
    // its default in place.
    setUp(node);
}

zkObjCircle2D::zkObjCircle2D(zkObjCircle2D const& other) = default;

zkObjCircle2D& zkObjCircle2D::operator=(zkObjCircle2D const& other)
{
    if (this != &other) {
        // A hand-written operator= does not assign the base part by itself; without this call the
        // target would keep its old base state.
        zkObjShape_ABC::operator=(other);
        mCx = other.mCx;
        mCy = other.mCy;
        mR = other.mR;
    }
    return *this;
}

zkObjCircle2D::~zkObjCircle2D() = default;

zkObjCircle2D* zkObjCircle2D::clone() const
{
    return new zkObjCircle2D(*this);
}

void zkObjCircle2D::setUp(zkXMLNode const& node)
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
        case zkXMLConstants::kAttrConstR:
            mR = attributes.getLength(i);
            break;
        // Other IDs are skipped without an error, as the same node also goes to the base class
        // constructor.
        default:
            break;
        }
    }
}

double zkObjCircle2D::getCx() const
{
    return mCx.getLength(getRefLengthX());
}

double zkObjCircle2D::getCy() const
{
    return mCy.getLength(getRefLengthY());
}

double zkObjCircle2D::getR() const
{
    return mR.getLength(getRefLength());
}

void zkObjCircle2D::calculatePath(zkPath2D& path) const
{
    double const r = getR();
    path.reset();
    // The oval is given by its bounding box: centre 50, 40 with radius 10 passes 40, 30, 20, 20.
    path.addOval(getCx() - r, getCy() - r, 2.0 * r, 2.0 * r);
}

zkString_v3 zkObjCircle2D::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    // The base call below gets one level less, so a call with levels 1 writes this class and hands
    // the base 0.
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
        writer.addConstant(out, "tReal", "kRLengthMin    ", kRLengthMin);
        writer.addConstant(out, "tReal", "kRLengthMax    ", kRLengthMax);
        writer.addConstant(out, "tReal", "kRLengthDefault", kRLengthDefault);
        writer.addConstant(out, "tSInt", "kRTypeDefault  ", kRTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mCx", mCx);
        writer.addVariable(out, "zkLength", "mCy", mCy);
        writer.addVariable(out, "zkLength", "mR ", mR);
    }
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
