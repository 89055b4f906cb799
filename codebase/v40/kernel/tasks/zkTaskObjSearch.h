#ifndef ZK_TASK_OBJ_SEARCH_H
#define ZK_TASK_OBJ_SEARCH_H

#include "zkTaskSearchPart.h"
#include "zkTask_ABC.h"

namespace zkGRAPH {

// Asks drawing objects whether they meet a selection rectangle; the hits are kept as
// reference ids.
class zkTaskObjSearch : public zkTask_ABC, public zkTaskSearchPart {
public:
    zkTaskObjSearch(long layerID, zkRect2D const& selectionRect, bool performExtendedSearch,
                    bool mustEnclose);
    zkTaskObjSearch(zkTaskObjSearch const& other) = default;
    zkTaskObjSearch& operator=(zkTaskObjSearch const& other) = default;
    ~zkTaskObjSearch() override = default;

    zkTaskObjSearch* clone() const override;
    long getClassID() const override { return kTaskObjSearch; }

    std::vector<std::vector<int32_t>> const& getRefIDs() const { return getFoundIDs(); }
    void addRefID(long refID) { addFoundID(refID); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;
};

} // namespace zkGRAPH

#endif
