#ifndef ZKTREEMAP_H
#define ZKTREEMAP_H

#include <cstdint>
#include <vector>

#include "zkPlaceholderShape.h"
#include "zkRect2D.h"
#include "zkString_v3.h"
#include "zkTreeMapItem.h"

class zkAssign;

namespace zkGRAPH {

// Divides a rectangle among the children of its root in proportion to their values: as
// parallel slices, as stripes of rows, or squarified. The object itself draws nothing.
class zkTreeMap : public zkPlaceholderShape {
public:
    static constexpr int32_t kLayoutSliced = 1;
    static constexpr int32_t kLayoutStriped = 2;
    static constexpr int32_t kLayoutSquared = 3;

    using Items = std::vector<zkTreeMapItem>;

    explicit zkTreeMap(zkAssign* statement);
    explicit zkTreeMap(const zkTreeMap* other);
    ~zkTreeMap() override;

    short getID() const override;

    zkTreeMapItem& getRoot() { return mRoot; }
    zkTreeMapItem const& getRoot() const { return mRoot; }
    int32_t getLayoutType() const { return mLayoutType; }

    // Lays out the root's children and gives each its rectangle.
    void calculateLayout();

    void calculateSlicedLayout(zkRect2D const& rect, Items& items, long first, long last) const;
    void calculateStripedLayout(zkRect2D const& rect, Items& items, long first, long last) const;
    void calculateSquaredLayout(zkRect2D const& rect, Items& items, long first, long last) const;
    long calculateOneStripedLayout(zkRect2D const& rect, Items& items, long first,
                                   long last) const;
    double getSumOfTreeValues(Items const& items, long first, long last) const;
    void calculateHorizontalBoxLayout(zkRect2D const& rect, Items& items, long first,
                                      long count) const;
    double getAverageAspectRatio(Items const& items, long first, long count) const;
    double getNormAspectRatio(double a, double b, double c, double d) const;
    static bool compareTreeMapItemValues(zkTreeMapItem const& x, zkTreeMapItem const& y);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTreeMapItem mRoot;
    int32_t mLayoutType;
};

} // namespace zkGRAPH

#endif
