/*
 * Applies the shared item list to error bars, mostly by passing calls on to the base class. A
 * manager made from settings starts with the all-series item; statements then add items for single
 * series. The chart calls setUp with its managers before the layers are built, and setUpLayer
 * hands the layer arguments to the items the base class picks.
 */
#include "zkErrorBarManager.h"

zkErrorBarManager::zkErrorBarManager(const zkUserSettings* settings)
    : zkSeriesOverlayManager(kClassName, settings)
{
    failIfError();
    zkErrorBarManager::setDefaults();
    failIfError();
}

// Without another manager the settings are null. No item is made, so hasErrorBars() answers false
// until one is added.
zkErrorBarManager::zkErrorBarManager(const zkErrorBarManager* other)
    : zkSeriesOverlayManager(kClassName, other ? other->getUserSettings() : nullptr)
{
    failIfError();
}

zkErrorBarManager::~zkErrorBarManager() = default;

void zkErrorBarManager::setDefaults() { resetItems(); }

void zkErrorBarManager::set(const zkErrorBarManager* other)
{
    // The item list stays as it is; null changes nothing.
    if (other != nullptr)
        mUserSettings = other->getUserSettings();
}

void zkErrorBarManager::assign(zkAssign* statement) { assignItems(statement, L"addErrorBars"); }

void zkErrorBarManager::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    setUpItems(dataManager, axisManager);
}

void zkErrorBarManager::setUpLayer(zkLayerManager* layerManager, long seriesIndex,
                                   bool isHorizontal, const std::vector<float>& offsets)
{
    setUpSeriesLayer(seriesIndex, [&](zkErrorBars& item) {
        // The lambda holds references to the arguments, so it must run before setUpLayer returns.
        item.setUpLayer(layerManager, isHorizontal, offsets);
    });
}

bool zkErrorBarManager::hasErrorBars() const { return getNumOfItems() > 0; }
bool zkErrorBarManager::hasErrorBars(long seriesIndex) const { return hasSeriesItem(seriesIndex); }

zkErrorBars* zkErrorBarManager::getErrorBars(long seriesIndex) const
{
    return getSeriesItem(seriesIndex);
}

void zkErrorBarManager::addErrorBars(long seriesIndex)
{
    addSeriesItem(seriesIndex, L"addErrorBars");
}

void zkErrorBarManager::deleteErrorBars() { deleteItems(); }
bool zkErrorBarManager::isError(long itemIndex) { return isItemError(itemIndex); }
void zkErrorBarManager::getXLimits(double* limits) const { getItemXLimits(limits); }
void zkErrorBarManager::getYLimits(double* limits) const { getItemYLimits(limits); }

void zkErrorBarManager::dump(short level, const std::wstring& parentPath) const
{
    dumpItems(level, parentPath, __FILE__, L"long numOfErrorBars: ");
}
