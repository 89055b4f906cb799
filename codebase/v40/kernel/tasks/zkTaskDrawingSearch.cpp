#include "zkTaskDrawingSearch.h"

namespace zkGRAPH {

zkTaskDrawingSearch::zkTaskDrawingSearch(long layerID, zkString_v3 const& sessionID,
                                         zkRect2D const& selectionRect,
                                         bool performExtendedSearch, bool mustEnclose)
    : zkTaskDrawing_ABC(sessionID, zkDictionary()),
      zkTaskSearchPart(layerID, selectionRect, performExtendedSearch, mustEnclose)
{
}

zkTaskDrawingSearch* zkTaskDrawingSearch::clone() const
{
    return new zkTaskDrawingSearch(*this);
}

zkString_v3 zkTaskDrawingSearch::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    return serializeTask(__FILE__, target, what, levels, indent, path,
                         [this](zkSerialize const& writer, zkStreamStringOut& out) {
                             addFieldsTo(writer, out);
                         });
}

} // namespace zkGRAPH
