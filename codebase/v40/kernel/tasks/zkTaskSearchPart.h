#ifndef ZK_TASK_SEARCH_PART_H
#define ZK_TASK_SEARCH_PART_H

#include <cstdint>
#include <vector>

#include "zkRect2D.h"
#include "zkTaskRectStack.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;

// What a drawing search and an object search ask and find: the layer, the two search flags,
// the selection rectangles (the last one pushed is in force), one list of ids per hit and
// the kind of result.
class zkTaskSearchPart {
public:
    static constexpr int32_t kMultipleObjects = -1;
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kSingleObject = 1;
    static constexpr int32_t kObjectVertex = 2;
    static constexpr int32_t kBoundsCornerPoint = 3;
    static constexpr int32_t kBoundsVerticalMidPoint = 4;
    static constexpr int32_t kBoundsHorizontalMidPoint = 5;
    static constexpr int32_t kBoundsCenterPoint = 6;

    zkTaskSearchPart(long layerID, zkRect2D const& selectionRect, bool performExtendedSearch,
                     bool mustEnclose);
    zkTaskSearchPart(zkTaskSearchPart const& other);
    zkTaskSearchPart& operator=(zkTaskSearchPart const& other);

    long getLayerID() const { return mLayerID; }
    bool getMustEnclose() const { return mMustEnclose; }
    bool getPerformExtendedSearch() const { return mPerformExtendedSearch; }
    long getResultFlag() const { return mResultFlag; }

    void addSelectionRect(zkRect2D const& rect);
    // Throws kIndexOutOfRange once every rectangle has been removed.
    zkRect2D const& getSelectionRect() const;
    void removeSelectionRect();

    // An extended search never counts as successful; nothing sets the result flag yet.
    bool wasSuccessful() const;

protected:
    // The part is destroyed with its task, never on its own.
    ~zkTaskSearchPart();

    std::vector<std::vector<int32_t>> const& getFoundIDs() const { return mFoundIDs; }
    // One new hit that holds only this id.
    void addFoundID(long id);
    void addFieldsTo(zkSerialize const& writer, zkStreamStringOut& out) const;

private:
    int32_t mLayerID;
    bool mMustEnclose;
    bool mPerformExtendedSearch;
    zkTaskRectStack mSelectionRect;
    std::vector<std::vector<int32_t>> mFoundIDs;
    int32_t mResultFlag;
};

} // namespace zkGRAPH

#endif
