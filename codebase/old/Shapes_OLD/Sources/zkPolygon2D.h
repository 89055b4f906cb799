#ifndef ZKPOLYGON2D_H
#define ZKPOLYGON2D_H

#include "zkPointListShape2D.h"

#include <string>
#include <vector>

// The area or line through a list of vertices ("AddPolygon", "AddPolyline"): the fill
// covers the enclosed area under the winding rule, the outline returns to the first vertex
// only when the polygon is closed. A closed polygon stores each vertex once.
class zkPolygon2D : public zkPointListShape2D {
public:
    static inline const std::wstring kClassName = L"zkPolygon2D";

    explicit zkPolygon2D(const zkUserSettings* settings);
    // Errors of reading the statement stay in the object for the creator to poll.
    explicit zkPolygon2D(zkAssign* statement);
    explicit zkPolygon2D(const zkPolygon2D* other);
    zkPolygon2D(const zkPolygon2D& other);
    ~zkPolygon2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual long getNumOfPoints() const;
    virtual bool getDoClose() const;
    virtual short getWindingRule() const;
    virtual float getNthX(long n) const;
    virtual float getNthY(long n) const;
    virtual void getNthPoint(long n, float* out) const;
    virtual void set(const zkPolygon2D& other);
    virtual void set(const zkPolygon2D* other);
    virtual void set(long n, const float* xs, const float* ys);
    virtual void set(long n, const float* xs, const float* ys, bool close);
    virtual void setNthX(long n, float x);
    virtual void setNthY(long n, float y);
    virtual void setNthPoint(long n, const float* p);
    virtual void setDoClose(bool close);
    virtual void setWindingRule(short rule);
    virtual void addX(float x);
    virtual void addY(float y);
    virtual void addPoint(float x, float y);
    virtual void addPoint(const float* p);
    virtual bool cutOutHollowSymbols();
    virtual void deletePoints();
    virtual bool isEmpty() const;
    virtual bool isConvex() const;
    virtual void assign(zkAssign* statement);

    void setCapacity(long capacity);

private:
    bool readVertices(zkAssign* statement, long minimum);
    void closeByRepeatedVertex();
    void copyPoints(const zkPolygon2D& other);
    template <class Change> void append(Change change, const wchar_t* location);
    void failIfError() const;

    std::wstring mClassName;
    short mWindingRule;
    bool mDoClose;
};

#endif
