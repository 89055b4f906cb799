/*
 * Declares a record with two halves: settings, written by setDefaults, assign and the setters, and
 * results, which setUp derives from those settings and the arrays it is given. The show flag links
 * them: it is off by default, has a getter but no setter here, and is raised by assign, so setting
 * a threshold through its setter alone gathers nothing.
 */
#ifndef ZKPIECHARTADDONCHART_H
#define ZKPIECHARTADDONCHART_H

#include <string>
#include <vector>

#include "zkErrorHolder_OLD.h"

// Forward declarations are enough, since both types appear here only behind a pointer or a
// reference.
class zkAssign;
class zkLayer_OLD;

// The add-on chart of a pie: the settings of a "PieChartAddOn" statement and, after the
// pie's set-up, the small slices it gathers (those at or below the threshold, in the unit of
// the data). It draws nothing; the pie keeps every slice.
class zkPieChartAddOnChart : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkPieChartAddOnChart";
    static constexpr short kAddOnPieChart = 1;
    static constexpr short kAddOnBarChart = 2;
    static constexpr short kAddOnChartTop = 1;
    static constexpr short kAddOnChartRight = 2;
    static constexpr short kAddOnChartBottom = 3;
    static constexpr short kAddOnChartLeft = 4;
    // A number rather than a bool; setDefaults turns it into the flag by comparing it with zero.
    static constexpr short kDefaultShowAddOnChart = 0;
    static constexpr short kDefaultAddOnChartLocation = kAddOnChartRight;
    static constexpr short kDefaultAddOnChartType = kAddOnPieChart;
    static constexpr float kDefaultAddOnChartThreshold = 5.0f;

    zkPieChartAddOnChart();
    ~zkPieChartAddOnChart() override;

    virtual void addToLayer(zkLayer_OLD& layer) const;
    virtual void setUp(const std::vector<long>& indices, const std::vector<double>& values);
    virtual void setDefaults();
    virtual void assign(zkAssign* statement);
    virtual float getAddOnChartThreshold() const { return mAddOnChartThreshold; }
    virtual short getAddOnChartLocation() const { return mAddOnChartLocation; }
    virtual short getAddOnChartType() const { return mAddOnChartType; }
    // Takes effect at the next setUp; slices already gathered are not sorted out again.
    virtual void setAddOnChartThreshold(float threshold) { mAddOnChartThreshold = threshold; }
    virtual void setAddOnChartLocation(short location) { mAddOnChartLocation = location; }
    virtual void setAddOnChartType(short type) { mAddOnChartType = type; }
    virtual void dump(short level, const std::wstring& parentPath) const;

    bool getShowAddOnChart() const { return mShowAddOnChart; }
    long getNumOfAddOnItems() const { return mNumOfAddOnItems; }
    double getAddOnTotal() const { return mAddOnTotal; }
    // Entry k here and entry k of the values belong to the same slice. Both getters return
    // references to the members, whose contents the next active setUp replaces.
    const std::vector<long>& getAddOnIndices() const { return mAddOnIndices; }
    const std::vector<double>& getAddOnValues() const { return mAddOnValues; }

private:
    bool mShowAddOnChart;
    float mAddOnChartThreshold;
    short mAddOnChartLocation;
    short mAddOnChartType;
    long mNumOfAddOnItems;
    double mAddOnTotal;
    std::vector<long> mAddOnIndices;
    std::vector<double> mAddOnValues;
};

#endif
