#ifndef ZK_TEXT_LAYOUT_ABC_H
#define ZK_TEXT_LAYOUT_ABC_H

#include <cstdint>

#include "zkPoint2D.h"
#include "zkString_v3.h"
#include "zkTextRotation.h"
#include "zkTextTruncation.h"

namespace zkGRAPH {

// Where a text goes: the kinds add their geometry and answer whether the text is adjusted
// to them and whether a text of a height is truncated. Every layout carries the text's
// rotation and truncation.
class zkTextLayoutABC {
public:
    static constexpr int32_t kTextLayoutAnchor = 1;
    static constexpr int32_t kTextLayoutBox = 2;
    static constexpr int32_t kTextLayoutPath = 3;
    static constexpr int32_t kTextLayoutShape = 4;

    zkTextLayoutABC(zkTextRotation const& rotation, zkTextTruncation const& truncation);
    zkTextLayoutABC(zkTextLayoutABC const& other);
    zkTextLayoutABC& operator=(zkTextLayoutABC const& other);
    virtual ~zkTextLayoutABC();

    virtual zkTextLayoutABC* clone() const = 0;
    virtual long getClassID() const = 0;
    virtual bool doAdjust() const = 0;
    virtual bool doTruncate(double height) const = 0;

    zkTextRotation const& getRotation() const { return mRotation; }
    zkTextTruncation const& getTruncation() const { return mTruncation; }
    void setPivotPoint(zkPoint2D const& pivot);
    bool doRotate() const;
    unsigned long getNumOfParagraphStyles() const { return 0; }

    // The base part only: rotation and truncation.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTextRotation mRotation;
    zkTextTruncation mTruncation;
};

} // namespace zkGRAPH

#endif
