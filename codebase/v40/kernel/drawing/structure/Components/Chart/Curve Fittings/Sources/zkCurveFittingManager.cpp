/*
 * Keeps a chart's curve fittings in one list, creates them by kind and passes statements, set-up,
 * drawing and results on to them. A statement runs through assign, which looks up the item by
 * series index and kind, adds it when it is absent, and lets the item read the remaining
 * arguments. Item 0 has a special role: it is the template for items added later, the fallback of
 * a failed lookup, and is left out of the collected results. Errors are recorded on the manager,
 * and only the constructors turn them into exceptions.
 */
#include "zkCurveFittingManager.h"

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkCurveFittingData.h"
#include "zkCurveFittingDataItem.h"
#include "zkCurveFittingExponential.h"
#include "zkCurveFittingItem.h"
#include "zkCurveFittingLogarithmic.h"
#include "zkCurveFittingPSpline.h"
#include "zkCurveFittingPolynomial.h"
#include "zkCurveFittingPower.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkView.h"

#include <new>

std::unique_ptr<zkCurveFittingItem>
zkCurveFittingManager::createItem(const zkUserSettings* settings, long seriesIndex, short kind)
{
    // Orders from 1 to kMaxOrder share one class. The kinds kNone and kUserDefined and an order
    // above kMaxOrder end in the default branch and give null, which callers have to test.
    if (kind >= zkCurveFittingItem::kLinear && kind <= zkCurveFittingPolynomial::kMaxOrder)
        return std::make_unique<zkCurveFittingPolynomial>(settings, seriesIndex, kind);
    switch (kind) {
    case zkCurveFittingItem::kExponential:
        return std::make_unique<zkCurveFittingExponential>(settings, seriesIndex);
    case zkCurveFittingItem::kLogarithmic:
        return std::make_unique<zkCurveFittingLogarithmic>(settings, seriesIndex);
    case zkCurveFittingItem::kPower:
        return std::make_unique<zkCurveFittingPower>(settings, seriesIndex);
    case zkCurveFittingItem::kPSpline:
        return std::make_unique<zkCurveFittingPSpline>(settings, seriesIndex);
    default:
        return nullptr;
    }
}

zkCurveFittingManager::zkCurveFittingManager(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings)
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    // setDefaults records a failed allocation instead of throwing it, so the error is tested again
    // afterwards; otherwise a manager without its item 0 would be handed out.
    zkCurveFittingManager::setDefaults();
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

// As no item 0 is made here, the first curve added to such a manager becomes item 0 itself.
zkCurveFittingManager::zkCurveFittingManager(const zkCurveFittingManager*)
    : mClassName(kClassName), mUserSettings(nullptr)
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkCurveFittingManager::~zkCurveFittingManager() { deleteCurveFittings(); }

void zkCurveFittingManager::set(const zkCurveFittingManager*) {}

void zkCurveFittingManager::deleteCurveFittings() { deleteItems(); }

// The all-series item draws nothing until a statement gives it a kind.
void zkCurveFittingManager::setDefaults()
{
    deleteCurveFittings();
    try {
        // Built directly, because createItem answers null for kNone.
        appendItem(std::make_unique<zkCurveFittingPolynomial>(
            mUserSettings, zkCurveFittingItem::kDefaultSeriesIndex, zkCurveFittingItem::kNone));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setDefaults/1");
    }
}

bool zkCurveFittingManager::hasCurveFittings() const { return getNumOfItems() > 0; }

zkCurveFittingItem* zkCurveFittingManager::findCurveFitting(long seriesIndex, short kind) const
{
    for (long i = 0; i < getNumOfItems(); ++i) {
        zkCurveFittingItem* item = getItem(i);
        if (item->getSeriesIndex() == seriesIndex && item->getType() == kind)
            return item;
    }
    return nullptr;
}

bool zkCurveFittingManager::hasCurveFitting(long seriesIndex, short kind) const
{
    return findCurveFitting(seriesIndex, kind) != nullptr;
}

zkCurveFittingItem* zkCurveFittingManager::getCurveFitting(long seriesIndex, short kind) const
{
    zkCurveFittingItem* item = findCurveFitting(seriesIndex, kind);
    // The fallback hides a failed lookup, so a caller that needs the exact curve has to ask
    // hasCurveFitting first, as assign does.
    return item != nullptr ? item : getItem(0);
}

void zkCurveFittingManager::addCurveFitting(long seriesIndex, short kind)
{
    try {
        std::unique_ptr<zkCurveFittingItem> item = createItem(mUserSettings, seriesIndex, kind);
        // No error is recorded for a kind that cannot be built; assign notices it by looking the
        // item up again.
        if (!item)
            return;
        appendItem(std::move(item));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addCurveFitting/1");
        return;
    }
    // The new item is then item 0 itself, and there is no template to copy from.
    if (getNumOfItems() == 1)
        return;
    zkCurveFittingItem* added = getItem(getNumOfItems() - 1);
    added->set(getItem(0));
    if (isError(getNumOfItems() - 1))
        return;
    // The series index and the order are set again after the copy from item 0, so that
    // findCurveFitting finds the item under the values it was added for. For example, a cubic for
    // series 2 copied from an all-series line has to end as series 2, kind 3.
    added->setSeriesIndex(seriesIndex);
    if (added->isPolynomial())
        static_cast<zkCurveFittingPolynomial*>(added)->setType(kind);
}

// A kind this version cannot fit stops the script as every statement it lacks does.
void zkCurveFittingManager::refuse(const zkAssign* statement)
{
    if (zkError* error = getError())
        error->set(zkView::getNotAvailableText(statement));
}

// The series index and the kind come first; the item reads the kind again and the rest.
void zkCurveFittingManager::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    long const k = statement->getArgumentOffset();
    long const seriesIndex = statement->getLong(k, zkCurveFittingItem::kDefaultSeriesIndex);
    short const kind = statement->getShort(k + 1, zkCurveFittingItem::kLinear);
    // These two kinds are passed over silently, whereas another kind that createItem does not know
    // is refused.
    if (kind == zkCurveFittingItem::kNone || kind == zkCurveFittingItem::kUserDefined)
        return;
    // Leaves the offset on the kind, not behind it. With an offset of 0 the series index is
    // argument 0 and the kind argument 1, and the item starts reading at 1.
    statement->moveArgumentOffset(1);
    if (seriesIndex == zkCurveFittingItem::kDefaultSeriesIndex) {
        // The first function tells whether an existing item already has the wanted kind, the
        // second adds one for all series.
        bool const made = assignAllSeries(
            statement, [kind](const zkCurveFittingItem& item) { return item.getType() == kind; },
            [this, kind] { addCurveFitting(zkCurveFittingItem::kDefaultSeriesIndex, kind); });
        if (!made)
            refuse(statement);
        return;
    }
    if (!hasCurveFitting(seriesIndex, kind)) {
        addCurveFitting(seriesIndex, kind);
        if (isError())
            return;
        // Still absent without an error means that createItem gave null, for instance for an order
        // above kMaxOrder.
        if (!hasCurveFitting(seriesIndex, kind)) {
            refuse(statement);
            return;
        }
    }
    zkCurveFittingItem* item = getCurveFitting(seriesIndex, kind);
    item->assign(statement);
    takeError(item);
}

void zkCurveFittingManager::setUp(const zkDataManager* dataManager,
                                  const zkAxisManager* axisManager)
{
    setUpItems(dataManager, axisManager);
}

void zkCurveFittingManager::setUpLayer(zkLayerManager* layerManager, long seriesIndex,
                                       bool isHorizontal)
{
    setUpSeriesLayer(layerManager, seriesIndex, isHorizontal);
}

// A result that cannot be kept would read back as 0.0, as if it were one: the drawing stops.
void zkCurveFittingManager::collectData(zkCurveFittingData* record)
{
    if (record == nullptr || getNumOfItems() <= 1)
        return;
    // Asked for once before the loop, so that all curves of this chart are filed under the same
    // index.
    long const chartIndex = record->getNextChartIndex();
    for (long i = 1; i < getNumOfItems(); ++i) {
        bool attached = false;
        try {
            std::unique_ptr<zkCurveFittingDataItem> entry = getItem(i)->createDataItem(chartIndex);
            // The entry keeps ownership and is destroyed at the end of each pass, so the record
            // must not hold on to this pointer.
            attached = record->attachItem(entry.get());
        } catch (const std::bad_alloc&) {
        }
        // Reached both when the allocation threw and when the record declined the entry. Entries
        // attached in earlier passes stay in the record.
        if (!attached) {
            setError(zkError::kOutOfMemory, mClassName + L"/collectData/1");
            return;
        }
    }
}

void zkCurveFittingManager::getXLimits(double* limits) const { getItemXLimits(limits); }
void zkCurveFittingManager::getYLimits(double* limits) const { getItemYLimits(limits); }

void zkCurveFittingManager::dump(short level, const std::wstring& parentPath) const
{
    dumpItems(level, parentPath, __FILE__, L"long numOfCurveFittings: ");
}
