#ifndef ZK_CURVE_FITTING_MANAGER_H
#define ZK_CURVE_FITTING_MANAGER_H

#include "zkCurveFittingItem.h"
#include "zkKindedOverlayManager.h"

#include <memory>
#include <string>
#include <vector>

class zkAxisManager;
class zkCurveFittingData;
class zkDataManager;
class zkLayerManager;
class zkUserSettings;

// The curve fittings of one chart. Item 0 is the all-series curve (at first a polynomial that
// draws nothing); the others were made by statements naming a series, one per series and
// kind. While the all-series curve is alone it is drawn for every series; once a statement
// names a series, only the curves of the named series are drawn.
class zkCurveFittingManager : public zkKindedOverlayManager<zkCurveFittingItem> {
public:
    static constexpr wchar_t kClassName[] = L"zkCurveFittingManager";

    // The one place that knows the kinds: null for a kind that draws nothing or is not built.
    static std::unique_ptr<zkCurveFittingItem> createItem(const zkUserSettings* settings,
                                                          long seriesIndex, short kind);

    // Throws when the all-series item cannot be made.
    explicit zkCurveFittingManager(const zkUserSettings* settings);
    // Takes over nothing: the copy holds no item.
    explicit zkCurveFittingManager(const zkCurveFittingManager* other);
    ~zkCurveFittingManager() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    // The curves of the chart series seriesIndex, counted from 0.
    virtual void setUpLayer(zkLayerManager* layerManager, long seriesIndex, bool isHorizontal);
    virtual void setDefaults();
    virtual void set(const zkCurveFittingManager* other);
    virtual void assign(zkAssign* statement);
    virtual bool hasCurveFittings() const;
    // Appends one entry per series curve, all under the record's next chart index.
    virtual void collectData(zkCurveFittingData* record);
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    // An item of the kind, set from the all-series item when it is not the first.
    void addCurveFitting(long seriesIndex, short kind);
    bool hasCurveFitting(long seriesIndex, short kind) const;
    // The first matching item; the all-series item when none matches.
    zkCurveFittingItem* getCurveFitting(long seriesIndex, short kind) const;
    void deleteCurveFittings();

private:
    zkCurveFittingItem* findCurveFitting(long seriesIndex, short kind) const;
    void refuse(const zkAssign* statement);

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
};

#endif
