#ifndef ZK_EXPORT_TIF_H
#define ZK_EXPORT_TIF_H

#include "zkExportPlain.h"

namespace zkGRAPH {

// A request for a TIFF picture of the drawing.
class zkExportTIF : public zkExportPlain<zkExportTIF, zkExport_ABC::kTIF> {
public:
    static constexpr char const* kSourceName = __FILE__;

    using zkExportPlain::zkExportPlain;
};

} // namespace zkGRAPH

#endif
