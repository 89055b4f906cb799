#ifndef ZKSVGTOOLTIP_H
#define ZKSVGTOOLTIP_H

// The hidden group that stands for the tooltips of a drawing object, named after the
// object's element id; a script would show it while the pointer is over the object.

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjTooltips;
class zkSVGFormat;

class zkSVGTooltip {
public:
    explicit zkSVGTooltip(zkSVGFormat const& format);

    // The tooltips are not written yet: the group has no children.
    zkString_v3 getDefinition(std::vector<zkObjTooltips> const& tooltips,
                              zkString_v3 const& id) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSVGFormat const& mFormat;
};

} // namespace zkGRAPH

#endif
