/*
 * Computes the geometry of a rectangular frame with optional bars on its sides. setGeometry leads
 * the way: it applies the margin, enlarges the rectangle by the bars, then builds the outline and
 * one path per bar from that same outer rectangle. Shapes are laid out in plain coordinates and
 * transformed last. The bars are borrowed pointers in a map keyed by side, so they must outlive
 * the frame and its copies.
 */
#include "zkObjFrame2D.h"

#include <algorithm>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkObjBorderBar.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTaskObjOutput.h"

namespace zkGRAPH {

namespace {

using P = zkPoint2D;

// The path's outline after the moves and lines and arcs of radius r that a frame builds.
struct Outline {
    // A reference, so the helper must not outlive the path it writes to. The outlines below all
    // run the same way round, which is why one fixed flag in arc serves them; a new outline should
    // keep that direction.
    zkPath2D& path;
    void move(double x, double y) { path.moveTo(P(x, y)); }
    void line(double x, double y) { path.lineTo(P(x, y)); }
    void arc(double x, double y, double r) { path.arcTo(P(x, y), r, true); }
};

} // namespace

zkObjFrame2D::zkObjFrame2D(zkObj_ABC const* parent, zkSettings const& settings,
                           zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mBorderType(kBorderTypeNone),
      mMargin(0.0, true)
{
    setUp(node);
}

zkObjFrame2D::zkObjFrame2D(zkObjFrame2D const& other) = default;

// Copies the pointers in the map, not the bars, so a later setHeight on a bar affects both frames.
zkObjFrame2D& zkObjFrame2D::operator=(zkObjFrame2D const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mBorderType = other.mBorderType;
        mMargin = other.mMargin;
        mBorderBars = other.mBorderBars;
    }
    return *this;
}

zkObjFrame2D::~zkObjFrame2D() = default;

zkObjFrame2D* zkObjFrame2D::clone() const
{
    return new zkObjFrame2D(*this);
}

// Replaces a bar already on that side; a null pointer removes the entry, so the map never holds
// null and its users can dereference without a test.
void zkObjFrame2D::setBorderBar(long side, zkObjBorderBar const* bar)
{
    if (bar)
        mBorderBars[static_cast<int32_t>(side)] = bar;
    else
        mBorderBars.erase(static_cast<int32_t>(side));
}

bool zkObjFrame2D::hasBorderBar(long side) const
{
    return mBorderBars.count(static_cast<int32_t>(side)) > 0;
}

// Callers in this class ask hasBorderBar first, so the exception is for outside callers. The side
// goes into the dictionary to show which lookup failed.
zkObjBorderBar const& zkObjFrame2D::getBorderBar(long side) const
{
    auto const found = mBorderBars.find(static_cast<int32_t>(side));
    if (found == mBorderBars.end()) {
        zkDictionary info;
        info.addProperty(zkString_v3("borderBarLocation"), side);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getBorderBar", __FILE__,
                          info);
    }
    return *found->second;
}

void zkObjFrame2D::output(zkTaskObjOutput& task) const
{
    if (isHidden())
        return;
    task.hasUpdateRect();
    // Without fill and stroke the bars are skipped too, not only the frame itself.
    if (!hasFill() && !hasStroke())
        return;
    // The map is ordered by key, so bars are visited left, top, right, bottom.
    for (auto const& [side, bar] : mBorderBars)
        bar->output(task);
}

void zkObjFrame2D::calculateBounds(zkRect2D& bounds) const
{
    bounds.set(0.0, 0.0, 0.0, 0.0);
}

zkRect2D zkObjFrame2D::addBorderLines(zkRect2D const& rect, long) const
{
    double left = rect.getLeft(), top = rect.getTop();
    double width = rect.getWidth(), height = rect.getHeight();
    // Relies on the numbering: the types from kBorderTypeRect upwards have lines on all four
    // sides, those below only on some. A new partial type must get a number below it.
    bool const full = mBorderType >= kBorderTypeRect;
    bool const onLeft = full || mBorderType == kBorderTypeLeft || mBorderType == kBorderTypeLeftRight;
    bool const onRight =
        full || mBorderType == kBorderTypeRight || mBorderType == kBorderTypeLeftRight;
    bool const onTop = full || mBorderType == kBorderTypeTop || mBorderType == kBorderTypeTopBottom;
    bool const onBottom =
        full || mBorderType == kBorderTypeBottom || mBorderType == kBorderTypeTopBottom;
    // Each line adds 0.5, half of the thickness 1.0 that getBorderThickness reports. Moving the
    // left edge also needs more width, or the right edge would move along. A rectangle at 10, 10
    // of 100 by 50 becomes 9.5, 9.5 of 101 by 51 with full borders, and 9.5, 10 of 101 by 50 with
    // left and right ones.
    if (onLeft) {
        left -= 0.5;
        width += 0.5;
    }
    if (onRight)
        width += 0.5;
    if (onTop) {
        top -= 0.5;
        height += 0.5;
    }
    if (onBottom)
        height += 0.5;
    return zkRect2D(left, top, width, height);
}

zkRect2D zkObjFrame2D::addBorderBars(zkRect2D const& rect) const
{
    double left = rect.getLeft(), top = rect.getTop();
    double width = rect.getWidth(), height = rect.getHeight();
    // Bars are added outside the rectangle, so the content keeps its place. With a top bar of 20,
    // a rectangle at 0, 0 of 100 by 50 becomes 0, -20 of 100 by 70; a bottom bar of 20 would leave
    // the top at 0 and only add height.
    if (hasBorderBar(kBorderBarTop)) {
        double const h = getBorderBar(kBorderBarTop).getHeight();
        top -= h;
        height += h;
    }
    if (hasBorderBar(kBorderBarBottom))
        height += getBorderBar(kBorderBarBottom).getHeight();
    if (hasBorderBar(kBorderBarLeft)) {
        double const h = getBorderBar(kBorderBarLeft).getHeight();
        left -= h;
        width += h;
    }
    if (hasBorderBar(kBorderBarRight))
        width += getBorderBar(kBorderBarRight).getHeight();
    return zkRect2D(left, top, width, height);
}

double zkObjFrame2D::cornerRadius(long side) const
{
    // The radius is the smaller of bar thickness and kCornerRounding: 8 for a bar of 8, 12 for a
    // bar of 20, and 12 without a bar.
    if (!hasBorderBar(side))
        return kCornerRounding;
    double const h = getBorderBar(side).getHeight();
    return h < kCornerRounding ? h : kCornerRounding;
}

void zkObjFrame2D::setUpFrameShape(zkPath2D& path, zkRect2D const& rect,
                                   zkTransform2D const& transform) const
{
    // The path belongs to the caller and may hold an earlier shape, which would otherwise remain
    // part of the outline.
    path.reset();
    double const L = rect.getLeft(), T = rect.getTop();
    double const R = L + rect.getWidth(), B = T + rect.getHeight();
    Outline o{path};
    switch (mBorderType) {
    case kBorderTypeRectRoundLeft: {
        double const r = cornerRadius(kBorderBarLeft);
        // The comma operators run left to right, so the calls follow the outline. For 0, 0 to 100,
        // 50 with r 12, it starts at 0, 12, arcs to 12, 0, goes round the two square corners on
        // the right and ends at 0, 38; close then adds the left edge.
        o.move(L, T + r), o.arc(L + r, T, r), o.line(R, T), o.line(R, B), o.line(L + r, B),
            o.arc(L, B - r, r);
        break;
    }
    case kBorderTypeRectRoundTop: {
        double const r = cornerRadius(kBorderBarTop);
        o.move(L, T + r), o.arc(L + r, T, r), o.line(R - r, T), o.arc(R, T + r, r), o.line(R, B),
            o.line(L, B);
        break;
    }
    case kBorderTypeRectRoundRight: {
        double const r = cornerRadius(kBorderBarRight);
        o.move(L, T), o.line(R - r, T), o.arc(R, T + r, r), o.line(R, B - r),
            o.arc(R - r, B, r), o.line(L, B);
        break;
    }
    case kBorderTypeRectRoundBottom: {
        double const r = cornerRadius(kBorderBarBottom);
        o.move(L, T), o.line(R, T), o.line(R, B - r), o.arc(R - r, B, r), o.line(L + r, B),
            o.arc(L, B - r, r);
        break;
    }
    case kBorderTypeRoundRect:
        // Only one pair of opposite sides can set the radii. If there is a top or bottom bar, that
        // pair decides and left and right bars have no influence; with a top bar of 8 and no
        // bottom bar, the upper corners get 8 and the lower ones 12.
        if (hasBorderBar(kBorderBarTop) || hasBorderBar(kBorderBarBottom)) {
            double const a = cornerRadius(kBorderBarTop), b = cornerRadius(kBorderBarBottom);
            o.move(L, T + a), o.arc(L + a, T, a), o.line(R - a, T), o.arc(R, T + a, a),
                o.line(R, B - b), o.arc(R - b, B, b), o.line(L + b, B), o.arc(L, B - b, b);
        } else {
            double const a = cornerRadius(kBorderBarLeft), b = cornerRadius(kBorderBarRight);
            o.move(L, T + a), o.arc(L + a, T, a), o.line(R - b, T), o.arc(R, T + b, b),
                o.line(R, B - b), o.arc(R - b, B, b), o.line(L + a, B), o.arc(L, B - a, a);
        }
        break;
    default:
        // Types without rounding, including none and the single sides, have the whole rectangle as
        // their shape. This branch returns early, so it must apply the transform itself.
        path.addRect(rect);
        path.transform(transform);
        return;
    }
    path.close();
    path.transform(transform);
}

bool zkObjFrame2D::roundsSide(long side) const
{
    if (mBorderType == kBorderTypeRoundRect)
        return true;
    // Works because bar sides and one-sided rounded types are numbered in the same order: the
    // right side, 3, gives 8 + (3 - 1) = 10, which is kBorderTypeRectRoundRight. Changing one
    // numbering means changing the other.
    return mBorderType == kBorderTypeRectRoundLeft + (side - kBorderBarLeft);
}

void zkObjFrame2D::setUpBorderBarShapes(zkBorderBarShapes& shapes, zkRect2D const& rect,
                                        zkTransform2D const& transform) const
{
    shapes.clear();
    double const L = rect.getLeft(), T = rect.getTop();
    double const R = L + rect.getWidth(), B = T + rect.getHeight();
    double r = kCornerRounding;
    for (int32_t side = kBorderBarLeft; side <= kBorderBarBottom; ++side) {
        if (!hasBorderBar(side))
            continue;
        double const h = getBorderBar(side).getHeight();
        r = std::min(h, r);
        // Form 0 is a plain rectangle, form 1 has rounded outer corners and a straight part up to
        // the inner edge, and form 2 is a bar that the arcs fill completely. On a rounded side, a
        // lone bar of 20 has r 12 and takes form 1, one of 8 has r 8 and takes form 2. The 0.01
        // avoids a sliver of straight edge when both are nearly equal.
        int const form = !roundsSide(side) ? 0 : h > r + 0.01 ? 1 : 2;
        zkPath2D path(zkPath2D::kFillRuleNonZero);
        Outline o{path};
        // Three forms per side make the codes unique: left uses 3 to 5, top 6 to 8, right 9 to 11,
        // bottom 12 to 14. A fourth form would need a larger factor. The default branch is reached
        // only by 14, the bottom bar in form 2.
        switch (side * 3 + form) {
        case kBorderBarLeft * 3:
            o.move(L, T), o.line(L + h, T), o.line(L + h, B), o.line(L, B);
            break;
        case kBorderBarLeft * 3 + 1:
            o.move(L + h, T), o.line(L + h, B), o.line(L + r, B), o.arc(L, B - r, r),
                o.line(L, T + r), o.arc(L + r, T, r);
            break;
        case kBorderBarLeft * 3 + 2:
            o.move(L + r, B), o.arc(L, B - r, r), o.line(L, T + r), o.arc(L + r, T, r);
            break;
        case kBorderBarTop * 3:
            o.move(L, T), o.line(R, T), o.line(R, T + h), o.line(L, T + h);
            break;
        case kBorderBarTop * 3 + 1:
            o.move(L, T + h), o.line(L, T + r), o.arc(L + r, T, r), o.line(R - r, T),
                o.arc(R, T + r, r), o.line(R, T + h);
            break;
        case kBorderBarTop * 3 + 2:
            o.move(L, T + r), o.arc(L + r, T, r), o.line(R - r, T), o.arc(R, T + r, r);
            break;
        case kBorderBarRight * 3:
            o.move(R, T), o.line(R, B), o.line(R - h, B), o.line(R - h, T);
            break;
        case kBorderBarRight * 3 + 1:
            o.move(R - h, T), o.line(R - r, T), o.arc(R, T + r, r), o.line(R, B - r),
                o.arc(R - r, B, r), o.line(R - h, B);
            break;
        case kBorderBarRight * 3 + 2:
            o.move(R - r, T), o.arc(R, T + r, r), o.line(R, B - r), o.arc(R - r, B, r);
            break;
        case kBorderBarBottom * 3:
            o.move(L, B - h), o.line(R, B - h), o.line(R, B), o.line(L, B);
            break;
        case kBorderBarBottom * 3 + 1:
            o.move(L, B - h), o.line(R, B - h), o.line(R, B - r), o.arc(R - r, B, r),
                o.line(L + r, B), o.arc(L, B - r, r);
            break;
        default:
            o.move(R, B - r), o.arc(R - r, B, r), o.line(L + r, B), o.arc(L, B - r, r);
            break;
        }
        path.close();
        path.transform(transform);
        // emplace does not replace an existing entry, which is fine because the map was cleared
        // and each side comes up once. The path is moved and must not be used afterwards.
        shapes.emplace(side, std::move(path));
    }
}

void zkObjFrame2D::setGeometry(zkRect2D const& rect, zkTransform2D const& transform) const
{
    // Works on a copy, as the rectangle passed in stays unchanged. The margin comes before the
    // bars, so it lies between the content and the bars.
    zkRect2D outer = rect;
    outer.outdent(mMargin);
    outer = addBorderBars(outer);
    zkPath2D frame(zkPath2D::kFillRuleNonZero);
    setUpFrameShape(frame, outer, transform);
    zkBorderBarShapes bars;
    // Needs the rectangle that already includes the bars, because each bar is laid inwards from
    // its edge. With a top of -20 and a top bar of 20, the bar covers -20 to 0 and ends where the
    // area inside begins.
    setUpBorderBarShapes(bars, outer, transform);
    storeFrameShape(frame);
    storeBorderBarShapes(bars);
}

zkString_v3 zkObjFrame2D::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mBorderType", static_cast<long>(mBorderType));
        out << mMargin.serialize(target, what, levels - 1, indent + 1, childPath);
        // Bars are written by value of their contents in the order of their sides, although the
        // frame only refers to them.
        for (auto const& [side, bar] : mBorderBars)
            out << bar->serialize(target, what, levels - 1, indent + 1, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
