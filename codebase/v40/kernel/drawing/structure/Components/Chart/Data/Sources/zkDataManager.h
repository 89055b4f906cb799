/*
 * Declares the class that owns a chart's data at each stage, from raw input to chart series and
 * stacked series, together with the objects that read and write data files. The expected order is
 * assign for the statements, then setUpRawInput, writeRawData if a file was requested,
 * setUpChartSeries and finally setUp; the frequency methods work on chart series that exist
 * already. Owned objects sit in unique_ptr members over forward declarations, which keeps their
 * headers out of this one. Errors are kept by the base class, so a void method reports failure
 * through isError().
 */
#ifndef ZKDATAMANAGER_H
#define ZKDATAMANAGER_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkBaseChartParameters;
class zkDataChartSeries;
class zkDataFromFile;
class zkDataRawInput;
class zkDataStackedSeries;
class zkDataToFile;
class zkUserSettings;

// The data facade of one chart. It collects the data statements, turns the raw input
// into chart series at set-up, adds interval positions, stacked sums and frequency
// classes, and answers every data question by chart-series index; an index that names
// no chart series gets a neutral answer (0, 0.0, false or an empty list).
class zkDataManager : public zkErrorHolder_OLD {
public:
    // Prefix of the location given with an error. It is wrapped in std::wstring before the method
    // name is added, since + cannot join two character arrays.
    static constexpr wchar_t kClassName[] = L"zkDataManager";

    // Keeps the pointer without taking ownership, so the settings must outlive the manager and its
    // copies. Throws std::bad_alloc if the raw input cannot be set up.
    explicit zkDataManager(const zkUserSettings* settings);
    // A new manager on the same settings: no data passes to the copy.
    explicit zkDataManager(const zkDataManager* other);
    ~zkDataManager() override;

    // Returns true if an error occurred. Needs the chart series to be in place.
    virtual bool setUp(const zkBaseChartParameters* parameters);
    virtual void setUpRawInput(const zkBaseChartParameters* parameters);
    // Consumes the raw input: after success it is released, and methods that depend on it do
    // nothing or raise an error.
    virtual void setUpChartSeries(const zkBaseChartParameters* parameters);
    // Counts the values of all chart series over one common list of categories.
    virtual void setUpDataFrequencies();
    // Sorts the values into classes between a minimum and a maximum. A limit that is not
    // user-defined is taken from the data, and the matching argument is then ignored.
    virtual void setUpRangeFrequencies(double rangeMin, double rangeMax, bool hasUserDefinedMin,
                                       bool hasUserDefinedMax, long numOfSteps,
                                       bool doMoveHigher, bool doIncludeEnds);
    // Whether the far end of a class range (its maximum when values on a border move higher,
    // else its minimum) is taken from the data: the value lying there then belongs to the
    // class beside it, as the class labels say, instead of falling out of the classes.
    static bool doKeepRangeEnd(bool hasUserDefinedMin, bool hasUserDefinedMax, bool doMoveHigher)
    {
        // With values moving higher, classes of 0 to 10 and 10 to 20 put a 10 into the second
        // class, and a 20 would need a class above the last one. If 20 is the data's own maximum,
        // the result is true and the value is kept; if the user set 20 as the maximum, the result
        // is false.
        return doMoveHigher ? !hasUserDefinedMax : !hasUserDefinedMin;
    }
    // The flag is 1 for ascending and 2 for descending; other values leave the order alone. The
    // series index selects the values to sort by, unless isStacked is set, when the pile sums are
    // used; it must name an existing chart series in both cases.
    virtual void sortDataFrequencies(long seriesIndex, short sortFlag, bool isStacked);
    virtual void setDefaults();
    // Takes over nothing from the other manager; a derived class can override it, but the copy
    // constructor still runs the version of this class.
    virtual void set(const zkDataManager* other);
    virtual void assign(zkAssign* a);
    virtual void setCoordinateSystem(short system);
    virtual void writeRawData(const zkBaseChartParameters* parameters);
    virtual void writeChartData(const zkBaseChartParameters* parameters);
    // Writes the data file that writeRawData or writeChartData made ready (see zkDataToFile).
    void commitDataFile();
    virtual short getCoordinateSystem() const;
    virtual long getNumOfChartSeries() const;
    virtual long getNumOfValueSeries() const;
    virtual long getMinNumOfItems() const;
    virtual long getMaxNumOfItems() const;
    virtual long getNumOfItems(long c) const;
    // Gives -1 when no series is shorter than the longest one, so the result is not always a
    // usable index.
    virtual long getShortestSeries() const;
    virtual long getLongestSeries() const;
    virtual double getMaxPositiveStackedSum() const;
    virtual double getMaxNegativeStackedSum() const;
    virtual double getPositiveStackedSumTotal() const;
    virtual double getNegativeStackedSumTotal() const;
    virtual short getDataType(long v) const;
    virtual bool isValidChartSeries(long c) const;
    virtual bool isValidSeries(long c, long v) const;
    virtual bool isValidItem(long c, long item) const;
    virtual bool isValidPoint(long c, long item) const;
    virtual bool isValidValue(long c, long v, long item) const;
    virtual long getItem(long c, long item, double* out) const;
    virtual long getPoint(long c, long item, double* out) const;
    virtual double getValue(long c, long v, long item) const;
    virtual long getStackedMaxPositiveSeriesIndex(long item) const;
    virtual long getStackedMaxNegativeSeriesIndex(long item) const;
    virtual double getPositiveStackedSum(long item) const;
    virtual double getNegativeStackedSum(long item) const;
    virtual double getPositiveProportionalSum(long item) const;
    virtual double getNegativeProportionalSum(long item) const;
    virtual double getStackedValue(long c, long item) const;
    virtual double getProportionalValue(long c, long item) const;
    virtual double getSum(long c, long v);
    virtual double getAbsoluteSum(long c, long v);
    virtual double getPositiveSum(long c, long v);
    virtual double getNegativeSum(long c, long v);
    virtual double getMinValue(long c, long v);
    virtual double getMaxValue(long c, long v);
    virtual double getAbsoluteMinValue(long c, long v);
    virtual double getAbsoluteMaxValue(long c, long v);
    virtual double getPositiveMinValue(long c, long v);
    virtual double getPositiveMaxValue(long c, long v);
    virtual double getNegativeMinValue(long c, long v);
    virtual double getNegativeMaxValue(long c, long v);
    // Covers all chart series and gives -1.0 when there are none, while the overload below answers
    // 0.0 for an unknown chart series.
    virtual double getMinDifference(long v);
    virtual double getMinDifference(long c, long v);
    virtual double getRange(long c, long v);
    virtual double getMean(long c, long v);
    virtual double getGeometricMean(long c, long v);
    virtual double getHarmonicMean(long c, long v);
    virtual double getRootMeanSquare(long c, long v);
    virtual double getMedian(long c, long v);
    virtual double getMeanDeviation(long c, long v);
    virtual double getMedianDeviation(long c, long v);
    virtual double getStandardDeviation(long c, long v);
    virtual double getVariance(long c, long v);
    virtual double getStandardError(long c, long v);
    virtual double getMoment(long c, long v, short order);
    virtual double getMomentMean(long c, long v, short order);
    virtual double getMomentOrigin(long c, long v, short order, double origin);
    virtual double getPercentile(long c, long v, double percent, long method);
    virtual bool hasCategories(long c) const;
    virtual long getMaxNumOfCategories() const;
    virtual long getNumOfCategories(long c) const;
    // Returns a reference to stored data, valid only as long as the chart series it comes from.
    virtual const std::vector<double>& getCategories(long c, long v) const;
    virtual const std::vector<long>& getSortIndices() const;
    virtual bool hasDateComponents(long c, long v);
    virtual bool hasTimeComponents(long c, long v);
    virtual void truncateValues(long c, long v);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void setUpStackedValues(const zkBaseChartParameters* parameters);
    void setUpIntervalValues(const zkBaseChartParameters* parameters);
    void insertIntervalIndices(const zkBaseChartParameters* parameters);
    void insertIntervalAngles(const zkBaseChartParameters* parameters);
    // Both work over the raw input with the number of raw series that make up one chart series,
    // and run before those chart series are built.
    void determineDataType(long numOfRoles);
    void determineDateOrder(long numOfRoles);
    void setUpMinMaxNumOfItems();
    void assignReadData(zkAssign* a);
    void assignWriteData(zkAssign* a);
    void createRawInput();
    // These checks return true if the object concerned has an error and also bring that error to
    // this manager.
    bool isChartSeriesError(long c);
    bool isChartSeriesError();
    bool isStackedSeriesError(long item);
    bool isRawInputError();
    bool isFromFileError();
    bool isToFileError();
    void deleteRawInput();
    void deleteFromFile();
    void deleteToFile();
    void deleteChartSeries();
    void deleteStackedSeries();

    // The raw input while the statements are collected; null after the chart series are
    // built.
    zkDataRawInput* getRawInput() const;

private:
    // Returns null for an index out of range; the result is borrowed and must not be deleted.
    zkDataChartSeries* at(long c) const;
    zkDataStackedSeries* stackedAt(long item) const;
    template <class Call>
    double forward(long c, Call call);
    // Gives the same positions to each interval axis of chart series c, which must exist because
    // the index is not checked for null here.
    void fillIntervalSeries(long c, long numOfIntervalAxes, const std::vector<double>& values);

    // Borrowed, and handed on to the raw input and the file objects.
    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkDataRawInput> mRawInput;
    std::unique_ptr<zkDataFromFile> mFromFile;
    // Null unless a write statement is in force; a later read statement clears it.
    std::unique_ptr<zkDataToFile> mToFile;
    // The flags only express a request. The writing methods also need mToFile, so a flag that
    // stays set after the writer is gone has no effect.
    bool mDoWriteRawData;
    bool mDoWriteChartData;
    bool mDoWriteIntervalSeries;
    std::vector<std::unique_ptr<zkDataChartSeries>> mChartSeries;
    // One entry per item position, in the same order as the items; sortDataFrequencies has to
    // reorder both together.
    std::vector<std::unique_ptr<zkDataStackedSeries>> mStackedSeries;
    // Entry i is the old position of the item that now stands at position i.
    std::vector<long> mSortIndices;
    short mCoordinateSystem;
    // Cached by setUpMinMaxNumOfItems, so it must be called again after a change to the number of
    // items.
    long mMinNumOfItems;
    long mMaxNumOfItems;
    double mMaxPositiveStackedSum;
    double mMaxNegativeStackedSum;
    double mPositiveStackedSumTotal;
    double mNegativeStackedSumTotal;
};

#endif
