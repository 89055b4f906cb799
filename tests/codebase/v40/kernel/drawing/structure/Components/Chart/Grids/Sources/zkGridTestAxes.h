#ifndef ZKGRIDTESTAXES_H
#define ZKGRIDTESTAXES_H

#include "zkAxisManager.h"

#include <array>
#include <vector>

using Point = std::array<float, 2>;

// Axis geometry of a chart given point by point: axis lines and tick positions.
class zkGridTestAxes : public zkAxisManager {
public:
    explicit zkGridTestAxes(const zkUserSettings* settings) : zkAxisManager(settings) {}

    struct Axis {
        Point start;
        Point end;
        std::vector<Point> major;
        std::vector<Point> minor;
    };
    std::vector<Axis> axes;

    long getNumOfAxes() const override { return static_cast<long>(axes.size()); }
    void getAxisStartPointDC(long p, float* xy) const override { copy(axis(p).start, xy); }
    void getAxisEndPointDC(long p, float* xy) const override { copy(axis(p).end, xy); }
    long getNumOfMajorTickMarks(long p) const override
    {
        return static_cast<long>(axis(p).major.size());
    }
    long getNumOfMinorTickMarks(long p) const override
    {
        return static_cast<long>(axis(p).minor.size());
    }
    void getMajorTickMarkDC(long p, long k, float* xy) const override
    {
        copy(axis(p).major.at(static_cast<size_t>(k)), xy);
    }
    void getMinorTickMarkDC(long p, long k, float* xy) const override
    {
        copy(axis(p).minor.at(static_cast<size_t>(k)), xy);
    }

private:
    const Axis& axis(long p) const { return axes.at(static_cast<size_t>(p) % axes.size()); }
    static void copy(const Point& p, float* xy) { xy[0] = p[0], xy[1] = p[1]; }
};

#endif
