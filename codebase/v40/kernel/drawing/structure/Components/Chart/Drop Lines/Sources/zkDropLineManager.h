#ifndef ZKDROPLINEMANAGER_H
#define ZKDROPLINEMANAGER_H

#include "zkDropLines.h"
#include "zkSeriesOverlayManager.h"

class zkLayerManager;

// The drop lines of one chart: the all-series item and one item per series that a statement
// named. The chart creates it on the first drop-line statement.
class zkDropLineManager : public zkSeriesOverlayManager<zkDropLines> {
public:
    static constexpr wchar_t kClassName[] = L"zkDropLineManager";

    // Throws when the all-series item cannot be made.
    explicit zkDropLineManager(const zkUserSettings* settings);
    // Takes over the settings only: the copy holds no item.
    explicit zkDropLineManager(const zkDropLineManager* other);
    ~zkDropLineManager() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    // The lines of the chart series seriesIndex, counted from 0.
    virtual void setUpLayer(zkLayerManager* layerManager, long seriesIndex, bool isHorizontal);
    virtual void setDefaults();
    virtual void set(const zkDropLineManager* other);
    virtual void assign(zkAssign* statement);
    virtual bool hasDropLines() const;
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    void addDropLines(long seriesIndex);
    void deleteDropLines();
    bool hasDropLines(long seriesIndex) const;
    // The item of the series; the all-series item when it has none.
    zkDropLines* getDropLines(long seriesIndex) const;
    using zkErrorHolder_OLD::isError;
    bool isError(long itemIndex);
};

#endif
