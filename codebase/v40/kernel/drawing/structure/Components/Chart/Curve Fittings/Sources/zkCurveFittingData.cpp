/*
 * Keeps an owned list of curve-fitting results and answers queries by chart index, series index
 * and curve type. Entries come in as copies through attachItem, which set also uses to rebuild the
 * list from another record. The value queries share one linear search, find, and turn a miss into
 * a neutral answer.
 */
#include "zkCurveFittingData.h"

#include <new>

#include "zkCurveFittingItem.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

long zkCurveFittingData::getNextChartIndex() const
{
    // Looks at the last entry only, not at the highest index: chart indices 1, 1, 2 give 3, but 2,
    // 1 would give 2. Entries should therefore be attached in rising chart order.
    return mItems.empty() ? 1 : mItems.back()->getChartIndex() + 1;
}

void zkCurveFittingData::set(zkCurveFittingData const* other)
{
    // Without this test, deleteItems would empty the very record about to be copied.
    if (other == this)
        return;
    deleteItems();
    if (!other)
        return;
    for (auto const& item : other->mItems)
        attachItem(item.get());
}

bool zkCurveFittingData::attachItem(zkCurveFittingDataItem const* item)
{
    if (!item)
        return false;
    try {
        // If the list cannot grow, push_back leaves the earlier entries unchanged and the new copy
        // is released.
        mItems.push_back(std::make_unique<zkCurveFittingDataItem>(item));
    } catch (std::bad_alloc const&) {
        return false;
    }
    return true;
}

zkCurveFittingDataItem const* zkCurveFittingData::getNthItem(long n) const
{
    if (n < 0 || n >= long(mItems.size()))
        return nullptr;
    // The record keeps ownership; the pointer is good until the entries are cleared or replaced.
    return mItems[std::size_t(n)].get();
}

zkCurveFittingDataItem const* zkCurveFittingData::find(long chartIndex, long seriesIndex,
                                                      short type) const
{
    // When several entries share all three keys, the one attached first is found.
    for (auto const& item : mItems)
        if (item->getChartIndex() == chartIndex && item->getSeriesIndex() == seriesIndex &&
            item->getType() == type)
            return item.get();
    return nullptr;
}

double zkCurveFittingData::getCorrCoefficient(long chartIndex, long seriesIndex, short type) const
{
    zkCurveFittingDataItem const* item = find(chartIndex, seriesIndex, type);
    return item ? item->getCorrCoefficient() : 0.0;
}

double zkCurveFittingData::getNthCoefficient(long chartIndex, long seriesIndex, short type,
                                             long n) const
{
    zkCurveFittingDataItem const* item = find(chartIndex, seriesIndex, type);
    return item ? item->getNthCoefficient(n) : 0.0;
}

std::vector<double> const& zkCurveFittingData::getPSplineData(long chartIndex, long seriesIndex,
                                                              unsigned long which) const
{
    zkCurveFittingDataItem const* item = find(chartIndex, seriesIndex, zkCurveFittingItem::kPSpline);
    // mEmpty is a member because a reference is returned, which must outlive this call.
    return item ? item->getPSplineData(which) : mEmpty;
}

void zkCurveFittingData::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkCurveFittingData");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long numOfItems: ", long(mItems.size()));
    for (auto const& item : mItems)
        item->dump(frame.getSubLevel(), frame.getPath());
}
