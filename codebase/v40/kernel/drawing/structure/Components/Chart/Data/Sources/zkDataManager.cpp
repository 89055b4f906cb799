/*
 * Carries a chart's data from its statements to the figures that other code asks for. Statements
 * arrive through assign and gather in mRawInput, either directly or by way of a data file that is
 * read at once; setUpChartSeries then cuts that input into the objects of mChartSeries and
 * releases it, and setUp adds item counts, interval positions and stacked values. Writing is
 * requested by a statement but happens later, in writeRawData or writeChartData, and both need
 * mToFile. The getters check an index and pass the question to one chart series or one stacked
 * series.
 */
#include "zkDataManager.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataChartSeries.h"
#include "zkDataConstants.h"
#include "zkDataFromFile.h"
#include "zkDataRawInput.h"
#include "zkDataStackedSeries.h"
#include "zkDataToFile.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

namespace {
// getCategories returns a reference, so its answer for an unknown chart series has to outlive the
// call; a local empty vector would leave the caller with a dangling reference.
const std::vector<double> kNoCategories;
}

// Throws std::bad_alloc when isError() holds before or after the raw input is created, because a
// constructor has no return value to report a failure with. The plain fields have no initialisers
// of their own, so nothing may read them before setDefaults has run at the end.
zkDataManager::zkDataManager(const zkUserSettings* settings) : mUserSettings(settings)
{
    if (isError())
        throw std::bad_alloc();
    createRawInput();
    if (isError())
        throw std::bad_alloc();
    setDefaults();
}

// Delegates to the settings constructor, so the copy gets a fresh raw input and default state, and
// the same exceptions can leave it. The pointer is dereferenced at once and must not be null.
zkDataManager::zkDataManager(const zkDataManager* other) : zkDataManager(other->mUserSettings)
{
    set(other);
}

// Defaulted here and not in the header because the unique_ptr members need the complete types of
// the objects they delete, and the header only forward-declares them.
zkDataManager::~zkDataManager() = default;

void zkDataManager::createRawInput()
{
    // The old object goes first, so a failed allocation leaves mRawInput null. That is one reason
    // why the methods that use it test the pointer.
    mRawInput.reset();
    try {
        mRawInput = std::make_unique<zkDataRawInput>(mUserSettings);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/createRawInput/1");
        return;
    }
    // The result is dropped on purpose: the call is there to bring an error of the new object to
    // this manager, where the constructor looks for it with isError().
    isRawInputError();
}

// Resets plain state only; the raw input, the file objects, both series lists and mSortIndices
// keep their contents. With the write flags cleared, writeRawData and writeChartData return at
// once until a flag is set again.
void zkDataManager::setDefaults()
{
    mCoordinateSystem = zkDataConstants::kUndefined;
    mMinNumOfItems = mMaxNumOfItems = 0;
    mMaxPositiveStackedSum = mMaxNegativeStackedSum = 0.0;
    mPositiveStackedSumTotal = mNegativeStackedSumTotal = 0.0;
    mDoWriteRawData = mDoWriteChartData = mDoWriteIntervalSeries = false;
}

// A copy starts without data: the statements belong to the chart that received them.
void zkDataManager::set(const zkDataManager*) {}

zkDataRawInput* zkDataManager::getRawInput() const { return mRawInput.get(); }

// Statements that read or write a file are handled by the manager itself; the others go to the raw
// input. Once setUpChartSeries has released the raw input, those other statements are ignored
// without an error.
void zkDataManager::assign(zkAssign* a)
{
    switch (a->getFnIndex()) {
    case zkFunction::kChartDataRead:
        assignReadData(a);
        break;
    case zkFunction::kChartDataWrite:
        assignWriteData(a);
        break;
    default:
        if (mRawInput) {
            mRawInput->assign(a);
            isRawInputError();
        }
        break;
    }
}

// Reads the file during the statement itself, so its data is in the raw input before the next
// statement arrives. Only the latest reader is kept in mFromFile.
void zkDataManager::assignReadData(zkAssign* a)
{
    // A later reading cancels an earlier request to write.
    deleteFromFile();
    // mDoWriteRawData may still be true from the cancelled request. That does no harm, since
    // writeRawData also tests mToFile, which is null from here until another write statement
    // comes.
    deleteToFile();
    try {
        mFromFile = std::make_unique<zkDataFromFile>(mUserSettings, a);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignReadData/1");
        return;
    }
    // A reader that failed while it was being constructed is not asked to read; its error is
    // picked up by the check below, as is one that arises during the reading.
    if (!mFromFile->isError() && mRawInput)
        mFromFile->read(mRawInput.get());
    isFromFileError();
}

// Only prepares the writer and notes the request. The raw data is written later by writeRawData,
// when all statements have been collected. A second write statement replaces the writer of the
// first.
void zkDataManager::assignWriteData(zkAssign* a)
{
    deleteToFile();
    try {
        mToFile = std::make_unique<zkDataToFile>(mUserSettings);
        mToFile->assign(a);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignWriteData/1");
        return;
    }
    // The flag is set only after the writer has accepted the statement, so a first request that
    // fails here does not lead to a writing attempt.
    if (!isToFileError())
        mDoWriteRawData = true;
}

// Does nothing when there is no raw input, which is also the state after setUpChartSeries, so this
// call belongs before that one.
void zkDataManager::setUpRawInput(const zkBaseChartParameters* parameters)
{
    if (!mRawInput)
        return;
    mRawInput->setUp(parameters);
    isRawInputError();
}

// Has to run before setUpChartSeries, which releases the raw input this method writes from; called
// later, it returns without writing and without an error.
void zkDataManager::writeRawData(const zkBaseChartParameters* parameters)
{
    if (!mDoWriteRawData || !mToFile || !mRawInput)
        return;
    // The file holds the dates as the chart reads them: a series that decides the order may
    // come after those it decides for, so the order is settled over all series first.
    const long roles = std::max(1L, parameters->getMinNumOfDataSeries());
    // setUpChartSeries makes the same two calls on the same raw input, so both must tolerate being
    // run twice. The lower limit of 1 for the roles matches the one used there.
    determineDataType(roles);
    determineDateOrder(roles);
    if (isError())
        return;
    mToFile->write(parameters, mRawInput.get());
    isToFileError();
}

// Works on the finished chart series, so it belongs after setUpChartSeries, whereas writeRawData
// belongs before it.
void zkDataManager::writeChartData(const zkBaseChartParameters* parameters)
{
    if (!mDoWriteChartData || !mToFile)
        return;
    // These pointers are borrowed for the one call; mChartSeries keeps ownership, so the writer
    // must not delete the objects.
    std::vector<zkDataChartSeries*> series;
    for (auto& s : mChartSeries)
        series.push_back(s.get());
    mToFile->write(parameters, series, mDoWriteIntervalSeries);
    isToFileError();
}

// A separate step, so that preparing the content and committing it can each fail and be checked on
// their own. Without a write statement there is no writer and nothing happens.
void zkDataManager::commitDataFile()
{
    if (!mToFile)
        return;
    mToFile->commit();
    isToFileError();
}

// Builds one chart series from each group of consecutive raw series. For example, with 2 roles and
// a count of 3, the chart series start at raw series 0, 2 and 4 and take two each. Missing raw
// input or a count below 1 raises kNotEnoughData, and in both cases the chart series that already
// exist stay as they are.
void zkDataManager::setUpChartSeries(const zkBaseChartParameters* parameters)
{
    if (!mRawInput) {
        setError(zkError::kNotEnoughData, std::wstring(kClassName) + L"/setUpChartSeries/1");
        return;
    }
    const long dimensions = parameters->getNumOfDimensions();
    const long intervalAxes = parameters->getNumOfIntervalAxes();
    const long subValues = parameters->getNumOfSubValues();
    // A chart that asks for no minimum number of series still uses one raw series per chart
    // series; a value of 0 would make each of them start at raw series 0.
    const long roles = std::max(1L, parameters->getMinNumOfDataSeries());
    const long count = mRawInput->getNumOfChartSeries();
    if (count < 1) {
        setError(zkError::kNotEnoughData, std::wstring(kClassName) + L"/setUpChartSeries/1");
        return;
    }
    deleteChartSeries();
    try {
        // Types and date order are settled over all raw series before the first chart series is
        // built, because a later raw series can decide the order for an earlier one.
        determineDataType(roles);
        determineDateOrder(roles);
        if (isError())
            return;
        for (long i = 0; i < count; ++i) {
            mChartSeries.push_back(std::make_unique<zkDataChartSeries>(
                mRawInput.get(), i * roles, roles, subValues, intervalAxes, dimensions));
            // Checks the series just appended. On an error the loop stops with the series built so
            // far still in the list and the raw input not yet released.
            if (isChartSeriesError())
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpChartSeries/2");
        return;
    }
    // This is a call on the raw input, so it has to come before the release below. Afterwards
    // getRawInput returns null and a further call of this method ends in kNotEnoughData.
    mRawInput->updateFormatSettings();
    deleteRawInput();
}

// Returns true on failure, not on success. Expects the chart series to exist already, so
// setUpChartSeries comes first.
bool zkDataManager::setUp(const zkBaseChartParameters* parameters)
{
    // The counts come first because the interval positions depend on them: the Cartesian start
    // value reads mMinNumOfItems and the polar step reads mMaxNumOfItems.
    setUpMinMaxNumOfItems();
    setUpIntervalValues(parameters);
    if (isError())
        return true;
    setUpStackedValues(parameters);
    return isError();
}

// Run again by the frequency methods, since they can change the number of items. Without chart
// series both counts are 0.
void zkDataManager::setUpMinMaxNumOfItems()
{
    mMinNumOfItems = mMaxNumOfItems = 0;
    for (size_t c = 0; c < mChartSeries.size(); ++c) {
        const long n = mChartSeries[c]->getNumOfItems();
        // The first series seeds both values; starting the minimum from 0 would keep it at 0.
        // Lengths of 5, 3 and 8 give a minimum of 3 and a maximum of 8.
        mMinNumOfItems = c == 0 ? n : std::min(mMinNumOfItems, n);
        mMaxNumOfItems = c == 0 ? n : std::max(mMaxNumOfItems, n);
    }
}

void zkDataManager::setCoordinateSystem(short system) { mCoordinateSystem = system; }
short zkDataManager::getCoordinateSystem() const { return mCoordinateSystem; }

long zkDataManager::getNumOfChartSeries() const { return static_cast<long>(mChartSeries.size()); }

// The first chart series can speak for the rest, because setUpChartSeries passes the same roles,
// sub-values, interval axes and dimensions to each of them.
long zkDataManager::getNumOfValueSeries() const
{
    return mChartSeries.empty() ? 0 : mChartSeries[0]->getNumOfValueSeries();
}

long zkDataManager::getMinNumOfItems() const { return mMinNumOfItems; }
long zkDataManager::getMaxNumOfItems() const { return mMaxNumOfItems; }

// The single gate for chart-series indices: a negative index or one past the end gives null, which
// each caller turns into its own neutral answer. The pointer stays owned by mChartSeries and is
// dead once the list is cleared.
zkDataChartSeries* zkDataManager::at(long c) const
{
    return c >= 0 && c < getNumOfChartSeries() ? mChartSeries[static_cast<size_t>(c)].get()
                                               : nullptr;
}

long zkDataManager::getNumOfItems(long c) const
{
    const zkDataChartSeries* series = at(c);
    return series ? series->getNumOfItems() : 0;
}

// Returns the index of the series with the most items; on a tie the lowest index wins, as only a
// strictly greater count replaces it. The result is -1 when there is no series or when all of them
// are empty, so test it before using it as an index.
long zkDataManager::getLongestSeries() const
{
    long best = -1;
    long most = 0;
    for (long c = 0; c < getNumOfChartSeries(); ++c) {
        if (at(c)->getNumOfItems() > most) {
            most = at(c)->getNumOfItems();
            best = c;
        }
    }
    return best;
}

// Looks for a series strictly shorter than mMaxNumOfItems, so setUpMinMaxNumOfItems must have run.
// Lengths of 5, 3 and 3 give index 1, while 4 and 4 give -1, because no series is shorter than the
// longest.
long zkDataManager::getShortestSeries() const
{
    long best = -1;
    long fewest = mMaxNumOfItems;
    for (long c = 0; c < getNumOfChartSeries(); ++c) {
        if (at(c)->getNumOfItems() < fewest) {
            fewest = at(c)->getNumOfItems();
            best = c;
        }
    }
    return best;
}

double zkDataManager::getMaxPositiveStackedSum() const { return mMaxPositiveStackedSum; }
double zkDataManager::getMaxNegativeStackedSum() const { return mMaxNegativeStackedSum; }
double zkDataManager::getPositiveStackedSumTotal() const { return mPositiveStackedSumTotal; }
double zkDataManager::getNegativeStackedSumTotal() const { return mNegativeStackedSumTotal; }

// Answers for value series v from the first chart series only; without chart series the type is
// kUndefined.
short zkDataManager::getDataType(long v) const
{
    return mChartSeries.empty() ? zkDataConstants::kUndefined : mChartSeries[0]->getDataType(v);
}

bool zkDataManager::isValidChartSeries(long c) const
{
    auto* series = at(c);
    return series && series->isValid();
}
bool zkDataManager::isValidSeries(long c, long v) const
{
    auto* series = at(c);
    return series && series->isValidSeries(v);
}
bool zkDataManager::isValidItem(long c, long item) const
{
    auto* series = at(c);
    return series && series->isValidItem(item);
}

bool zkDataManager::isValidPoint(long c, long item) const
{
    auto* series = at(c);
    return series && series->isValidPoint(item);
}

bool zkDataManager::isValidValue(long c, long v, long item) const
{
    auto* series = at(c);
    return series && series->isValidValue(v, item);
}

// For an unknown chart series the result is 0 and out is left untouched, so the caller should look
// at the count before reading the buffer. getPoint follows the same rule.
long zkDataManager::getItem(long c, long item, double* out) const
{
    auto* series = at(c);
    return series ? series->getItem(item, out) : 0;
}

long zkDataManager::getPoint(long c, long item, double* out) const
{
    auto* series = at(c);
    return series ? series->getPoint(item, out) : 0;
}

// The 0.0 for an unknown chart series looks like a real value; isValidValue tells the two apart.
double zkDataManager::getValue(long c, long v, long item) const
{
    const zkDataChartSeries* series = at(c);
    return series ? series->getValue(v, item) : 0.0;
}

// Shared body of the statistics getters: looks up the chart series, runs the given call on it, and
// answers 0.0 when there is none. The template is defined in this source file, so only code here
// can instantiate it. It is not const, and neither are the getters built on it, because the
// lambdas receive a non-const series.
template <class Call>
double zkDataManager::forward(long c, Call call)
{
    zkDataChartSeries* series = at(c);
    return series ? call(*series) : 0.0;
}

// clang-format off
double zkDataManager::getSum(long c, long v) { return forward(c, [v](auto& s) { return s.getSum(v); }); }
double zkDataManager::getAbsoluteSum(long c, long v) { return forward(c, [v](auto& s) { return s.getAbsoluteSum(v); }); }
double zkDataManager::getPositiveSum(long c, long v) { return forward(c, [v](auto& s) { return s.getPositiveSum(v); }); }
double zkDataManager::getNegativeSum(long c, long v) { return forward(c, [v](auto& s) { return s.getNegativeSum(v); }); }
double zkDataManager::getMinValue(long c, long v) { return forward(c, [v](auto& s) { return s.getMinValue(v); }); }
double zkDataManager::getMaxValue(long c, long v) { return forward(c, [v](auto& s) { return s.getMaxValue(v); }); }
double zkDataManager::getAbsoluteMinValue(long c, long v) { return forward(c, [v](auto& s) { return s.getAbsoluteMinValue(v); }); }
double zkDataManager::getAbsoluteMaxValue(long c, long v) { return forward(c, [v](auto& s) { return s.getAbsoluteMaxValue(v); }); }
double zkDataManager::getPositiveMinValue(long c, long v) { return forward(c, [v](auto& s) { return s.getPositiveMinValue(v); }); }
double zkDataManager::getPositiveMaxValue(long c, long v) { return forward(c, [v](auto& s) { return s.getPositiveMaxValue(v); }); }
double zkDataManager::getNegativeMinValue(long c, long v) { return forward(c, [v](auto& s) { return s.getNegativeMinValue(v); }); }
double zkDataManager::getNegativeMaxValue(long c, long v) { return forward(c, [v](auto& s) { return s.getNegativeMaxValue(v); }); }
double zkDataManager::getMinDifference(long c, long v) { return forward(c, [v](auto& s) { return s.getMinDifference(v); }); }
double zkDataManager::getRange(long c, long v) { return forward(c, [v](auto& s) { return s.getRange(v); }); }
double zkDataManager::getMean(long c, long v) { return forward(c, [v](auto& s) { return s.getMean(v); }); }
double zkDataManager::getGeometricMean(long c, long v) { return forward(c, [v](auto& s) { return s.getGeometricMean(v); }); }
double zkDataManager::getHarmonicMean(long c, long v) { return forward(c, [v](auto& s) { return s.getHarmonicMean(v); }); }
double zkDataManager::getRootMeanSquare(long c, long v) { return forward(c, [v](auto& s) { return s.getRootMeanSquare(v); }); }
double zkDataManager::getMedian(long c, long v) { return forward(c, [v](auto& s) { return s.getMedian(v); }); }
double zkDataManager::getMeanDeviation(long c, long v) { return forward(c, [v](auto& s) { return s.getMeanDeviation(v); }); }
double zkDataManager::getMedianDeviation(long c, long v) { return forward(c, [v](auto& s) { return s.getMedianDeviation(v); }); }
double zkDataManager::getStandardDeviation(long c, long v) { return forward(c, [v](auto& s) { return s.getStandardDeviation(v); }); }
double zkDataManager::getVariance(long c, long v) { return forward(c, [v](auto& s) { return s.getVariance(v); }); }
double zkDataManager::getStandardError(long c, long v) { return forward(c, [v](auto& s) { return s.getStandardError(v); }); }
// clang-format on

double zkDataManager::getMoment(long c, long v, short order)
{
    return forward(c, [v, order](auto& s) { return s.getMoment(v, order); });
}

double zkDataManager::getMomentMean(long c, long v, short order)
{
    return forward(c, [v, order](auto& s) { return s.getMomentMean(v, order); });
}

double zkDataManager::getMomentOrigin(long c, long v, short order, double origin)
{
    return forward(c, [=](auto& s) { return s.getMomentOrigin(v, order, origin); });
}

double zkDataManager::getPercentile(long c, long v, double percent, long method)
{
    return forward(c, [=](auto& s) { return s.getPercentile(v, percent, method); });
}

// Smallest difference within value series v over all chart series. Unlike the version for a single
// chart series, it answers -1.0 when there is no data; a real result cannot be negative, because
// absolute values are compared. Differences of 2.0 and 0.5 give 0.5.
double zkDataManager::getMinDifference(long v)
{
    if (mChartSeries.empty())
        return -1.0;
    double result = 0.0;
    for (long c = 0; c < getNumOfChartSeries(); ++c) {
        const double d = zkMath::abs(getMinDifference(c, v));
        // The first series seeds the minimum; otherwise the initial 0.0 would win each comparison.
        result = c == 0 ? d : zkMath::min(result, d);
    }
    return result;
}

bool zkDataManager::hasCategories(long c) const
{
    auto* series = at(c);
    return series && series->hasCategories();
}

long zkDataManager::getMaxNumOfCategories() const
{
    long n = 0;
    for (const auto& s : mChartSeries)
        n = std::max(n, s->getNumOfCategories());
    return n;
}

long zkDataManager::getNumOfCategories(long c) const
{
    auto* series = at(c);
    return series ? series->getNumOfCategories() : 0;
}

// The reference points either into the chart series or to the shared empty list, so copy the
// values if they are needed after the chart series are deleted or set up again.
const std::vector<double>& zkDataManager::getCategories(long c, long v) const
{
    auto* series = at(c);
    return series ? series->getCategories(v) : kNoCategories;
}

// Holds the order found by the latest sortDataFrequencies call that got past its checks, and is
// empty before that.
const std::vector<long>& zkDataManager::getSortIndices() const { return mSortIndices; }

bool zkDataManager::hasDateComponents(long c, long v)
{
    auto* series = at(c);
    return series && series->hasDateComponents(v);
}

bool zkDataManager::hasTimeComponents(long c, long v)
{
    auto* series = at(c);
    return series && series->hasTimeComponents(v);
}

void zkDataManager::truncateValues(long c, long v)
{
    if (zkDataChartSeries* series = at(c))
        series->truncateValues(v);
}

// Counterpart of at for the stacked series, which are indexed by item and not by chart series: one
// object stands for the pile at one position.
zkDataStackedSeries* zkDataManager::stackedAt(long item) const
{
    return item >= 0 && item < static_cast<long>(mStackedSeries.size())
               ? mStackedSeries[static_cast<size_t>(item)].get()
               : nullptr;
}

long zkDataManager::getStackedMaxPositiveSeriesIndex(long item) const
{
    return stackedAt(item) ? stackedAt(item)->getMaxPositiveSeriesIndex() : 0;
}

long zkDataManager::getStackedMaxNegativeSeriesIndex(long item) const
{
    return stackedAt(item) ? stackedAt(item)->getMaxNegativeSeriesIndex() : 0;
}

double zkDataManager::getPositiveStackedSum(long item) const
{
    return stackedAt(item) ? stackedAt(item)->getPositiveStackedSum() : 0.0;
}

double zkDataManager::getNegativeStackedSum(long item) const
{
    return stackedAt(item) ? stackedAt(item)->getNegativeStackedSum() : 0.0;
}

double zkDataManager::getPositiveProportionalSum(long item) const
{
    return stackedAt(item) ? stackedAt(item)->getPositiveProportionalSum() : 0.0;
}

double zkDataManager::getNegativeProportionalSum(long item) const
{
    return stackedAt(item) ? stackedAt(item)->getNegativeProportionalSum() : 0.0;
}

// The item selects the pile and c the chart series within it; only the item is checked here, and c
// is passed on as it is.
double zkDataManager::getStackedValue(long c, long item) const
{
    return stackedAt(item) ? stackedAt(item)->getStackedValue(c) : 0.0;
}

double zkDataManager::getProportionalValue(long c, long item) const
{
    return stackedAt(item) ? stackedAt(item)->getProportionalValue(c) : 0.0;
}

bool zkDataManager::isChartSeriesError(long c) { return takeError(at(c)); }
// Means the last chart series, which is the one just appended when setUpChartSeries calls this.
// Code that loops over existing series has to pass the index instead.
bool zkDataManager::isChartSeriesError() { return isChartSeriesError(getNumOfChartSeries() - 1); }
bool zkDataManager::isStackedSeriesError(long item) { return takeError(stackedAt(item)); }
// Like its neighbours, this is called as much for its effect as for its result: several callers
// drop the return value and test isError() afterwards.
bool zkDataManager::isRawInputError() { return takeError(mRawInput.get()); }
bool zkDataManager::isFromFileError() { return takeError(mFromFile.get()); }
bool zkDataManager::isToFileError() { return takeError(mToFile.get()); }
void zkDataManager::deleteRawInput() { mRawInput.reset(); }
void zkDataManager::deleteFromFile() { mFromFile.reset(); }
void zkDataManager::deleteToFile() { mToFile.reset(); }
void zkDataManager::deleteChartSeries() { mChartSeries.clear(); }
void zkDataManager::deleteStackedSeries() { mStackedSeries.clear(); }

// Writes nothing when the frame is not active. The sublevel and path of the frame are handed down,
// so the output of the owned objects is nested below this one.
void zkDataManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short coordinateSystem: ", mCoordinateSystem);
    zkLogFile::write(L"long minNumOfItems: ", mMinNumOfItems);
    zkLogFile::write(L"long maxNumOfItems: ", mMaxNumOfItems);
    zkLogFile::write(L"Number of chart series: ", getNumOfChartSeries());
    for (const auto& s : mChartSeries)
        s->dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"Number of stacked series: ", static_cast<long>(mStackedSeries.size()));
    for (const auto& s : mStackedSeries)
        s->dump(frame.getSubLevel(), frame.getPath());
    // These objects exist only at certain stages: the raw input until the chart series are built,
    // the file objects only after a read or write statement.
    if (mRawInput)
        mRawInput->dump(frame.getSubLevel(), frame.getPath());
    if (mFromFile)
        mFromFile->dump(frame.getSubLevel(), frame.getPath());
    if (mToFile)
        mToFile->dump(frame.getSubLevel(), frame.getPath());
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
