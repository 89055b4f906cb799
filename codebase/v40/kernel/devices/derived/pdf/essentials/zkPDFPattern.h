#ifndef ZKPDFPATTERN_H
#define ZKPDFPATTERN_H

#include "zkPDFTilingPattern.h"

namespace zkGRAPH {

class zkPaint_v3;

// The tiling pattern of a v3 paint: one unit cell showing the paint's image, uncoloured for
// a bitmap pattern (whose colour comes with the pattern space), coloured otherwise.
class zkPDFPattern : public zkPDFTilingPattern {
public:
    zkPDFPattern(zkPaint_v3 const& paint, zkString_v3 const& imageName);

    zkPDFTilingPattern const& getTilingPattern() const { return *this; }
    void scale(double sx, double sy) { setMatrixScale(sx, sy); }
    void translate(double tx, double ty) { setMatrixTranslate(tx, ty); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
