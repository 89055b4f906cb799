/*
 * Holds the marker of a tooltip: a size with a unit, the marker object itself and one reference
 * length. The node supplies size and marker through setUp, while the reference length comes later
 * from setRefSize, once the surrounding size is known. The marker is optional and stays null until
 * setMarker has produced one.
 */
#include "zkObjTooltipMarker.h"

#include "zkAppearanceParts.h"
#include "zkMarkerFactory.h"
#include "zkMarker_ABC.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The reference length starts at 1.0, a neutral factor until setRefSize is called. The marker
// pointer starts as null.
zkObjTooltipMarker::zkObjTooltipMarker(zkObj_ABC const* parent, zkSettings const& settings,
                                       zkObjectCounter& counter, zkXMLNode const& node)
    : zkObj_ABC(parent, settings, counter, node), mSize(kSizeLengthDefault, kSizeTypeDefault),
      mRefLength(1.0)
{
    setUp(node);
}

zkObjTooltipMarker::zkObjTooltipMarker(zkObjTooltipMarker const& other)
    : zkObj_ABC(other), mSize(other.mSize), mMarker(zkAppearanceParts::cloneOf(other.mMarker)),
      mRefLength(other.mRefLength)
{
}

zkObjTooltipMarker& zkObjTooltipMarker::operator=(zkObjTooltipMarker const& other)
{
    if (this != &other) {
        // Cloned before anything is changed, so a clone that throws leaves this object with its
        // old marker and size.
        std::unique_ptr<zkMarker_ABC> marker = zkAppearanceParts::cloneOf(other.mMarker);
        zkObj_ABC::operator=(other);
        mSize = other.mSize;
        mMarker = std::move(marker);
        mRefLength = other.mRefLength;
    }
    return *this;
}

// The destructor sits in this file, where the full marker type is included, because unique_ptr has
// to delete the marker through it.
zkObjTooltipMarker::~zkObjTooltipMarker() = default;

zkObjTooltipMarker* zkObjTooltipMarker::clone() const
{
    return new zkObjTooltipMarker(*this);
}

void zkObjTooltipMarker::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstSize)
            mSize = attributes.getLength(i);
    // Children with a negative element ID are skipped; the others go to setMarker in document
    // order. With several markers in a node, each call works on the same member, so they do not
    // add up to a list.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            setMarker(node.getChildNode(i));
}

void zkObjTooltipMarker::setMarker(zkXMLNode const& node)
{
    // The factory gets the owning pointer itself and can exchange the marker in place. Settings
    // and counter come from this object, but it is not passed as a parent.
    zkMarkerFactory::replaceMarker(mMarker, getSettings(), getCounter(), node);
}

void zkObjTooltipMarker::setRefSize(zkSize2D const& size)
{
    // Width and height are folded into one length because the marker has a single size that
    // belongs to neither axis. The result is stored, so a change of the surrounding size needs a
    // new call.
    mRefLength = zkMath::hypoNorm(size.getWidth(), size.getHeight());
}

zkMarker_ABC const& zkObjTooltipMarker::getMarker() const
{
    // Without a marker this raises an error that names getMarker instead of returning a reference
    // to nothing.
    return zkAppearanceParts::partOf(mMarker, "getMarker", __FILE__, __LINE__);
}

zkString_v3 zkObjTooltipMarker::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    // Depth 0 ends the output before the class is opened; other values go on, with one less for
    // the base.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kSizeLengthDefault", kSizeLengthDefault);
        writer.addConstant(out, "tSInt", "kSizeTypeDefault  ", kSizeTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        // The name is padded to the length of mRefLength so that the two lines align.
        writer.addVariable(out, "zkLength", "mSize     ", mSize);
        writer.addVariable(out, "tReal", "mRefLength", mRefLength);
        zkAppearanceParts::addPart(writer, out, "zkMarker_ABC*", "mMarker", mMarker.get(),
                                   target, what, levels, indent, childPath);
    }
    // Called with the base's name, since a plain call would enter this method again.
    out << zkObj_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
