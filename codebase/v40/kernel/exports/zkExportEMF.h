#ifndef ZK_EXPORT_EMF_H
#define ZK_EXPORT_EMF_H

#include "zkExportPlain.h"

namespace zkGRAPH {

// A request for an EMF picture of the drawing.
class zkExportEMF : public zkExportPlain<zkExportEMF, zkExport_ABC::kEMF> {
public:
    static constexpr char const* kSourceName = __FILE__;

    using zkExportPlain::zkExportPlain;
};

} // namespace zkGRAPH

#endif
