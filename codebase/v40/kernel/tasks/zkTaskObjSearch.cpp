#include "zkTaskObjSearch.h"

namespace zkGRAPH {

zkTaskObjSearch::zkTaskObjSearch(long layerID, zkRect2D const& selectionRect,
                                 bool performExtendedSearch, bool mustEnclose)
    : zkTask_ABC(zkDictionary()),
      zkTaskSearchPart(layerID, selectionRect, performExtendedSearch, mustEnclose)
{
}

zkTaskObjSearch* zkTaskObjSearch::clone() const
{
    return new zkTaskObjSearch(*this);
}

zkString_v3 zkTaskObjSearch::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    return serializeTask(__FILE__, target, what, levels, indent, path,
                         [this](zkSerialize const& writer, zkStreamStringOut& out) {
                             addFieldsTo(writer, out);
                         });
}

} // namespace zkGRAPH
