/*
 * Adds no values to the shared line shape: construction goes straight to the base, clone copies
 * the whole object, and the dump is the base's inside this class's frame.
 */
#include "zkLineShapeJump.h"

namespace zkGRAPH {

zkLineShapeJump::zkLineShapeJump(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : zkLineShape_ABC(settings, counter, node)
{
}

zkLineShapeJump* zkLineShapeJump::clone() const
{
    return new zkLineShapeJump(*this);
}

zkString_v3 zkLineShapeJump::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    return serializeKind(__FILE__, target, what, levels, indent, path);
}

} // namespace zkGRAPH
