#ifndef ZKXYPOINTS_H
#define ZKXYPOINTS_H

#include <vector>

class zkBaseChart;
class zkLayerManager;
class zkPath2D_OLD;

// The body that the scatter and the bubble chart of x/y data share: the points of one series
// at a time, its valid items in data order (never sorted), and the connecting line and the
// symbols drawn at them. Each step takes the chart it serves, as zkCategoryPoints does.
struct zkXYPoints {
    std::vector<float> xDC;
    std::vector<float> yDC;

    void deleteSeriesPoints();
    void setUpSeriesPoints(zkBaseChart& chart, long s);
    // Symbols and labels show only for items inside both axis ranges.
    static bool doShowItem(const zkBaseChart& chart, long s, long i);
    // The connecting line by the series' line shape; steps and jumps take the shape's default
    // factors, as the data decide the spacing. True when the chart then reports an error.
    bool addSingleLine(zkBaseChart& chart, zkPath2D_OLD& path, long s) const;
    // The line layer (or line shadow layer) of series s when it has lines (and shadows).
    void addLines(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow);
    // The symbol layer (or symbol shadow layer) of series s.
    static void addSymbols(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow);
    void dump() const;
};

#endif
