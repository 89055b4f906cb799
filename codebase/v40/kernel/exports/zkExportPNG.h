#ifndef ZK_EXPORT_PNG_H
#define ZK_EXPORT_PNG_H

#include "zkExportPlain.h"

namespace zkGRAPH {

// A request for a PNG picture of the drawing.
class zkExportPNG : public zkExportPlain<zkExportPNG, zkExport_ABC::kPNG> {
public:
    static constexpr char const* kSourceName = __FILE__;

    using zkExportPlain::zkExportPlain;
};

} // namespace zkGRAPH

#endif
