#ifndef ZKPOLARCHART_H
#define ZKPOLARCHART_H

#include <string>
#include <vector>

#include "zkBaseChart.h"
#include "zkPoint2D.h"

class zkLayerManager;
class zkPath2D_OLD;
namespace zkGRAPH {
class zkPath2D;
}

// The polar chart ("PolarChart"): every chart series is a pair of data series, x and y, and
// each item a point in the direction of (x, y) whose distance from the centre is its length
// counted from the centre value. A series is drawn as a polygon through its points, straight
// or smooth, closed or open, with symbols, arrows from the centre, shadows and value labels;
// a doughnut's hole can be cut out of the polygons.
class zkPolarChart : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkPolarChart";
    static constexpr short kChartID = 14;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, true};
    static constexpr bool kDefaultDoAddArrows = false;
    static constexpr bool kDefaultDoClose = true;
    static constexpr bool kDefaultDoFillDoughnut = true;
    static constexpr short kDefaultNumOfSpokes = 12;
    static constexpr float kDefaultStartAngle = 0.0f;
    static constexpr float kDefaultArcAngle = 360.0f;
    static constexpr float kDefaultInnerRadiusPercent = 0.0f;
    static constexpr long kDefaultScalingAxisIndex = 1;
    static const short kDefaultGridShape;
    // How a series outline lies against the hole's box.
    static constexpr long kPathDonutExclude = 0;
    static constexpr long kPathDonutIntersect = 1;
    static constexpr long kPathDonutEnclose = 2;

    explicit zkPolarChart(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkPolarChart(const zkPolarChart* other);
    zkPolarChart(const zkPolarChart&) = delete;
    zkPolarChart& operator=(const zkPolarChart&) = delete;
    ~zkPolarChart() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkPolarChart* other);
    virtual bool getDoAddArrows() const { return mDoAddArrows; }
    virtual bool getDoClose() const { return mDoClose; }
    short getNumOfSpokes() const override { return mNumOfSpokes; }
    const std::vector<long>& getScalingAxisIndices() const override { return scalingAxisIndices; }
    virtual void setDoAddArrows(bool flag) { mDoAddArrows = flag; }
    virtual void setDoClose(bool flag) { mDoClose = flag; }
    virtual void setNumOfSpokes(short n) { mNumOfSpokes = n; }
    virtual void setScalingAxisIndex(long index) { scalingAxisIndices.assign(1, index); }
    bool getDoFillDoughnut() const { return mDoFillDoughnut; }
    bool getIsDonut() const { return mIsDonut; }

    // The user value that the horizontal scaling of axis 0 puts at the centre.
    double getCenterUC() const;
    // Item i of series s placed around the centre value c; the shared label and symbol steps
    // reach it through the three-argument form.
    using zkBaseChart::getPointDC;
    void getPointDC(long s, long i, double centerValue, float* point) const;
    void getPointDC(long s, long i, float* point) const override;
    // The points of the valid items of series s and, for a doughnut, the inner spoke ends
    // and (with an oval grid) the radii of the hole.
    void setUpPathData(long s, std::vector<zkGRAPH::zkPoint2D>& points,
                       std::vector<zkGRAPH::zkPoint2D>& holePoints,
                       zkGRAPH::zkPoint2D& holeRadii) const;
    long calculatePathDounutFlag(const std::vector<zkGRAPH::zkPoint2D>& holePoints,
                                 const std::vector<zkGRAPH::zkPoint2D>& points) const;
    // Appends the outline of series s, and the hole where it is cut out, to path.
    void setUpPath(zkGRAPH::zkPath2D& path, long s) const;
    void deleteScalingAxisIndices() { scalingAxisIndices.clear(); }

    void addFillShadows(zkLayerManager* layers);
    void addBorderShadows(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addArrowShadows(zkLayerManager* layers, long s);
    void addFills(zkLayerManager* layers);
    void addBorders(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addArrows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);

private:
    void setKindParameters();
    void addBorderLayer(zkLayerManager* layers, long s, bool shadow);
    void addSymbolLayer(zkLayerManager* layers, long s, bool shadow);
    void addArrowLayer(zkLayerManager* layers, long s, bool shadow);
    void addFillLayers(zkLayerManager* layers, bool shadow);
    void addOutline(zkPath2D_OLD& object, long s, bool shadow) const;

    std::vector<long> scalingAxisIndices;
    short mNumOfSpokes = kDefaultNumOfSpokes;
    bool mDoAddArrows = kDefaultDoAddArrows;
    bool mDoClose = kDefaultDoClose;
    bool mDoFillDoughnut = kDefaultDoFillDoughnut;
    bool mDoShiftIntervalValues = false;
    bool mIsWedge = false;
    bool mIsDonut = false;
    bool mHasOvalGrid = false;
    bool mDoSweep = false;
    double mMinScalingValue = 0.0;
    zkGRAPH::zkPoint2D mCenterPointDC;
};

#endif
