/*
 * Manages the drop lines of a chart by series index, as a thin layer over zkSeriesOverlayManager.
 * The base class does the work on the items; the methods here give it drop line names, labels and
 * the call that sets up the layer of an item.
 */
#include "zkDropLineManager.h"

zkDropLineManager::zkDropLineManager(const zkUserSettings* settings)
    : zkSeriesOverlayManager(kClassName, settings)
{
    // Checked once after the base constructor and again after the defaults, so an error from the
    // first step is not carried into the second.
    failIfError();
    zkDropLineManager::setDefaults();
    failIfError();
}

// Takes over the user settings alone, with null settings for a null other; no drop lines are
// copied here.
zkDropLineManager::zkDropLineManager(const zkDropLineManager* other)
    : zkSeriesOverlayManager(kClassName, other ? other->getUserSettings() : nullptr)
{
    failIfError();
}

zkDropLineManager::~zkDropLineManager() = default;

void zkDropLineManager::setDefaults() { resetItems(); }

void zkDropLineManager::set(const zkDropLineManager* other)
{
    // Existing drop lines stay as they are, and a null other changes nothing.
    if (other != nullptr)
        mUserSettings = other->getUserSettings();
}

void zkDropLineManager::assign(zkAssign* statement) { assignItems(statement, L"addDropLines"); }

void zkDropLineManager::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    setUpItems(dataManager, axisManager);
}

void zkDropLineManager::setUpLayer(zkLayerManager* layerManager, long seriesIndex,
                                   bool isHorizontal)
{
    setUpSeriesLayer(seriesIndex,
                     [&](zkDropLines& item) { item.setUpLayer(layerManager, isHorizontal); });
}

bool zkDropLineManager::hasDropLines() const { return getNumOfItems() > 0; }
bool zkDropLineManager::hasDropLines(long seriesIndex) const { return hasSeriesItem(seriesIndex); }

zkDropLines* zkDropLineManager::getDropLines(long seriesIndex) const
{
    return getSeriesItem(seriesIndex);
}

void zkDropLineManager::addDropLines(long seriesIndex)
{
    addSeriesItem(seriesIndex, L"addDropLines");
}

void zkDropLineManager::deleteDropLines() { deleteItems(); }
bool zkDropLineManager::isError(long itemIndex) { return isItemError(itemIndex); }
void zkDropLineManager::getXLimits(double* limits) const { getItemXLimits(limits); }
void zkDropLineManager::getYLimits(double* limits) const { getItemYLimits(limits); }

void zkDropLineManager::dump(short level, const std::wstring& parentPath) const
{
    dumpItems(level, parentPath, __FILE__, L"long numOfDropLines: ");
}
