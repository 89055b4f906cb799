#ifndef ZK_LINE_ARRAY_2D_H
#define ZK_LINE_ARRAY_2D_H

#include <vector>

#include "zkLine2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// An index-checked list of lines: every index fault and allocation failure is thrown
// as a zkException carrying the count and the index.
class zkLineArray2D {
public:
    zkLineArray2D() = default;
    explicit zkLineArray2D(unsigned long count);
    zkLineArray2D(zkLineArray2D const& other) = default;
    zkLineArray2D& operator=(zkLineArray2D const& other);
    ~zkLineArray2D() = default;

    void clear() { mLines.clear(); }
    unsigned long getSize() const { return static_cast<unsigned long>(mLines.size()); }
    bool isEmpty() const { return mLines.empty(); }
    void setSize(unsigned long count);

    void add(zkLine2D const& e);
    // Inserts before the element at index, which must exist; appending is add's job.
    void insert(unsigned long index, zkLine2D const& e);
    void remove(unsigned long index);
    void set(unsigned long index, zkLine2D const& e);

    zkLine2D const& getLine(unsigned long index) const;
    zkLine2D const& getFirstLine() const;
    zkLine2D const& getLastLine() const;

    bool operator==(zkLineArray2D const& other) const;
    bool operator!=(zkLineArray2D const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkLine2D> mLines;
};

} // namespace zkGRAPH

#endif
