#include "zkTaskDrawingClose.h"

namespace zkGRAPH {

zkTaskDrawingClose::zkTaskDrawingClose(zkString_v3 const& sessionID)
    : zkTaskDrawing_ABC(sessionID, zkDictionary())
{
}

zkTaskDrawingClose::zkTaskDrawingClose(zkTaskDrawingClose const& other) = default;

zkTaskDrawingClose& zkTaskDrawingClose::operator=(zkTaskDrawingClose const& other) = default;

zkTaskDrawingClose::~zkTaskDrawingClose() = default;

zkTaskDrawingClose* zkTaskDrawingClose::clone() const
{
    return new zkTaskDrawingClose(*this);
}

zkString_v3 zkTaskDrawingClose::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    return serializeTask(__FILE__, target, what, levels, indent, path,
                         [](zkSerialize const&, zkStreamStringOut&) {});
}

} // namespace zkGRAPH
