#ifndef ZKBUBBLEOVALS_H
#define ZKBUBBLEOVALS_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkPath2D_OLD;

// A run of circles of one look: a bubble chart's bubbles of one series. Each circle is kept
// as its centre and radius (12 bytes) instead of a path of its own, and is drawn as the path
// of the circle (zkPath2D_OLD::addOval of its box) with the run's look would be: the same
// device calls with the same lists and bounds, circle after circle. The look is the run's
// own appearance. A change of the geometry (a transform, a move, a turn, a flip, a new
// edge or size) turns the circles into those paths, which then take it one by one, as the
// paths held one by one would.
class zkBubbleOvals : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkBubbleOvals";
    // Beside the kinds of zkGObject_OLD.
    static constexpr long kBubbleOvals = 109;

    explicit zkBubbleOvals(const zkUserSettings* settings);
    explicit zkBubbleOvals(const zkBubbleOvals* other);
    ~zkBubbleOvals() override;

    // Room for this many circles; a failure raises std::bad_alloc.
    void reserve(long count);
    // The circle of radius r around (x, y); a failure raises std::bad_alloc.
    void add(float x, float y, float r);
    long getNumOfOvals() const;
    // Circle k as the path the run draws for it, with the run's look.
    std::unique_ptr<zkPath2D_OLD> makePath(long k) const;

    short getID() const override;
    // The hit test of the circles from the last to the first, as their paths answer it.
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void transform(const zkTransform2D_OLD* transform) override;
    void translate(float dx, float dy) override;
    void translate(float distance, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(short kind, float cx, float cy) override;
    void flip(short kind) override;
    // The box of every circle's path.
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    // Whether any circle's path holds the point or the rectangle.
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void dump(short level, const std::wstring& parentPath) const override;

private:
    struct Oval {
        float x, y, r;
    };
    enum class Part { Both, ShadowOnly, WithoutShadow };
    // Calls visit(path) for every circle's path, from the first or from the last, until it
    // answers true; true then.
    template <class Visit>
    bool forEachPath(bool backwards, Visit visit);
    void drawParts(zkDevice_OLD* device, Part part);
    std::unique_ptr<zkPath2D_OLD> pathOf(Oval const& oval) const;
    // The circles as paths, for a change of their geometry.
    void makePaths();
    template <class Change>
    void changeEach(Change change, const wchar_t* location);

    std::vector<Oval> mOvals;
    // Empty until the geometry changes; then the circles' paths, and mOvals is empty.
    std::vector<std::unique_ptr<zkPath2D_OLD>> mPaths;
    float mBounds[4];
    bool mDoRecalcBounds = true;
};

#endif
