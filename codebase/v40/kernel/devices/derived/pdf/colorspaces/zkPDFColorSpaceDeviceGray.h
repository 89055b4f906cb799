/*
 * Binds the shared device template to kDeviceGray and one component; constructors, alpha flag and
 * text come from there.
 */
#ifndef ZKPDFCOLORSPACEDEVICEGRAY_H
#define ZKPDFCOLORSPACEDEVICEGRAY_H

#include "zkPDFColorSpaceABC.h"

namespace zkGRAPH {

class zkPDFColorSpaceDeviceGray
    : public zkPDFColorSpaceDeviceKind<zkPDFColorSpaceABC::kDeviceGray, 1> {
public:
    using zkPDFColorSpaceDeviceKind::zkPDFColorSpaceDeviceKind;
};

} // namespace zkGRAPH

#endif
