#ifndef ZK_LINE_SHAPE_JUMP_H
#define ZK_LINE_SHAPE_JUMP_H

#include "zkLineShape_ABC.h"

namespace zkGRAPH {

// Jumps: each point's value held until the next point.
class zkLineShapeJump : public zkLineShape_ABC {
public:
    zkLineShapeJump(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);

    zkLineShapeJump* clone() const override;
    long getClassID() const override { return kJump; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
