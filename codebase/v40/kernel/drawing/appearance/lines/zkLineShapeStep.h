#ifndef ZK_LINE_SHAPE_STEP_H
#define ZK_LINE_SHAPE_STEP_H

#include "zkLineShape_ABC.h"

namespace zkGRAPH {

// Steps: the points joined by horizontal and vertical segments.
class zkLineShapeStep : public zkLineShape_ABC {
public:
    zkLineShapeStep(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);

    zkLineShapeStep* clone() const override;
    long getClassID() const override { return kStep; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
