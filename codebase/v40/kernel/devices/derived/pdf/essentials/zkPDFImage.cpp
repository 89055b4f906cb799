/*
 * Passes neither argument on: the base is default-constructed.
 */
#include "zkPDFImage.h"

namespace zkGRAPH {

zkPDFImage::zkPDFImage(zkPaint_v3 const&, zkRect2D const&) : zkPDFXObjectImage() {}

} // namespace zkGRAPH
