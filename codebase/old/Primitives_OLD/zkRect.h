/*
 * Declares a rectangle value with virtual accessors and editing methods, together with static
 * helpers for bare coordinates. Overloads of one name differ in what their numbers mean: four
 * separate floats are an origin with extents, while a pointer to four is a set of edges. Only the
 * origin and extents are stored, so right, bottom and centre follow each change by themselves.
 */
#ifndef ZKRECT_H
#define ZKRECT_H

// The old generation's rectangle. An object stores {left, top, width, height}; the static
// routines, which the old chart code uses on plain arrays, take {left, top, right, bottom}
// with y growing downwards. The two layouts must not be mixed.

#include <string>
#include <vector>

class zkRect
{
public:
    static constexpr wchar_t kClassName[] = L"zkRect";
    static constexpr float kDefaultLeft = 0.0f;
    static constexpr float kDefaultTop = 0.0f;
    static constexpr float kDefaultWidth = 0.0f;
    static constexpr float kDefaultHeight = 0.0f;
    // Outcode bits: distinct powers of two, so one horizontal and one vertical flag can be joined
    // with |, and 0 means inside.
    static constexpr short kWithin = 0;
    static constexpr short kOutLeft = 1;
    static constexpr short kOutTop = 2;
    static constexpr short kOutRight = 4;
    static constexpr short kOutBottom = 8;

    zkRect();
    // zkRect(10, 20, 30, 40) reaches to x = 40, while the pointer form below, given the same four
    // numbers, ends at x = 30.
    zkRect(float left, float top, float width, float height);
    explicit zkRect(float const* rect);
    explicit zkRect(zkRect const* other);
    zkRect(zkRect const& other);
    zkRect& operator=(zkRect const& other);
    bool operator==(zkRect const& other) const;
    bool operator!=(zkRect const& other) const;

    virtual ~zkRect();
    virtual float getLeft() const;
    virtual float getTop() const;
    virtual float getRight() const;
    virtual float getBottom() const;
    virtual float getWidth() const;
    virtual float getHeight() const;
    virtual float getMidX() const;
    virtual float getMidY() const;
    virtual void getCenter(float* point) const;
    // Writes four floats as edges, ready for the static routines.
    virtual void getRect(float* rect) const;
    virtual void setDefaults();
    virtual void set(zkRect const* other);
    virtual void set(float const* rect);
    virtual void set(float left, float top, float width, float height);
    // Grows the rectangle to include the point; it never shrinks.
    virtual void add(float x, float y);
    virtual void add(zkRect const* other);
    virtual void add(float const* rect);
    virtual void add(float x, float y, float width, float height);
    // False means no overlap, or a null argument, and leaves the rectangle unchanged.
    virtual bool clip(zkRect const* other);
    virtual bool clip(float const* rect);
    virtual bool clip(float x, float y, float width, float height);
    virtual bool isEmpty() const;
    virtual bool isPointInRect(float x, float y) const;
    virtual short outcode(float x, float y) const;
    virtual short outcode(float const* point) const;
    virtual void dump(short level, std::wstring const& parentPath) const;

    static void shiftRect(float* rect, float dx, float dy);
    static void indentRect(float* rect, float dx, float dy);
    // Both are index by index: out may be a or b.
    static void unionRect(float const* a, float const* b, float* out);
    // The start of a bounds computation: {max, max, -max, -max}, which any union replaces.
    static void setUnionStart(float* rect);
    // Returns false and writes four zeros when the rectangles lie apart.
    static bool intersectRect(float const* a, float const* b, float* out);

    // True when a coordinate lies outside -32000..32000 or an extent outside 0..32000.
    static bool isOutOfRange(float x, float y, float width, float height);
    static bool isOutOfRange(short x, short y, short width, short height);
    static bool isOutOfRange(float const* rect);
    static bool isOutOfRange(short const* rect);

    static bool isEmpty(float width, float height);
    static bool isEmpty(float const* rect);
    static bool isEmpty(short width, short height);
    static bool isEmpty(short const* rect);

    static bool isRect(float const* x, float const* y);
    static bool isRect(short const* x, short const* y);
    static bool isRect(std::vector<float> const& x, std::vector<float> const& y);
    // first is the index of the starting point; a negative or too large one gives false.
    static bool isRect(std::vector<float> const& x, std::vector<float> const& y, long first);

    static bool isPointInRect(float x, float y, float const* rect);
    static bool isPointInRect(float const* point, float const* rect);
    static bool isPointInRect(double const* point, double const* rect);
    static bool isPointInRect(float x, float y, float left, float top, float width,
                              float height);

private:
    std::wstring mClassName;
    float mLeft;
    float mTop;
    // Extents, not edges: code that moves mLeft or mTop alone also moves the opposite edge.
    float mWidth;
    float mHeight;
};

#endif
