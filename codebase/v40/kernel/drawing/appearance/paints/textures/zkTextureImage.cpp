/*
 * Reads an image paint from its XML element and owns its two parts, the embedded data and the
 * mapping. The constructor first makes a mapping from the paint's own element, and setUp()
 * replaces it if a mapping child follows; data exist just when a data child was read. Copies clone
 * both parts, so no two paints share them. Readers check hasImage() for something to show and
 * hasData() before getData(), which throws when the part is absent.
 */
#include "zkTextureImage.h"

#include "zkAppearanceParts.h"
#include "zkColor.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;

zkTextureImage::zkTextureImage(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : zkPaint_ABC(settings, counter, node), mOpacity(kOpacityDefault),
      mMapping(std::make_unique<zkImageMapping>(settings, counter, node))
{
    // Runs last because a mapping child must replace the mapping built above, not be replaced by
    // it.
    setUp(node);
}

zkTextureImage::zkTextureImage(zkTextureImage const& other)
    : zkPaint_ABC(other), mSource(other.mSource), mOpacity(other.mOpacity),
      mData(cloneOf(other.mData)), mMapping(cloneOf(other.mMapping))
{
}

zkTextureImage& zkTextureImage::operator=(zkTextureImage const& other)
{
    if (this != &other) {
        // Both clones are made before any member changes, so if cloning throws, this paint still
        // has its former values and parts.
        std::unique_ptr<zkImageData> data = cloneOf(other.mData);
        std::unique_ptr<zkImageMapping> mapping = cloneOf(other.mMapping);
        zkPaint_ABC::operator=(other);
        mSource = other.mSource;
        mOpacity = other.mOpacity;
        mData = std::move(data);
        mMapping = std::move(mapping);
    }
    return *this;
}

zkTextureImage::~zkTextureImage() = default;

// The caller owns the result, including its own clones of the data and mapping.
zkTextureImage* zkTextureImage::clone() const
{
    return new zkTextureImage(*this);
}

void zkTextureImage::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) == C::kAttrConstSource)
            mSource = attributes.getString(i);
        else if (attributes.getID(i) == C::kAttrConstOpacity)
            mOpacity = attributes.getRealValue(i);
    }
    // When a child element occurs twice, the later one wins, as each setter replaces the part it
    // holds. Other children are ignored.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kImageData)
            setData(child);
        else if (child.getElementID() == zkXMLElement::kImageMapping)
            setMapping(child);
    }
}

void zkTextureImage::setData(zkXMLNode const& node)
{
    // The new object is complete before the old one is released, so a constructor that throws
    // leaves the former data in place. References obtained from getData() end with the
    // replacement.
    mData = std::make_unique<zkImageData>(getSettings(), getCounter(), node);
}

void zkTextureImage::setMapping(zkXMLNode const& node)
{
    mMapping = std::make_unique<zkImageMapping>(getSettings(), getCounter(), node);
}

zkImageData const& zkTextureImage::getData() const
{
    // The reference returned stays valid until setData(), an assignment or destruction of the
    // paint.
    if (!mData)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getData", __FILE__,
                          zkDictionary());
    return *mData;
}

zkImageMapping const& zkTextureImage::getMapping() const
{
    if (!mMapping)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getMapping", __FILE__,
                          zkDictionary());
    return *mMapping;
}

bool zkTextureImage::hasImage() const
{
    // Either origin is enough, so a paint with a source and no data passes this test and the
    // opacity decides. The source is not opened here, so true does not mean that the picture can
    // be loaded.
    if (mSource.isEmpty() && !mData)
        return false;
    return !zkColor::isTransparent(mOpacity);
}

zkString_v3 zkTextureImage::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kOpacityDefault", kOpacityDefault);
        writer.addEmptyLine(out, 1);
    }
    // One path serves the data, the mapping and the base class part, which are all nested in this
    // class.
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mSource", mSource);
        writer.addVariable(out, "tReal", "mOpacity", mOpacity);
        // An absent part is written as a null pointer under its member name, so the output tells
        // it from a part that was left out. Both parts appear just when variables are asked for.
        if (mData)
            out << mData->serialize(target, what, levels - 1, indent + 1, childPath);
        else
            writer.addVariable(out, "zkImageData*", "mData", "ZK_NULL_PTR");
        if (mMapping)
            out << mMapping->serialize(target, what, levels - 1, indent + 1, childPath);
        else
            writer.addVariable(out, "zkImageMapping*", "mMapping", "ZK_NULL_PTR");
    }
    out << zkPaint_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
