#ifndef ZKPIETESTSUPPORT_H
#define ZKPIETESTSUPPORT_H

// What the pie tests read back from the layers the slice shapes fill: the paths with their
// points and verbs, and the colours of their paints.

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkColor_OLD.h"
#include "zkGradientPaint.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zkPieTest {

using zkGRAPH::zkPoint2D;

// A clip rectangle for the layers that holds every shape of the tests.
inline const float kClip[4] = {-1000, -1000, 1000, 1000};

inline const zkPath2D_OLD* pathAt(const zkLayer_OLD& layer, long k)
{
    return dynamic_cast<const zkPath2D_OLD*>(layer.getShape(k));
}

inline std::vector<zkPoint2D> pointsOf(const zkPath2D_OLD& path)
{
    std::vector<zkPoint2D> points;
    std::vector<float> const x = path.getX();
    std::vector<float> const y = path.getY();
    for (std::size_t i = 0; i < x.size(); ++i)
        points.emplace_back(x[i], y[i]);
    return points;
}

inline bool near(const zkPoint2D& a, const zkPoint2D& b, double tolerance = 0.01)
{
    return std::fabs(a.getX() - b.getX()) <= tolerance &&
           std::fabs(a.getY() - b.getY()) <= tolerance;
}

inline std::array<float, 4> boundsOf(const zkPath2D_OLD& path)
{
    std::array<float, 4> box{};
    const_cast<zkPath2D_OLD&>(path).getBounds(box.data());
    return box;
}

inline std::array<int, 4> rgba(const zkColor_OLD& c)
{
    return {c.getRed(), c.getGreen(), c.getBlue(), c.getAlpha()};
}

// The colour of a solid paint, or of a gradient's first stop.
inline std::array<int, 4> firstColorOf(const zkPaint_OLD* paint)
{
    if (auto const* solid = dynamic_cast<const zkBasicPaint*>(paint))
        return rgba(*solid->getColor());
    if (auto const* gradient = dynamic_cast<const zkGradientPaint*>(paint))
        if (gradient->getNumOfColors() > 0)
            return rgba(*gradient->getNthColor(0));
    return {-1, -1, -1, -1};
}

inline std::vector<float> offsetsOf(const zkPaint_OLD* paint)
{
    std::vector<float> offsets;
    if (auto const* gradient = dynamic_cast<const zkGradientPaint*>(paint))
        for (long i = 0; i < gradient->getNumOfColors(); ++i)
            offsets.push_back(gradient->getNthOffset(i));
    return offsets;
}

// A radial gradient from red at the centre to blue at the rim; alpha below 255 makes it
// translucent.
inline std::unique_ptr<zkRadialGradient> redToBlue(short alpha = 255)
{
    auto gradient = std::make_unique<zkRadialGradient>();
    gradient->addColor(255, 0, 0, alpha, 0.0f);
    gradient->addColor(0, 0, 255, alpha, 1.0f);
    return gradient;
}

// The strokes and paints a slice is drawn with in the tests.
struct Paints {
    zkBasicStroke stroke{2.0f, zkStroke_OLD::kCapSquare, zkStroke_OLD::kJoinMiter};
    zkBasicPaint border{short(0), short(0), short(0)};
    zkBasicPaint fill{short(255), short(0), short(0)};
};

// The four flags the pie chart hands to a slice: drawing, outline, front part, split top.
inline std::vector<long> flags(long drawing, long front = 0, long split = 0)
{
    return {drawing, 4, front, split};
}

// The faces a slice's face pass adds, each named by faceOf(shape, path), in their order.
template <class Shape, class Namer>
std::string facesOf(const Shape& shape, const zkPaint_OLD* fill, const std::vector<long>& flags,
                    Namer faceOf)
{
    Paints p;
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    shape.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, fill, flags);
    std::string faces;
    for (long k = 0; k < layer.getNumOfShapes(); ++k)
        faces += (k ? " " : "") + faceOf(shape, *pathAt(layer, k));
    return faces;
}

// The non-zero winding number of a point in a path, its curves flattened.
inline int windingAt(const zkPath2D_OLD& path, const zkPoint2D& p)
{
    std::vector<float> x;
    std::vector<float> y;
    std::vector<long> starts;
    zkPath2D_OLD::toPolygon(x, y, starts, path.getVerbs(), path.getX(), path.getY());
    int winding = 0;
    for (std::size_t f = 0; f + 1 < starts.size(); ++f) {
        auto const first = static_cast<std::size_t>(starts[f]);
        auto const end = static_cast<std::size_t>(starts[f + 1]);
        for (std::size_t i = first; i < end; ++i) {
            std::size_t const j = i + 1 < end ? i + 1 : first;
            double const x0 = x[i], y0 = y[i], x1 = x[j], y1 = y[j];
            double const cross = (x1 - x0) * (p.getY() - y0) - (p.getX() - x0) * (y1 - y0);
            if (y0 <= p.getY() && y1 > p.getY() && cross > 0)
                ++winding;
            else if (y0 > p.getY() && y1 <= p.getY() && cross < 0)
                --winding;
        }
    }
    return winding;
}

} // namespace zkPieTest

#endif
