/*
 * Relies on the base for all its state; clone makes a caller-owned copy of the same kind, and
 * serialize wraps the base's dump in a frame named after this file.
 */
#include "zkLineShapePoly.h"

namespace zkGRAPH {

zkLineShapePoly::zkLineShapePoly(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : zkLineShape_ABC(settings, counter, node)
{
}

zkLineShapePoly* zkLineShapePoly::clone() const
{
    return new zkLineShapePoly(*this);
}

zkString_v3 zkLineShapePoly::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    return serializeKind(__FILE__, target, what, levels, indent, path);
}

} // namespace zkGRAPH
