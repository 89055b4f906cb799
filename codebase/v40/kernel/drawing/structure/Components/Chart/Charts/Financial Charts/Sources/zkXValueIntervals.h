#ifndef ZKXVALUEINTERVALS_H
#define ZKXVALUEINTERVALS_H

#include <algorithm>
#include <cmath>
#include <string>

#include "zkAxisScaling.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

// A financial chart at x values: one interval, which its tick marks and boxes are measured
// in, is one x unit (a day for dates) at the smallest x value of the chart, however the
// data are spaced.
template <class Kind>
class zkXValueIntervals : public Kind {
public:
    static constexpr double kMinIntervalDifferenceUC = 1.0;

    void setDefaults() override
    {
        Kind::setDefaults();
        mMinIntervalValueUC = 0.0;
        mMinIntervalDifferenceUC = 0.0;
    }

    float getIntervalWidthDC() const override
    {
        const zkAxisScaling* scaling = this->getIntervalScaling();
        if (scaling == nullptr)
            return 0.0f;
        return std::fabs(scaling->mapValue(mMinIntervalValueUC) -
                         scaling->mapValue(mMinIntervalValueUC + mMinIntervalDifferenceUC));
    }

    void dump(short level, const std::wstring& parentPath) const override
    {
        zkDumpFrame frame(level, parentPath, __FILE__);
        if (!frame.isActive())
            return;
        zkLogFile::write(L"double mMinIntervalValueUC:", mMinIntervalValueUC);
        zkLogFile::write(L"double mMinIntervalDifferenceUC:", mMinIntervalDifferenceUC);
        Kind::dump(level, frame.getPath());
    }

    // The smallest x value of all chart series and one x unit.
    void setUpMinIntervalValues()
    {
        double min = 0.0;
        for (long s = 0; s < this->getNumOfChartSeries(); ++s)
            min = s == 0 ? this->getMinValue(s, 0) : std::min(min, this->getMinValue(s, 0));
        mMinIntervalValueUC = min;
        mMinIntervalDifferenceUC = kMinIntervalDifferenceUC;
    }

    double getMinIntervalValueUC() const { return mMinIntervalValueUC; }
    double getMinIntervalDifferenceUC() const { return mMinIntervalDifferenceUC; }

protected:
    zkXValueIntervals() : Kind(), mMinIntervalValueUC(0.0), mMinIntervalDifferenceUC(0.0) {}

    void setUpIntervals() override { setUpMinIntervalValues(); }

    // The kind's part, and the intervals unless that left an error.
    void setIntervals(const zkXValueIntervals* other)
    {
        Kind::set(other);
        if (other == nullptr || this->isError())
            return;
        mMinIntervalValueUC = other->mMinIntervalValueUC;
        mMinIntervalDifferenceUC = other->mMinIntervalDifferenceUC;
    }

private:
    double mMinIntervalValueUC;
    double mMinIntervalDifferenceUC;
};

#endif
