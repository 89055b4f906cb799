#ifndef ZK_TEXT_LAYOUT_PATH_H
#define ZK_TEXT_LAYOUT_PATH_H

#include "zkLength.h"
#include "zkPath2D.h"
#include "zkTextLayoutABC.h"

namespace zkGRAPH {

// A text laid along a path; it never rotates, is always adjusted and always truncated.
class zkTextLayoutPath : public zkTextLayoutABC {
public:
    zkTextLayoutPath(zkPath2D const& path, zkTextTruncation const& truncation, long hAlignment,
                     long vAlignment, zkLength hOffset, zkLength vOffset);
    zkTextLayoutPath(zkTextLayoutPath const& other);
    zkTextLayoutPath& operator=(zkTextLayoutPath const& other);
    ~zkTextLayoutPath() override;

    zkTextLayoutABC* clone() const override;
    long getClassID() const override;
    bool doAdjust() const override;
    bool doTruncate(double height) const override;

    zkPath2D const& getPath() const { return mPath; }
    long getHAlignment() const { return mHAlignment; }
    long getVAlignment() const { return mVAlignment; }
    // In points; a percentage is of the path's length.
    double getHOffset() const;
    double getVOffset() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double resolve(zkLength const& offset) const;

    zkPath2D mPath;
    long mHAlignment;
    long mVAlignment;
    zkLength mHOffset;
    zkLength mVOffset;
};

} // namespace zkGRAPH

#endif
