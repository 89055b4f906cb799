#ifndef ZKSVGCLIPMASK_H
#define ZKSVGCLIPMASK_H

// The mask definition that covers a rectangle with a fill: where the fill is light the
// masked element shows, where it is dark or clear the element is hidden.

#include "zkString_v3.h"

namespace zkGRAPH {

class zkRect2D;
class zkSVGFormat;

class zkSVGClipMask {
public:
    explicit zkSVGClipMask(zkSVGFormat const& format);

    // The fill is a paint text ("#ffffff", "url(#…)") written as it is given.
    zkString_v3 getDefinition(zkRect2D const& rect, zkString_v3 const& fill);
    zkString_v3 getDefinitionID() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSVGFormat const& mFormat;
    unsigned long mTagIDClipMask = 0;
};

} // namespace zkGRAPH

#endif
