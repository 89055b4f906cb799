#ifndef ZK_EXPORT_GIF_H
#define ZK_EXPORT_GIF_H

#include "zkExportPlain.h"

namespace zkGRAPH {

// A request for a GIF picture of the drawing.
class zkExportGIF : public zkExportPlain<zkExportGIF, zkExport_ABC::kGIF> {
public:
    static constexpr char const* kSourceName = __FILE__;

    using zkExportPlain::zkExportPlain;
};

} // namespace zkGRAPH

#endif
