/*
 * Declares a shape of four corners on top of the shared point lists, which supply the box,
 * containment and transforms. Callers place it through set, which returns to the defaults or
 * copies another shape, or through setRect and the corner setters, which keep the look; assign
 * fills it from a statement.
 */
#ifndef ZKQUAD2D_H
#define ZKQUAD2D_H

#include "zkPointListShape2D.h"

#include <string>
#include <vector>

// A closed outline through four corners, the shape of rectangles, frames and placed
// pictures. Rectangles put P1 at the bottom left and run P2 bottom right, P3 top right,
// P4 top left (y growing downwards).
class zkQuad2D : public zkPointListShape2D {
public:
    static inline const std::wstring kClassName = L"zkQuad2D";

    // Throws zkConstructionFailure_OLD when the corners cannot be allocated.
    explicit zkQuad2D(const zkUserSettings* settings);
    // Errors of reading the statement stay in the object for the creator to poll.
    explicit zkQuad2D(zkAssign* statement);
    // Needs a shape that is not null and throws when copying leaves an error.
    explicit zkQuad2D(const zkQuad2D* other);
    zkQuad2D(const zkQuad2D& other);
    ~zkQuad2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    // Replaces the base version, which leaves a shape without extent as it is; here such a shape
    // still gets its size.
    void setWidth(float width) override;
    void setHeight(float height) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual float getX1() const;
    virtual float getY1() const;
    virtual float getX2() const;
    virtual float getY2() const;
    virtual float getX3() const;
    virtual float getY3() const;
    virtual float getX4() const;
    virtual float getY4() const;
    virtual float getNthX(long n) const;
    virtual float getNthY(long n) const;
    virtual void getNthPoint(long n, float* out) const;
    virtual void set(const zkQuad2D& other);
    virtual void set(const zkQuad2D* other);
    // Takes left, top, right and bottom, whereas the next overload takes a width and a height.
    virtual void set(const float* rect);
    virtual void set(float x, float y, float width, float height);
    // Two arrays of four values each, in corner order.
    virtual void set(const float* xs, const float* ys);
    virtual void set(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                     float y4);
    virtual void assign(zkAssign* statement);
    virtual void setRect(float left, float top, float width, float height);
    virtual void setRect(const float* rect);
    virtual void setX(const float* xs);
    virtual void setY(const float* ys);
    virtual void setP1(float x, float y);
    virtual void setP2(float x, float y);
    virtual void setP3(float x, float y);
    virtual void setP4(float x, float y);
    // False when there are no hollow symbols; otherwise the answer of the cutting itself.
    virtual bool cutOutHollowSymbols();

    void assignBackgroundPict(zkAssign* statement);
    void assignChartBackgroundPict(zkAssign* statement);

private:
    // Has to run before any corner is read or written.
    void create();
    void setCorner(std::size_t i, float x, float y);
    void assignRect(zkAssign* statement, bool filled);
    void assignPicture(zkAssign* statement);
    // The caller decides on the shadow, as the number of arguments before it differs between
    // functions.
    void assignBorder(zkAssign* statement, bool withShadow);
    void assignBackground(zkAssign* statement);
    void failIfError() const;

    // Begins the location text of stored errors.
    std::wstring mClassName;
};

#endif
