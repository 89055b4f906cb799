/*
 * Answers an axis manager's questions from public fields instead of from a chart's layout, so the
 * caller dictates the geometry that grid code sees. The overrides read the fields anew at each
 * call and keep no derived state, so a field may change between two calls. The scaling and the
 * sense of rotation fall back to the base class while unset. Axis and angle numbers wrap around
 * their lists, whereas tick numbers are checked against theirs.
 */
#ifndef ZKGRIDTESTAXES_H
#define ZKGRIDTESTAXES_H

#include "zkAxisManager.h"
#include "zkAxisScaling.h"

#include <array>
#include <cmath>
#include <optional>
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
    // Polar answers.
    long radialMinorIntervals = 0;
    bool wedge = false;
    bool doughnut = false;
    Point centre{0, 0};
    std::vector<float> angles;
    std::vector<std::array<float, 4>> majorFrames;
    std::vector<std::array<float, 4>> minorFrames;
    // The sense of the axes, when set; else the manager's own.
    std::optional<bool> clockwise;
    // Polar values lie this far from the centre per unit, angle 0 straight up, growing
    // towards +x.
    float pointsPerUnit = 50.0f;
    // The scaling every axis answers with, when set.
    const zkAxisScaling* scaling = nullptr;

    zkAxisScaling* getScaling(long p) const override
    {
        // The inherited signature returns a non-const pointer, hence the cast. The scaling is not
        // owned and must outlive its use here.
        return scaling ? const_cast<zkAxisScaling*>(scaling) : zkAxisManager::getScaling(p);
    }

    long getNumOfRadialMinorIntervals(long) const override { return radialMinorIntervals; }
    bool isWedge() const override { return wedge; }
    bool isDoughnut() const override { return doughnut; }
    void getCenterPointDC(float* xy) const override { copy(centre, xy); }
    using zkAxisManager::getAxisAngle;
    float getAxisAngle(long p) const override
    {
        // With three angles, p = 4 gives angles[1]. The test for an empty list comes first because
        // the remainder by zero is undefined.
        return angles.empty() ? 0.0f : angles.at(static_cast<size_t>(p) % angles.size());
    }
    void getMajorTickMarkFrameDC(long k, float* rect) const override
    {
        const auto& f = majorFrames.at(static_cast<size_t>(k));
        for (int i = 0; i < 4; ++i)
            rect[i] = f[static_cast<size_t>(i)];
    }

    void getMinorTickMarkFrameDC(long k, float* rect) const override
    {
        const auto& f = minorFrames.at(static_cast<size_t>(k));
        for (int i = 0; i < 4; ++i)
            rect[i] = f[static_cast<size_t>(i)];
    }
    bool goClockwise() const override
    {
        // A set value wins even when it is false, since the condition tests the optional and not
        // the bool inside it.
        return clockwise ? *clockwise : zkAxisManager::goClockwise();
    }
    using zkAxisManager::mapPolarValue;
    void mapPolarValue(double angle, double value, float* point, double) const override
    {
        // Device y grows downwards, so the cosine part is subtracted: around centre (0,0) a value
        // of 2 lands on (0,-100) at angle 0 and on (100,0) at a quarter turn.
        point[0] = centre[0] + static_cast<float>(value * pointsPerUnit * std::sin(angle));
        point[1] = centre[1] - static_cast<float>(value * pointsPerUnit * std::cos(angle));
    }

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
    // Needs at least one axis because of the remainder; with two axes, p = 3 gives axis 1.
    const Axis& axis(long p) const { return axes.at(static_cast<size_t>(p) % axes.size()); }
    static void copy(const Point& p, float* xy) { xy[0] = p[0], xy[1] = p[1]; }
};

#endif
