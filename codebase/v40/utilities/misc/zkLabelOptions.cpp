/*
 * Serializes a label options object as an opening and a closing class entry with no variables
 * between, or as empty text when levels is zero.
 */
#include "zkLabelOptions.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkString_v3 zkLabelOptions::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkLabelOptions");
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
