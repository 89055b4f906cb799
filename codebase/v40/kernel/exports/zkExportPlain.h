#ifndef ZK_EXPORT_PLAIN_H
#define ZK_EXPORT_PLAIN_H

#include <cstdint>

#include "zkExport_ABC.h"

namespace zkGRAPH {

// The common shape of the requests that add nothing to the base: the request class
// zkExport derives from it and names its class id and its source file (kSourceName) for
// the debug text.
template <class zkExport, int32_t kClassID>
class zkExportPlain : public zkExport_ABC {
public:
    zkExportPlain(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
        : zkExport_ABC(settings, counter, node)
    {
    }

    long getClassID() const override { return kClassID; }
    // The request class is still incomplete here, so the copy comes back as its base.
    zkExport_ABC* clone() const override
    {
        return new zkExport(static_cast<zkExport const&>(*this));
    }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        return serializeExport(zkExport::kSourceName, target, what, levels, indent, path,
                               [](zkSerialize const&, zkStreamStringOut&) {});
    }
};

} // namespace zkGRAPH

#endif
