#ifndef ZK_RECT_ARRAY_2D_H
#define ZK_RECT_ARRAY_2D_H

#include <vector>

#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// An index-checked list of rects: every index fault and allocation failure is thrown
// as a zkException carrying the count and the index.
class zkRectArray2D {
public:
    zkRectArray2D() = default;
    explicit zkRectArray2D(unsigned long count);
    zkRectArray2D(zkRectArray2D const& other) = default;
    zkRectArray2D& operator=(zkRectArray2D const& other);
    ~zkRectArray2D() = default;

    void clear() { mRects.clear(); }
    unsigned long getSize() const { return static_cast<unsigned long>(mRects.size()); }
    bool isEmpty() const { return mRects.empty(); }
    void setSize(unsigned long count);

    void add(zkRect2D const& e);
    // Inserts before the element at index, which must exist; appending is add's job.
    void insert(unsigned long index, zkRect2D const& e);
    void remove(unsigned long index);
    void set(unsigned long index, zkRect2D const& e);

    zkRect2D const& getRect(unsigned long index) const;
    zkRect2D const& getFirstRect() const;
    zkRect2D const& getLastRect() const;

    bool operator==(zkRectArray2D const& other) const;
    bool operator!=(zkRectArray2D const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkRect2D> mRects;
};

} // namespace zkGRAPH

#endif
