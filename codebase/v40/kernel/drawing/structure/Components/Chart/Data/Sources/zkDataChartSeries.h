#ifndef ZKDATACHARTSERIES_H
#define ZKDATACHARTSERIES_H

#include "zkDataValueSeries.h"
#include "zkErrorHolder_OLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zkDataRawInput;

// One series of a chart: first one value series per interval axis (positions filled
// later), then the data value series of its roles. Items are the positions that every
// data value series has; per value series the questions go to the value series, and an
// index outside the series gives a neutral answer. The interval series of a chart with one
// interval axis is kept as a value and a count while its positions are all one value (every
// series of a chart that shows one series per interval, as a Gantt chart's tasks): its
// values, validity, extremes and type are answered from them, and any other question makes
// the value series first.
class zkDataChartSeries : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDataChartSeries";

    zkDataChartSeries();
    zkDataChartSeries(zkDataRawInput* raw, long offset, long numOfRoles, long numOfSubValues,
                      long numOfIntervalAxes, long numOfDimensions);
    zkDataChartSeries(const zkDataChartSeries&) = delete;
    zkDataChartSeries& operator=(const zkDataChartSeries&) = delete;
    ~zkDataChartSeries() override;

    virtual void setUpCategories();
    virtual void attachCategories(std::vector<double>& categories);
    virtual void setUpDataFrequencies(const std::vector<double>& dataValues);
    virtual void setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds, double minValue,
                                       double maxValue, long numOfBins,
                                       bool doKeepRangeEnd = false);
    virtual long getNumOfItems() const;
    virtual long getNumOfValueSeries() const;
    virtual long getNumOfValues(long i) const;
    virtual double getSum(long i);
    virtual double getAbsoluteSum(long i);
    virtual double getPositiveSum(long i);
    virtual double getNegativeSum(long i);
    virtual double getMinValue(long i);
    virtual double getMaxValue(long i);
    virtual double getAbsoluteMinValue(long i);
    virtual double getAbsoluteMaxValue(long i);
    virtual double getPositiveMinValue(long i);
    virtual double getPositiveMaxValue(long i);
    virtual double getNegativeMinValue(long i);
    virtual double getNegativeMaxValue(long i);
    virtual double getMinDifference(long i);
    virtual double getRange(long i);
    virtual double getMean(long i);
    virtual double getGeometricMean(long i);
    virtual double getHarmonicMean(long i);
    virtual double getRootMeanSquare(long i);
    virtual double getMedian(long i);
    virtual double getMeanDeviation(long i);
    virtual double getMedianDeviation(long i);
    virtual double getStandardDeviation(long i);
    virtual double getVariance(long i);
    virtual double getStandardError(long i);
    virtual double getMoment(long i, short order);
    virtual double getMomentMean(long i, short order);
    virtual double getMomentOrigin(long i, short order, double origin);
    virtual double getPercentile(long i, double percent, long method);
    virtual short getDataType(long i) const;
    // A copy of the values; an index outside the series gives an empty list.
    virtual std::vector<double> getValues(long i) const;
    virtual const std::vector<double>& getCategories(long i) const;
    virtual bool hasCategories() const;
    virtual long getNumOfCategories() const;
    virtual bool hasDateComponents(long i);
    virtual bool hasTimeComponents(long i);
    virtual bool isValid();
    virtual bool isValidSeries(long i);
    virtual bool isValidItem(long item) const;
    virtual bool isValidPoint(long item) const;
    virtual bool isValidValue(long i, long item) const;
    virtual long getItem(long item, double* out) const;
    // Writes as many values as getNumOfPointValues(); 0 without two value series.
    virtual long getPoint(long item, double* out) const;
    virtual double getValue(long i, long item) const;
    virtual void fill(long i, const std::vector<double>& values, short dataType,
                      double lowerLimit, double upperLimit, short seriesFlags);
    virtual void dump(short level, const std::wstring& parentPath) const;

    // Both add into the room the construction made (one value series per interval axis and
    // role, or per role beside the interval series of one interval axis); a value series
    // beyond it is an out-of-memory error.
    void addIntervalSeries(long numOfIntervalAxes);
    void addDataSeries(zkDataRawInput* raw, long offset, long numOfRoles, long numOfSubValues);
    void deleteValueSeries();
    void truncateSeries(long numOfValues);
    void truncateValues(long i);
    void rearrange(long i, const std::vector<long>& order);
    bool isValueSeriesError();
    bool isValueSeriesError(long i);
    // How many values getPoint writes.
    long getNumOfPointValues() const;

private:
    // The value series, or null for an index outside the series and for the interval series
    // kept as a value and a count.
    zkDataValueSeries* at(long i) const;
    // As at, the interval series made first when it is kept as a value and a count; null
    // (and an out-of-memory error) when there is no room to make it.
    zkDataValueSeries* made(long i);
    bool isKept(long i) const { return i == 0 && mIntervalState == kKept; }
    // Whether the kept interval series' value lies within its limits.
    bool isKeptValueValid() const;
    // What an interval series of values filled so would be kept as: one value within the
    // default limits, taken as it is.
    static bool canKeep(const std::vector<double>& values, short dataType, double lowerLimit,
                        double upperLimit, short seriesFlags);
    // Room for count value series; false when there is none.
    bool makeRoom(long count);
    // The place of the next value series, or null when the room is full.
    void* nextPlace() const;
    // The value series made: inside the series when there is room for one, else the block.
    zkDataValueSeries* places() const;
    template <class Call>
    double forward(long i, Call call);

    // Where the interval series is: in the block with the others (or none), kept as
    // mIntervalCount copies of mIntervalValue, or made apart in mInterval.
    enum IntervalState : std::int8_t { kInBlock, kKept, kMade };
    // Everything small first, in the room the error record's flag leaves before it: a chart of
    // 100,000 tasks or radar series holds a series a task (120 bytes with its one data value
    // series inside, a heap block of 128, where it took two of 64 and 96).
    IntervalState mIntervalState = kInBlock;
    // The counts of dimensions and value series are the chart kind's few (at most a handful of
    // roles a series), so 16 bits each; the items' counts are the design's long in 32 bits.
    std::int16_t mNumOfDimensions = 0;
    // The value series side by side in one block, or inside the series when there is room for
    // one: the first mNumOfValueSeries of mRoomOfValueSeries places are made.
    std::int16_t mNumOfValueSeries = 0;
    std::int16_t mRoomOfValueSeries = 0;
    std::int32_t mNumOfItems = 0;
    std::int32_t mIntervalCount = 0;
    union {
        double mIntervalValue = 0.0;
        zkDataValueSeries* mInterval;
    };
    union {
        zkDataValueSeries* mValueSeries = nullptr;
        alignas(zkDataValueSeries) unsigned char mOneValueSeries[sizeof(zkDataValueSeries)];
    };
};

#endif
