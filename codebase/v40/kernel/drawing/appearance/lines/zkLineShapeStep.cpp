/*
 * Keeps no state beyond the base's identity, so copying needs no extra work, and its dump is a
 * bare frame of this class around the base's.
 */
#include "zkLineShapeStep.h"

namespace zkGRAPH {

zkLineShapeStep::zkLineShapeStep(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : zkLineShape_ABC(settings, counter, node)
{
}

zkLineShapeStep* zkLineShapeStep::clone() const
{
    return new zkLineShapeStep(*this);
}

zkString_v3 zkLineShapeStep::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    return serializeKind(__FILE__, target, what, levels, indent, path);
}

} // namespace zkGRAPH
