/*
 * Builds an ellipse from an XML node by leaving the geometry to mOval, which reads the attributes,
 * resolves the lengths and writes its own variables. This class supplies what mOval is not given
 * at set-up: the reference width and height, passed in anew on each path calculation.
 */
#include "zkObjEllipse2D.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjEllipse2D::zkObjEllipse2D(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjShape_ABC(parent, settings, counter, node), mOval()
{
    setUp(node);
}

zkObjEllipse2D::zkObjEllipse2D(zkObjEllipse2D const& other) = default;

zkObjEllipse2D& zkObjEllipse2D::operator=(zkObjEllipse2D const& other)
{
    if (this != &other) {
        // The base part must be assigned explicitly, or the target would keep its old base state.
        zkObjShape_ABC::operator=(other);
        mOval = other.mOval;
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
    mOval.setUp(node);
}

void zkObjEllipse2D::calculatePath(zkPath2D& path) const
{
    // The path belongs to the caller and may hold an earlier outline, so it is cleared before the
    // oval goes in.
    path.reset();
    path.addOval(mOval.getRect(getRefLengthX(), getRefLengthY()));
}

zkString_v3 zkObjEllipse2D::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants())
        zkShapeOval::addConstants<zkObjEllipse2D>(writer, out);
    if (writer.doAddVariables())
        mOval.addVariables(writer, out);
    // The base output sits inside the open and close of this class, one indent deeper and with one
    // level less.
    out << zkObjShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
