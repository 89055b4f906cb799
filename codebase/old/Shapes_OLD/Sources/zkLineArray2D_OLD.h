#ifndef ZKLINEARRAY2D_OLD_H
#define ZKLINEARRAY2D_OLD_H

#include "zkPointListShape2D.h"

#include <string>
#include <vector>

// Separate straight segments sharing one appearance, drawn in one device call: points
// 2i and 2i + 1 are the ends of segment i. A last point without a partner stays in the
// lists and the bounds but belongs to no segment.
class zkLineArray2D_OLD : public zkPointListShape2D {
public:
    static inline const std::wstring kClassName = L"zkLineArray2D_OLD";

    explicit zkLineArray2D_OLD(const zkUserSettings* settings);
    // Errors of reading the statement stay in the object for the creator to poll.
    explicit zkLineArray2D_OLD(zkAssign* statement);
    explicit zkLineArray2D_OLD(const zkLineArray2D_OLD* other);
    zkLineArray2D_OLD(const zkLineArray2D_OLD& other);
    ~zkLineArray2D_OLD() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void clear();
    virtual long getNumOfPoints() const;
    virtual long getNumOfLines() const;
    virtual float getNthX(long n) const;
    virtual float getNthY(long n) const;
    virtual void getNthPoint(long n, float* out) const;
    virtual float getNthMidX(long n) const;
    virtual float getNthMidY(long n) const;
    virtual void getNthCenter(long n, float* out) const;
    virtual void set(const zkLineArray2D_OLD& other);
    virtual void set(const zkLineArray2D_OLD* other);
    virtual void set(long n, const float* xs, const float* ys);
    virtual void set(const std::vector<float>& xs, const std::vector<float>& ys);
    virtual void addX(float x);
    virtual void addY(float y);
    virtual void addPoint(float x, float y);
    virtual void addPoint(const float* p);
    virtual void addLine(float x1, float y1, float x2, float y2);
    virtual void addLine(const float* p1, const float* p2);
    virtual bool isEmpty() const;
    virtual void assign(zkAssign* statement);

    void setCapacity(long capacity);
    void deletePoints();

private:
    void copyPoints(const zkLineArray2D_OLD& other);
    template <class Change> void append(Change change, const wchar_t* location);
    void failIfError() const;

    std::wstring mClassName;
};

#endif
