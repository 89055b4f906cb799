#ifndef ZK_CURVE_FITTING_DATA_H
#define ZK_CURVE_FITTING_DATA_H

#include <memory>
#include <string>
#include <vector>

#include "zkCurveFittingDataItem.h"

// The curve-fitting results of one drawing, in the order they were collected. Queries that
// match nothing answer 0.0 or an empty list; the record has no error state.
class zkCurveFittingData {
public:
    zkCurveFittingData() = default;
    zkCurveFittingData(zkCurveFittingData const&) = delete;
    zkCurveFittingData& operator=(zkCurveFittingData const&) = delete;
    virtual ~zkCurveFittingData() = default;

    virtual bool isEmpty() const { return mItems.empty(); }
    virtual long getNumOfItems() const { return long(mItems.size()); }
    // 1 for an empty record, else the last entry's chart index + 1.
    virtual long getNextChartIndex() const;
    // Copies of the other's entries replace this record's; null empties it.
    virtual void set(zkCurveFittingData const* other);
    // Appends a copy; false when there is none to append or it cannot be made, so that the
    // caller can report the loss instead of the host reading 0.0 for the missing result.
    virtual bool attachItem(zkCurveFittingDataItem const* item);
    virtual zkCurveFittingDataItem const* getNthItem(long n) const;
    virtual double getCorrCoefficient(long chartIndex, long seriesIndex, short type) const;
    virtual double getNthCoefficient(long chartIndex, long seriesIndex, short type, long n) const;
    virtual void clear() { deleteItems(); }
    virtual void dump(short level, std::wstring const& parentPath) const;

    std::vector<double> const& getPSplineData(long chartIndex, long seriesIndex,
                                              unsigned long which) const;
    void deleteItems() { mItems.clear(); }

private:
    zkCurveFittingDataItem const* find(long chartIndex, long seriesIndex, short type) const;

    std::vector<std::unique_ptr<zkCurveFittingDataItem>> mItems;
    std::vector<double> mEmpty;
};

#endif
