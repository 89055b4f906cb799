#ifndef ZKTREEMAPITEM_H
#define ZKTREEMAPITEM_H

#include <vector>

#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// One node of a tree map: a weight, the rectangle a layout gives it and its sub-items.
class zkTreeMapItem {
public:
    zkTreeMapItem();
    explicit zkTreeMapItem(double value);
    zkTreeMapItem(zkTreeMapItem const& other) = default;
    zkTreeMapItem& operator=(zkTreeMapItem const& other);
    ~zkTreeMapItem();

    double getValue() const { return mValue; }
    void setValue(double value) { mValue = value; }
    zkRect2D const& getBounds() const { return mBounds; }
    void setBounds(zkRect2D const& bounds) { mBounds = bounds; }
    std::vector<zkTreeMapItem> const& getChildren() const { return mChildren; }
    std::vector<zkTreeMapItem>& getChildren() { return mChildren; }
    void addChild(zkTreeMapItem const& child) { mChildren.push_back(child); }

    // Zeroes the value and the rectangle of the item and of every descendant.
    void reset();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mValue;
    zkRect2D mBounds;
    std::vector<zkTreeMapItem> mChildren;
};

} // namespace zkGRAPH

#endif
