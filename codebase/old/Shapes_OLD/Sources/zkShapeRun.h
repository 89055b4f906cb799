#ifndef ZKSHAPERUN_H
#define ZKSHAPERUN_H

#include "zkConstructionFailure_OLD.h"
#include "zkError.h"
#include "zkGObject_OLD.h"
#include "zkLimits.h"
#include "zkObjectSpecs.h"
#include "zkRect.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

// What a run of shapes of one look shares (zkBubbleOvals, zkArrowLines, zkBarBoxes): each
// shape kept as a small item instead of a shape of its own, drawn, measured and tested through
// one working shape that takes each item in turn, so that a device gets what the shapes held
// one by one would give it. A change of the geometry turns the items into their shapes, which then take
// it one by one, as the shapes held one by one would; items added then become shapes at once.
//
// Run provides Shape& workingShape() (the shape that takes the items, with the run's look),
// void take(Shape&, const Item&) and std::unique_ptr<Shape> shapeOf(const Item&) const.
template <class Run, class Shape, class Item>
class zkShapeRun : public zkGObject_OLD {
public:
    void draw(zkDevice_OLD* device) override { drawParts(device, Part::Both); }
    void drawShadowOnly(zkDevice_OLD* device) override { drawParts(device, Part::ShadowOnly); }
    void drawWithoutShadow(zkDevice_OLD* device) override
    {
        drawParts(device, Part::WithoutShadow);
    }

    void transform(const zkTransform2D_OLD* t) override
    {
        changeEach([t](Shape& s) { s.transform(t); }, L"/transform/1");
    }
    void translate(float dx, float dy) override
    {
        changeEach([=](Shape& s) { s.translate(dx, dy); }, L"/translate/1");
    }
    void translate(float distance, bool horizontal) override
    {
        changeEach([=](Shape& s) { s.translate(distance, horizontal); }, L"/translate/2");
    }
    void rotate(float angle, float cx, float cy) override
    {
        changeEach([=](Shape& s) { s.rotate(angle, cx, cy); }, L"/rotate/1");
    }
    void rotate(float angle) override
    {
        changeEach([=](Shape& s) { s.rotate(angle); }, L"/rotate/2");
    }
    void flip(short kind, float cx, float cy) override
    {
        changeEach([=](Shape& s) { s.flip(kind, cx, cy); }, L"/flip/1");
    }
    void flip(short kind) override
    {
        changeEach([=](Shape& s) { s.flip(kind); }, L"/flip/2");
    }
    void setLeft(float left) override
    {
        changeEach([=](Shape& s) { s.setLeft(left); }, L"/setLeft/1");
    }
    void setTop(float top) override
    {
        changeEach([=](Shape& s) { s.setTop(top); }, L"/setTop/1");
    }
    void setWidth(float width) override
    {
        changeEach([=](Shape& s) { s.setWidth(width); }, L"/setWidth/1");
    }
    void setHeight(float height) override
    {
        changeEach([=](Shape& s) { s.setHeight(height); }, L"/setHeight/1");
    }

    // The box of every shape.
    const float* getBounds() override
    {
        if (!mDoRecalcBounds)
            return mBounds;
        setEmpty(mBounds);
        try {
            forEachShape(false, [&](Shape& shape) {
                zkRect::unionRect(mBounds, shape.getBounds(), mBounds);
                return false;
            });
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/getBounds/1");
            return mBounds;
        }
        mDoRecalcBounds = false;
        return mBounds;
    }
    void getBounds(float* out) override
    {
        const float* b = getBounds();
        std::copy(b, b + 4, out);
    }
    void getBoundsCenter(float* out) override
    {
        const float* b = getBounds();
        out[0] = (b[0] + b[2]) * 0.5f;
        out[1] = (b[1] + b[3]) * 0.5f;
    }
    float getLeft() override { return getBounds()[0]; }
    float getTop() override { return getBounds()[1]; }
    float getWidth() override { return getBounds()[2] - getBounds()[0]; }
    float getHeight() override { return getBounds()[3] - getBounds()[1]; }

    // Whether any shape holds the point or the rectangle.
    bool contains(float x, float y) override
    {
        try {
            return forEachShape(false, [&](Shape& shape) { return shape.contains(x, y); });
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/contains/1");
            return false;
        }
    }
    bool contains(const float* rect) override
    {
        if (!rect)
            return false;
        try {
            return forEachShape(false, [&](Shape& shape) { return shape.contains(rect); });
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/contains/2");
            return false;
        }
    }
    bool contains(float x, float y, float width, float height) override
    {
        float const rect[4] = {x, y, x + width, y + height};
        return contains(rect);
    }

    std::unique_ptr<zkGObject_OLD> cloneShape() const override
    {
        return std::make_unique<Run>(&run());
    }
    long getNumOfDrawnShapes() const override { return getNumOfItems(); }

protected:
    explicit zkShapeRun(const zkUserSettings* settings) : zkGObject_OLD(settings)
    {
        setEmpty(mBounds);
    }

    long getNumOfItems() const { return long(mShapes.empty() ? mItems.size() : mShapes.size()); }
    void reserveItems(long count)
    {
        if (count > 0)
            mItems.reserve(std::size_t(count));
    }
    void addItem(const Item& item)
    {
        if (mShapes.empty())
            mItems.push_back(item);
        else
            mShapes.push_back(run().shapeOf(item));
        mDoRecalcBounds = true;
    }
    std::unique_ptr<Shape> makeShape(long k) const
    {
        if (k < 0 || k >= getNumOfItems())
            return nullptr;
        if (!mShapes.empty())
            return std::make_unique<Shape>(mShapes[std::size_t(k)].get());
        return run().shapeOf(mItems[std::size_t(k)]);
    }
    // The other run's look, state, items and shapes; an error raises
    // zkConstructionFailure_OLD.
    void copyRunOf(const zkShapeRun& other)
    {
        setError(other.getError());
        if (!isError()) {
            setAppearance(other.getAppearance());
            copyStateOf(other);
        }
        if (isError())
            throw zkConstructionFailure_OLD(getError());
        mItems = other.mItems;
        mShapes.reserve(other.mShapes.size());
        for (auto const& shape : other.mShapes)
            mShapes.push_back(std::make_unique<Shape>(shape.get()));
    }

    // Calls visit(shape) for every shape, from the first or from the last, until it answers
    // true; true then.
    template <class Visit>
    bool forEachShape(bool backwards, Visit visit)
    {
        long const n = getNumOfItems();
        if (!mShapes.empty()) {
            for (long i = 0; i < n; ++i)
                if (visit(*mShapes[std::size_t(backwards ? n - 1 - i : i)]))
                    return true;
            return false;
        }
        if (n == 0)
            return false;
        Shape& shape = run().workingShape();
        if (shape.isError()) {
            setError(shape.getError());
            return true;
        }
        for (long i = 0; i < n; ++i) {
            run().take(shape, mItems[std::size_t(backwards ? n - 1 - i : i)]);
            if (visit(shape))
                return true;
        }
        return false;
    }

    // The hit test of the shapes from the last to the first, each asked by hit(shape): a hit
    // answers with the run's look and state.
    template <class Hit>
    bool answerSpecs(zkObjectSpecs* specs, Hit hit)
    {
        if (!specs)
            return false;
        bool found = false;
        try {
            found = forEachShape(true, hit);
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/getSpecs/1");
            return false;
        }
        if (!found || isError())
            return false;
        specs->setObjectAppearance(getAppearance());
        specs->setObjectState(getState());
        return true;
    }

    std::vector<Item> mItems;
    // Empty until the geometry changes; then the shapes, and mItems is empty.
    std::vector<std::unique_ptr<Shape>> mShapes;

private:
    enum class Part { Both, ShadowOnly, WithoutShadow };

    Run& run() { return static_cast<Run&>(*this); }
    const Run& run() const { return static_cast<const Run&>(*this); }

    static void setEmpty(float* bounds)
    {
        bounds[0] = bounds[1] = zkLimits::kMaxFloatValue;
        bounds[2] = bounds[3] = -zkLimits::kMaxFloatValue;
    }

    // A shape whose drawing fails ends the run with its error, as the layer ends at a shape
    // whose drawing fails.
    void drawParts(zkDevice_OLD* device, Part part)
    {
        if (!device || !getIsVisible())
            return;
        try {
            forEachShape(false, [&](Shape& shape) {
                if (part == Part::Both)
                    shape.draw(device);
                else if (part == Part::ShadowOnly)
                    shape.drawShadowOnly(device);
                else
                    shape.drawWithoutShadow(device);
                if (!shape.isError())
                    return false;
                setError(shape.getError());
                return true;
            });
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/draw/1");
        }
    }

    void makeShapes()
    {
        if (!mShapes.empty() || mItems.empty())
            return;
        std::vector<std::unique_ptr<Shape>> shapes;
        shapes.reserve(mItems.size());
        for (Item const& item : mItems)
            shapes.push_back(run().shapeOf(item));
        mShapes.swap(shapes);
        mItems.clear();
        mItems.shrink_to_fit();
    }

    template <class Change>
    void changeEach(Change change, const wchar_t* location)
    {
        try {
            makeShapes();
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + location);
            return;
        }
        for (auto& shape : mShapes)
            change(*shape);
        mDoRecalcBounds = true;
    }

    float mBounds[4];
    bool mDoRecalcBounds = true;
};

#endif
