#include "zkGrid.h"

#include "zkAssign.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkBaseChartDepthInfo.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGridFrame.h"
#include "zkGridLines.h"
#include "zkGridStripes.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <array>
#include <exception>
#include <new>
#include <utility>

zkGrid::zkGrid(const zkUserSettings* settings, long planeIndex)
    : mClassName(kClassName), mUserSettings(settings), mDataManager(nullptr),
      mAxisManager(nullptr), mPlaneIndex(planeIndex), mGridLocation(kDefaultGridLocation),
      mGridShape(kDefaultGridShape)
{
    mMajorLinesPending[kDirection1] = mMajorLinesPending[kDirection2] = true;
}

zkGrid::zkGrid(const zkGrid& other)
    : zkErrorHolder_OLD(), mClassName(kClassName), mUserSettings(other.mUserSettings),
      mDataManager(nullptr), mAxisManager(nullptr), mPlaneIndex(kDefaultPlaneIndex),
      mGridLocation(kDefaultGridLocation), mGridShape(kDefaultGridShape)
{
    set(other);
}

zkGrid::~zkGrid()
{
    deleteItems();
    deleteError();
}

bool zkGrid::isDirection(short direction)
{
    return static_cast<unsigned short>(direction) <= static_cast<unsigned short>(kDirection2);
}

void zkGrid::deleteItems()
{
    for (short d : {kDirection1, kDirection2}) {
        deleteMajorGridLines(d);
        deleteMinorGridLines(d);
        deleteMajorGridStripes(d);
        deleteMinorGridStripes(d);
    }
    deleteGridFrame();
}

// Items are not copied: a copy draws only what later statements give it.
void zkGrid::set(const zkGrid& other)
{
    deleteItems();
    if (other.isError()) {
        setError(other.getError());
        return;
    }
    mPlaneIndex = other.mPlaneIndex;
    mGridLocation = other.mGridLocation;
    mGridShape = other.mGridShape;
}

void zkGrid::setDefaults()
{
    // Lines still to be made belong to the plane the grid had.
    makePendingLines();
    mPlaneIndex = zkChart::kXYPlaneIndex;
    mGridLocation = kBack;
    mGridShape = kUndefined;
}

namespace {

// The error's location is composed only when the item could not be made.
template <class Item>
void createItem(std::unique_ptr<Item>& slot, zkGrid& grid, const std::wstring& className,
                const wchar_t* where, const zkUserSettings* settings, long planeIndex,
                short direction, short order)
{
    slot.reset();
    try {
        slot = std::make_unique<Item>(settings, static_cast<short>(planeIndex), direction, order);
    } catch (const std::bad_alloc&) {
        grid.setError(zkError::kOutOfMemory, className + where);
    }
}

} // namespace

void zkGrid::createMajorGridLines(short direction)
{
    if (!isDirection(direction))
        return;
    mMajorLinesPending[direction] = false;
    createItem(mMajorLines[direction], *this, mClassName, L"/createMajorGridLines/1", mUserSettings,
               mPlaneIndex, direction, zkAxisScaling::kMajor);
}

void zkGrid::createMinorGridLines(short direction)
{
    if (isDirection(direction))
        createItem(mMinorLines[direction], *this, mClassName, L"/createMinorGridLines/1",
                   mUserSettings, mPlaneIndex, direction, zkAxisScaling::kMinor);
}

void zkGrid::deleteMajorGridLines(short direction)
{
    if (!isDirection(direction))
        return;
    mMajorLinesPending[direction] = false;
    mMajorLines[direction].reset();
}

void zkGrid::makePendingLines() const
{
    // Only a first use in a const look-up makes them here; the grid is never const itself.
    auto* self = const_cast<zkGrid*>(this);
    for (short d : {kDirection1, kDirection2}) {
        if (!mMajorLinesPending[d])
            continue;
        self->createMajorGridLines(d);
        if (mMajorLines[d])
            mMajorLines[d]->setUp(mDataManager, mAxisManager);
    }
}

void zkGrid::deleteMinorGridLines(short direction)
{
    if (isDirection(direction))
        mMinorLines[direction].reset();
}

void zkGrid::createMajorGridStripes(short direction)
{
    if (isDirection(direction))
        createItem(mMajorStripes[direction], *this, mClassName, L"/createMajorGridStripes/1",
                   mUserSettings, mPlaneIndex, direction, zkAxisScaling::kMajor);
}

void zkGrid::createMinorGridStripes(short direction)
{
    if (isDirection(direction))
        createItem(mMinorStripes[direction], *this, mClassName, L"/createMinorGridStripes/1",
                   mUserSettings, mPlaneIndex, direction, zkAxisScaling::kMinor);
}

void zkGrid::deleteMajorGridStripes(short direction)
{
    if (isDirection(direction))
        mMajorStripes[direction].reset();
}

void zkGrid::deleteMinorGridStripes(short direction)
{
    if (isDirection(direction))
        mMinorStripes[direction].reset();
}

void zkGrid::createGridFrame()
{
    mFrame.reset();
    try {
        mFrame = std::make_unique<zkGridFrame>(mUserSettings, static_cast<short>(mPlaneIndex));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createGridFrame/1");
    }
}

void zkGrid::deleteGridFrame() { mFrame.reset(); }

zkGridStripes* zkGrid::getMajorGridStripes(short direction) const
{
    return isDirection(direction) ? mMajorStripes[direction].get() : nullptr;
}

zkGridStripes* zkGrid::getMinorGridStripes(short direction) const
{
    return isDirection(direction) ? mMinorStripes[direction].get() : nullptr;
}

zkGridLines* zkGrid::getMajorGridLines(short direction) const
{
    makePendingLines();
    return isDirection(direction) ? mMajorLines[direction].get() : nullptr;
}

zkGridLines* zkGrid::getMinorGridLines(short direction) const
{
    return isDirection(direction) ? mMinorLines[direction].get() : nullptr;
}

void zkGrid::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    mDataManager = dataManager;
    mAxisManager = axisManager;
    if (mGridLocation == kNone) {
        deleteItems();
        return;
    }
    createDefaultMinorGridLines();
    if (isError())
        return;
    for (zkGridItem* item : getItemsInSetUpOrder())
        if (item != nullptr)
            item->setUp(dataManager, axisManager);
}

namespace {

bool hasMinorScaling(const zkAxisManager* axes, long p)
{
    const zkAxisScaling* scaling = axes ? axes->getScaling(p) : nullptr;
    return scaling != nullptr && scaling->hasMinorScaling();
}

} // namespace

// Without axes to read there is nothing to decide by: the items stay as the statements made
// them.
void zkGrid::createDefaultMinorGridLines()
{
    if (mAxisManager == nullptr || mAxisManager->getNumOfAxes() <= 0)
        return;
    const short system = mAxisManager->getCoordinateSystem();
    bool flags[2] = {false, false};
    if (system == zkGRAPH::zkDataConstants::kPolar) {
        flags[0] = mAxisManager->getNumOfRadialMinorIntervals(0) > 1;
        flags[1] = hasMinorScaling(mAxisManager, 0);
    } else if (system == zkGRAPH::zkDataConstants::kCartesian) {
        if (mPlaneIndex == zkChart::kXYPlaneIndex) {
            flags[0] = hasMinorScaling(mAxisManager, 1);
            flags[1] = hasMinorScaling(mAxisManager, 0);
        } else if (mPlaneIndex == zkChart::kXZPlaneIndex) {
            flags[1] = hasMinorScaling(mAxisManager, 0);
        } else if (mPlaneIndex == zkChart::kYZPlaneIndex) {
            flags[1] = hasMinorScaling(mAxisManager, 1);
        } else {
            return;
        }
    }
    if (mPlaneIndex < zkChart::kXYPlaneIndex || mPlaneIndex > zkChart::kYZPlaneIndex)
        return;
    for (short d : {kDirection1, kDirection2}) {
        if (!flags[d]) {
            deleteMinorGridLines(d);
            deleteMinorGridStripes(d);
        } else if (!mMinorLines[d]) {
            createMinorGridLines(d);
            if (isError())
                return;
        }
    }
}

zkGridLines* zkGrid::getOrCreateLines(short direction, bool major)
{
    if (major)
        makePendingLines();
    std::unique_ptr<zkGridLines>& slot = major ? mMajorLines[direction] : mMinorLines[direction];
    if (!slot) {
        if (major)
            createMajorGridLines(direction);
        else
            createMinorGridLines(direction);
        if (isError())
            return nullptr;
    }
    return slot.get();
}

zkGridStripes* zkGrid::getOrCreateStripes(short direction, bool major)
{
    std::unique_ptr<zkGridStripes>& slot =
        major ? mMajorStripes[direction] : mMinorStripes[direction];
    if (!slot) {
        if (major)
            createMajorGridStripes(direction);
        else
            createMinorGridStripes(direction);
        if (isError())
            return nullptr;
    }
    return slot.get();
}

void zkGrid::assign(short direction, zkAssign* statement)
{
    if (!isDirection(direction) || statement == nullptr)
        return;
    switch (statement->getFnIndex()) {
    case zkFunction::kMajorGridLineWidths:
    case zkFunction::kMinorGridLineWidths:
    case zkFunction::kMajorGridLineColors:
    case zkFunction::kMinorGridLineColors:
    case zkFunction::kMajorGridLinePatterns:
    case zkFunction::kMinorGridLinePatterns:
        assignLines(direction, statement);
        break;
    case zkFunction::kMajorGridStripeColors:
    case zkFunction::kMinorGridStripeColors:
    case zkFunction::kMajorGridStripePatterns:
    case zkFunction::kMinorGridStripePatterns:
        assignStripes(direction, statement);
        break;
    default:
        break;
    }
}

void zkGrid::assignLines(short direction, zkAssign* statement)
{
    const long fn = statement->getFnIndex();
    const bool major = fn == zkFunction::kMajorGridLineWidths ||
                       fn == zkFunction::kMajorGridLineColors ||
                       fn == zkFunction::kMajorGridLinePatterns;
    zkGridLines* lines = getOrCreateLines(direction, major);
    if (lines == nullptr)
        return;
    if (fn == zkFunction::kMajorGridLineWidths || fn == zkFunction::kMinorGridLineWidths)
        lines->assignWidths(statement);
    else if (fn == zkFunction::kMajorGridLineColors || fn == zkFunction::kMinorGridLineColors)
        lines->assignColors(statement);
    else
        lines->assignPatterns(statement);
    takeError(lines);
}

void zkGrid::assignStripes(short direction, zkAssign* statement)
{
    const long fn = statement->getFnIndex();
    const bool major =
        fn == zkFunction::kMajorGridStripeColors || fn == zkFunction::kMajorGridStripePatterns;
    zkGridStripes* stripes = getOrCreateStripes(direction, major);
    if (stripes == nullptr)
        return;
    if (fn == zkFunction::kMajorGridStripeColors || fn == zkFunction::kMinorGridStripeColors)
        stripes->assignColors(statement);
    else
        stripes->assignPatterns(statement);
    takeError(stripes);
}

void zkGrid::assignGridFrame(zkAssign* statement)
{
    if (!mFrame) {
        createGridFrame();
        if (isError() || !mFrame)
            return;
    }
    mFrame->assign(statement);
    takeError(mFrame.get());
}

void zkGrid::assignGridLocation(zkAssign* statement)
{
    mGridLocation = statement->getShort(statement->getArgumentOffset(), kBack);
}

void zkGrid::setGridShape(short shape) { mGridShape = shape; }

bool zkGrid::doRelocateGrid() const
{
    if (mAxisManager == nullptr)
        return false;
    const zkAxisItem* axis = nullptr;
    if (mPlaneIndex == zkChart::kXZPlaneIndex)
        axis = mAxisManager->getXAxis();
    else if (mPlaneIndex == zkChart::kYZPlaneIndex)
        axis = mAxisManager->getYAxis();
    return axis != nullptr && axis->getDoRelocateAxis();
}

std::vector<zkGridItem*> zkGrid::getItemsInSetUpOrder() const
{
    return {mMajorLines[0].get(),   mMajorLines[1].get(),   mMinorLines[0].get(),
            mMinorLines[1].get(),   mMajorStripes[0].get(), mMajorStripes[1].get(),
            mMinorStripes[0].get(), mMinorStripes[1].get(), mFrame.get()};
}

// Later items are drawn over earlier ones: stripes under lines, minor under major, the frame
// over everything.
void zkGrid::addItemsToLayer(zkLayer_OLD& layer)
{
    makePendingLines();
    const std::array<zkGridItem*, 9> order = {
        mMajorStripes[0].get(), mMajorStripes[1].get(), mMinorStripes[0].get(),
        mMinorStripes[1].get(), mMinorLines[0].get(),   mMinorLines[1].get(),
        mMajorLines[0].get(),   mMajorLines[1].get(),   mFrame.get()};
    for (zkGridItem* item : order) {
        if (item == nullptr)
            continue;
        item->setUpLayer(layer, mGridShape);
        if (takeError(item))
            return;
    }
}

void zkGrid::setUpLayer(zkLayerManager* layerManager)
{
    if (mGridLocation == kNone || layerManager == nullptr)
        return;
    try {
        zkLayer_OLD layer(zkLayer_OLD::kGrid, mPlaneIndex, layerManager->getCurrentClipRect());
        addItemsToLayer(layer);
        if (isError() || takeError(&layer))
            return;
        const zkBaseChartDepthInfo* depth = mAxisManager ? mAxisManager->getDepthInfo() : nullptr;
        if (depth != nullptr && depth->hasDepth() && mGridLocation == kFront)
            shiftLayer(layer);
        layerManager->addLayer(std::move(layer));
        takeError(layerManager);
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setUpLayer/1");
    }
}

void zkGrid::shiftLayer(zkLayer_OLD& layer) const
{
    float dx = 0.0f;
    float dy = 0.0f;
    if (mAxisManager != nullptr) {
        const zkBaseChartDepthInfo* depth = mAxisManager->getDepthInfo();
        if (mPlaneIndex == zkChart::kXYPlaneIndex && depth != nullptr) {
            dx = -depth->getXDepth();
            dy = depth->getYDepth();
        } else if (mPlaneIndex == zkChart::kXZPlaneIndex || mPlaneIndex == zkChart::kYZPlaneIndex) {
            float s[2];
            float e[2];
            const long axis = mPlaneIndex == zkChart::kXZPlaneIndex ? 1 : 0;
            mAxisManager->getAxisStartPointDC(axis, s);
            mAxisManager->getAxisEndPointDC(axis, e);
            dx = e[0] - s[0];
            dy = e[1] - s[1];
        }
    }
    layer.translate(dx, dy);
}

void zkGrid::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long  planeIndex:   ", mPlaneIndex);
    zkLogFile::write(L"short gridLocation: ", mGridLocation);
    zkLogFile::write(L"short gridShape:    ", mGridShape);
    makePendingLines();
    for (const zkGridItem* item : getItemsInSetUpOrder())
        if (item != nullptr)
            item->dump(frame.getSubLevel(), frame.getPath());
}
