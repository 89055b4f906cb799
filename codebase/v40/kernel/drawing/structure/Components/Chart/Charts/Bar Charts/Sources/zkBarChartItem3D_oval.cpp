// Bars with an oval profile: a cylinder lying along the bar inside the bar's box.
#include "zkBarChartItem3D.h"

#include <limits>
#include <memory>

#include "zkAlignment.h"
#include "zkBezierCubic2D.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkPaint_OLD.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkStroke_OLD.h"

namespace {

using zkGRAPH::zkBezierCubic2D;
using zkGRAPH::zkPoint2D;

// The corner pairs whose middles are the rim points 0 to 3 of an end face; rim point 0 lies
// on the face's front edge, rim point 2 on its back edge.
constexpr int kTopRim[4][2] = {{7, 6}, {6, 2}, {2, 3}, {3, 7}};
constexpr int kBottomRim[4][2] = {{4, 5}, {5, 1}, {1, 0}, {0, 4}};
constexpr int kLeftRim[4][2] = {{7, 4}, {4, 0}, {0, 3}, {3, 7}};
constexpr int kRightRim[4][2] = {{6, 5}, {5, 1}, {1, 2}, {2, 6}};

constexpr double kSmoothness = 1.0;
constexpr float kBackDarkening = 0.25f;
constexpr float kTopDarkening = 0.13f;

// The silhouette point of an end oval among its boundary points (smallest x, largest x,
// smallest y, largest y): the earliest one with the smallest or largest coordinate.
zkPoint2D silhouettePoint(const zkBezierCubic2D& oval, bool byX, bool largest)
{
    auto const& candidates = oval.getBoundaryPoints();
    zkPoint2D pick = candidates.at(0);
    for (const zkPoint2D& p : candidates) {
        double const v = byX ? p.getX() : p.getY();
        double const best = byX ? pick.getX() : pick.getY();
        if (largest ? v > best : v < best)
            pick = p;
    }
    return pick;
}

// One end of a side half: the end oval and its two pieces around the whole segment between.
struct OvalEnd {
    zkBezierCubic2D oval;
    zkBezierCubic2D pieceA;
    zkBezierCubic2D pieceB;
};

OvalEnd cutOvalEnd(const std::vector<zkPoint2D>& rim, bool byX, unsigned long segment,
                   bool startAtLargest)
{
    OvalEnd end;
    end.oval.smoothPolygon(rim, true, kSmoothness);
    zkPoint2D const start = silhouettePoint(end.oval, byX, startAtLargest);
    zkPoint2D const stop = silhouettePoint(end.oval, byX, !startAtLargest);
    unsigned long const a = 3 * segment;
    unsigned long const b = 3 * ((segment + 2) % 4);
    end.pieceA = end.oval.clip(start, end.oval.getPoint(a + 3), a);
    end.pieceB = end.oval.clip(end.oval.getPoint(b), stop, b);
    return end;
}

} // namespace

std::vector<zkGRAPH::zkPoint2D> zkBarChartItem3D::ovalRim(const int (&corners)[4][2]) const
{
    std::vector<zkPoint2D> rim;
    rim.reserve(4);
    for (const auto& edge : corners) {
        zkPoint2D const& p = mCornerPoints.at(static_cast<std::size_t>(edge[0]));
        zkPoint2D const& q = mCornerPoints.at(static_cast<std::size_t>(edge[1]));
        rim.push_back(0.5 * (p + q));
    }
    return rim;
}

void zkBarChartItem3D::setUpOvalEndPath(zkGRAPH::zkPath2D& path,
                                        const int (&corners)[4][2]) const
{
    path.reset();
    std::vector<zkPoint2D> points = ovalRim(corners);
    points.push_back(points.front());
    path.addSmoothPolygon(points, kSmoothness, zkGRAPH::zkPath2D::kFirstPointMoveTo,
                          zkGRAPH::zkPath2D::kLastPointClose, 0,
                          std::numeric_limits<unsigned long>::max());
}

// Forward over the first end from the start silhouette point to the end one, then backward
// over the second end; the close draws the silhouette line back to the start.
void zkBarChartItem3D::setUpOvalSidePath(zkGRAPH::zkPath2D& path, const int (&firstEnd)[4][2],
                                         const int (&secondEnd)[4][2], bool byX,
                                         unsigned long segment, bool startAtLargest) const
{
    path.reset();
    unsigned long const whole = 3 * ((segment + 1) % 4);
    OvalEnd const first = cutOvalEnd(ovalRim(firstEnd), byX, segment, startAtLargest);
    auto const& a = first.pieceA.getPoints();
    auto const& e = first.oval.getPoints();
    auto const& b = first.pieceB.getPoints();
    path.moveTo(a.at(0));
    path.cubicTo(a.at(1), a.at(2), a.at(3));
    path.cubicTo(e.at(whole + 1), e.at(whole + 2), e.at(whole + 3));
    path.cubicTo(b.at(1), b.at(2), b.at(3));

    OvalEnd const second = cutOvalEnd(ovalRim(secondEnd), byX, segment, startAtLargest);
    auto const& a2 = second.pieceA.getPoints();
    auto const& e2 = second.oval.getPoints();
    auto const& b2 = second.pieceB.getPoints();
    path.lineTo(b2.at(3));
    path.cubicTo(b2.at(2), b2.at(1), b2.at(0));
    path.cubicTo(e2.at(whole + 2), e2.at(whole + 1), e2.at(whole));
    path.cubicTo(a2.at(2), a2.at(1), a2.at(0));
    path.close();
}

void zkBarChartItem3D::setUpOvalTopPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalEndPath(path, kTopRim);
}

void zkBarChartItem3D::setUpOvalBottomPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalEndPath(path, kBottomRim);
}

void zkBarChartItem3D::setUpOvalLeftPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalEndPath(path, kLeftRim);
}

void zkBarChartItem3D::setUpOvalRightPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalEndPath(path, kRightRim);
}

void zkBarChartItem3D::setUpOvalHorizontalBackPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalSidePath(path, kRightRim, kLeftRim, false, 0, true);
}

void zkBarChartItem3D::setUpOvalHorizontalFrontPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalSidePath(path, kRightRim, kLeftRim, false, 2, false);
}

void zkBarChartItem3D::setUpOvalVerticalBackPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalSidePath(path, kTopRim, kBottomRim, true, 1, true);
}

void zkBarChartItem3D::setUpOvalVerticalFrontPath(zkGRAPH::zkPath2D& path) const
{
    setUpOvalSidePath(path, kTopRim, kBottomRim, true, 3, false);
}

void zkBarChartItem3D::addOvalBar(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  short flags)
{
    try {
        auto closing = std::make_unique<zkPath2D_OLD>(getUserSettings());
        short const direction = getBarDirection();
        if (direction == zkAlignment::kBarDirectionLeft ||
            direction == zkAlignment::kBarDirectionRight) {
            addOvalHorizontalBack(layer, borderStroke, borderPaint, fillPaint, flags);
            addOvalLeft(layer, borderStroke, borderPaint, fillPaint, flags);
            addOvalRight(layer, borderStroke, borderPaint, fillPaint, flags);
            addOvalHorizontalFront(layer, borderStroke, borderPaint, fillPaint, flags);
        } else {
            addOvalVerticalBack(layer, borderStroke, borderPaint, fillPaint, flags);
            addOvalBottom(layer, borderStroke, borderPaint, fillPaint, flags);
            addOvalTop(layer, borderStroke, borderPaint, fillPaint, flags);
            addOvalVerticalFront(layer, borderStroke, borderPaint, fillPaint, flags);
        }
        addPathToLayer(layer, std::move(closing));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addOvalBar/1");
    }
}

void zkBarChartItem3D::addOvalTop(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                  const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalTopPath, OvalPaint::TopEnd, s, b, f, flags,
                L"addOvalTop");
}

void zkBarChartItem3D::addOvalBottom(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                     const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalBottomPath, OvalPaint::BottomEnd, s, b, f,
                flags, L"addOvalBottom");
}

void zkBarChartItem3D::addOvalLeft(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                   const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalLeftPath, OvalPaint::BottomEnd, s, b, f,
                flags, L"addOvalLeft");
}

void zkBarChartItem3D::addOvalRight(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                    const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalRightPath, OvalPaint::TopEnd, s, b, f, flags,
                L"addOvalRight");
}

void zkBarChartItem3D::addOvalHorizontalBack(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                             const zkPaint_OLD* b, const zkPaint_OLD* f,
                                             short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalHorizontalBackPath, OvalPaint::Back, s, b, f,
                flags, L"addOvalHorizontalBack");
}

void zkBarChartItem3D::addOvalHorizontalFront(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                              const zkPaint_OLD* b, const zkPaint_OLD* f,
                                              short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalHorizontalFrontPath, OvalPaint::Front, s, b,
                f, flags, L"addOvalHorizontalFront");
}

void zkBarChartItem3D::addOvalVerticalBack(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                           const zkPaint_OLD* b, const zkPaint_OLD* f,
                                           short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalVerticalBackPath, OvalPaint::Back, s, b, f,
                flags, L"addOvalVerticalBack");
}

void zkBarChartItem3D::addOvalVerticalFront(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                            const zkPaint_OLD* b, const zkPaint_OLD* f,
                                            short flags)
{
    addOvalFace(layer, &zkBarChartItem3D::setUpOvalVerticalFrontPath, OvalPaint::Front, s, b, f,
                flags, L"addOvalVerticalFront");
}

void zkBarChartItem3D::addOvalFace(zkLayer_OLD& layer, OvalOutline outline, OvalPaint rule,
                                   const zkStroke_OLD* borderStroke,
                                   const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                   short flags, const wchar_t* operation)
{
    try {
        zkGRAPH::zkPath2D geometry(zkGRAPH::zkPath2D::kFillRuleNonZero);
        (this->*outline)(geometry);
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        path->setPath_CONVERT(geometry.getVerbs(), geometry.getPoints());
        dressFace(*path, flags, borderStroke, borderPaint, fillPaint,
                  [this, rule](const zkPaint_OLD* paint, bool border, float& shade) {
                      return makeOvalPaint(paint, rule, border, shade);
                  });
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

// The paint a face of the cylinder derives from a lent one, or null when it shows the lent
// paint itself; darkening receives the shade to lay on the face's copy. The top and right
// ends show a linear gradient's colours along the front face's upper edge as they are (lit),
// the bottom and left ends those along its lower edge in shade.
std::unique_ptr<zkPaint_OLD> zkBarChartItem3D::makeOvalPaint(const zkPaint_OLD* paint,
                                                             OvalPaint rule, bool border,
                                                             float& darkening) const
{
    darkening = 0.0f;
    if (!paint)
        return nullptr;
    switch (rule) {
    case OvalPaint::Front:
        return nullptr;
    case OvalPaint::Back:
        darkening = kBackDarkening;
        return nullptr;
    case OvalPaint::TopEnd:
        if (border) {
            darkening = kTopDarkening;
            return nullptr;
        }
        if (paint->getID() != zkPaint_OLD::kLinearGradient)
            darkening = kTopDarkening;
        return makeFacePaint(paint, PaintRule::Top);
    case OvalPaint::BottomEnd:
        darkening = kBackDarkening;
        return makeFacePaint(paint, PaintRule::Bottom);
    }
    return nullptr;
}
