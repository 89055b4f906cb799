/*
 * Turns numbers and geometry into the attribute texts that XAML expects. The point, rectangle and
 * path forms all go through the number form, so one rounding rule holds throughout. Path markup is
 * made by walking the verbs while an index moves through the separate list of points.
 */
#include "zkXAMLFormat.h"

#include "zkDevice_ABC.h"
#include "zkMath.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

std::string zkXAMLFormat::toString(double value)
{
    return zkDevice_ABC::formatNumber(value, value);
}

std::string zkXAMLFormat::toString(zkPoint2D const& point)
{
    return toString(point.getX()) + "," + toString(point.getY());
}

std::string zkXAMLFormat::toRect(zkRect2D const& rect)
{
    // The last two numbers are width and height, not the right and bottom edges.
    return "Rect=\"" + toString(rect.getLeft()) + "," + toString(rect.getTop()) + "," +
           toString(rect.getWidth()) + "," + toString(rect.getHeight()) + "\"";
}

std::string zkXAMLFormat::toPath(zkPath2D const& path)
{
    return "Data=\"" + toPathMarkup(path) + "\"";
}

std::string zkXAMLFormat::toPathMarkup(zkPath2D const& path)
{
    std::vector<zkPoint2D> const& points = path.getPoints();
    std::string markup;
    // k is the first point not yet used, last is the current point and start is where the open
    // figure began; each verb must move k by exactly the points it takes.
    std::size_t k = 0;
    zkPoint2D last(0.0, 0.0), start(0.0, 0.0);
    // A verb whose points the path does not hold ends the markup.
    auto has = [&](std::size_t n) { return k + n <= points.size(); };
    for (long const verb : path.getVerbs()) {
        switch (verb) {
        case zkPath2D::kVerbMoveTo:
            if (!has(1))
                return markup;
            last = start = points[k++];
            markup += "M " + toString(last) + " ";
            break;
        case zkPath2D::kVerbLineTo: {
            if (!has(1))
                return markup;
            zkPoint2D const& p = points[k++];
            // The shorter commands serve lines along an axis: from 10,20 a line to 10,50 gives "V
            // 50" and one to 40,20 gives "H 40". The vertical test runs first, so a line of no
            // length becomes a V.
            if (zkMath::isEqual0001(p.getX(), last.getX()))
                markup += "V " + toString(p.getY()) + " ";
            else if (zkMath::isEqual0001(p.getY(), last.getY()))
                markup += "H " + toString(p.getX()) + " ";
            else
                markup += "L " + toString(p) + " ";
            last = p;
            break;
        }
        case zkPath2D::kVerbQuadraticTo:
            if (!has(2))
                return markup;
            markup += "Q " + toString(points[k]) + " " + toString(points[k + 1]) + " ";
            last = points[k + 1];
            k += 2;
            break;
        case zkPath2D::kVerbCubicTo:
            if (!has(3))
                return markup;
            markup += "C " + toString(points[k]) + " " + toString(points[k + 1]) + " " +
                      toString(points[k + 2]) + " ";
            last = points[k + 2];
            k += 3;
            break;
        case zkPath2D::kVerbClose:
            markup += "Z";
            // Closing moves the current point back to the figure's start, and a line that follows
            // must be compared with that point to choose V or H.
            last = start;
            break;
        default:
            break;
        }
    }
    return markup;
}

std::string zkXAMLFormat::toHexCode(std::vector<unsigned char> const& bytes)
{
    std::string text;
    // Each byte becomes its own character reference, so 0x41 gives "&#x0041;".
    for (unsigned char const byte : bytes)
        text += "&#x" + zkMath::decToHex(byte, 4, true) + ";";
    return text;
}

} // namespace zkGRAPH
