/*
 * Wraps a colour, pattern or texture paint in one copyable value that may also be empty. The
 * constructors choose the kind from the argument type; later calls go from this holder to the kind
 * and from there to its part, which supplies the class id. The typed getters recover the kind by
 * dynamic_cast and give null for another kind or an empty holder. Copies clone the held paint, so
 * two holders do not share one.
 */
#include "zkPaint_v3.h"

#include "zkColor.h"
#include "zkPaintColor_v3.h"
#include "zkPaintConstants_v3.h"
#include "zkPaintPattern_v3.h"
#include "zkPaintTexture_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPaint_v3::zkPaint_v3() = default;

// clone is virtual, so the copy keeps the concrete kind behind the base reference; the three kinds
// clone their part in turn.
zkPaint_v3::zkPaint_v3(zkPaintABC_v3 const& paint) : mPaint(paint.clone())
{
}

// A colour whose hasColor is false yields an empty holder with class id kUndefined. The
// zkColorSolid_v3 constructor below makes no such test, so a solid without a defined colour still
// answers kColorSolid.
zkPaint_v3::zkPaint_v3(zkColor const& color)
    : mPaint(color.hasColor() ? std::make_unique<zkPaintColor_v3>(color) : nullptr)
{
}

zkPaint_v3::zkPaint_v3(zkColorSolid_v3 const& color)
    : mPaint(std::make_unique<zkPaintColor_v3>(color))
{
}

zkPaint_v3::zkPaint_v3(zkColorGradientLinear_v3 const& color)
    : mPaint(std::make_unique<zkPaintColor_v3>(color))
{
}

zkPaint_v3::zkPaint_v3(zkColorGradientRadial_v3 const& color)
    : mPaint(std::make_unique<zkPaintColor_v3>(color))
{
}

zkPaint_v3::zkPaint_v3(zkPatternBitmap_v3 const& pattern)
    : mPaint(std::make_unique<zkPaintPattern_v3>(pattern))
{
}

zkPaint_v3::zkPaint_v3(zkPatternHatching_v3 const& pattern)
    : mPaint(std::make_unique<zkPaintPattern_v3>(pattern))
{
}

zkPaint_v3::zkPaint_v3(zkPatternSymbol_v3 const& pattern)
    : mPaint(std::make_unique<zkPaintPattern_v3>(pattern))
{
}

zkPaint_v3::zkPaint_v3(zkTexturePattern_v3 const& texture)
    : mPaint(std::make_unique<zkPaintTexture_v3>(texture))
{
}

zkPaint_v3::zkPaint_v3(zkTextureImage_v3 const& texture)
    : mPaint(std::make_unique<zkPaintTexture_v3>(texture))
{
}

zkPaint_v3::zkPaint_v3(zkPaint_v3 const& other)
    : mPaint(other.mPaint ? other.mPaint->clone() : nullptr)
{
}

zkPaint_v3& zkPaint_v3::operator=(zkPaint_v3 const& other)
{
    if (this != &other) {
        // Clone first: a failed copy leaves this holder as it was.
        std::unique_ptr<zkPaintABC_v3> copy(other.mPaint ? other.mPaint->clone() : nullptr);
        // Destroys the old paint, and with it the objects that the typed getters pointed to.
        mPaint = std::move(copy);
    }
    return *this;
}

zkPaint_v3::~zkPaint_v3() = default;

long zkPaint_v3::getClassID() const
{
    // The kind forwards the id of its part: a holder of a hatching pattern answers 5, as there is
    // no id for patterns in general.
    return mPaint ? mPaint->getClassID() : zkPaintConstants_v3::kUndefined;
}

bool zkPaint_v3::hasPaint() const
{
    return mPaint && mPaint->hasPaint();
}

namespace {

// The kinds are told apart by their dynamic type rather than by the class id alone, so that
// a kind whose part reports an unexpected id can never be read as another kind.
zkPaintColor_v3 const* colorKind(zkPaintABC_v3 const* paint)
{
    // dynamic_cast on a null pointer gives null, which is why the getters need no separate test
    // for an empty holder.
    return dynamic_cast<zkPaintColor_v3 const*>(paint);
}

zkPaintPattern_v3 const* patternKind(zkPaintABC_v3 const* paint)
{
    return dynamic_cast<zkPaintPattern_v3 const*>(paint);
}

zkPaintTexture_v3 const* textureKind(zkPaintABC_v3 const* paint)
{
    return dynamic_cast<zkPaintTexture_v3 const*>(paint);
}

// Kind must be the concrete class: operator== in zkPaintABC_v3 is not virtual and answers true for
// any pair, so comparing through base references would make all paints equal. A failed cast on
// either side gives false.
template <typename Kind>
bool kindsEqual(Kind const* a, Kind const* b)
{
    return a && b && *a == *b;
}

} // namespace

zkColorSolid_v3 const* zkPaint_v3::getColorSolid() const
{
    // Two steps must succeed: the paint is a colour kind, and its part reports kColorSolid. The
    // result points into the held paint and is valid until this holder is assigned or destroyed.
    zkPaintColor_v3 const* kind = colorKind(mPaint.get());
    return kind ? kind->getColorSolid() : nullptr;
}

zkColorGradientLinear_v3 const* zkPaint_v3::getColorGradientLinear() const
{
    zkPaintColor_v3 const* kind = colorKind(mPaint.get());
    return kind ? kind->getColorGradientLinear() : nullptr;
}

zkColorGradientRadial_v3 const* zkPaint_v3::getColorGradientRadial() const
{
    zkPaintColor_v3 const* kind = colorKind(mPaint.get());
    return kind ? kind->getColorGradientRadial() : nullptr;
}

zkPatternBitmap_v3 const* zkPaint_v3::getPatternBitmap() const
{
    zkPaintPattern_v3 const* kind = patternKind(mPaint.get());
    return kind ? kind->getPatternBitmap() : nullptr;
}

zkPatternHatching_v3 const* zkPaint_v3::getPatternHatching() const
{
    zkPaintPattern_v3 const* kind = patternKind(mPaint.get());
    return kind ? kind->getPatternHatching() : nullptr;
}

zkPatternSymbol_v3 const* zkPaint_v3::getPatternSymbol() const
{
    zkPaintPattern_v3 const* kind = patternKind(mPaint.get());
    return kind ? kind->getPatternSymbol() : nullptr;
}

zkTexturePattern_v3 const* zkPaint_v3::getTexturePattern() const
{
    zkPaintTexture_v3 const* kind = textureKind(mPaint.get());
    return kind ? kind->getTexturePattern() : nullptr;
}

zkTextureImage_v3 const* zkPaint_v3::getTextureImage() const
{
    zkPaintTexture_v3 const* kind = textureKind(mPaint.get());
    return kind ? kind->getTextureImage() : nullptr;
}

bool zkPaint_v3::operator==(zkPaint_v3 const& other) const
{
    // True for self-comparison and for two empty holders; an empty holder against a filled one
    // fails at the next test.
    if (mPaint.get() == other.mPaint.get())
        return true;
    if (!mPaint || !other.mPaint)
        return false;
    long const classID = getClassID();
    if (classID != other.getClassID())
        return false;
    // The shared id selects the kind to cast to; kindsEqual then runs that kind's own comparison,
    // which for textures includes the anchor offsets.
    switch (classID) {
    case zkPaintConstants_v3::kColorSolid:
    case zkPaintConstants_v3::kColorGradientLinear:
    case zkPaintConstants_v3::kColorGradientRadial:
        return kindsEqual(colorKind(mPaint.get()), colorKind(other.mPaint.get()));
    case zkPaintConstants_v3::kPatternBitmap:
    case zkPaintConstants_v3::kPatternHatching:
    case zkPaintConstants_v3::kPatternSymbol:
        return kindsEqual(patternKind(mPaint.get()), patternKind(other.mPaint.get()));
    case zkPaintConstants_v3::kTexturePattern:
    case zkPaintConstants_v3::kTextureImage:
        return kindsEqual(textureKind(mPaint.get()), textureKind(other.mPaint.get()));
    default:
        return false;
    }
}

zkString_v3 zkPaint_v3::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // The holder, the kind and its part use one level apiece: levels 3 reaches the kind as 2 and
    // the part as 1.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        // serialize is not virtual, so the concrete kind must be found to reach its full version.
        // A kind outside these three falls to the base call, which writes just an empty frame.
        if (zkPaintColor_v3 const* color = colorKind(mPaint.get()))
            out << color->serialize(target, what, levels - 1, indent + 1, subPath);
        else if (zkPaintPattern_v3 const* pattern = patternKind(mPaint.get()))
            out << pattern->serialize(target, what, levels - 1, indent + 1, subPath);
        else if (zkPaintTexture_v3 const* texture = textureKind(mPaint.get()))
            out << texture->serialize(target, what, levels - 1, indent + 1, subPath);
        else if (mPaint)
            out << mPaint->serialize(target, what, levels - 1, indent + 1, subPath);
        else
            writer.addVariable(out, "zkPaintABC_v3*", "mPaint", static_cast<char const*>(nullptr));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
