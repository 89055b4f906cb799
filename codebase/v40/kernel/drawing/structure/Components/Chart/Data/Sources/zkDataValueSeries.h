#ifndef ZKDATAVALUESERIES_H
#define ZKDATAVALUESERIES_H

#include "zkDataConstants.h"
#include "zkErrorHolder_OLD.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

// One series of chart values: doubles with a data type and inclusive limits that tell
// valid from invalid values (a missing value lies below every lower limit), optional
// categories, and statistics of the valid values cached until the values or limits
// change. Asking for a median, percentile or categories sorts the values in place.
class zkDataValueSeries : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDataValueSeries";
    static constexpr short kUndefined = -1;

    explicit zkDataValueSeries(short dataType);
    zkDataValueSeries(const std::vector<double>& values, short dataType, double lowerLimit,
                      double upperLimit, short seriesFlags);
    ~zkDataValueSeries() override;

    virtual void setUpCategories();
    virtual void attachCategories(std::vector<double>& target);
    virtual void setUpDataFrequencies(const std::vector<double>& dataValues);
    // Counts the valid values in numOfBins classes of equal width from minValue to maxValue
    // (plus a class below and one above with doIncludeEnds). A value on a border belongs to
    // the higher class with doMoveHigher, else to the lower one. doKeepRangeEnd: the range
    // was taken from the data, so without end classes the value at its far end (maxValue
    // when borders move higher, minValue otherwise) counts in the class beside it instead of
    // being lost.
    virtual void setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds, double minValue,
                                       double maxValue, long numOfBins,
                                       bool doKeepRangeEnd = false);
    virtual short getDataType() const;
    virtual long getNumOfValues() const;
    virtual double getValue(long index) const;
    virtual bool isValidValue(long index) const;
    // A copy of the values.
    virtual std::vector<double> getValues() const;
    virtual const std::vector<double>& getCategories() const;
    virtual bool hasCategories() const;
    virtual long getNumOfCategories() const;
    virtual double getCategory(long index) const;
    virtual double getLowerLimit() const;
    virtual double getUpperLimit() const;
    virtual void setLowerLimit(double limit);
    virtual void setUpperLimit(double limit);
    virtual long getNumOfInvalidValues();
    virtual bool hasDateComponents();
    virtual bool hasTimeComponents();
    virtual bool isValid();

    virtual double getSum();
    virtual double getAbsoluteSum();
    virtual double getPositiveSum();
    virtual double getNegativeSum();
    virtual double getMinValue();
    virtual double getMaxValue();
    virtual double getAbsoluteMinValue();
    virtual double getAbsoluteMaxValue();
    virtual double getPositiveMinValue();
    virtual double getPositiveMaxValue();
    virtual double getNegativeMinValue();
    virtual double getNegativeMaxValue();
    virtual double getMinDifference();
    virtual double getRange();
    virtual double getMean();
    virtual double getGeometricMean();
    virtual double getHarmonicMean();
    virtual double getRootMeanSquare();
    virtual double getMedian();
    virtual double getMeanDeviation();
    virtual double getMedianDeviation();
    virtual double getStandardDeviation();
    virtual double getVariance();
    virtual double getStandardError();
    virtual double getMoment(short order);
    virtual double getMomentMean(short order);
    virtual double getMomentOrigin(short order, double origin);
    virtual double getPercentile(double percent, long method);

    virtual void fill(const std::vector<double>& values, short dataType, double lowerLimit,
                      double upperLimit, short seriesFlags);
    virtual void setUpValues(short seriesFlags);
    virtual void truncateValues();
    virtual void truncateSeries(long numOfValues);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void rearrange(const std::vector<long>& indices);
    void sortAscending();
    void sortDescending();
    void removeDuplicates();
    void deleteValues();
    void deleteCategories();

private:
    static constexpr int kNumOfOrders = 4;

    // The values: up to two inside the series (a task's interval position or the two ends of
    // its period), more in a heap block of exactly their number.
    class Values {
    public:
        Values() noexcept : mSize(0), mRoom(kInside) {}
        Values(const Values&) = delete;
        Values& operator=(const Values&) = delete;
        ~Values() { clear(); }

        double* begin() noexcept { return data(); }
        double* end() noexcept { return data() + mSize; }
        const double* begin() const noexcept { return data(); }
        const double* end() const noexcept { return data() + mSize; }
        std::size_t size() const noexcept { return mSize; }
        double& operator[](std::size_t i) noexcept { return data()[i]; }
        const double& operator[](std::size_t i) const noexcept { return data()[i]; }

        // Throws std::bad_alloc, the values left as they were, when there is no room.
        template <class Iterator>
        void assign(Iterator first, Iterator last)
        {
            std::size_t const n = static_cast<std::size_t>(last - first);
            double* target = data();
            if (n > mRoom) {
                target = static_cast<double*>(::operator new(n * sizeof(double)));
                clear();
                mHeap = target;
                mRoom = static_cast<std::uint32_t>(n);
            } else if (n <= kInside && mRoom > kInside) {
                clear();
                target = mInside;
            }
            for (std::size_t i = 0; i < n; ++i)
                target[i] = static_cast<double>(first[i]);
            mSize = static_cast<std::uint32_t>(n);
        }
        // Keeps the first n values (n at most their number) in room of their number: the
        // heap block goes, or is made again smaller when there is room for that.
        void shrink(std::size_t n) noexcept
        {
            if (mRoom > kInside && n <= kInside) {
                double* heap = mHeap;
                for (std::size_t i = 0; i < n; ++i)
                    mInside[i] = heap[i];
                ::operator delete(heap);
                mRoom = kInside;
            } else if (mRoom > kInside && n < mRoom) {
                if (auto* smaller = static_cast<double*>(
                        ::operator new(n * sizeof(double), std::nothrow))) {
                    for (std::size_t i = 0; i < n; ++i)
                        smaller[i] = mHeap[i];
                    ::operator delete(mHeap);
                    mHeap = smaller;
                    mRoom = static_cast<std::uint32_t>(n);
                }
            }
            mSize = static_cast<std::uint32_t>(n);
        }
        void clear() noexcept
        {
            if (mRoom > kInside)
                ::operator delete(mHeap);
            mSize = 0;
            mRoom = kInside;
        }

    private:
        static constexpr std::uint32_t kInside = 2;

        double* data() noexcept { return mRoom > kInside ? mHeap : mInside; }
        const double* data() const noexcept { return mRoom > kInside ? mHeap : mInside; }

        union {
            double* mHeap;
            double mInside[kInside];
        };
        std::uint32_t mSize;
        std::uint32_t mRoom;
    };

    // A statistic and whether it is known; resetting the flags alone keeps the value, which
    // a statistic that cannot be computed still answers.
    struct Cached {
        double value = 0.0;
        bool has = false;
    };
    // The statistics beyond the extremes. Most series (one per task or per line of spokes)
    // are only asked for their extremes, so the block is made at the first other question.
    struct Statistics {
        Cached sum, absoluteSum, positiveSum, negativeSum;
        Cached absoluteMinValue, absoluteMaxValue;
        Cached positiveMinValue, positiveMaxValue, negativeMinValue, negativeMaxValue;
        Cached minDifference{-1.0, false};
        Cached mean, geometricMean, harmonicMean, rootMeanSquare, median;
        Cached meanDeviation, medianDeviation, standardDeviation, standardError, variance;
        Cached moment[kNumOfOrders];
        Cached momentMean[kNumOfOrders];
        double momentOrigin = 0.0;
    };

    bool isValidNumber(double v) const;
    long getNumOfValidValues();
    // Position of the first valid value once the values are sorted ascending.
    long getFirstValidPosition();
    void resetStatistics();
    void resetFlags();
    void resetCounts();
    void forgetStatistics();
    void negateDateTimes(long& numOfDates, long& numOfTimes);
    // Returns the cached value, else computes it; an empty result leaves the cache alone.
    template <class Compute>
    double cached(Cached& entry, Compute compute);
    template <class Accept>
    double sumOf(Accept accept) const;
    template <class Transform>
    double averageOf(Transform transform);
    // Replaces the values by counts and drops what was known about the former values.
    bool takeCounts(const std::vector<long>& counts, const std::wstring& location);
    std::optional<double> calculateHarmonicMean();
    std::optional<double> calculateGeometricMean();
    std::optional<double> calculateMedian();
    bool isOrder(short order) const;

    // The statistics beyond the extremes, the categories and limits other than the default
    // ones in one block, made at the first question for such a statistic, with the first
    // category or with such limits.
    struct Extras {
        Statistics statistics;
        std::vector<double> categories;
        double lowerLimit = -zkGRAPH::zkDataConstants::kDefaultNumberLimit;
        double upperLimit = zkGRAPH::zkDataConstants::kDefaultNumberLimit;
    };

    // Everything small side by side and the rare parts in one block made on first use: a
    // chart of 100,000 tasks holds a data series a task (80 bytes, inside its chart series).
    // The flags as bits take the byte the error record's flag leaves, so the counts close up
    // behind the type instead of leaving a hole before the values.
    bool mIsAscendingSorted : 1;
    bool mIsDescendingSorted : 1;
    bool mIsUnique : 1;
    bool mHasMinValue : 1;
    bool mHasMaxValue : 1;
    short mDataType;
    // The counts in 32 bits (the design's long; -1 until counted).
    std::int32_t mNumOfInvalidValues;
    std::int32_t mNumOfDateComponents;
    std::int32_t mNumOfTimeComponents;
    Values mValues;
    double mMinValue;
    double mMaxValue;

    double lowerLimit() const
    {
        return mExtras ? mExtras->lowerLimit : -zkGRAPH::zkDataConstants::kDefaultNumberLimit;
    }
    double upperLimit() const
    {
        return mExtras ? mExtras->upperLimit : zkGRAPH::zkDataConstants::kDefaultNumberLimit;
    }
    // The limits, in the block when they are not the default ones; false (the limits left as
    // they were) when there is no room for it.
    bool keepLimits(double lower, double upper);
    // The block, made on first use; null only when there is no room for it.
    Statistics* statistics();
    // The categories to change, the block made for them; null only when there is no room.
    std::vector<double>* categories();
    // As cached, for the statistic that pick (a member or a function) finds in the block;
    // without a block the statistic is computed and not kept.
    template <class Pick, class Compute>
    double cachedStatistic(Pick pick, Compute compute);
    // As cached, for the extremes kept beside the values (the maximum with isMax).
    template <class Compute>
    double cachedExtreme(bool isMax, Compute compute);

    std::unique_ptr<Extras> mExtras;
};

#endif
