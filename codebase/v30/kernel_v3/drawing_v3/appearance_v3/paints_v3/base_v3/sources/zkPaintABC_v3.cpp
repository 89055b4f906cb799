/*
 * Gives the paint kinds their stateless base: comparisons have constant results, assignment
 * changes nothing, and serialize writes an open and a close with nothing between.
 */
#include "zkPaintABC_v3.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPaintABC_v3::~zkPaintABC_v3() = default;

bool zkPaintABC_v3::operator==(zkPaintABC_v3 const&) const
{
    return true;
}

bool zkPaintABC_v3::operator!=(zkPaintABC_v3 const&) const
{
    return false;
}

zkPaintABC_v3& zkPaintABC_v3::operator=(zkPaintABC_v3 const&)
{
    return *this;
}

// Not virtual, so a call through a base pointer writes just this frame; zkPaint_v3 looks for the
// concrete kind first.
zkString_v3 zkPaintABC_v3::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
