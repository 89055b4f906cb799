#ifndef ZK_TEXT_NODE_H
#define ZK_TEXT_NODE_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// One item of a paragraph as a line breaker sees it: a box of text, glue that stretches
// and shrinks, or a penalty where a line may break.
class zkTextNode {
public:
    static constexpr int32_t kTypeGlue = 1;
    static constexpr int32_t kTypeBox = 2;
    static constexpr int32_t kTypePenalty = 3;

    // Height first, then width.
    zkTextNode(long type, double height, double width, zkString_v3 const& value);
    zkTextNode(long type, double height, double width, double stretch, double shrink,
               double penalty, double flagged);
    zkTextNode(zkTextNode const& other);
    zkTextNode& operator=(zkTextNode const& other);
    ~zkTextNode();

    // Width first, then height.
    static zkTextNode glue(double width, double height, double stretch, double shrink);
    static zkTextNode box(double width, double height, zkString_v3 const& value);
    static zkTextNode penalty(double width, double height, double penalty, double flagged);

    long getType() const { return mType; }
    double getHeight() const { return mHeight; }
    double getWidth() const { return mWidth; }
    double getStretch() const { return mStretch; }
    double getShrink() const { return mShrink; }
    double getPenalty() const { return mPenalty; }
    double getFlagged() const { return mFlagged; }
    zkString_v3 const& getValue() const { return mValue; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mType;
    double mHeight;
    double mWidth;
    double mStretch;
    double mShrink;
    double mPenalty;
    double mFlagged;
    zkString_v3 mValue;
};

} // namespace zkGRAPH

#endif
