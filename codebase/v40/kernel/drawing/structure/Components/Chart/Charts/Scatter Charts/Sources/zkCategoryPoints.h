#ifndef ZKCATEGORYPOINTS_H
#define ZKCATEGORYPOINTS_H

#include <vector>

class zkBaseChart;
class zkLayerManager;
class zkPath2D_OLD;

// The body that the scatter and the bubble chart over categories share. Set-up maps every
// category position and every value once into flat tables; the lines, symbols and labels of
// a series then take their points from the tables by index. Row 0 of the value table holds
// the reference value, row s + 1 series s, each row getMaxNumOfItems() long; items without
// a valid value keep 0 there and are never drawn.
//
// Each step takes the chart it serves: its data, scalings and styles are read there, and
// every error lands in its error record under its class name.
struct zkCategoryPoints {
    // The points of the series handled last: its valid items in item order.
    std::vector<float> xDC;
    std::vector<float> yDC;
    std::vector<float> intervalValuesDC;
    std::vector<float> positiveValuesDC;
    // Never filled: these charts do not stack.
    std::vector<float> negativeValuesDC;

    void createPointVectors(zkBaseChart& chart);
    void deletePointVectors();
    void setUpPointVectors(zkBaseChart& chart);
    void createSeriesPointVectors(zkBaseChart& chart, long count);
    void deleteSeriesPointVectors();
    void setUpSeriesPoints(zkBaseChart& chart, long s);
    // The point of item i of series s, whose row starts at rowOffset ((s + 1) * n).
    void setUpSinglePoint(const zkBaseChart& chart, long i, long rowOffset, float* point) const;
    // Symbols and labels show only for items inside both axis ranges; a line passes through
    // every valid item and is cut at the plot's clip instead.
    static bool doShowItem(const zkBaseChart& chart, long s, long i);
    // The connecting line of the points in xDC and yDC, by the series' line shape.
    void addSingleLine(zkBaseChart& chart, zkPath2D_OLD& path, long s) const;
    // The line layer (or line shadow layer) of series s when it has lines (and shadows).
    void addLines(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow);
    // The symbol layer (or symbol shadow layer) of series s.
    void addSymbols(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow) const;
    // The label layer of series s: each shown item labelled with its value v. With
    // byLabelLimits the series' label style must also accept the item's value (value 1).
    void addNonStackedLabels(zkBaseChart& chart, zkLayerManager* layers, long s, long v,
                             bool byLabelLimits) const;
    // The label layers of every series, from the last to the first, when the chart shows
    // labels.
    void addLabels(zkBaseChart& chart, zkLayerManager* layers, long v, bool byLabelLimits) const;
    void dump() const;
};

#endif
