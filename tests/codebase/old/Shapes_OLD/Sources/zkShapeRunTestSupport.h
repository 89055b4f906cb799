#ifndef ZKSHAPERUNTESTSUPPORT_H
#define ZKSHAPERUNTESTSUPPORT_H

// What a run of shapes hands a device, to set against what its shapes hand it one by one.
#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkGObject_OLD.h"
#include "zkLayer_OLD.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// A device's call, its parts by their values (a run's parts are its own copies): a stroke by
// its width and cap, a plain paint by its colour (-1 for another kind or none), a shadow by
// whether it is there.
using zkDrawnCall =
    std::tuple<std::string, bool, bool, std::array<float, 4>, std::vector<short>,
               std::vector<float>, std::vector<float>, std::array<float, 4>, short, bool, float,
               short, int, bool>;

inline int zkRgbOf(const zkPaint_OLD* paint)
{
    auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
    return basic ? basic->getRed() << 16 | basic->getGreen() << 8 | basic->getBlue() : -1;
}

inline std::vector<zkDrawnCall> zkDrawnBy(const zkRecordingDevice_OLD& device)
{
    std::vector<zkDrawnCall> result;
    for (auto const& c : device.calls)
        result.emplace_back(c.name, c.isShadow, c.hasBounds, c.bounds, c.verbs, c.xs, c.ys,
                            std::array<float, 4>{c.x, c.y, c.x2, c.y2}, c.winding, c.closed,
                            c.stroke ? c.stroke->getLineWidth() : -1.0f,
                            c.stroke ? c.stroke->getLineCap() : short(-1), zkRgbOf(c.paint),
                            c.shadow != nullptr);
    return result;
}

using zkDrawingPass = void (zkGObject_OLD::*)(zkDevice_OLD*);

// The three ways a layer draws an object: whole, its shadow only, and without its shadow.
inline const zkDrawingPass kDrawingPasses[] = {&zkGObject_OLD::draw, &zkGObject_OLD::drawShadowOnly,
                                              &zkGObject_OLD::drawWithoutShadow};

inline std::vector<zkDrawnCall> zkDrawnFrom(zkGObject_OLD& shape, zkDrawingPass pass)
{
    zkRecordingDevice_OLD device;
    (shape.*pass)(&device);
    return zkDrawnBy(device);
}

template <class Shape>
std::vector<zkDrawnCall> zkDrawnFrom(std::vector<std::unique_ptr<Shape>>& shapes,
                                     zkDrawingPass pass)
{
    zkRecordingDevice_OLD device;
    for (auto& shape : shapes)
        ((*shape).*pass)(&device);
    return zkDrawnBy(device);
}

// The box around every shape's bounds: what a run of them gives as its own.
template <class Shape>
std::array<float, 4> zkBoundsOf(std::vector<std::unique_ptr<Shape>> const& shapes)
{
    std::array<float, 4> box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (auto const& shape : shapes) {
        const float* b = shape->getBounds();
        box = {std::min(box[0], b[0]), std::min(box[1], b[1]), std::max(box[2], b[2]),
               std::max(box[3], b[3])};
    }
    return box;
}

// A run's bounds, width and height are those of the box around its shapes' bounds.
template <class Shape>
void zkExpectBoundsOf(zkGObject_OLD& run, std::vector<std::unique_ptr<Shape>> const& shapes)
{
    std::array<float, 4> const box = zkBoundsOf(shapes);
    std::array<float, 4> got;
    run.getBounds(got.data());
    EXPECT_EQ(got, box);
    EXPECT_FLOAT_EQ(run.getWidth(), box[2] - box[0]);
    EXPECT_FLOAT_EQ(run.getHeight(), box[3] - box[1]);
}

// A layer counts drawn shapes (a run as its shapes), and its copy counts and draws alike;
// how many calls the layer hands a device.
inline std::size_t zkExpectCopyDrawsAlike(zkLayer_OLD& layer, long drawnShapes)
{
    EXPECT_EQ(layer.getNumOfDrawnShapes(), drawnShapes);
    zkLayer_OLD copy(layer);
    EXPECT_EQ(copy.getNumOfDrawnShapes(), drawnShapes);
    zkRecordingDevice_OLD original, copied;
    layer.draw(&original);
    copy.draw(&copied);
    EXPECT_EQ(zkDrawnBy(copied), zkDrawnBy(original));
    return original.calls.size();
}

// A look of a run of filled and bordered shapes (and of each of its shapes).
struct zkRunLook {
    const char* name;
    bool fill, border, shadow;
};

inline const zkRunLook kRunLooks[] = {
    {"fill", true, false, false},
    {"border", false, true, false},
    {"fill and border", true, true, false},
    {"fill, border and shadow", true, true, true},
    {"nothing", false, false, false},
};

// Gives a run or a shape a look: a red fill, a blue border 2.5 wide, a grey shadow.
class zkShapeRunTest : public ::testing::Test {
protected:
    template <class Shape>
    void giveLook(Shape& shape, const zkRunLook& look)
    {
        if (look.fill)
            shape.setFillPaint(&mRed);
        if (look.border) {
            shape.setBorderStroke(&mStroke);
            shape.setBorderPaint(&mBlue);
        }
        if (look.shadow)
            shape.setShadow(&mShadow);
    }

    zkUserSettings mSettings;
    zkBasicPaint const mRed{short(255), short(0), short(0)};
    zkBasicPaint const mBlue{short(0), short(0), short(255)};
    zkBasicPaint const mGray{short(100), short(100), short(100)};
    zkBasicStroke const mStroke{2.5f};
    zkShadow_OLD const mShadow{&mGray, 3, 4};
};

// Every change of geometry a shape takes, each by a name.
struct zkGeometryChange {
    const char* name;
    std::function<void(zkGObject_OLD&)> change;
};

inline std::vector<zkGeometryChange> zkGeometryChanges()
{
    auto scale = std::make_shared<zkTransform2D_OLD>();
    scale->scale(2.0f, 0.5f);
    return {
        {"move", [](zkGObject_OLD& s) { s.translate(1.5f, -2.25f); }},
        {"move across", [](zkGObject_OLD& s) { s.translate(3.0f, true); }},
        {"turn about a point", [](zkGObject_OLD& s) { s.rotate(30.0f, 5.0f, 5.0f); }},
        {"turn about the centre", [](zkGObject_OLD& s) { s.rotate(45.0f); }},
        {"flip about a line",
         [](zkGObject_OLD& s) { s.flip(zkTransform2D_OLD::kFlipVertical, 0.0f, 100.0f); }},
        {"flip about the centre",
         [](zkGObject_OLD& s) { s.flip(zkTransform2D_OLD::kFlipHorizontal); }},
        {"transform", [scale](zkGObject_OLD& s) { s.transform(scale.get()); }},
        {"new left", [](zkGObject_OLD& s) { s.setLeft(7.0f); }},
        {"new height", [](zkGObject_OLD& s) { s.setHeight(9.0f); }},
    };
}

#endif
