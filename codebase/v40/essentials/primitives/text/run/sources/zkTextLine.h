#ifndef ZK_TEXT_LINE_H
#define ZK_TEXT_LINE_H

#include <vector>

#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// One laid-out line: its heights and where it starts.
class zkTextLine {
public:
    zkTextLine();
    // Copies take the heights and the start point; the entries stay the copy's own.
    zkTextLine(zkTextLine const& other);
    zkTextLine& operator=(zkTextLine const& other);
    ~zkTextLine();

    double getLineHeight() const { return mLineHeight; }
    double getStringHeight() const { return mStringHeight; }
    zkPoint2D const& getStartPoint() const { return mStartPoint; }
    unsigned long getNumOfEntries() const { return mEntries.size(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Reserved for the drawing side's per-run entries; nothing fills it yet.
    std::vector<double> mEntries;
    double mLineHeight;
    double mStringHeight;
    zkPoint2D mStartPoint;
};

} // namespace zkGRAPH

#endif
