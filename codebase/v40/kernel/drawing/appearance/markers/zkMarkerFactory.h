#ifndef ZK_MARKER_FACTORY_H
#define ZK_MARKER_FACTORY_H

#include <memory>

#include "zkMarker_ABC.h"

namespace zkGRAPH {

// The one place where a marker-shape element becomes its shape, for every object that
// carries one: the marker object, the line markers, the tooltip marker and the marker pen.
class zkMarkerFactory {
public:
    zkMarkerFactory() = delete;

    // The shape of "marker_arrow" to "marker_triangle", built with the owner's settings and
    // counter; none for any other node, and then the counter is left as it was.
    static std::unique_ptr<zkMarker_ABC> createMarker(zkSettings const& settings,
                                                      zkObjectCounter& counter,
                                                      zkXMLNode const& node);
    // The shape of a marker-shape element in place of the one held, which is gone first;
    // any other node leaves the held one as it is.
    static void replaceMarker(std::unique_ptr<zkMarker_ABC>& marker, zkSettings const& settings,
                              zkObjectCounter& counter, zkXMLNode const& node);
};

} // namespace zkGRAPH

#endif
