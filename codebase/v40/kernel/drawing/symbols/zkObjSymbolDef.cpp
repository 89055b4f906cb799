/*
 * Builds the drawing objects of a symbol definition from the child nodes of its XML node and keeps
 * them in document order. That order is also the order of output, so later objects are drawn after
 * earlier ones. Construction passes each child to addObject, which picks the class by element ID;
 * copying goes through cloneObjects instead, so no XML is needed again. Bounds and output are
 * gathered from the stored objects.
 */
#include "zkObjSymbolDef.h"

#include "zkObjChart.h"
#include "zkObjGroup.h"
#include "zkObjImage.h"
#include "zkObjTextFlow.h"
#include "zkObjTextPath.h"
#include "zkObjTextShape.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTaskObjOutput.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The children are made in the body, after the base is complete, because they receive this object
// as parent and take settings and counter from it.
zkObjSymbolDef::zkObjSymbolDef(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node)
{
    setUp(node);
}

// The vector of unique_ptr cannot be copied, so it starts empty and is filled with clones in the
// body.
zkObjSymbolDef::zkObjSymbolDef(zkObjSymbolDef const& other) : zkObjGeo_ABC(other)
{
    cloneObjects(other.mObjects);
}

zkObjSymbolDef& zkObjSymbolDef::operator=(zkObjSymbolDef const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        // cloneObjects appends, so the old objects have to go first. The test for self-assignment
        // is vital here: without it, this line would empty the source before it is cloned.
        mObjects.clear();
        cloneObjects(other.mObjects);
    }
    return *this;
}

zkObjSymbolDef::~zkObjSymbolDef() = default;

zkObjSymbolDef* zkObjSymbolDef::clone() const
{
    return new zkObjSymbolDef(*this);
}

// The clones look up fill, stroke and transformations in this definition, never in the one
// they were cloned from, which may be gone.
void zkObjSymbolDef::cloneObjects(zkObjects const& objects)
{
    for (auto const& object : objects)
        mObjects.push_back(cloneChild(object.get()));
}

void zkObjSymbolDef::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        addObject(node.getChildNode(i));
}

namespace {

// Passes on the parent's settings and counter, so the new object shares them with the definition,
// and returns the result under the base type that the vector stores.
template <class Object>
std::unique_ptr<zkObjGeo_ABC> make(zkObj_ABC const* parent, zkXMLNode const& node)
{
    return std::make_unique<Object>(parent, parent->getSettings(), parent->getCounter(), node);
}

} // namespace

// Beyond what groups make: images, charts and the text objects of the other layouts.
void zkObjSymbolDef::addObject(zkXMLNode const& node)
{
    std::unique_ptr<zkObjGeo_ABC> object;
    switch (node.getElementID()) {
    case zkXMLElement::kImage:
        object = make<zkObjImage>(this, node);
        break;
    case zkXMLElement::kChart:
        object = make<zkObjChart>(this, node);
        break;
    case zkXMLElement::kTextFlow:
        object = make<zkObjTextFlow>(this, node);
        break;
    case zkXMLElement::kTextShape:
        object = make<zkObjTextShape>(this, node);
        break;
    case zkXMLElement::kTextPath:
        object = make<zkObjTextPath>(this, node);
        break;
    default:
        // Elements outside the cases above go to the group factory, which may yield a null
        // pointer.
        object = zkObjGroup::createShape(this, node);
        break;
    }
    // Keeps null pointers out of the list, so hasObjects stays false if no child made an object.
    if (object)
        mObjects.push_back(std::move(object));
}

void zkObjSymbolDef::output(zkTaskObjOutput& task) const
{
    // If the definition fails its own test, none of its objects is asked.
    if (!doOutput(task))
        return;
    for (auto const& object : mObjects)
        if (object)
            object->output(task);
}

void zkObjSymbolDef::calculateBounds(zkRect2D& bounds) const
{
    // merge adds to what is already there, so whatever the caller left in bounds must be cleared
    // first. Without objects the result is the rectangle as reset leaves it.
    bounds.reset();
    for (auto const& object : mObjects)
        if (object)
            bounds.merge(object->getBounds());
}

zkString_v3 zkObjSymbolDef::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables())
        for (auto const& object : mObjects)
            if (object)
                out << object->zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1,
                                                       childPath);
    // The definition's own base part follows the objects and is written even if variables are not
    // asked for.
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
