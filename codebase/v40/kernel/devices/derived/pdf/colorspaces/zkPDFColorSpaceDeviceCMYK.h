#ifndef ZKPDFCOLORSPACEDEVICECMYK_H
#define ZKPDFCOLORSPACEDEVICECMYK_H

#include "zkPDFColorSpaceABC.h"

namespace zkGRAPH {

// Written as the family name alone, as a colour-space object and the base of another space
// must be; a decode array belongs to an image dictionary.
class zkPDFColorSpaceDeviceCMYK
    : public zkPDFColorSpaceDeviceKind<zkPDFColorSpaceABC::kDeviceCMYK, 4> {
public:
    using zkPDFColorSpaceDeviceKind::zkPDFColorSpaceDeviceKind;
};

} // namespace zkGRAPH

#endif
