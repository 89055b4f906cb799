/*
 * Builds drawing objects from child elements and passes drawing, bounds and copying on to them.
 * The constructor walks the child nodes through addObject, which asks the static factories for an
 * object and keeps what they return. The factory overloads all end in one switch on the element
 * id, which answers an unknown id with a null pointer. Views use the same factories through
 * createObject, which also knows groups and views.
 */
#include "zkObjGroup.h"

#include "zkObjArc2D.h"
#include "zkObjCircle2D.h"
#include "zkObjEllipse2D.h"
#include "zkObjLine2D.h"
#include "zkObjMarker2D.h"
#include "zkObjPath2D.h"
#include "zkObjPolygon2D.h"
#include "zkObjPolyline2D.h"
#include "zkObjRect2D.h"
#include "zkObjText.h"
#include "zkObjView2D.h"
#include "zkObjWedge2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTaskObjOutput.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Every class named in the switches has to offer this four-argument constructor. The result is
// returned as the base pointer, so that all cases of a switch share one return type.
template <class Object>
std::unique_ptr<zkObjGeo_ABC> make(zkObj_ABC const* parent, zkSettings const& settings,
                                   zkObjectCounter& counter, zkXMLNode const& node)
{
    return std::make_unique<Object>(parent, settings, counter, node);
}

// Takes settings and counter from the parent, which therefore must not be null.
template <class Object>
std::unique_ptr<zkObjGeo_ABC> make(zkObj_ABC const* parent, zkXMLNode const& node)
{
    return make<Object>(parent, parent->getSettings(), parent->getCounter(), node);
}

} // namespace

zkObjGroup::zkObjGroup(zkObj_ABC const* parent, zkSettings const& settings,
                       zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node)
{
    // The base class has taken its reference id and read its own parts by now. The children built
    // here thus get later ids: a group numbered 4 with two circles gives them 5 and 6.
    setUp(node);
}

zkObjGroup::zkObjGroup(zkObjGroup const& other) : zkObjGeo_ABC(other)
{
    // The base copy clones the parts but knows nothing of the children, which are added here.
    cloneObjects(other.mObjects);
}

zkObjGroup& zkObjGroup::operator=(zkObjGroup const& other)
{
    // Without this test a self-assignment would clear the very children it is about to clone.
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        // cloneObjects appends, so the old children have to go first.
        mObjects.clear();
        cloneObjects(other.mObjects);
    }
    return *this;
}

zkObjGroup::~zkObjGroup() = default;

zkObjGroup* zkObjGroup::clone() const
{
    return new zkObjGroup(*this);
}

void zkObjGroup::cloneObjects(zkObjects const& objects)
{
    // cloneChild makes this group the parent of each copy. Otherwise a copy would go on looking up
    // fill and stroke in the source group, which may be destroyed earlier.
    for (auto const& object : objects)
        mObjects.push_back(cloneChild(object.get()));
}

std::unique_ptr<zkObjGeo_ABC> zkObjGroup::createShape(zkObj_ABC const* parent,
                                                      zkXMLNode const& node)
{
    // Reads through the parent, so a caller without one has to use the overload that is given
    // settings and counter.
    return createShape(parent, parent->getSettings(), parent->getCounter(), node);
}

std::unique_ptr<zkObjGeo_ABC> zkObjGroup::createShape(zkObj_ABC const* parent,
                                                      zkSettings const& settings,
                                                      zkObjectCounter& counter,
                                                      zkXMLNode const& node)
{
    return createShape(parent, settings, counter, node.getElementID(), node);
}

std::unique_ptr<zkObjGeo_ABC> zkObjGroup::createObject(zkObj_ABC const* parent, long elementID,
                                                       zkXMLNode const& node)
{
    // Groups and views are handled only here and not in createShape. The parent must not be null,
    // whichever case is taken.
    switch (elementID) {
    case zkXMLElement::kGroup2D:
        return make<zkObjGroup>(parent, node);
    case zkXMLElement::kView2D:
        return make<zkObjView2D>(parent, node);
    default:
        return createShape(parent, parent->getSettings(), parent->getCounter(), elementID, node);
    }
}

std::unique_ptr<zkObjGeo_ABC> zkObjGroup::createShape(zkObj_ABC const* parent,
                                                      zkSettings const& settings,
                                                      zkObjectCounter& counter, long elementID,
                                                      zkXMLNode const& node)
{
    // The id alone picks the class, while the node supplies the content; the two need not agree,
    // as when a caller asks for a certain kind.
    switch (elementID) {
    case zkXMLElement::kArc2D:
        return make<zkObjArc2D>(parent, settings, counter, node);
    case zkXMLElement::kCircle2D:
        return make<zkObjCircle2D>(parent, settings, counter, node);
    case zkXMLElement::kEllipse2D:
        return make<zkObjEllipse2D>(parent, settings, counter, node);
    case zkXMLElement::kLine2D:
        return make<zkObjLine2D>(parent, settings, counter, node);
    case zkXMLElement::kPath2D:
        return make<zkObjPath2D>(parent, settings, counter, node);
    case zkXMLElement::kPolygon2D:
        return make<zkObjPolygon2D>(parent, settings, counter, node);
    case zkXMLElement::kPolyline2D:
        return make<zkObjPolyline2D>(parent, settings, counter, node);
    case zkXMLElement::kRect2D:
        return make<zkObjRect2D>(parent, settings, counter, node);
    case zkXMLElement::kWedge2D:
        return make<zkObjWedge2D>(parent, settings, counter, node);
    case zkXMLElement::kMarker2D:
        return make<zkObjMarker2D>(parent, settings, counter, node);
    case zkXMLElement::kText:
        return make<zkObjText>(parent, settings, counter, node);
    // Also reached by text nodes, comments, groups and views. Callers have to test for null.
    default:
        return nullptr;
    }
}

void zkObjGroup::setUp(zkXMLNode const& node)
{
    // Appends to what is already there, so a second call adds children and replaces none.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        addObject(node.getChildNode(i));
}

void zkObjGroup::addObject(zkXMLNode const& node)
{
    // The reader admits a view in a group; its content would be lost if it made nothing.
    std::unique_ptr<zkObjGeo_ABC> object = node.getElementID() == zkXMLElement::kView2D
                                               ? make<zkObjView2D>(this, node)
                                               : createShape(this, node);
    // Nulls are dropped here, which is why the loops over mObjects use each pointer untested.
    if (object)
        mObjects.push_back(std::move(object));
}

void zkObjGroup::output(zkTaskObjOutput& task) const
{
    if (!doOutput(task))
        return;
    // Later children are drawn over earlier ones. The test above covers the whole group, so when
    // it fails no child is asked.
    for (auto const& object : mObjects)
        object->output(task);
}

void zkObjGroup::calculateBounds(zkRect2D& bounds) const
{
    // A group without children leaves the rectangle in its reset state.
    bounds.reset();
    for (auto const& object : mObjects)
        bounds.merge(object->getBounds());
}

zkString_v3 zkObjGroup::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // Each nested call gets one level less, and zero ends the output. A negative value moves away
    // from zero, so this test never stops it.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    // The qualified call bypasses the child's own class and writes only its geometric base part.
    // The children come before the group's own base part.
    for (auto const& object : mObjects)
        out << object->zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
