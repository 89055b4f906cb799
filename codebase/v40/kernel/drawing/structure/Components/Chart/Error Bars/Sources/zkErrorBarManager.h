#ifndef ZKERRORBARMANAGER_H
#define ZKERRORBARMANAGER_H

#include "zkErrorBars.h"
#include "zkSeriesOverlayManager.h"

class zkLayerManager;

// The error bars of one chart: the all-series item and one item per series that a statement
// named. The chart creates it on the first error-bar statement.
class zkErrorBarManager : public zkSeriesOverlayManager<zkErrorBars> {
public:
    static constexpr wchar_t kClassName[] = L"zkErrorBarManager";

    // Throws when the all-series item cannot be made.
    explicit zkErrorBarManager(const zkUserSettings* settings);
    // Takes over the settings only: the copy holds no item.
    explicit zkErrorBarManager(const zkErrorBarManager* other);
    ~zkErrorBarManager() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    // The bars of the chart series seriesIndex, counted from 0; offsets as the items take them.
    virtual void setUpLayer(zkLayerManager* layerManager, long seriesIndex, bool isHorizontal,
                            const std::vector<float>& offsets);
    virtual void setDefaults();
    virtual void set(const zkErrorBarManager* other);
    virtual void assign(zkAssign* statement);
    virtual bool hasErrorBars() const;
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    void addErrorBars(long seriesIndex);
    void deleteErrorBars();
    bool hasErrorBars(long seriesIndex) const;
    // The item of the series; the all-series item when it has none.
    zkErrorBars* getErrorBars(long seriesIndex) const;
    using zkErrorHolder_OLD::isError;
    bool isError(long itemIndex);
};

#endif
