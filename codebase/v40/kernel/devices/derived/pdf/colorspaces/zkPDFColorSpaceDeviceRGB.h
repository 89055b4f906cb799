/*
 * Binds the shared device template to kDeviceRGB and three components, adding no state or
 * behaviour of its own.
 */
#ifndef ZKPDFCOLORSPACEDEVICERGB_H
#define ZKPDFCOLORSPACEDEVICERGB_H

#include "zkPDFColorSpaceABC.h"

namespace zkGRAPH {

class zkPDFColorSpaceDeviceRGB
    : public zkPDFColorSpaceDeviceKind<zkPDFColorSpaceABC::kDeviceRGB, 3> {
public:
    using zkPDFColorSpaceDeviceKind::zkPDFColorSpaceDeviceKind;
};

} // namespace zkGRAPH

#endif
