#ifndef ZKPOINTARRAY2D_OLD_H
#define ZKPOINTARRAY2D_OLD_H

// A list of points kept as two parallel coordinate vectors, point i being (x[i], y[i]).
// Abstract: a subclass supplies the type id, the item count and the conversions.

#include "zkPrimitive.h"

#include <string>
#include <vector>

class zkPointArray2D_OLD : public zkPrimitive
{
public:
    static constexpr wchar_t kClassName[] = L"zkPointArray2D_OLD";

    zkPointArray2D_OLD();
    zkPointArray2D_OLD(std::vector<float> const& x, std::vector<float> const& y);
    explicit zkPointArray2D_OLD(zkPointArray2D_OLD const* other);
    zkPointArray2D_OLD(zkPointArray2D_OLD const&) = delete;
    zkPointArray2D_OLD& operator=(zkPointArray2D_OLD const&) = delete;
    ~zkPointArray2D_OLD() override;

    void dump(short level, std::wstring const& parentPath) const override;

    virtual void clear();
    virtual long getNumOfPoints() const;
    virtual std::vector<float> const& getX() const;
    virtual std::vector<float> const& getY() const;
    // Null leaves the array empty.
    virtual void set(zkPointArray2D_OLD const* other);
    // Vectors of different lengths give as many points as the shorter one holds.
    virtual void set(std::vector<float> const& x, std::vector<float> const& y);
    // Both coordinates or neither: a failed y takes its x back.
    virtual void addPoint(float x, float y);

    void deletePoints();

private:
    static char const* const kUnitName;

    // Appends the first count points that both vectors hold; a lack of memory keeps the
    // points appended before it.
    void appendPoints(std::vector<float> const& x, std::vector<float> const& y, long count);
    // Throws std::bad_alloc with neither coordinate appended.
    void addPair(float x, float y);

    std::wstring mClassName;
    std::vector<float> mX;
    std::vector<float> mY;
};

#endif
