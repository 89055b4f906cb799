/*
 * Holds the strokes of a text run in a map keyed by attribute id, together with change flags. Only
 * the border's stroke has its own query and getter; strokes stored under other ids show up just in
 * the dump. setStroke leaves the flags untouched.
 */
#include "zkTextStroke.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextConstants.h"

namespace zkGRAPH {

zkTextStroke::zkTextStroke() : mStrokes(), mChangedFlags()
{
    // Every flag starts set, and the constructor taking a border stroke inherits this by
    // delegating here.
    mChangedFlags.set();
}

zkTextStroke::zkTextStroke(zkStroke_v3 const& border) : zkTextStroke()
{
    mStrokes.emplace(zkTextConstants::kAttributeIDStrokeBorder, border);
}

zkTextStroke::zkTextStroke(zkTextStroke const& other) = default;

zkTextStroke& zkTextStroke::operator=(zkTextStroke const& other)
{
    if (this != &other) {
        // The copy is made before this object changes, so an exception while copying strokes
        // leaves the old ones in place.
        std::map<unsigned long, zkStroke_v3> strokes(other.mStrokes);
        mStrokes.swap(strokes);
        mChangedFlags = other.mChangedFlags;
    }
    return *this;
}

zkTextStroke::~zkTextStroke() = default;

void zkTextStroke::setStroke(zkStroke_v3 const& stroke, unsigned long attributeID)
{
    // stroke may refer to the entry about to be erased, for example one returned by
    // getBorderStroke(), so it is copied first. Without the erase, emplace would leave an existing
    // stroke as it is.
    zkStroke_v3 copy(stroke);
    mStrokes.erase(attributeID);
    mStrokes.emplace(attributeID, std::move(copy));
}

bool zkTextStroke::hasBorderStroke() const
{
    // Presence in the map is enough here; the stroke itself is not asked whether it draws
    // anything.
    return mStrokes.count(zkTextConstants::kAttributeIDStrokeBorder) != 0;
}

zkStroke_v3 const& zkTextStroke::getBorderStroke() const
{
    auto const found = mStrokes.find(zkTextConstants::kAttributeIDStrokeBorder);
    if (found == mStrokes.end())
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getBorderStroke",
                          __FILE__, zkDictionary());
    return found->second;
}

bool zkTextStroke::hasChanged(unsigned long attributeID) const
{
    return mChangedFlags.test(attributeID);
}

void zkTextStroke::markChanges(zkTextStroke const& other)
{
    if (hasBorderStroke() != other.hasBorderStroke())
        mChangedFlags.set(zkTextConstants::kAttributeIDStrokeBorder);
}

zkString_v3 zkTextStroke::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tChar", "mChangedFlags", mChangedFlags.to_string().c_str());
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        for (auto const& entry : mStrokes)
            out << entry.second.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
