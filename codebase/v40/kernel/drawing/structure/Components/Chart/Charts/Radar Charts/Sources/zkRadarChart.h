#ifndef ZKRADARCHART_H
#define ZKRADARCHART_H

#include <string>
#include <vector>

#include "zkBaseChart.h"
#include "zkPoint2D.h"

namespace zkGRAPH {
class zkPath2D;
}

// The radar chart ("RadarChart", "RadarChartOptions"): one spoke per category from a common
// centre, the values of a series joined into a polygon that is closed by default. Fills,
// borders, symbols, arrows from the centre, value labels and their shadows are optional.
// The start and arc angles turn the plot or cut it to a wedge, an inner radius makes it a
// ring, and the values sit on the spokes or midway between them.
class zkRadarChart : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkRadarChart";
    static constexpr short kChartID = 15;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, true};
    static constexpr bool kDefaultDoAddArrows = false;
    static constexpr bool kDefaultDoClose = true;
    static constexpr bool kDefaultDoFillDoughnut = true;
    static constexpr float kDefaultStartAngle = 0.0f;
    static constexpr float kDefaultArcAngle = 360.0f;
    static constexpr float kDefaultInnerRadiusPercent = 0.0f;
    static constexpr long kDefaultScalingAxisIndex = 1;
    static const short kDefaultGridShape;

    explicit zkRadarChart(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkRadarChart(const zkRadarChart* other);
    zkRadarChart(const zkRadarChart&) = delete;
    zkRadarChart& operator=(const zkRadarChart&) = delete;
    ~zkRadarChart() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    const std::vector<long>& getScalingAxisIndices() const override;

    virtual void set(const zkRadarChart* other);
    virtual bool getDoAddArrows() const;
    virtual bool getDoClose() const;
    virtual bool getDoFillDoughnut() const;
    virtual void setScalingAxisIndex(long index);
    virtual void setDoAddArrows(bool flag);
    virtual void setDoClose(bool flag);
    void deleteScalingAxisIndices();

    // The user value at the centre of the plot, which every polar position is measured from.
    double getCenterUC() const;

    // The outline of one series (see zkRadarChart_paths.cpp). Lists of a missing value stay
    // unset and are never read.
    void setUpPathData(long s, std::vector<zkGRAPH::zkPoint2D>& points,
                       std::vector<zkGRAPH::zkPoint2D>& radii, std::vector<double>& angles,
                       zkGRAPH::zkPoint2D& innerRadii,
                       std::vector<zkGRAPH::zkPoint2D>& innerPoints) const;
    void setUpPath(zkGRAPH::zkPath2D& path, long s, bool forFill) const;
    void addFills(zkLayerManager* layers);
    void addFillShadows(zkLayerManager* layers);
    void addBorders(zkLayerManager* layers, long s);
    void addBorderShadows(zkLayerManager* layers, long s);

    // The decorations at the values (see zkRadarChart_decorations.cpp).
    bool getAnchorPoint(long s, long i, float* point) const;
    double getMiddleAngle(long i) const;
    void addArrows(zkLayerManager* layers, long s);
    void addArrowShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);

private:
    void setKindParameters();
    void addOutlines(zkLayerManager* layers, long s, bool fill, bool shadow);
    void addArrowLayer(zkLayerManager* layers, long s, bool shadow);
    void resetIndices(const wchar_t* location);

    std::vector<long> mScalingAxisIndices;
    bool mDoAddArrows;
    bool mDoClose;
    bool mDoFillDoughnut;
    bool mDoShiftIntervalValues;
    bool mIsWedge;
    bool mIsDonut;
    bool mHasOvalGrid;
    bool mDoSweep;
    double mMinScalingValue;
    zkGRAPH::zkPoint2D mCenterDC;
};

#endif
