#ifndef ZKBUBBLEOVALS_H
#define ZKBUBBLEOVALS_H

#include "zkPath2D_OLD.h"
#include "zkShapeRun.h"

#include <memory>
#include <string>

// A circle of a run: its centre and radius.
struct zkBubbleOval {
    float x, y, r;
};

// A run of circles of one look: a bubble chart's bubbles of one series. Each circle is kept
// as its centre and radius (12 bytes) instead of a path of its own, and is drawn as the path
// of the circle (zkPath2D_OLD::addOval of its box) with the run's look would be: the same
// device calls with the same lists and bounds, circle after circle. The look is the run's
// own appearance. A change of the geometry (a transform, a move, a turn, a flip, a new
// edge or size) turns the circles into those paths, which then take it one by one, as the
// paths held one by one would.
class zkBubbleOvals : public zkShapeRun<zkBubbleOvals, zkPath2D_OLD, zkBubbleOval> {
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
    void dump(short level, const std::wstring& parentPath) const override;

private:
    friend class zkShapeRun<zkBubbleOvals, zkPath2D_OLD, zkBubbleOval>;

    // A path of the run's look, made again for every pass over the circles.
    zkPath2D_OLD& workingShape();
    static void take(zkPath2D_OLD& path, zkBubbleOval const& oval);
    std::unique_ptr<zkPath2D_OLD> shapeOf(zkBubbleOval const& oval) const;

    std::unique_ptr<zkPath2D_OLD> mWorking;
};

#endif
