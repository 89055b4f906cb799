#ifndef ZK_EXPORT_BMP_H
#define ZK_EXPORT_BMP_H

#include "zkExportPlain.h"

namespace zkGRAPH {

// A request for a BMP picture of the drawing.
class zkExportBMP : public zkExportPlain<zkExportBMP, zkExport_ABC::kBMP> {
public:
    static constexpr char const* kSourceName = __FILE__;

    using zkExportPlain::zkExportPlain;
};

} // namespace zkGRAPH

#endif
