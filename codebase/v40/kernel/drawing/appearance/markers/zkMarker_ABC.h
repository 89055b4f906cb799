#ifndef ZK_MARKER_ABC_H
#define ZK_MARKER_ABC_H

#include <cstdint>
#include <vector>

#include "zkPath2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkLength;
class zkObjectCounter;
class zkSerialize;
class zkSettings;
class zkStreamStringOut;
class zkXMLAttributes;
class zkXMLNode;

// The geometry of a marker: at a centre and a diameter it answers a fill path and a stroke
// path; the owner brings fill, stroke and transformations. A shape resolves its three
// lengths against its reference length (1.0 unless set), so an owner resolves its own
// percentages before it asks.
class zkMarker_ABC {
public:
    static constexpr int32_t kArrow = 1;
    static constexpr int32_t kCircle = 2;
    static constexpr int32_t kCrosshair = 3;
    static constexpr int32_t kImage = 4;
    static constexpr int32_t kPath = 5;
    static constexpr int32_t kSpokes = 6;
    static constexpr int32_t kSquare = 7;
    static constexpr int32_t kStar = 8;
    static constexpr int32_t kSymbol = 9;
    static constexpr int32_t kText = 10;
    static constexpr int32_t kTriangle = 11;

    // Sizes as a share of the diameter, for the shapes that draw the same outline.
    static constexpr double kScalingFactorSquare = 0.9;
    static constexpr double kScalingFactorRoundSquare = 0.93;
    static constexpr double kScalingFactorDiamond = 1.12;
    static constexpr double kScalingFactorRoundDiamond = 1.16;
    static constexpr double kScalingFactorTriangle = 1.0;

    virtual ~zkMarker_ABC();
    virtual zkMarker_ABC* clone() const = 0;
    virtual long getClassID() const = 0;
    // x and y of the centre and the diameter; a new path with the non-zero rule each call.
    virtual zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                                   zkLength const& size) const = 0;
    virtual zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                                 zkLength const& size) const = 0;

    // "id"; each kind reads its own attributes in its own constructor.
    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    void setRefLength(double length) { mRefLength = length; }
    double getRefLength() const { return mRefLength; }
    // Only circles and crosshairs fill less than they outline; for the other kinds one path
    // serves as both.
    bool doesFillAndStrokePathDiffer() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    zkMarker_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source.
    zkMarker_ABC(zkMarker_ABC const& other);
    // Keeps this shape's settings and counter.
    zkMarker_ABC& operator=(zkMarker_ABC const& other);

    // The length resolved against the reference length.
    double resolve(zkLength const& length) const;
    // The index of the node's "variant", the later one when it is given twice; unchanged
    // without one.
    static void readVariant(zkXMLNode const& node, int32_t& variant);
    // "ref_x" and "ref_y" of a path or symbol; false for another attribute.
    static bool readRefPoint(zkXMLAttributes const& attributes, unsigned long index,
                             zkLength& refX, zkLength& refY);
    // The count constants of spokes and stars, with their angle default.
    static void addCountConstants(zkSerialize const& writer, zkStreamStringOut& out,
                                  unsigned long numOfCounts, char const* const* countNames,
                                  unsigned long countDefault, double angleDefault);
    // The limits, default and unit default of a length attribute: <stem>LengthMin,
    // <stem>LengthMax, <stem>LengthDefault and <stem>TypeDefault.
    static void addLengthConstants(zkSerialize const& writer, zkStreamStringOut& out,
                                   char const* stem, double min, double max, double value,
                                   long unit);
    // The point at a distance from the centre in a direction: angle 0 towards smaller y,
    // a growing angle turning towards larger x.
    static zkPoint2D getPointAt(zkPoint2D const& centre, double distance, double angle);
    // Half a line thickness for a marker size: the automatic thickness is a tenth of the
    // size, a percentage a share of it.
    static double getHalfThickness(zkLength const& thickness, double size);
    // The arc of the ellipse in the rectangle, a line to its centre and a close.
    static void addPie(zkPath2D& path, zkRect2D const& rect, double startAngle, double arcAngle);
    // Move to the first point, lines to the others, close.
    static void addClosedPolygon(zkPath2D& path, std::vector<zkPoint2D> const& points);

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
