#ifndef ZKMOVINGAVERAGEMANAGER_H
#define ZKMOVINGAVERAGEMANAGER_H

#include "zkKindedOverlayManager.h"
#include "zkMovingAverageItem.h"

#include <memory>
#include <string>
#include <vector>

class zkAxisManager;
class zkDataManager;
class zkLayerManager;
class zkUserSettings;

// The moving averages of one chart. Item 0 is the default item for all series; the others were
// made by statements naming a series, one per series, method and number of intervals. While the
// default item is alone it is drawn for every series; once a statement names a series, only the
// items of the series are drawn.
class zkMovingAverageManager : public zkKindedOverlayManager<zkMovingAverageItem> {
public:
    static constexpr wchar_t kClassName[] = L"zkMovingAverageManager";

    // Throws when the default item cannot be made.
    explicit zkMovingAverageManager(const zkUserSettings* settings);
    // Takes over nothing: the copy holds no item.
    explicit zkMovingAverageManager(const zkMovingAverageManager* other);
    ~zkMovingAverageManager() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    // The averages of the chart series seriesIndex, counted from 0.
    virtual void setUpLayer(zkLayerManager* layerManager, long seriesIndex, bool isHorizontal);
    virtual void setDefaults();
    virtual void set(const zkMovingAverageManager* other);
    virtual void assign(zkAssign* statement);
    virtual bool hasMovingAverages() const;
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    void deleteMovingAverages();
    bool hasMovingAverage(long seriesIndex, short calculationMethod, long numOfIntervals) const;
    // The first matching item; the default item when none matches.
    zkMovingAverageItem* getMovingAverage(long seriesIndex, short calculationMethod,
                                          long numOfIntervals) const;
    // An item of the method (mean, median or smoothing; any other makes none), set from the
    // default item when it is not the first.
    void addMovingAverage(long seriesIndex, short calculationMethod, long numOfIntervals);

private:
    zkMovingAverageItem* findMovingAverage(long seriesIndex, short method, long intervals) const;

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
};

#endif
