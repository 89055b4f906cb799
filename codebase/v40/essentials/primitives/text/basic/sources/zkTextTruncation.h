#ifndef ZK_TEXT_TRUNCATION_H
#define ZK_TEXT_TRUNCATION_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjText;
class zkObjectCounter;
class zkXMLNode;

// Where a text too high for its space is cut and which glyph marks the cut, with the rule
// that cuts a text object's elements line by line.
class zkTextTruncation {
public:
    static constexpr int32_t kPositionHead = 0;
    static constexpr int32_t kPositionMiddle = 1;
    static constexpr int32_t kPositionTail = 2;
    static constexpr int32_t kPositionHeadAndTail = 3;
    static constexpr uint32_t kNumOfPositionConst = 4;
    static constexpr char const* kPositionNames[kNumOfPositionConst] = {"head", "middle", "tail",
                                                                        "headandtail"};
    static constexpr int32_t kPositionDefault = kPositionTail;

    // At the tail, with the ellipsis U+2026.
    zkTextTruncation();
    // A new reference id and the default id from the counter, then the element's
    // "position", "ellipsis_glyph" and "id".
    zkTextTruncation(zkObjectCounter& counter, zkXMLNode const& node);
    zkTextTruncation(zkTextTruncation const& other);
    zkTextTruncation& operator=(zkTextTruncation const& other);
    ~zkTextTruncation();

    zkTextTruncation* clone() const;

    void setUp(zkXMLNode const& node);

    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    long getPosition() const { return mPosition; }
    zkString_v3 const& getEllipsisGlyph() const { return mEllipsisGlyph; }

    // Cuts the text's elements so that they fit the height: at the head or the tail as the
    // position says; the middle and head-and-tail positions cut nothing.
    void truncate(zkObjText* text, double maxHeight) const;
    void truncateHead(zkObjText* text, double maxHeight) const;
    void truncateTail(zkObjText* text, double maxHeight) const;
    void truncateMiddle(zkObjText* text, double maxHeightHead, double maxHeightTail) const;
    void truncateHeadAndTail(zkObjText* text, double maxHeightHead, double maxHeightTail) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mRefID;
    zkString_v3 mID;
    long mPosition;
    zkString_v3 mEllipsisGlyph;
};

} // namespace zkGRAPH

#endif
