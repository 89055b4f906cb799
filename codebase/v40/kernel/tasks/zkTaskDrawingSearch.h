#ifndef ZK_TASK_DRAWING_SEARCH_H
#define ZK_TASK_DRAWING_SEARCH_H

#include "zkTaskDrawing_ABC.h"
#include "zkTaskSearchPart.h"

namespace zkGRAPH {

// Searches a layer of a session's drawing with a selection rectangle. The kernel does not
// run it: the record carries the request and the ids a search finds.
class zkTaskDrawingSearch : public zkTaskDrawing_ABC, public zkTaskSearchPart {
public:
    zkTaskDrawingSearch(long layerID, zkString_v3 const& sessionID,
                        zkRect2D const& selectionRect, bool performExtendedSearch,
                        bool mustEnclose);
    zkTaskDrawingSearch(zkTaskDrawingSearch const& other) = default;
    zkTaskDrawingSearch& operator=(zkTaskDrawingSearch const& other) = default;
    ~zkTaskDrawingSearch() override = default;

    zkTaskDrawingSearch* clone() const override;
    long getClassID() const override { return kTaskDrawingSearch; }

    std::vector<std::vector<int32_t>> const& getObjectIDs() const { return getFoundIDs(); }
    void addObjectID(long id) { addFoundID(id); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;
};

} // namespace zkGRAPH

#endif
