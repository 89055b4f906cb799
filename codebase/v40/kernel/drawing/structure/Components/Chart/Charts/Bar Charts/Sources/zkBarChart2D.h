#ifndef ZKBARCHART2D_H
#define ZKBARCHART2D_H

#include <string>

#include "zkBarChart1D.h"

// The bar chart at x values ("BarChart2D"): every chart series has x values (value series 0)
// and bar values (value series 1). One group of bars with its gaps fills one x unit (one day
// on a date axis); a bar stands in the unit that holds its x value, counted from the smallest
// x value of the chart. Options, stacking, depth, labels and lines are the category chart's.
class zkBarChart2D : public zkBarChart1D {
public:
    static inline const std::wstring kClassName = L"zkBarChart2D";
    static constexpr short kChartID = 10;
    // Units further than this from the smallest x value all share the last place: no axis
    // shows them, and the offsets stay finite.
    static constexpr double kMaxIntervalIndex = 1e9;

    explicit zkBarChart2D(zkAssign* statement);
    // A copy holds no items until its own set-up; a failed copy ends with an exception.
    explicit zkBarChart2D(const zkBarChart2D* other);
    zkBarChart2D(const zkBarChart2D&) = delete;
    zkBarChart2D& operator=(const zkBarChart2D&) = delete;
    ~zkBarChart2D() override;

    short getID() const override;
    void setDefaults() override;
    // One x unit at the smallest x value, in points.
    float getIntervalWidthDC() const override;
    void setUpBarDimensions() override;
    float getIntervalOffsetDC(long series, long item) const override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkBarChart2D* other);
    void setUpMinIntervalValues();
    double getMinIntervalValueUC() const { return mMinIntervalValueUC; }

protected:
    double getIntervalOriginUC() const override;
    // Only items with a finite x value have a place.
    bool hasIntervalPlace(long series, long item) const override;

private:
    void setKindParameters2D();

    float mIntervalWidthDC;
    double mMinIntervalValueUC;
};

#endif
