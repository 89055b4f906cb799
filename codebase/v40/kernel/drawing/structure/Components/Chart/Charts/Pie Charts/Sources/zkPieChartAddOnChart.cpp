/*
 * Picks the small slices out of a pie's values. A statement sets the threshold, location and type
 * and switches the selection on; setUp then walks two parallel arrays and keeps the entries at or
 * below the threshold, together with their sum. Without that switch setUp returns at once, so the
 * statement has to be assigned before set-up runs.
 */
#include "zkPieChartAddOnChart.h"

#include <new>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

// The total is initialised here because setDefaults does not touch it.
zkPieChartAddOnChart::zkPieChartAddOnChart() : mNumOfAddOnItems(0), mAddOnTotal(0.0)
{
    zkPieChartAddOnChart::setDefaults();
}

zkPieChartAddOnChart::~zkPieChartAddOnChart() = default;

void zkPieChartAddOnChart::addToLayer(zkLayer_OLD&) const {}

void zkPieChartAddOnChart::setDefaults()
{
    mShowAddOnChart = kDefaultShowAddOnChart != 0;
    mAddOnChartThreshold = kDefaultAddOnChartThreshold;
    mAddOnChartLocation = kDefaultAddOnChartLocation;
    mAddOnChartType = kDefaultAddOnChartType;
    mNumOfAddOnItems = 0;
}

// The statement's first argument is the absolute or relative keyword; the threshold is the
// required number after it, then the location and the kind.
void zkPieChartAddOnChart::assign(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    // Reading starts at o + 1, past the keyword at o; each constant is the fallback handed to the
    // getter.
    mAddOnChartThreshold = statement->getFloat(o + 1, kDefaultAddOnChartThreshold);
    mAddOnChartLocation = statement->getShort(o + 2, kDefaultAddOnChartLocation);
    mAddOnChartType = statement->getShort(o + 3, kDefaultAddOnChartType);
    mShowAddOnChart = true;
}

void zkPieChartAddOnChart::setUp(const std::vector<long>& indices,
                                 const std::vector<double>& values)
{
    if (!mShowAddOnChart)
        return;
    double const threshold = mAddOnChartThreshold;
    try {
        // Emptied first, so a second set-up replaces the earlier selection instead of adding to
        // it.
        mAddOnIndices.clear();
        mAddOnValues.clear();
        mAddOnTotal = 0.0;
        // Stops at the end of the shorter array, so a value without an index is never gathered.
        for (std::size_t i = 0; i < values.size() && i < indices.size(); ++i) {
            // Skips only values above the threshold, so an equal one is kept: with threshold 5,
            // the values 3, 5 and 8 leave 3 and 5, and a total of 8.
            if (threshold < values[i])
                continue;
            mAddOnTotal += values[i];
            mAddOnValues.push_back(values[i]);
            mAddOnIndices.push_back(indices[i]);
        }
        mNumOfAddOnItems = static_cast<long>(mAddOnValues.size());
    } catch (const std::bad_alloc&) {
        // Running out of memory in the loop is recorded on this object rather than thrown on, so a
        // caller learns of it by asking for the error.
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUp/1");
    }
}

void zkPieChartAddOnChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool   showAddOnChart:      ", mShowAddOnChart);
    zkLogFile::write(L"float  addOnChartThreshold: ", mAddOnChartThreshold);
    zkLogFile::write(L"short  addOnChartLocation:  ", mAddOnChartLocation);
    zkLogFile::write(L"short  addOnChartType:      ", mAddOnChartType);
    zkLogFile::write(L"long   numOfAddOnItems:     ", mNumOfAddOnItems);
    zkLogFile::write(L"double addOnTotal:          ", mAddOnTotal);
    if (const zkError* error = getError())
        error->dump(frame.getSubLevel(), frame.getPath());
}
