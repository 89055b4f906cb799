/*
 * Keeps the transformed outline of a shape and shares one output sequence among the concrete
 * kinds. The first getPath call asks the derived class for the outline through calculatePath,
 * applies the transform and caches the path; later calls return the cache until mDoRecalcPath is
 * set again. Bounds are taken from the same cache. The shape also owns its line markers, whose
 * parent must be the shape that holds them.
 */
#include "zkObjShape_ABC.h"

#include "zkAppearanceParts.h"
#include "zkDevice_ABC.h"
#include "zkObjLineMarkers.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTaskObjOutput.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjShape_ABC::zkObjShape_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mPath(zkPath2D::kFillRuleNonZero),
      mDoRecalcPath(true)
{
    // Reads the child elements but computes no outline: calculatePath is pure virtual here and the
    // derived members do not exist yet, so that work waits for getPath.
    setUp(node);
}

zkObjShape_ABC::zkObjShape_ABC(zkObjShape_ABC const& other)
    : zkObjGeo_ABC(other), mLineMarkers(zkAppearanceParts::cloneOf(other.mLineMarkers)),
      mPath(other.mPath), mDoRecalcPath(other.mDoRecalcPath)
{
    if (mLineMarkers)
        setParentOf(*mLineMarkers, this);
}

zkObjShape_ABC& zkObjShape_ABC::operator=(zkObjShape_ABC const& other)
{
    if (this != &other) {
        // Cloning comes before any member changes, so an exception thrown while cloning leaves
        // this object as it was.
        std::unique_ptr<zkObjLineMarkers> lineMarkers =
            zkAppearanceParts::cloneOf(other.mLineMarkers);
        zkObjGeo_ABC::operator=(other);
        mLineMarkers = std::move(lineMarkers);
        if (mLineMarkers)
            setParentOf(*mLineMarkers, this);
        mPath = other.mPath;
        mDoRecalcPath = other.mDoRecalcPath;
    }
    return *this;
}

zkObjShape_ABC::~zkObjShape_ABC()
{
    // The markers go while this object, their parent, still has its other members and its base
    // part.
    mLineMarkers.reset();
}

void zkObjShape_ABC::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() == zkXMLElement::kLineMarkers)
            setLineMarkers(node.getChildNode(i));
    mDoRecalcPath = true;
}

void zkObjShape_ABC::setLineMarkers(zkXMLNode const& node)
{
    // The old container is destroyed before the new one is built, so a constructor that throws
    // leaves the shape without line markers.
    mLineMarkers.reset();
    mLineMarkers = std::make_unique<zkObjLineMarkers>(this, getSettings(), getCounter(), node);
}

zkObjLineMarkers const* zkObjShape_ABC::getLineMarkers() const
{
    return &zkAppearanceParts::partOf(mLineMarkers, "getLineMarkers", __FILE__, __LINE__);
}

zkPath2D const& zkObjShape_ABC::getPath() const
{
    if (mDoRecalcPath) {
        // The path is built in a local and moved in at the end. If a step throws, the flag stays
        // set and the next call tries again.
        zkPath2D path(zkPath2D::kFillRuleNonZero);
        calculatePath(path);
        transformPath(path);
        mPath = std::move(path);
        mDoRecalcPath = false;
    }
    return mPath;
}

void zkObjShape_ABC::calculateBounds(zkRect2D& bounds) const
{
    bounds = getPath().getBounds();
}

void zkObjShape_ABC::output(zkTaskObjOutput& task) const
{
    // Leaving before outputObjectOpen keeps the open and close calls paired.
    if (!doOutput(task))
        return;
    outputObjectOpen(task);
    drawOn(task.getDeviceRef());
    outputSelectionKnobs(task);
    outputAnimation(task);
    outputTooltips(task);
    outputObjectClose(task);
}

void zkObjShape_ABC::drawOn(zkDevice_ABC& device) const
{
    device.drawShape(this);
}

zkString_v3 zkObjShape_ABC::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kStatusDefault", kStatusDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        zkAppearanceParts::addPart(writer, out, "zkObjLineMarkers*", "mLineMarkers",
                                   mLineMarkers.get(), target, what, levels, indent, childPath);
        // The cache is written as it stands, without calling getPath; while mDoRecalcPath is true,
        // mPath need not show the current outline.
        writer.addVariable(out, "tBool", "mDoRecalcPath", mDoRecalcPath);
        writer.addVariable(out, "zkPath2D", "mPath", mPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
