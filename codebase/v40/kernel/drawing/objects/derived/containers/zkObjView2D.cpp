/*
 * Holds a view's size, background and children, and draws them between opening and closing a view
 * on the device. Three tables describe the children: a map from key to object owns them, a vector
 * of keys gives the drawing order, and a second map leads from id text to key. New children,
 * whether read from markup or handed over by a task, enter all three through insert. Removal can
 * leave a key behind in the order vector, so drawing looks every key up and skips those without an
 * object. Children with the deleted status stay in the tables but are left out of drawing and
 * bounds.
 */
#include "zkObjView2D.h"

#include "zkAppearanceParts.h"
#include "zkDevice_ABC.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkObjBackground.h"
#include "zkObjGroup.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkStreamStringOut.h"
#include "zkTaskObjAdd.h"
#include "zkTaskObjOutput.h"
#include "zkTaskObjRemove.h"
#include "zkTaskObjSearch.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// Delegates to the constructor without an element, so nothing is read and no number is taken until
// the node has proved to be a view. For any other element the object keeps reference id 0 and the
// default size.
zkObjView2D::zkObjView2D(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjView2D(parent, settings, counter)
{
    if (node.getElementID() != zkXMLElement::kView2D)
        return;
    // Taken before the children are built, so the view's number is lower than theirs: a view
    // numbered 3 is followed by children from 4 on.
    setRefID(counter.getNewRefID());
    setUp(node);
}

zkObjView2D::zkObjView2D(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter)
    : zkObjGeo_ABC(parent, settings, counter), mWidth(kWidthLengthDefault),
      mHeight(kHeightLengthDefault)
{
}

zkObjView2D::zkObjView2D(zkObjView2D const& other)
    : zkObjGeo_ABC(other), mWidth(other.mWidth), mHeight(other.mHeight)
{
    // Expects empty tables, which a newly constructed object has.
    copyContent(other);
}

zkObjView2D& zkObjView2D::operator=(zkObjView2D const& other)
{
    // A self-assignment would otherwise destroy the children and background before they are
    // copied.
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        // The map has to be empty because emplace in copyContent does not replace an entry whose
        // key exists. The id and order tables are assigned as a whole and need no clearing.
        mObjects.clear();
        mBackground.reset();
        copyContent(other);
    }
    return *this;
}

zkObjView2D::~zkObjView2D() = default;

zkObjView2D* zkObjView2D::clone() const
{
    return new zkObjView2D(*this);
}

void zkObjView2D::copyContent(zkObjView2D const& other)
{
    mBackground = zkAppearanceParts::cloneOf(other.mBackground);
    // The clone still points to the source's parent chain until this view is set as its parent;
    // the same holds for the children below.
    if (mBackground)
        setParentOf(*mBackground, this);
    for (auto const& [key, object] : other.mObjects) {
        std::unique_ptr<zkObjGeo_ABC> copy(object->clone());
        setParentOf(*copy, this);
        mObjects.emplace(key, std::move(copy));
    }
    // These can be copied unchanged because the cloned children were stored under the same keys as
    // in the source.
    mObjectIDs = other.mObjectIDs;
    mObjectOrder = other.mObjectOrder;
}

void zkObjView2D::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes are read before the child nodes, so width and height are final when the first
    // child is constructed with this view as its parent. If an attribute occurs twice, the last
    // one counts.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstWidth:
            // The attribute's length is turned into a number with the horizontal reference length;
            // the height uses the vertical one.
            mWidth = attributes.getLength(i).getLength(getRefLengthX());
            break;
        case zkXMLConstants::kAttrConstHeight:
            mHeight = attributes.getLength(i).getLength(getRefLengthY());
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // Nodes that are not elements have negative ids and are skipped.
        if (child.getElementID() < 0)
            continue;
        // The background is kept outside the tables, so it has no place in the drawing order and
        // is not merged into the bounds.
        if (child.getElementID() == zkXMLElement::kBackground)
            setBackground(child);
        else
            addObject(child);
    }
}

void zkObjView2D::setBackground(zkXMLNode const& node)
{
    // The old background is destroyed before the new one is built; of several background elements
    // the last one stays.
    mBackground.reset();
    mBackground = std::make_unique<zkObjBackground>(this, getSettings(), getCounter(), node);
}

// The node's own element id decides the kind here. The adders that follow name the kind themselves
// and pass the node only as the source of the content.
void zkObjView2D::addObject(zkXMLNode const& node) { addCreated(node.getElementID(), node); }
void zkObjView2D::addArc2D(zkXMLNode const& node) { addCreated(zkXMLElement::kArc2D, node); }
void zkObjView2D::addCircle2D(zkXMLNode const& node) { addCreated(zkXMLElement::kCircle2D, node); }
void zkObjView2D::addEllipse2D(zkXMLNode const& node)
{
    addCreated(zkXMLElement::kEllipse2D, node);
}
void zkObjView2D::addLine2D(zkXMLNode const& node) { addCreated(zkXMLElement::kLine2D, node); }
void zkObjView2D::addPath2D(zkXMLNode const& node) { addCreated(zkXMLElement::kPath2D, node); }
void zkObjView2D::addPolygon2D(zkXMLNode const& node)
{
    addCreated(zkXMLElement::kPolygon2D, node);
}
void zkObjView2D::addPolyline2D(zkXMLNode const& node)
{
    addCreated(zkXMLElement::kPolyline2D, node);
}
void zkObjView2D::addRect2D(zkXMLNode const& node) { addCreated(zkXMLElement::kRect2D, node); }
void zkObjView2D::addWedge2D(zkXMLNode const& node) { addCreated(zkXMLElement::kWedge2D, node); }
void zkObjView2D::addMarker2D(zkXMLNode const& node) { addCreated(zkXMLElement::kMarker2D, node); }
void zkObjView2D::addText(zkXMLNode const& node) { addCreated(zkXMLElement::kText, node); }
void zkObjView2D::addGroup2D(zkXMLNode const& node) { addCreated(zkXMLElement::kGroup2D, node); }
void zkObjView2D::addView2D(zkXMLNode const& node) { addCreated(zkXMLElement::kView2D, node); }

// The key is the reference id the object took when it was built; objects made inside it took
// later ones.
void zkObjView2D::addCreated(long elementID, zkXMLNode const& node)
{
    std::unique_ptr<zkObjGeo_ABC> object = zkObjGroup::createObject(this, elementID, node);
    // An element that no factory knows is ignored without an error.
    if (!object)
        return;
    // Key and id are read before the call because the order in which arguments are evaluated is
    // not fixed, and the move could empty the pointer first.
    int32_t const key = static_cast<int32_t>(object->getRefID());
    zkString_v3 const id = object->getID();
    insert(key, id, std::move(object));
}

void zkObjView2D::insert(int32_t key, zkString_v3 const& id,
                         std::unique_ptr<zkObjGeo_ABC> object)
{
    // emplace keeps an existing entry. If children 4 and 7 both have the id "a", the table goes on
    // leading from "a" to 4, while both are stored and drawn.
    mObjectIDs.emplace(id, key);
    mObjects.emplace(key, std::move(object));
    // Appending puts the newcomer on top of the earlier children.
    mObjectOrder.push_back(key);
    setBoundsStale();
}

zkSize2D zkObjView2D::getSize() const
{
    return zkSize2D(mWidth, mHeight);
}

zkObjBackground const& zkObjView2D::getBackground() const
{
    return zkAppearanceParts::partOf(mBackground, "getBackground", __FILE__, __LINE__);
}

bool zkObjView2D::isDeleted(zkObjGeo_ABC const& object)
{
    return object.getStatus() == zkStates::kDeleted;
}

void zkObjView2D::output(zkTaskObjOutput& task) const
{
    if (!doOutput(task))
        return;
    // From here to the end nothing returns early, so the opened view and object are closed again
    // in reverse order.
    outputObjectOpen(task);
    task.getDeviceRef().openView(this);
    outputComponents(task);
    // Closed here, so that later views and layers are not drawn inside this view's clip.
    task.getDeviceRef().closeView();
    // The knobs are drawn after the view is closed, so its clip does not apply to them.
    outputSelectionKnobs(task);
    outputAnimation(task);
    outputTooltips(task);
    outputObjectClose(task);
}

void zkObjView2D::outputComponents(zkTaskObjOutput& task) const
{
    // Drawn first and therefore behind all children.
    if (mBackground)
        mBackground->output(task);
    for (int32_t const key : mObjectOrder) {
        // With the order 4, 5, 6 and child 5 permanently removed, key 5 finds nothing and drawing
        // goes on with 6.
        auto const found = mObjects.find(key);
        if (found != mObjects.end() && !isDeleted(*found->second))
            found->second->output(task);
    }
    // Comes after the loop, so the rectangle remains with the task while the children are drawn.
    task.removeUpdateRect();
}

void zkObjView2D::search(zkTaskObjSearch& task) const
{
    task.getSelectionRect();
    getBounds();
}

void zkObjView2D::calculateBounds(zkRect2D& bounds) const
{
    // Without children, or with deleted ones only, the rectangle stays reset. The view's own width
    // and height play no part here.
    bounds.reset();
    for (auto const& [key, object] : mObjects)
        if (!isDeleted(*object))
            bounds.merge(object->getBounds());
}

// Returns quietly if the id is free among the direct children and throws with the id attached if
// it is taken. A child that only has the deleted status still occupies its id.
void zkObjView2D::verifyID(zkString_v3 const& id) const
{
    for (auto const& [key, object] : mObjects) {
        if (object->getID() == id) {
            zkDictionary info;
            info.addProperty(zkDictionary::kKeyErrorAddlInfo, id);
            throw zkException(zkErrorConstants::kObjectNameAmbiguous, __LINE__, "verifyID",
                              __FILE__, info);
        }
    }
}

void zkObjView2D::addObjects(zkTaskObjAdd& task)
{
    // A task meant for another view is passed to a direct child view with that reference id. If
    // there is none, or it is deleted, nothing is added.
    if (task.getViewRefID() != getRefID()) {
        // The class id is compared first because the static_cast below is valid only for a view.
        for (auto const& [key, object] : mObjects)
            if (object->getClassID() == kView2D && object->getRefID() == task.getViewRefID() &&
                !isDeleted(*object))
                static_cast<zkObjView2D&>(*object).addObjects(task);
        return;
    }
    // The task deletes what it holds, so the view keeps copies of its own.
    for (auto const& object : task.getObjects()) {
        std::unique_ptr<zkObjGeo_ABC> copy(object->clone());
        setParentOf(*copy, this);
        // A clone keeps the reference id of its source, so a new number is taken as the key to
        // avoid a clash in the table.
        int32_t const key = static_cast<int32_t>(getCounter().getNewRefID());
        zkString_v3 const id =
            getCounter().getDefaultID(zkXMLElement::kUndefined, zkObjectCounter::kDefaultObjectName);
        insert(key, id, std::move(copy));
    }
}

void zkObjView2D::removeObjects(zkTaskObjRemove& task)
{
    std::vector<int32_t> const refIDs = task.getRefIDs();
    // Reference ids that are no key of this view are skipped, so the list may name objects held
    // elsewhere.
    for (int32_t const refID : refIDs) {
        auto const found = mObjects.find(refID);
        if (found == mObjects.end())
            continue;
        if (!task.getDoDeletePermanently()) {
            // The object stays in all tables and keeps its id; only its status hides it from
            // drawing and bounds.
            found->second->setStatus(zkStates::kDeleted);
            continue;
        }
        // The id entry may belong to another child with the same id text. With "a" leading to 4,
        // removing child 7, also called "a", must leave the entry alone. This has to precede the
        // erase below, which destroys the object whose id is read.
        auto const entry = mObjectIDs.find(found->second->getID());
        if (entry != mObjectIDs.end() && entry->second == refID)
            mObjectIDs.erase(entry);
        // The key stays in mObjectOrder, where drawing passes over it.
        mObjects.erase(found);
    }
    setBoundsStale();
}

zkString_v3 zkObjView2D::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kWidthLengthMin     ", kWidthLengthMin);
        writer.addConstant(out, "tReal", "kWidthLengthMax     ", kWidthLengthMax);
        writer.addConstant(out, "tReal", "kWidthLengthDefault ", kWidthLengthDefault);
        writer.addConstant(out, "tSInt", "kWidthTypeDefault   ", kWidthTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kHeightLengthMin    ", kHeightLengthMin);
        writer.addConstant(out, "tReal", "kHeightLengthMax    ", kHeightLengthMax);
        writer.addConstant(out, "tReal", "kHeightLengthDefault", kHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kHeightTypeDefault  ", kHeightTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    // Writes the geometric base part one level down; the children and the background are not
    // written.
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
