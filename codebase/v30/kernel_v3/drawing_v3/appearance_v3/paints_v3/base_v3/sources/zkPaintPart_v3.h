#ifndef ZK_PAINT_PART_V3_H
#define ZK_PAINT_PART_V3_H

// What the three paint kinds do alike with the one part they hold (a colour, a pattern or
// a texture): copy it by cloning, answer its class id and paint, and hand it out typed.
// Private to the paint kinds.

#include <memory>

#include "zkPaintConstants_v3.h"

namespace zkGRAPH {

template <class Part>
std::unique_ptr<Part> zkClonePart_v3(std::unique_ptr<Part> const& part)
{
    return std::unique_ptr<Part>(part ? part->clone() : nullptr);
}

template <class Part>
long zkPartClassID_v3(std::unique_ptr<Part> const& part)
{
    return part ? part->getClassID() : zkPaintConstants_v3::kUndefined;
}

template <class Part>
bool zkPartHasPaint_v3(std::unique_ptr<Part> const& part)
{
    return part && part->hasPaint();
}

// The part as `Kind` when its class id is `classID`, else null.
template <class Kind, class Part>
Kind const* zkPartAs_v3(std::unique_ptr<Part> const& part, long classID)
{
    return zkPartClassID_v3(part) == classID ? static_cast<Kind const*>(part.get()) : nullptr;
}

} // namespace zkGRAPH

#endif
