/*
 * Declares a line shape that differs from its base only in class id, copy type and dump frame.
 */
#ifndef ZK_LINE_SHAPE_POLY_H
#define ZK_LINE_SHAPE_POLY_H

#include "zkLineShape_ABC.h"

namespace zkGRAPH {

// A straight polyline through the points.
class zkLineShapePoly : public zkLineShape_ABC {
public:
    zkLineShapePoly(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);

    zkLineShapePoly* clone() const override;
    long getClassID() const override { return kPoly; }

    // Not virtual in the base, so the static type of the object decides which dump runs.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
