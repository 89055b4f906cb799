/*
 * Pairs a length with a reference size and resolves the two only when getSize is called. The
 * setters can therefore be called in any order, and a later change of either one shows in the next
 * result.
 */
#include "zkFontSize.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// With the reference at 1.0 a percentage resolves to a bare fraction, 50% to 0.5 before any
// clamping, so setRefSize must come before getSize for relative sizes.
zkFontSize::zkFontSize(zkLength const& size) : mSize(size), mRefSize(1.0)
{
}

zkFontSize::zkFontSize(zkFontSize const& other) = default;

zkFontSize& zkFontSize::operator=(zkFontSize const& other) = default;

zkFontSize::~zkFontSize() = default;

zkFontSize* zkFontSize::clone() const
{
    return new zkFontSize(*this);
}

void zkFontSize::setSize(zkLength const& size)
{
    mSize = size;
}

void zkFontSize::setRefSize(double reference)
{
    mRefSize = reference;
}

double zkFontSize::getSize() const
{
    return mSize.getLength(mRefSize);
}

zkString_v3 zkFontSize::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        out << mSize.serialize(target, what, levels - 1, indent + 1,
                               writer.getNewPath(path, __FILE__));
        writer.addVariable(out, "tReal", "mRefSize", mRefSize);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
