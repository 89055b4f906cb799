#ifndef ZK_PAINT_FACTORY_H
#define ZK_PAINT_FACTORY_H

#include <memory>

#include "zkPaint_ABC.h"

namespace zkGRAPH {

// The one place where a paint element becomes its paint, for fills and strokes alike, and
// where a paint is handed its reference size: the paint base's own setRefSize stops at the
// base, so the kinds with parts of their own are reached through their class id.
class zkPaintFactory {
public:
    zkPaintFactory() = delete;

    // Gradients, bitmap, hatching and symbol patterns and texture images; none for any other
    // node, and then the counter is left as it was.
    static std::unique_ptr<zkPaint_ABC> createPaint(zkSettings const& settings,
                                                    zkObjectCounter& counter,
                                                    zkXMLNode const& node);
    static void setRefSize(zkPaint_ABC& paint, zkSize2D const& size);
    // The dump of the paint's own kind, its base block included.
    static zkString_v3 serialize(zkPaint_ABC const& paint, long target, long what, long levels,
                                 long indent, zkString_v3 const& path);
};

} // namespace zkGRAPH

#endif
