/*
 * Holds the paints of a text run in a map keyed by attribute id, next to one change flag per id.
 * The queries for fill, border and background pass a fixed id to shared helpers: hasPaintOf and
 * hasClassOf turn a missing entry into false, while getPaint turns it into an exception.
 * markChanges rewrites the flags of these three ids and hasChanged reads them. setPaint leaves the
 * flags alone, so they go on describing the last comparison until markChanges runs again.
 */
#include "zkTextPaint.h"

#include "zkColor.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextConstants.h"

namespace zkGRAPH {

zkTextPaint::zkTextPaint() : zkTextPaint(zkPaint_v3(zkColor(zkColor::kBlack, zkColor::kOpaque)))
{
}

// The default, two-paint and three-paint constructors end up here, so all of them start with every
// flag set, and hasChanged() is true for ids 0 to 3 until a comparison.
zkTextPaint::zkTextPaint(zkPaint_v3 const& fill) : mPaints(), mEffects(), mChangedFlags()
{
    mPaints.emplace(zkTextConstants::kAttributeIDPaintFill, fill);
    mChangedFlags.set();
}

zkTextPaint::zkTextPaint(zkPaint_v3 const& fill, zkPaint_v3 const& border) : zkTextPaint(fill)
{
    mPaints.emplace(zkTextConstants::kAttributeIDPaintBorder, border);
}

zkTextPaint::zkTextPaint(zkPaint_v3 const& fill, zkPaint_v3 const& border,
                         zkPaint_v3 const& background)
    : zkTextPaint(fill, border)
{
    mPaints.emplace(zkTextConstants::kAttributeIDPaintBackground, background);
}

zkTextPaint::zkTextPaint(zkTextPaint const& other) = default;

zkTextPaint& zkTextPaint::operator=(zkTextPaint const& other)
{
    if (this != &other) {
        // Copying the map before anything changes means that a throwing paint copy leaves this
        // object as it was. The old paints die with the local map, and references obtained from
        // the getters with them.
        std::map<unsigned long, zkPaint_v3> paints(other.mPaints);
        mPaints.swap(paints);
        mEffects = other.mEffects;
        mChangedFlags = other.mChangedFlags;
    }
    return *this;
}

zkTextPaint::~zkTextPaint() = default;

void zkTextPaint::setPaint(zkPaint_v3 const& paint, unsigned long attributeID)
{
    // The copy comes first because paint may refer to the entry erased next, as when the result of
    // getFillPaint() is stored again under the fill's id. The erase is needed since emplace would
    // keep an existing entry.
    zkPaint_v3 copy(paint);
    mPaints.erase(attributeID);
    mPaints.emplace(attributeID, std::move(copy));
}

zkPaint_v3 const* zkTextPaint::findPaint(unsigned long attributeID) const
{
    auto const found = mPaints.find(attributeID);
    return found == mPaints.end() ? nullptr : &found->second;
}

// line and function come from the calling getter, so the exception names that getter and not this
// helper.
zkPaint_v3 const& zkTextPaint::getPaint(unsigned long attributeID, unsigned long line,
                                        char const* function) const
{
    zkPaint_v3 const* paint = findPaint(attributeID);
    if (!paint)
        throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, __FILE__,
                          zkDictionary());
    return *paint;
}

zkPaint_v3 const& zkTextPaint::getFillPaint() const
{
    return getPaint(zkTextConstants::kAttributeIDPaintFill, __LINE__, "getFillPaint");
}

zkPaint_v3 const& zkTextPaint::getBorderPaint() const
{
    return getPaint(zkTextConstants::kAttributeIDPaintBorder, __LINE__, "getBorderPaint");
}

zkPaint_v3 const& zkTextPaint::getBackgroundPaint() const
{
    return getPaint(zkTextConstants::kAttributeIDPaintBackground, __LINE__,
                    "getBackgroundPaint");
}

bool zkTextPaint::hasPaintOf(unsigned long attributeID) const
{
    // A stored entry may itself report that it has no paint, so hasFillPaint() can be false while
    // getFillPaint() still returns a reference.
    zkPaint_v3 const* paint = findPaint(attributeID);
    return paint && paint->hasPaint();
}

// Both ends of the range count. The gradient queries pass linear as first and radial as last, so
// they rely on linear not having the higher class id.
bool zkTextPaint::hasClassOf(unsigned long attributeID, long first, long last) const
{
    zkPaint_v3 const* paint = findPaint(attributeID);
    return paint && paint->getClassID() >= first && paint->getClassID() <= last;
}

bool zkTextPaint::hasFillPaint() const
{
    return hasPaintOf(zkTextConstants::kAttributeIDPaintFill);
}

bool zkTextPaint::hasBorderPaint() const
{
    return hasPaintOf(zkTextConstants::kAttributeIDPaintBorder);
}

bool zkTextPaint::hasBackgroundPaint() const
{
    return hasPaintOf(zkTextConstants::kAttributeIDPaintBackground);
}

bool zkTextPaint::hasFillColorSolid() const
{
    return hasClassOf(zkTextConstants::kAttributeIDPaintFill, zkPaintConstants_v3::kColorSolid,
                      zkPaintConstants_v3::kColorSolid);
}

bool zkTextPaint::hasBorderColorSolid() const
{
    return hasClassOf(zkTextConstants::kAttributeIDPaintBorder, zkPaintConstants_v3::kColorSolid,
                      zkPaintConstants_v3::kColorSolid);
}

bool zkTextPaint::hasFillColorGradient() const
{
    return hasClassOf(zkTextConstants::kAttributeIDPaintFill,
                      zkPaintConstants_v3::kColorGradientLinear,
                      zkPaintConstants_v3::kColorGradientRadial);
}

bool zkTextPaint::hasBorderColorGradient() const
{
    return hasClassOf(zkTextConstants::kAttributeIDPaintBorder,
                      zkPaintConstants_v3::kColorGradientLinear,
                      zkPaintConstants_v3::kColorGradientRadial);
}

bool zkTextPaint::hasChanged(unsigned long attributeID) const
{
    return mChangedFlags.test(attributeID);
}

void zkTextPaint::markChanges(zkTextPaint const& other)
{
    for (unsigned long id : {zkTextConstants::kAttributeIDPaintFill,
                             zkTextConstants::kAttributeIDPaintBorder,
                             zkTextConstants::kAttributeIDPaintBackground}) {
        bool const mine = hasPaintOf(id);
        bool const theirs = other.hasPaintOf(id);
        zkPaint_v3 const* a = findPaint(id);
        zkPaint_v3 const* b = other.findPaint(id);
        // A paint visible on one side only is a change. Otherwise two stored entries are compared
        // by value, and with an entry missing on either side neither side paints, so the flag is
        // cleared.
        if (mine != theirs)
            mChangedFlags.set(id);
        else if (a && b)
            mChangedFlags.set(id, !(*a == *b));
        else
            mChangedFlags.reset(id);
    }
}

zkString_v3 zkTextPaint::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        // to_string() puts the highest id first: with only flag 0 set the dump shows 0001.
        writer.addVariable(out, "tChar", "mChangedFlags", mChangedFlags.to_string().c_str());
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        for (auto const& entry : mPaints)
            out << entry.second.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
