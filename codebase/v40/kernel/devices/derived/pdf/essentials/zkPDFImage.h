#ifndef ZKPDFIMAGE_H
#define ZKPDFIMAGE_H

#include "zkPDFXObjectImage.h"

namespace zkGRAPH {

class zkPaint_v3;
class zkRect2D;

// The image XObject that belongs to a v3 paint over a rectangle. Nothing fills it from the
// paint yet: it is an empty image.
class zkPDFImage : public zkPDFXObjectImage {
public:
    zkPDFImage(zkPaint_v3 const& paint, zkRect2D const& rect);

    zkPDFXObjectImage const& getXObjectImage() const { return *this; }
};

} // namespace zkGRAPH

#endif
