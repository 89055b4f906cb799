#ifndef ZKSVGCLIPPATH_H
#define ZKSVGCLIPPATH_H

// The clipPath definition of an outline: a rect element for one axis-aligned rectangle,
// else a path element with the even-odd rule where the outline has it.

#include "zkString_v3.h"

namespace zkGRAPH {

class zkPath2D;
class zkSVGFormat;

class zkSVGClipPath {
public:
    explicit zkSVGClipPath(zkSVGFormat const& format);

    zkString_v3 getDefinition(zkPath2D const& path);
    // The id of the latest definition; number 0 before the first.
    zkString_v3 getDefinitionID() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSVGFormat const& mFormat;
    unsigned long mTagIDClipPath = 0;
};

} // namespace zkGRAPH

#endif
